#include "ReturnPropagation.h"

#include <QHash>

#include <algorithm>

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

// Copies the values whose roles the table has a column for into the rows the keys choose.
bool runCopy(DBObj& db, const TableCopyLayout& table, const QHash<CopyRole, QString>& values,
             const QList<std::pair<QString, qint64>>& keys, const QString& description,
             const QList<std::pair<QString, CopyRole>>& left)
{
    CopyStatement statement(table.Table->name());
    for (const CopyColumn& column : table.columnsFor(CopyKind::ReturnSave)) {
        const bool leftAlone = std::any_of(left.begin(), left.end(), [&](const std::pair<QString, CopyRole>& l) {
            return l.second == column.Role && l.first.compare(table.Table->name(), Qt::CaseInsensitive) == 0;
        });
        if (leftAlone)
            continue;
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

// The payer's name and address lines, in the order of the payer-copy index.
const QList<CopyRole>& payerRoles()
{
    static const QList<CopyRole> roles = {CopyRole::PayerName, CopyRole::PayerName2, CopyRole::PayerAddress1,
                                          CopyRole::PayerAddress2};
    return roles;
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
    // The first and the last row of the payer in the index's order, in one statement.
    QStringList selected;
    for (const QString& column : columns)
        selected.append(Bracketed(column));
    QStringList ends;
    for (const char* direction : {"", " DESC"}) {
        QStringList order;
        for (const QString& column : columns)
            order.append(Bracketed(column) + QStringLiteral(" COLLATE BINARY") + QLatin1String(direction));
        ends.append(QStringLiteral("SELECT * FROM (SELECT ") + selected.join(QStringLiteral(", "))
                    + QStringLiteral(" FROM ") + Bracketed(schema.name()) + QStringLiteral(" WHERE ")
                    + Bracketed(schema.PayerKeyColumn) + QStringLiteral(" = ? ORDER BY ")
                    + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1)"));
    }
    RecordSet snap;
    if (!db.OpenSnap(snap, ends.join(QStringLiteral(" UNION ALL ")), {companyId, companyId}))
        return true;
    bool differs = false;
    for (; !snap.IsEOF() && !differs; snap.MoveNext()) {
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QVariant stored = snap.Value(int(i));
            differs = differs || stored.isNull() || stored.toString() != expected.at(i);
        }
    }
    db.CloseSnap(snap);
    return differs;
}

} // namespace

