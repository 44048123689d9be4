#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "EntryScreenWidget.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"

// The navigator beside a screen: a state the test sets and a count of its buttons.
class CountingNavigator : public NavigatorLink {
public:
    const NavigatorState& State() const override { return state; }
    void PressNew() override { ++newPresses; }
    void PressSave() override { ++savePresses; }
    void PressDelete() override { ++deletePresses; }

    NavigatorState state;
    int newPresses = 0;
    int savePresses = 0;
    int deletePresses = 0;
};

// One entry screen of type Screen over the data file with payers 5 and 6, beside a
// navigator that has payer 5 chosen.
template <typename Screen>
class EntryScreenFixture : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<Screen>(db, prompter);
        navigator.state.formKey = screen->FormKey();
        screen->AttachNavigator(&navigator);
        gNewFormSaved = false;
        gFormUpdateDone = false;
        gBlinkTicks = 0;
    }
    void TearDown() override
    {
        screen.reset();
        ReturnDataFile::TearDown();
    }

    void showActive()
    {
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Types into a box the way a user does: focus in, keys, then Tab on to another box.
    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // Payer 5 and a complete recipient put on the screen by code, through the form's roles.
    void showPayerAndRecipient(const QString& tin = QStringLiteral("212-34-5678"))
    {
        const ReturnForm& form = screen->form();
        const QList<QPair<QString, QString>> boxes{
            {form.PayerKeyBox, "5"},          {form.PayerTinBox, "12-3456789"},
            {form.PayerNameBox, "Acme Supply"}, {form.PayerAddress1Box, "1 Main St"},
            {form.PayerCityLineBox, "Springfield, IL 62704"}, {form.TinBox, tin},
            {form.FirstNameBox, "Pat"},       {form.LastNameBox, "O'Neil"},
            {form.AddressBox, "2 Elm St"},    {form.CityLineBox, "Peoria, IL 61602"},
        };
        for (const auto& [box, text] : boxes)
            screen->setBoxText(box, text);
        screen->chkSSN->setChecked(true);
    }

    // The stored return of recipient `persId`, record `idClient`, loaded as the navigator
    // loads a finished return.
    void load(const QString& tin, qint64 persId, qint64 idClient)
    {
        navigator.state.persId = persId;
        navigator.state.clientId = idClient;
        screen->SetTin(tin);
        screen->BindRecord();
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text;
        return texts;
    }

    CountingNavigator navigator;
    std::unique_ptr<Screen> screen;
};
