#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "OpenDataFile.h"
#include "PriorYearData.h"

// The current data file beside last year's "W2014.mdb", made with a key of its own and
// holding three payers (one with both an EIN and an SSN), their recipients and returns,
// a state ID, an alignment row and an e-file account.
class PriorYearFile : public OpenDataFile {
protected:
    void SetUp() override;
    void TearDown() override;

    PriorLink link() { return LinkPreviousData(db, priorPath, priorKey); }
    // Whether any file is attached beside the data file.
    bool attached();
    // Runs a statement on last year's file; `unchecked`, without its check constraints,
    // as a file the program did not write may hold what they refuse.
    void inPriorFile(const QString& sql, const QVariantList& values = {}, bool unchecked = false);
    // The payer of last year's file with that key as PriorPayersToOffer offers it; none
    // when it is not offered.
    std::optional<PriorPayer> offeredPayer(qint64 companyId);

    QString priorPath;
    const QByteArray priorKey = QByteArrayLiteral("last year's key");
};
