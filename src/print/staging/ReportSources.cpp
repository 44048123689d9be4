/*
 * Describes the report forms by rows of table, query, layout and column names, and builds from
 * such a row the SQL its reports read. CreateInfoQuery drives a summary: it drops the old saved
 * query, writes the chosen keys to ReportFilter and saves a SELECT whose payer and recipient tests
 * read ReportFilter through subqueries. The saved text therefore holds no key values, and a later
 * WriteReportFilter changes what an already saved query returns. HasReportData then looks for a
 * first row in the saved query or the print table.
 */
#include "ReportSources.h"

#include <QVariant>

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"

namespace {

const QString kPrompt = QStringLiteral("Select Sort Option");

// Builds the row of a form that has a totals layout and a print table. The continuation fields
// stay empty, which is what makes health() false for it. The totals query starts out as the
// summary query.
ReportSource regular(const char* text, const char* key, const char* table, const char* query, const char* tin,
                     SortSet sort, const char* summary, const char* totals, const char* printTable)
{
    ReportSource source;
    source.formText = QString::fromLatin1(text);
    source.key = QString::fromLatin1(key);
    source.table = QString::fromLatin1(table);
    source.query = QString::fromLatin1(query);
    source.tinColumn = QString::fromLatin1(tin);
    source.sort = sort;
    source.summaryLayout = QString::fromLatin1(summary);
    source.totalsLayout = QString::fromLatin1(totals);
    source.printTable = QString::fromLatin1(printTable);
    source.totalsQuery = source.query;
    return source;
}

// Derives a 1095 form's names from its key: "1095B" gives the query "1095B_Info", the layout
// "info95B.rpt", the continuation table "1095B2" and its layout "info95B2.rpt". The TIN column,
// totals layout, print table and totals query stay empty, and the code that reads the TIN column
// and the print table takes empty as "not there".
ReportSource health(const char* text, const char* key, const char* test)
{
    const QString k = QString::fromLatin1(key);
    ReportSource source;
    source.formText = QString::fromLatin1(text);
    source.key = k;
    source.table = k;
    source.query = k + QStringLiteral("_Info");
    source.sort = SortSet::Health;
    source.summaryLayout = QStringLiteral("info95") + k.right(1) + QStringLiteral(".rpt");
    source.continuationTable = k + QStringLiteral("2");
    source.continuationQuery = k + QStringLiteral("2_Info");
    source.continuationLayout = QStringLiteral("info95") + k.right(1) + QStringLiteral("2.rpt");
    source.continuationTest = QString::fromLatin1(test);
    return source;
}

QList<ReportSource> makeSources()
{
    using S = SortSet;
    QList<ReportSource> sources{
        health("1095-B", "1095B", "PART4_29A"),
        health("1095-C", "1095C", "PART3_23B"),
        regular("1098", "1098", "1098", "98_Info", "R_SSN", S::PayerFirst, "info1098.rpt", "info1098Totals.rpt", "Print98"),
        regular("1098-E", "1098E", "1098E", "98E_Info", "R_SSN", S::Form1098E, "info1098e.rpt", "info1098eTotals.rpt", "Print98E"),
        regular("1098-T", "1098T", "1098T", "98T_Info", "R_SSN", S::Form1098T, "info1098t.rpt", "info1098Ttotals.rpt", "Print98T"),
        regular("1099-A", "1099A", "1099A", "99A_Info", "R_SSN", S::PayerFirst, "info99a.rpt", "info99aTotals.rpt", "Print99A"),
        regular("1099-B", "1099B", "1099B", "99B_Info", "R_SSN", S::PayerFirst, "info99b.rpt", "info99bTotals.rpt", "Print99B"),
        regular("1099-C", "1099C", "1099C", "99C_Info", "D_SSN", S::Form1099C, "info99c.rpt", "info99cTotals.rpt", "Print99C"),
        regular("1099-CAP", "1099CAP", "1099CAP", "99CAP_Info", "R_SSN", S::RecipientOnly, "info99cap.rpt", "info99captotals.rpt", "Print99CAP"),
        regular("1099-DIV", "1099DIV", "1099DIV", "99DIV_Info", "R_SSN", S::PayerFirst, "info99div.rpt", "info99divTotals.rpt", "Print99DIV"),
        regular("1099-G", "1099G", "1099G", "99G_Info", "R_SSN", S::PayerFirst, "info99g.rpt", "info99gTotals.rpt", "Print99G"),
        regular("1099-INT", "1099INT", "1099INT", "99INT_Info", "R_SSN", S::PayerFirst, "info99int.rpt", "info99intTotals.rpt", "Print99INT"),
        regular("1099-LTC", "1099LTC", "1099LTC", "99LTC_Info", "PO_SSN", S::Form1099LTC, "info99ltc.rpt", "info99ltcTotals.rpt", "Print99LTC"),
        regular("1099-MISC", "1099MISC", "1099MISC", "99MISC_Info", "R_SSN", S::PayerFirst, "info99misc.rpt", "info99miscTotals.rpt", "Print99MISC"),
        regular("1099-OID", "1099OID", "1099OID", "99OID_Info", "R_SSN", S::PayerFirst, "info99oid.rpt", "info99oidTotals.rpt", "Print99OID"),
        regular("1099-PATR", "1099PATR", "1099PATR", "99PATR_Info", "R_SSN", S::PayerFirst, "info99patr.rpt", "info99patrTotals.rpt", "Print99PATR"),
        regular("1099-Q", "1099Q", "1099Q", "99Q_Info", "R_SSN", S::RecipientOnly, "info99q.rpt", "info99qTotals.rpt", "Print99Q"),
        regular("1099-R", "1099R", "1099R", "99R_Info", "R_SSN", S::PayerFirst, "info99r.rpt", "info99rTotals.rpt", "Print99R"),
        regular("1099-S", "1099S", "1099S", "99S_Info", "R_SSN", S::PayerFirst, "info99s.rpt", "info99sTotals.rpt", "Print99S"),
        regular("1099-SA", "1099MSA", "1099MSA", "99MSA_Info", "R_SSN", S::RecipientOnly, "info99msa.rpt", "info99msaTotals.rpt", "Print99MSA"),
        regular("3921", "3921", "3921", "3921_Info", "R_SSN", S::PayerFirst, "info3921.rpt", "info3921Totals.rpt", "Print3921"),
        regular("3922", "3922", "3922", "3922_Info", "R_SSN", S::PayerFirst, "info3922.rpt", "info3922Totals.rpt", "Print3922"),
        regular("5498", "5498", "5498", "5498_Info", "R_SSN", S::PayerFirst, "info5498.rpt", "info5498Totals.rpt", "Print5498"),
        regular("5498-ESA", "5498ESA", "5498ESA", "5498ESA_Info", "R_SSN", S::RecipientOnly, "info5498esa.rpt", "info5498esaTotals.rpt", "Print5498ESA"),
        regular("5498-SA", "5498MSA", "5498MSA", "5498MSA_Info", "R_SSN", S::RecipientOnly, "info5498msa.rpt", "info5498msaTotals.rpt", "Print5498MSA"),
        regular("W-2G", "W2G", "W2G", "W2G_Info", "EE_SSN", S::FormW2G, "infoW2g.rpt", "infow2gTotals.rpt", "PrintW2G"),
        regular("W-2", "W2", "W2", "W2_Info", "EE_SSN", S::FormW2, "infow2.rpt", "infow3.rpt", "PrintW2"),
    };
    // W-2 has to stay the last row of the list, because this override finds it by position; a row
    // added after it would get W3_Info instead.
    sources.last().totalsQuery = QStringLiteral("W3_Info");
    return sources;
}

// Table names such as 1099MISC begin with a digit and need quoting to be read as names. The name
// itself must not hold a closing bracket.
QString bracket(const QString& name)
{
    return QStringLiteral("[") + name + QStringLiteral("]");
}

// The four pieces of a sort set, for "TIN", "First Name", "Last Name" and "Company Name".
struct SortPieces {
    const char* tin;
    const char* first;
    const char* last;
    const char* company;
    const char* other;   // any other text; null: nothing
};

// Gives the ORDER BY texts of a set, whose column names must exist in the tables that use the set:
// D_ columns for 1099-C, PO_ columns for 1099-LTC, EE_ columns for the W-2 forms.
SortPieces sortPieces(SortSet set)
{
    switch (set) {
    case SortSet::PayerFirst:
        return {"P_NAME, R_SSN", "P_NAME, R_FNAME, R_LNAME", "P_NAME, R_LNAME, R_FNAME", "P_NAME, R_NAME2", nullptr};
    case SortSet::RecipientOnly:
        return {"R_SSN", "R_FNAME, R_LNAME", "R_LNAME, R_FNAME", "R_NAME2", nullptr};
    case SortSet::Form1099C:
        return {"C_NAME, D_SSN", "C_NAME, D_FNAME, D_LNAME", "C_NAME, D_LNAME, D_FNAME", "C_NAME, D_NAME2", nullptr};
    case SortSet::Form1099LTC:
        return {"PO_SSN", "PO_FNAME, PO_LNAME", "PO_LNAME, PO_FNAME", "PO_NAME2", nullptr};
    case SortSet::FormW2G:
        return {"E_NAME, EE_SSN", "E_NAME, EE_FNAME, EE_LNAME", "E_NAME, EE_LNAME, EE_FNAME", "E_NAME, EE_LNAME", nullptr};
    case SortSet::Form1098E:
        return {"R_SSN", "R_FNAME, R_LNAME", "R_LNAME, R_FNAME", "R_LNAME, R_FNAME", nullptr};
    case SortSet::Form1098T:
        return {"P_NAME, R_SSN", "P_NAME, R_FNAME, R_LNAME", "P_NAME, R_LNAME, R_FNAME", "P_NAME, R_LNAME, R_FNAME",
                nullptr};
    // W-2 has a fallback order, so a sort text outside the four options still sorts by last name
    // within the employer. Sets whose `other` is null get no ORDER BY in that case.
    case SortSet::FormW2:
        return {"E_NAME, EE_SSN", "E_NAME, EE_FNAME, EE_LNAME", "E_NAME, EE_LNAME, EE_FNAME", "E_NAME, EE_LNAME, EE_FNAME",
                "E_NAME, EE_LNAME, EE_FNAME"};
    // ID_CLIENT at the end gives several returns of one recipient a fixed order. "Company Name"
    // and unknown texts both sort like "TIN".
    case SortSet::Health:
        return {"COMPANY.NAME, R_SSN, ID_CLIENT", "COMPANY.NAME, R_FNAME, R_LNAME, ID_CLIENT",
                "COMPANY.NAME, R_LNAME, R_FNAME, ID_CLIENT", "COMPANY.NAME, R_SSN, ID_CLIENT",
                "COMPANY.NAME, R_SSN, ID_CLIENT"};
    // The continuation query writes its own fixed ORDER BY, so this set has no pieces and
    // ReportSortPiece gives an empty text for it.
    case SortSet::HealthContinuation:
        break;
    }
    return {nullptr, nullptr, nullptr, nullptr, nullptr};
}

// Blanks around the number are allowed: " 42 " gives 42. An empty text, "4.5" or a number beyond
// 64 bits gives no value.
std::optional<qint64> wholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A text that is no whole number is bound as null. Comparing a column with a null is not true for
// any row, so a saved query that filters on that key comes back empty rather than failing.
QVariant keyValue(const QString& text)
{
    const std::optional<qint64> value = wholeNumber(text);
    return value ? QVariant(*value) : QVariant();
}

// Joins the return table to COMPANY by the payer key, so a return whose payer has no COMPANY row
// drops out. The test VOID = '' also leaves out rows where VOID is null.
QString summaryStatement(const ReportSource& source, const ReportChoice& choice)
{
    const QString t = bracket(source.table);
    QString sql = QStringLiteral("SELECT ") + DisplayFormSelect(source.table, DisplayFormColumns(source.table));
    if (source.health())
        sql += QStringLiteral(", COMPANY.NAME, COMPANY.NAME2, COMPANY.COMP_ID");
    else
        sql += QStringLiteral(", COMPANY.TELEPHONE");
    sql += QStringLiteral(" FROM ") + t + QStringLiteral(", COMPANY WHERE ") + t
           + QStringLiteral(".COMPFEDID = COMPANY.COMPANYID AND ") + t + QStringLiteral(".VOID = '' AND ");
    sql += source.key == QLatin1String("W2") ? t + QStringLiteral(".YEAR = 'X'") : t + QStringLiteral(".FINISHED <> 0");
    if (!choice.allPayers())
        sql += QStringLiteral(" AND ") + t + QStringLiteral(".COMPFEDID = (SELECT PayerID FROM ReportFilter)");
    // The recipient is matched by TIN and PERSID together where the form has a TIN column; the
    // 1095 forms match by PERSID alone.
    if (!choice.allRecipients()) {
        if (!source.tinColumn.isEmpty())
            sql += QStringLiteral(" AND ") + t + QStringLiteral(".") + source.tinColumn
                   + QStringLiteral(" = (SELECT TIN FROM ReportFilter)");
        sql += QStringLiteral(" AND ") + t + QStringLiteral(".PERSID = (SELECT PersID FROM ReportFilter)");
    }
    const QString order = ReportSortPiece(source.sort, choice.sortText);
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    return sql;
}

// PERSON is joined on the person key and the payer key, so a row with the same PERSID under
// another payer is not taken. Which rows count is decided by the continuation column: the test <>
// '' drops empty and null values.
QString continuationStatement(const ReportSource& source, const ReportChoice& choice)
{
    const QString t = bracket(source.continuationTable);
    QString sql = QStringLiteral("SELECT ")
                  + DisplayFormSelect(source.continuationTable, DisplayFormColumns(source.continuationTable))
                  + QStringLiteral(", COMPANY.NAME, COMPANY.NAME2, COMPANY.COMP_ID, PERSON.SSN, PERSON.LNAME, "
                                   "PERSON.MNAME, PERSON.FNAME FROM (")
                  + t + QStringLiteral(" INNER JOIN COMPANY ON ") + t
                  + QStringLiteral(".COMPFEDID = COMPANY.COMPANYID) INNER JOIN PERSON ON (") + t
                  + QStringLiteral(".PersID = PERSON.PERSID) AND (") + t
                  + QStringLiteral(".COMPFEDID = PERSON.COMPANYID) WHERE ") + t + QStringLiteral(".")
                  + source.continuationTest + QStringLiteral(" <> ''");
    if (!choice.allPayers())
        sql += QStringLiteral(" AND ") + t + QStringLiteral(".COMPFEDID = (SELECT PayerID FROM ReportFilter)");
    if (!choice.allRecipients())
        sql += QStringLiteral(" AND ") + t + QStringLiteral(".PERSID = (SELECT PersID FROM ReportFilter)");
    sql += QStringLiteral(" ORDER BY COMPANY.NAME, ") + t + QStringLiteral(".PERSID, ") + t + QStringLiteral(".ID_CLIENT");
    return sql;
}

} // namespace

