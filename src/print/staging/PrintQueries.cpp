/*
 * Turns the print screen's sort choice into an ORDER BY text and recreates, in that order, the
 * saved views that read the staged print tables. BuildPrintSort only composes text and touches no
 * database. RebuildPrintQuery takes such a text, checks that rows are staged, then converts quotes
 * and replaces the views inside one transaction; the per-form functions merely forward a fixed key
 * to it. MakePrintTablePrintable runs the quote conversion alone and opens no transaction itself.
 * Both conversions take their columns from unquotedColumns, so they treat the same set.
 */
#include "PrintQueries.h"

#include "DBObj.h"
#include "DbError.h"
#include "FormTypes.h"
#include "PrintForms.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "Transaction.h"

#include <optional>

namespace {

// Matched by exact text in BuildPrintSort. For a form with a sort of its own, a prompt worded
// differently would match no choice and give an empty sort text.
const QString kPrompt = QStringLiteral("Select Sort Option");
const QString kDeleteQuery = QStringLiteral("Delete Query");

// The per-recipient form types: those with a print table of their own.
const FormType* printedForm(const QString& formKey)
{
    const FormType* type = FormTypes::byKey(formKey);
    // Unknown keys, summary types and types without a print table all come back as null, so
    // callers need a single check.
    return type && !type->Summary && !type->PrintTable.isEmpty() ? type : nullptr;
}

bool isTransmittal(const QString& formKey)
{
    // The comparison is case-sensitive: "w3" would not count as a transmittal and would go on to
    // the column choice in BuildPrintSort.
    for (const char* key : {"W3C", "W3", "1096", "1094B", "1094C"}) {
        if (formKey == QLatin1String(key))
            return true;
    }
    return false;
}

// The columns of a form's print table whose double quotes print as apostrophes: those
// its return's save stores in the stored form of text (PrintForm::allQuotedColumns), so
// that a double quote typed into a box kept as typed prints as typed; every column of a
// form without such a row (the 1095s).
QStringList unquotedColumns(const QString& formKey, const SchemaTable& schema)
{
    const PrintForm* form = PrintForms::byKey(formKey);
    QStringList columns;
    // Walking the schema rather than the form's lists means a listed name that the table lacks
    // never reaches the SQL. The test for a null form must come first, as it guards the call after
    // it.
    for (const FieldDef& field : schema.Def.Fields) {
        if (!form || form->allQuotedColumns().contains(field.Name, Qt::CaseInsensitive))
            columns.append(field.Name);
    }
    return columns;
}

// Turns every double quote of those columns of the table into an apostrophe, one
// statement a column; rows without one are left alone.
bool unquoteTable(DBObj& db, const QString& formKey, const QString& table)
{
    const SchemaTable* schema = SchemaRegistry::instance().table(table);
    if (!schema)
        return false;
    // One UPDATE per column means a failure can leave earlier columns already converted; the
    // caller's transaction is what makes the whole pass one unit.
    for (const QString& name : unquotedColumns(formKey, *schema)) {
        const QString column = QStringLiteral("[") + name + QStringLiteral("]");
        // Inside the SQL literal '''' is a single apostrophe, so the text THE "A" CO becomes THE
        // 'A' CO. For a NULL column instr yields NULL, the condition does not hold and the row is
        // skipped.
        if (db.Execute(QStringLiteral("UPDATE [") + table + QStringLiteral("] SET ") + column + QStringLiteral(" = replace(")
                           + column + QStringLiteral(", '\"', '''') WHERE instr(") + column + QStringLiteral(", '\"') > 0"),
                       QStringLiteral("Unquote ") + table)
            != 0)
            return false;
    }
    return true;
}

// Replaces the saved query `name` by "SELECT * FROM" the table and the sort text. A
// query that does not exist yet is simply created.
bool replaceQuery(DBObj& db, const QString& name, const QString& table, const QString& sortText)
{
    try {
        RecordSet existing;
        // SQLite compares view names without regard to case, so the lookup must too; otherwise a
        // view stored in another case would be missed here and then collide with the new one.
        if (!db.OpenSnap(existing, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE"),
                         {name}))
            return false;
        const bool found = !existing.IsEOF();
        // Closed before the view is dropped, so that this read of sqlite_master is not still open
        // while the schema changes.
        db.CloseSnap(existing);
        if (found)
            db.DeleteQD(name);
    } catch (const DbError&) {
        // Covers the lookup and the drop only. A DbError from the creation below passes to the
        // handler in RebuildPrintQuery.
        return false;
    }
    // SQLite allows no bound parameters in a view, so the sort text becomes part of the statement
    // as it stands. Trimming removes the blank that ends a built sort text, or the one left behind
    // the table name when there is none.
    const QString sql = QStringLiteral("SELECT * FROM [") + table + QStringLiteral("] ") + sortText;
    return db.CreateQD(name, sql.trimmed()).has_value();
}

// Whether the table holds a row; none when it cannot be read.
std::optional<bool> hasRows(DBObj& db, const QString& table)
{
    RecordSet rows;
    // One row settles the question, so the cost does not grow with the table. The caller needs the
    // third result: an unreadable table is a failure, an empty one is not.
    if (!db.OpenSnap(rows, QStringLiteral("SELECT 1 FROM [") + table + QStringLiteral("] LIMIT 1")))
        return std::nullopt;
    const bool any = !rows.IsEOF();
    db.CloseSnap(rows);
    return any;
}

} // namespace

