#include "Boxes1099MISC.h"

#include "AmountBox.h"

namespace {

constexpr BoxWrites kAllWrites = BoxWrite::Insert | BoxWrite::Create | BoxWrite::Update;

Box box(const char* name, const char* column, BoxKind kind, BoxGroup group, BoxWrites writes, int maxLength = 0)
{
    Box b;
    b.Name = QString::fromLatin1(name);
    b.Column = QString::fromLatin1(column);
    b.Kind = kind;
    b.Group = group;
    b.Writes = writes;
    b.MaxLength = maxLength;
    return b;
}

Box payer(const char* name, const char* column)
{
    return box(name, column, BoxKind::Text, BoxGroup::Payer, kAllWrites);
}

Box recipient(const char* name, const char* column, int maxLength)
{
    return box(name, column, BoxKind::Text, BoxGroup::Recipient, kAllWrites, maxLength);
}

Box mark(const char* name, const char* column, const char* caption, bool marksChange)
{
    Box b = box(name, column, BoxKind::Mark, BoxGroup::Return, BoxWrite::Update, 1);
    b.Caption = QString::fromLatin1(caption);
    b.MarksChange = marksChange;
    return b;
}

// An amount box; `counts` makes it count both for the finished test and as an entered amount.
Box amount(const char* name, const char* column, const char* caption, bool counts, int stateLine = 0)
{
    Box b = box(name, column, BoxKind::Amount, BoxGroup::Return, BoxWrite::Update, kAmountEditLength);
    b.Caption = QString::fromLatin1(caption);
    b.CountsForFinished = counts;
    b.CountsAsAmount = counts;
    b.MarksChange = true;
    b.StateLine = stateLine;
    return b;
}

Box stateBox(const char* name, const char* column, BoxKind kind, int line, int maxLength)
{
    // The first line's code and number are part of the new row; the second only of the update.
    Box b = box(name, column, kind, BoxGroup::Return, line == 1 ? kAllWrites : BoxWrites(BoxWrite::Update), maxLength);
    b.Caption = QStringLiteral("State/Payer's state no.");
    b.MarksChange = true;
    b.StateLine = line;
    return b;
}

Box stateIncome(const char* name, const char* column, int line)
{
    // Only the first line's state income makes a return finished; neither counts as
    // an entered amount for the check before saving.
    Box b = amount(name, column, "State income", false, line);
    b.CountsForFinished = line == 1;
    b.LeaveNeedsPayer = true;
    return b;
}

} // namespace

