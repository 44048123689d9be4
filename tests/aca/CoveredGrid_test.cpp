#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "CoveredGrid.h"
#include "WatchingPrompter.h"
#include "X11Keys.h"

namespace {

QString titled(const Message& message)
{
    return message.title + QLatin1Char('|') + message.text;
}

// The SSN or date-of-birth cell a user leaves shows what its check made of it when the
// message about it comes up; the date of birth the SSN-or-date rule empties is emptied
// after its message. The same on the 1095-B's grid and on the 1095-C's.
TEST(CoveredGrid, TheCellLeftShowsItsRewriteBeforeTheMessage)
{
    for (const CoveredGridParams* params : {&CoveredGrid1095B(), &CoveredGrid1095C()}) {
        SCOPED_TRACE(params->Title.toStdString());
        QWidget screen;
        auto* column = new QVBoxLayout(&screen);
        auto* first = new QWidget(&screen);
        auto* second = new QWidget(&screen);
        column->addWidget(first);
        column->addWidget(second);
        WatchingPrompter prompter;
        CoveredGrid grid(*params, prompter, first, second, 6, &screen);
        grid.payerChosen = [] { return true; };
        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

        const int lastRow = kCoveredRows - 1;
        QStringList atMessage;
        prompter.onShow = [&] {
            atMessage << grid.cell(lastRow, 1)->text() + QLatin1Char('|') + grid.cell(lastRow, 2)->text();
        };

        // Five digits and a Backspace leave "123-45"; leaving lays it out as "123-45-".
        grid.cell(lastRow, 0)->setText(QStringLiteral("ANN"));
        grid.cell(lastRow, 2)->setText(QStringLiteral("01/02/1990"));
        QLineEdit* ssn = grid.cell(lastRow, 1);
        ssn->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        for (const QChar digit : QStringLiteral("12345"))
            X11Keys::type(ssn, QString(digit));
        X11Keys::backspace(ssn);
        ASSERT_EQ(ssn->text(), QStringLiteral("123-45"));
        X11Keys::tab(ssn);
        QTest::qWait(0);
        ASSERT_EQ(prompter.shown.size(), 2);
        EXPECT_EQ(titled(prompter.shown.at(0)), QStringLiteral("Invalid SSN|Please enter a valid SSN."));
        EXPECT_EQ(titled(prompter.shown.at(1)),
                  params->Title + QStringLiteral("|Please enter the Date of birth if the SSN is blank."));
        EXPECT_EQ(atMessage, (QStringList{"123-45-|01/02/1990", "123-45-|01/02/1990"}));
        EXPECT_EQ(grid.cell(lastRow, 2)->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), ssn);

        // A date of birth typed with a two-digit year is shown with its four digits when
        // the year is refused.
        const int row = lastRow - 1;
        ssn->clear();
        prompter.shown.clear();
        prompter.onShow = [&] { atMessage = {grid.cell(row, 2)->text()}; };
        grid.cell(row, 0)->setText(QStringLiteral("BEN"));
        QLineEdit* born = grid.cell(row, 2);
        born->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        for (const QChar digit : QStringLiteral("010216"))
            X11Keys::type(born, QString(digit));
        ASSERT_EQ(born->text(), QStringLiteral("01/02/16"));
        X11Keys::tab(born);
        QTest::qWait(0);
        ASSERT_EQ(prompter.shown.size(), 1) << titled(prompter.shown.last()).toStdString();
        EXPECT_EQ(titled(prompter.shown.first()), params->Title + QStringLiteral("|The year cannot be greater than current year."));
        EXPECT_EQ(atMessage, QStringList{"01/02/2016"});
        EXPECT_EQ(QApplication::focusWidget(), born);

        // A date of birth left beside an SSN shows its rewrite at the message, and is
        // emptied after it.
        const int paired = lastRow - 2;
        born->clear();
        prompter.shown.clear();
        prompter.onShow = [&] {
            atMessage = {grid.cell(paired, 1)->text() + QLatin1Char('|') + grid.cell(paired, 2)->text()};
        };
        grid.cell(paired, 0)->setText(QStringLiteral("CAL"));
        grid.cell(paired, 1)->setText(QStringLiteral("412-36-5801"));
        QLineEdit* pairedBorn = grid.cell(paired, 2);
        pairedBorn->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ASSERT_TRUE(prompter.shown.isEmpty()) << titled(prompter.shown.first()).toStdString();
        for (const QChar digit : QStringLiteral("010290"))
            X11Keys::type(pairedBorn, QString(digit));
        X11Keys::tab(pairedBorn);
        QTest::qWait(0);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(titled(prompter.shown.first()),
                  params->Title + QStringLiteral("|Please enter the Date of birth if the SSN is blank."));
        EXPECT_EQ(atMessage, QStringList{"412-36-5801|01/02/1990"});
        EXPECT_EQ(pairedBorn->text(), QString());
        EXPECT_EQ(grid.cell(paired, 1)->text(), QStringLiteral("412-36-5801"));
    }
}

} // namespace
