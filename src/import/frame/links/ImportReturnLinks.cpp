/*
 * Moves the payer's returns that stand on another recipient than their person's lowest to that
 * one, and renumbers them there. Two searches, one by TIN and names and one by the key of an
 * applied-for TIN, write their finds to one temporary table; a second table sorts these by new
 * recipient and gives each its new number. Only then are the continuation tables and the returns
 * rewritten, both from that second table, which remembers the old keys. The numbers must be
 * complete before the first row moves, since they are counted from the rows as they stood.
 */
#include "ImportReturnLinks.h"

#include "ImportAppliedForKeys.h"
#include "ImportPeople.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "TextHelpers.h"

#include <QByteArrayView>
#include <QStringList>

#include <optional>

#include <sqlite3.h>

namespace {

const QString kFound = QStringLiteral("temp.tallyform_import_linked");
// The index statements and the correlated subqueries below repeat this name bare, as
// tallyform_import_moved, so a rename must reach those literals too.
const QString kMoved = QStringLiteral("temp.tallyform_import_moved");

// The tables that hold more lines of the returns of `table`, as the registry gives them.
QList<const SchemaTable*> continuationTables(const QString& table)
{
    QList<const SchemaTable*> tables;
    const SchemaRegistry& registry = SchemaRegistry::instance();
    const SchemaTable* returns = registry.table(table);
    // Without a registry entry or a form key there is nothing to match continuation tables by, and
    // only the returns themselves are moved.
    if (!returns || returns->FormKey.isEmpty())
        return tables;
    for (const SchemaTable& each : registry.tables()) {
        if (each.Kind == TableKind::Continuation && each.FormKey == returns->FormKey)
            tables.append(&each);
    }
    return tables;
}

// The returns of a TIN other than "APPLIED FOR" that stand on a recipient other than the
// lowest of their person's (ImportPeople, as the new returns find theirs).
void findReturnsOfTins(DBObj& db, qint64 payer, const ImportLinkedReturns& r, const QString& returns, const QString& label)
{
    const ReturnRecipientColumns& c = r.recipient;
    // The literal '' keeps the second line at column 6 when the table has none, so the column
    // positions below hold either way.
    const QString name2 = c.name2.isEmpty() ? QStringLiteral("''") : c.name2;
    // The people are read only once a return is there to find its person.
    std::optional<ImportPeople> people;
    std::optional<ImportRows> found;
    // The views point into SQLite's memory for the current row and end with the next step, so the
    // key must be built before reading on. The text is fetched before its length so that the
    // length counts UTF-8 bytes; a NULL gives an empty view.
    auto bytes = [](sqlite3_stmt* row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? QByteArrayView(text, sqlite3_column_bytes(row, column)) : QByteArrayView();
    };
    try {
        // A NULL TIN passes neither this <> nor the = of the other search, so such a return keeps
        // its recipient.
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT rowid, PERSID, ID_CLIENT, ") + c.tin + QStringLiteral(", ") + c.firstName
                                  + QStringLiteral(", ") + c.lastName + QStringLiteral(", ") + name2 + QStringLiteral(" FROM ")
                                  + returns + QStringLiteral(" WHERE COMPFEDID = ? AND ") + c.tin
                                  + QStringLiteral(" <> 'APPLIED FOR'"));
        read.Bind({payer});
        QByteArray key;
        while (read.Step()) {
            sqlite3_stmt* row = read.handle();
            if (!people) {
                if (r.byTinAlone)
                    people.emplace(ImportPeople::ofTins(db, payer, label));
                else
                    people.emplace(db, payer,
                                   c.name2.isEmpty() ? ImportPeople::SecondLine::NotCompared : ImportPeople::SecondLine::Compared,
                                   label);
                found.emplace(db,
                              QStringLiteral("INSERT INTO ") + kFound
                                  + QStringLiteral(" (rid, was, n, target) VALUES (?, ?, ?, ?)"),
                              label);
            }
            key.resize(0);
            people->appendKey(key, bytes(row, 3), bytes(row, 4), bytes(row, 5), bytes(row, 6));
            const qint64 target = people->of(key);
            const bool onNoOne = sqlite3_column_type(row, 1) == SQLITE_NULL;
            // A target of 0 is no person. A return on recipient 7 whose person is 3 is noted with
            // was 7 and target 3; one already on 3 is skipped, and one with a NULL PERSID is noted
            // for whichever person is found.
            if (target == 0 || (!onNoOne && sqlite3_column_int64(row, 1) == target))
                continue;
            found->run({sqlite3_column_int64(row, 0), read.Column(1), read.Column(2), target});
        }
    } catch (const DbError&) {
        throw ImportFailure(label);
    }
}

