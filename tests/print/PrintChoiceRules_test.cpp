#include <gtest/gtest.h>

#include "OpenDataFile.h"
#include "PrintChoiceRules.h"

namespace {

TEST(SelectAllCountTest, TheBatchSizeLimitsTheSelection)
{
    const std::tuple<const char*, qint64, qint64> cases[] = {
        {"5", 12, 5}, {"20", 12, 12}, {"0", 12, 12}, {"", 12, 12}, {"   ", 12, 12}, {"00", 12, 0},
        {"5000000000", 6000000000, 5000000000},
    };
    for (const auto& [text, entries, selected] : cases)
        EXPECT_EQ(SelectAllCount(QLatin1String(text), entries), selected) << text;
}

class CopyANoticeTest : public OpenDataFile {
protected:
    void addMisc(qint64 persId, const QString& efile)
    {
        insertRow(QStringLiteral("1099MISC"),
                  {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"FINISHED", -1}, {"EFILE", efile}});
    }
    PrintContext chosen(const QList<PrintReturnKey>& keys, bool copyA = true)
    {
        PrintContext context;
        context.formKey = QStringLiteral("1099MISC");
        context.payerKey = 7;
        context.returns = keys;
        context.copyA = copyA;
        return context;
    }
};

TEST_F(CopyANoticeTest, AnEfiledReturnAmongTheChosenWarnsWhateverFollows)
{
    addMisc(1, QStringLiteral("Y"));
    addMisc(2, QStringLiteral("N"));
    EXPECT_EQ(CopyANoticeFor(db, chosen({{1, "1"}, {2, "1"}})), CopyANotice::DuplicateWarning);
    EXPECT_EQ(CopyANoticeFor(db, chosen({{1, "1"}, {99999, "98"}})), CopyANotice::DuplicateWarning);
    EXPECT_EQ(CopyANoticeFor(db, chosen({{1, "1"}, {3, "1"}})), CopyANotice::DuplicateWarning);
    EXPECT_EQ(CopyANoticeFor(db, chosen({{2, "1"}})), CopyANotice::EfileNotice);
    EXPECT_EQ(CopyANoticeFor(db, chosen({{1, "1"}}, false)), CopyANotice::None);
}

} // namespace
