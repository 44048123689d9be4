/*
 * Builds the box descriptions from which a form's table is put together. The small builders start
 * from row and add what their sort of box needs; the family functions join them into lists for the
 * parts that forms share. The functions that change a box or a list take it by value and return
 * the changed copy, so calls can be nested and the result must be used. Those working on lists
 * find boxes by name, so they have to run after the boxes were added, and a name not in the list
 * is passed over without notice.
 */
#include "BoxRows.h"

#include "AmountBox.h"
#include "TextHelpers.h"

namespace BoxRows {

// Each builder here ends up in this one. Fields it does not set keep the defaults of Box, so a
// builder only has to name what differs.
Box row(const QString& name, const QString& column, BoxKind kind, BoxGroup group, BoxWrites writes, int maxLength)
{
    Box b;
    b.Name = name;
    b.Column = column;
    b.Kind = kind;
    b.Group = group;
    b.Writes = writes;
    b.MaxLength = maxLength;
    return b;
}

Box payer(const QString& name, const QString& column, int maxLength)
{
    return row(name, column, BoxKind::Text, BoxGroup::Payer, kAllWrites, maxLength);
}

Box recipient(const QString& name, const QString& column, int maxLength)
{
    return row(name, column, BoxKind::Text, BoxGroup::Recipient, kAllWrites, maxLength);
}

Box bold(Box box)
{
    box.Bold = true;
    return box;
}

Box drawnIn(Box box, ScreenFace face, qreal points)
{
    box.Face = face;
    box.Points = points;
    return box;
}

// One character long, enough for the "X". Unlike amount and text, which always set MarksChange,
// this leaves the choice to the caller; the VOID and CORRECTED boxes pass false.
Box mark(const QString& name, const QString& column, const QString& number, const QString& caption, bool marksChange)
{
    Box b = row(name, column, BoxKind::Mark, BoxGroup::Return, BoxWrite::Update, 1);
    b.Number = number;
    b.Caption = caption;
    b.MarksChange = marksChange;
    return b;
}

// `counts` sets two flags together. A caller that wants only one of them passes false and sets it
// afterwards, as stateLine does for the state income.
Box amount(const QString& name, const QString& column, const QString& number, const QString& caption, bool counts)
{
    Box b = row(name, column, BoxKind::Amount, BoxGroup::Return, BoxWrite::Update, kAmountEditLength);
    b.Number = number;
    b.Caption = caption;
    b.CountsForFinished = counts;
    b.CountsAsAmount = counts;
    b.MarksChange = true;
    return b;
}

Box text(const QString& name, const QString& column, const QString& number, const QString& caption, BoxKind kind,
         int maxLength)
{
    Box b = row(name, column, kind, BoxGroup::Return, BoxWrite::Update, maxLength);
    b.Number = number;
    b.Caption = caption;
    b.MarksChange = true;
    return b;
}

Box returnDate(const QString& name, const QString& column, const QString& number, const QString& caption,
         const QString& invalidText)
{
    // No length is passed, so the default argument of text applies.
    Box b = text(name, column, number, caption, BoxKind::Date);
    // Only the invalid-date message differs from form to form; the late-year message is the same
    // for every box built here.
    b.DateInvalidText = invalidText;
    b.DateLateText = QStringLiteral("The year cannot be greater than current tax year.");
    b.DateEarlyInformation = true;
    b.Guard = LeaveGuard::NavigatorPayer;
    b.WrittenAsDate = true;
    return b;
}

// The stripping runs first, so the apostrophes put in for double quotes are not themselves seen by
// StripSpecialChars.
QString StrippedLineLeft(const QString& text)
{
    QString kept = StripSpecialChars(text);
    kept.replace(u'"', u'\'');
    return kept;
}

std::function<QString(const QString&)> EmptiedWhenReading(const QString& words)
{
    // The words are captured by value, so the function may outlive the caller's string. The
    // comparison is exact: with "None", the text "None" is emptied, while "none" and "None " stay.
    return [words](const QString& text) { return text == words ? QString() : text; };
}

Box shares(const QString& name, const QString& column, const QString& number, const QString& caption, int maxLength)
{
    return text(name, column, number, caption, BoxKind::ShareCount, maxLength);
}

// Joins a leave rule to a storing flag: StrippedLineLeft is only attached here, not run.
Box strippedLine(const QString& name, const QString& column, const QString& number, const QString& caption,
                 int maxLength)
{
    Box b = text(name, column, number, caption, BoxKind::Text, maxLength);
    b.LeaveRule = &StrippedLineLeft;
    b.StoresOneTrailingBlank = true;
    return b;
}

// A box with no column and an empty set of writes, so its description names nothing to store it
// in. The group still matters, since it decides which clear empties the box.
Box work(const QString& name, BoxGroup group, int maxLength)
{
    return row(name, QString(), BoxKind::Text, group, {}, maxLength);
}

QList<Box> captionedAt(QList<Box> boxes, qreal points, const QStringList& names)
{
    for (Box& box : boxes) {
        if (names.contains(box.Name))
            box.CaptionPoints = points;
    }
    return boxes;
}

// Changes only what is asked for: no face, points of 0 and bold false each mean "leave as it is".
// A bold box with 9 points, called with points 12 and bold false, gets 12 points and stays bold,
// so this cannot take bold away.
QList<Box> drawnApart(QList<Box> boxes, const QStringList& names, std::optional<ScreenFace> face, qreal points,
                      bool bold)
{
    for (Box& box : boxes) {
        if (!names.contains(box.Name))
            continue;
        if (face)
            box.Face = face;
        if (points > 0)
            box.Points = points;
        box.Bold = box.Bold || bold;
    }
    return boxes;
}

QList<Box> captionedIn(QList<Box> boxes, ScreenFace face, const QStringList& names)
{
    for (Box& box : boxes) {
        if (names.contains(box.Name))
            box.CaptionFace = face;
    }
    return boxes;
}

// The three names are fixed here and come from two families: the phone from payerFamily, the
// middle initial and suffix from recipientFamily. Call it on the list that already holds them; a
// renamed box has to be renamed here too.
QList<Box> keptAsTyped(QList<Box> boxes, BoxWrites heldIn)
{
    for (Box& box : boxes) {
        if (box.Name == u"txtMI" || box.Name == u"txtSuffix" || box.Name == u"txt_E_Phone") {
            box.StoresAsHeld = true;
            box.HeldIn = heldIn;
        }
    }
    return boxes;
}

QList<Box> flagsFamily(VoidEntry voidEntry)
{
    Box voidMark = mark(QStringLiteral("txtVoid"), QStringLiteral("VOID"), QString(), QStringLiteral("VOID"), false);
    // The entry settings go to the VOID box alone; the CORRECTED box keeps the defaults.
    voidMark.TabStop = voidEntry.TabStop;
    voidMark.SelectOnEntry = voidEntry.SelectOnEntry;
    return {voidMark, mark(QStringLiteral("txtCorrected"), QStringLiteral("CORRECTED"), QString(),
                           QStringLiteral("CORRECTED"), false)};
}

// The prefix goes before each column name but the federal ID's: with "P_" the name is kept in
// "P_NAME", the number still in "FEDERALID".
QList<Box> payerFamily(const QString& prefix)
{
    QList<Box> boxes{payer(QStringLiteral("txtPayer"), prefix + QStringLiteral("NAME")),
                     payer(QStringLiteral("txtPayer2"), prefix + QStringLiteral("NAME2")),
                     payer(QStringLiteral("txtAddress1"), prefix + QStringLiteral("ADDRLN1")),
                     payer(QStringLiteral("txtAddress2"), prefix + QStringLiteral("ADDRLN2")),
                     payer(QStringLiteral("txt_E_CSZ"), prefix + QStringLiteral("CSZ")),
                     payer(QStringLiteral("txt_E_Phone"), prefix + QStringLiteral("PHONE"))};
    Box tin = payer(QStringLiteral("txtFedID"), QStringLiteral("FEDERALID"), 11);
    tin.Caption = QStringLiteral("PAYER'S federal identification no.");
    boxes << tin;
    return boxes;
}

// The street column is passed without the prefix, which is added here: "R_" and "ADDR" give
// "R_ADDR". The second name, when wanted, stands between the suffix and the street.
QList<Box> recipientFamily(const QString& prefix, bool withName2, const QString& streetColumn)
{
    Box tin = recipient(QStringLiteral("txt_EE_SSN"), prefix + QStringLiteral("SSN"), 11);
    tin.Caption = QStringLiteral("RECIPIENT'S identification no.");
    Box middle = recipient(QStringLiteral("txtMI"), prefix + QStringLiteral("MNAME"), 1);
    middle.SelectOnEntry = false;
    QList<Box> boxes{tin, recipient(QStringLiteral("txt_EE_FName"), prefix + QStringLiteral("FNAME"), 40), middle,
                     recipient(QStringLiteral("txt_EE_LName"), prefix + QStringLiteral("LNAME"), 40),
                     recipient(QStringLiteral("txtSuffix"), prefix + QStringLiteral("SUFFIX"), 3)};
    if (withName2)
        boxes << recipient(QStringLiteral("txtName2"), prefix + QStringLiteral("NAME2"), 40);
    Box street = recipient(QStringLiteral("txt_EE_Address"), prefix + streetColumn, 40);
    street.Caption = QStringLiteral("Street address  (including apt.  no.)");
    Box city = recipient(QStringLiteral("txt_EE_CSZ"), prefix + QStringLiteral("CSZ"), 54);
    city.Caption = QStringLiteral("City or town, state or province, country, and ZIP or foreign postal code");
    boxes << street << city;
    return boxes;
}

Box account(const QString& column, int maxLength, BoxWrites writes)
{
    Box b = row(QStringLiteral("txtAcct"), column, BoxKind::Text, BoxGroup::Account, writes, maxLength);
    b.Caption = QStringLiteral("Account no. (see instructions)");
    b.MarksChange = true;
    // Leaving the box takes its apostrophes out, so a double quote in it is one the user
    // typed: every statement stores the number in the one form every route stores it,
    // without apostrophes (one the program put there included), a double quote as typed.
    b.StoreRule = &StoredAccountNumber;
    return b;
}

QList<Box> workFamily(BoxGroup payerCityGroup, BoxGroup recordGroup)
{
    // The payer's key and the recipient's second address line go with the full clear
    // only; the payer's city pieces go where the form says (with the recipient unless
    // it says otherwise), the recipient's with the recipient. The record number goes
    // where the form says; unless it says so, no clear empties it.
    QList<Box> boxes;
    for (const char* name : {"txtCompanyID", "txt_EE_Address2"})
        boxes << work(QString::fromLatin1(name), BoxGroup::Payer);
    // Picks the payer's three pieces out of the mixed list below: "txtZip" gets payerCityGroup,
    // while "txtEE_Zip" falls to the recipient.
    const QStringList payerCity{QStringLiteral("txtCity"), QStringLiteral("txtSt"), QStringLiteral("txtZip")};
    for (const char* name : {"txtIndex", "txtPersID", "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State",
                             "txtEE_Zip"}) {
        const QString box = QString::fromLatin1(name);
        boxes << work(box, payerCity.contains(box) ? payerCityGroup : BoxGroup::Recipient);
    }
    boxes << work(QStringLiteral("txtTransIndex"), BoxGroup::Return)
          << work(QStringLiteral("lblIDClient"), recordGroup);
    return boxes;
}

// Makes the boxes of a state line and the StateLine that ties them together from the same names,
// so BoxLines::stateLineOf can find the line from any of its boxes. The caller must add both parts
// to its form. Fields not set here, such as PairText and NumberFill, keep the defaults of
// StateLine until the caller changes them.
StateLineRows stateLine(int n, const QString& taxBox, const QString& codeBox, const QString& numberBox,
                        const QString& incomeBox, const QString& taxColumn, const QString& codeColumn,
                        const QString& numberColumn, const QString& incomeColumn,
                        const QStringList& blankedColumns, bool incomeCounts)
{
    // Applies to code and number only. For n 1 they take part in all writes, for n 2 only in the
    // update; tax and income come from amount and are update-only on every line.
    const BoxWrites codeWrites = n == 1 ? kAllWrites : BoxWrites(BoxWrite::Update);
    Box code = row(codeBox, codeColumn, BoxKind::StateCode, BoxGroup::Return, codeWrites, 2);
    code.MarksChange = true;
    Box number = row(numberBox, numberColumn, BoxKind::StateNumber, BoxGroup::Return, codeWrites, 15);
    number.MarksChange = true;
    StateLineRows rows;
    rows.boxes << amount(taxBox, taxColumn, QString(), QString(), false) << code << number;
    rows.line.TaxBox = taxBox;
    rows.line.CodeBox = codeBox;
    rows.line.NumberBox = numberBox;
    rows.line.TaxColumn = taxColumn;
    rows.line.BlankedColumns = blankedColumns;
    // Without an income box the list holds three boxes and line.IncomeBox stays empty, which
    // stateLineOf takes as "none".
    if (!incomeBox.isEmpty()) {
        // State income is checked only while a payer is shown.
        Box income = amount(incomeBox, incomeColumn, QString(), QString(), false);
        income.CountsForFinished = incomeCounts && n == 1;
        income.Guard = LeaveGuard::PayerShown;
        rows.boxes << income;
        rows.line.IncomeBox = incomeBox;
    }
    return rows;
}

} // namespace BoxRows
