/*
 * Carries payers, recipients, state IDs, print alignment, account numbers, the e-file account and
 * the recipient pool from last year's data file into the current one. LinkPreviousData attaches
 * the old file and makes one view for each table it finds; RollOverPriorYear then copies the views
 * into the v2014... work tables, gives the rows new keys there and inserts them into the live
 * tables. The steps share no object in memory: they pass their results on through the views and
 * work tables, so their order matters. RollOverPriorYear runs its steps inside one transaction,
 * and a step that fails returns false and ends it before the commit. Values too long for their
 * column do not stop the run; their rows are skipped and described in a list of messages.
 */
#include "PriorYearData.h"

#include <QVariant>

#include "AttachedDataFile.h"
#include "ControlCharacters.h"
#include "CopyByName.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "Transaction.h"
#include "UnitedStates.h"

namespace {

// The key of the row in PriorVersionLocation: RecordPriorVersion writes it as SoftwareName and
// SetPriorVersionImported finds the row by it, so both must use the same text.
const QString kPriorTitle = QStringLiteral("Tallyform for 2014");
// The schema name the old file is attached under. Attaching, building the views and detaching must
// all use the same one.
const QString kSchema = QStringLiteral("w2014file");

// Each link: its view name and the table of last year's file it reads.
struct LinkName {
    const char* view;
    const char* table;
};
// The views that LinkPreviousData may create and DeleteW2014Data drops. A view cannot always be
// turned into its table by cutting the prefix: W2014FormAlign reads FormAlignment, which is why
// both names are listed.
const LinkName kLinks[] = {
    {"W2014Company", "Company"},       {"W2014Person", "Person"},         {"W2014StateID", "StateID"},
    {"W2014FormAlign", "FormAlignment"}, {"W2014Recipient", "Recipient"}, {"W2014EfileAccount", "EfileAccount"},
    {"W20141098", "1098"},             {"W20141098E", "1098E"},           {"W20141098T", "1098T"},
    {"W20141099A", "1099A"},           {"W20141099B", "1099B"},           {"W20141099C", "1099C"},
    {"W20141099CAP", "1099CAP"},       {"W20141099DIV", "1099DIV"},       {"W20141099G", "1099G"},
    {"W20141099INT", "1099INT"},       {"W20141099LTC", "1099LTC"},       {"W20141099MISC", "1099MISC"},
    {"W20141099MSA", "1099MSA"},       {"W20141099OID", "1099OID"},       {"W20141099PATR", "1099PATR"},
    {"W20141099Q", "1099Q"},           {"W20141099R", "1099R"},           {"W20141099S", "1099S"},
    {"W20143921", "3921"},             {"W20143922", "3922"},             {"W20145498", "5498"},
    {"W20145498ESA", "5498ESA"},       {"W20145498MSA", "5498MSA"},       {"W2014W2", "W2"},
};

// The return links whose account numbers roll over: the tag and the column.
struct AccountSource {
    const char* view;
    // Stored as TaxForm beside each account number in v2014ControlID, so it tells which kind of
    // return the number came from.
    const char* tag;
    const char* column;
};
// All the return views of kLinks appear here, each with the account column it is read from; W2
// reads CONTR_NO where the others read ACCT_NO. rowKeyColumns also uses this list to recognise a
// return view, so a new return needs a line in both tables.
const AccountSource kAccounts[] = {
    {"W20141098", "1098", "ACCT_NO"},       {"W20141098E", "1098E", "ACCT_NO"},
    {"W20141098T", "1098T", "ACCT_NO"},     {"W20141099A", "1099A", "ACCT_NO"},
    {"W20141099B", "1099B", "ACCT_NO"},     {"W20141099C", "1099C", "ACCT_NO"},
    {"W20141099CAP", "1099CAP", "ACCT_NO"}, {"W20141099DIV", "1099DIV", "ACCT_NO"},
    {"W20141099G", "1099G", "ACCT_NO"},     {"W20141099INT", "1099INT", "ACCT_NO"},
    {"W20141099LTC", "1099LTC", "ACCT_NO"}, {"W20141099MISC", "1099MISC", "ACCT_NO"},
    {"W20141099MSA", "1099MSA", "ACCT_NO"}, {"W20141099OID", "1099OID", "ACCT_NO"},
    {"W20141099PATR", "1099PATR", "ACCT_NO"}, {"W20141099Q", "1099Q", "ACCT_NO"},
    {"W20141099R", "1099R", "ACCT_NO"},     {"W20141099S", "1099S", "ACCT_NO"},
    {"W20143921", "3921", "ACCT_NO"},       {"W20143922", "3922", "ACCT_NO"},
    {"W20145498", "5498", "ACCT_NO"},       {"W20145498ESA", "5498ESA", "ACCT_NO"},
    {"W20145498MSA", "5498MSA", "ACCT_NO"}, {"W2014W2", "W2", "CONTR_NO"},
};

// Quotes a table name for SQL. A name that starts with a digit, such as 1098, would otherwise not
// be read as a name. The name itself must not contain a closing bracket.
QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// Turns Execute's zero for success into true, so that statements chain with && and || and the
// first failure stops the ones after it.
bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& label)
{
    return db.Execute(sql, params, label) == 0;
}

bool linked(DBObj& db, const QString& view)
{
    return LinkViewExists(db, view);
}

bool linked(DBObj& db, const char* view)
{
    return linked(db, QString::fromLatin1(view));
}

// The columns a link has, by lower-case name.
QSet<QString> linkColumns(DBObj& db, const QString& view)
{
    QSet<QString> columns;
    // The names are lowered here, so a lookup in the set must lower its own name too, as collect
    // and ProcessW2014Data do.
    for (const QString& column : TableColumnNames(db, view))
        columns.insert(column.toLower());
    return columns;
}

// What the collection does with last year's text: no name, address, code or ID comes in
// holding a control character. The e-file password, kept only until the user has been
// told it breaks the rule, is carried as it was stored.
CopiedText collectedText()
{
    return CopiedText::clean({QStringLiteral("Efile_PASSWORD")});
}

// A link column's text as the collection takes it.
QString cleaned(const QString& column)
{
    // Returns SQL text, not a value: the cleaning happens when the statement runs. The column goes
    // in unquoted, so it must be a plain column name.
    return QStringLiteral("WithoutControlCharacters(") + column + QLatin1Char(')');
}

