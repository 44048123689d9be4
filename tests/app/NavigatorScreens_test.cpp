// The Tax Forms items' screen members and carried-over calls through the workspace's
// one handler each, on recording screens registered for every form type.

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

#include "EntryScreens.h"
#include "FormTypes.h"
#include "MainWindowFixture.h"
#include "NavigatorScreens.h"
#include "PanelFakeScreen.h"
#include "SummaryEntryScreen.h"
#include "SummaryProcedures.h"
#include "TaxFormItems.h"
#include "W3StateSummary.h"
#include "frmDataList.h"

namespace {

// A transmittal screen that records the members the workspace runs on it.
class SummaryFakeScreen : public QWidget, public SummaryEntryScreen, public W3StateSummary {
public:
    // The key is given at construction, so this one class stands in for every summary form type
    // that the fixture registers.
    explicit SummaryFakeScreen(QString formKey) : m_formKey(std::move(formKey)) {}

    // Member names in the order they ran. Tests compare the whole list, so an extra, missing or
    // reordered call fails them; nothing in this class empties it.
    QStringList calls;
    // Stays without a value until a test sets it, and "no list" is a different answer from an
    // empty list.
    std::optional<std::vector<ListLine>> lines;

    QString FormKey() const override { return m_formKey; }
    void AttachNavigator(NavigatorLink*) override {}
    bool bChange() const override { return false; }
    void SetBChange(bool) override {}
    // Undoes what BindRecord set: after a clear, BoxText gives an empty string again until the
    // next bind.
    void FullClear() override
    {
        calls << QStringLiteral("FullClear");
        payerShown = false;
    }
    void BindRecord() override
    {
        calls << QStringLiteral("BindRecord");
        payerShown = true;
    }
    // Saving and checking succeed and no edit is ever reported, so this screen gives its caller no
    // reason to stop.
    bool Update() override { return true; }
    bool Verify() override { return true; }
    bool DataEdited() override { return false; }
    // The payer key box of a bound summary (the 1096 screen's txtCompFedID).
    QString BoxText(const QString& box) const override
    {
        // The "1" matches the COMPANYID that SetUp inserts and the payer key the tests choose.
        // Before a bind, or for another box name, the answer is an empty string.
        return payerShown && box == QLatin1String("txtCompFedID") ? QStringLiteral("1") : QString();
    }
    void ShowBesideNavigator() override {}
    void SetSummaryName(const QString&) override {}
    std::optional<std::vector<ListLine>> FillSummaryList() override
    {
        calls << QStringLiteral("FillSummaryList");
        return lines;
    }
    void SetFilingMethod(const QString&) override {}
    void DisplayStateInfoAll() override { calls << QStringLiteral("DisplayStateInfoAll"); }
    void FillStateList() override { calls << QStringLiteral("FillStateList"); }
    void RemoveDuplicateStates() override { calls << QStringLiteral("RemoveDuplicateStates"); }

private:
    QString m_formKey;
    bool payerShown = false;
};

// Summary procedures that only record what they were asked ("Load1094B",
// "BuildTemp1096:1099MISC").
class NamedSummaries : public SummaryProcedures {
public:
    // Shared by all the procedures below, so a test that checks one step after another has to
    // clear it in between.
    QStringList calls;

    bool BuildTemp1096(DBObj&, std::optional<qint64>, const QString& formKey, const SummaryStatus&) override
    {
        return record(QStringLiteral("BuildTemp1096:") + formKey);
    }
    // Not recorded, so a call to it never shows up in the lists the tests compare.
    std::vector<RowScope> RowsOfBuildTemp1096(qint64, const QString&) override { return {}; }
    bool Build1094B(DBObj&, std::optional<qint64>, const SummaryStatus&) override
    {
        return record(QStringLiteral("Build1094B"));
    }
    bool Build1094C(DBObj&, std::optional<qint64>, const SummaryStatus&) override
    {
        return record(QStringLiteral("Build1094C"));
    }
    bool Build1094CCorrected(DBObj&, std::optional<qint64>, const SummaryStatus&) override
    {
        return record(QStringLiteral("Build1094CCorrected"));
    }
    bool CreateW3All(DBObj&, Prompter&, std::optional<qint64>) override { return record(QStringLiteral("CreateW3All")); }
    bool Load1094B(DBObj&, Prompter&, std::optional<qint64>) override { return record(QStringLiteral("Load1094B")); }
    bool Load1094C(DBObj&, Prompter&, std::optional<qint64>) override { return record(QStringLiteral("Load1094C")); }
    bool Create1096Totals(DBObj&, Prompter&, std::optional<qint64>, const QString& formKey) override
    {
        return record(QStringLiteral("Create1096Totals:") + formKey);
    }
    // Recorded like the others but with no lists to give; the 1096 test still expects Done from
    // the call that ends here.
    std::optional<SummaryLists> List1096Payees(DBObj&, std::optional<qint64>, const QString& formKey,
                                               const QString&) override
    {
        record(QStringLiteral("List1096Payees:") + formKey);
        return std::nullopt;
    }

private:
    // Returns true each time, so the Build, Create and Load procedures above all report success
    // while touching no data.
    bool record(const QString& line)
    {
        calls << line;
        return true;
    }
};

} // namespace

