#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "HeldDataFileOnADesktop.h"
#include "WriterProcess.h"

// An import into the first payer's 1099-MISC returns of two records of recipients the
// data file does not know: Ann Quillan's, box 1 150, and Bo Vanterpool's, box 1 275.50.
class MiscImportOnADesktop : public HeldDataFileOnADesktop {
protected:
    // The returns of the two recipients the import brings.
    QString storedImported() const
    {
        return storedValue(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] r JOIN PERSON p ON p.PersID = r.PERSID "
                                          "AND p.COMPANYID = r.COMPFEDID WHERE r.COMPFEDID = 1 "
                                          "AND UPPER(p.LNAME) IN ('QUILLAN', 'VANTERPOOL')"));
    }
    // The first payer's 1099-MISC returns.
    QString storedReturns() const
    {
        return storedValue(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE COMPFEDID = 1"));
    }
    // Box 1 of the return of the recipient whose last name reads `last` in capitals.
    QString storedRents(const QString& last) const
    {
        const QList<QStringList> rows
            = readDataFile(QStringLiteral("SELECT RENTS FROM [1099MISC] r JOIN PERSON p ON p.PersID = r.PERSID "
                                          "AND p.COMPANYID = r.COMPFEDID WHERE r.COMPFEDID = 1 AND UPPER(p.LNAME) = ?"),
                           {last});
        return rows.isEmpty() || rows[0].isEmpty() ? QStringLiteral("(none)") : rows[0][0];
    }
    // The import started by `give` while another program reads the data file: told as
    // not done, with the step that failed and the reason, and nothing of it stored.
    void expectRefusedWhileAnotherProgramReads(const std::function<::testing::AssertionResult()>& give)
    {
        const QString before = storedReturns();
        ASSERT_TRUE(refusedWhileAnotherProgramReads(
            give, QStringLiteral("could not be completed"),
            {QStringLiteral("The import could not be completed and nothing was changed."),
             QStringLiteral("The step that failed: ")}));
        EXPECT_EQ(storedImported(), QStringLiteral("0"));
        EXPECT_EQ(storedReturns(), before);
    }
};