// The columns that name a row of a view in a message.
QStringList rowKeyColumns(const QString& view)
{
    // The order of the names is the order of the values in each key that nameLeftOut hands back.
    // ImportW2014Data relies on CompanyID being the first value for W2014Company.
    if (view == QLatin1String("W2014Company"))
        return {QStringLiteral("CompanyID")};
    if (view == QLatin1String("W2014Person"))
        return {QStringLiteral("CompanyID"), QStringLiteral("PersID")};
    if (view == QLatin1String("W2014StateID"))
        return {QStringLiteral("Comp_ID"), QStringLiteral("State")};
    if (view == QLatin1String("W2014FormAlign"))
        return {QStringLiteral("FormName")};
    if (view == QLatin1String("W2014EfileAccount"))
        return {QStringLiteral("UserID")};
    if (view == QLatin1String("W2014Recipient"))
        return {QStringLiteral("SSN")};
    // The return views share one key: payer, recipient and return number together, since one
    // recipient can have several returns.
    for (const AccountSource& source : kAccounts) {
        if (view == QLatin1String(source.view))
            return {QStringLiteral("COMPFEDID"), QStringLiteral("PERSID"), QStringLiteral("ID_CLIENT")};
    }
    // For a view not known here nameLeftOut selects the lengths alone, and its message names no
    // key.
    return {};
}

// A key's value as a message names its row: without control characters, and cut short
// where it is long (the key can be the very text that is too long).
QString keyInMessage(const QVariant& value)
{
    // A key of 25 characters is shown as its first 20 and an ellipsis; one of exactly 20 is shown
    // whole.
    constexpr qsizetype kShown = 20;
    QString text = WithoutControlCharacters(value.toString());
    if (text.size() > kShown)
        text = text.left(kShown) + QChar(0x2026);
    return text;
}

// The table of last year's file a link reads.
QString linkTable(const QString& view)
{
    for (const LinkName& link : kLinks) {
        if (view == QLatin1String(link.view))
            return QString::fromLatin1(link.table);
    }
    // Each view of kLinks has returned by now. For another name the five characters of the W2014
    // prefix are cut off, as W20141098 would give 1098.
    return view.mid(5);
}

// A value a collection takes into a text column of its work table: the expression that
// gives it (`from`), the link column it is read from, and the column's width.
struct CheckedValue {
    QString from;
    QString link;
    int size = 0;
};

// The values of a collection (work column `into[i]` from `from[i]` over link column
// `links[i]`) that go into a text column with a width.
QList<CheckedValue> checkedValues(const QString& work, const QStringList& into, const QStringList& from,
                                  const QStringList& links)
{
    QList<CheckedValue> values;
    const SchemaTable* table = SchemaRegistry::instance().table(work);
    // A work table the registry does not describe has no known widths, so none of its values are
    // checked and no row is left out for its length.
    if (!table)
        return values;
    // The three lists run in parallel and must have the same length: position i is one column seen
    // as work column, SQL expression and link column.
    for (qsizetype i = 0; i < into.size(); ++i) {
        const FieldDef* field = table->Def.Field(into[i]);
        // Numbers, dates and text without a set size have no width to exceed, so only text fields
        // with a positive Size are kept.
        if (field && field->Type == JetType::Text && field->Size > 0)
            values.append({from[i], links[i], field->Size});
    }
    return values;
}

// SQL true where every checked value fits its column, its widths appended to `params`.
// A stored value of no more bytes than the column takes characters fits at once; only a
// longer one is measured as the collection takes it (its bytes spell no more characters
// than they are, and control characters are left out), so the common row costs a length
// each.
QString fitCondition(const QList<CheckedValue>& values, QVariantList& params)
{
    // With a width of 30, a value stored in 28 bytes passes the first test alone. One of 32 bytes
    // fails it, but passes the second if cleaning leaves 29 characters. A NULL length counts as 0
    // and so fits. Because of that ifnull each test is true or false, never NULL, and NOT around
    // the whole condition picks exactly the rows that the plain condition rejects.
    QStringList fits;
    for (const CheckedValue& value : values) {
        fits.append(QStringLiteral("(ifnull(length(CAST(") + value.link + QStringLiteral(" AS BLOB)), 0) <= ? OR ifnull(length(")
                    + value.from + QStringLiteral("), 0) <= ?)"));
        // Each value has two placeholders, so its width goes in twice. The widths land after
        // whatever `params` already holds, so this condition must stand after the SQL that uses
        // those earlier parameters.
        params << value.size << value.size;
    }
    // With no checked values the result is empty text, which callers must not put after WHERE or
    // NOT.
    return fits.join(QStringLiteral(" AND "));
}

// Two conditions that must both hold; either may be empty.
QString bothConditions(const QString& first, const QString& second)
{
    // The sum is whichever condition is present, or empty when neither is, so a caller can test
    // the result to decide whether it needs a WHERE at all.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    // The brackets keep an OR inside one condition from taking in part of the other.
    return QLatin1Char('(') + first + QStringLiteral(") AND (") + second + QLatin1Char(')');
}

// Names, in `leftOut`, every value of the link's rows that meet `condition` and hold a
// checked value longer than its column: by last year's table, the row's key and the link
// column. The keys of those rows go to `keys` when asked. False when they could not be read.
bool nameLeftOut(DBObj& db, const QString& view, const QList<CheckedValue>& values, const QString& condition,
                 const QVariantList& params, QStringList* leftOut, QList<QVariantList>* keys)
{
    // Besides saving a query, this keeps an empty condition from becoming NOT (), which is not
    // valid SQL.
    if (values.isEmpty())
        return true;
    // The select list is the key columns first and then one length for each checked value. The
    // loops below find a length at keyCount + i, so this order must stay.
    const QStringList keyColumns = rowKeyColumns(view);
    QStringList selected = keyColumns;
    for (const CheckedValue& value : values)
        selected.append(QStringLiteral("ifnull(length(") + value.from + QStringLiteral("), 0)"));
    // The parameters of `condition` come first because bothConditions puts its text first; the
    // widths follow.
    QVariantList all = params;
    const QString fits = fitCondition(values, all);
    RecordSet found;
    // A row is found when at least one of its checked values does not fit, which is the opposite
    // of the test the copying statement uses. The rows named here and the rows copied therefore
    // make up all rows that meet `condition`.
    if (!db.OpenSnap(found,
                     QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + view
                         + QStringLiteral(" WHERE ") + bothConditions(condition, QStringLiteral("NOT (") + fits + QLatin1Char(')')),
                     all))
        return false;
    const int keyCount = int(keyColumns.size());
    for (; !found.IsEOF(); found.MoveNext()) {
        QStringList parts;
        QVariantList key;
        for (int k = 0; k < keyCount; ++k) {
            parts.append(keyColumns[k] + QLatin1Char(' ') + keyInMessage(found.Value(k)));
            key.append(found.Value(k));
        }
        // The key is added once for each row, however many of its values are too long. It holds
        // the values as read, not the shortened text of the message, so it can be used in a later
        // statement.
        if (keys)
            keys->append(key);
        // Without `leftOut` no message is built, but the keys above are still gathered.
        for (qsizetype i = 0; i < values.size() && leftOut; ++i) {
            // The length is that of the value as it would be copied, after cleaning, so the number
            // in a message can be lower than the number of characters stored in the old file.
            const qint64 length = found.Value(keyCount + int(i)).toLongLong();
            // The row was chosen because some value is too long, so each value is tested again and
            // the fitting ones stay unnamed. A length of 34 against a width of 30 gives "holds 34
            // characters, more than the 30 it takes."
            if (length > values[i].size)
                leftOut->append(QStringLiteral("Last year's table ") + linkTable(view) + QStringLiteral(", row ")
                                + parts.join(QStringLiteral(", ")) + QStringLiteral(": ") + values[i].link
                                + QStringLiteral(" holds ") + QString::number(length)
                                + QStringLiteral(" characters, more than the ") + QString::number(values[i].size)
                                + QStringLiteral(" it takes."));
        }
    }
    db.CloseSnap(found);
    return true;
}