// Runs a NavigatorScreens over an open data file with one payer, with fakes in place of the
// screens and the summary modules. A test steers it through the navigator's keys and then reads
// the calls the fakes recorded.
class NavigatorScreensCalls : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The order matters: the base fixture first, then the data file installed and opened, then
        // the payer row, which needs the open database.
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
        exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME) VALUES (1, 'ACME INC')"));
        workspace = std::make_unique<NavigatorScreens>(db, prompter, summaries);
        // Every form type gets a recording screen, the built 1099-MISC screen's place too.
        for (const FormType& type : FormTypes::all()) {
            // Copied because the factory below runs long after this loop has moved on to other
            // types.
            const QString key = type.Key;
            // Nothing is created here: the factory runs when the workspace first needs the screen.
            // It captures the fixture, which therefore has to outlive the workspace.
            workspace->Registry().Register(key, [this, key, summary = type.Summary](const EntryScreenServices&) {
                if (summary) {
                    auto* screen = new SummaryFakeScreen(key);
                    summaryScreens[key] = screen;
                    // Both branches cast to the same pointer type, since a lambda without a
                    // declared return type cannot return two different ones.
                    return static_cast<EntryScreen*>(screen);
                }
                auto* screen = new PanelFakeScreen(key);
                returnScreens[key] = screen;
                return static_cast<EntryScreen*>(screen);
            });
        }
    }

    void TearDown() override
    {
        // The maps hold QPointers, which turn null when a widget is destroyed, so a screen that is
        // already gone is not deleted twice.
        for (auto& [key, screen] : returnScreens)
            delete screen.data();
        for (auto& [key, screen] : summaryScreens)
            delete screen.data();
        // The navigator panel is reached through the workspace, so it has to be deleted before the
        // reset below.
        if (workspace)
            delete workspace->DataList();
        workspace.reset();
        MainWindowTest::TearDown();
    }

    // The workspace is built on this object, so it is declared first and destroyed last.
    NamedSummaries summaries;
    std::unique_ptr<NavigatorScreens> workspace;
    // Filled by the factories, by form key. Looking up a key whose screen was never created yields
    // a null QPointer, which the ASSERT_TRUE checks catch before the pointer is used.
    std::map<QString, QPointer<PanelFakeScreen>> returnScreens;
    std::map<QString, QPointer<SummaryFakeScreen>> summaryScreens;
};

TEST_F(NavigatorScreensCalls, EveryItemsMemberAndCarriedCallsReachAHandler)
{
    for (const TaxFormItem& item : TaxFormItems()) {
        SCOPED_TRACE(item.Control.toStdString());
        workspace->SetNavigatorFormKey(item.FormKey);
        if (item.Procedure == TaxFormProcedure::Entry) {
            // Each entry item empties the whole screen, the 1095 screens' included.
            EXPECT_EQ(workspace->RunScreenMember(item.Screen, item.ClearMember), ScreenCallResult::Done)
                << item.ClearMember.name.toStdString();
            ASSERT_TRUE(returnScreens[item.FormKey]);
            // Exactly one entry: creating the screen must not record a call of its own, and the
            // clear must run once.
            EXPECT_EQ(returnScreens[item.FormKey]->calls, QStringList{QStringLiteral("FullClear")});
        }
        for (const CarryOverCall call : item.CarryOverCalls) {
            const ScreenCallResult result = workspace->RunProcedure(call);
            // No payer is chosen in this test, so a call need not end in Done; only the two
            // results that mean nobody took it are failures.
            EXPECT_NE(result, ScreenCallResult::Refused) << CarryOverCallName(call).toStdString();
            EXPECT_NE(result, ScreenCallResult::NoScreen) << CarryOverCallName(call).toStdString();
            EXPECT_FALSE(CarryOverCallName(call).isEmpty());
        }
    }
}

