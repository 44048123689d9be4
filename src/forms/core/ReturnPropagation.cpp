#include "ReturnPropagation.h"

#include <QHash>

#include <algorithm>
#include <tuple>

#include "CopyStatement.h"
#include "DBObj.h"
#include "PropagationLayout.h"
#include "RecordSet.h"
#include "SchemaTable.h"
#include "SqlScan.h"
#include "ReturnForm.h"
#include "ReturnStatements.h"
#include "ReturnValues.h"
#include "TextHelpers.h"

namespace {

using LeftColumns = QList<std::pair<QString, CopyRole>>;

// The columns of the table a saved return of the own table's form copies a value into:
// those whose role has a value and that its form's saves write, less the ones the form
// leaves alone in that table.
QList<std::pair<QString, CopyRole>> copiedColumns(const TableCopyLayout& table, const QHash<CopyRole, QString>& values,
                                                  const LeftColumns& left, const QString& ownTable)
{
    QList<std::pair<QString, CopyRole>> columns;
    for (const CopyColumn& column : table.Columns) {
        if (!column.Kinds.testFlag(CopyKind::ReturnSave) || !values.contains(column.Role)
            || !column.savedBy(ownTable))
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
             const QList<std::pair<QString, qint64>>& keys, const QString& description, const LeftColumns& left,
             const QString& ownTable)
{
    CopyStatement statement(table.Table->name());
    for (const auto& [column, role] : copiedColumns(table, values, left, ownTable))
        statement.set(column, StoredCopyText(table.Table->name(), column, values.value(role)));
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

// What a save of one kind of return asks of the file and where it may write: the
// tables in order (its own first), the tables asked about the payer's lines and about
// the recipient's copies, and the two questions. The same for every save of the kind,
// so it is made once.
struct CopyPlan {
    QList<const TableCopyLayout*> tables;
    QList<const TableCopyLayout*> payerTables;
    QList<const TableCopyLayout*> recipientTables;
    // Which of the payer tables hold some row of the payer with other payer lines. With
    // the payer-copy index the rows of a payer are ordered by their lines exactly, so
    // the first and the last answer for all of them, however many there are: each
    // table gives those two rows, headed by its number in payerTables. ?1 is the payer.
    QString payerQuestion;
    // Per payer table, the columns its rows give with their roles; none: it cannot
    // answer, and its copy is written (the copy itself leaves the unchanged rows alone).
    QList<QList<std::pair<QString, CopyRole>>> payerAnswers;
    // Which of the recipient tables hold some row of the recipient at the payer that
    // the copy would change: the numbers of those tables. ?1 is the recipient, ?2 the
    // payer, then one parameter for each column asked about, in the order of
    // recipientAsked: the role's value in the form that table's column stores it.
    QString recipientQuestion;
    QList<std::tuple<QString, QString, CopyRole>> recipientAsked;   // table, column, role
};

constexpr int kFirstColumnParameter = 3;

CopyPlan makePlan(const QString& ownTable, const PropagationValues& values)
{
    CopyPlan plan;
    plan.tables = PropagationLayout::instance().tablesFor(CopyKind::ReturnSave);
    for (const QString& named : values.NamedTables) {
        const TableCopyLayout* table = PropagationLayout::instance().table(named);
        if (table && table->Reached.testFlag(CopyKind::ReturnSave) && !plan.tables.contains(table))
            plan.tables.append(table);
    }
    const auto isOwn = [&](const TableCopyLayout* table) {
        return table->Table->name().compare(ownTable, Qt::CaseInsensitive) == 0;
    };
    std::stable_partition(plan.tables.begin(), plan.tables.end(), isOwn);
    for (const TableCopyLayout* table : std::as_const(plan.tables)) {
        // The own table's payer copy, with what else the form keeps there, is always written.
        if (!isOwn(table) || values.OwnPayer.isEmpty())
            plan.payerTables.append(table);
        if (!isOwn(table) || values.OwnRecipientRows)
            plan.recipientTables.append(table);
    }

    QStringList ends;
    for (qsizetype t = 0; t < plan.payerTables.size(); ++t) {
        const SchemaTable& schema = *plan.payerTables.at(t)->Table;
        // A table that takes more of the payer than its lines (the payer's TIN) cannot be
        // answered by the lines alone.
        const auto beyondLines = [](const std::pair<QString, CopyRole>& column) {
            return !payerRoles().contains(column.second);
        };
        const QList<std::pair<QString, CopyRole>> copied =
            copiedColumns(*plan.payerTables.at(t), values.Payer, values.LeftColumns, ownTable);
        const QList<std::pair<QString, CopyRole>> columns =
            std::any_of(copied.begin(), copied.end(), beyondLines) ? QList<std::pair<QString, CopyRole>>()
                                                                   : indexedPayerColumns(*plan.payerTables.at(t));
        QStringList selected;
        for (const auto& [column, role] : columns)
            selected.append(Bracketed(column));
        plan.payerAnswers.append(columns);
        if (columns.isEmpty())
            continue;
        for (const char* direction : {"", " DESC"}) {
            QStringList order;
            for (const QString& column : std::as_const(selected))
                order.append(column + QStringLiteral(" COLLATE BINARY") + QLatin1String(direction));
            ends.append(QStringLiteral("SELECT ") + QString::number(t) + QStringLiteral(", * FROM (SELECT ")
                        + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + Bracketed(schema.name())
                        + QStringLiteral(" WHERE ") + Bracketed(schema.PayerKeyColumn)
                        + QStringLiteral(" = ?1 ORDER BY ") + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1)"));
        }
    }
    plan.payerQuestion = ends.join(QStringLiteral(" UNION ALL "));

    QStringList probes;
    for (qsizetype t = 0; t < plan.recipientTables.size(); ++t) {
        const SchemaTable& schema = *plan.recipientTables.at(t)->Table;
        QStringList unchanged;
        for (const auto& [column, role] :
             copiedColumns(*plan.recipientTables.at(t), values.Recipient, values.LeftColumns, ownTable)) {
            const int parameter = kFirstColumnParameter + int(plan.recipientAsked.size());
            plan.recipientAsked.append({schema.name(), column, role});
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
    plan.recipientQuestion = probes.join(QStringLiteral(" UNION ALL "));
    return plan;
}

// The plan of the saves of one kind, by what makes it: the own table, the tables named,
// the columns left alone, the own table's extras and the recipient's roles.
const CopyPlan& copyPlan(const QString& ownTable, const PropagationValues& values)
{
    static QHash<QString, CopyPlan> plans;
    quint64 roles = 0;
    for (auto role = values.Recipient.keyBegin(); role != values.Recipient.keyEnd(); ++role)
        roles |= quint64(1) << int(*role);
    QString key = ownTable.toUpper() + u'|' + values.NamedTables.join(u',') + u'|' + QString::number(roles) + u'|'
                  + QString::number(int(values.OwnPayer.isEmpty())) + QString::number(int(values.OwnRecipientRows));
    for (const auto& [table, role] : values.LeftColumns)
        key += u'|' + table + u':' + QString::number(int(role));
    auto found = plans.constFind(key);
    if (found == plans.constEnd())
        found = plans.insert(key, makePlan(ownTable, values));
    return *found;
}

// Which payer tables hold some row of the payer with other payer lines than `payer`;
// all of them when the question could not be asked.
QList<bool> payerRowsDiffer(DBObj& db, const CopyPlan& plan, const QHash<CopyRole, QString>& payer, qint64 companyId)
{
    QList<bool> differs(plan.payerTables.size(), true);
    RecordSet snap;
    if (plan.payerQuestion.isEmpty() || !db.OpenSnap(snap, plan.payerQuestion, {companyId}))
        return differs;
    for (qsizetype t = 0; t < differs.size(); ++t)
        differs[t] = plan.payerAnswers.at(t).isEmpty();
    for (; !snap.IsEOF(); snap.MoveNext()) {
        const qsizetype t = snap.Value(0).toLongLong();
        const QString table = plan.payerTables.at(t)->Table->name();
        const QList<std::pair<QString, CopyRole>>& columns = plan.payerAnswers.at(t);
        for (qsizetype i = 0; i < columns.size() && !differs.at(t); ++i) {
            const QVariant stored = snap.Value(int(i + 1));
            differs[t] = stored.isNull()
                         || stored.toString() != StoredCopyText(table, columns.at(i).first, payer.value(columns.at(i).second));
        }
    }
    db.CloseSnap(snap);
    return differs;
}

// Which recipient tables hold some row of the recipient at the payer that the copy
// would change; all of them when the question could not be asked.
QList<bool> recipientRowsDiffer(DBObj& db, const CopyPlan& plan, const QHash<CopyRole, QString>& recipient,
                                qint64 companyId, qint64 persId)
{
    QList<bool> differs(plan.recipientTables.size(), false);
    if (plan.recipientQuestion.isEmpty())
        return differs;
    QVariantList params{persId, companyId};
    for (const auto& [table, column, role] : plan.recipientAsked)
        params.append(StoredCopyText(table, column, recipient.value(role)));
    RecordSet snap;
    if (!db.OpenSnap(snap, plan.recipientQuestion, params))
        return QList<bool>(plan.recipientTables.size(), true);
    for (; !snap.IsEOF(); snap.MoveNext())
        differs[snap.Value(0).toLongLong()] = true;
    db.CloseSnap(snap);
    return differs;
}

// What the user typed into a role's box, from what the box shows: a box whose save
// stores the stored form of text shows that form again once its return is reopened (an
// apostrophe as a double quote, where the screen shows the stored text as it is), so its
// double quotes are apostrophes; a box the save keeps as typed shows what was typed.
// Every save of the return then copies the same text, however often it was reopened.
QString typedText(const ReturnForm& form, const ReturnValues& values, const QString& box)
{
    const QString shown = values.roleText(box);
    const Box* row = box.isEmpty() || !form.Boxes ? nullptr : form.Boxes->box(box);
    return row && StoresQuotedText(form, *row) ? UnquoteFromSql(shown) : shown;
}

} // namespace

PropagationValues PropagationValuesFromScreen(const ReturnForm& form, const ReturnValues& values)
{
    PropagationValues result;
    const auto typed = [&](const QString& box) { return typedText(form, values, box); };
    const auto put = [&](QHash<CopyRole, QString>& into, CopyRole role, const QString& box) {
        if (!box.isEmpty())
            into.insert(role, typed(box));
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
                                QString(typed(form.LastNameBox) + u' ' + typed(form.SuffixBox)).trimmed());
    put(result.Recipient, CopyRole::RecipientStreet, form.AddressBox);
    const bool linesApart = !form.Address2Box.isEmpty() && form.Boxes && form.Boxes->boundBox(form.Address2Box);
    if (linesApart && !form.AddressBox.isEmpty()) {
        put(result.Recipient, CopyRole::RecipientAddress1, form.AddressBox);
        put(result.Recipient, CopyRole::RecipientAddress2, form.Address2Box);
        result.Recipient.insert(CopyRole::RecipientStreet,
                                QString(typed(form.AddressBox) + u' ' + typed(form.Address2Box)).trimmed());
    }
    if (!linesApart && form.SaveCopies.StreetIntoFirstLine)
        put(result.Recipient, CopyRole::RecipientAddress1, form.AddressBox);
    // The payer's TIN goes only where a column names the form.
    put(result.Payer, CopyRole::SavedPayerTin, form.PayerTinBox);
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
    const CopyPlan& plan = copyPlan(ownTable, values);
    // The W-2 family's recipient is an employee.
    const QString employeeLabel =
        values.EmployeeCopyLabel.isEmpty() ? QStringLiteral("Update Employee") : values.EmployeeCopyLabel;
    const auto recipientDescription = [&employeeLabel](const SchemaTable& schema) {
        return schema.RecipientPrefix == QLatin1String("EE_") ? employeeLabel : QStringLiteral("Update Person");
    };

    bool allRan = true;
    // The own table first: its payer lines with what else the form keeps in its own
    // rows, always; its recipient columns only where the form copies them into the
    // recipient's other returns, as the save itself wrote them into this one.
    if (!values.OwnPayer.isEmpty()) {
        QHash<CopyRole, QString> payer = values.Payer;
        payer.insert(values.OwnPayer);
        for (const TableCopyLayout* table : plan.tables) {
            if (!plan.payerTables.contains(table))
                allRan &= runCopy(db, *table, payer, {{table->Table->PayerKeyColumn, *companyId}}, payerDescription,
                                  values.LeftColumns, ownTable);
        }
    }
    // The payer's lines go only to a table where some row of the payer holds others, the
    // recipient's copies only to one where some row of the recipient would change.
    const QList<bool> payerChanges = payerRowsDiffer(db, plan, values.Payer, *companyId);
    const QList<bool> recipientChanges =
        persId ? recipientRowsDiffer(db, plan, values.Recipient, *companyId, *persId) : QList<bool>();
    for (const TableCopyLayout* table : plan.tables) {
        const qsizetype payerAt = plan.payerTables.indexOf(table);
        if (payerAt >= 0 && payerChanges.at(payerAt))
            allRan &= runCopy(db, *table, values.Payer, {{table->Table->PayerKeyColumn, *companyId}},
                              payerDescription, values.LeftColumns, ownTable);
        const qsizetype recipientAt = persId ? plan.recipientTables.indexOf(table) : -1;
        if (recipientAt >= 0 && recipientChanges.at(recipientAt)) {
            const SchemaTable& schema = *table->Table;
            allRan &= runCopy(db, *table, values.Recipient,
                              {{schema.RecipientKeyColumn, *persId}, {schema.PayerKeyColumn, *companyId}},
                              recipientDescription(schema), values.LeftColumns, ownTable);
        }
    }
    return allRan;
}