// INSERT INTO work (w1, w2, ...) SELECT l1, l2, ... FROM link [WHERE condition], over the
// pairs whose link column exists (last year's file may lack a newer column); the text
// columns of the work table take their text without control characters. A row holding a
// text longer than its work column takes is left out and named in `leftOut`, its key in
// `leftOutKeys`.
bool collect(DBObj& db, const QString& work, const QString& view, const QList<QPair<QString, QString>>& pairs,
             const QString& condition, const QVariantList& params, const QString& label, QStringList* leftOut,
             QList<QVariantList>* leftOutKeys = nullptr)
{
    if (!linked(db, view))
        return true;   // a table last year's file lacks: nothing to collect
    const QSet<QString> have = linkColumns(db, view);
    const QSet<QString> text = TextColumnNames(db, work);
    const CopiedText taken = collectedText();
    QStringList into;
    QStringList from;
    QStringList linkNames;
    for (const auto& [workColumn, linkColumn] : pairs) {
        // The three lists grow together so that they stay parallel. For the pair Comp_Num and
        // CompanyID, `into` gets Comp_Num, `from` the expression over CompanyID and `linkNames`
        // CompanyID itself. A pair without its link column is left out of the INSERT, and the work
        // column then takes its default.
        if (have.contains(linkColumn.toLower())) {
            into << workColumn;
            from << taken.selected(workColumn, linkColumn, text);
            linkNames << linkColumn;
        }
    }
    // With no shared column the INSERT would have an empty column list, so this counts as nothing
    // to collect and not as a failure.
    if (into.isEmpty())
        return true;
    const QList<CheckedValue> values = checkedValues(work, into, from, linkNames);
    // Uses the same condition and parameters as the INSERT below, so the messages describe exactly
    // the rows that the INSERT skips.
    if (!nameLeftOut(db, view, values, condition, params, leftOut, leftOutKeys))
        return false;
    // The caller's parameters stay in front of the widths, in the order in which their
    // placeholders appear in the WHERE.
    QVariantList all = params;
    const QString where = bothConditions(condition, fitCondition(values, all));
    QString sql = QStringLiteral("INSERT INTO ") + work + QStringLiteral(" (") + into.join(QStringLiteral(", "))
                  + QStringLiteral(") SELECT ") + from.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + view;
    // Without a caller's condition and without sized text columns there is no WHERE, and every row
    // of the link is taken.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return run(db, sql, all, label);
}

// For columns that have the same name in the link and in the work table; renamed columns are
// paired by hand in ImportW2014Data.
QList<QPair<QString, QString>> samePairs(const QStringList& names)
{
    QList<QPair<QString, QString>> pairs;
    for (const QString& name : names)
        pairs.append({name, name});
    return pairs;
}

// NULL to the empty text, then blanks cut, in one pass over the table.
bool clean(DBObj& db, const QString& table, const QStringList& nullsOut, const QStringList& trimmed,
           const QString& label)
{
    // Merges the two lists so that a column named in both is assigned once. The comparison ignores
    // case, as SQL does for column names.
    QStringList columns = nullsOut;
    for (const QString& column : trimmed) {
        if (!columns.contains(column, Qt::CaseInsensitive))
            columns << column;
    }
    QStringList sets;
    for (const QString& column : columns) {
        // The expression is built from the inside out. A column in both lists gives Name =
        // trim(ifnull(Name, ''), ' '), one only in `nullsOut` gives KIND = ifnull(KIND, ''), and
        // one only in `trimmed` would keep its NULL, since trim of NULL is NULL.
        QString value = column;
        if (nullsOut.contains(column, Qt::CaseInsensitive))
            value = QStringLiteral("ifnull(") + value + QStringLiteral(", '')");
        if (trimmed.contains(column, Qt::CaseInsensitive))
            value = QStringLiteral("trim(") + value + QStringLiteral(", ' ')");
        sets << column + QStringLiteral(" = ") + value;
    }
    // With nothing to set there is no valid UPDATE to run, so that case succeeds at once.
    return columns.isEmpty()
           || run(db, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")), {},
                  label);
}

bool deleteAll(DBObj& db, const QString& table)
{
    // A table that does not exist counts as already empty, so the clearing goes on with the next
    // one.
    if (!db.TableExists(table))
        return true;
    return run(db, QStringLiteral("DELETE FROM ") + bracketed(table), {}, QStringLiteral("Clear ") + table);
}

// Each payer's recipients numbered 1, 2, ... in stored order; a recipient whose payer
// did not roll over keeps no number.
bool numberRecipients(DBObj& db)
{
    // Works on the new COMPANYID, so ProcessW2014Data must have given the recipients their payers'
    // new keys first. The whole list is read and the record set closed before the first UPDATE, so
    // the table is not changed while it is being read.
    RecordSet people;
    if (!db.OpenSnap(people, QStringLiteral("SELECT rowid, COMPANYID FROM v2014Person WHERE COMPANYID IS NOT NULL "
                                            "ORDER BY rowid")))
        return false;
    QList<QPair<qint64, qint64>> numbers;   // row, number
    QHash<qint64, qint64> counted;          // payer key -> recipients numbered so far
    // A payer seen for the first time starts at 0 in the hash and is raised before use, so its
    // first recipient gets 1. Rows with payers 5, 5, 7, 5 get the numbers 1, 2, 1, 3. PERSID is
    // thus unique only together with COMPANYID.
    for (; !people.IsEOF(); people.MoveNext())
        numbers.append({people.Value(0).toLongLong(), ++counted[people.Value(1).toLongLong()]});
    db.CloseSnap(people);
    for (const auto& [row, number] : numbers) {
        if (!run(db, QStringLiteral("UPDATE v2014Person SET PERSID = ? WHERE rowid = ?"), {number, row},
                 QStringLiteral("Create payees' index")))
            return false;
    }
    return true;
}