// The same for the returns of the TIN applied for, each found by its key.
void findReturnsAppliedFor(DBObj& db, qint64 payer, const ImportLinkedReturns& r, const QString& returns, const QString& label)
{
    // The -1 sets no upper row bound, so all of the payer's applied-for recipients are read.
    const ImportAppliedForPeople people(ReadImportAppliedForRecipients(db, payer, -1, label));
    if (people.isEmpty())
        return;
    const ReturnRecipientColumns& c = r.recipient;
    const QList<ImportAppliedForRow> rows = ReadImportAppliedForRows(
        db,
        QStringLiteral("SELECT rowid, PERSID, ID_CLIENT, ")
            + ImportAppliedForNamesSql(QString(), c.firstName, c.middleName, c.lastName, c.suffix, c.name2)
            + QStringLiteral(" FROM ") + returns + QStringLiteral(" WHERE COMPFEDID = ? AND ") + c.tin
            + QStringLiteral(" = 'APPLIED FOR'"),
        {payer}, 2, label);
    ImportRows found(db, QStringLiteral("INSERT INTO ") + kFound + QStringLiteral(" (rid, was, n, target) VALUES (?, ?, ?, ?)"),
                     label);
    for (const ImportAppliedForRow& row : rows) {
        // Without a second name line in the table, a return can match a person who has one only if
        // that person is the single one of those names.
        const qint64 target = people.lowestKey(c.name2.isEmpty() ? people.keyWithoutSecondLine(row.key) : row.key);
        const QVariant was = row.values.value(0);
        if (target != 0 && (was.isNull() || was.toLongLong() != target))
            found.run({row.rowId, was, row.values.value(1), target});
    }
}

} // namespace

