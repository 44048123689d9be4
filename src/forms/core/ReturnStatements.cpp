/*
 * Turns the boxes of a return into bound SQL statements and runs them. The builders take their
 * keys from ReturnValues, ask WritesColumn whether a box takes part and BoundValue what it binds,
 * which relies on StoredValue for all but date columns. A builder answers none when a key it needs
 * is not a number, so its result must be tested before RunStatement. Nothing here opens a
 * transaction.
 */
#include "ReturnStatements.h"

#include "AmountBox.h"
#include "DateKind.h"
#include "DBObj.h"
#include "ReturnForm.h"
#include "ReturnValues.h"
#include "TextHelpers.h"
#include "TextKind.h"

bool RunStatement(DBObj& db, const BoundStatement& statement)
{
    return db.Execute(statement.Sql, statement.Params, statement.Description) == 0;
}

// The first rule that applies wins, so the order of the tests matters: a box with a StoreRule
// ignores its other flags, and the kind alone decides only when no flag does.
QString StoredValue(const Box& box, const ReturnValues& values, BoxWrite statement)
{
    if (box.StoreRule)
        return box.StoreRule(values.text(box.Name));
    if (box.StoresAsAmount)
        return StoredAmount(values.text(box.Name));
    // In a statement outside HeldIn the box falls through to the rules below.
    if (box.StoresAsHeld && box.HeldIn.testFlag(statement))
        return values.text(box.Name);
    // An amount stored as shown keeps its separators, not the blanks around it.
    if (box.StoresAsShown)
        return StoredBoxText(BoxKind::Text, IsAmountKind(box.Kind) ? values.text(box.Name).trimmed()
                                                                    : values.text(box.Name));
    // A line kept with one trailing blank, free text quoted: as every route stores them.
    if (box.StoresOneTrailingBlank)
        return TextKind(TextKind::Rules{TextKind::Form::Quoted, false, false, true}).stored(values.text(box.Name));
    return StoredBoxText(box.Kind, values.text(box.Name));
}

bool StoresQuotedText(const ReturnForm& form, const Box& box)
{
    if (box.Column.isEmpty() || !form.Boxes)
        return false;
    // Found by trial instead of by reading flags: a lone apostrophe goes through StoredValue, and
    // a double quote in the answer means the text is quoted. A rule added to StoredValue is thus
    // picked up here too.
    ReturnValues values(*form.Boxes);
    values.setText(box.Name, QStringLiteral("'"));
    return StoredValue(box, values, BoxWrite::Update).contains(u'"');
}

bool StoresQuotedColumn(const ReturnForm& form, const QString& column)
{
    const Box* box = form.Boxes ? form.Boxes->boxForColumn(column) : nullptr;
    return !box || StoresQuotedText(form, *box);
}

QString StoredRoleText(const ReturnForm& form, const ReturnValues& values, const QString& roleBox)
{
    const QString text = values.roleText(roleBox);
    const Box* box = roleBox.isEmpty() || !form.Boxes ? nullptr : form.Boxes->box(roleBox);
    return box && box->StoresAsHeld ? text : QuoteForSql(text);
}

QVariant BoundValue(const Box& box, const ReturnValues& values, BoxWrite statement)
{
    if (!box.StoresDateOrNull)
        return StoredValue(box, values, statement);
    const std::optional<QDate> date = DateKind::boxDate(values.text(box.Name));
    // A text that gives no date is still written, as Null, and so clears the column; a
    // WrittenAsDate box is instead left out by WritesColumn and its column stays untouched.
    return date ? QVariant(*date) : QVariant();
}

bool WritesColumn(const Box& box, const ReturnValues& values)
{
    return !box.WrittenAsDate || DateKind::boxDate(values.text(box.Name)).has_value();
}

