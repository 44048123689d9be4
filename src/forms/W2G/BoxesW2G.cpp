#include "BoxesW2G.h"

#include "BoxRows.h"
#include "modW2G.h"

using namespace BoxRows;

namespace {

// A box whose text the statements store as the box holds it, an apostrophe kept.
Box asTyped(Box box)
{
    box.StoresAsHeld = true;
    return box;
}

QList<Box> payerBoxes()
{
    Box tin = payer(QStringLiteral("txtFed_ID"), QStringLiteral("FEDERALID"), 11);
    tin.Caption = QStringLiteral("PAYER\u2019S federal identification no. ");
    Box phone = payer(QStringLiteral("txtPhone"), QStringLiteral("E_PHONE"), 15);
    phone.Caption = QStringLiteral("PAYER'S telephone number");
    return {payer(QStringLiteral("txtFullName"), QStringLiteral("E_NAME")),
            payer(QStringLiteral("txtPayer2"), QStringLiteral("E_NAME2")),
            payer(QStringLiteral("txtAddress"), QStringLiteral("E_ADDRLN1")),
            payer(QStringLiteral("txtAddress2"), QStringLiteral("E_ADDRLN2")),
            payer(QStringLiteral("txtState_Zip"), QStringLiteral("E_CSZ")),
            tin,
            asTyped(phone)};
}

QList<Box> winnerBoxes()
{
    Box middle = recipient(QStringLiteral("txtMI"), QStringLiteral("EE_MNAME"), 1);
    middle.SelectOnEntry = false;
    Box street = recipient(QStringLiteral("txtWinnerAddress"), QStringLiteral("EE_ADDR1"), 40);
    street.Caption = QStringLiteral("Street address (including apt. no.)");
    street.Prompt = QStringLiteral("Address");
    Box city = recipient(QStringLiteral("txtWinnerState_Zip"), QStringLiteral("EE_CSZ"), 54);
    city.Caption =
        QStringLiteral("City or town, state or province, country and ZIP or foreign postal code");
    return {recipient(QStringLiteral("txtWinnerFirst"), QStringLiteral("EE_FNAME")), asTyped(middle),
            recipient(QStringLiteral("txtWinnerLast"), QStringLiteral("EE_LNAME")), street, city};
}

Box winnings(const char* name, const char* column, const char* number, const char* caption, bool entered = false)
{
    Box b = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                   QString::fromLatin1(caption), false);
    b.CountsAsAmount = entered;
    return b;
}

Box plain(const char* name, const char* column, const char* number, const char* caption, int maxLength,
          BoxKind kind = BoxKind::Text)
{
    return text(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                QString::fromLatin1(caption), kind, maxLength);
}

} // namespace

