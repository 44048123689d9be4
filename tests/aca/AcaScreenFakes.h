#pragma once

#include <QString>
#include <QStringList>

#include "EntryScreenHost.h"
#include "NavigatorLink.h"
#include "NavigatorState.h"

// The navigator and main window as the health-coverage screens see them in tests.
class TestNavigator : public NavigatorLink {
public:
    const NavigatorState& State() const override { return state; }
    void PressNew() override {}
    void PressSave() override {}
    void PressDelete() override { ++deletePresses; }
    NavigatorState state;
    int deletePresses = 0;
};

// What the screen asks of the main window, as "member argument".
class RecordingHost : public EntryScreenHost {
public:
    void openInstructionSheet(const QString& fileName) override { calls << QStringLiteral("sheet ") + fileName; }
    void openPayerEditor(QWidget*, const QString& caption) override { calls << QStringLiteral("payer ") + caption; }
    void openRecipientEditor(QWidget*, bool, const QString& payerKey, const QString& caption) override
    {
        calls << QStringLiteral("recipient ") + caption + u' ' + payerKey;
    }
    void showCodeDescriptions(QWidget*, int line) override { calls << QStringLiteral("codes ") + QString::number(line); }
    QStringList calls;
};
