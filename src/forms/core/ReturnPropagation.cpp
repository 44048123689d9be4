#include "ReturnPropagation.h"

#include <QHash>

#include "CopyStatement.h"
#include "DBObj.h"
#include "PropagationLayout.h"
#include "RecordSet.h"
#include "SchemaTable.h"
#include "SqlScan.h"
#include "ReturnForm.h"
#include "ReturnValues.h"
#include "TextHelpers.h"

namespace {

// What PropagationValues::Payer and ::Recipient hold, in their order.
const QList<CopyRole>& payerRoles()
{
    static const QList<CopyRole> roles = {CopyRole::PayerName, CopyRole::PayerName2, CopyRole::PayerAddress1,
                                          CopyRole::PayerAddress2};
    return roles;
}

const QList<CopyRole>& recipientRoles()
{
    static const QList<CopyRole> roles = {CopyRole::RecipientTin,        CopyRole::RecipientFirstName,
                                          CopyRole::RecipientLastName,   CopyRole::RecipientMiddleName,
                                          CopyRole::RecipientSuffix,     CopyRole::RecipientName2,
                                          CopyRole::RecipientStreet,     CopyRole::RecipientCityLine};
    return roles;
}

QHash<CopyRole, QString> byRole(const QList<CopyRole>& roles, const QStringList& values)
{
    QHash<CopyRole, QString> found;
    for (qsizetype i = 0; i < roles.size() && i < values.size(); ++i)
        found.insert(roles.at(i), values.at(i));
    return found;
}

// Copies the values whose roles the table has a column for into the rows the keys choose.
bool runCopy(DBObj& db, const TableCopyLayout& table, const QHash<CopyRole, QString>& values,
             const QList<std::pair<QString, qint64>>& keys, const QString& description)
{
    CopyStatement statement(table.Table->name());
    for (const CopyColumn& column : table.columnsFor(CopyKind::ReturnSave)) {
        const auto value = values.constFind(column.Role);
        if (value != values.constEnd())
            statement.set(column.Column, *value);
    }
    for (const auto& [column, key] : keys)
        statement.where(column, key);
    // Rows that already hold every value exactly are left alone: the stored result is
    // the same, and a payer's thousand returns are not rewritten on every save.
    statement.skipUnchanged();
    return statement.run(db, description);
}

// Whether some row of the payer in the table holds other payer lines than `values`.
// With the payer-copy index the rows of the payer are ordered by their lines exactly,
// so the first and the last answer for all of them, however many there are; a table
// without it answers yes, and the copy itself leaves the unchanged rows alone.
bool payerRowsDiffer(DBObj& db, const TableCopyLayout& table, const QHash<CopyRole, QString>& values,
                     qint64 companyId)
{
    const SchemaTable& schema = *table.Table;
    const QStringList indexed = PayerCopyIndexColumns(schema);
    QStringList columns;
    QStringList expected;
    for (const CopyRole role : payerRoles()) {
        for (const CopyColumn& column : table.columnsFor(CopyKind::ReturnSave)) {
            if (column.Role == role) {
                columns.append(column.Column);
                expected.append(values.value(role));
            }
        }
    }
    if (indexed.isEmpty() || columns.size() != indexed.size())
        return true;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(indexed.at(i), Qt::CaseInsensitive) != 0)
            return true;
    }
    for (const char* direction : {"", " DESC"}) {
        QStringList order;
        for (const QString& column : columns)
            order.append(Bracketed(column) + QStringLiteral(" COLLATE BINARY") + QLatin1String(direction));
        RecordSet snap;
        QStringList selected;
        for (const QString& column : columns)
            selected.append(Bracketed(column));
        const QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "))
                            + QStringLiteral(" FROM ") + Bracketed(schema.name()) + QStringLiteral(" WHERE ")
                            + Bracketed(schema.PayerKeyColumn) + QStringLiteral(" = ? ORDER BY ")
                            + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1");
        if (!db.OpenSnap(snap, sql, {companyId}))
            return true;
        bool differs = false;
        if (!snap.IsEOF()) {
            for (qsizetype i = 0; i < expected.size(); ++i) {
                const QVariant stored = snap.Value(int(i));
                differs = differs || stored.isNull() || stored.toString() != expected.at(i);
            }
        }
        db.CloseSnap(snap);
        if (differs)
            return true;
    }
    return false;
}

} // namespace

PropagationValues PropagationValuesFromScreen(const ReturnForm& form, const ReturnValues& values)
{
    // A role the form does not have copies the empty text.
    auto stored = [&values](const QString& box) { return box.isEmpty() ? QString() : QuoteForSql(values.text(box)); };
    PropagationValues result;
    for (const QString* box : {&form.PayerNameBox, &form.PayerName2Box, &form.PayerAddress1Box, &form.PayerAddress2Box})
        result.Payer.append(stored(*box));
    for (const QString* box : {&form.TinBox, &form.FirstNameBox, &form.LastNameBox, &form.MiddleBox, &form.SuffixBox,
                               &form.Name2Box, &form.AddressBox, &form.CityLineBox})
        result.Recipient.append(stored(*box));
    result.CompanyId = values.CompanyId;
    result.PersId = values.PersId;
    return result;
}

bool PropagateFromReturn(DBObj& db, const QString& ownTable, const PropagationValues& values)
{
    const std::optional<qint64> companyId = KeyNumber(values.CompanyId);
    if (!companyId)
        return true;
    const std::optional<qint64> persId = KeyNumber(values.PersId);
    const QHash<CopyRole, QString> payer = byRole(payerRoles(), values.Payer);
    const QHash<CopyRole, QString> recipient = byRole(recipientRoles(), values.Recipient);
    const QString payerDescription = QStringLiteral("Update Company");
    const QList<const TableCopyLayout*> tables = PropagationLayout::instance().tablesFor(CopyKind::ReturnSave);
    const auto isOwn = [&](const TableCopyLayout* table) {
        return table->Table->name().compare(ownTable, Qt::CaseInsensitive) == 0;
    };

    bool allRan = true;
    // The own table first, and only its payer lines: its recipient columns were just
    // written by the save itself.
    const auto copyPayer = [&](const TableCopyLayout* table) {
        if (payerRowsDiffer(db, *table, payer, *companyId))
            allRan &= runCopy(db, *table, payer, {{table->Table->PayerKeyColumn, *companyId}}, payerDescription);
    };
    for (const TableCopyLayout* table : tables) {
        if (isOwn(table))
            copyPayer(table);
    }
    for (const TableCopyLayout* table : tables) {
        if (isOwn(table))
            continue;
        const SchemaTable& schema = *table->Table;
        copyPayer(table);
        if (!persId)
            continue;
        // The W-2 family's recipient is an employee.
        const QString description = schema.RecipientPrefix == QLatin1String("EE_") ? QStringLiteral("Update Employee")
                                                                                    : QStringLiteral("Update Person");
        allRan &= runCopy(db, *table, recipient,
                          {{schema.RecipientKeyColumn, *persId}, {schema.PayerKeyColumn, *companyId}}, description);
    }
    return allRan;
}
