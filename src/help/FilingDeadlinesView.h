#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "TextEmphasis.h"

class DBObj;

// What the filing-deadlines window shows: the rows of FilingDeadlines in ID_Number
// order, every row whatever its SoftwareVersion, and the fixed footnotes and note.

struct DeadlineRow {
    QString FormType;
    QString RecipientCopy;
    QString PaperFiling;
    QString ElectronicFiling;
};

// "Select FormType, RecipientCopy, PaperFiling, ElectronicFiling From FilingDeadlines
// ORDER BY ID_Number;"
QString DeadlinesStatement();
// The rows in ID_Number order, NULL read as empty text; nothing when they cannot be read.
std::optional<QList<DeadlineRow>> LoadDeadlines(DBObj& db);
// The four column captions, with their runs of blanks.
QStringList DeadlineColumnCaptions();
// The two footnotes of the "*" and "**" marks.
QString DeadlineFootnotes();
// The weekend-and-holiday note: red, "Note:" bold red.
EmphasizedText DeadlineNote();
