#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "EfileCollection.h"
#include "JobOutcome.h"

class DBObj;

// The returns one submission files: the payers in order and, in single-payer mode, the
// chosen returns (recipient and return number) of the one payer.
struct EfileSelection {
    bool SinglePayer = false;
    QList<qint64> Payers;
    QList<QPair<qint64, QString>> Returns;   // single-payer mode only
};

// The data part of a submission, as one unit of work: empties the form type's work
// table, collects and marks each payer's returns, completes the payer columns and
// rebuilds the payer's e-file and paper totals (the W-3 for the W-2, the 1096 for the
// others). Answers the number of work rows, or nothing when a step failed: then
// everything was rolled back (no return marked, no work row, no totals changed) and the
// failure is in the SQL error log. `status` follows the collection, `totalsStatus` the
// totals' rebuild ("Update 1096 info").
std::optional<int> PrepareEfileData(DBObj& db, const EfileForm& form, const EfileSelection& selection,
                                    const std::function<void(const QString&)>& status = {},
                                    const std::function<void()>& processEvents = {},
                                    const std::function<void(const QString&)>& totalsStatus = {});

// What the user is told when a submission fails before its upload, which then never
// starts: what failed (`what`), and that nothing was uploaded or marked as e-filed.
JobOutcome EfileSubmissionFailure(const QString& what);
// What failed when the data file refused the collection of the returns (its statements,
// the totals' rebuild or the unit of work around them): the error's number, "  -  " and
// its description (ended as a sentence), as the program tells a refused statement; where
// a step failed without one (number 0), that the chosen returns could not be collected.
QString EfileCollectionFailure(int number, const QString& description);

// Takes e-filed returns back, as one unit of work: multiple-payer mode, every return of
// each payer; single-payer mode, the chosen returns of the one payer. Each payer's Filed
// mark is cleared and its e-file and paper totals rebuilt. False, with nothing changed,
// when a step failed.
bool ResetEfiledSelection(DBObj& db, const EfileForm& form, const EfileSelection& selection,
                          const std::function<void(const QString&)>& status = {});

// Rebuilds the payer's e-file totals of the form type, then its paper totals.
bool RebuildEfileTotals(DBObj& db, const EfileForm& form, qint64 payerId,
                        const std::function<void(const QString&)>& status = {});

// The payer's register rows of the form key, Filed or not (label "SetEFile Payers" /
// "ResetEFile Payers").
bool SetPayerFiled(DBObj& db, qint64 payerId, const QString& formKey, bool filed);
