#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "ImportFrame.h"
#include "ImportRowsTakenOut.h"
#include "TextImportFile.h"

class DBObj;
class EinPrefixLookup;
struct ImportForm;
struct ImportRun;

// The import of delimited text files of returns: their records staged by position.

// What a stage of a text file's records takes out, each with an error row of its own:
// a record that holds a control character (ImportRowFault, by the text columns in the
// order the records give their values); one that bare line ends inside its values cut
// into lines, staged whole under the first: a line short of the first line's count of
// values and the lines after it that add up to that count exactly, a cut value counted
// once (a blank line, a line of that count or more, and one with a TIN in its TIN column
// where the record holds none, are no part of such a record), or a full line and one
// value after it that begins no such record, when a line with values follows it (a
// file's last line of one value is a trailer of its own); and a line short of that
// count that is part of no such record and holds values but no TIN, which the clean-up
// would drop unseen (where `rowsWithoutTinDropped` says it does). A short line with a
// TIN is imported, its missing fields empty. With no first-line count nothing is taken
// for cut. They are listed in `rows`.
struct TextRowsTakenOut {
    QList<StagedRowTakenOut>* rows = nullptr;
    ImportTextColumns textColumns;
    qsizetype firstLineValues = 0;
    // Whether the clean-up that follows drops a row without a TIN, as the frame's does.
    bool rowsWithoutTinDropped = true;
};

// Adds one row per record to a staging table: value k to the table's k-th text field,
// cut to the field's width; values past the last field are dropped, fields past the
// last value stay empty (NULL). With `payerKey` every row takes it as its payer's key
// (the table's payer column). With `takenOut` the records it names are staged without
// their control characters and listed; without, a record that holds a NUL fails the step.
// With `form` the fields its sheet rows stage with apostrophes as double quotes are
// staged so. Failures are ImportFailure.
void StageTextRecords(DBObj& db, const QString& stagingTable, const QList<QStringList>& records,
                      std::optional<qint64> payerKey = std::nullopt, const TextRowsTakenOut* takenOut = nullptr,
                      const ImportForm* form = nullptr);
// The same for one import of the form, with the run's payer's key, the values of the
// form's columns already in the stored forms the clean-up's format pass would give them
// (the rules the stage step gives a sheet's cells) and a missing one staged empty: the
// clean-up that follows with the run's stagedInStoredForms set stores the same rows.
// False, with nothing staged, for a form where the two could differ (its columns not the
// staging table's first text fields, a field with two rules, or upper-cased or given a
// stand-in before its rule, a clean-up of its own or none).
bool StageTextRecordsInStoredForms(DBObj& db, const ImportRun& run, const ImportForm& form,
                                   const QList<QStringList>& records, const TextRowsTakenOut* takenOut = nullptr);

// The letters a to z, A to Z and the digits of a column name, in order; empty when the
// first of them is a digit.
QString CleanTextFieldName(const QString& name);
// The column names the wizard's Process repairs: a name found inside the names taken
// before it (joined with "|") takes a random number from `random` (0 up to 100) after
// it; one that loses characters in CleanTextFieldName becomes what is left, or "Field"
// and its column number when nothing is.
QStringList RepairTextFieldNames(const QStringList& names, const std::function<double()>& random);

// One import of a text file's records for the run's payer, all or nothing: the payer's
// transmittal row of the form deleted, the staging table emptied, the records staged by
// position, every staged row given the payer's key, the clean-up (for the forms whose
// text rows take one), the after-import save, the staging table emptied again. A record
// that holds a NUL, or a control character in a name, an address, a code or an ID, one
// bare line ends cut into lines, and a line that holds only part of a record leave alone,
// each with an error row that names the line it starts on.
ImportOutcome RunTextImport(DBObj& db, ImportRun& run, const ImportForm& form, const TextImportRecords& records,
                            EinPrefixLookup& prefixes);

// The text columns of the form's staging table for a text file's records, in the order
// the records give their values (the table's text fields).
ImportTextColumns TextImportTextColumns(const ImportForm& form);
