#include "CorrectedTransmittal.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "AmountMessages.h"
#include "Cents.h"
#include "DBObj.h"
#include "DbError.h"
#include "PrintCopy.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "RecordSet.h"
#include "SqlScan.h"
#include "Transaction.h"
#include "mod1096.h"

namespace {

QString text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QList<QVariantList> readRows(DBObj& db, const QString& sql, const QVariantList& params)
{
    QList<QVariantList> rows;
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, params))
        throw DbError(db.LastErrorNumber() != 0 ? db.LastErrorNumber() : -1, db.LastErrorDescription());
    while (!snap.IsEOF()) {
        QVariantList row;
        for (int i = 0; i < snap.FieldCount(); ++i)
            row.append(snap.Value(i));
        rows.append(row);
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    return rows;
}

// "1234.50", or "1,234.50" grouped; below one dollar without the leading zero (".50").
QString totalText(qint64 cents, bool grouped)
{
    QString written = grouped ? GroupedCentsText(cents) : CentsText(cents);
    if (written.startsWith(QLatin1String("0.")))
        written.remove(0, 1);
    else if (written.startsWith(QLatin1String("-0.")))
        written.remove(1, 1);
    return written;
}

struct Group {
    QString name, name2, city;
    qint64 count = 0;
    qint64 fedTax = 0;
    qint64 total = 0;
};

qint64 add(qint64 sum, const QVariant& amount)
{
    const std::optional<qint64> cents = ValCents(text(amount));
    const std::optional<qint64> result = cents ? AddCents(sum, *cents) : std::nullopt;
    if (!result)
        throw DbError(6, QStringLiteral("Overflow"));
    return *result;
}

} // namespace

bool CollectPayerCorrected(DBObj& db, const QString& formKey, qint64 payerKey)
{
    const PrintForm* form = PrintForms::byKey(formKey);
    if (!form)
        return false;
    PrintCopy copy(db, form->formTable, form->printTable);
    return copy.copy(QStringLiteral("COMPFEDID = ? AND CORRECTED = 'X'"), {payerKey},
                     QStringLiteral("Colect") + formKey)
        == 0;
}

bool StageTempPrint1096Corrected(DBObj& db, const QString& formKey, qint64 payerKey)
{
    const PrintForm* form = PrintForms::byKey(formKey);
    const Rule1096* rule = Find1096Rule(formKey);
    if (!form || !rule)
        return false;
    try {
        Transaction tx(db);
        if (db.Execute(QStringLiteral("DELETE FROM TempPrint1096"), QStringLiteral("Clear off Print1096")) != 0)
            throw DbError(-1, QString());
        const QString name2 = rule->nameColumn + QLatin1Char('2');
        QStringList columns = {rule->nameColumn, name2, rule->cityColumn};
        columns += rule->fedTaxColumns;
        columns += rule->totalColumns;
        QStringList quoted;
        for (const QString& column : columns)
            quoted << QuoteIdentifier(column);
        const QList<QVariantList> rows = readRows(
            db,
            QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                + QuoteIdentifier(form->printTable) + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY rowid"),
            {payerKey});
        const QList<QVariantList> payer = readRows(
            db,
            QStringLiteral("SELECT COMP_ID, ADDRESS1, ADDRESS2, CONTACTNAME, EMAIL, TELEPHONE, E_SSN FROM COMPANY "
                           "WHERE COMPANYID = ?"),
            {payerKey});
        QList<Group> groups;
        if (!payer.isEmpty()) {
            const qsizetype taxes = rule->fedTaxColumns.size();
            for (const QVariantList& row : rows) {
                const QString name = text(row.at(0)), second = text(row.at(1)), city = text(row.at(2));
                auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& group) {
                    return group.name == name && group.name2 == second && group.city == city;
                });
                if (found == groups.end()) {
                    groups.append({name, second, city});
                    found = groups.end() - 1;
                }
                ++found->count;
                for (qsizetype i = 0; i < taxes; ++i)
                    found->fedTax = add(found->fedTax, row.at(3 + i));
                for (qsizetype i = 3 + taxes; i < row.size(); ++i)
                    found->total = add(found->total, row.at(i));
            }
        }
        const QList<QVariantList> filed = readRows(
            db,
            QStringLiteral("SELECT P_FAX, P_EMAIL, CHKFINAL FROM \"1096\" WHERE COMPFEDID = ? AND ")
                + QuoteIdentifier(formKey) + QStringLiteral(" = 'X' ORDER BY rowid LIMIT 1"),
            {payerKey});
        for (const Group& group : groups) {
            const QVariantList& p = payer.first();
            QString email = text(p.at(4)), fax, final;
            if (!filed.isEmpty()) {
                fax = text(filed.first().at(0));
                email = text(filed.first().at(1));
                final = text(filed.first().at(2));
            }
            const QString phone = text(p.at(5));
            const QString sql = QStringLiteral(
                                    "INSERT INTO TempPrint1096 (COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, "
                                    "P_ADDRLN2, P_CSZ, P_CONTACT, P_EMAIL, P_PHONE, P_SSN, totCount, FEDTAX, TotalAmt, "
                                    "CHKFINAL, P_FAX, P_AREAPHONE, P_PHONENUMBER, P_AREAFAX, P_FAXNUMBER, ")
                + QuoteIdentifier(formKey) + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'X')");
            const QVariantList params = {payerKey, text(p.at(0)), group.name, group.name2, text(p.at(1)),
                                         text(p.at(2)), group.city, text(p.at(3)), email, phone, text(p.at(6)),
                                         group.count, totalText(group.fedTax, true), totalText(group.total, false),
                                         final, fax, phone.mid(1, 3), phone.right(8), fax.mid(1, 3), fax.right(8)};
            if (db.Execute(sql, params, QStringLiteral("Create TempPrint1096")) != 0)
                throw DbError(-1, QString());
        }
        tx.commit();
        return true;
    } catch (const DbError& error) {
        if (error.number() == 6)
            MsgTotalTooLarge(db.GetPrompter());
        return false;
    }
}

std::optional<TransmittalTotals> Corrected1096Totals(DBObj& db, const QString& formKey, qint64 payerKey)
{
    if (formKey.isEmpty())
        return std::nullopt;
    if (!ClearPrintTables(db) || !CollectPayerCorrected(db, formKey, payerKey)
        || !StageTempPrint1096Corrected(db, formKey, payerKey))
        return std::nullopt;
    TransmittalTotals totals;
    totals.caption = QStringLiteral("1096 Corrected Info");
    totals.message = QStringLiteral("No 1096 corrected tax information for this payer!");
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT totCount, TotalAmt, FEDTAX FROM TempPrint1096 WHERE ")
                         + QuoteIdentifier(formKey) + QStringLiteral(" = 'X' AND COMPFEDID = ? ORDER BY rowid"),
                     {payerKey}))
        return std::nullopt;
    if (!snap.IsEOF()) {
        auto shown = [](const QVariant& value) {
            return CurrencyText(text(value).remove(QLatin1Char(',')));
        };
        totals.found = true;
        totals.count = text(snap.Value(0));
        totals.amount = shown(snap.Value(1));
        totals.fedTax = shown(snap.Value(2));
    }
    db.CloseSnap(snap);
    return totals;
}
