#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

class DBObj;
struct ImportRun;

// The error pass of the health-coverage import checks. A check records each failing
// staged row's TIN with a code in PayeeCntErr; at the end of the pass every staged row
// of the payer with a recorded TIN is listed in the import error list (TempPayeeErr),
// once for each code of its TIN, and each code is then replaced by its message. A row
// whose TIN is applied for (staged empty) is one person of its own, whatever other row
// shares the empty TIN: it alone is listed for its codes, and it alone leaves. Only
// the error rows this import wrote are ever rewritten, counted or used to reject
// staged rows: an earlier import's rows, of any payer or form, stay as they are.
// Failures are ImportFailure.

// Which columns of the error list a pass fills: the short set leaves out the second
// name and address lines, the long set writes them empty.
enum class ErrorColumns { Short, Long };
// How the new error rows get their code: in the insert itself; afterwards from the
// recorded codes; or afterwards, into the rows still without a note.
enum class ErrorNotes { InInsert, ByJoin, ByJoinIntoBlank };

class ImportErrorPass {
public:
    // The passes of one import over `staging` ("y151095C"), listing as `fileType`
    // ("1095-C"). The error list's rows from here on are this import's.
    ImportErrorPass(DBObj& db, ImportRun& run, const QString& staging, const QString& fileType);

    DBObj& db() const { return m_db; }
    ImportRun& run() const { return m_run; }
    const QString& staging() const { return m_staging; }

    // Shows the caption (when given) and empties PayeeCntErr.
    void BeginErrorPass(const QString& caption = QString());
    // One failure of a staged row: the code, the row's TIN and its rowid.
    void RecordErrorRow(const QString& code, const QString& tin, qint64 rowId, const QString& description);
    // Lists the staged rows of the payer whose TIN the pass recorded.
    void WriteErrorRows(ErrorColumns columns, ErrorNotes notes);
    // The code's message in place of the code, in this import's error rows.
    void SetErrorText(const QString& code, const QString& message);

    // The staged rows of every TIN this import listed for the payer leave staging; then
    // this import's error rows name each TIN as the file held it (ImportNameTinsAsRead),
    // not in the form the passes read it in.
    void RemoveListedRecipients(const QString& description);

private:
    DBObj& m_db;
    ImportRun& m_run;
    QString m_staging;
    QString m_fileType;
    qint64 m_lastRowBefore = 0;   // the error list's last rowid before this import
    QList<QVariantList> m_recorded;
    QStringList m_descriptions;
    struct AppliedFor {
        QString code;
        qint64 rowId;
    };
    QList<AppliedFor> m_appliedFor;   // the failures of rows whose TIN is applied for
};