// Says a step's caption, when anyone listens; true, so that it chains with the steps.
bool say(const RollOverCaption& caption, const char* text)
{
    // An empty caption function must not be called: std::function would throw.
    if (caption)
        caption(QString::fromLatin1(text));
    return true;
}

} // namespace

// ---- links ----

PriorLink LinkPreviousData(DBObj& db, const QString& path, const QByteArray& key)
{
    // Comes before the transaction test, so links of an earlier file are given up even when this
    // call then fails.
    DeleteW2014Data(db);
    // Attaching has to happen outside a transaction, so an open one ends the call here. For the
    // same reason RollOverPriorYear opens its transaction only after the links exist.
    if (db.InTransaction())
        return PriorLink::Failed;
    const std::optional<QHash<QString, QString>> tables = AttachDataFile(db, kSchema, path, key);
    if (!tables)
        return PriorLink::NotOpened;
    for (const LinkName& link : kLinks) {
        // The table names are looked up in lower case, so the old file may spell them in another
        // case; the value found is what the view is built over.
        const auto found = tables->constFind(QString::fromLatin1(link.table).toLower());
        // A missing table is no failure. The result is still Linked, and later steps ask for each
        // view before they read it. Only W2014Company is required, and RollOverPriorYear checks
        // that itself.
        if (found == tables->constEnd())
            continue;
        // One view that cannot be made undoes all of them and detaches the file, so that a failed
        // call does not leave a partial set of links.
        if (!CreateLinkView(db, QString::fromLatin1(link.view), kSchema, *found)) {
            DeleteW2014Data(db);
            return PriorLink::Failed;
        }
    }
    return PriorLink::Linked;
}

// The views go before the file is detached, because they read from its schema.
void DeleteW2014Data(DBObj& db)
{
    for (const LinkName& link : kLinks)
        DropLinkView(db, QString::fromLatin1(link.view));
    DetachDataFile(db, kSchema);
}

// Asks the database for each view of kLinks instead of remembering what was linked, so the answer
// follows what exists now, in the order of kLinks.
QStringList PriorYearLinks(DBObj& db)
{
    QStringList found;
    for (const LinkName& link : kLinks) {
        if (linked(db, link.view))
            found << QString::fromLatin1(link.view);
    }
    return found;
}

// Empties the table first, so it holds just the one row with the location given here. Its empty
// Status is what SetPriorVersionImported later turns into Imported.
bool RecordPriorVersion(DBObj& db, const QString& path)
{
    return run(db, QStringLiteral("DELETE FROM PriorVersionLocation"), {}, QStringLiteral("Clear PriorVersionLocation"))
           && run(db,
                  QStringLiteral("INSERT INTO PriorVersionLocation (SoftwareName, DirectoryName, Status) VALUES (?, ?, '')"),
                  {kPriorTitle, path}, QStringLiteral("Create PriorVersionLocation"));
}

// Needs the row that RecordPriorVersion wrote. An UPDATE that matches no row is no error in SQL,
// so true does not prove that a row was marked.
bool SetPriorVersionImported(DBObj& db, const QString& path)
{
    return run(db,
               QStringLiteral("UPDATE PriorVersionLocation SET DirectoryName = ?, Status = 'Imported' WHERE SoftwareName = ?"),
               {path, kPriorTitle}, QStringLiteral("Update Status"));
}

// An empty list means there is nothing to offer, including when no payer table is linked;
// std::nullopt means that the query could not be opened.
std::optional<QList<PriorPayer>> PriorPayersToOffer(DBObj& db)
{
    QList<PriorPayer> payers;
    if (!linked(db, "W2014Company"))
        return payers;
    // A payer is on file when a current payer has the same TIN and office code.
    RecordSet rows;
    // A payer with both a Comp_ID and an E_SSN comes out of the UNION ALL twice, once under each
    // number, with the same CompanyID. Each entry is tested by itself: if only the first number is
    // on file with that office code, the second is still offered. Last year's numbers are cleaned
    // before the comparison, because that is the form in which a roll-over stores them. A NULL
    // office code equals an empty one on both sides.
    const QString sql = QStringLiteral(
        "SELECT p.tin, p.Name, p.OFFICECODE, p.CompanyID, p.NAME2 FROM ("
        " SELECT WithoutControlCharacters(Comp_ID) AS tin, WithoutControlCharacters(Name) AS Name,"
        " WithoutControlCharacters(OFFICECODE) AS OFFICECODE, CompanyID, WithoutControlCharacters(NAME2) AS NAME2"
        " FROM W2014Company WHERE ifnull(Comp_ID, '') <> ''"
        " UNION ALL"
        " SELECT WithoutControlCharacters(E_SSN), WithoutControlCharacters(Name), WithoutControlCharacters(OFFICECODE),"
        " CompanyID, WithoutControlCharacters(NAME2) FROM W2014Company WHERE ifnull(E_SSN, '') <> '') AS p"
        " WHERE NOT EXISTS (SELECT 1 FROM COMPANY c WHERE (c.COMP_ID = p.tin OR c.E_SSN = p.tin)"
        " AND ifnull(c.OFFICECODE, '') = ifnull(p.OFFICECODE, ''))"
        " ORDER BY p.Name");
    if (!db.OpenSnap(rows, sql))
        return std::nullopt;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        PriorPayer payer;
        payer.tin = rows.Value(0).toString();
        payer.name = rows.Value(1).toString();
        payer.officeCode = rows.Value(2).toString();
        payer.companyId = rows.Value(3).toLongLong();
        payer.name2 = rows.Value(4).toString();
        payers.append(payer);
    }
    db.CloseSnap(rows);
    return payers;
}

