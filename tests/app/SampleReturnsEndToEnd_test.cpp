// The testing data file's returns, each opened from the panel's list of finished returns
// and saved again through its entry screen's own checks: a user trying the sample file
// can work with every return in it.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "DataFileQueries.h"
#include "DemoDataFile.h"
#include "MainWindowFixture.h"
#include "NavigatorScreens.h"
#include "SchemaRegistry.h"
#include "SummaryProcedureTable.h"
#include "frm1099MISC.h"
#include "frmDataList.h"
#include "mod1096.h"

namespace {

class SampleReturnsEndToEnd : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The sample file in the data file's place, made as the data-file program makes it.
        QFile sample(QStringLiteral(DEMO_SAMPLE));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        QString why;
        ASSERT_TRUE(DemoDataFile::Create(dataFilePath(), dataFileKey(), sample.readAll(), SchemaRegistry::instance(), &why))
            << why.toStdString();
        openDataFile();
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.title + QLatin1Char('|') + message.text;
        return texts;
    }

    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
};

TEST_F(SampleReturnsEndToEnd, EverySample1099MiscIsSavedAgainThroughItsScreensChecks)
{
    const QList<QVariantList> before
        = DataFileQueries::Rows(db, QStringLiteral("SELECT COMPFEDID, PERSID, ID_CLIENT, R_SSN, FEDERALID, P_PHONE, "
                                                   "RENTS, NONEE_COM, OTHER_INC, FEDTX_WH FROM [1099MISC] "
                                                   "ORDER BY COMPFEDID, PERSID"),
                                {});
    ASSERT_EQ(before.size(), 6);
    loadedOver(workspace);
    window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
    settle();
    frmDataList* panel = workspace.DataList();
    ASSERT_NE(panel, nullptr);
    auto* entry = window->findChild<frm1099MISC*>();
    ASSERT_NE(entry, nullptr);

    int saved = 0;
    ASSERT_EQ(panel->cboCompany->count(), 3);
    for (int payer = 0; payer < panel->cboCompany->count(); ++payer) {
        panel->cboCompany->setCurrentIndex(payer);
        Q_EMIT panel->cboCompany->activated(payer);
        settle();
        QListWidget* finished = panel->lstFinishedW2;
        for (int row = 0; row < finished->count(); ++row) {
            SCOPED_TRACE(finished->item(row)->text().toStdString());
            const QRect place = finished->visualItemRect(finished->item(row));
            QTest::mouseClick(finished->viewport(), Qt::LeftButton, {}, place.center());
            settle();
            ASSERT_FALSE(entry->txt_EE_SSN->text().isEmpty());
            prompter.shown.clear();
            QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
            settle();
            EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("1099-MISC|Tax form has been saved.")});
            ++saved;
        }
    }
    EXPECT_EQ(saved, 6);
    // Saved as they were.
    EXPECT_EQ(DataFileQueries::Rows(db, QStringLiteral("SELECT COMPFEDID, PERSID, ID_CLIENT, R_SSN, FEDERALID, "
                                                       "P_PHONE, RENTS, NONEE_COM, OTHER_INC, FEDTX_WH FROM [1099MISC] "
                                                       "ORDER BY COMPFEDID, PERSID"),
                                    {}),
              before);
}

// The sample returns are finished paper returns, none void: each payer's 1096 counts them
// as they come, before any is opened and saved again.
TEST_F(SampleReturnsEndToEnd, EachPayersSampleReturnsAreCountedByIts1096)
{
    for (const qint64 payer : {1, 2, 3}) {
        SCOPED_TRACE(payer);
        EXPECT_EQ(BuildTemp1096(db, payer, QStringLiteral("1099MISC")), Build1096Result::Created);
    }
    EXPECT_EQ(DataFileQueries::Rows(db, QStringLiteral("SELECT COUNT(*) FROM [1096] WHERE [1099MISC] = 'X'"), {}),
              (QList<QVariantList>{{3}}));
}

// The sample business recipient holds an EIN: an SSN-only form type (the 1098-T) does not
// offer it, and a general one lists it by its business name.
TEST_F(SampleReturnsEndToEnd, TheSampleBusinessRecipientIsListedByItsNameAndNeverForAnSsnOnlyForm)
{
    EXPECT_EQ(DataFileQueries::Rows(db, QStringLiteral("SELECT SSN FROM PERSON WHERE CHKSSN = 0"), {}),
              (QList<QVariantList>{{QStringLiteral("55-5500001")}}));

    auto tins = [](const std::vector<Payee1096Entry>& entries) {
        QStringList shown;
        for (const Payee1096Entry& entry : entries)
            shown << entry.tin;
        return shown;
    };
    const std::optional<Payee1096Lists> ssnOnly = List1096Payees(db, 1, QStringLiteral("1098T"), QStringLiteral("TIN"));
    ASSERT_TRUE(ssnOnly);
    EXPECT_EQ(tins(ssnOnly->recipients), (QStringList{QStringLiteral("412-36-5801"), QStringLiteral("412-36-5802")}));

    const std::optional<Payee1096Lists> general = List1096Payees(db, 1, QStringLiteral("1099INT"), QStringLiteral("TIN"));
    ASSERT_TRUE(general);
    ASSERT_EQ(general->recipients.size(), 3u);
    EXPECT_EQ(general->recipients[2].visible, QStringLiteral("55-5500001 :   Oak Street Cleaning LLC"));
}

} // namespace
