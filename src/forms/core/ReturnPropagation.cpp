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

using LeftColumns = QList<std::pair<QString, CopyRole>>;

// The columns of the table a saved return copies a value into: those whose role has a
// value, less the ones the form leaves alone in that table.
QList<std::pair<QString, CopyRole>> copiedColumns(const TableCopyLayout& table, const QHash<CopyRole, QString>& values,
                                                  const LeftColumns& left)
{
    QList<std::pair<QString, CopyRole>> columns;
    for (const CopyColumn& column : table.Columns) {
        if (!column.Kinds.testFlag(CopyKind::ReturnSave) || !values.contains(column.Role))
            continue;
        const bool leftAlone = std::any_of(left.begin(), left.end(), [&](const std::pair<QString, CopyRole>& l) {
            return l.second == column.Role && l.first.compare(table.Table->name(), Qt::CaseInsensitive) == 0;
        });
        if (!leftAlone)
            columns.append({column.Column, column.Role});
    }
    return columns;
}

// Copies the values into the rows the keys choose.
bool runCopy(DBObj& db, const TableCopyLayout& table, const QHash<CopyRole, QString>& values,
             const QList<std::pair<QString, qint64>>& keys, const QString& description, const LeftColumns& left)
{
    CopyStatement statement(table.Table->name());
    for (const auto& [column, role] : copiedColumns(table, values, left))
        statement.set(column, values.value(role));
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

// The table's payer-line columns with their roles, in the order of its payer-copy
// index, when it has one that covers exactly them; empty otherwise.
QList<std::pair<QString, CopyRole>> indexedPayerColumns(const TableCopyLayout& table)
{
    const QStringList indexed = PayerCopyIndexColumns(*table.Table);
    QList<std::pair<QString, CopyRole>> columns;
    for (const CopyRole role : payerRoles()) {
        for (const CopyColumn& column : table.Columns) {
            if (column.Kinds.testFlag(CopyKind::ReturnSave) && column.Role == role)
                columns.append({column.Column, role});
        }
    }
    if (indexed.isEmpty() || columns.size() != indexed.size())
        return {};
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).first.compare(indexed.at(i), Qt::CaseInsensitive) != 0)
            return {};
    }
    return columns;
}

// Which of the tables hold some row of the payer with other payer lines than `values`,
// asked of all of them in one statement. With the payer-copy index the rows of a payer
// are ordered by their lines exactly, so the first and the last answer for all of them,
// however many there are; a table without it answers yes, and the copy itself leaves
// the unchanged rows alone. All answer yes when the question could not be asked.
QList<bool> payerRowsDiffer(DBObj& db, const QList<const TableCopyLayout*>& tables,
                            const QHash<CopyRole, QString>& values, qint64 companyId)
{
    QList<bool> differs(tables.size(), true);
    QList<QStringList> expected(tables.size());
    QStringList ends;
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const QList<std::pair<QString, CopyRole>> columns = indexedPayerColumns(*tables.at(t));
        if (columns.isEmpty())
            continue;
        QStringList selected;
        for (const auto& [column, role] : columns) {
            selected.append(Bracketed(column));
            expected[t].append(values.value(role));
        }
        for (const char* direction : {"", " DESC"}) {
            QStringList order;
            for (const QString& column : std::as_const(selected))
                order.append(column + QStringLiteral(" COLLATE BINARY") + QLatin1String(direction));
            ends.append(QStringLiteral("SELECT ") + QString::number(t) + QStringLiteral(", * FROM (SELECT ")
                        + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                        + Bracketed(tables.at(t)->Table->name()) + QStringLiteral(" WHERE ")
                        + Bracketed(tables.at(t)->Table->PayerKeyColumn) + QStringLiteral(" = ?1 ORDER BY ")
                        + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1)"));
        }
    }
    RecordSet snap;
    if (ends.isEmpty() || !db.OpenSnap(snap, ends.join(QStringLiteral(" UNION ALL ")), {companyId}))
        return differs;
    for (qsizetype t = 0; t < tables.size(); ++t)
        differs[t] = expected.at(t).isEmpty();
    for (; !snap.IsEOF(); snap.MoveNext()) {
        const qsizetype t = snap.Value(0).toLongLong();
        for (qsizetype i = 0; i < expected.at(t).size(); ++i) {
            const QVariant stored = snap.Value(int(i + 1));
            differs[t] = differs[t] || stored.isNull() || stored.toString() != expected.at(t).at(i);
        }
    }
    db.CloseSnap(snap);
    return differs;
}

