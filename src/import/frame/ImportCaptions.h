#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "ImportCaptionList.h"

class DBObj;
struct ImportForm;
struct ImportRun;

// Showing an import's progress captions (ImportCaptionList says which a form shows).

// Shows the captions of many rows: `text` followed by each row's value, drawn as the
// first row comes, then at most every 50 ms, and for the last row at `finish()`.
class ImportRowCaptions {
public:
    ImportRowCaptions(const ImportRun& run, const QString& text);
    // The next row's value: its UTF-8 bytes, or a number.
    void row(QByteArrayView utf8);
    void row(qint64 number);
    // Draws the last row's caption when it has not been drawn.
    void finish();

private:
    bool due();
    void draw();

    const ImportRun& m_run;
    QString m_text;
    QByteArray m_bytes;
    qint64 m_number = 0;
    bool m_isNumber = false;
    bool m_pending = false;
    bool m_drawnOnce = false;
    QElapsedTimer m_drawn;
};

// Shows `text` followed by the first column of every row `sql` gives (with `params`
// bound), in order. A failed read is thrown as ImportFailure under `description`.
void ShowImportRowCaptions(DBObj& db, const ImportRun& run, const QString& text, const QString& sql,
                           const QVariantList& params, const QString& description);

// Shows, in order, the form's captions of `stage` for the run's payer's staged rows;
// `rejected` holds the TINs a Rejected caption shows. A failed read is thrown as
// ImportFailure.
void ShowImportCaptions(DBObj& db, const ImportRun& run, const ImportForm& form, ImportStage stage,
                        const QStringList& rejected = {});
