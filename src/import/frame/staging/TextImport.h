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

// What a stage of a text file's records takes out, each with an error row of its own
// that names the line it starts on: a record on a line the file's encoding could not
// read (`undecoded`); a line that opens a value with the qualifier that closes no record
// (`unclosed`); a record cut into lines by line ends; a line read without a qualifier
// that holds a quote (`quoted`: "holds a quote in ACCOUNT_NO"); a line that holds more
// values than the form's layout has fields ("holds 41 values for 40 fields"), text past them
// or any value, empty ones included, past the final delimiters most of the file's lines
// write as their own; a line that shows a delimiter inside a value, judged by the file's
// lines that show none (TextImport.cpp says how): a value led by a blank after a value of
// text in a text field (`blankLed`: "may hold a delimiter in '12 ELM ST, APT 4'", a value
// padded with a blank on each side, " $500.00 ", showing none) or two values the amount kind
// reads as one amount its thousands comma split (`commas`: "may hold a delimiter in
// '1,234.56'"), named where the file's other lines write counts of their own (typed by
// hand, a final delimiter on some of them) or another count than the line's, or where the
// split puts a number's text into a mark, taken as written where they write the line's
// count (a spreadsheet's save, on every line or every line of a chunk); on a line of any
// count typed with a blank after every other delimiter a value follows, such an amount split
// at a comma without one ("ANN, LEE, 1,234.56", the same message); one that holds a control
// character (ImportRowFault, by the text columns in the order the records give their values); a
// line that stops before its TIN ("holds only part of a record"); a record holding a
// value that does not fit its field (ImportFieldFits: "Line 12: 'DENVER' does not fit
// R_STATE (2 characters)"); every other line that holds values but no TIN in its TIN
// column, in a shape a file gives one (nor the date that may stand in for it, the form's
// `tinStandIn`), whatever the form: no clean-up then drops it unseen; and a line with its
// TIN but no first name, last name or second name line of its recipient, which the
// recipient screen refuses ("holds no recipient name", ImportRecipientRowFault). The
// yardstick of a record is the form's layout (TextImportLayout). Lines are joined into
// one record, a line end having cut it, only where the joined record fits the layout
// field by field, its TIN in its place and no value too many, never a line that only
// lengthens the last value of a record that fits alone (a footer), never two lines that
// are each a record that fits on its own (a TIN in its TIN column, its values fitting;
// TextImport.cpp says when), and never a line whose own values show a delimiter inside a
// value, neither as the rest of the record before it nor as the start of one; a cut record is
// staged once, whole, and leaves listed with a message that names all its lines and what
// is known of them ("Lines 2-3 may be one cut record, TIN on 2 only: not imported"). Any
// other line is judged alone: a short line with a TIN whose values fit is a record,
// imported with its missing fields empty, whatever its neighbours hold. They are listed
// in `rows`.
struct TextRowsTakenOut {
    QList<StagedRowTakenOut>* rows = nullptr;
    ImportTextColumns textColumns;
    // The records whose line opens a value that closes no record, in order
    // (TextImportRecords).
    QList<qsizetype> unclosed = {};
    // The records on a line the file's encoding could not read, in order.
    QList<qsizetype> undecoded = {};
    // The line each record starts on (TextImportRecords); none: its place, from 1.
    QList<qint64> lines = {};
    // The records read without a qualifier that hold a value with a quote in it, in
    // order (TextImportRecords).
    QList<qsizetype> quoted = {};
    // The values led by a blank after a delimiter no qualifier encloses on a line that writes
    // one without a blank besides, and the commas after an amount with a value written right
    // against them on each side (TextImportRecords): judged by the file's lines (TextImport.cpp
    // says how), a line they show a delimiter inside a value is taken out ("may hold a
    // delimiter in '12 ELM ST, APT 4'", "may hold a delimiter in '1,234.56'").
    QList<TextImportSplitValue> blankLed = {};
    QList<TextImportCommas> commas = {};
};

// Adds one row per record to a staging table: value k to the k-th field of the layout
// (the table's text fields, or with `form` the form's); empty values past the last field
// are left out; fields past the last value stay empty (NULL), the fields no file of the
// form carries take the empty text and the form's year field `year`. A record with a
// value past the layout that holds text, or a value that does not fit its field (its
// width; with `form` its kind), cannot be imported as it stands: it is taken out with
// `takenOut`, and fails the step without; a value is never cut to fit. With `payerKey`
// every row takes it as its payer's key (the table's payer column). With `takenOut` the
// records it names are staged without their control characters and listed; without, a
// record that holds a NUL fails the step. With `form` the fields its sheet rows stage
// with apostrophes as double quotes are staged so. Failures are ImportFailure.
void StageTextRecords(DBObj& db, const QString& stagingTable, const QList<QStringList>& records,
                      std::optional<qint64> payerKey = std::nullopt, const TextRowsTakenOut* takenOut = nullptr,
                      const ImportForm* form = nullptr, const QString& year = QString());
// The same for one import of the form, with the run's payer's key and year, the values
// of the form's columns already in the stored forms the clean-up's format pass would
// give them (the rules the stage step gives a sheet's cells) and a missing one staged
// empty: the clean-up that follows with the run's stagedInStoredForms set stores the
// same rows. False, with nothing staged, for a form where the two could differ (a field
// with two rules, or upper-cased or given a stand-in before its rule, a clean-up of its
// own or none).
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
// position, every staged row given the payer's key, the clean-up the form's sheet rows
// take (its TIN rules and separators, its year; or the form's own), the after-import save, the staging table emptied again. A record
// that holds a NUL, or a control character in a name, an address, a code or an ID, one a
// line end cut short, a line that holds only part of a record, values without a TIN or
// no name of its recipient, a record holding a value that does not fit its field, one on
// a line the file's encoding could not read and one that opens a value that does not
// close leave alone, each with an error row that names the line it starts on. The errors
// counted are the records refused, however many error rows each has: the original count
// is the errors and the records imported.
ImportOutcome RunTextImport(DBObj& db, ImportRun& run, const ImportForm& form, const TextImportRecords& records,
                            EinPrefixLookup& prefixes);

// The fields of the form's import layout, which a record's values fill in order: the
// form's import columns, in the order of its template (the sheet's columns). The other
// text fields of its staging table no file of the form carries: they are staged empty,
// and the form's year field takes the run's year (the screen's year box).
QStringList TextImportLayout(const ImportForm& form);
// Their number.
qsizetype TextImportLayoutFields(const ImportForm& form);
// The options' layout for the form: its fields, where a record holds its TIN, and the rows
// of its template a filled template saved as text carries besides its returns, which are
// no records (ImportTemplateUnreadRows).
void SetTextImportLayout(TextImportOptions& options, const ImportForm& form);
// The text columns of the form's layout for a text file's records, in the order the
// records give their values.
ImportTextColumns TextImportTextColumns(const ImportForm& form);
