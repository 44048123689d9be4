#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "AcaScreenFakes.h"
#include "Eventually.h"
#include "FakePrompter.h"
#include "OpenDataFile.h"
#include "ScreenFonts.h"
#include "X11Keys.h"
#include "frm1094B.h"
#include "frm1094C.h"
#include "frmACAmsg.h"
#include "TitleBarRoom.h"
#include "frmACAprintMsg.h"
#include "mod1094.h"

namespace {

// The navigator with the lists the screens hand it.
class ListingNavigator : public TestNavigator {
public:
    void ShowSummaryLists(std::vector<ListLine>, std::vector<ListLine> lower, const QString&, const QString&) override
    {
        finished = std::move(lower);
    }
    std::vector<ListLine> finished;
};

// Payer 5 (Acme) whose employees 1 and 2 have finished 1095-Cs and employee 3 a corrected one.
class Frm1094 : public OpenDataFile {
protected:
    void SetUp() override
    {
        OpenDataFile::SetUp();
        insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 5}, {"COMP_ID", "12-3456789"}, {"NAME", "ACME'S"},
                                              {"NAME2", ""}, {"COUNTRYNAME", "UNITED STATES"}, {"STATE", "IL"},
                                              {"CONTACTNAME", "PAT"}, {"TELEPHONE", "(555) 123-4567"}});
        for (int pers = 1; pers <= 3; ++pers) {
            insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", pers}, {"SSN", QStringLiteral("000-00-000%1").arg(pers)},
                                                 {"LNAME", QStringLiteral("LEE%1").arg(pers)}, {"FNAME", "ANN"}, {"1095C", -1},
                                                 {"1095B", -1}});
            for (const char* table : {"1095C", "1095B"})
                insertRow(QString::fromLatin1(table), {{"COMPFEDID", 5}, {"PERSID", pers}, {"ID_CLIENT", "1"},
                                                       {"FINISHED", -1}, {"CORRECTED", pers == 3 ? "X" : ""}});
        }
        ASSERT_TRUE(Build1094C(db, 5));
        ASSERT_TRUE(Build1094CCorrected(db, 5));
        navigator.state.formKey = QStringLiteral("1094C");
        navigator.state.payerKey = 5;
    }

    void TearDown() override
    {
        screen.reset();
        screenB.reset();
        OpenDataFile::TearDown();
    }

    void openC()
    {
        screen = std::make_unique<frm1094C>(db, prompter);
        screen->AttachNavigator(&navigator);
        screen->show();
        ASSERT_TRUE(Load1094C(db, prompter, 5));
        screen->BindRecord();
    }

    QLineEdit* box(const char* name) { return screen->box(QString::fromLatin1(name)); }
    void click(const char* name) { QTest::mouseClick(box(name), Qt::LeftButton); }

    FakePrompter prompter;
    ListingNavigator navigator;
    std::unique_ptr<frm1094C> screen;
    std::unique_ptr<frm1094B> screenB;
};

