#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class DBObj;
struct ImportForm;
struct ImportRun;

// The rows of a sheet or a text file that hold a NUL, which the database cannot take:
// each is staged without it, then taken out again with an error row of its own that names
// where it stands; the other rows are imported.

// A row that held a NUL: its place among the rows handed to the stage, and the staged
// row it became.
struct StagedRowWithNul {
    qsizetype index = 0;
    qint64 rowId = 0;
};

// Whether any value of the row holds a NUL.
bool ImportRowHoldsNul(const QStringList& row);
// The row with its NULs left out.
QStringList ImportRowWithoutNul(QStringList row);

// The rows a stage step stages, one after another: with `withNul`, a row that holds a NUL
// is staged without it and listed there once its insert has run; without, every row is
// staged as it stands.
class ImportRowsToStage {
public:
    ImportRowsToStage(DBObj& db, QList<StagedRowWithNul>* withNul) : m_db(db), m_withNul(withNul) {}

    // What to stage for `row`, the `index`-th of the rows handed to the stage.
    const QStringList& row(const QStringList& row, qsizetype index);
    // After the insert of that row: lists it when it held a NUL.
    void staged();

private:
    DBObj& m_db;
    QList<StagedRowWithNul>* m_withNul;
    QStringList m_withoutNul;
    qsizetype m_index = 0;
    bool m_nul = false;
};

// The staged rows that held a NUL: read for their error rows and taken out before the
// clean-up, which so neither checks them nor clears their error rows away, and listed
// once it is done, each with the message `message` gives its place among the rows.
// Failures are ImportFailure under `step`.
class ImportRowsTakenOut {
public:
    ImportRowsTakenOut(DBObj& db, const ImportForm& form, const QList<StagedRowWithNul>& rows,
                       const std::function<QString(qsizetype index)>& message, const QString& step);

    // Their error rows, counted among the rows read and the errors.
    void list(ImportRun& run);

private:
    DBObj& m_db;
    QString m_fileType;
    QList<QVariantList> m_rows;   // the error list's values of each, its message last
};

// "Line 3 holds a control character (NUL) and was not imported", or "Row 3 ...": the
// message of a row taken out, named by what it is and its number.
QString ImportNulRowMessage(const QString& what, qint64 number);