const BoxTable& BoxesW2G()
{
    static const BoxTable table(QStringLiteral("W2G"), [] {
        Box corrected = mark(QStringLiteral("txtCorrected"), QStringLiteral("CORRECTED"), QString(),
                             QStringLiteral("CORRECTED"), false);
        QList<Box> boxes{corrected};
        boxes += payerBoxes();
        Box tin = recipient(QStringLiteral("txtWinnerID"), QStringLiteral("EE_SSN"), 11);
        tin.Number = QStringLiteral("9");
        tin.Caption = QStringLiteral("Winner's taxpayer identification no.");
        boxes << tin;
        boxes += winnerBoxes();

        Box gross = winnings("txtAmt", "Box1", "1", "Gross winnings", true);
        gross.DropsCommas = true;
        Box date = returnDate(QStringLiteral("txtDate"), QStringLiteral("Box4"), QStringLiteral("2"),
                              QStringLiteral("Date won"),
                              QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX."));
        date.DateLateText = QStringLiteral("The year cannot be greater than current year.");
        date.DateEarlyInformation = false;
        date.DateRefusedOnlyWith = QStringLiteral("txtAmt");
        // Box 3: the code is the entry's first character; the words go to WagerType.
        Box wager = row(QStringLiteral("cboWagerCode"), QStringLiteral("Box3"), BoxKind::CodeList, BoxGroup::Return,
                        BoxWrite::Update);
        wager.Number = QStringLiteral("3");
        wager.Caption = QStringLiteral("Type of wager");
        wager.MarksChange = true;
        wager.Codes = WagerEntries();
        wager.CodeMatchesStart = true;
        wager.StoreRule = &WagerCode;
        Box withheld = winnings("txtFed_Tax", "Box2", "4", "Federal income tax withheld");
        withheld.CutsDoublePoint = false;
        Box state = row(QStringLiteral("txtState"), QStringLiteral("Box13a"), BoxKind::StateCode, BoxGroup::Return,
                        kAllWrites, 2);
        state.Number = QStringLiteral("13");
        state.Caption = QStringLiteral("State/Payer's State identification no.");
        state.MarksChange = true;
        Box stateId = row(QStringLiteral("txtStateID"), QStringLiteral("Box13b"), BoxKind::StateNumber,
                          BoxGroup::Return, kAllWrites, 15);
        stateId.MarksChange = true;
        // Leaving box 13's number changes nothing in it: blanks typed around it stay.
        stateId.LeaveRule = [](const QString& text) { return text; };
        // The locality is stored as the amounts are: without its commas.
        Box locality = plain("txtLocalName", "Box18", "18", "Name of locality", 14, BoxKind::UpperText);
        locality.StoresAsAmount = true;

        boxes << gross << date << wager << withheld
              << asTyped(plain("txtTransaction", "Box5", "5", "Transaction", 15))
              << asTyped(plain("txtRace", "Box6", "6", "Race", 5))
              << winnings("txtIdentical", "Box7", "7", "Winnings from identical wagers")
              << asTyped(plain("txtCashier", "Box8", "8", "Cashier", 5))
              << asTyped(plain("txtWindow", "Box10", "10", "Window", 5, BoxKind::UpperText))
              << asTyped(plain("txtFirstID", "Box11", "11", "First I.D.", 15))
              << asTyped(plain("txtSecondID", "Box12", "12", "Second I.D.", 15)) << asTyped(state) << asTyped(stateId)
              << winnings("txtStateIncome", "Box14", "14", "State winnings", true)
              << winnings("txtStateTax", "Box15", "15", "State income tax withheld")
              << winnings("txtLocalIncome", "Box16", "16", "Local winnings ")
              << winnings("txtLocalTax", "Box17", "17", "Local income tax withheld ") << locality;
        return boxes;
    }(), [] {
        // The winner's second street line goes with the winner; no clear empties the
        // hidden city, state and ZIP pieces, which every load fills again, nor the payer's
        // key, which comes back with every payer name shown. The winner's key goes with
        // the winner only: the full clear and the return's clear keep it, and every route
        // that shows a winner's TIN, which a save needs, writes the key first.
        QList<Box> work = workFamily(BoxGroup::Kept);
        for (Box& box : work) {
            if (box.Name == u"txtCompanyID") {
                box.Group = BoxGroup::Kept;
            } else if (box.Name == u"txt_EE_Address2") {
                box.Name = QStringLiteral("txtWinnerAddress2");
                box.Group = BoxGroup::Recipient;
            } else if (box.Name == u"txtPersID") {
                box.FullClearKeeps = true;
            } else if (box.Name == u"txtEE_City" || box.Name == u"txtEE_State" || box.Name == u"txtEE_Zip") {
                box.Group = BoxGroup::Kept;
            }
        }
        // The full text of the chosen wager entry.
        work << BoxRows::work(QStringLiteral("txtTYPE"), BoxGroup::Return);
        return work;
    }());
    return table;
}

const ReturnForm& FormW2G()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("W2G");
        f.TaxCountText = QStringLiteral("This winner has 2 forms.");
        // The purge of returns without a recipient key is logged as the 1098's is.
        f.PurgeLabel = QStringLiteral("Clear 1098");
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        f.Boxes = &BoxesW2G();
        // No VOID box, no account number, no suffix or second name line.
        f.VoidBox.clear();
        f.AccountBox.clear();
        f.SuffixBox.clear();
        f.Name2Box.clear();
        f.NewRecipientHoldsSsn = true;
        f.PayerTinBox = QStringLiteral("txtFed_ID");
        f.PayerNameBox = QStringLiteral("txtFullName");
        f.PayerAddress1Box = QStringLiteral("txtAddress");
        f.PayerCityLineBox = QStringLiteral("txtState_Zip");
        f.PayerPhoneBox = QStringLiteral("txtPhone");
        f.TinBox = QStringLiteral("txtWinnerID");
        f.FirstNameBox = QStringLiteral("txtWinnerFirst");
        f.LastNameBox = QStringLiteral("txtWinnerLast");
        f.AddressBox = QStringLiteral("txtWinnerAddress");
        f.Address2Box = QStringLiteral("txtWinnerAddress2");
        f.CityLineBox = QStringLiteral("txtWinnerState_Zip");
        f.Finished = FinishedRule::Predicate;
        f.FinishedTest = &FinishedW2G;
        f.FlagReset = PersonFlagReset::LoneReturn;
        f.TransactionColumn = QStringLiteral("Box1");
        f.NoAmountText = QStringLiteral("Please enter an amount in Box 1.");
        f.OwnVerify = &VerifyW2GReturn;
        f.UpdateRequires = {f.PayerNameBox, f.TinBox};
        // Leaving box 9 tests an SSN of 11 characters only; the payer's boxes open the
        // payer screen only while the payer's TIN box holds one.
        f.LeaveTestsEin = false;
        f.PayerEditorNeedsTin = true;
        f.RemovedWhenEmptyBox = QStringLiteral("txtDate");
        f.AfterCopies = &AfterCopiesW2G;
        f.NameList = NameListLayout::ThreeBlanks;
        // The saved notice stays until the next save changes it; no clear hides it.
        f.NoticeStays = true;
        f.NoticeKeptBy = {ClearDepth::Full, ClearDepth::Recipient, ClearDepth::Return, ClearDepth::Tax};
        f.InstructionSheet = QStringLiteral("iw2g.pdf");
        // Its captions in Arial.
        f.CaptionFace = ScreenFace::Arial;
        // Its own reach: no second payer name line in the 1099-G and 1099-SA, the W-2's
        // street lines kept, and the W-2's winner statement described as a payee's.
        f.SaveCopies.LeftColumns = {{QStringLiteral("1099G"), CopyRole::PayerName2},
                                    {QStringLiteral("1099MSA"), CopyRole::PayerName2}};
        f.SaveCopies.EmployeeCopyLabel = QStringLiteral("Update Payee");
        // Its year in the captions' dark red.
        f.Face.Inks = {{"lblFormYear", Inks::DarkRed}};
        return CompleteReturnForm(f);
    }();
    return form;
}