// The same match as in PriorPayersToOffer, for a single payer: the number may stand in either
// column and a NULL office code counts as empty. False is also the answer when the query could not
// be opened.
bool PayerOnFile(DBObj& db, const QString& tin, const QString& officeCode)
{
    RecordSet found;
    bool held = false;
    if (db.OpenSnap(found, QStringLiteral("SELECT 1 FROM COMPANY WHERE (COMP_ID = ? OR E_SSN = ?) "
                                          "AND ifnull(OFFICECODE, '') = ? LIMIT 1"),
                    {tin, tin, officeCode})) {
        held = !found.IsEOF();
        db.CloseSnap(found);
    }
    return held;
}

// Counts numbers, not rows, as the list of PriorPayersToOffer does before it drops payers on file.
// Ten rows of which nine have a Comp_ID and three an E_SSN give 12. No link or a failed read gives
// 0.
qint64 PriorYearPayerCount(DBObj& db)
{
    if (!linked(db, "W2014Company"))
        return 0;
    RecordSet counted;
    qint64 payers = 0;
    if (db.OpenSnap(counted, QStringLiteral("SELECT (SELECT count(*) FROM W2014Company WHERE ifnull(Comp_ID, '') <> '')"
                                            " + (SELECT count(*) FROM W2014Company WHERE ifnull(E_SSN, '') <> '')"))) {
        payers = counted.Value(0).toLongLong();
        db.CloseSnap(counted);
    }
    return payers;
}

// `companyId` is last year's key, as in PriorPayer::companyId, and not the key a payer gets in the
// current file. Without it the recipients of all payers are counted.
qint64 PriorYearRecipientCount(DBObj& db, std::optional<qint64> companyId)
{
    if (!linked(db, "W2014Person"))
        return 0;
    RecordSet counted;
    qint64 recipients = 0;
    const bool opened = companyId
                            ? db.OpenSnap(counted, QStringLiteral("SELECT count(*) FROM W2014Person WHERE COMPANYID = ?"),
                                          {*companyId})
                            : db.OpenSnap(counted, QStringLiteral("SELECT count(*) FROM W2014Person"));
    if (opened) {
        recipients = counted.Value(0).toLongLong();
        db.CloseSnap(counted);
    }
    return recipients;
}

// ---- clearing ----

bool ClearRollOverWorkTables(DBObj& db)
{
    // RollOverPriorYear calls this twice: before collecting, so that the new keys are counted over
    // this run's rows alone, and after rolling forward, so that no copies stay behind.
    for (const char* table : {"v2014Company", "v2014Person", "v2014StateID", "v2014FormAlign", "v2014ControlID",
                              "v2014Recipient", "v2014EfileAccount", "RecipientTemp", "TempPayer", "TempPayee",
                              "TempPayerErr", "TempPayeeErr", "PayeeCntErr", "ErrorCount"}) {
        if (!deleteAll(db, QString::fromLatin1(table)))
            return false;
    }
    return true;
}

// The registry decides which tables are emptied. RollOverPriorYear calls this only when all payers
// roll over, and ProcessW2014Data depends on it then, because it numbers the new payers from 1.
bool ClearCompany_and_Employees(DBObj& db)
{
    for (const SchemaTable& table : SchemaRegistry::instance().tables()) {
        if (table.ClearedByRollOver && !deleteAll(db, table.name()))
            return false;
    }
    return true;
}

// ---- collection ----

bool ImportW2014Data(DBObj& db, std::optional<PriorPayer> onePayer, const RollOverCaption& caption,
                     QStringList* leftOut)
{
    const QStringList payerColumns = {"OFFICECODE", "COMP_ID",     "E_SSN",       "Name",        "Name2",
                                      "Address1",   "Address2",    "City",        "State",       "Zip",
                                      "PROVINCE",   "POSTALCODE",  "COUNTRYCODE", "COUNTRYNAME", "Telephone",
                                      "FAX",        "CONTACTNAME", "EMAIL",       "Type",        "KIND",
                                      "Selcomp"};
    // Last year's CompanyID goes into Comp_Num and not into CompanyID. ProcessW2014Data fills
    // CompanyID with the new key and still needs the old one to find each payer's recipients.
    QList<QPair<QString, QString>> payerPairs = {{QStringLiteral("Comp_Num"), QStringLiteral("CompanyID")}};
    payerPairs += samePairs(payerColumns);
    const QStringList personColumns = {"COMP_ID",  "SSN",        "CHKSSN",     "NameList",    "LName",
                                       "MName",    "FName",      "NAME2",      "Address1",    "Address2",
                                       "City",     "State",      "Zip",        "PROVINCE",    "POSTALCODE",
                                       "COUNTRYCODE", "COUNTRYNAME", "Phone",  "ControlID"};
    // Both old keys are kept under other names for the same reason: CompNum leads to the payer,
    // and CompNum with OldPersID leads from a return's account number to its recipient.
    QList<QPair<QString, QString>> personPairs = {{QStringLiteral("CompNum"), QStringLiteral("CompanyID")},
                                                  {QStringLiteral("OldPersID"), QStringLiteral("PersID")}};
    personPairs += samePairs(personColumns);

    // One condition serves both tables, since the payer and recipient links both have a CompanyID.
    // It is empty when all payers are wanted, and then there is no parameter either.
    const QString byPayer = onePayer ? QStringLiteral("CompanyID = ?") : QString();
    const QVariantList payerKey = onePayer ? QVariantList{onePayer->companyId} : QVariantList{};
    // Filled only by the payer collection; the recipient collection does not ask for its keys.
    QList<QVariantList> payersLeftOut;
    if (!(say(caption, "Collecting payers' data...")
          && collect(db, QStringLiteral("v2014Company"), QStringLiteral("W2014Company"), payerPairs, byPayer, payerKey,
                     QStringLiteral("Collecting payers' data"), leftOut, &payersLeftOut))
        || !(say(caption, "Collecting payees' data...")
             && collect(db, QStringLiteral("v2014Person"), QStringLiteral("W2014Person"), personPairs, byPayer,
                        payerKey, QStringLiteral("Collecting payees' data"), leftOut)))
        return false;
    // A payer left out takes its recipients with it.
    for (const QVariantList& payer : payersLeftOut) {
        // The first value of the key is CompanyID, which the recipients carry as CompNum. These
        // recipients get no message of their own; LeftOutMessage says in general that they go with
        // their payer.
        if (!run(db, QStringLiteral("DELETE FROM v2014Person WHERE CompNum = ?"), {payer.value(0)},
                 QStringLiteral("Collecting payees' data")))
            return false;
    }
    // State IDs belong to a payer's number, not to its key, so the filter here is the TIN. The
    // link's Comp_ID is cleaned before it is compared because the TIN from PriorPayersToOffer has
    // been cleaned too.
    if (!say(caption, onePayer ? "Collecting payer' StateID data..." : "Collecting payers' StateID data...")
        || !collect(db, QStringLiteral("v2014StateID"), QStringLiteral("W2014StateID"),
                    samePairs({"Comp_ID", "CompName", "State", "StateID"}),
                    onePayer ? cleaned(QStringLiteral("Comp_ID")) + QStringLiteral(" = ?") : QString(),
                    onePayer ? QVariantList{onePayer->tin} : QVariantList{}, QStringLiteral("Collecting StateID data"),
                    leftOut))
        return false;
    // A passing value only: ProcessW2014Data sets CompanyID again for every row of the work table.
    if (onePayer
        && !run(db, QStringLiteral("UPDATE v2014Company SET CompanyID = 0"), {}, QStringLiteral("Collecting payers' data")))
        return false;
    // Alignment, e-file account and the recipient pool come whole, whichever payer.
    struct Whole {
        const char* view;
        const char* work;
        const char* caption;
    };
    const Whole whole[] = {{"W2014FormAlign", "v2014FormAlign", "Collecting Forms Alignment data..."},
                           {"W2014EfileAccount", "v2014EfileAccount", "Collecting Efile Account data..."},
                           {"W2014Recipient", "v2014Recipient", "Collecting Recipient data..."}};
    for (const auto& [view, work, text] : whole) {
        say(caption, text);
        const QString from = QString::fromLatin1(view);
        const QString into = QString::fromLatin1(work);
        // An old file without this table is passed over; the caption has been shown by then.
        if (!linked(db, from))
            continue;
        // The columns the copy pairs, and the values it takes from them.
        const QStringList columns = SharedColumnNames(db, from, into);
        const QSet<QString> textColumns = TextColumnNames(db, into);
        QStringList selected;
        for (const QString& column : columns)
            selected.append(collectedText().selected(column, column, textColumns));
        // The columns have the same names on both sides, so `columns` serves as the work names and
        // as the link names.
        const QList<CheckedValue> values = checkedValues(into, columns, selected, columns);
        QVariantList widths;
        const QString fits = fitCondition(values, widths);
        // The copy gets the same condition and the same cleaning that the check used. If they
        // differed, a row could be named as left out and still be copied, or be skipped without a
        // message.
        if (!nameLeftOut(db, from, values, QString(), {}, leftOut, nullptr)
            || CopyRowsByName(db, from, into, fits, widths, QStringLiteral("Collecting ") + into, collectedText()) != 0)
            return false;
    }
    say(caption, "");
    return true;
}