// Which of the tables hold some row of the recipient at the payer that the recipient's
// copy would change, asked of all of them in one statement; each value is bound once,
// by its role's number. All answer yes when the question could not be asked.
QList<bool> recipientRowsDiffer(DBObj& db, const QList<const TableCopyLayout*>& tables,
                                const QHash<CopyRole, QString>& values, const LeftColumns& left, qint64 companyId,
                                qint64 persId)
{
    constexpr int firstRoleParameter = 3;   // ?1 the recipient's key, ?2 the payer's
    QList<bool> differs(tables.size(), false);
    QVariantList params{persId, companyId};
    QStringList probes;
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const SchemaTable& schema = *tables.at(t)->Table;
        QStringList unchanged;
        for (const auto& [column, role] : copiedColumns(*tables.at(t), values, left)) {
            const int parameter = firstRoleParameter + int(role);
            while (params.size() < parameter)
                params.append(QString());
            params[parameter - 1] = values.value(role);
            unchanged.append(Bracketed(column) + QStringLiteral(" IS ?") + QString::number(parameter)
                             + QStringLiteral(" COLLATE BINARY"));
        }
        if (unchanged.isEmpty())
            continue;
        probes.append(QStringLiteral("SELECT ") + QString::number(t) + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ")
                      + Bracketed(schema.name()) + QStringLiteral(" WHERE ") + Bracketed(schema.RecipientKeyColumn)
                      + QStringLiteral(" = ?1 AND ") + Bracketed(schema.PayerKeyColumn)
                      + QStringLiteral(" = ?2 AND NOT (") + unchanged.join(QStringLiteral(" AND ")) + QStringLiteral("))"));
    }
    if (probes.isEmpty())
        return differs;
    RecordSet snap;
    if (!db.OpenSnap(snap, probes.join(QStringLiteral(" UNION ALL ")), params))
        return QList<bool>(tables.size(), true);
    for (; !snap.IsEOF(); snap.MoveNext())
        differs[snap.Value(0).toLongLong()] = true;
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
    // The own table first: its payer lines (and what else the form keeps in its own
    // rows); its recipient columns only where the form copies them into the
    // recipient's other returns, as the save itself wrote them into this one.
    std::stable_partition(tables.begin(), tables.end(), [&](const TableCopyLayout* table) {
        return table->Table->name().compare(ownTable, Qt::CaseInsensitive) == 0;
    });
    const auto isOwn = [&](const TableCopyLayout* table) {
        return table->Table->name().compare(ownTable, Qt::CaseInsensitive) == 0;
    };
    // The W-2 family's recipient is an employee.
    const QString employeeLabel =
        values.EmployeeCopyLabel.isEmpty() ? QStringLiteral("Update Employee") : values.EmployeeCopyLabel;
    const auto recipientDescription = [&employeeLabel](const SchemaTable& schema) {
        return schema.RecipientPrefix == QLatin1String("EE_") ? employeeLabel : QStringLiteral("Update Person");
    };

    bool allRan = true;
    // The own table's payer copy with what else the form keeps there is always written;
    // the payer's lines go only to a table where some row of the payer holds others.
    QList<const TableCopyLayout*> payerTables;
    for (const TableCopyLayout* table : std::as_const(tables)) {
        if (!isOwn(table) || values.OwnPayer.isEmpty()) {
            payerTables.append(table);
            continue;
        }
        QHash<CopyRole, QString> payer = values.Payer;
        payer.insert(values.OwnPayer);
        allRan &= runCopy(db, *table, payer, {{table->Table->PayerKeyColumn, *companyId}}, payerDescription,
                          values.LeftColumns);
    }
    QList<const TableCopyLayout*> recipientTables;
    if (persId) {
        for (const TableCopyLayout* table : std::as_const(tables)) {
            if (!isOwn(table) || values.OwnRecipientRows)
                recipientTables.append(table);
        }
    }
    const QList<bool> payerChanges = payerRowsDiffer(db, payerTables, values.Payer, *companyId);
    const QList<bool> recipientChanges =
        persId ? recipientRowsDiffer(db, recipientTables, values.Recipient, values.LeftColumns, *companyId, *persId)
               : QList<bool>();
    for (const TableCopyLayout* table : std::as_const(tables)) {
        const qsizetype payerAt = payerTables.indexOf(table);
        if (payerAt >= 0 && payerChanges.at(payerAt))
            allRan &= runCopy(db, *table, values.Payer, {{table->Table->PayerKeyColumn, *companyId}},
                              payerDescription, values.LeftColumns);
        const qsizetype recipientAt = recipientTables.indexOf(table);
        if (recipientAt >= 0 && recipientChanges.at(recipientAt)) {
            const SchemaTable& schema = *table->Table;
            allRan &= runCopy(db, *table, values.Recipient,
                              {{schema.RecipientKeyColumn, *persId}, {schema.PayerKeyColumn, *companyId}},
                              recipientDescription(schema), values.LeftColumns);
        }
    }
    return allRan;
}
