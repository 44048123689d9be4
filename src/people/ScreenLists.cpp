/*
 * Builds the entries for the screens' drop-down lists from database tables, finds an entry by how
 * its text begins, and asks about unsaved edits. The texts made by CodeListText are what
 * FirstEntryStartingWith later searches, so the name has to stay at the front of them.
 */
#include "ScreenLists.h"

#include "DBObj.h"
#include "Prompter.h"
#include "TextHelpers.h"

namespace {

constexpr int kSnapshot = 4;

QString columnOf(const QString& table, const QString& column)
{
    return QStringLiteral("[") + table + QStringLiteral("].[") + column + QStringLiteral("]");
}

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

}

QStringList FillDistinctList(DBObj& db, const QString& table, const QString& column)
{
    // The list starts with one empty entry, so a caller gets a blank choice even when the query
    // cannot be opened.
    QStringList entries{QString()};
    const QString field = columnOf(table, column);
    // COUNT of a column skips Nulls, so the HAVING clause drops the Null group, while GROUP BY
    // leaves each value once.
    const QString sql = QStringLiteral("SELECT ") + field + QStringLiteral(" FROM [") + table
        + QStringLiteral("] GROUP BY ") + field + QStringLiteral(" HAVING COUNT(") + field
        + QStringLiteral(") > 0 ORDER BY ") + field;
    RecordSet rows;
    if (!db.OpenRecordSet(rows, sql, kSnapshot))
        return entries;
    while (!rows.IsEOF()) {
        const QVariant value = rows.Value(0);
        if (!value.isNull())
            entries.append(value.toString());
        rows.MoveNext();
    }
    db.CloseRecordSet(rows);
    return entries;
}

QString CodeListText(const QString& name, const QString& code)
{
    return name + QStringLiteral("  ") + QStringLiteral("  --  ") + code + QStringLiteral("     ");
}

QList<CodeListEntry> FillCodeList(DBObj& db, const QString& table, const QString& codeColumn,
                                  const QString& nameColumn, const QString& orderColumn)
{
    QList<CodeListEntry> entries;
    const QString sql = QStringLiteral("SELECT ") + columnOf(table, nameColumn) + QStringLiteral(", ")
        + columnOf(table, codeColumn) + QStringLiteral(", ") + columnOf(table, orderColumn)
        + QStringLiteral(" FROM [") + table + QStringLiteral("] ORDER BY ") + columnOf(table, orderColumn);
    RecordSet rows;
    if (!db.OpenRecordSet(rows, sql, kSnapshot))
        return entries;
    while (!rows.IsEOF()) {
        // An entry without a name is left out; one with a Null code stays, with an empty code.
        if (!rows.Value(0).isNull()) {
            CodeListEntry entry;
            entry.name = UnquoteFromSql(textOf(rows.Value(0)));
            entry.code = UnquoteFromSql(textOf(rows.Value(1)));
            entry.text = CodeListText(entry.name, entry.code);
            entries.append(entry);
        }
        rows.MoveNext();
    }
    db.CloseRecordSet(rows);
    return entries;
}

qsizetype FirstEntryStartingWith(const QStringList& entries, const QString& text)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // An entry shorter than the text cannot match, since left then returns the whole entry.
        // Where several entries match, list order decides: "NIGER" finds "NIGERIA" if that comes
        // first. Empty text matches entry 0, so callers must rule it out beforehand.
        if (entries.at(i).left(text.size()).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool CheckUnsavedData(Prompter& prompter, const QString& title, const QString& tinText, bool& unsavedEdits)
{
    // Without a TIN the caller's flag itself is cleared, not just ignored. False therefore means
    // either nothing to save or an answer other than Yes, and in the second case the flag stays
    // set.
    if (tinText.isEmpty())
        unsavedEdits = false;
    if (!unsavedEdits)
        return false;
    Message question;
    question.text = QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue.");
    question.title = title;
    question.icon = MsgIcon::Question;
    question.buttons = MsgButtons::YesNo;
    return prompter.show(question) == MsgResult::Yes;
}