TEST_F(NavigatorScreensCalls, CarriedCallsReachTheModulesAndTheTransmittalScreens)
{
    // Runs the calls of one menu item in the order its table row lists them and returns one result
    // per call. The control name must exist in the table, as the lookup is used unchecked.
    auto run = [this](const char* control) {
        QList<ScreenCallResult> results;
        for (const CarryOverCall call : TaxFormItemByControl(QLatin1String(control))->CarryOverCalls)
            results << workspace->RunProcedure(call);
        return results;
    };
    workspace->SetNavigatorFormKey(QStringLiteral("W2"));
    workspace->SetNavigatorPayerKey(1);

    // W-3: the totals from the module, the lower list and the states from the W-3 screen.
    run("mnuW3");
    EXPECT_EQ(summaries.calls, QStringList{QStringLiteral("CreateW3All")});
    ASSERT_TRUE(summaryScreens[QStringLiteral("W3")]);
    // BindRecord comes first although the test never asks for it by name: the screen is created
    // and bound on the way to the first call that needs it.
    EXPECT_EQ(summaryScreens[QStringLiteral("W3")]->calls,
              (QStringList{QStringLiteral("BindRecord"), QStringLiteral("FillSummaryList"),
                           QStringLiteral("FillStateList"), QStringLiteral("RemoveDuplicateStates"),
                           QStringLiteral("DisplayStateInfoAll")}));

    // 1094-B: the work row from the module, shown on its screen, the lower list from the
    // screen.
    summaries.calls.clear();
    run("mnu1094B");
    EXPECT_EQ(summaries.calls, QStringList{QStringLiteral("Load1094B")});
    ASSERT_TRUE(summaryScreens[QStringLiteral("1094B")]);
    EXPECT_EQ(summaryScreens[QStringLiteral("1094B")]->calls,
              (QStringList{QStringLiteral("BindRecord"), QStringLiteral("FillSummaryList")}));

    // 1096: the rebuild, the totals the 1096 screen binds and the lists, all for the form
    // type the 1096 summarises.
    summaries.calls.clear();
    // The navigator's own key is still W2 here, so the 1099MISC suffix expected below can only
    // come from this setting.
    workspace->SetSummarisedFormKey(QStringLiteral("1099MISC"));
    EXPECT_EQ(run("mnu1096"), (QList<ScreenCallResult>{ScreenCallResult::Done, ScreenCallResult::Done,
                                                        ScreenCallResult::Done}));
    EXPECT_EQ(summaries.calls,
              (QStringList{QStringLiteral("BuildTemp1096:1099MISC"), QStringLiteral("Create1096Totals:1099MISC"),
                           QStringLiteral("List1096Payees:1099MISC")}));
}

TEST_F(NavigatorScreensCalls, TheW3ListFillsTheNavigatorsLowerList)
{
    workspace->SetNavigatorFormKey(QStringLiteral("W2"));
    workspace->SetNavigatorPayerKey(1);
    ListLine employee;
    employee.text = QStringLiteral("Lee, Ann");
    employee.persId = 3;
    workspace->RunProcedure(CarryOverCall::DisplayStateInfoAll);   // loads the W-3 screen
    ASSERT_TRUE(summaryScreens[QStringLiteral("W3")]);
    // Can only be set once the screen exists, hence the earlier call; FillSummaryList then hands
    // this one line back.
    summaryScreens[QStringLiteral("W3")]->lines = std::vector<ListLine>{employee};
    EXPECT_EQ(workspace->RunProcedure(CarryOverCall::SearchEmployeeW3), ScreenCallResult::Done);

    const Navigator& navigator = workspace->DataList()->navigator();
    // The line must land in the finished list alone: none among the recipients, one below, with
    // its persId of 3 kept.
    EXPECT_TRUE(navigator.RecipientLines().empty());
    ASSERT_EQ(navigator.FinishedLines().size(), 1u);
    EXPECT_EQ(navigator.FinishedLines()[0].persId, std::optional<qint64>(3));
}

TEST_F(NavigatorScreensCalls, WhatNothingHandlesIsRefusedAndAnUnbuiltScreenIsSaidToBeMissing)
{
    // Refused means that the name is unknown, whereas NoScreen, expected further down, means a
    // known target with nothing open or built to work on.
    EXPECT_EQ(workspace->RunScreenMember(QStringLiteral("frmNoSuchForm"),
                                         ScreenMember{ScreenMemberRole::FullClear, QStringLiteral("ClearNoSuchForm")}),
              ScreenCallResult::Refused);
    // The navigator is not open: the calls that work on it have nothing to work on.
    EXPECT_EQ(workspace->RunProcedure(CarryOverCall::BuildTemp1096), ScreenCallResult::NoScreen);
    EXPECT_TRUE(summaries.calls.isEmpty());

    // A form type whose screen is not built yet has none to clear.
    NavigatorScreens bare(db, prompter, summaries);
    // True when either the entry or the summary table has a row for the key. The check uses a
    // workspace of its own because the fixture's has a fake registered for every type.
    const auto built = [](const QString& key) {
        for (const QList<EntryScreenRow>* rows : {&EntryScreenRows(), &SummaryScreenRows()}) {
            for (const EntryScreenRow& row : *rows) {
                if (row.FormKey == key)
                    return true;
            }
        }
        return false;
    };
    for (const FormType& type : FormTypes::all()) {
        // Types with a real screen are passed over, so the loop checks fewer types as the tables
        // grow, and none once they cover all.
        if (built(type.Key))
            continue;
        EXPECT_EQ(bare.RunScreenMember(type.EntryScreen, ScreenMember{ScreenMemberRole::FullClear, type.ClearMember}),
                  ScreenCallResult::NoScreen)
            << type.Key.toStdString();
    }
}