const QList<ReportSource>& ReportSources()
{
    // Built once at the first call and handed out as const, so the pointers that the two look-ups
    // return into this list stay valid until the program ends.
    static const QList<ReportSource> sources = makeSources();
    return sources;
}

// The comparison is exact, case and hyphen included: "1099-MISC" finds a row, "1099MISC" finds
// none here but does in ReportSourceByKey.
const ReportSource* ReportSourceByText(const QString& formText)
{
    for (const ReportSource& source : ReportSources()) {
        if (source.formText == formText)
            return &source;
    }
    return nullptr;
}

const ReportSource* ReportSourceByKey(const QString& key)
{
    for (const ReportSource& source : ReportSources()) {
        if (source.key == key)
            return &source;
    }
    return nullptr;
}

// Picks one text of the set by exact comparison: Form1099C with "Last Name" gives "C_NAME,
// D_LNAME, D_FNAME". PayerFirst with the unselected prompt text gives an empty piece, and
// summaryStatement then leaves out the ORDER BY.
QString ReportSortPiece(SortSet set, const QString& sortText)
{
    const SortPieces pieces = sortPieces(set);
    const char* piece = pieces.other;
    if (sortText == QLatin1String("TIN"))
        piece = pieces.tin;
    else if (sortText == QLatin1String("First Name"))
        piece = pieces.first;
    else if (sortText == QLatin1String("Last Name"))
        piece = pieces.last;
    else if (sortText == QLatin1String("Company Name"))
        piece = pieces.company;
    return piece ? QString::fromLatin1(piece) : QString();
}