PrintSort BuildPrintSort(const QString& formKey, const QString& chooserText, const QString& currentSortText)
{
    // The prompt is replaced before the transmittal check, so transmittals get "TIN" as chooser
    // text as well, while their sort text stays.
    PrintSort sort{chooserText == kPrompt ? QStringLiteral("TIN") : chooserText, currentSortText};
    if (isTransmittal(formKey))
        return sort;

    const FormType* type = printedForm(formKey);
    // An unknown key still gets a sort: "XYZ" with "TIN" gives "ORDER BY [XYZ].R_SSN,
    // [XYZ].ID_CLIENT ".
    const QString table = type ? type->PrintTable : formKey;
    const QString prefix = type && !type->RecipientPrefix.isEmpty() ? type->RecipientPrefix : QStringLiteral("R_");
    // Forms with the EE_ prefix have no company sort; "Company Name" leaves their column list
    // empty.
    const bool employee = prefix == QLatin1String("EE_");
    QStringList columns;
    if (sort.chooserText == QLatin1String("First Name"))
        columns = {prefix + QStringLiteral("FNAME"), prefix + QStringLiteral("LNAME")};
    else if (sort.chooserText == QLatin1String("Last Name"))
        columns = {prefix + QStringLiteral("LNAME"), prefix + QStringLiteral("FNAME")};
    else if (sort.chooserText == QLatin1String("Company Name") && !employee)
        columns = {prefix + QStringLiteral("NAME2")};
    else if (sort.chooserText == QLatin1String("TIN"))
        columns = {prefix + QStringLiteral("SSN")};

    // Reached for an unrecognised or empty choice too. Without this return the code below would
    // still order by ID_CLIENT; here the current sort text is dropped as well.
    if (columns.isEmpty()) {
        sort.sortText.clear();
        return sort;
    }
    // Each piece closes the bracket opened by the one before and opens the next. "First Name" on
    // Print99MISC grows as "ORDER BY [Print99MISC", then "].R_FNAME, [Print99MISC", then
    // "].R_LNAME, [Print99MISC", and the last piece closes it.
    QString text = QStringLiteral("ORDER BY [") + table;
    for (const QString& column : columns)
        text += QStringLiteral("].") + column + QStringLiteral(", [") + table;
    // ID_CLIENT comes last as the tie-breaker, giving returns with equal names or TINs an order by
    // record number.
    text += QStringLiteral("].ID_CLIENT ");
    sort.sortText = text;
    return sort;
}