TEST_F(Frm1094, ANewUserCompletesTheTransmittalAsTheRulesLead)
{
    openC();
    EXPECT_EQ(box("txt_ALE_Name")->text(), QStringLiteral("ACME'S "));
    EXPECT_EQ(box("txt1095Ctotal")->text(), QStringLiteral("2"));
    EXPECT_FALSE(screen->bChange());
    // Line 19 blank when loaded: Parts II to IV off, line 20 emptied.
    EXPECT_FALSE(box("txt20")->isEnabled());
    EXPECT_FALSE(screen->Picture2->isEnabled());
    EXPECT_EQ(box("txt20")->text(), QString());

    click("txt19");
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("Authoritative Transmittal Warning"));
    EXPECT_TRUE(box("txt20")->isEnabled());
    EXPECT_TRUE(screen->Picture2->isEnabled() && screen->Picture4->isEnabled());
    EXPECT_TRUE(screen->bPart3() && screen->bPart4());

    box("txt30D")->setText(QStringLiteral("X"));
    box("txt36Name")->setText(QStringLiteral("SISTER"));
    click("txt21No");
    EXPECT_EQ(box("txt21No")->text(), QStringLiteral("X"));
    EXPECT_EQ(box("txt30D")->text(), QString());
    EXPECT_EQ(box("txt36Name")->text(), QString());
    EXPECT_FALSE(screen->Picture4->isEnabled());
    EXPECT_TRUE(screen->bChange());

    // Saving with line 20 empty: the warning, the Part II tab in front, nothing stored.
    for (const char* name : {"txt_ALE_Postal", "txt_ALE_Contact", "txtTitle"})
        box(name)->setText(QStringLiteral("SOMETHING"));
    box("txt_ALE_State")->setText(QStringLiteral("IL"));
    prompter.shown.clear();
    EXPECT_FALSE(screen->Verify());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("Authoritative Transmittal Warning"));
    EXPECT_EQ(screen->tab1094C->currentIndex(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT BOX19 FROM [1094C] WHERE CORRECTED = ''")).toString(), QString());

    // Completed, it saves the shown row.
    box("txt20")->setText(QStringLiteral("2"));
    box("txt23Yes")->setText(QStringLiteral("X"));
    box("txt23B")->setText(QStringLiteral("40"));
    box("txt23C")->setText(QStringLiteral("50"));
    ASSERT_TRUE(screen->Verify());
    ASSERT_TRUE(screen->Update());
    EXPECT_FALSE(screen->bChange());
    EXPECT_EQ(prompter.shown.last().text, QStringLiteral("Tax form has been saved."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT BOX19 || BOX23_B || TITLE FROM [1094C] WHERE CORRECTED = ''")).toString(),
              QStringLiteral("X40SOMETHING"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM [1094C] WHERE CORRECTED = ''")).toString(), QStringLiteral("ACME'S "));
}

TEST_F(Frm1094, TheCorrectedBoxSwitchesToTheCorrectedTransmittalAndItsReturns)
{
    openC();
    const std::optional<std::vector<ListLine>> uncorrected = screen->FillSummaryList();
    ASSERT_TRUE(uncorrected);
    ASSERT_EQ(uncorrected->size(), 2u);
    EXPECT_EQ(uncorrected->at(0).persId, std::optional<qint64>(1));

    click("txtCorrected");
    EXPECT_EQ(box("txtCorrected")->text(), QStringLiteral("X"));
    EXPECT_EQ(box("txt1095Ctotal")->text(), QStringLiteral("1"));
    // A corrected transmittal is authoritative: Parts II and III open.
    EXPECT_EQ(box("txt19")->text(), QStringLiteral("X"));
    EXPECT_TRUE(screen->Picture2->isEnabled());
    ASSERT_EQ(navigator.finished.size(), 1u);
    EXPECT_EQ(navigator.finished.at(0).persId, std::optional<qint64>(3));

    click("txtCorrected");
    EXPECT_EQ(box("txtCorrected")->text(), QString());
    EXPECT_EQ(navigator.finished.size(), 2u);
}

TEST_F(Frm1094, TheTablesTakeKeysAndLeavesByTheirColumns)
{
    openC();
    QApplication::setActiveWindow(screen.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    click("txt19");
    screen->tab1094C->setCurrentIndex(2);
    box("txt22C")->setText(QStringLiteral("X"));
    QLineEdit* e = box("txt24E");
    e->setFocus();
    QTest::qWait(0);
    QTest::keyClicks(e, QStringLiteral("c"));
    EXPECT_EQ(e->text(), QStringLiteral("C"));
    prompter.shown.clear();
    box("txt25E")->setFocus();
    QTest::qWait(0);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, CodeEMessage().text);
    EXPECT_EQ(e->text(), QString());
    EXPECT_TRUE(e->hasFocus());

    QLineEdit* ein = box("txt37EIN");
    screen->tab1094C->setCurrentIndex(3);
    ein->setFocus();
    QTest::qWait(0);
    QTest::keyClicks(ein, QStringLiteral("12a3"));
    EXPECT_EQ(ein->text(), QStringLiteral("12-3"));
    prompter.shown.clear();
    box("txt38Name")->setFocus();
    QTest::qWait(0);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("Invalid EIN"));
    EXPECT_TRUE(ein->hasFocus());
}

// A cleared screen keeps Part III enabled as it was, and a click on a month's Yes, No or
// (d) box, or line 23's, acts by the table's rules alone, though no filer's name is shown.
TEST_F(Frm1094, TheMonthBoxesTakeClicksOnAClearedScreen)
{
    openC();
    click("txt19");
    ASSERT_TRUE(screen->Picture2->isEnabled());
    screen->Clear1094C();
    ASSERT_EQ(box("txt_ALE_Name")->text(), QString());
    EXPECT_TRUE(screen->Picture2->isEnabled());
    screen->tab1094C->setCurrentIndex(2);
    QTest::qWait(0);
    const struct {
        const char* clicked;
        std::vector<std::pair<const char*, const char*>> after;
    } clicks[] = {
        {"txt24Yes", {{"txt24Yes", "X"}, {"txt24No", ""}}},
        {"txt24No", {{"txt24Yes", ""}, {"txt24No", "X"}}},
        // A month's answer keeps line 23's off.
        {"txt23Yes", {{"txt23Yes", ""}, {"txt24No", "X"}}},
        {"txt35Yes", {{"txt35Yes", "X"}, {"txt24No", "X"}}},
        {"txt23D", {{"txt23D", "X"}}},
        // Line 23 (d) marked keeps the months' off.
        {"txt26D", {{"txt26D", ""}}},
        {"txt23D", {{"txt23D", ""}}},
        {"txt26D", {{"txt26D", "X"}}},
        {"txt26D", {{"txt26D", ""}}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.clicked);
        click(c.clicked);
        for (const auto& [name, text] : c.after)
            EXPECT_EQ(box(name)->text(), QString::fromLatin1(text)) << name;
    }
}

// A digit typed into the middle of a full EIN, of line 10 or of any member of Part IV, is
// laid out at the caret and pushes the last digit out: the box's typing limit drops only
// what its rule leaves to the box past the limit, after the rule has run.
TEST_F(Frm1094, ADigitTypedIntoTheMiddleOfAFullEinIsLaidOut)
{
    openC();
    QApplication::setActiveWindow(screen.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    click("txt19");
    click("txt21Yes");
    screen->tab1094C->setCurrentIndex(3);
    QStringList eins{QStringLiteral("txtEIN")};
    for (int line = kFirstMemberLine; line <= kLastMemberLine; ++line)
        eins.append(MemberBox(line, true));
    int typedInto = 0;
    for (const QString& name : eins) {
        SCOPED_TRACE(name.toStdString());
        QLineEdit* ein = screen->box(name);
        ASSERT_NE(ein, nullptr);
        if (!ein->isEnabled() || ein->isReadOnly())
            continue;
        ein->setText(QStringLiteral("12-3456789"));
        ein->setCursorPosition(3);
        X11Keys::type(ein, QStringLiteral("9"));
        EXPECT_EQ(ein->text(), QStringLiteral("12-9345678"));
        EXPECT_EQ(ein->cursorPosition(), 4);
        ++typedInto;
    }
    EXPECT_EQ(typedInto, eins.size());
    // A name at its 35 characters takes no more.
    QLineEdit* name = box("txt36Name");
    name->setText(QString(35, QLatin1Char('A')));
    name->setCursorPosition(10);
    X11Keys::type(name, QStringLiteral("B"));
    EXPECT_EQ(name->text(), QString(35, QLatin1Char('A')));
}

TEST_F(Frm1094, The1094BShowsThePayerWithTheSavedTitleAndSavesItsThreeBoxes)
{
    ASSERT_TRUE(Build1094B(db, 5));
    exec(QStringLiteral("UPDATE [1094B] SET TITLE = 'O\"NEIL'"));
    screenB = std::make_unique<frm1094B>(db, prompter);
    screenB->AttachNavigator(&navigator);
    ASSERT_TRUE(Load1094B(db, prompter, 5));
    screenB->BindRecord();
    // The title is shown as stored: its apostrophe stays a double quote.
    EXPECT_EQ(screenB->text(QStringLiteral("txtTitle")), QStringLiteral("O\"NEIL"));
    EXPECT_TRUE(screenB->box(QStringLiteral("txtFilerEIN"))->font().bold());
    EXPECT_EQ(screenB->box(QStringLiteral("txt1095Btotal"))->alignment(), Qt::AlignCenter);
    EXPECT_EQ(screenB->text(QStringLiteral("txt1095Btotal")), QStringLiteral("3"));
    EXPECT_EQ(screenB->FillSummaryList()->size(), 3u);

    screenB->setText(QStringLiteral("txtFilerContact"), QString());
    EXPECT_FALSE(screenB->Update());
    EXPECT_EQ(prompter.shown.last().text, QStringLiteral("Please enter a contact name for this filer."));
    screenB->setText(QStringLiteral("txtFilerContact"), QStringLiteral("JO"));
    ASSERT_TRUE(screenB->Update());
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_CONTACT || TITLE FROM [1094B]")).toString(), QStringLiteral("JOO\"NEIL"));
}

// Made over a screen, as the screens make it, the explanation and the print reminder
// open wide enough for their text and for the window manager to show their title whole.
TEST(FrmACAmsg, ANoticeMadeOverAScreenShowsItsTitleWhole)
{
    QWidget screen;
    screen.resize(800, 600);
    for (const auto place : {&frmACAmsg::placeAuthoritativeNotice, &frmACAmsg::placePrintReminder}) {
        frmACAmsg notice(&screen);
        (notice.*place)();
        SCOPED_TRACE(notice.windowTitle().toStdString());
        EXPECT_GE(notice.width(), FrameWidthShowingTitle(notice));
        EXPECT_GE(notice.width(), notice.sizeHint().width());
    }
}

TEST(FrmACAmsg, EachNoticeSetsItsCaptionPanelAndHeight)
{
    frmACAmsg notice;
    notice.placeAuthoritativeNotice();
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("What is an Authoritative Transmittal?"));
    EXPECT_FALSE(notice.picALE->isHidden());
    EXPECT_TRUE(notice.picALE1094C->isHidden());
    EXPECT_EQ(notice.height(), frmACAmsg::kAuthoritativeHeight);
    EXPECT_TRUE(notice.lblALE->text().startsWith(QStringLiteral("A single, consolidated transmittal return")));

    notice.placePrintReminder();
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Authoritative Transmittal Message"));
    EXPECT_TRUE(notice.picALE->isHidden());
    EXPECT_FALSE(notice.picALE1094C->isHidden());
    EXPECT_EQ(notice.height(), frmACAmsg::kPrintReminderHeight);
    // "Update Form" asks the host for the 1094-C keeping 1095C; "here." for the article.
    class NoticeHost : public RecordingHost {
    public:
        void open1094CKeeping(const QString& kept) override { calls << QStringLiteral("1094C ") + kept; }
        void openStateHelpArticle() override { calls << QStringLiteral("state article"); }
    } host;
    notice.setHost(&host);
    bool update = false;
    QObject::connect(&notice, &frmACAmsg::cmdUpdate_Click, [&] { update = true; });
    notice.cmdUpdate->click();
    EXPECT_TRUE(update && notice.updateChosen());
    QTest::mouseClick(notice.lblLink, Qt::LeftButton);
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("1094C 1095C"), QStringLiteral("state article")}));

    notice.placeStateNotice(QStringLiteral("1099-MISC"));
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("1099-MISC"));
    EXPECT_TRUE(notice.lblStateMsg->text().endsWith(QStringLiteral("CFSFP.\r\n\r\n")));
}

} // namespace