// Works from the registry's field count: with 30 fields a plain form gives 25, W2 gives 24, a 1095
// table 11 and W2G 16. The 1095 test is by prefix, so it covers the continuation tables 1095B2 and
// 1095C2 too. An unregistered table gives 0, and the lower bound of 0 keeps a short table from
// giving a negative count.
int DisplayFormColumns(const QString& table)
{
    const SchemaTable* schema = SchemaRegistry::instance().table(table);
    const int count = schema ? int(schema->Def.Fields.size()) : 0;
    const QString name = table.toUpper();
    if (name == QLatin1String("W2G"))
        return std::min(count, 16);
    if (name == QLatin1String("W2") || name == QLatin1String("1099R"))
        return std::max(0, count - 6);
    if (name.startsWith(QLatin1String("1095")))
        return std::max(0, count - 19);
    return std::max(0, count - 5);
}

QString DisplayFormSelect(const QString& table, int columns)
{
    const SchemaTable* schema = SchemaRegistry::instance().table(table);
    // Without a registered field list the columns are taken as stored, with no display form and no
    // case-blind alias.
    if (!schema)
        return bracket(table) + QStringLiteral(".*");
    QStringList items;
    int position = 0;
    for (const FieldDef& field : schema->Def.Fields) {
        const QString column = bracket(table) + QStringLiteral(".") + bracket(field.Name);
        // `position` counts columns of every type, not just text ones. With `columns` at 3, a text
        // column in fourth place is read plain even if the first three were numbers.
        if (position < columns && field.Type == JetType::Text)
            items.append(QStringLiteral("replace(") + column + QStringLiteral(", '\"', '''') COLLATE NOCASE AS ")
                         + bracket(field.Name));
        else
            items.append(column);
        ++position;
    }
    return items.join(QStringLiteral(", "));
}