bool RebuildPrintQuery(DBObj& db, const QString& formKey, const QString& sortText)
{
    const FormType* type = printedForm(formKey);
    if (!type || !db.IsOpen())
        return false;
    const std::optional<bool> staged = hasRows(db, type->PrintTable);
    if (!staged)
        return false;
    // Counts as success, and is decided before the transaction starts, so neither the main view
    // nor a continuation view is touched.
    if (!*staged)
        return true;
    try {
        // Every early return below leaves without a commit, which is how a failed step also takes
        // back the conversions and views done before it.
        Transaction tx(db);
        if (!unquoteTable(db, formKey, type->PrintTable))
            return false;
        if (!replaceQuery(db, QStringLiteral("Temp") + type->PrintTable, type->PrintTable, sortText))
            return false;
        // The continuation view gets an empty sort because the sort text names columns of the main
        // print table, which this view does not select from.
        if (!type->ContinuationPrintTable.isEmpty()
            && !replaceQuery(db, QStringLiteral("Temp") + type->ContinuationPrintTable, type->ContinuationPrintTable,
                             QString()))
            return false;
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    return true;
}

bool MakePrintTablePrintable(DBObj& db, const QString& formKey)
{
    const FormType* type = printedForm(formKey);
    // Null for an unusable key as well as for a table the registry does not know, so the check
    // below covers both.
    const SchemaTable* schema = type ? SchemaRegistry::instance().table(type->PrintTable) : nullptr;
    if (!schema)
        return false;
    QStringList assignments;
    QStringList quoted;
    for (const QString& name : unquotedColumns(formKey, *schema)) {
        const QString column = QStringLiteral("[") + name + QStringLiteral("]");
        // A row selected for one column has all of them assigned; replace returns a text without
        // double quotes unchanged, so the others keep their values.
        assignments.append(column + QStringLiteral(" = replace(") + column + QStringLiteral(", '\"', '''')"));
        quoted.append(QStringLiteral("instr(") + column + QStringLiteral(", '\"') > 0"));
    }
    // With no columns the statement would have an empty SET list and an empty WHERE, which is not
    // valid SQL; having nothing to convert is a success.
    if (assignments.isEmpty())
        return true;
    // A single pass over the table instead of one per column, and as one statement it takes effect
    // wholly or not at all. A result of 0 means success, not a number of rows.
    return db.Execute(QStringLiteral("UPDATE [") + type->PrintTable + QStringLiteral("] SET ")
                          + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ")
                          + quoted.join(QStringLiteral(" OR ")),
                      QStringLiteral("Unquote ") + type->PrintTable)
        == 0;
}

// The keys in these functions are plain text, so a misspelled one would still compile and show
// only as a false result at run time.
bool RebuildPrintQueryW2(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("W2"), sortText); }
bool RebuildPrintQueryW2C(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("W2C"), sortText); }
bool RebuildPrintQueryW2G(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("W2G"), sortText); }
bool RebuildPrintQuery1095B(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1095B"), sortText); }
bool RebuildPrintQuery1095C(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1095C"), sortText); }
bool RebuildPrintQuery1098(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1098"), sortText); }
bool RebuildPrintQuery1098E(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1098E"), sortText); }
bool RebuildPrintQuery1098T(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1098T"), sortText); }
bool RebuildPrintQuery1099A(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099A"), sortText); }
bool RebuildPrintQuery1099B(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099B"), sortText); }
bool RebuildPrintQuery1099C(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099C"), sortText); }
bool RebuildPrintQuery1099CAP(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099CAP"), sortText); }
bool RebuildPrintQuery1099DIV(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099DIV"), sortText); }
bool RebuildPrintQuery1099G(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099G"), sortText); }
bool RebuildPrintQuery1099INT(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099INT"), sortText); }
bool RebuildPrintQuery1099LTC(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099LTC"), sortText); }
bool RebuildPrintQuery1099MISC(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099MISC"), sortText); }
bool RebuildPrintQuery1099MSA(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099MSA"), sortText); }
bool RebuildPrintQuery1099OID(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099OID"), sortText); }
bool RebuildPrintQuery1099PATR(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099PATR"), sortText); }
bool RebuildPrintQuery1099Q(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099Q"), sortText); }
bool RebuildPrintQuery1099R(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099R"), sortText); }
bool RebuildPrintQuery1099S(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("1099S"), sortText); }
bool RebuildPrintQuery3921(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("3921"), sortText); }
bool RebuildPrintQuery3922(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("3922"), sortText); }
bool RebuildPrintQuery5498(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("5498"), sortText); }
bool RebuildPrintQuery5498ESA(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("5498ESA"), sortText); }
bool RebuildPrintQuery5498MSA(DBObj& db, const QString& sortText) { return RebuildPrintQuery(db, QStringLiteral("5498MSA"), sortText); }
