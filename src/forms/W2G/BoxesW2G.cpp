#include "BoxesW2G.h"

#include "BoxRows.h"
#include "modW2G.h"

using namespace BoxRows;

namespace {

Box text15(const char* name, const char* column, const char* number, const char* caption, int length)
{
    return text(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                QString::fromLatin1(caption), BoxKind::Text, length);
}

Box money(const char* name, const char* column, const char* number, const char* caption, bool counts = false)
{
    return amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                  QString::fromLatin1(caption), counts);
}

QList<Box> payerBoxes()
{
    QList<Box> boxes{payer(QStringLiteral("txtFullName"), QStringLiteral("E_NAME")),
                     payer(QStringLiteral("txtPayer2"), QStringLiteral("E_NAME2")),
                     payer(QStringLiteral("txtAddress"), QStringLiteral("E_ADDRLN1")),
                     payer(QStringLiteral("txtAddress2"), QStringLiteral("E_ADDRLN2")),
                     payer(QStringLiteral("txtState_Zip"), QStringLiteral("E_CSZ")),
                     payer(QStringLiteral("txtPhone"), QStringLiteral("E_PHONE"), 15)};
    Box tin = payer(QStringLiteral("txtFed_ID"), QStringLiteral("FEDERALID"), 11);
    tin.Caption = QStringLiteral("PAYER\u2019S federal identification no. ");
    boxes << tin;
    return boxes;
}

QList<Box> winnerBoxes()
{
    Box tin = recipient(QStringLiteral("txtWinnerID"), QStringLiteral("EE_SSN"), 11);
    tin.Number = QStringLiteral("9");
    tin.Caption = QStringLiteral("Winner's taxpayer identification no.");
    Box middle = recipient(QStringLiteral("txtMI"), QStringLiteral("EE_MNAME"), 1);
    middle.SelectOnEntry = false;
    Box street = recipient(QStringLiteral("txtWinnerAddress"), QStringLiteral("EE_ADDR1"), 40);
    street.Caption = QStringLiteral("Street address (including apt. no.)");
    street.Prompt = QStringLiteral("Address");
    Box city = recipient(QStringLiteral("txtWinnerState_Zip"), QStringLiteral("EE_CSZ"), 54);
    city.Caption = QStringLiteral("City or town, state or province, country and ZIP or foreign postal code");
    return {recipient(QStringLiteral("txtWinnerFirst"), QStringLiteral("EE_FNAME"), 40), middle,
            recipient(QStringLiteral("txtWinnerLast"), QStringLiteral("EE_LNAME"), 40), street, city, tin};
}

// The hidden keys, the wager text and the city pieces.
QList<Box> workBoxes()
{
    QList<Box> boxes{work(QStringLiteral("txtCompanyID"), BoxGroup::Payer),
                     work(QStringLiteral("txtPersID"), BoxGroup::Recipient),
                     work(QStringLiteral("txtIndex"), BoxGroup::Recipient),
                     work(QStringLiteral("txtTYPE"), BoxGroup::Return),
                     work(QStringLiteral("txtWinnerAddress2"), BoxGroup::Recipient)};
    for (const char* name : {"txtCity", "txtSt", "txtZip"})
        boxes << work(QString::fromLatin1(name), BoxGroup::Payer);
    for (const char* name : {"txtEE_City", "txtEE_State", "txtEE_Zip"})
        boxes << work(QString::fromLatin1(name), BoxGroup::Recipient);
    boxes << work(QStringLiteral("lblIDClient"), BoxGroup::Kept);
    return boxes;
}

} // namespace

const QStringList& WagerCodes()
{
    static const QStringList codes = {QString(),
                                      QStringLiteral("1 - Horse race track"),
                                      QStringLiteral("2 - Dog race track"),
                                      QStringLiteral("3 - Jai-alai"),
                                      QStringLiteral("4 - State-conducted lottery"),
                                      QStringLiteral("5 - Keno"),
                                      QStringLiteral("6 - Bingo"),
                                      QStringLiteral("7 - Slot machines"),
                                      QStringLiteral("8 - Poker Winnings"),
                                      QStringLiteral("9 - Other winnings")};
    return codes;
}

QString WagerCode(const QString& entry)
{
    return entry.left(1);
}

QString WagerWords(const QString& entry)
{
    return entry.mid(4, 23).trimmed();
}

