#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "AmountBox.h"
#include "AmountMessages.h"
#include "EntryScreenFixture.h"
#include "ProgressHost.h"
#include "frmW2C.h"

namespace {

// The W-2C screen beside a navigator with payer 5 chosen; employee 3 has W-2C 1 of 2014.
class W2CScreen : public EntryScreenFixture<frmW2C> {
protected:
    void SetUp() override
    {
        EntryScreenFixture<frmW2C>::SetUp();
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 3}, {"SSN", "234-56-7891"},
                                             {"FNAME", "Pat"}, {"LNAME", "Doe"}});
        insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"YR_CORR", "2014"},
                                          {"E_NAME", "Acme Supply"}, {"EE_FNAME", "Pat"}, {"EE_SSN", "234-56-7891"},
                                          {"INCOR_SSN", "234-56-7890"}, {"WAGES", "50000"}, {"CORR_WAGE", "0.00"},
                                          {"LCNAME1", "O\"FALLON"}});
        navigator.state.persId = 3;
        screen->SetTin(QStringLiteral("3"));
        screen->BindRecord();
    }

    QLineEdit* line(const char* name) { return screen->box(QString::fromLatin1(name)); }
};

TEST_F(W2CScreen, ALoadedW2CIsShownUnchangedAndATypedEditAsksOnNew)
{
    EXPECT_EQ(line("txt_1a")->text(), QStringLiteral("50,000.00"));
    EXPECT_EQ(line("txt_1b")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(line("txtAYear")->text(), QStringLiteral("2014"));
    EXPECT_EQ(line("txt20_LcNm1A")->text(), QStringLiteral("O'FALLON"));
    EXPECT_FALSE(screen->bChange());
    EXPECT_FALSE(screen->DataEdittedW2C());
    EXPECT_TRUE(prompter.shown.isEmpty());

    showActive();
    screen->tabW2C->setCurrentIndex(1);
    typeInto(line("txt_2b"), QStringLiteral("1234.5"), line("txt_3a"));
    EXPECT_EQ(line("txt_2b")->text(), QStringLiteral("1,234.50"));
    // The correct amount fills its empty partner.
    EXPECT_EQ(line("txt_2a")->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(screen->bChange());
    prompter.answers.enqueue(MsgResult::Yes);
    EXPECT_TRUE(screen->DataEdittedW2C());
    EXPECT_EQ(shownTexts(),
              QStringList{"you have unsaved data.  Click Save on the form screen to save your data and continue."});
}

// What a new user sees: amounts of nine digits and cents open whole and are saved back
// unchanged.
TEST_F(W2CScreen, AnAmountOfNineDigitsOpensAndSavesWhole)
{
    exec(QStringLiteral("UPDATE W2C SET WAGES = '123456789.12', CORR_WAGE = '12345678.91'"));
    screen->BindRecord();
    EXPECT_EQ(line("txt_1a")->text(), QStringLiteral("123,456,789.12"));
    EXPECT_EQ(line("txt_1b")->text(), QStringLiteral("12,345,678.91"));
    ASSERT_TRUE(screen->Update());
    EXPECT_EQ(rows(QStringLiteral("SELECT WAGES, CORR_WAGE FROM W2C")),
              (QList<QVariantList>{{"123456789.12", "12345678.91"}}));
}

// An amount is stored as it reads, without the blanks or tab around it.
TEST_F(W2CScreen, AnAmountIsStoredWithoutItsBlanks)
{
    const std::pair<const char*, const char*> cases[] = {{" 12", "12"}, {"\t1,234.50 ", "1234.50"}, {" 0.50\t", "0.50"}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(std::string("[") + typed + "]");
        screen->BindRecord();
        line("txt_1b")->setText(QString::fromLatin1(typed));
        ASSERT_TRUE(screen->Update());
        EXPECT_EQ(rows(QStringLiteral("SELECT CORR_WAGE FROM W2C")), (QList<QVariantList>{{QString::fromLatin1(stored)}}));
    }
}

// The SSN boxes d and f and the EIN box b lay their number out again at every key.
TEST_F(W2CScreen, TheTinBoxesFormatTheirNumberAsItIsTyped)
{
    showActive();
    struct Case {
        const char* box;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {"txtCorrectSSN", "123", "123-"},
        {"txtCorrectSSN", "123456789", "123-45-6789"},
        {"txtIncorrect_SSN", "12a-3b456789", "123-45-6789"},
        {"txtIncorrect_SSN", "1234567890", "123-45-6789"},
        {"txtEIN", "12", "12-"},
        {"txtEIN", "123456789", "12-3456789"},
        {"txtEIN", "x", "12-3456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* target = line(c.box);
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, QString::fromLatin1(c.keys));
        EXPECT_EQ(target->text(), QString::fromLatin1(c.shown));
    }
    EXPECT_TRUE(screen->bChange());

    // A digit typed after the first dash of a full SSN pushes the last digit off.
    QLineEdit* ssn = line("txtIncorrect_SSN");
    ssn->setText(QStringLiteral("123-45-6789"));
    ssn->setCursorPosition(4);
    QTest::keyClick(ssn, Qt::Key_9);
    EXPECT_EQ(ssn->text(), QStringLiteral("123-94-5678"));
    EXPECT_EQ(ssn->cursorPosition(), 5);
    // Backspace deletes without laying the number out again.
    ssn->setCursorPosition(4);
    QTest::keyClick(ssn, Qt::Key_Backspace);
    EXPECT_EQ(ssn->text(), QStringLiteral("12394-5678"));
}

// The employer's boxes a and b are corrected on the screen itself: they take typing and
// a click, and neither opens the payer screen; the employee's boxes take as many
// characters as the paper form's boxes; leaving box d tests nothing.
TEST_F(W2CScreen, TheEmployerBoxesAreTypedIntoAndTheEmployeeBoxesTakeTheirLimits)
{
    struct PayerHost : EntryScreenHost {
        void openPayerEditor(QWidget*, const QString&) override { ++opened; }
        void openRecipientEditor(QWidget*, bool, const QString&, const QString&) override { ++opened; }
        int opened = 0;
    } host;
    screen->setHost(&host);
    showActive();
    QLineEdit* name = line("txtE_Name1");
    EXPECT_FALSE(name->isReadOnly());
    name->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    name->end(false);
    QTest::keyClicks(name, QStringLiteral(" Inc"));
    EXPECT_EQ(name->text(), QStringLiteral("Acme Supply Inc"));
    for (const char* box : {"txtE_Name2", "txtE_Address", "txtE_State_Zip"}) {
        typeInto(line(box), QStringLiteral("Line"), line("txtFirst"));
        EXPECT_EQ(line(box)->text(), QStringLiteral("Line")) << box;
    }
    for (const char* box : {"txtE_Name1", "txtEIN", "txtE_Address"})
        QTest::mouseClick(line(box), Qt::LeftButton);
    EXPECT_EQ(host.opened, 0);

    const struct {
        const char* box;
        int limit;
    } limits[] = {{"txtFirst", 40}, {"txtMI", 1}, {"txtLast", 40}, {"txtSuffix", 3}, {"txtIncorrectName", 40},
                  {"txtEE_Address", 40}, {"txtEE_State_Zip", 54}};
    for (const auto& limit : limits) {
        typeInto(line(limit.box), QString(60, u'w'), line("txtAYear"));
        EXPECT_EQ(line(limit.box)->text(), QString(limit.limit, u'w')) << limit.box;
    }

    prompter.shown.clear();
    line("txtCorrectSSN")->setText(QStringLiteral("666-12-3456"));
    typeInto(line("txtCorrectSSN"), QString(), line("txtIncorrect_SSN"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    screen->setHost(nullptr);

    ASSERT_TRUE(screen->Update());
    EXPECT_EQ(scalar(QStringLiteral("SELECT E_NAME FROM W2C")), QStringLiteral("Acme Supply Inc"));
}

// A state code box takes letters only, in upper case, as many as are typed; leaving it
// refuses a code the States table does not hold (three letters, for one) once the
// employer or the employee is filled in, and the correct side fills its line's empty
// state ID number from the payer's.
TEST_F(W2CScreen, AStateCodeTakesAnyLettersAndLeavingRefusesAnUnknownOne)
{
    insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "NY"}, {"StateID", "NY-778"}});
    showActive();
    screen->tabW2C->setCurrentIndex(2);
    QLineEdit* code = line("txt15_State1B");
    typeInto(code, QStringLiteral("n1y. c"), line("txt15_StLn1B"));
    EXPECT_EQ(code->text(), QStringLiteral("NYC"));
    EXPECT_EQ(shownTexts(), QStringList{"Please select a proper state."});
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(line("txt15_StLn1B")->text(), QString());

    prompter.shown.clear();
    line("txtEIN")->setText(QStringLiteral("12-3456789"));
    typeInto(code, QStringLiteral("ny"), line("txt15_StLn1B"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(line("txt15_StLn1B")->text(), QStringLiteral("NY-778"));
    EXPECT_EQ(line("txt15_StLn2B")->text(), QString());
    // The previously reported side is checked but never filled.
    typeInto(line("txt15_State1A"), QStringLiteral("ny"), line("txt15_StLn1A"));
    EXPECT_EQ(line("txt15_StLn1A")->text(), QString());

    // Nothing is checked before the employer or the employee is on the screen.
    line("txtEIN")->clear();
    line("txtCorrectSSN")->clear();
    typeInto(line("txt15_State2A"), QStringLiteral("abc"), line("txt15_StLn2A"));
    EXPECT_EQ(line("txt15_State2A")->text(), QStringLiteral("ABC"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The tab order of the three pages, as the paper form is filled in: the employee page,
// boxes 1 to 11, line 12a, box 13, line 12b, the first line of box 14, line 12c, the
// other two lines of box 14, line 12d, then the state and locality lines. Every box of
// a pair is a stop.
TEST_F(W2CScreen, TheTabOrderRunsAsTheFormIsFilledIn)
{
    QStringList expected = {"txtAYear",     "txtE_Name1",     "txtE_Name2",      "txtE_Address",  "txtE_State_Zip",
                            "txtEIN",       "txtCorrect",     "txtCorrectSSN",   "txtIncorrect_SSN",
                            "txtIncorrectName", "txtFirst",   "txtMI",           "txtLast",       "txtSuffix",
                            "txtEE_Address", "txtEE_Address2", "txtEE_State_Zip"};
    for (const char* box : {"1", "2", "3", "4", "5", "6", "7", "8", "10", "11"})
        expected << QStringLiteral("txt_%1a").arg(QString::fromLatin1(box)) << QStringLiteral("txt_%1b").arg(QString::fromLatin1(box));
    const auto line12 = [&expected](const char* line) {
        for (const char* side : {"A", "B"})
            expected << QStringLiteral("txt_12%1Code%2").arg(QString::fromLatin1(line), QString::fromLatin1(side))
                     << QStringLiteral("txt_12%1Amt%2").arg(QString::fromLatin1(line), QString::fromLatin1(side));
    };
    line12("a");
    expected << "txtPre_Stat_E" << "txtPre_Retire" << "txtPre_Sickpay" << "txtCorr_Stat_E" << "txtCorr_Retire"
             << "txtCorr_Sickpay";
    line12("b");
    expected << "txt14_1a" << "txt14_1b";
    line12("c");
    expected << "txt14_2a" << "txt14_2b" << "txt14_3a" << "txt14_3b";
    line12("d");
    for (const char* n : {"1", "2"}) {
        for (const char* box : {"txt15_State%1", "txt15_StLn%1", "txt16_StWg%1", "txt17_StTx%1"})
            expected << QString::fromLatin1(box).arg(QString::fromLatin1(n)) + u'A'
                     << QString::fromLatin1(box).arg(QString::fromLatin1(n)) + u'B';
    }
    for (const char* n : {"1", "2"}) {
        for (const char* box : {"txt18_LcWg%1", "txt19_LcTx%1", "txt20_LcNm%1"})
            expected << QString::fromLatin1(box).arg(QString::fromLatin1(n)) + u'A'
                     << QString::fromLatin1(box).arg(QString::fromLatin1(n)) + u'B';
    }

    // The chain from box c, through every box the screen shows, back to box c.
    const BoxTable& table = *screen->form().Boxes;
    QStringList chain;
    QWidget* at = line("txtAYear");
    do {
        const Box* row = table.boundBox(at->objectName());
        if (row && !row->KeptHidden && qobject_cast<QLineEdit*>(at))
            chain << at->objectName();
        at = at->nextInFocusChain();
    } while (at != line("txtAYear"));
    EXPECT_EQ(chain, expected);
}

TEST_F(W2CScreen, AnAmountOfTenDigitsIsRefusedWithTheW2Message)
{
    showActive();
    screen->tabW2C->setCurrentIndex(1);
    typeInto(line("txt_3a"), QStringLiteral("999999999.99"), line("txt_3b"));
    EXPECT_EQ(line("txt_3a")->text(), QStringLiteral("999,999,999.99"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    typeInto(line("txt_4a"), QStringLiteral("1000000000"), line("txt_4b"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, MaxAmountW2Message().text);
    EXPECT_EQ(line("txt_4a")->text(), QStringLiteral("1000000000"));
}

TEST_F(W2CScreen, TheCompletionQuestionComesAfterTheSaveAndOnlyAfterAStoredOne)
{
    screen->setBoxText(QStringLiteral("txt_1b"), QStringLiteral("52,000.00"));
    ASSERT_TRUE(screen->UpdateW2C());
    EXPECT_TRUE(prompter.shown.isEmpty());
    prompter.answers.enqueue(MsgResult::Yes);
    EXPECT_TRUE(screen->AskAfterSave());
    EXPECT_EQ(shownTexts(), QStringList{"Is this W-2C completed?"});
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(rows(QStringLiteral("SELECT FORMCOUNT, WAGES, CORR_WAGE FROM W3C WHERE COMPFEDID = 5 AND YR_CORR = '2014'")),
              (QList<QVariantList>{{1, "50000.00", "52000.00"}}));

    // A completion mark that cannot be written after the boxes were stored says what
    // was kept, not that nothing was.
    prompter.shown.clear();
    exec(QStringLiteral("CREATE TRIGGER lockedW2C BEFORE UPDATE OF YEAR ON W2C BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    screen->setBoxText(QStringLiteral("txt_1b"), QStringLiteral("53,000.00"));
    ASSERT_TRUE(screen->UpdateW2C());
    prompter.answers.enqueue(MsgResult::No);
    EXPECT_FALSE(screen->AskAfterSave());
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.last().text,
              QStringLiteral("The W-2C was saved, but whether it is completed could not be recorded."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CORR_WAGE FROM W2C WHERE PERSID = 3")).toString(), QStringLiteral("53000.00"));
    exec(QStringLiteral("DROP TRIGGER lockedW2C"));
    screen->setBoxText(QStringLiteral("txt_1b"), QStringLiteral("52,000.00"));
    ASSERT_TRUE(screen->UpdateW2C());
    prompter.answers.enqueue(MsgResult::Yes);
    screen->AskAfterSave();

    // A save that stores nothing says so and asks nothing; row and W-3C stay.
    prompter.shown.clear();
    // The row is gone from under the screen (removed elsewhere): nothing takes the boxes.
    screen->setBoxText(QStringLiteral("lblIDClient"), QStringLiteral("7"));
    screen->setBoxText(QStringLiteral("txt_1b"), QStringLiteral("1.00"));
    EXPECT_FALSE(screen->UpdateW2C());
    screen->setBoxText(QStringLiteral("lblIDClient"), QStringLiteral("1"));
    screen->AskAfterSave();
    EXPECT_EQ(shownTexts(), QStringList{"The W-2C form was not saved."});
    EXPECT_EQ(scalar(QStringLiteral("SELECT CORR_WAGE FROM W2C WHERE PERSID = 3")).toString(), QStringLiteral("52000.00"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CORR_WAGE FROM W3C WHERE COMPFEDID = 5")).toString(), QStringLiteral("52000.00"));

    // Deleting it removes the W-3C of the year.
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::Yes);
    screen->DeleteW2C();
    EXPECT_EQ(shownTexts(), QStringList{"Delete this W2C tax?"});
    EXPECT_EQ(count(QStringLiteral("W2C")), 0);
    EXPECT_EQ(count(QStringLiteral("W3C")), 0);
    // The deleted return leaves the screen with it.
    EXPECT_EQ(line("txt_1b")->text(), QString());
    EXPECT_EQ(line("txtCorrectSSN")->text(), QString());
}

// A correction of amounts alone leaves boxes f and g empty; its typed edits still ask
// before they are lost, in the words of the navigator's Save button.
TEST_F(W2CScreen, AnAmountOnlyCorrectionAsksAsTheSaveButtonReads)
{
    exec(QStringLiteral("UPDATE W2C SET INCOR_SSN = ''"));
    screen->BindRecord();
    ASSERT_EQ(line("txtIncorrect_SSN")->text(), QString());
    showActive();
    screen->tabW2C->setCurrentIndex(1);
    typeInto(line("txt_1b"), QStringLiteral("52000"), line("txt_2a"));
    ASSERT_TRUE(screen->bChange());
    for (const auto& [readsEdit, verb] : {std::pair{false, "Save"}, std::pair{true, "Update"}}) {
        SCOPED_TRACE(verb);
        navigator.state.saveReadsEdit = readsEdit;
        prompter.shown.clear();
        prompter.answers.enqueue(MsgResult::Yes);
        EXPECT_TRUE(screen->DataEdittedW2C());
        EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("you have unsaved data.  Click ") + QLatin1String(verb)
                                            + QStringLiteral(" on the form screen to save your data and continue.")});
        EXPECT_TRUE(screen->bChange());
    }
}

// Nothing the screen does to a loaded W-2C marks it changed: a placeholder coming and
// going, an amount laid out bare and formatted again, the employer's boxes shown again,
// the two partial clears. Only what the user types does.
TEST_F(W2CScreen, NothingTheScreenDoesMarksAW2CChanged)
{
    showActive();
    QLineEdit* street2 = line("txtEE_Address2");
    line("txtEE_Address")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    street2->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(street2->text(), QStringLiteral("Address 2"));
    line("txtEE_State_Zip")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(street2->text(), QString());

    screen->tabW2C->setCurrentIndex(1);
    line("txt_1a")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(line("txt_1a")->text(), QStringLiteral("50000.00"));
    line("txt_1b")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    line("txt_2a")->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(line("txt_1a")->text(), QStringLiteral("50,000.00"));
    screen->LoadPayer();
    EXPECT_EQ(line("txtE_Name1")->text(), QStringLiteral("Acme Supply"));
    EXPECT_FALSE(screen->bChange());
    EXPECT_FALSE(screen->DataEdittedW2C());
    EXPECT_TRUE(prompter.shown.isEmpty());

    screen->Clear2C();
    EXPECT_EQ(line("txt_1a")->text(), QString());
    EXPECT_FALSE(screen->bChange());
    screen->BindRecord();
    screen->ClearW2CEmp();
    EXPECT_EQ(line("txtCorrectSSN")->text(), QString());
    EXPECT_FALSE(screen->bChange());

    screen->BindRecord();
    typeInto(line("txt_3a"), QStringLiteral("7"), line("txt_3b"));
    EXPECT_TRUE(screen->bChange());
}

TEST_F(W2CScreen, TheFullClearLeavesTheYear2015AndNoEdits)
{
    screen->ClearW2C();
    EXPECT_EQ(line("txtAYear")->text(), QStringLiteral("2015"));
    EXPECT_EQ(line("txt_1a")->text(), QString());
    EXPECT_EQ(line("txtFirst")->text(), QString());
    EXPECT_FALSE(screen->bChange());
    screen->ShowFirstTab();
    EXPECT_EQ(screen->tabW2C->currentIndex(), 0);
}

// The screen reads as the paper form: its notes, captions, headings and title word for
// word; every box shown stands in a cell with its caption (the void mark and the form
// corrected are kept, not shown); Delete and Print at the left, then New and Save.
TEST_F(W2CScreen, TheScreenShowsTheFormsWordsAndACaptionForEveryBox)
{
    showActive();
    QStringList labels;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text :
         {"Employer's name, address, and ZIP Code", "Employer's Federal EIN", "Tax year/Form Corrected", "/  W-2",
          "Employee's correct SSN", "Complete boxes f and/or g only if incorrect on form previously filed.",
          "Corrected SSN and/or name (Check this box and complete boxes f and/or g if incorrect on form previously "
          "filed.)",
          "Employee's previously reported SSN", "Employee's previously reported name", "Employee's first name",
          "and initial", "Last name", "Suff.", "Note.",
          "Only complete money fields that are being corrected (exception: for corrections involving MQGE, see the "
          "General Instructions for Forms W-2 and W-3, under Specific Instructions for Form W-2c, boxes 5 and 6). ",
          "See instructions for box 12", "Other (see instructions)", "State Correction Information",
          "Locality Correction Information", "W-2C             Corrected Wage and Tax Statement "}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text)));
    }
    EXPECT_FALSE(labels.contains(QStringLiteral("Void")));

    QStringList shown;
    for (int page = 0; page < screen->tabW2C->count(); ++page) {
        screen->tabW2C->setCurrentIndex(page);
        QTest::qWait(0);
        for (QLineEdit* each : screen->findChildren<QLineEdit*>()) {
            if (!each->isVisible())
                continue;
            shown << each->objectName();
            // The cell around the box, and a caption or box number in it.
            QStringList texts;
            for (QWidget* up = each->parentWidget(); up && up != screen.get(); up = up->parentWidget()) {
                if (auto* cell = qobject_cast<QFrame*>(up); cell && cell->frameShape() == QFrame::Box) {
                    for (const QLabel* label : cell->findChildren<QLabel*>())
                        texts << label->text();
                    break;
                }
            }
            texts.removeAll(QString());
            texts.removeAll(QStringLiteral("$"));
            EXPECT_FALSE(texts.isEmpty()) << each->objectName().toStdString();
        }
    }
    for (const char* kept : {"txtAVoid", "txtACorrect"})
        EXPECT_FALSE(shown.contains(QLatin1String(kept))) << kept;
    EXPECT_TRUE(shown.contains(QStringLiteral("txtCorrect")));
    EXPECT_LE(line("txtCorrect")->width(), 28);

    const QList<QPushButton*> buttons = {screen->cmdDelete, screen->cmdCompPrint, screen->cmdNew, screen->cmdSave};
    for (qsizetype i = 1; i < buttons.size(); ++i)
        EXPECT_LT(buttons.at(i - 1)->x(), buttons.at(i)->x()) << buttons.at(i)->objectName().toStdString();
}

// Box 9 is off the form: its pair is never shown or reached, and a stored value goes
// back unchanged with the save.
TEST_F(W2CScreen, TheBox9PairIsHiddenAndKeepsWhatTheReturnHolds)
{
    exec(QStringLiteral("UPDATE W2C SET ADV_PMT = '15.00', CORR_ADV = '20.00'"));
    screen->BindRecord();
    showActive();
    for (int page = 0; page < screen->tabW2C->count(); ++page) {
        screen->tabW2C->setCurrentIndex(page);
        for (const char* name : {"txt_9a", "txt_9b"}) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(line(name)->isVisible());
            EXPECT_FALSE(line(name)->isEnabled());
        }
    }
    ASSERT_TRUE(screen->Update());
    EXPECT_EQ(rows(QStringLiteral("SELECT ADV_PMT, CORR_ADV FROM W2C")), (QList<QVariantList>{{"15.00", "20.00"}}));
}

} // namespace

namespace {

// While a completed W-2C's W-3C is written, the main window's progress display says so,
// and it is empty afterwards.
TEST_F(W2CScreen, TheW3CBeingWrittenIsShownInTheMainWindow)
{
    ProgressHost host;
    screen->setHost(&host);
    screen->setBoxText(QStringLiteral("txt_1b"), QStringLiteral("52,000.00"));
    ASSERT_TRUE(screen->UpdateW2C());
    prompter.answers.enqueue(MsgResult::Yes);
    screen->AskAfterSave();
    EXPECT_EQ(host.texts, (QStringList{QStringLiteral("Create W3C info"), QString()}));
    host.texts.clear();
    screen->W3CTask();
    EXPECT_EQ(host.texts, (QStringList{QStringLiteral("Update W3C info"), QString()}));
    screen->setHost(nullptr);
}

} // namespace

// Its save runs no check before it: the amount rule of every form refuses, from the save
// itself, a box that holds no amount or more than a W-2 takes, and nothing is written.
// Declining the delete marks the employee as holding a W-2C; a mark the data file refuses
// is told with its reason, and the delete ends with the return as it was.
TEST_F(W2CScreen, AKeptW2CWhoseMarkTheDataFileRefusesIsTold)
{
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF W2C ON PERSON BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    prompter.answers.enqueue(MsgResult::No);
    EXPECT_FALSE(screen->DeleteReturn());
    EXPECT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown.back().title, QStringLiteral("W-2C"));
    EXPECT_EQ(prompter.shown.back().text, QStringLiteral("The W-2C is kept, but its employee could not be marked as "
                                                         "having one.\r\nThe database engine reports: refused "
                                                         "(error 1811)."));
    EXPECT_EQ(count(QStringLiteral("W2C")), 1);
    EXPECT_EQ(line("txtAYear")->text(), QStringLiteral("2014"));

    exec(QStringLiteral("DROP TRIGGER refuse"));
    prompter.shown.clear();
    prompter.answers.enqueue(MsgResult::No);
    EXPECT_TRUE(screen->DeleteReturn());
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("W2C = -1")), 1);
}

TEST_F(W2CScreen, ASaveRefusesABoxThatHoldsNoAmountOrTooManyDigits)
{
    const std::pair<QString, Message> cases[] = {{QStringLiteral("12..5"), NotAnAmountMessage()},
                                                 {QStringLiteral("12abc"), NotAnAmountMessage()},
                                                 {QStringLiteral("1000000000"), MaxAmountW2Message()}};
    for (const auto& [text, refusal] : cases) {
        SCOPED_TRACE(text.toStdString());
        screen->setBoxText(QStringLiteral("txt_1b"), text);
        prompter.shown.clear();
        EXPECT_FALSE(screen->Update());
        EXPECT_EQ(shownTexts(), QStringList{refusal.text});
        EXPECT_FALSE(screen->SaveNew());
        EXPECT_EQ(rows(QStringLiteral("SELECT CORR_WAGE FROM W2C")), (QList<QVariantList>{{"0.00"}}));
        EXPECT_EQ(count(QStringLiteral("W3C")), 0);
    }
}