// ---- processing ----

bool ProcessW2014Data(DBObj& db, bool singleCompany, const RollOverCaption& caption, QStringList* leftOut)
{
    // Works on the rows ImportW2014Data left in the work tables. Payers must get their keys before
    // recipients, and recipients before account numbers, since each step looks up the keys the one
    // before it wrote.
    say(caption, "Process payers' data...");
    if (!clean(db, QStringLiteral("v2014Company"),
               {"OFFICECODE", "COMP_ID", "E_SSN", "Name", "Name2", "Address1", "Address2", "City", "PROVINCE",
                "POSTALCODE", "COUNTRYCODE", "COUNTRYNAME", "CONTACTNAME", "TELEPHONE", "FAX", "EMAIL", "TYPE",
                "KIND"},
               {"Name", "Name2", "Address1", "Address2", "City", "CONTACTNAME"}, QStringLiteral("Process payers' data")))
        return false;
    // The payers' new keys in stored order: after the highest key of COMPANY for one
    // payer, from 1 for all payers (the current payers were emptied first).
    const QString base = singleCompany ? QStringLiteral("(SELECT ifnull(max(COMPANYID), 0) FROM COMPANY)")
                                       : QStringLiteral("0");
    // Each row counts the rows up to and including itself, so gaps in rowid do not matter: rowids
    // 1, 2 and 5 give 1, 2 and 3. For one payer the base is added, so with 41 as the highest key
    // in COMPANY the new payer gets 42. An empty COMPANY has a NULL maximum, which becomes 0 and
    // makes the first key 1.
    if (!run(db,
             QStringLiteral("UPDATE v2014Company SET CompanyID = ") + base
                 + QStringLiteral(" + (SELECT count(*) FROM v2014Company AS earlier WHERE earlier.rowid <= v2014Company.rowid)"),
             {}, QStringLiteral("Process payers' data")))
        return false;

    say(caption, "Process payees' data...");
    if (!clean(db, QStringLiteral("v2014Person"),
               {"LName", "MNAME", "FName", "Name2", "Address1", "Address2", "City", "State", "Zip", "PROVINCE",
                "POSTALCODE", "COUNTRYCODE", "COUNTRYNAME", "ControlID", "NameList"},
               {"LName", "FName", "Name2", "Address1", "Address2", "City"}, QStringLiteral("Process payees' data")))
        return false;
    // Follows the old key in CompNum to the payer's new one. The outer WHERE leaves a recipient
    // without a collected payer untouched, and numberRecipients skips it if its COMPANYID is NULL.
    // The numbering comes last because it counts within the new COMPANYID.
    if (!run(db,
             QStringLiteral("UPDATE v2014Person SET COMPANYID = (SELECT c.CompanyID FROM v2014Company AS c "
                            "WHERE c.Comp_Num = v2014Person.CompNum) "
                            "WHERE CompNum IN (SELECT Comp_Num FROM v2014Company)"),
             {}, QStringLiteral("Process payees' data"))
        || !say(caption, "Create payees' index.... Please wait.") || !numberRecipients(db))
        return false;

    say(caption, "Collecting Account Number...");
    // The account numbers of last year's returns, by the old keys, then the new ones.
    for (const AccountSource& source : kAccounts) {
        const QString view = QString::fromLatin1(source.view);
        // A return table the old file lacks, or one without its account column, adds no numbers
        // and is no failure.
        if (!linked(db, source.view) || !linkColumns(db, view).contains(QString::fromLatin1(source.column).toLower()))
            continue;
        const QString column = QString::fromLatin1(source.column);
        // The returns with an account number are those the insert takes; one whose number
        // or return number is longer than its column is named and left out.
        const QString numbered = QStringLiteral("ifnull(") + cleaned(column) + QStringLiteral(", '') <> ''");
        // Only the return number and the account number are checked, as they are the text taken
        // from the link. Their order pairs ClientID with ID_CLIENT and AccountNumber with the
        // account column.
        const QList<CheckedValue> values =
            checkedValues(QStringLiteral("v2014ControlID"), {QStringLiteral("ClientID"), QStringLiteral("AccountNumber")},
                          {cleaned(QStringLiteral("ID_CLIENT")), cleaned(column)}, {QStringLiteral("ID_CLIENT"), column});
        // The tag goes in first because its placeholder stands in the SELECT list, ahead of the
        // widths in the WHERE.
        QVariantList params{QString::fromLatin1(source.tag)};
        const QString where = bothConditions(numbered, fitCondition(values, params));
        // Gets the condition without the widths and without parameters, because `numbered` has no
        // placeholder. A return with a blank account number is therefore not named, even if its
        // return number is too long.
        if (!nameLeftOut(db, view, values, numbered, {}, leftOut, nullptr)
            || !run(db,
                    QStringLiteral("INSERT INTO v2014ControlID (OldCompanyID, OldPersID, ClientID, TaxForm, AccountNumber) "
                                   "SELECT COMPFEDID, PERSID, ") + cleaned(QStringLiteral("ID_CLIENT"))
                        + QStringLiteral(", ?, ") + cleaned(column) + QStringLiteral(" FROM ") + view
                        + QStringLiteral(" WHERE ") + where,
                    params, QStringLiteral("Collecting Account Number")))
            return false;
    }
    // The same lookup is used for both new keys and for the EXISTS, so all three agree on which
    // recipient is meant.
    const QString recipient = QStringLiteral(" FROM v2014Person AS p WHERE p.CompNum = v2014ControlID.OldCompanyID "
                                             "AND p.OldPersID = v2014ControlID.OldPersID");
    // A number stored under old payer 5 and old recipient 3 gets the CompanyID and PERSID now held
    // by the recipient with CompNum 5 and OldPersID 3. The EXISTS keeps rows whose recipient was
    // not collected from being changed. The LIMIT 1 takes a single recipient should two share the
    // old keys.
    return run(db,
               QStringLiteral("UPDATE v2014ControlID SET CompanyID = (SELECT p.COMPANYID") + recipient
                   + QStringLiteral(" LIMIT 1), PersID = (SELECT p.PERSID") + recipient
                   + QStringLiteral(" LIMIT 1) WHERE EXISTS (SELECT 1") + recipient + QStringLiteral(")"),
               {}, QStringLiteral("Collecting Account Number"))
        && say(caption, "");
}

