#pragma once

#include "SummaryProcedures.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class DBObj;
class Prompter;

// The summary procedures of one transmittal form type, as its form module provides
// them; a procedure the form type does not have is null.
struct SummaryFormProcedures {
    QString summaryKey;   // the transmittal's form key: "1096", "1094B", "1094C", "W3"
    // The payer's kept summary row rebuilt from its finished returns of a form type
    // (BuildTemp1096, Build1094B, Build1094C). False when it failed.
    // `status` shows what it writes.
    bool (*rebuild)(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                    const SummaryStatus& status) = nullptr;
    // The row of its corrected returns (Build1094CCorrected).
    bool (*rebuildCorrected)(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) = nullptr;
    // The work row its screen binds for a payer (CreateW3All, Load1094B, Load1094C, and
    // Create1096Totals for one form type). False when there is none.
    bool (*load)(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, const QString& formKey) = nullptr;
    // The navigator's lists while its screen shows (List1096Payees).
    std::optional<SummaryLists> (*lists)(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                         const QString& sortText) = nullptr;
};

// The summary procedures of the form modules (form1096, formW3, aca), one row per
// transmittal form type. The program hands it to the navigator, which links no form
// module; each member runs the procedure of its row.
class SummaryProcedureTable : public SummaryProcedures {
public:
    // Every row, in the order of the transmittals' menu items.
    static const std::vector<SummaryFormProcedures>& Rows();
    // The row of a transmittal's form key; null when it has none.
    static const SummaryFormProcedures* Row(const QString& summaryKey);

    bool BuildTemp1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                       const SummaryStatus& status) override;
    std::vector<RowScope> RowsOfBuildTemp1096(qint64 payerKey, const QString& formKey) override;
    bool Build1094B(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) override;
    bool Build1094C(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) override;
    bool Build1094CCorrected(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) override;
    bool CreateW3All(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey) override;
    bool Load1094B(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey) override;
    bool Load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey) override;
    bool Create1096Totals(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey,
                          const QString& formKey) override;
    std::optional<SummaryLists> List1096Payees(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                               const QString& sortText) override;
};