const BoxTable& Boxes1099MISC()
{
    static const BoxTable table(QStringLiteral("1099MISC"), [] {
        QList<Box> boxes;
        boxes << mark("txtVoid", "VOID", "VOID", false) << mark("txtCorrected", "CORRECTED", "CORRECTED", false);
        boxes << payer("txtPayer", "P_NAME") << payer("txtPayer2", "P_NAME2") << payer("txtAddress1", "P_ADDRLN1")
              << payer("txtAddress2", "P_ADDRLN2") << payer("txt_E_CSZ", "P_CSZ") << payer("txt_E_Phone", "P_PHONE");
        Box fedId = payer("txtFedID", "FEDERALID");
        fedId.MaxLength = 11;
        boxes << fedId;
        boxes << recipient("txt_EE_SSN", "R_SSN", 11) << recipient("txt_EE_FName", "R_FNAME", 40)
              << recipient("txtMI", "R_MNAME", 1) << recipient("txt_EE_LName", "R_LNAME", 40)
              << recipient("txtSuffix", "R_SUFFIX", 3) << recipient("txtName2", "R_NAME2", 40)
              << recipient("txt_EE_Address", "R_ADDR", 40) << recipient("txt_EE_CSZ", "R_CSZ", 54);
        Box account = box("txtAcct", "ACCT_NO", BoxKind::Text, BoxGroup::Account,
                          BoxWrite::Insert | BoxWrite::Update, 20);
        account.Caption = QStringLiteral("Account no. (see instructions)");
        account.MarksChange = true;
        boxes << account;
        boxes << mark("txtFATCA", "FATCA", "FATCA Filing requirement", true)
              << mark("txtTIN", "TIN_2", "2nd  TIN  not.", true);
        boxes << amount("txtRent", "RENTS", "Rents", true) << amount("txtRoyal", "ROYALTY", "Royalties", true)
              << amount("txtOther", "OTHER_INC", "Other income", true)
              << amount("txtFedTax", "FEDTX_WH", "Fed. income tax withheld", false)
              << amount("txtBoat", "FISH_BOAT", "Fishing boat proceeds", true)
              << amount("txtMedPay", "MED_PMTS", "Medical and health care payments ", true)
              << amount("txtCompen", "NONEE_COM", "Nonemployee compensation", true)
              << amount("txtSubt", "SUB_PMTS", "Substitute payments in lieu of dividends or interest", true)
              << mark("txtSales", "DIR_SALES",
                      "Payer made direct sales of $5,000 or more of consumer products to a buyer    (recipient) for "
                      "resale",
                      true)
              << amount("txtCrop", "CROP_INS", "Crop insurance proceeds", true)
              << amount("txtParachute", "PARACHUTE", "Excess golden parachute payments", true)
              << amount("txtAttorney", "ATTORNEYPAID", "Gross proceeds paid to an attorney", true)
              << amount("txt409Deferrals", "Deferral409A", "Section 409A deferrals", true)
              << amount("txt409Income", "Income409A", "Section 409A income", true);
        boxes << amount("txtStateTx1", "STATETX1", "State tax withheld", false, 1)
              << stateBox("txtState1", "P_STATE1", BoxKind::StateCode, 1, 2)
              << stateBox("txtStateID1", "P_STATEID1", BoxKind::StateNumber, 1, 15)
              << stateIncome("txtStateInc1", "STATEINC1", 1);
        boxes << amount("txtStateTx2", "STATETX2", "State tax withheld", false, 2)
              << stateBox("txtState2", "P_STATE2", BoxKind::StateCode, 2, 2)
              << stateBox("txtStateID2", "P_STATEID2", BoxKind::StateNumber, 2, 15)
              << stateIncome("txtStateInc2", "STATEINC2", 2);
        return boxes;
    }(), [] {
        // The screen's unbound work boxes. The payer's key and the recipient's second
        // address line go with the full clear only; the payer's city pieces go with the
        // recipient, as the recipient's do.
        QList<Box> work;
        for (const char* name : {"txtCompanyID", "txt_EE_Address2"})
            work << box(name, "", BoxKind::Text, BoxGroup::Payer, {});
        for (const char* name : {"txtIndex", "txtPersID", "txtCity", "txtSt", "txtZip", "txtEE_City",
                                 "txtEE_State", "txtEE_Zip"})
            work << box(name, "", BoxKind::Text, BoxGroup::Recipient, {});
        work << box("txtTransIndex", "", BoxKind::Text, BoxGroup::Return, {});
        return work;
    }());
    return table;
}

const ReturnForm& Form1099MISC()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099MISC");
        f.Caption = QStringLiteral("1099-MISC");
        f.Table = QStringLiteral("1099MISC");
        f.PersonFlagColumn = QStringLiteral("1099MISC");
        f.Boxes = &Boxes1099MISC();
        f.StateLines = {
            {QStringLiteral("STATETX1"),
             {QStringLiteral("P_STATE1"), QStringLiteral("P_STATEID1"), QStringLiteral("P_STATEID1B"),
              QStringLiteral("STATEINC1")}},
            {QStringLiteral("STATETX2"),
             {QStringLiteral("P_STATE2"), QStringLiteral("P_STATEID2"), QStringLiteral("P_STATEID2B"),
              QStringLiteral("STATEINC2")}},
        };
        return f;
    }();
    return form;
}

const QStringList& AmountBoxes1099MISC()
{
    static const QStringList boxes = Boxes1099MISC().amountBoxes();
    return boxes;
}

const QList<QPair<QString, QString>>& StateBoxes1099MISC()
{
    static const QList<QPair<QString, QString>> lines{
        {QStringLiteral("txtState1"), QStringLiteral("txtStateID1")},
        {QStringLiteral("txtState2"), QStringLiteral("txtStateID2")},
    };
    return lines;
}