// Moves the processed work rows into the live tables and then tidies those tables. COMPANY and
// PERSON are cleaned as a whole, so rows that were there before are changed too. The office code
// goes from NULL to empty first, so that the next statement catches both and stores 0001. A false
// result can leave earlier statements done, so the caller must hold the transaction.
bool RollForwardPriorYearData(DBObj& db, bool recipientPoolPresent, const RollOverCaption& caption)
{
    const QStringList payerColumns = {"CompanyID", "OFFICECODE", "COMP_ID",    "E_SSN",       "NAME",
                                      "NAME2",     "ADDRESS1",   "ADDRESS2",   "CITY",        "STATE",
                                      "ZIP",       "PROVINCE",   "POSTALCODE", "COUNTRYCODE", "COUNTRYNAME",
                                      "TELEPHONE", "FAX",        "CONTACTNAME", "TYPE",       "KIND",
                                      "SELCOMP",   "Email"};
    const QStringList personColumns = {"PERSID",   "COMPANYID",  "COMP_ID",    "SSN",         "CHKSSN",
                                       "NAMELIST", "LNAME",      "MNAME",      "FNAME",       "NAME2",
                                       "ADDRESS1", "ADDRESS2",   "CITY",       "STATE",       "ZIP",
                                       "PROVINCE", "POSTALCODE", "COUNTRYCODE", "COUNTRYNAME", "PHONE",
                                       "ControlID"};
    // The same text names the columns in the INSERT and in the SELECT, which keeps the two in
    // step.
    const QString payers = payerColumns.join(QStringLiteral(", "));
    const QString people = personColumns.join(QStringLiteral(", "));
    // A recipient rolled over without a country is stored in the United States, as the
    // start-up would store it; one abroad keeps its country.
    QStringList rolledPeople = personColumns;
    // NULL is turned into empty text first, so that a missing country looks the same whichever way
    // it was stored.
    const QString code = QStringLiteral("ifnull(COUNTRYCODE, '')");
    const QString name = QStringLiteral("ifnull(COUNTRYNAME, '')");
    // Only the expression at this position changes; the INSERT still uses the plain names, so
    // `rolledPeople` must keep the order and length of personColumns. Code and name are both
    // passed to each expression, and both are read from the work row, so neither result affects
    // the other.
    rolledPeople.replace(personColumns.indexOf(QStringLiteral("COUNTRYCODE")), UnitedStatesCodeSql(code, name));
    rolledPeople.replace(personColumns.indexOf(QStringLiteral("COUNTRYNAME")), UnitedStatesNameSql(code, name));
    // Rows the live tables refuse (a key already there) are passed over, as the
    // roll-over always has.
    if (!say(caption, "Roll forward payers' data...")
        || !run(db, QStringLiteral("INSERT OR IGNORE INTO COMPANY (") + payers + QStringLiteral(") SELECT ") + payers
                        + QStringLiteral(" FROM v2014Company"),
                {}, QStringLiteral("Roll forward payers' data"))
        || !say(caption, "Roll forward payees' data...")
        || !run(db, QStringLiteral("INSERT OR IGNORE INTO PERSON (") + people + QStringLiteral(") SELECT ")
                        + rolledPeople.join(QStringLiteral(", ")) + QStringLiteral(" FROM v2014Person"),
                {}, QStringLiteral("Roll forward payees' data"))
        || !clean(db, QStringLiteral("COMPANY"), {"OFFICECODE"}, {}, QStringLiteral("Roll forward payers' data"))
        || !run(db, QStringLiteral("UPDATE COMPANY SET OFFICECODE = '0001' WHERE OFFICECODE = ''"), {},
                QStringLiteral("Roll forward payers' data"))
        || !clean(db, QStringLiteral("COMPANY"), {"PROVINCE", "POSTALCODE", "COUNTRYCODE", "COUNTRYNAME", "TYPE", "KIND"},
                  {}, QStringLiteral("Roll forward payers' data"))
        || !clean(db, QStringLiteral("PERSON"), {"PROVINCE", "POSTALCODE", "COUNTRYCODE", "COUNTRYNAME"}, {},
                  QStringLiteral("Roll forward payees' data")))
        return false;
    // State IDs are added as new rows, but alignment only updates forms that FormAlignment already
    // has; a form known only to last year's file adds nothing. The closing WHERE matters: without
    // it, a form missing from the work table would have its settings overwritten with NULL.
    if (!say(caption, "Roll forward StateID and Alignment data...")
        || !run(db,
             QStringLiteral("INSERT OR IGNORE INTO StateID (Comp_ID, CompName, State, StateID) "
                            "SELECT Comp_ID, CompName, State, StateID FROM v2014StateID"),
             {}, QStringLiteral("Roll forward StateID data"))
        || !run(db,
                QStringLiteral("UPDATE FormAlignment SET "
                               "UpDown = (SELECT a.UpDown FROM v2014FormAlign AS a WHERE a.FormName = FormAlignment.FormName), "
                               "LeftRight = (SELECT a.LeftRight FROM v2014FormAlign AS a WHERE a.FormName = FormAlignment.FormName), "
                               "SecondForm = (SELECT a.SecondForm FROM v2014FormAlign AS a WHERE a.FormName = FormAlignment.FormName) "
                               "WHERE FormName IN (SELECT FormName FROM v2014FormAlign)"),
                {}, QStringLiteral("Roll forward Alignment data")))
        return false;
    RecordSet account;
    bool accountHeld = false;
    if (!db.OpenSnap(account, QStringLiteral("SELECT 1 FROM EfileAccount LIMIT 1")))
        return false;
    // A single row is enough to count as an account on file.
    accountHeld = !account.IsEOF();
    db.CloseSnap(account);
    // Last year's account is taken only into an empty table, so an account already entered this
    // year is kept.
    if (!accountHeld
        && CopyRowsByName(db, QStringLiteral("v2014EfileAccount"), QStringLiteral("EfileAccount"), QString(), {},
                          QStringLiteral("Roll forward Efile Account data"))
               != 0)
        return false;
    // The account numbers carry the new keys that ProcessW2014Data gave them. As with payers and
    // recipients, a row that breaks a key already in the table is passed over.
    if (!clean(db, QStringLiteral("PERSON"), {"SUFFIX", "ControlID"}, {}, QStringLiteral("Roll forward payees' data"))
        || !run(db,
                QStringLiteral("INSERT OR IGNORE INTO ControlID (CompanyID, PersID, ClientID, TaxForm, AccountNumber) "
                               "SELECT CompanyID, PersID, ClientID, TaxForm, AccountNumber FROM v2014ControlID"),
                {}, QStringLiteral("Roll forward Account Number data")))
        return false;
    // The pool is copied only when the caller found none, so one in use is neither mixed with last
    // year's nor cleaned. The cleaning follows the copy because it works on the live table.
    if (!recipientPoolPresent
        && !(CopyRowsByName(db, QStringLiteral("v2014Recipient"), QStringLiteral("Recipient"), QString(), {},
                            QStringLiteral("Roll forward Recipient data"))
                 == 0
             && clean(db, QStringLiteral("Recipient"),
                      {"FirstName", "Initial", "LastName", "Suffix", "NameLine2", "AddressType", "Address1",
                       "Address2", "City", "State", "Zip", "EMail", "ControlID"},
                      {}, QStringLiteral("Roll forward Recipient data"))))
        return false;
    return say(caption, "");
}

