#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "SaveOutcome.h"

class DBObj;

// One free-text note per payer, kept in CompanyNotes with the stored-text convention
// (apostrophes stored as double quotes).

// The most characters a note holds: the width of its column.
int CompanyNoteLimit();

// The payer key of the notes screen's key box: its digits, or none for an empty or
// non-numeric text.
std::optional<qint64> CompanyNoteKey(const QString& text);

// The payer's note as shown (apostrophes turned back); none when the payer has no row
// or the read fails. A NULL note reads as the empty text.
std::optional<QString> LoadCompanyNote(DBObj& db, qint64 companyId);

// Replaces the payer's note: the delete and the insert are one unit of work, so a failed
// write leaves the old note. Not kept on failure, with the reason the data file gave.
WorkOutcome SaveCompanyNote(DBObj& db, qint64 companyId, const QString& notes);
