/*
 * Builds, for one form at a time, the entries that make a box tell something when it is left, with
 * the texts expected. Outside the W-2, whose cases are written out, a candidate enters the list
 * when the form's settings or a check function run on it here say that it is told, so the expected
 * text follows the rule. A return form's cases come in order: state lines, the unissued SSN, TINs
 * of an EIN's shape, then the form's own rules.
 */
#include "LeaveNoticesToTry.h"

#include "BoxLines.h"
#include "BoxTable.h"
#include "ReturnChecks.h"
#include "ReturnForm.h"
#include "ReturnValues.h"
#include "StateBoxes.h"
#include "TinFormats.h"
#include "Verify1095B.h"
#include "mod1099B.h"
#include "mod1099C.h"
#include "mod1099INT.h"

QString LeaveNoticeProbes::unissuedSsn()
{
    return QStringLiteral("000-12-3456");
}

namespace {

// The screen's values with a payer and a recipient shown and the boxes given.
ReturnValues ShownValues(const ReturnForm& form, const QList<QPair<QString, QString>>& boxes)
{
    ReturnValues values(*form.Boxes);
    values.setText(form.PayerNameBox, QStringLiteral("A payer"));
    values.setText(form.FirstNameBox, QStringLiteral("Pat"));
    // Set last, so a box given here wins over the payer and recipient names above.
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// What a TIN of an EIN's shape in the recipient's TIN box, marked an EIN, tells.
QStringList EinShapedTinTells(const ReturnForm& form, const QString& tin, EinPrefixLookup& prefixes)
{
    QStringList tells;
    // One TIN can bring both texts, the form's notice ahead of the invalid EIN message, and the
    // case expects them in that order. The second is left out for a form with EmployeeTin set or
    // without LeaveTestsEin.
    if (!form.EinFormNotice.isEmpty())
        tells << form.EinFormNotice;
    if (!form.EmployeeTin && form.LeaveTestsEin && !IsValidEIN(tin, prefixes))
        tells << InvalidEINMessage().text;
    return tells;
}

// The cases of the form's own rules between its boxes.
void AddFormCases(const ReturnForm& form, QList<LeaveNoticeCase>& cases)
{
    const QString key = form.FormKey;
    if (key == u"1099B") {
        const QList<QPair<QString, QString>> totals{{QStringLiteral("txtBox8"), QString()},
                                                    {QStringLiteral("txtBox9"), QString()},
                                                    {QStringLiteral("txtBox10"), QString()}};
        // 1 in Box 11 stands against Boxes 8, 9 and 10 emptied, and the case is added if the check
        // finds no match. The three empty boxes go into the case as well, so the screen is brought
        // to the state tried here.
        if (!Box11MatchesTotal(ShownValues(form, totals + QList<QPair<QString, QString>>{{QStringLiteral("txtBox11"),
                                                                                            QStringLiteral("1")}})))
            cases.append({QStringLiteral("txtBox11"), QStringLiteral("1"), totals, false, {Box11TotalMessage().text}});
        // The sale of 01/02/2015 lies before the purchase of 12/30/2015, the wrong way round for
        // the check.
        const QString acquired = QStringLiteral("12/30/2015");
        const QString sold = QStringLiteral("01/02/2015");
        if (const std::optional<Message> told = Box1CLeftMessage(acquired, sold))
            cases.append({QStringLiteral("txtBox1C"), sold, {{QStringLiteral("txtBox1B"), acquired}}, false, {told->text}});
    } else if (key == u"1099C") {
        // Interest of 100,000.00 against a debt of 1.00.
        const QString debt = QStringLiteral("1.00");
        const QString interest = QStringLiteral("100,000.00");
        if (const std::optional<Message> told = InterestAboveDebt1099C(debt, interest))
            cases.append({QStringLiteral("txtInterest"), interest, {{QStringLiteral("txtDebt"), debt}}, false, {told->text}});
    } else if (key == u"W2") {
        // The screen's own rules between its wages and tips boxes.
        const QString medicareCovers = QStringLiteral("Medicare wages and tips (Box 5) must be greater than OR equal to\r\n"
                                                      "Social Security Wage (Box 3) + Social Security Tips (Box 7).");
        const QString wageBase = QStringLiteral("Social Security Wage (Box 3) + Social Security Tips (Box 7)\r\n"
                                                "must not be more than $118,500.00");
        const QString maximum = QStringLiteral("Year 2015 Maximum Social Security Earnings Taxable is $118,500.00");
        const QString box3 = QStringLiteral("txt3");
        const QString box5 = QStringLiteral("txt5");
        const QString box7 = QStringLiteral("txt7");
        // With Boxes 3 and 5 empty, a tip of 1 makes 0 + 1 = 1, more than the nothing in Box 5.
        cases.append({box7, QStringLiteral("1"), {{box3, QString()}, {box5, QString()}}, false, {medicareCovers}});
        // The same rule met from Box 5: 1 is less than 1 + 1 = 2.
        cases.append({box5, QStringLiteral("1"), {{box3, QStringLiteral("1")}, {box7, QStringLiteral("1")}}, false,
                      {medicareCovers}});
        // 100,000 + 100,000 = 200,000 passes the base of 118,500, while 999,999 in Box 5 covers
        // the sum and keeps the Medicare text out of the case.
        cases.append({box7, QStringLiteral("100000"), {{box3, QStringLiteral("100000")}, {box5, QStringLiteral("999999")}},
                      false, {wageBase}});
        // Box 5 equals Box 3 and Box 7 is empty, so the Medicare rule is met; 999,999 alone is
        // above 118,500, and the case expects the maximum's text by itself.
        cases.append({box3, QStringLiteral("999999"), {{box5, QStringLiteral("999999")}, {box7, QString()}}, false, {maximum}});
    } else if (key == u"1099INT") {
        for (const StateLine& line : form.Lines.States) {
            if (line.TaxBox.isEmpty())
                continue;
            const QList<QPair<QString, QString>> halfFilled{{line.CodeBox, QString()}, {line.NumberBox, QString()}};
            const ReturnValues values =
                ShownValues(form, halfFilled + QList<QPair<QString, QString>>{{line.TaxBox, QStringLiteral("1")}});
            // Just a failure that names no box makes a case; one that names a box is passed over.
            if (const std::optional<CheckFailure> told = StateTaxLeft1099INT(values, line.TaxBox); told && told->box.isEmpty())
                cases.append({line.TaxBox, QStringLiteral("1"), halfFilled, false, {told->message.text}});
        }
    }
}

} // namespace

QList<LeaveNoticeCase> LeaveNoticesToTry(const ReturnForm& form, EinPrefixLookup& prefixes)
{
    QList<LeaveNoticeCase> cases;
    for (const StateLine& line : form.Lines.States) {
        if (line.PairCheckOnLeave) {
            // A line can have a text of its own for leaving the box; without one the text of its
            // pair check serves.
            const QString& pairText = line.LeavePairText.isEmpty() ? line.PairText : line.LeavePairText;
            const StateNumberLeave leave = StateNumberLeft(QStringLiteral("A payer"), QString(), QStringLiteral("1"),
                                                           pairText, form.Caption, line.PairTrimmed);
            if (leave.message)
                cases.append({line.NumberBox, QStringLiteral("1"), {{line.CodeBox, QString()}}, false, {leave.message->text}});
        }
        // This notice is a window and not a message box, so the case names the window's kind. The
        // case holds only while FL is not a listed state.
        if (line.CodeChecked && line.Placeholder && !IsListedState(QStringLiteral("FL")))
            cases.append({line.CodeBox, QStringLiteral("FL"), {}, false, {QStringLiteral("frmACAmsg")}});
    }
    const QString unissued = LeaveNoticeProbes::unissuedSsn();
    // The number is put to the validator first: if it passed there, no box would tell anything and
    // the cases would wait for a message that never comes.
    if (!IsValidSSN(unissued)) {
        for (const Box* box : form.Boxes->ofKind(BoxKind::MaskedSsn))
            cases.append({box->Name, unissued, {}, false, {InvalidSSNMessage().text}});
        if (form.LeaveTestsTin)
            cases.append({form.TinBox, unissued, {}, false, {InvalidSSNMessage(form.EmployeeTin).text}});
    }
    if (form.LeaveTestsTin) {
        // Both are tried because the answer depends on the form and on the prefixes given: a TIN
        // that brings no text makes no case. These are the cases with tinAnEin true, as the rules
        // run here are those for a TIN marked an EIN.
        for (const QString& tin : {QStringLiteral("00-0000000"), QStringLiteral("12-3456789")}) {
            const QStringList tells = EinShapedTinTells(form, tin, prefixes);
            if (!tells.isEmpty())
                cases.append({form.TinBox, tin, {}, true, tells});
        }
    }
    AddFormCases(form, cases);
    return cases;
}

QList<LeaveNoticeCase> HealthLeaveNoticesToTry(const QString& formKey, EinPrefixLookup& prefixes)
{
    QList<LeaveNoticeCase> cases;
    // Another form key, "1095C" among them, gets an empty list.
    if (formKey == u"1095B") {
        for (const QString& ein : {QStringLiteral("00-0000000"), QStringLiteral("1")}) {
            QStringList tells;
            // One EIN can bring several messages; they are kept in the order the check gives them.
            for (const Message& message : CheckBox11EIN(ein, prefixes).messages)
                tells << message.text;
            if (!tells.isEmpty())
                cases.append({QStringLiteral("txtCompEIN"), ein, {}, false, tells});
        }
    }
    return cases;
}
