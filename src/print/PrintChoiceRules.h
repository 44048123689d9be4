#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "PrintContext.h"

class DBObj;

// Small rules of the print screen's recipient lists and its e-file checks.

// The number of list entries Select All selects for the batch size box's text: every
// entry when the text is exactly "0" or blank after trimming, else the first
// min(batch size, entries) ("00" is the value 0: none).
qint64 SelectAllCount(const QString& batchText, qint64 entries);

// The notice the print commands show about Copy A of e-filed returns.
enum class CopyANotice {
    None,            // Copy A not ticked
    DuplicateWarning,   // a chosen return is marked for e-file
    EfileNotice,     // none is: the show-once e-file notice
};

// Whether any chosen return of the payer is marked for e-file (EFILE "Y"). The void
// and totals lines of a print run (record 99999, returns "98" and "99") are no returns
// and are not looked at. None when the query failed.
std::optional<bool> AnyChosenEfiled(DBObj& db, const PrintContext& context);
// The notice for the chosen returns; None as well when the query failed.
CopyANotice CopyANoticeFor(DBObj& db, const PrintContext& context);

QString EfiledCopyAWarningText();