void LinkImportOlderReturns(DBObj& db, qint64 payer, const ImportLinkedReturns& r, const QString& label)
{
    const QString returns = Bracket(r.table);
    // A failure leaves this function before its closing drops, so a table of an earlier run may
    // still be on the connection.
    ImportExec(db, QStringLiteral("DROP TABLE IF EXISTS ") + kFound, {}, label);
    // The two searches read disjoint TINs, so no return is inserted twice under the primary key
    // rid. The untyped columns keep was and n as they are bound.
    ImportExec(db, QStringLiteral("CREATE TABLE ") + kFound + QStringLiteral(" (rid INTEGER PRIMARY KEY, was, n, target)"), {},
               label);
    findReturnsOfTins(db, payer, r, returns, label);
    findReturnsAppliedFor(db, payer, r, returns, label);
    const bool anyMoves =
        ImportScalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + kFound + QLatin1Char(')'), {}, label).toLongLong() != 0;
    if (!anyMoves) {
        ImportExec(db, QStringLiteral("DROP TABLE ") + kFound, {}, label);
        return;
    }
    // The moves in the order they are numbered in: by the recipient they move to, then as
    // they stood.
    ImportExec(db, QStringLiteral("DROP TABLE IF EXISTS ") + kMoved, {}, label);
    // The insert that follows leaves out seq, so SQLite numbers the rows 1, 2, 3 in the order they
    // arrive.
    ImportExec(db,
               QStringLiteral("CREATE TABLE ") + kMoved
                   + QStringLiteral(" (seq INTEGER PRIMARY KEY, rid INTEGER UNIQUE, was, n, target, number INTEGER)"),
               {}, label);
    // Sorting by target first makes each recipient's rows a run of consecutive seq, which the
    // numbering relies on. The cast puts number 10 after 9; as text it would come before 2.
    ImportExec(db,
               QStringLiteral("INSERT INTO ") + kMoved + QStringLiteral(" (rid, was, n, target) SELECT rid, was, n, target FROM ")
                   + kFound + QStringLiteral(" ORDER BY target, was, CAST(n AS INTEGER), rid"),
               {}, label);
    ImportExec(db, QStringLiteral("DROP TABLE ") + kFound, {}, label);
    // CREATE INDEX takes the schema on the index name only, so the table is named bare. This index
    // serves the lowest seq of a target, the next one the lookup of a continuation row's old key.
    ImportExec(db, QStringLiteral("CREATE INDEX temp.tallyform_import_moved_target ON tallyform_import_moved (target, seq)"), {},
               label);
    ImportExec(db, QStringLiteral("CREATE INDEX temp.tallyform_import_moved_from ON tallyform_import_moved (was, n)"), {}, label);
    // The highest number a recipient keeps of the rows that stay on it: of its returns, and
    // of the rows of each continuation table.
    const QList<const SchemaTable*> continuations = continuationTables(r.table);
    // Returns that leave the target do not count, so their numbers can be given out again. MAX
    // over no rows is NULL, which ifnull turns into 0, so numbering then starts at 1. ?1 is the
    // payer in each of these subqueries and is bound once.
    QStringList highest{QStringLiteral("ifnull((SELECT MAX(CAST(t.ID_CLIENT AS INTEGER)) FROM ") + returns
                        + QStringLiteral(" t WHERE t.COMPFEDID = ?1 AND t.PERSID = tallyform_import_moved.target AND t.rowid "
                                         "NOT IN (SELECT rid FROM ")
                        + kMoved + QStringLiteral(")), 0)")};
    for (const SchemaTable* continuation : continuations) {
        const QString& payerKey = continuation->PayerKeyColumn;
        const QString& persId = continuation->RecipientKeyColumn;
        const QString& number = continuation->ReturnKeyColumn;
        // A continuation row stays when no moved return had its old recipient and number. Counting
        // it keeps a moved return off the number of rows that are not its own: with returns up to
        // 2 and such a row at 5, the next number is 6.
        highest.append(QStringLiteral("ifnull((SELECT MAX(CAST(c.") + number + QStringLiteral(" AS INTEGER)) FROM ")
                       + Bracket(continuation->name()) + QStringLiteral(" c WHERE c.") + payerKey + QStringLiteral(" = ?1 AND c.")
                       + persId + QStringLiteral(" = tallyform_import_moved.target AND NOT EXISTS (SELECT 1 FROM ") + kMoved
                       + QStringLiteral(" m WHERE m.was = c.") + persId + QStringLiteral(" AND m.n = c.") + number
                       + QStringLiteral(")), 0)"));
    }
    // In SQLite max with a single argument is the aggregate function, so one term alone is used
    // bare.
    const QString highestOfTarget = highest.size() == 1 ? highest.first()
                                                        : QStringLiteral("max(") + highest.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The new number is the place in the target's run added to the highest number kept there. For
    // a target with seq 3 and 4 and a highest of 2, that is 3 + 1 - 3 + 2 = 3 and 4 + 1 - 3 + 2 =
    // 4.
    ImportExec(db,
               QStringLiteral("UPDATE ") + kMoved + QStringLiteral(" SET number = seq + 1 - (SELECT MIN(m.seq) FROM ") + kMoved
                   + QStringLiteral(" m WHERE m.target = tallyform_import_moved.target) + ") + highestOfTarget,
               {payer}, label);
    for (const SchemaTable* continuation : continuations) {
        const QString& payerKey = continuation->PayerKeyColumn;
        const QString& persId = continuation->RecipientKeyColumn;
        const QString& number = continuation->ReturnKeyColumn;
        const QString table = Bracket(continuation->name());
        // A NULL was equals nothing, so a return that stood on no recipient brings no continuation
        // rows along.
        const QString ofRow = QStringLiteral(" m WHERE m.was = ") + table + QLatin1Char('.') + persId + QStringLiteral(" AND m.n = ")
                              + table + QLatin1Char('.') + number;
        // One statement per table moves each row once, judged by its old key. A return going from
        // recipient 5 to 3 may get the number 2 that another return gives up there; done return by
        // return, its rows could be carried off again with that other one. Where two returns
        // shared an old key, the one with the lower seq takes the rows.
        ImportExec(db,
                   QStringLiteral("UPDATE ") + table + QStringLiteral(" SET (") + persId + QStringLiteral(", ") + number
                       + QStringLiteral(") = (SELECT m.target, CAST(m.number AS TEXT) FROM ") + kMoved + ofRow
                       + QStringLiteral(" ORDER BY m.seq LIMIT 1) WHERE ") + payerKey + QStringLiteral(" = ? AND EXISTS (SELECT 1 FROM ")
                       + kMoved + ofRow + QLatin1Char(')'),
                   {payer}, label);
    }
    // Changing the keys leaves the rowids alone, so rid still finds each return, and it already
    // confines the update to the payer's rows.
    ImportExec(db,
               QStringLiteral("UPDATE ") + returns + QStringLiteral(" SET (PERSID, ID_CLIENT) = (SELECT target, CAST(number AS TEXT) FROM ")
                   + kMoved + QStringLiteral(" WHERE rid = ") + returns + QStringLiteral(".rowid) WHERE rowid IN (SELECT rid FROM ")
                   + kMoved + QLatin1Char(')'),
               {}, label);
    ImportExec(db, QStringLiteral("DROP TABLE ") + kMoved, {}, label);
}
