/*
 * Runs the 1099-DIV's record work and checks its amounts against each other. The record functions
 * pass the caller's values to shared routines together with the descriptor from Form1099DIV(),
 * while UpdateAllForms1099DIV goes through the update context instead. The rules between boxes are
 * worked out here from the box texts: they change no value and return either nothing or a
 * CheckFailure, which pairs the message with the box to go to.
 */
#include "mod1099DIV.h"

#include "Boxes1099DIV.h"

namespace {

const QString kDividends = QStringLiteral("txtDividends");
const QString kQualified = QStringLiteral("txtQualifiedDiv");
const QString kTotalGain = QStringLiteral("txtTotalGain");
const QString kFedTax = QStringLiteral("txtFedTax");

// With `box` left out the failure carries an empty box name, so it has a message but no box to go
// to.
CheckFailure failure(const QString& text, const QString& box = QString())
{
    return CheckFailure{StopMessage(text, Form1099DIV().Caption), box};
}

QString qualifiedWithoutOrdinaryText()
{
    return QStringLiteral("Enter an amount in box 1a; Total Ordinary Dividends.\r\n"
                          "When entering an amount in box 1b, box 1a cannot be zero.");
}

} // namespace

UpdateContext Context1099DIV(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(Form1099DIV(), navigatorPayerKey, transactionLines);
}

bool InsertEmp1099DIV(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form1099DIV(), values);
}

bool Create1099DIV(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form1099DIV(), values);
}

bool Insert1099DIV(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form1099DIV(), values);
}

bool Update1099DIV(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, Form1099DIV(), values, context, mainStatementRan);
}

bool SaveNewEmp1099DIV(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                       bool* mainStatementRan)
{
    return SaveNewReturn(db, Form1099DIV(), values, context, addRecipient, mainStatementRan);
}

std::optional<QString> NextRecipientPersID1099DIV(DBObj& db, qint64 companyId)
{
    return NextPersId(db, companyId);
}

bool RecordFormControlID1099DIV(DBObj& db, const ReturnValues& values)
{
    return RecordControlID(db, Form1099DIV(), values);
}

// The context is built on the payer key held in the values themselves, not on one from the
// navigator, and with a transaction count of 0.
bool UpdateAllForms1099DIV(DBObj& db, const ReturnValues& values)
{
    return Context1099DIV(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> Display1099DIVCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = Form1099DIV();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool Finished1099DIV(const ReturnValues& values)
{
    return ReturnIsFinished(Form1099DIV(), values);
}

std::optional<CheckFailure> Verify1099DIV(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form1099DIV(), values, prefixes);
}

std::optional<CheckFailure> CrossChecks1099DIV(const ReturnValues& values)
{
    // Box 1a is trimmed before the test and box 1b is not, so a lone space leaves 1a blank but
    // counts as an entry in 1b.
    if (values.text(kDividends).trimmed().isEmpty() && !values.text(kQualified).isEmpty())
        return failure(qualifiedWithoutOrdinaryText(), kDividends);
    if (values.text(kTotalGain).isEmpty() && !values.text(QStringLiteral("txt1250Gain")).isEmpty())
        return failure(QStringLiteral("Enter an amount in box 2a; Total Capital Gain Distributions.\r\n"
                                      "When entering an amount in box 2b, box 2a cannot be empty."));
    // Compared in whole cents: 0.10 + 0.20 is 0.30.
    qint64 parts = 0;
    for (const char* box : {"txt1250Gain", "txt1202Gain", "txt28Percent"})
        parts += LeadingAmountCents(values.text(QString::fromLatin1(box)));
    // An equal sum passes: 50.00, 30.00 and 20.00 make 10000 cents, which a box 2a of 100.00
    // covers, while one cent more is refused.
    if (parts > LeadingAmountCents(values.text(kTotalGain)))
        return failure(QStringLiteral("Amounts in Boxes 2b+2c+2d must be less than the amount in Box 2a."));
    return std::nullopt;
}

Message DataEditedQuestion1099DIV()
{
    return Form1099DIV().dataEditedQuestion();
}

std::optional<CheckFailure> FedTaxLeft1099DIV(const ReturnValues& values)
{
    const QString tax = values.text(kFedTax);
    const qint64 taxCents = LeadingAmountCents(tax);
    // An empty or zero withholding returns before box 1a is read. A tax equal to box 1a passes
    // too: 25.00 against 25.00 is accepted, 25.01 is refused.
    if (tax.isEmpty() || taxCents == 0 || taxCents <= LeadingAmountCents(values.text(kDividends)))
        return std::nullopt;
    return failure(QStringLiteral("Tax withheld (box 4) must not be greater than the income amounts reported."),
                   kFedTax);
}

std::optional<CheckFailure> QualifiedDividendsLeft1099DIV(const ReturnValues& values)
{
    // Condition, text and focus are the same as in the first step of CrossChecks1099DIV. Change
    // both together, or leaving the box and the full check would disagree.
    if (values.text(kDividends).trimmed().isEmpty() && !values.text(kQualified).isEmpty())
        return failure(qualifiedWithoutOrdinaryText(), kDividends);
    return std::nullopt;
}