namespace {

// The notes stand just right of the print screen's frame, 4360 twips below the top of
// the desktop, whether the print screen is a window of its own or one of the workspace.
TEST(FrmACAprintMsg, TheNotesStandRightOfThePrintScreen)
{
    // Print screens that leave room for the notes on their right.
    QWidget screenWindow;
    screenWindow.setGeometry(40, 60, 300, 300);
    screenWindow.show();
    const int top = screenWindow.screen()->availableGeometry().top();
    frmACAprintMsg beside(&screenWindow);
    beside.ShowLayoutNotes(QStringLiteral("Employee Copy - Portrait Layout Notes"), frmACAprintMsg::Layout::Portrait,
                           2970);
    EXPECT_EQ(beside.pos(), QPoint(screenWindow.frameGeometry().left() + screenWindow.frameGeometry().width() + 1,
                                   top + 290));
    beside.CloseLayoutNotes();

    QMdiArea workspace;
    workspace.setGeometry(60, 80, 500, 500);
    auto* printScreen = new QWidget;
    QMdiSubWindow* frame = workspace.addSubWindow(printScreen);
    workspace.show();
    frame->setGeometry(30, 20, 300, 400);
    frmACAprintMsg inWorkspace(printScreen);
    inWorkspace.ShowLayoutNotes(QStringLiteral("Employee Copy - Portrait Layout Notes"),
                                frmACAprintMsg::Layout::Portrait, 2970);
    EXPECT_EQ(inWorkspace.x(), frame->mapToGlobal(QPoint(0, 0)).x() + 301);
    EXPECT_EQ(inWorkspace.y(), top + 290);
    inWorkspace.CloseLayoutNotes();
}

// Beside a print screen that reaches the screen's right edge there is no room for the
// notes: they stand inside the work area, frame included, at their height below the top.
TEST(FrmACAprintMsg, TheNotesStayOnTheScreenBesideAPrintScreenAtItsRightEdge)
{
    QWidget screenWindow;
    const QRect area = screenWindow.screen()->availableGeometry();
    screenWindow.setGeometry(area.left() + 20, area.top() + 40, area.width() - 120, 300);
    screenWindow.show();
    frmACAprintMsg beside(&screenWindow);
    beside.ShowLayoutNotes(QStringLiteral("Employee Copy - Portrait Layout Notes"), frmACAprintMsg::Layout::Portrait,
                           2970);
    EXPECT_TRUE(eventually([&] { return area.contains(beside.frameGeometry()); }, 3000))
        << beside.frameGeometry().x() << "," << beside.frameGeometry().y() << " " << beside.frameGeometry().width();
    EXPECT_EQ(beside.y(), area.top() + 290);
}

// The portrait notes say what the layout is, for either copy, and claim no approval of
// it; the window is wide enough for its title bar to show the caption whole: the caption
// in a bold face with room for an icon and three buttons of a title bar's height.
TEST(FrmACAprintMsg, ThePortraitNotesSayWhatTheLayoutIsUnderATitleShownWhole)
{
    for (const auto& [copyB, who] : {std::pair{true, "employee"}, std::pair{false, "employer"}}) {
        SCOPED_TRACE(who);
        EXPECT_EQ(frmACAprintMsg::PortraitText(copyB, !copyB),
                  QStringLiteral("The %1 copy portrait layout is a substitute layout, not the layout of the official "
                                 "IRS form.\r\n\r\nThis layout was created to ease the process of mailing \r\n%1 "
                                 "copies using a double-window envelope.\r\n\r\n")
                      .arg(QLatin1String(who)));
    }
    frmACAprintMsg notes;
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int titleBar = std::max(notes.style()->pixelMetric(QStyle::PM_TitleBarHeight), 16);
    for (const char* caption : {"Employer Copy - Landscape Layout Notes", "Employee Copy - Portrait Layout Notes"}) {
        notes.ShowLayoutNotes(QLatin1String(caption), frmACAprintMsg::Layout::Landscape, 2500);
        EXPECT_GE(notes.width(), QFontMetrics(bold).horizontalAdvance(QLatin1String(caption)) + 4 * titleBar) << caption;
        EXPECT_EQ(notes.height(), 166);
    }
    notes.CloseLayoutNotes();
}

TEST(FrmACAprintMsg, TheNotesFollowTheTickedCopyAndThePanelChosen)
{
    frmACAprintMsg notes;
    std::pair<bool, bool> ticked{true, false};
    notes.copiesTicked = [&] { return ticked; };
    notes.ShowLayoutNotes(QStringLiteral("Employee Copy - Portrait Layout Notes"), frmACAprintMsg::Layout::Portrait, 2970);
    EXPECT_EQ(notes.windowTitle(), QStringLiteral("Employee Copy - Portrait Layout Notes"));
    EXPECT_FALSE(notes.picPortrait->isHidden());
    EXPECT_TRUE(notes.picLandscape->isHidden());
    EXPECT_TRUE(notes.lblPortrait->text().startsWith(QStringLiteral("The employee copy portrait layout")));
    EXPECT_EQ(notes.height(), 198);

    ticked = {false, true};
    notes.ShowLayoutNotes(QStringLiteral("Employer Copy - Landscape Layout Notes"), frmACAprintMsg::Layout::Landscape,
                          2500);
    EXPECT_TRUE(notes.lblLandscape->text().endsWith(QStringLiteral("maintain employer records only. \r\n\r\n")));
    EXPECT_FALSE(notes.picLandscape->isHidden());
    // Neither copy ticked: the texts stay.
    ticked = {false, false};
    const QString before = notes.lblPortrait->text();
    notes.ShowLayoutNotes(QStringLiteral("Employer Copy - Portrait Layout Notes"), frmACAprintMsg::Layout::Portrait, 2870);
    EXPECT_EQ(notes.lblPortrait->text(), before);
    notes.CloseLayoutNotes();
    EXPECT_FALSE(notes.isVisible());
}

} // namespace

