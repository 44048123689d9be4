#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

#include "ImportErrorList.h"
#include "ImportFieldFit.h"

class DBObj;
struct ImportForm;
struct ImportRun;

// The rows of a sheet or a text file that cannot be imported as they stand: a NUL in any
// value, which the database cannot take, or another control character in a name, an
// address, a code or an ID, which print and e-file records cannot carry (and typing
// cannot give). Each is staged without its control characters, then taken out again with
// an error row of its own that names where it stands and why; the other rows are
// imported. A text file's reader adds the lines it cannot take whole.

// A row taken out: its place among the rows handed to the stage, the staged row it
// became, why it is taken out ("holds a control character (U+0009)") and, for one that
// stands for several lines, its whole message, which then names them itself; for one
// that holds a value that does not fit its field, that value and field.
struct StagedRowTakenOut {
    qsizetype index = 0;
    qint64 rowId = 0;
    QString reason;
    QString message = {};
    ImportMisfit misfit = {};
};

// Which values of a row answer to the control-character rule, by position: those of the
// names, addresses, codes and IDs. Amounts and marks do not: the clean-up makes a number
// or a mark of them, and says of an amount that is none that it is not a number.
class ImportTextColumns {
public:
    ImportTextColumns() = default;
    // The form's fields in the order the row gives their values.
    ImportTextColumns(const ImportForm& form, const QStringList& fields);
    // Every value up to `count`.
    static ImportTextColumns all(qsizetype count);
    // The listed positions, the recipient's TIN at `tin` (-1: unknown).
    explicit ImportTextColumns(QList<bool> text, qsizetype tin = -1) : m_text(std::move(text)), m_tin(tin) {}

    bool holdsText(qsizetype column) const { return column < m_text.size() && m_text[column]; }
    // Where the row gives the recipient's TIN (the form's fields only); -1 where unknown.
    qsizetype tinColumn() const { return m_tin; }

private:
    QList<bool> m_text;
    qsizetype m_tin = -1;
};

// Why the row cannot be imported as it stands: "holds a control character (NUL)" for a
// NUL in any value, "... (U+0009)" for the first other one in a text column; empty
// when it can.
QString ImportRowFault(const QStringList& row, const ImportTextColumns& textColumns);
// The row with its control characters left out, as its error row shows it.
QStringList ImportRowWithoutControlCharacters(QStringList row);

// Why a row that holds a value is no return of a recipient, before any check of its
// values: "holds no TIN" where it holds none (`holdsTin` false), "holds no recipient
// name" where it gives its recipient no first name, last name or second name line, which
// the recipient screen refuses (RecipientHasName); empty for any other row.
QString ImportRecipientRowFault(bool holdsTin, const QString& firstName, const QString& lastName, const QString& name2);

// The rows a stage step stages, one after another: with `takenOut`, a row that cannot be
// imported as it stands is staged without its control characters and listed there once
// its insert has run; without, such a row stops the stage with an ImportFailure that
// names it ("Row 3 holds a control character (U+0009)", counted among the rows handed
// over) and every other row is staged as it stands.
class ImportRowsToStage {
public:
    ImportRowsToStage(DBObj& db, QList<StagedRowTakenOut>* takenOut, ImportTextColumns textColumns)
        : m_db(db), m_takenOut(takenOut), m_textColumns(std::move(textColumns)), m_readTins(db)
    {
    }

    // What to stage for `row`, the `index`-th of the rows handed to the stage; a
    // `reason` of the caller's own takes it out as well, listed with `message` where
    // that is given, and so does a value that does not fit its field (`misfit`), where
    // the row holds no control character.
    const QStringList& row(const QStringList& row, qsizetype index, const QString& reason = QString(),
                           const QString& message = QString(), const ImportMisfit& misfit = {});
    // Whether that row is taken out.
    bool takingOut() const { return !m_reason.isEmpty(); }
    // After the insert of that row: lists it when it is taken out, and keeps its TIN as
    // the row gave it for the error list.
    void staged();

private:
    DBObj& m_db;
    QList<StagedRowTakenOut>* m_takenOut;
    ImportTextColumns m_textColumns;
    QStringList m_cleaned;
    qsizetype m_index = 0;
    QString m_reason;
    QString m_message;
    ImportMisfit m_misfit;
    ImportReadTins m_readTins;
    QString m_readTin;
};

// The staged rows taken out: read for their error rows and deleted before the clean-up,
// which so neither checks them nor clears their error rows away, and listed once it is
// done, each named by `what` ("Row", "Line") and the number `number` gives its place
// among the rows. They are rows of the file all the same: those whose TIN reads as one
// are set aside beside the staging table, with the TIN in its stored form, and the run's
// `rowsTogether` names the view of both that the clean-up's checks of a TIN's rows
// together read (a TIN the form takes once, one name per TIN, the warnings of a TIN's
// rows, the error rows of a refused TIN); no check of a row's own values sees them. A
// form whose checks reject a recipient by TIN (ImportForm::takenOutRowTakesItsTin) has the
// other staged rows of such a row's TIN leave with it. Failures are ImportFailure under
// `step`.
class ImportRowsTakenOut {
public:
    ImportRowsTakenOut(DBObj& db, ImportRun& run, const ImportForm& form, const QList<StagedRowTakenOut>& rows,
                       const QString& what, const std::function<qint64(qsizetype index)>& number, const QString& step);
    // The rows set aside go, and the run's checks read the staging table alone again.
    ~ImportRowsTakenOut();
    ImportRowsTakenOut(const ImportRowsTakenOut&) = delete;
    ImportRowsTakenOut& operator=(const ImportRowsTakenOut&) = delete;

    // Their error rows, counted among the rows read and the errors.
    void list(ImportRun& run);

private:
    // Where the form rejects a recipient by TIN: the staged rows of the TINs of the rows
    // taken out leave with them, each listed with its TIN's message.
    void takeOutRowsOfTheirTins(const ImportForm& form, const QString& step);
    // The rows of `tins` (each staged row and its TIN) whose TIN reads as one, copied beside the staging table with the
    // TIN in the form the clean-up gives staged TINs, and the view of both made.
    void setAside(const ImportForm& form, const QList<QPair<qint64, QString>>& tins, const QString& step);

    DBObj& m_db;
    ImportRun& m_run;
    QString m_fileType;
    QList<QVariantList> m_rows;   // the error list's values of each, its message last
    bool m_setAside = false;
};

// "Line 3 holds a control character (NUL) and was not imported", or "Row 3 ...": the
// message of a row taken out, named by what it is, its number and why; where the whole
// would not fit the error list's notes, without " and was not imported" (ImportNotesRoom).
QString ImportTakenOutRowMessage(const QString& what, qint64 number, const QString& reason);
