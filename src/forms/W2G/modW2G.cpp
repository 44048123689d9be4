#include "modW2G.h"

#include "BoxesW2G.h"
#include "DBObj.h"
#include "DateText.h"
#include "TinFormats.h"

namespace {

const QString kAmt = QStringLiteral("txtAmt");
const QString kDate = QStringLiteral("txtDate");

Message messageW2G(const QString& text)
{
    return StopMessage(text, FormW2G().Caption);
}

} // namespace

UpdateContext ContextW2G(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines)
{
    return ReturnContext(FormW2G(), navigatorPayerKey, transactionLines);
}

bool InsertEmpW2G(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, FormW2G(), values);
}

bool CreateW2G(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, FormW2G(), values);
}

bool InsertW2G(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, FormW2G(), values);
}

bool UpdateW2G(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan)
{
    return UpdateReturn(db, FormW2G(), values, context, mainStatementRan);
}

bool SaveNewEmpW2G(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                   bool* mainStatementRan)
{
    return SaveNewReturn(db, FormW2G(), values, context, addRecipient, mainStatementRan);
}

bool UpdateAllFormsW2G(DBObj& db, const ReturnValues& values)
{
    return ContextW2G(values.companyKey()).Propagate(db, values);
}

std::optional<QStringList> DisplayW2GCount(DBObj& db, const ReturnValues& values,
                                           std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = FormW2G();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool FinishedW2G(const ReturnValues& values)
{
    return (ReadDate(values.text(kDate)).has_value() && LeadingAmountCents(values.text(kAmt)) > 0)
           || values.text(FormW2G().CorrectedBox) == u"X";
}

bool EmptyVoidMarksW2G(DBObj& db, const ReturnValues&)
{
    return db.Execute(QStringLiteral("UPDATE [W2G] SET VOID = '' WHERE VOID IS NULL OR VOID > ''"), {},
                      QStringLiteral("Update W2G"))
           == 0;
}

bool CopyPayerTinToRecipientsW2G(DBObj& db, const ReturnValues& values)
{
    const std::optional<qint64> companyId = values.companyKey();
    if (!companyId)
        return false;
    return db.Execute(QStringLiteral("UPDATE PERSON SET COMP_ID = (SELECT E_SSN FROM COMPANY "
                                     "WHERE COMPANY.COMPANYID = PERSON.COMPANYID) "
                                     "WHERE COMPANYID = ? AND EXISTS (SELECT 1 FROM COMPANY "
                                     "WHERE COMPANY.COMPANYID = ? AND ifnull(E_SSN, '') <> '')"),
                      {*companyId, *companyId}, QStringLiteral("Update E_SSN"))
           == 0;
}

std::optional<CheckFailure> VerifyW2G(const ReturnValues& values, EinPrefixLookup&)
{
    const ReturnForm& form = FormW2G();
    const QString tin = values.text(form.TinBox);
    if (!tin.isEmpty() && tin != u"APPLIED FOR" && !IsValidSSN(tin))
        return CheckFailure{InvalidSSNMessage(), QString()};
    const bool amountFlag = !values.text(kAmt).trimmed().isEmpty()
                            || !values.text(QStringLiteral("txtStateIncome")).trimmed().isEmpty()
                            || !values.text(form.CorrectedBox).isEmpty();
    const bool winnerComplete = tin.size() == 11 && !values.text(form.CityLineBox).isEmpty()
                                && !values.text(form.AddressBox).isEmpty() && !values.text(form.LastNameBox).isEmpty()
                                && !values.text(form.FirstNameBox).isEmpty();
    if (!winnerComplete)
        return CheckFailure{messageW2G(form.RequiredFields.text(values.text(form.PayerTinBox).isEmpty(), amountFlag)),
                            QString()};
    if (!amountFlag)
        return CheckFailure{messageW2G(QStringLiteral("Please enter an amount in Box 1.")), QString()};
    const QString date = values.text(kDate);
    if ((!values.text(kAmt).isEmpty() && date.isEmpty()) || (!date.isEmpty() && !ReadDate(date)))
        return CheckFailure{messageW2G(QStringLiteral("Please enter a valid date in Box 2 - XX/XX/XXXX.")), kDate};
    if (values.text(QStringLiteral("txtStateID")).isEmpty() != values.text(QStringLiteral("txtState")).isEmpty())
        return CheckFailure{messageW2G(QStringLiteral("Please enter State and Payer's State No. in Box 13.")),
                            QString()};
    return std::nullopt;
}