// Clears the table before inserting, so the subqueries find the single row of this choice. The two
// statements are not joined in a transaction here: when the insert fails, the old row has already
// been deleted.
bool WriteReportFilter(DBObj& db, const ReportChoice& choice)
{
    if (db.Execute(QStringLiteral("DELETE FROM ReportFilter"), QStringLiteral("Clear off")) != 0)
        return false;
    return db.Execute(QStringLiteral("INSERT INTO ReportFilter (PayerID, PersID, TIN) VALUES (?, ?, ?)"),
                      {keyValue(choice.payerId), keyValue(choice.persId), QuoteForSql(choice.tin.trimmed())},
                      QStringLiteral("Create ReportFilter"))
           == 0;
}

void DropSavedQuery(DBObj& db, const QString& name)
{
    // The result is dropped on purpose: if the old query could not be removed, the save that
    // follows is what reports success or failure.
    db.Execute(QStringLiteral("DROP VIEW IF EXISTS ") + bracket(name), QStringLiteral("Delete Query"));
}

bool SaveQuery(DBObj& db, const QString& name, const QString& sql)
{
    if (db.CreateQD(name, sql))
        return true;
    // A query of that name that survived the drop was removed by the failed save.
    return db.CreateQD(name, sql).has_value();
}

bool CreateInfoQuery(DBObj& db, const ReportSource& source, ReportChoice& choice, bool continuation)
{
    const QString name = continuation ? source.continuationQuery : source.query;
    DropSavedQuery(db, name);
    // Has to happen before the statement is built: the prompt matches none of the sort options, so
    // a PayerFirst form would otherwise be saved without an order. The caller's choice changes
    // with it.
    if (choice.sortText == kPrompt)
        choice.sortText = QStringLiteral("TIN");
    if (!WriteReportFilter(db, choice))
        return false;
    return SaveQuery(db, name, continuation ? continuationStatement(source, choice) : summaryStatement(source, choice));
}

// The summary case reads the saved query, so CreateInfoQuery has to run first for the answer to
// fit the present choice. Another report kind, a totals report of a 1095 form and a failed read
// all give false, so false does not prove that the table is empty.
bool HasReportData(DBObj& db, const ReportSource& source, const ReportChoice& choice, bool continuation)
{
    QString from;
    if (choice.reportKind == QLatin1String("Summary Report"))
        from = continuation ? source.continuationQuery : source.query;
    else if (choice.reportKind == QLatin1String("Totals Report") && !source.health())
        from = source.printTable;
    if (from.isEmpty())
        return false;
    RecordSet rows;
    if (!db.OpenSnap(rows, QStringLiteral("SELECT 1 FROM ") + bracket(from) + QStringLiteral(" LIMIT 1")))
        return false;
    const bool any = !rows.IsEOF();
    db.CloseSnap(rows);
    return any;
}
