#include <gtest/gtest.h>

#include <QSet>

#include "FormTypes.h"
#include "SummaryProcedureTable.h"

// Each row serves one transmittal form type, once, and has something to run; the
// transmittals the returns are rebuilt into each have their rebuild.
TEST(SummaryProcedureTableRows, EachRowIsATransmittalWithItsProcedures)
{
    QSet<QString> seen;
    for (const SummaryFormProcedures& row : SummaryProcedureTable::Rows()) {
        SCOPED_TRACE(row.summaryKey.toStdString());
        const FormType* type = FormTypes::byKey(row.summaryKey);
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->Summary);
        EXPECT_FALSE(seen.contains(row.summaryKey));
        seen.insert(row.summaryKey);
        EXPECT_TRUE(row.rebuild || row.rebuildCorrected || row.load || row.lists);
        EXPECT_EQ(SummaryProcedureTable::Row(row.summaryKey), &row);
    }
    for (const char* rebuilt : {"1096", "1094B", "1094C"})
        EXPECT_NE(SummaryProcedureTable::Row(QLatin1String(rebuilt))->rebuild, nullptr) << rebuilt;
    EXPECT_EQ(SummaryProcedureTable::Row(QStringLiteral("1099MISC")), nullptr);
}