const BoxTable& BoxesW2G()
{
    static const BoxTable table(QStringLiteral("W2G"), [] {
        Box corrected = mark(QStringLiteral("txtCorrected"), QStringLiteral("CORRECTED"), QString(),
                             QStringLiteral("CORRECTED"), false);
        QList<Box> boxes{corrected};
        boxes << payerBoxes() << winnerBoxes();
        Box gross = money("txtAmt", "Box1", "1", "Gross winnings", true);
        gross.DropsCommas = true;
        Box won = returnDate(QStringLiteral("txtDate"), QStringLiteral("Box4"), QStringLiteral("2"),
                             QStringLiteral("Date won"), QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX."));
        won.DateLateText = QStringLiteral("The year cannot be greater than current year.");
        won.DateEarlyInformation = false;
        Box wager = text(QStringLiteral("cboWagerCode"), QStringLiteral("Box3"), QStringLiteral("3"),
                         QStringLiteral("Type of wager"), BoxKind::CodeList);
        wager.Codes = WagerCodes();
        wager.StoredForm = &WagerCode;
        Box withheld = money("txtFed_Tax", "Box2", "4", "Federal income tax withheld");
        withheld.CutsDoublePoint = false;
        Box state = text(QStringLiteral("txtState"), QStringLiteral("Box13a"), QStringLiteral("13"),
                         QStringLiteral("State/Payer's State identification no."), BoxKind::StateCode, 2);
        Box locality = text15("txtLocalName", "Box18", "18", "Name of locality", 14);
        locality.StoresAsAmount = true;   // its commas dropped, as the amounts'
        boxes << gross << won << wager << withheld << text15("txtTransaction", "Box5", "5", "Transaction", 15)
              << text15("txtRace", "Box6", "6", "Race", 5)
              << money("txtIdentical", "Box7", "7", "Winnings from identical wagers")
              << text15("txtCashier", "Box8", "8", "Cashier", 5) << text15("txtWindow", "Box10", "10", "Window", 5)
              << text15("txtFirstID", "Box11", "11", "First I.D.", 15)
              << text15("txtSecondID", "Box12", "12", "Second I.D.", 15) << state
              << text15("txtStateID", "Box13b", "", "", 15)
              << money("txtStateIncome", "Box14", "14", "State winnings")
              << money("txtStateTax", "Box15", "15", "State income tax withheld")
              << money("txtLocalIncome", "Box16", "16", "Local winnings ")
              << money("txtLocalTax", "Box17", "17", "Local income tax withheld ") << locality;
        return boxes;
    }(), workBoxes());
    return table;
}

const ReturnForm& FormW2G()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("W2G");
        f.Boxes = &BoxesW2G();
        f.VoidBox.clear();
        f.AccountBox.clear();
        f.PayerNameBox = QStringLiteral("txtFullName");
        f.PayerAddress1Box = QStringLiteral("txtAddress");
        f.PayerCityLineBox = QStringLiteral("txtState_Zip");
        f.PayerPhoneBox = QStringLiteral("txtPhone");
        f.PayerTinBox = QStringLiteral("txtFed_ID");
        f.TinBox = QStringLiteral("txtWinnerID");
        f.FirstNameBox = QStringLiteral("txtWinnerFirst");
        f.LastNameBox = QStringLiteral("txtWinnerLast");
        f.SuffixBox.clear();
        f.Name2Box.clear();
        f.AddressBox = QStringLiteral("txtWinnerAddress");
        f.Address2Box = QStringLiteral("txtWinnerAddress2");
        f.CityLineBox = QStringLiteral("txtWinnerState_Zip");
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &FinishedW2G;
        f.FlagReset = PersonFlagReset::LoneReturn;
        f.TransactionColumn = QStringLiteral("Box1");
        RequiredFieldLines lines = DefaultRequiredFieldLines();
        lines.Recipient = NamedRequiredFieldLines(QStringLiteral("Payer"), QStringLiteral("Winner"), QString()).Recipient;
        lines.Amount = QStringLiteral("- Please enter an amount in Box 1.");
        f.RequiredFields = lines;
        f.OwnVerify = &VerifyW2G;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        f.RemovedWhenEmptyBox = QStringLiteral("txtDate");
        f.UpdateDerivedColumns = {{QStringLiteral("WagerType"), [](const ReturnValues& values) {
                                       return WagerWords(values.text(QStringLiteral("cboWagerCode")));
                                   }}};
        f.BeforeUpdate = &EmptyVoidMarksW2G;
        f.AfterCopies = &CopyPayerTinToRecipientsW2G;
        // Its copies into these two leave their second payer name line.
        f.SaveCopies.LeftAlone = {{QStringLiteral("1099G"), CopyRole::PayerName2},
                                  {QStringLiteral("1099MSA"), CopyRole::PayerName2}};
        f.LeaveTestsEin = false;
        f.CorrectionNotice = false;
        f.NoticeStays = true;
        f.InstructionSheet = QStringLiteral("iw2g.pdf");
        return CompleteReturnForm(f);
    }();
    return form;
}