namespace {

// A member's name stops at 35 characters, typed or pasted; a longer one stored earlier
// is shown and saved whole.
TEST_F(Frm1094, AMembersNameTakes35Characters)
{
    openC();
    QApplication::setActiveWindow(screen.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    click("txt19");
    click("txt21Yes");
    screen->tab1094C->setCurrentIndex(3);
    QLineEdit* name = box("txt36Name");
    ASSERT_TRUE(name->isEnabled());
    name->setFocus();
    QTest::qWait(0);
    QTest::keyClicks(name, QString(40, QLatin1Char('A')));
    EXPECT_EQ(name->text(), QString(35, QLatin1Char('A')));

    QGuiApplication::clipboard()->setText(QString(40, QLatin1Char('B')) + QStringLiteral("\nmore"));
    box("txt37Name")->setFocus();
    QTest::qWait(0);
    QTest::keyClick(box("txt37Name"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box("txt37Name")->text(), QString(35, QLatin1Char('B')));

    const QString stored(50, QLatin1Char('C'));
    box("txt38Name")->setText(stored);
    EXPECT_EQ(box("txt38Name")->text(), stored);
    EXPECT_EQ(screen->texts().value(QStringLiteral("txt38Name")), stored);
}

} // namespace

namespace {

// Lines 1 to 6 are not saved from the screen and their edits ask nothing; lines 7, 8 and
// 18 and the title are, and ask. The title and the question go by the member's name.
TEST_F(Frm1094, TheEditsThatAreSavedAreTheOnesThatAsk)
{
    openC();
    const std::pair<const char*, bool> boxes[] = {{"txt_ALE_State", false}, {"txt_ALE_Postal", false},
                                                  {"txt_ALE_Contact", true}, {"txt_ALE_Phone", true},
                                                  {"txt1095Ctotal", true},  {"txtName", true},
                                                  {"txtTitle", true},       {"txt36EIN", true}};
    for (const auto& [name, asks] : boxes) {
        SCOPED_TRACE(name);
        screen->SetBChange(false);
        box(name)->setText(box(name)->text() + QStringLiteral("1"));
        EXPECT_EQ(screen->bChange(), asks);
    }
    // Without the member's name nothing is asked, and the title marks nothing.
    screen->setText(QStringLiteral("txt_ALE_Name"), QString());
    screen->SetBChange(false);
    box("txtTitle")->setText(QStringLiteral("CFO"));
    EXPECT_FALSE(screen->bChange());
    screen->SetBChange(true);
    prompter.shown.clear();
    EXPECT_FALSE(screen->DataEdited());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Line 18 emptied by the user is no count to store: the save refuses it where the line
// stands, keeps the edits marked and writes nothing; typed again, it saves.
TEST_F(Frm1094, AnEmptiedLine18IsRefusedWhereItStands)
{
    openC();
    for (const char* name : {"txt_ALE_Postal", "txt_ALE_Contact", "txtTitle"})
        box(name)->setText(QStringLiteral("SOMETHING"));
    QLineEdit* line18 = box("txt1095Ctotal");
    line18->setFocus();
    QTest::keyClick(line18, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line18, Qt::Key_Backspace);
    ASSERT_EQ(line18->text(), QString());
    ASSERT_TRUE(screen->bChange());
    screen->tab1094C->setCurrentIndex(1);
    box("txtTitle")->setFocus();
    prompter.shown.clear();
    EXPECT_FALSE(screen->Update());
    EXPECT_EQ(shownTexts(prompter), QStringList{QStringLiteral("Line 18 must hold the total number of Forms 1095-C "
                                                               "submitted with this transmittal, in digits only.")});
    EXPECT_EQ(screen->tab1094C->currentIndex(), 0);
    EXPECT_EQ(screen->focusWidget(), line18);
    EXPECT_TRUE(screen->bChange());
    EXPECT_EQ(scalar(QStringLiteral("SELECT TITLE FROM [1094C] WHERE CORRECTED = ''")).toString(), QString());

    QTest::keyClicks(line18, QStringLiteral("3"));
    prompter.shown.clear();
    ASSERT_TRUE(screen->Update());
    EXPECT_EQ(shownTexts(prompter), QStringList{QStringLiteral("Tax form has been saved.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT TOTAL1095C || TITLE FROM [1094C] WHERE CORRECTED = ''")).toString(),
              QStringLiteral("3SOMETHING"));
}

TEST_F(Frm1094, ThePartThreeLinesAreCaptionedAsOnTheForm)
{
    openC();
    QStringList captions;
    for (const QLabel* label : screen->Picture2->findChildren<QLabel*>())
        captions << label->text();
    for (const char* expected : {"23    All 12 months", "24          Jan", "29          June", "35          Dec"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(expected))) << expected;
}

// Part IV: its title, the instruction and one bold heading over each column of boxes.
TEST_F(Frm1094, ThePartFourListIsHeadedAsOnTheForm)
{
    openC();
    screen->tab1094C->setCurrentIndex(3);
    QTest::qWait(0);
    QHash<QString, QList<const QLabel*>> labels;
    for (const QLabel* label : screen->Picture4->findChildren<QLabel*>())
        labels[label->text()] << label;
    ASSERT_EQ(labels.value(QStringLiteral("Part IV:  Other ALE Members of Aggregated ALE Group")).size(), 1);
    ASSERT_EQ(labels.value(QStringLiteral("Enter the names and EINs of Other ALE Members of the Aggregated ALE "
                                          "Group (who were members at any time during the calendar year)."))
                  .size(),
              1);
    for (const char* heading : {"Name", "EIN"}) {
        const QList<const QLabel*> found = labels.value(QString::fromLatin1(heading));
        ASSERT_EQ(found.size(), 2) << heading;
        for (const QLabel* label : found) {
            EXPECT_TRUE(label->font().bold()) << heading;
            EXPECT_EQ(label->font().pointSize(), 9) << heading;
        }
    }
    // Each heading stands over its column, above the first line.
    const auto over = [&](const char* heading, int index, const char* box) {
        const QLabel* label = labels.value(QString::fromLatin1(heading)).at(index);
        const QRect column = screen->box(QString::fromLatin1(box))->geometry();
        const QRect at = label->geometry();
        EXPECT_TRUE(column.left() <= at.center().x() && at.center().x() <= column.right()) << box;
        EXPECT_LT(at.bottom(), column.top()) << box;
    };
    const bool nameLeftFirst = labels.value(QStringLiteral("Name")).at(0)->x() < labels.value(QStringLiteral("Name")).at(1)->x();
    const bool einLeftFirst = labels.value(QStringLiteral("EIN")).at(0)->x() < labels.value(QStringLiteral("EIN")).at(1)->x();
    over("Name", nameLeftFirst ? 0 : 1, "txt36Name");
    over("Name", nameLeftFirst ? 1 : 0, "txt51Name");
    over("EIN", einLeftFirst ? 0 : 1, "txt36EIN");
    over("EIN", einLeftFirst ? 1 : 0, "txt51EIN");
    // All sixty boxes centre their text, the names as the EINs.
    for (const char* box : {"txt36Name", "txt50Name", "txt51Name", "txt65Name", "txt36EIN", "txt65EIN"}) {
        SCOPED_TRACE(box);
        EXPECT_EQ(screen->box(QString::fromLatin1(box))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

// Every box of the member list, as the panel holds them, is in Arial 9 regular.
TEST_F(Frm1094, ThePartFourBoxesAreInArialNineRegular)
{
    openC();
    int boxes = 0;
    for (const QLineEdit* member : screen->Picture4->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(member->objectName().toStdString());
        EXPECT_EQ(QFontInfo(member->font()).family(), QFontInfo(ScreenFonts::font(ScreenFace::Arial)).family());
        EXPECT_EQ(member->font().pointSize(), 9);
        EXPECT_FALSE(member->font().bold());
        ++boxes;
    }
    EXPECT_EQ(boxes, 60);
}

// Entering a Part I box from another, as Tab does: the member's own lines 1 to 8 leave
// their text unselected, the lines from 9 on select it. The lines are read from the
// captions beside the boxes.
TEST_F(Frm1094, EnteringPartOneSelectsFromLineNineOn)
{
    openC();
    QApplication::setActiveWindow(screen.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    auto* grid = qobject_cast<QGridLayout*>(screen->Picture1->layout());
    ASSERT_NE(grid, nullptr);
    int seen = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem* captionItem = grid->itemAtPosition(row, 0);
        QLayoutItem* boxItem = grid->itemAtPosition(row, 1);
        auto* caption = captionItem ? qobject_cast<QLabel*>(captionItem->widget()) : nullptr;
        auto* line = boxItem ? qobject_cast<QLineEdit*>(boxItem->widget()) : nullptr;
        if (!caption || !line || !line->isEnabled())
            continue;
        const int number = caption->text().section(QLatin1Char(' '), 0, 0).toInt();
        if (number < 1 || number > 16)
            continue;
        SCOPED_TRACE(line->objectName().toStdString());
        line->setText(QStringLiteral("TEXT"));
        screen->cmdSave->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        line->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ASSERT_TRUE(line->hasFocus());
        EXPECT_EQ(line->hasSelectedText(), number >= 9) << number;
        ++seen;
    }
    EXPECT_EQ(seen, 16);
}

// The corrected switch for a filer without a corrected transmittal: the screen empty with
// "X" in the box, and the filer's corrected 1095-C returns listed.
TEST_F(Frm1094, TheCorrectedSwitchListsTheCorrectedReturnsAlsoWithoutATransmittal)
{
    exec(QStringLiteral("DELETE FROM [1094C] WHERE CORRECTED = 'X'"));
    openC();
    click("txtCorrected");
    EXPECT_EQ(box("txtCorrected")->text(), QStringLiteral("X"));
    EXPECT_EQ(box("txt_ALE_Name")->text(), QString());
    ASSERT_EQ(navigator.finished.size(), 1u);
    EXPECT_EQ(navigator.finished.at(0).persId, std::optional<qint64>(3));
}

// The load runs once: showing the screen again leaves what it shows.
TEST_F(Frm1094, TheLoadRunsAtTheFirstShowingOnly)
{
    openC();
    screen->tab1094C->setCurrentIndex(2);
    screen->hide();
    screen->show();
    EXPECT_EQ(screen->tab1094C->currentIndex(), 2);
}

// A key typed into a line 21 box that is already marked still empties the other box of
// the pair: the box's one character is no limit that drops the key before its rule.
TEST_F(Frm1094, AKeyIntoAMarkedLine21BoxEmptiesItsPartner)
{
    openC();
    QApplication::setActiveWindow(screen.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    click("txt19");
    box("txt21Yes")->setText(QStringLiteral("X"));
    box("txt21No")->setText(QStringLiteral("X"));
    box("txt21Yes")->setFocus();
    QTest::qWait(0);
    box("txt21Yes")->deselect();
    box("txt21Yes")->end(false);
    X11Keys::type(box("txt21Yes"), QStringLiteral("x"));
    EXPECT_EQ(box("txt21No")->text(), QString());
    EXPECT_EQ(box("txt21Yes")->text(), QStringLiteral("X"));
}

// What a paste puts into a box is what typing its characters one by one puts there, by
// the box's own key rule: the EIN laid out, the counts digits only, a column (e) code a
// capital within the box's one character, and a line 21 box taking an "x" as the key
// does, the other box of the pair emptied. The keyboard's paste keys both, as the
// desktop sends them.
TEST_F(Frm1094, APasteGivesWhatTypingItsCharactersGives)
{
    openC();
    QApplication::setActiveWindow(screen.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    click("txt19");
    click("txt21Yes");
    click("txt22C");
    const struct {
        const char* name;
        QString entered;
        QString shown;
        const char* partner;   // a box the keys also change; empty: none
        QString partnerBefore;
        QString partnerAfter;
    } cases[] = {
        {"txtEIN", "12ab3", "12-3", "", "", ""},
        {"txt37EIN", "12ab3", "12-3", "", "", ""},
        {"txt20", "1a2", "12", "", "", ""},
        {"txt1095Ctotal", "1a", "1", "", "", ""},
        {"txt24B", "12a", "12", "", "", ""},
        {"txt24E", "ab", "A", "", "", ""},
        {"txt21No", "x", "x", "txt21Yes", "X", ""},
        {"txt21No", "q", "", "txt21Yes", "X", ""},
        {"txt21Yes", "\tx", "x", "txt21No", "X", ""},
    };
    enum class Way { Typed, ShiftInsert, CtrlV };
    for (const auto& c : cases) {
        QLineEdit* target = box(c.name);
        ASSERT_TRUE(target->isEnabled()) << c.name;
        target->setFocus();
        QTest::qWait(0);
        for (const Way way : {Way::Typed, Way::ShiftInsert, Way::CtrlV}) {
            SCOPED_TRACE(std::string(c.name) + " " + c.entered.toStdString() + " "
                         + (way == Way::Typed ? "typed" : way == Way::ShiftInsert ? "Shift+Insert" : "Ctrl+V"));
            target->setText(QString());
            if (*c.partner)
                box(c.partner)->setText(c.partnerBefore);
            if (way == Way::Typed) {
                for (const QChar key : c.entered) {
                    if (key != u'\t')   // a tab copied along is no character; typed, it would leave the box
                        X11Keys::type(target, QString(key));
                }
            } else {
                QApplication::clipboard()->setText(c.entered);
                way == Way::ShiftInsert ? X11Keys::shiftInsert(target) : X11Keys::ctrlV(target);
                QTest::qWait(0);
            }
            // Ctrl+V pastes as Shift+Insert does, through the box's typing step.
            EXPECT_EQ(target->text(), c.shown);
            if (*c.partner) {
                EXPECT_EQ(box(c.partner)->text(), c.partnerAfter);
            }
            // Left empty, so that leaving it for the next box checks nothing.
            target->setText(QString());
        }
    }
}

} // namespace

// The 1094-C's name and CORRECTED stand in the form's dark red; its save notice is bold.
TEST_F(Frm1094, The1094CsNameAndCorrectedAreDarkRedAndItsNoticeBold)
{
    openC();
    int darkRed = 0;
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("1094-C ") || label->text() == QLatin1String("CORRECTED")) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(192, 0, 0));
            ++darkRed;
        }
    }
    EXPECT_EQ(darkRed, 2);
    EXPECT_TRUE(screen->lblRecordUpdated->font().bold());
}
