#include "modW2G.h"

#include "BoxesW2G.h"
#include "CopyByName.h"
#include "DBObj.h"
#include "DateText.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "SchemaUpgrade.h"
#include "ReturnStatements.h"
#include "TextHelpers.h"
#include "TinFormats.h"

namespace {

const QString kTitle = QStringLiteral("W-2G");

Message messageW2G(const char* text)
{
    return StopMessage(QString::fromLatin1(text), kTitle);
}

bool filled(const ReturnValues& values, const char* box)
{
    return !values.text(QString::fromLatin1(box)).isEmpty();
}

bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    return RunStatement(db, BoundStatement{sql, params, description});
}

} // namespace

void AddWagerTypeField(DBObj& db)
{
    if (!db.IsOpen())
        return;
    for (const QString& table : {QStringLiteral("W2G"), QStringLiteral("PrintW2G")}) {
        const SchemaTable* schema = SchemaRegistry::instance().table(table);
        const FieldDef* wanted = schema ? schema->Def.Field(QStringLiteral("WagerType")) : nullptr;
        if (!wanted)
            continue;
        try {
            const QStringList columns = TableColumnNames(db, table);
            if (columns.isEmpty() || HasColumn(columns, wanted->Name))
                continue;
            FieldDef field = *wanted;
            field.DefaultValue = QStringLiteral("\"\"");
            AddColumn(db, table, field);
        } catch (const DbError&) {
            // Quiet: the table stays as it was and the screen loads anyway.
        }
    }
}

QStringList WagerEntries()
{
    return {QString(),
            QStringLiteral("1 - Horse race track"),
            QStringLiteral("2 - Dog race track"),
            QStringLiteral("3 - Jai-alai"),
            QStringLiteral("4 - State-conducted lottery"),
            QStringLiteral("5 - Keno"),
            QStringLiteral("6 - Bingo"),
            QStringLiteral("7 - Slot machines"),
            QStringLiteral("8 - Poker Winnings"),
            QStringLiteral("9 - Other winnings")};
}

QString WagerCode(const QString& entry)
{
    return entry.left(1);
}

QString WagerWords(const QString& entry)
{
    return entry.mid(4, 23).trimmed();
}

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

std::optional<QString> NextPersIDW2G(DBObj& db, qint64 companyId)
{
    return NextPersId(db, companyId);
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

bool AfterCopiesW2G(DBObj& db, const ReturnValues& values)
{
    const ReturnForm& form = FormW2G();
    const std::optional<qint64> companyId = values.companyKey();
    const std::optional<qint64> persId = values.persKey();
    if (!companyId || !persId)
        return false;
    if (!run(db,
             QStringLiteral("UPDATE [W2G] SET WagerType = ? WHERE EE_SSN = ? AND PERSID = ? AND ID_CLIENT = ? "
                            "AND COMPFEDID = ?"),
             {WagerWords(values.text(QStringLiteral("cboWagerCode"))), QuoteForSql(values.text(form.TinBox)), *persId,
              QuoteForSql(values.IdClient), *companyId},
             QStringLiteral("Update W2G")))
        return false;
    // The screen has no VOID box: the column is kept empty in every row. Rows already
    // empty are left alone.
    if (!run(db, QStringLiteral("UPDATE [W2G] SET VOID = '' WHERE VOID IS NULL OR VOID > ''"), {},
             QStringLiteral("Update W2G")))
        return false;
    // The payer's TIN into its own recipients' rows only.
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT E_SSN FROM COMPANY WHERE COMPANYID = ?"), {*companyId}))
        return false;
    const QString payerTin = snap.IsEOF() ? QString() : snap.Value(0).toString();
    db.CloseSnap(snap);
    if (payerTin.isEmpty())
        return true;
    return run(db,
               QStringLiteral("UPDATE PERSON SET COMP_ID = ? WHERE COMPANYID = ? AND (COMP_ID IS NULL OR COMP_ID <> ?)"),
               {payerTin, *companyId, payerTin}, QStringLiteral("Update E_SSN"));
}

std::optional<QStringList> DisplayW2GCount(DBObj& db, const ReturnValues& values,
                                           std::optional<qint64> navigatorPayerKey)
{
    const ReturnForm& form = FormW2G();
    return TransactionLines(db, form, values.text(form.TinBox), values.PersId, navigatorPayerKey);
}

bool FinishedW2G(const ReturnValues& values)
{
    return (ReadDate(values.text(QStringLiteral("txtDate"))).has_value()
            && LeadingAmountCents(values.text(QStringLiteral("txtAmt"))) > 0)
           || values.text(QStringLiteral("txtCorrected")) == u"X";
}

std::optional<CheckFailure> VerifyW2GReturn(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    (void)prefixes;
    const QString tin = values.text(QStringLiteral("txtWinnerID"));
    if (!tin.isEmpty() && tin != u"APPLIED FOR" && !IsValidSSN(tin))
        return CheckFailure{InvalidSSNMessage(), QString()};
    const bool amountFlag = !values.text(QStringLiteral("txtAmt")).trimmed().isEmpty()
                            || !values.text(QStringLiteral("txtStateIncome")).trimmed().isEmpty()
                            || filled(values, "txtCorrected");
    const bool winnerComplete = tin.size() == 11 && filled(values, "txtWinnerState_Zip")
                                && filled(values, "txtWinnerAddress") && filled(values, "txtWinnerLast")
                                && filled(values, "txtWinnerFirst");
    if (!winnerComplete) {
        QStringList lines;
        if (!filled(values, "txtFed_ID"))
            lines << QStringLiteral("- Payer name is required.") << QStringLiteral("- Payer address 1 is required.")
                  << QStringLiteral("- Payer city is required.") << QStringLiteral("- Payer State is required.")
                  << QStringLiteral("- Payer ZIP is required.") << QStringLiteral("- Payer phone is required.")
                  << QStringLiteral("- Payer Federal identification number is required.");
        lines << QStringLiteral("- Winner identification number is required.")
              << QStringLiteral("- Winner name is required.") << QStringLiteral("- Winner address is required.")
              << QStringLiteral("- Winner city is required.") << QStringLiteral("- Winner State is required.")
              << QStringLiteral("- Winner ZIP is required.");
        if (!amountFlag)
            lines << QStringLiteral("- Please enter an amount in Box 1.");
        return CheckFailure{StopMessage(lines.join(QStringLiteral("\r\n")), kTitle), QString()};
    }
    if (!amountFlag)
        return CheckFailure{messageW2G("Please enter an amount in Box 1."), QString()};
    const QString date = values.text(QStringLiteral("txtDate"));
    if ((filled(values, "txtAmt") && date.isEmpty()) || (!date.isEmpty() && !ReadDate(date)))
        return CheckFailure{messageW2G("Please enter a valid date in Box 2 - XX/XX/XXXX."), QStringLiteral("txtDate")};
    if (filled(values, "txtState") != filled(values, "txtStateID"))
        return CheckFailure{messageW2G("Please enter State and Payer's State No. in Box 13."), QString()};
    return std::nullopt;
}

std::optional<CheckFailure> VerifyW2G(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(FormW2G(), values, prefixes);
}