// ---- the roll-over ----

QString LeftOutMessage(const QStringList& leftOut)
{
    // Each entry is one value, not one row, so a row with two long values takes two lines. With 23
    // entries the text shows 20 and ends with "... and 3 more." An empty list gives an empty
    // string, so the caller can test whether there is anything to tell.
    constexpr qsizetype kShown = 20;
    if (leftOut.isEmpty())
        return {};
    QString text = QStringLiteral("These rows of last year's file were not rolled over: each holds a value longer than "
                                  "the column that takes it. The recipients of a payer named here were not rolled over "
                                  "either.\n\n")
                   + leftOut.mid(0, kShown).join(QLatin1Char('\n'));
    if (leftOut.size() > kShown)
        text += QStringLiteral("\n... and ") + QString::number(leftOut.size() - kShown) + QStringLiteral(" more.");
    return text;
}

// Runs the whole roll-over for one payer or for all. It needs the links of LinkPreviousData and
// gives std::nullopt on failure, while rows left out for their length still count as success and
// are listed in the result.
std::optional<RollOverCounts> RollOverPriorYear(DBObj& db, std::optional<PriorPayer> onePayer,
                                                const RollOverCaption& caption)
{
    if (!linked(db, "W2014Company"))
        return std::nullopt;
    try {
        // Opened before anything is emptied. Every return before the commit leaves the scope with
        // the transaction uncommitted, so no step needs its own way back.
        Transaction tx(db);
        // Stays false when all payers roll over, so last year's pool is then copied. For one payer
        // the current data is kept and the pool has to be looked at.
        bool poolPresent = false;
        if (onePayer) {
            RecordSet pool;
            if (!db.OpenSnap(pool, QStringLiteral("SELECT 1 FROM Recipient LIMIT 1")))
                return std::nullopt;
            poolPresent = !pool.IsEOF();
            db.CloseSnap(pool);
        } else if (!ClearCompany_and_Employees(db)) {
            return std::nullopt;
        }
        RollOverCounts counts;
        // The work tables are emptied before collecting, and both later steps add to the same list
        // of messages.
        if (!ClearRollOverWorkTables(db) || !ImportW2014Data(db, onePayer, caption, &counts.leftOut)
            || !ProcessW2014Data(db, onePayer.has_value(), caption, &counts.leftOut))
            return std::nullopt;
        RecordSet sizes;
        // Read here because the work tables are emptied again before the commit. The figures are
        // the collected payers and recipients, without the rows left out for their length.
        if (!db.OpenSnap(sizes, QStringLiteral("SELECT (SELECT count(*) FROM v2014Company), (SELECT count(*) FROM v2014Person)")))
            return std::nullopt;
        counts.payers = sizes.Value(0).toLongLong();
        counts.recipients = sizes.Value(1).toLongLong();
        db.CloseSnap(sizes);
        // The work tables are emptied inside the transaction too, so the new live rows and the
        // cleared work tables are committed together.
        if (!RollForwardPriorYearData(db, poolPresent, caption) || !ClearRollOverWorkTables(db))
            return std::nullopt;
        tx.commit();
        return counts;
    } catch (const DbError&) {
        // A database error thrown by a step is reported to the caller in the same way as a step
        // that returned false.
        return std::nullopt;
    }
}
