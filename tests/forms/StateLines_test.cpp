// The state lines of every form with them, one table of their differences: the guard,
// an unknown state, the payer's number filled or kept, a state outside the combined
// filing program on each line, trimming, the pair messages and the second-line notice.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>

#include "EntryScreenWidget.h"
#include "EntryScreens.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "WindowShowWatch.h"

namespace {

struct StateLineFacts {
    const char* form;
    const char* pairText1;       // leaving line 1's number with half a pair
    const char* pairText2;
    bool numberReplaced;         // the payer's number replaces a typed one
    bool placeholderOnLine2;     // TX on line 2 blanks the number and shows the notice
    bool trimsLine2;
    bool recipientNameGuards;    // the rules run with only the recipient's first name shown
    bool secondLineNotice;       // entering a line-2 box with a TIN shown warns
};

const StateLineFacts kForms[] = {
    {"1099MISC", "Please enter State and Payer's State No. in Box 17.",
     "Please enter State and Payer's State No. in Box 17.", true, true, true, false, false},
    {"1099DIV", "Please enter State in Box 12 and enter Payer's State No. in Box 13.",
     "Please enter State in Box 12 and Payer's State No. in Box 13.", false, false, false, true, true},
    {"1099INT", "Please enter State in Box 15 and Payer's State No. in Box 16.",
     "Please enter State in Box 15 and Payer's State No. in Box 16.", false, false, false, true, true},
};

const QString kSecondLine = QStringLiteral("It looks like you are about to enter tax data for a second state.  ");

class StateLines : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "CA"}, {"StateID", "CA-777"}});
        navigator.state.payerKey = 5;
        // Closes the modal notice about the combined filing program, noting its caption.
        closer = std::make_unique<WindowShowWatch>(WindowShowWatch::Kind::Modal, [this](QWidget* notice) {
            notices << notice->windowTitle();
            notice->close();
        });
    }
    void TearDown() override
    {
        closer.reset();
        screen.reset();
        ReturnDataFile::TearDown();
    }

    void make(const QString& formKey)
    {
        screen.reset();
        for (const EntryScreenRow& row : EntryScreenRows()) {
            if (row.FormKey == formKey)
                screen.reset(dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr)));
        }
        ASSERT_NE(screen, nullptr);
        screen->AttachNavigator(&navigator);
        screen->show();
        activate();
        const ReturnForm& form = screen->form();
        screen->setBoxText(form.PayerTinBox, QStringLiteral("12-3456789"));
        screen->setBoxText(form.PayerNameBox, QStringLiteral("Acme Supply"));
        screen->setBoxText(form.TinBox, QStringLiteral("212-34-5678"));
        screen->setBoxText(form.FirstNameBox, QStringLiteral("Pat"));
    }
    void activate()
    {
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    QLineEdit* line(int n, QString StateLine::*box) const
    {
        return screen->box(screen->form().Lines.States.at(n - 1).*box);
    }
    // Types into a box, then moves on to the account number box; answers what was shown.
    QStringList type(QLineEdit* target, const QString& keys)
    {
        prompter.shown.clear();
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        screen->box(screen->form().AccountBox)->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        if (QApplication::activeWindow() != screen.get())
            activate();   // the closed notice may leave no window active
        QStringList texts;
        for (const Message& message : prompter.shown) {
            if (!message.text.startsWith(kSecondLine))
                texts << message.text;
        }
        return texts;
    }

    StillNavigator navigator;
    std::unique_ptr<EntryScreenWidget> screen;
    std::unique_ptr<WindowShowWatch> closer;
    QStringList notices;
};

