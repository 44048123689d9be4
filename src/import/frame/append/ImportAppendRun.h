#pragma once

#include <QString>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
struct ImportRun;

// What the steps of one append share: the run, the form, the payer's staging and return
// tables, and what the recipient steps learn as they add the new recipients. Each step
// is one function over it; the append runs those its form takes (ImportAppendSteps), in
// their order.
class ImportAppendRun {
public:
    ImportAppendRun(DBObj& db, ImportRun& run, const ImportForm& form);

    DBObj& db;
    ImportRun& run;
    const ImportForm& form;
    const StagedRecipientFields& fields;   // the staged recipient's
    const ReturnRecipientColumns& recipient;   // the return's recipient columns
    const QString staging;                 // "y151099DIV"
    const QString returns;                 // "[1099DIV]"
    const QString flag;                    // PERSON's flag of the form, "[1099DIV]"
    const qint64 payer;

    // PERSON's last rowid before the import added a recipient: every recipient above it
    // is one this import added.
    qint64 lastRowBefore = 0;
    // The payer had no recipient before the import: the steps that bring recipients on
    // file up to date have nothing to do.
    bool firstRecipients = false;
    // No two new recipients share a TIN.
    bool tinsDistinct = true;
};
