#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DBObj;
class Prompter;

// The list fills and the unsaved-data question the payer, state ID, overview and
// recipient screens share. They hand back entries; the screens put them into their
// combo boxes.

// An empty entry, then every distinct non-null value of `column` in `table` (a stored empty
// text among them), in ascending order. Table and column are the program's own names, never
// user text.
// A table that cannot be read gives the empty entry alone (the failure is logged by
// the database object).
QStringList FillDistinctList(DBObj& db, const QString& table, const QString& column);

// One entry of a code list: the text shown ("CANADA    --  CA     ") and its parts.
// The code travels with the entry as item data; nothing reads it back from the text.
struct CodeListEntry {
    QString text;
    QString name;
    QString code;
};

// The shown text of a code-list entry: the name, two blanks, "  --  ", the code and
// five blanks.
QString CodeListText(const QString& name, const QString& code);

// One entry per row of `table` with a name, in the order of `orderColumn`; names and
// codes through UnquoteFromSql, a Null code taken as empty. No empty entry.
QList<CodeListEntry> FillCodeList(DBObj& db, const QString& table, const QString& codeColumn,
                                  const QString& nameColumn, const QString& orderColumn);

// The position of the first entry whose beginning, as long as `text`, equals `text`
// without regard to case; -1 when none does. An empty text matches the first entry.
qsizetype FirstEntryStartingWith(const QStringList& entries, const QString& text);

// The question a screen asks when it is closed through its close box: with an empty
// TIN box the unsaved-edits flag is cleared first; while the flag is set the user is
// asked whether to go back and save. True when the answer is Yes (the close is then
// cancelled).
bool CheckUnsavedData(Prompter& prompter, const QString& title, const QString& tinText, bool& unsavedEdits);