TEST_F(StateLines, EachFormsStateLinesFollowItsRules)
{
    for (const StateLineFacts& facts : kForms) {
        SCOPED_TRACE(facts.form);
        make(QString::fromLatin1(facts.form));
        const ReturnForm& form = screen->form();
        QLineEdit* code1 = line(1, &StateLine::CodeBox);
        QLineEdit* number1 = line(1, &StateLine::NumberBox);
        QLineEdit* code2 = line(2, &StateLine::CodeBox);
        QLineEdit* number2 = line(2, &StateLine::NumberBox);
        const QString proper = QStringLiteral("Please enter a proper state.");

        // Nobody on the screen: nothing is checked. Only the recipient's first name:
        // the forms guarded by either name check.
        screen->setBoxText(form.PayerNameBox, QString());
        screen->setBoxText(form.FirstNameBox, QString());
        EXPECT_TRUE(type(code1, QStringLiteral("zz")).isEmpty());
        screen->setBoxText(form.FirstNameBox, QStringLiteral("Pat"));
        EXPECT_EQ(type(code1, QStringLiteral("zz")), facts.recipientNameGuards ? QStringList{proper} : QStringList{});
        screen->setBoxText(form.PayerNameBox, QStringLiteral("Acme Supply"));

        // An unknown state: the message under the form's title, the focus back.
        EXPECT_EQ(type(code1, QStringLiteral("zz")), QStringList{proper});
        EXPECT_EQ(prompter.shown.last().title, form.Caption);
        EXPECT_EQ(QApplication::focusWidget(), code1);

        // The payer's number for the state: into an empty box, over a typed one only
        // where the form replaces it.
        number1->setText(QStringLiteral("OWN-1"));
        EXPECT_TRUE(type(code1, QStringLiteral("ca")).isEmpty());
        EXPECT_EQ(number1->text(), facts.numberReplaced ? QStringLiteral("CA-777") : QStringLiteral("OWN-1"));
        code2->clear();
        number2->clear();
        EXPECT_TRUE(type(code2, QStringLiteral("ca")).isEmpty());
        EXPECT_EQ(number2->text(), QStringLiteral("CA-777"));

        // TX, outside the combined program: on line 1 a blank number and the notice; on
        // line 2 only where the form says so.
        notices.clear();
        type(code1, QStringLiteral("tx"));
        EXPECT_EQ(number1->text(), QStringLiteral(" "));
        EXPECT_EQ(notices, QStringList{form.Caption});
        notices.clear();
        number2->setText(QStringLiteral("TX-2"));
        type(code2, QStringLiteral("tx"));
        EXPECT_EQ(number2->text(), facts.placeholderOnLine2 ? QStringLiteral(" ") : QStringLiteral("TX-2"));
        EXPECT_EQ(notices, facts.placeholderOnLine2 ? QStringList{form.Caption} : QStringList{});

        // Leaving a number: trimmed on line 1, on line 2 where the form says so.
        EXPECT_TRUE(type(number1, QStringLiteral(" 12 ")).isEmpty());
        EXPECT_EQ(number1->text(), QStringLiteral("12"));
        EXPECT_TRUE(type(number2, QStringLiteral(" 12 ")).isEmpty());
        EXPECT_EQ(number2->text(), facts.trimsLine2 ? QStringLiteral("12") : QStringLiteral(" 12 "));

        // Half a pair when a number is left: each line's message, the focus moving on.
        code1->clear();
        EXPECT_EQ(type(number1, QStringLiteral("5")), QStringList{QString::fromLatin1(facts.pairText1)});
        code2->clear();
        EXPECT_EQ(type(number2, QStringLiteral("5")), QStringList{QString::fromLatin1(facts.pairText2)});
        EXPECT_EQ(QApplication::focusWidget(), screen->box(form.AccountBox));

        // Entering each box of line 2 while a TIN is shown.
        for (QString StateLine::*box : {&StateLine::CodeBox, &StateLine::NumberBox, &StateLine::TaxBox}) {
            prompter.shown.clear();
            line(2, box)->setFocus(Qt::TabFocusReason);
            QTest::qWait(0);
            const bool warned = std::any_of(prompter.shown.cbegin(), prompter.shown.cend(),
                                            [](const Message& m) { return m.text.startsWith(kSecondLine); });
            EXPECT_EQ(warned, facts.secondLineNotice) << (form.Lines.States.at(1).*box).toStdString();
        }
        screen->box(form.AccountBox)->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }
}

} // namespace
