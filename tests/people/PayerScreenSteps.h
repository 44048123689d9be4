#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

#include "ScreenWidgets.h"
#include "X11Keys.h"

// Steps the payer and recipient screen tests share.

// Shows a window and makes it the active one, so focus moves between its boxes.
inline bool activate(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Deletes a window that is still open when the test ends.
template <typename W>
void dispose(QPointer<W>& window)
{
    if (window) {
        window->hide();
        delete window.data();
    }
}

// What a key into one box of a payer or recipient screen does besides typing: ends the
// blink, empties the status text (`status`; none on a screen without one), enables New
// and Save.
struct KeyRuleEffects {
    const char* box;
    bool stopsBlink;
    bool emptiesStatus;
    bool enablesNewAndSave;
};

// Every box of the screen with a typing limit, full: a character typed into it is
// dropped, and the box's key rule (its row of `rules`) still does all it does.
template <typename Screen>
void expectFullBoxesKeepTheirKeyRules(Screen* screen, QLabel* status, std::initializer_list<KeyRuleEffects> rules,
                                      const QString& statusText)
{
    int limited = 0;
    for (QLineEdit* box : screen->template findChildren<QLineEdit*>()) {
        const int limit = ScreenWidgets::typingLimit(box);
        if (limit <= 0 || !box->isVisibleTo(screen) || !box->isEnabled() || box->isReadOnly())
            continue;
        SCOPED_TRACE(box->objectName().toStdString());
        ++limited;
        const KeyRuleEffects* rule = nullptr;
        for (const KeyRuleEffects& each : rules) {
            if (box->objectName() == QLatin1String(each.box))
                rule = &each;
        }
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        for (const char* typed : {"5", "a"}) {
            SCOPED_TRACE(typed);
            const QString full(limit, u'7');
            box->setText(full);
            box->end(false);
            screen->Timer1->start();
            if (status)
                status->setText(statusText);
            screen->cmdNew->setEnabled(false);
            screen->cmdSave->setEnabled(false);
            X11Keys::type(box, QString::fromLatin1(typed));
            EXPECT_EQ(box->text().size(), limit);
            if (!rule)
                continue;
            EXPECT_EQ(screen->Timer1->isActive(), !rule->stopsBlink);
            if (status) {
                EXPECT_EQ(status->text().isEmpty(), rule->emptiesStatus);
            }
            EXPECT_EQ(screen->cmdNew->isEnabled(), rule->enablesNewAndSave);
            EXPECT_EQ(screen->cmdSave->isEnabled(), rule->enablesNewAndSave);
        }
        screen->Timer1->stop();
        screen->cmdNew->setEnabled(true);
        screen->cmdSave->setEnabled(true);
    }
    for (const KeyRuleEffects& each : rules)
        EXPECT_NE(screen->template findChild<QLineEdit*>(QLatin1String(each.box)), nullptr) << each.box;
    EXPECT_GT(limited, 0);
}

// What a screen shows of its country: the country list's text, and where each box of the
// screen stands that shows (the address boxes a country arranges among them).
inline QStringList countryAndBoxesShown(QWidget* screen, QComboBox* country)
{
    QTest::qWait(0);
    QStringList shown{country->currentText()};
    for (QWidget* box : screen->findChildren<QWidget*>()) {
        const bool isBox = qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box);
        if (!isBox || !box->isVisible() || qobject_cast<QComboBox*>(box->parentWidget()))
            continue;
        const QRect place(box->mapTo(screen, QPoint(0, 0)), box->size());
        shown << box->objectName() + QStringLiteral(" %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    }
    return shown;
}

// The country list opened by a click on its arrow and the entry it shows taken with
// Return, as the user takes back the country the screen shows.
inline void takeTheCountryShown(QComboBox* country)
{
    QTest::mouseClick(country, Qt::LeftButton, {}, QPoint(country->width() - 6, country->height() / 2));
    QTest::qWait(0);
    ASSERT_TRUE(country->view()->isVisible()) << "the list did not open";
    QTest::keyClick(country->view(), Qt::Key_Return);
    QTest::qWait(0);
}