std::optional<BoundStatement> ReturnInsertStatement(const ReturnForm& form, const ReturnValues& values,
                                                    BoxWrite statement, const QString& description)
{
    const std::optional<qint64> persId = values.persKey();
    const std::optional<qint64> companyId = values.companyKey();
    if (!persId || !companyId || !form.Boxes)
        return std::nullopt;

    QStringList columns{form.RecipientKeyColumn, form.PayerKeyColumn, form.RecordColumn};
    QVariantList params{*persId, *companyId, QuoteForSql(values.IdClient)};
    // Column and value are appended together or not at all, since the marks are counted from the
    // columns. Three keys, four boxes of which one is skipped, and one emptied column give seven
    // columns, seven marks and seven values.
    for (const Box* box : form.Boxes->written(statement)) {
        if (!WritesColumn(*box, values))
            continue;
        columns.append(box->Column);
        params.append(BoundValue(*box, values, statement));
    }
    for (const QString& column : form.NewRowEmptiesColumns) {
        columns.append(column);
        params.append(QString(QLatin1String("")));
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));

    BoundStatement bound;
    bound.Sql = QStringLiteral("INSERT INTO ") + form.quotedTable() + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
                + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + u')';
    bound.Params = params;
    bound.Description = description;
    return bound;
}

std::optional<BoundStatement> TinChangeStatement(const ReturnForm& form, const ReturnValues& values)
{
    const std::optional<qint64> persId = values.persKey();
    const std::optional<qint64> companyId = values.companyKey();
    if (!persId || !companyId)
        return std::nullopt;
    BoundStatement bound;
    bound.Sql = QStringLiteral("UPDATE ") + form.quotedTable() + QStringLiteral(" SET ") + form.TinColumn
                + QStringLiteral(" = ? WHERE ") + form.TinColumn + QStringLiteral(" = ? AND ")
                + form.RecipientKeyColumn + QStringLiteral(" = ? AND ") + form.PayerKeyColumn
                + QStringLiteral(" = ? AND ") + form.PayerTinColumn + QStringLiteral(" = ?");
    // In the order of the marks: the new TIN for the SET comes first, then the remembered TIN that
    // finds the rows.
    bound.Params = {QuoteForSql(values.text(form.TinBox)), QuoteForSql(values.CurrentTin), *persId, *companyId,
                    QuoteForSql(values.text(form.PayerTinBox))};
    bound.Description = QStringLiteral("Update TIN");
    return bound;
}

std::optional<BoundStatement> ReturnUpdateStatement(const ReturnForm& form, const ReturnValues& values,
                                                    qint64 navigatorPayerKey)
{
    // Only the PERSID is tested: the payer key arrives as a number, and values.CompanyId is not
    // read.
    const std::optional<qint64> persId = values.persKey();
    if (!persId || !form.Boxes)
        return std::nullopt;
    QStringList assignments;
    QVariantList params;
    for (const Box* box : form.Boxes->written(BoxWrite::Update)) {
        if (!WritesColumn(*box, values))
            continue;
        assignments.append(box->Column + QStringLiteral(" = ?"));
        params.append(BoundValue(*box, values));
    }
    // These columns have their value in the SQL itself and add no parameter. Two written boxes and
    // one such column make three assignments but two values, so the WHERE values follow as the
    // third to seventh.
    for (const QString& column : form.UpdateEmptiesColumns)
        assignments.append(column + QStringLiteral(" = ''"));
    if (assignments.isEmpty())
        return std::nullopt;
    BoundStatement bound;
    bound.Sql = QStringLiteral("UPDATE ") + form.quotedTable() + QStringLiteral(" SET ")
                + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + form.TinColumn
                + QStringLiteral(" = ? AND ") + form.RecipientKeyColumn + QStringLiteral(" = ? AND ")
                + form.RecordColumn + QStringLiteral(" = ? AND ") + form.PayerKeyColumn + QStringLiteral(" = ? AND ")
                + form.PayerTinColumn + QStringLiteral(" = ?");
    // The screen's TIN finds the row only if it is already stored under it, so after a changed TIN
    // the TinChangeStatement has to run first. The conditional yields a temporary string, which
    // the const reference keeps alive to the end of the function.
    const QString& foundBy = form.UpdateFindsStoredTin ? values.CurrentTin : values.text(form.TinBox);
    params << QuoteForSql(foundBy) << *persId << QuoteForSql(values.IdClient) << navigatorPayerKey
           << QuoteForSql(values.text(form.PayerTinBox));
    bound.Params = params;
    bound.Description = QStringLiteral("Update ") + form.FormKey;
    return bound;
}
