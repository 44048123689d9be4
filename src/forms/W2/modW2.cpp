#include "modW2.h"

#include <QSet>

#include <cmath>

#include "AmountBox.h"
#include "BoxesW2.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SqlFunctions.h"
#include "StateBoxes.h"
#include "TextHelpers.h"
#include "TinFormats.h"
#include "Transaction.h"
#include "W2Facts.h"

namespace {

const QString kTitle = QStringLiteral("W-2");
const QString kLineBreak = QStringLiteral("\r\n");

Message information(const QString& text)
{
    return Message::fromStyle(text, int(MsgIcon::Information) + int(MsgButtons::OKOnly), kTitle);
}

CheckFailure stop(const QString& text)
{
    return CheckFailure{StopMessage(text, kTitle), QString()};
}

qint64 amountOf(const ReturnValues& values, const QString& box)
{
    return LeadingAmountCents(values.text(box));
}

bool nameRefused(const QString& name)
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|@!$%^=+~`[]{};&()_");
    for (const QChar c : name) {
        if (refused.contains(c))
            return true;
    }
    return false;
}

QString requiredFieldsText(bool amountsPresent)
{
    const QStringList lines = {QStringLiteral("- Employee identification number is required."),
                               QStringLiteral("- Employee name is required."),
                               QStringLiteral("- Employee Last Name is required."),
                               QStringLiteral("- Employee address 1 is required."),
                               QStringLiteral("- Employee city is required."),
                               QStringLiteral("- Employee State is required."),
                               QStringLiteral("- Employee ZIP is required.")};
    QString text = lines.join(kLineBreak);
    if (!amountsPresent)
        text += kLineBreak + QStringLiteral("- Please enter at least one Amount.");
    return text;
}

std::optional<CheckFailure> checkHousehold(const ReturnValues& values, qint64 box1, qint64 box3, qint64 box5,
                                           qint64 box7)
{
    if (values.text(QStringLiteral("txtTYPE")) != QLatin1String("Household Employer"))
        return std::nullopt;
    const qint64 minimum = W2Facts::kHouseholdMinimumCents;
    if (values.text(QStringLiteral("txtVoid")).isEmpty() && values.text(QStringLiteral("txt1")).isEmpty())
        return stop(QStringLiteral("Please enter an amount in box 1.") + kLineBreak
                    + QStringLiteral("Wages, tips, other compensation amount of the current year minimum is $1,900."));
    if (values.text(QStringLiteral("txt1")).isEmpty())
        return std::nullopt;
    if (box1 < minimum) {
        if (box3 > 0 || box5 > 0 || box7 > 0)
            return stop(QStringLiteral("Wages, tips, other compensation amount entered is less than the current year "
                                       "minimum of $1,900.")
                        + kLineBreak
                        + QStringLiteral("Enter zeros in the Social Security Wages, Social Security Tax withheld, "
                                         "Social Security Tips, Medicare wages and Medicare tax withheld (boxes 3, 4, "
                                         "5, 6 and 7)."));
        return std::nullopt;
    }
    if (box3 + box7 > 0 && box3 + box7 < minimum)
        return stop(QStringLiteral("The Social Security Wages and Social Security Tips amount entered is less than the "
                                   "current year minimum of $1,900.")
                    + kLineBreak
                    + QStringLiteral("Enter zeros in the Social Security Wages, Social Security Tips and Social "
                                     "Security Tax withheld."));
    if (box5 > 0 && box5 < minimum)
        return stop(QStringLiteral("The Medicare Wages amount entered is less than the current year minimum of $1,900.")
                    + kLineBreak + QStringLiteral("Enter zeros in Medicare Wages and Medicare Tax withheld."));
    return std::nullopt;
}

std::optional<qint64> taxOf(const QString& amount, qint64 rate, qint64 scale)
{
    const std::optional<qint64> cents = AmountCents(amount);
    if (!cents || *cents < 0)
        return std::nullopt;
    return (*cents * rate + scale / 2) / scale;
}

} // namespace

// ---- the record side ----

UpdateContext ContextW2(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(FormW2(), navigatorPayerKey, transactionLines);
}

bool InsertEmpW2(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, FormW2(), values);
}

bool CreateW2(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, FormW2(), values);
}

bool InsertW2(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, FormW2(), values);
}

bool UpdateW2(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, FormW2(), values, context, mainStatementRan);
}

bool SaveNewEmpW2(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                bool* mainStatementRan)
{
    return SaveNewReturn(db, FormW2(), values, context, addRecipient, mainStatementRan);
}

std::optional<QString> NextPersIDW2(DBObj& db, qint64 companyId)
{
    return NextPersId(db, companyId);
}

bool RecordControlIDW2(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, FormW2(), values);
}

bool UpdateAllFormsW2(DBObj& db, const ReturnValues& values)
{
    return ContextW2(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> DisplayW2Count(DBObj& db, const ReturnValues& values,
                                          std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = FormW2();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

// ---- the W-2's own rules ----

bool FinishedW2(const ReturnValues& values)
{
    for (const char* box : {"txt1", "txt3", "txt5", "txt10", "txt16_1", "txt18_1"}) {
        if (VbVal(values.text(QString::fromLatin1(box))).value_or(0.0) != 0.0)
            return true;
    }
    return !values.text(QStringLiteral("Text14_1")).trimmed().isEmpty();
}

std::optional<CheckFailure> VerifyW2(const ReturnValues& values)
{
    const QString ssn = values.text(QStringLiteral("txtSSN"));
    if (!ssn.isEmpty() && !IsValidSSN(ssn, true))
        return CheckFailure{InvalidSSNMessage(true), QString()};

    bool amountsPresent = false;
    for (const QString& box : BoxesW2().amountBoxes())
        amountsPresent = amountsPresent || !values.text(box).trimmed().isEmpty();

    if (values.text(QStringLiteral("txtComp_ID")).isEmpty())
        return stop(QStringLiteral("Payer Federal identification number is required."));
    const QString first = values.text(QStringLiteral("txtFName"));
    const QString last = values.text(QStringLiteral("txtLName"));
    if (ssn.size() != 11 && first.isEmpty() && last.isEmpty() && values.text(QStringLiteral("txtEmp_Address1")).isEmpty()
        && values.text(QStringLiteral("txtEmp_City")).isEmpty())
        return stop(requiredFieldsText(amountsPresent));
    if (values.text(QStringLiteral("txtVoid")).isEmpty() && !amountsPresent)
        return stop(QStringLiteral("Please enter at least one Amount."));
    if (ssn.size() != 11)
        return CheckFailure{information(ssn.isEmpty() ? QStringLiteral("Employee's SSN is required.")
                                                      : QStringLiteral("Please check employee's SSN.")),
                            QStringLiteral("txtSSN")};
    if (first.isEmpty())
        return CheckFailure{information(QStringLiteral("Please enter employee's first name.")),
                            QStringLiteral("txtFName")};
    if (last.isEmpty())
        return CheckFailure{information(QStringLiteral("Employee Last Name is required.")), QStringLiteral("txtLName")};
    if (nameRefused(first) || nameRefused(last))
        return stop(QStringLiteral("Invalid Employee Name.") + kLineBreak + kLineBreak
                    + QStringLiteral("Employee Name may only contain A-Z, numbers 0-9, ") + kLineBreak
                    + QStringLiteral("hyphens, periods, and apostrophes."));

    const qint64 box1 = amountOf(values, QStringLiteral("txt1"));
    const qint64 box3 = amountOf(values, QStringLiteral("txt3"));
    const qint64 box4 = amountOf(values, QStringLiteral("txt4"));
    const qint64 box5 = amountOf(values, QStringLiteral("txt5"));
    const qint64 box6 = amountOf(values, QStringLiteral("txt6"));
    const qint64 box7 = amountOf(values, QStringLiteral("txt7"));
    if (std::optional<CheckFailure> household = checkHousehold(values, box1, box3, box5, box7))
        return household;

    const QString medicareLead = QStringLiteral("Medicare wages and tips (Box 5) must be greater than OR equal to");
    if (box3 > box5)
        return stop(medicareLead + kLineBreak
                    + QStringLiteral("Social Security Wage (Box 3) + Social Security Tips (Box 7)."));
    if (box3 + box7 > box5)
        return stop(medicareLead + kLineBreak
                    + QStringLiteral("Social Security Wage (Box 3) and Social Security Tips (Box 7)."));
    if (box3 + box7 > W2Facts::kWageBaseCents)
        return stop(QStringLiteral("Social Security Wage (Box 3) + Social Security Tips (Box 7)") + kLineBreak
                    + QStringLiteral("must not be more than $118,500.00"));
    if (box4 > W2Facts::kSocialSecurityTaxMaxCents)
        return stop(QStringLiteral("Social security tax withheld (Box 4) cannot exceed $7,347.00."));
    if (box4 > 0 && box3 == 0 && box7 == 0)
        return stop(QStringLiteral("Please enter zero in Social Security Tax withheld (Box 4)."));
    if (box6 > 0 && box5 == 0)
        return stop(QStringLiteral("Please enter zero in Medicare Tax withheld (Box 6)."));

    for (const StateLine& line : FormW2().Lines.States) {
        if (StatePairIncomplete(values.text(line.CodeBox), values.text(line.NumberBox)))
            return stop(line.PairText);
    }
    return std::nullopt;
}

std::optional<qint64> CalcSSTax(const QString& amount)
{
    return taxOf(amount, W2Facts::kSocialSecurityRatePerMille, 1000);
}

std::optional<qint64> CalcMedicareTax(const QString& amount)
{
    return taxOf(amount, W2Facts::kMedicareRatePerTenThousand, 10000);
}

bool EnsureStateIDW2(DBObj& db, const ReturnValues& values, int line)
{
    const QString n = QString::number(line);
    const QString code = values.text(QStringLiteral("txtState") + n);
    if (code.isEmpty())
        return true;
    const QString payerTin = QuoteForSql(values.text(QStringLiteral("txtComp_ID")));
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT State FROM StateID WHERE Comp_ID = ? AND State = ? LIMIT 1"),
                         {payerTin, QuoteForSql(code)}))
            return false;
        const bool listed = !snap.IsEOF();
        db.CloseSnap(snap);
        if (listed)
            return true;
        return db.Execute(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, ?, ?, ?)"),
                          {payerTin, QuoteForSql(values.text(QStringLiteral("txtAddress1")).trimmed()),
                           QuoteForSql(code), QuoteForSql(values.text(QStringLiteral("txtStateID") + n))},
                          QStringLiteral("New State ID"))
               == 0;
    } catch (const DbError&) {
        return false;
    }
}

bool KeepStateIdW2(DBObj& db, const QString& payerTin, const QString& payerName, const QString& code,
                   const QString& stateId)
{
    if (!StateKnown(db, code))
        return true;
    const QVariantList keys{QuoteForSql(payerTin), QuoteForSql(code)};
    try {
        Transaction tx(db);
        RecordSet snap;
        if (!db.OpenSnap(snap,
                         QStringLiteral("SELECT State FROM StateID WHERE Comp_ID = ? AND State = ? AND StateID = ? "
                                        "LIMIT 1"),
                         keys + QVariantList{QuoteForSql(stateId)}))
            return true;   // as a look-up that cannot be made: nothing is written
        const bool listed = !snap.IsEOF();
        db.CloseSnap(snap);
        const bool written =
            listed ? db.Execute(QStringLiteral("UPDATE StateID SET StateID = ? WHERE Comp_ID = ? AND State = ?"),
                                QVariantList{QuoteForSql(stateId)} + keys, QStringLiteral("Update State ID"))
                         == 0
                   : db.Execute(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) "
                                               "VALUES (?, ?, ?, ?)"),
                                {keys.at(0), QuoteForSql(payerName), keys.at(1), QuoteForSql(stateId)},
                                QStringLiteral("New State ID"))
                         == 0;
        if (!written)
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool UpdateCompIDW2(DBObj& db, qint64 payerKey)
{
    // The payer's recipients only (a W-2 save changes no other payer's rows), compared exactly.
    return db.Execute(QStringLiteral("UPDATE PERSON SET COMP_ID = (SELECT c.COMP_ID FROM COMPANY c "
                                     "WHERE c.COMPANYID = PERSON.COMPANYID) "
                                     "WHERE COMPANYID = ? AND EXISTS (SELECT 1 FROM COMPANY c "
                                     "WHERE c.COMPANYID = PERSON.COMPANYID "
                                     "AND c.COMP_ID IS NOT PERSON.COMP_ID COLLATE BINARY)"),
                      {payerKey}, QStringLiteral("Update Comp_ID"))
           == 0;
}

std::optional<QString> PayerTypeW2(DBObj& db, qint64 payerKey)
{
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT TYPE FROM COMPANY WHERE COMPANYID = ?"), {payerKey}))
            return std::nullopt;
        const QString type = snap.IsEOF() ? QString() : snap.Value(0).toString();
        db.CloseSnap(snap);
        return type;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<EmployeeName> EmployeeNameW2(DBObj& db, const QString& tin, qint64 companyId)
{
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT FName, LName, MName, SUFFIX FROM Person WHERE SSN = ? AND "
                                              "COMPANYID = ?"),
                         {QuoteForSql(tin), companyId}))
            return std::nullopt;
        std::optional<EmployeeName> name;
        if (!snap.IsEOF())
            name = EmployeeName{snap.Value(0).toString(), snap.Value(1).toString(), snap.Value(2).toString(),
                                snap.Value(3).toString()};
        db.CloseSnap(snap);
        return name;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

QString StateNoticeTextW2()
{
    return QStringLiteral("It looks like you are about to enter state information for this employee.  ")
           + QStringLiteral("If you decide to e-file this form, NO state information will be transmitted to the SSA or ")
           + QStringLiteral("state.  All state information must be filed separately by paper.");
}

Message DataEditedQuestionW2()
{
    return FormW2().dataEditedQuestion();
}