PropagationValues PropagationValuesFromScreen(const ReturnForm& form, const ReturnValues& values)
{
    PropagationValues result;
    const auto put = [&values](QHash<CopyRole, QString>& into, CopyRole role, const QString& box) {
        if (!box.isEmpty())
            into.insert(role, QuoteForSql(values.text(box)));
    };
    put(result.Payer, CopyRole::PayerName, form.PayerNameBox);
    put(result.Payer, CopyRole::PayerName2, form.PayerName2Box);
    put(result.Payer, CopyRole::PayerAddress1, form.PayerAddress1Box);
    put(result.Payer, CopyRole::PayerAddress2, form.PayerAddress2Box);

    put(result.Recipient, CopyRole::RecipientTin, form.TinBox);
    put(result.Recipient, CopyRole::RecipientFirstName, form.FirstNameBox);
    put(result.Recipient, CopyRole::RecipientMiddleName, form.MiddleBox);
    put(result.Recipient, CopyRole::RecipientSuffix, form.SuffixBox);
    put(result.Recipient, CopyRole::RecipientName2, form.Name2Box);
    put(result.Recipient, CopyRole::RecipientCityLine, form.CityLineBox);
    put(result.Recipient, CopyRole::RecipientLastName, form.LastNameBox);
    put(result.Recipient, CopyRole::RecipientLastNameAlone, form.LastNameBox);
    if (form.SaveCopies.LastNameWithSuffix && !form.LastNameBox.isEmpty())
        result.Recipient.insert(CopyRole::RecipientLastName,
                                QuoteForSql(QString(values.text(form.LastNameBox) + u' '
                                                    + values.roleText(form.SuffixBox))
                                                .trimmed()));
    put(result.Recipient, CopyRole::RecipientStreet, form.AddressBox);
    const bool linesApart = !form.Address2Box.isEmpty() && form.Boxes && form.Boxes->boundBox(form.Address2Box);
    if (linesApart && !form.AddressBox.isEmpty()) {
        put(result.Recipient, CopyRole::RecipientAddress1, form.AddressBox);
        put(result.Recipient, CopyRole::RecipientAddress2, form.Address2Box);
        result.Recipient.insert(CopyRole::RecipientStreet,
                                QuoteForSql(QString(values.text(form.AddressBox) + u' '
                                                    + values.text(form.Address2Box))
                                                .trimmed()));
    }
    if (!linesApart && form.SaveCopies.StreetIntoFirstLine)
        put(result.Recipient, CopyRole::RecipientAddress1, form.AddressBox);
    if (form.SaveCopies.OwnTableCopies) {
        put(result.OwnPayer, CopyRole::SavedPayerTin, form.PayerTinBox);
        result.OwnRecipientRows = true;
    }
    result.NamedTables = form.SaveCopies.NamedTables;
    result.LeftColumns = form.SaveCopies.LeftColumns;
    result.EmployeeCopyLabel = form.SaveCopies.EmployeeCopyLabel;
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
    const QString payerDescription = QStringLiteral("Update Company");
    QList<const TableCopyLayout*> tables = PropagationLayout::instance().tablesFor(CopyKind::ReturnSave);
    for (const QString& named : values.NamedTables) {
        const TableCopyLayout* table = PropagationLayout::instance().table(named);
        if (table && table->Reached.testFlag(CopyKind::ReturnSave) && !tables.contains(table))
            tables.append(table);
    }
    const auto isOwn = [&](const TableCopyLayout* table) {
        return table->Table->name().compare(ownTable, Qt::CaseInsensitive) == 0;
    };
    // The W-2 family's recipient is an employee.
    const QString employeeLabel =
        values.EmployeeCopyLabel.isEmpty() ? QStringLiteral("Update Employee") : values.EmployeeCopyLabel;
    const auto recipientDescription = [&employeeLabel](const SchemaTable& schema) {
        return schema.RecipientPrefix == QLatin1String("EE_") ? employeeLabel : QStringLiteral("Update Person");
    };
    const auto copyRecipient = [&](const TableCopyLayout& table) {
        const SchemaTable& schema = *table.Table;
        return runCopy(db, table, values.Recipient,
                       {{schema.RecipientKeyColumn, *persId}, {schema.PayerKeyColumn, *companyId}},
                       recipientDescription(schema), values.LeftColumns);
    };

    bool allRan = true;
    // The payer's lines go only to a table where some row of the payer holds others.
    const auto copyPayer = [&](const TableCopyLayout& table) {
        if (payerRowsDiffer(db, table, values.Payer, *companyId))
            allRan &= runCopy(db, table, values.Payer, {{table.Table->PayerKeyColumn, *companyId}}, payerDescription,
                              values.LeftColumns);
    };
    // The own table first: its payer lines (and what else the form keeps in its own
    // rows); its recipient columns only where the form copies them into the
    // recipient's other returns, as the save itself wrote them into this one.
    for (const TableCopyLayout* table : tables) {
        if (!isOwn(table))
            continue;
        if (values.OwnPayer.isEmpty()) {
            copyPayer(*table);
        } else {
            QHash<CopyRole, QString> payer = values.Payer;
            payer.insert(values.OwnPayer);
            allRan &= runCopy(db, *table, payer, {{table->Table->PayerKeyColumn, *companyId}}, payerDescription,
                              values.LeftColumns);
        }
        if (values.OwnRecipientRows && persId)
            allRan &= copyRecipient(*table);
    }
    for (const TableCopyLayout* table : tables) {
        if (isOwn(table))
            continue;
        copyPayer(*table);
        if (persId)
            allRan &= copyRecipient(*table);
    }
    return allRan;
}
