#pragma once

#include "ListLine.h"
#include "StoredRows.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class DBObj;
class Prompter;

// The navigator's two lists while a summary screen shows (lstEmployee, lstFinishedW2).
struct SummaryLists {
    std::vector<ListLine> recipients;
    std::vector<ListLine> finished;
};

// Where a rebuild shows what it writes ("Create 1094-B info"), and the empty text when it
// is done: the main window's progress display.
using SummaryStatus = std::function<void(const QString&)>;

// The transmittal procedures the navigator runs: the summaries a saved or voided return
// feeds, and the work rows the summary screens bind. They belong to the form modules,
// which the navigator does not link; whoever makes the navigator hands it these.
class SummaryProcedures {
public:
    virtual ~SummaryProcedures() = default;

    // BuildTemp1096: the payer's paper 1096 row of the form type recomputed from its
    // finished paper returns, `status` showing what it writes. False when a statement
    // failed.
    virtual bool BuildTemp1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                               const SummaryStatus& status) = 0;
    // The stored rows BuildTemp1096 of the payer and form type can change, so that the
    // void of a return can keep them as they were.
    virtual std::vector<RowScope> RowsOfBuildTemp1096(qint64 payerKey, const QString& formKey) = 0;
    // Build1094B: the payer's [1094B] row from its finished 1095-B returns.
    virtual bool Build1094B(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) = 0;
    // Build1094C and Build1094CCorrected: the payer's [1094C] rows from its finished
    // 1095-C returns, not corrected and corrected.
    virtual bool Build1094C(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) = 0;
    virtual bool Build1094CCorrected(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) = 0;

    // The work rows the summary screens bind for a payer. Each tells the user itself
    // when the payer has nothing to show; True when the row is there.
    virtual bool CreateW3All(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey) = 0;   // TempW3
    virtual bool Load1094B(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey) = 0;     // Temp1094B
    virtual bool Load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey) = 0;     // Temp1094C
    // Create1096Totals: the payer's totals of one form type into Temp1096.
    virtual bool Create1096Totals(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey,
                                  const QString& formKey) = 0;

    // List1096Payees: the payer's recipients without a return of the form type and its
    // finished returns of it, in the sort the sort box names. No value when the lists are
    // to stay as they are.
    virtual std::optional<SummaryLists> List1096Payees(DBObj& db, std::optional<qint64> payerKey,
                                                       const QString& formKey, const QString& sortText) = 0;
};
