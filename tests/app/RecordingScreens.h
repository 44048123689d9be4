#pragma once

#include <QMap>
#include <QStringList>

#include "WorkspaceScreens.h"

// Workspace screens for tests: every request is recorded as one line ("ShowScreen
// frm1099MISC"), and the navigator keeps the form key, payer text and payer key it
// was given. Runs of members and procedures are handled unless the test says otherwise.
class RecordingScreens : public WorkspaceScreens {
public:
    QString NavigatorFormKey() const override { return formKey; }
    void SetNavigatorFormKey(const QString& key) override
    {
        formKey = key;
        record(QStringLiteral("SetNavigatorFormKey ") + key);
    }
    void ShowDataList() override { record(QStringLiteral("ShowDataList")); }
    QString NavigatorPayerText() const override { return payerText; }
    void SetNavigatorPayerText(const QString& text) override
    {
        payerText = text;
        record(QStringLiteral("SetNavigatorPayerText ") + text);
    }
    void SelectNavigatorPayer(const QString& text, std::optional<qint64> key) override
    {
        record(QStringLiteral("SelectNavigatorPayer ") + text
               + (key ? QStringLiteral(" #") + QString::number(*key) : QString()));
    }
    void SetNavigatorPayerKey(qint64 key) override
    {
        payerKey = key;
        record(QStringLiteral("SetNavigatorPayerKey ") + QString::number(key));
    }
    void SetTransmitterPayerCaption(const QString& caption) override
    {
        record(QStringLiteral("SetTransmitterPayerCaption ") + caption);
    }
    void SetSummarisedFormKey(const QString& key) override { record(QStringLiteral("SetSummarisedFormKey ") + key); }
    void ClearNavigatorLists() override { record(QStringLiteral("ClearNavigatorLists")); }
    void EnableNavigatorSave() override { record(QStringLiteral("EnableNavigatorSave")); }
    std::optional<NavigatorPayer> CurrentPayer() const override { return currentPayer; }

    void ShowScreen(const QString& screen, bool navigatorHeight) override
    {
        record(QStringLiteral("ShowScreen ") + screen + (navigatorHeight ? QStringLiteral(" at navigator height") : QString()));
    }
    ScreenCallResult RunScreenMember(const QString& screen, const ScreenMember& member) override
    {
        return run(screen + QLatin1Char('.') + member.name);
    }
    ScreenCallResult RunProcedure(CarryOverCall call) override { return run(CarryOverCallName(call)); }
    QString ScreenBoxText(const QString& screen, const QString& box) const override
    {
        return boxTexts.value(screen + QLatin1Char('.') + box);
    }
    void HideScreen(const QString& screen) override { record(QStringLiteral("HideScreen ") + screen); }
    void UnloadScreen(const QString& screen) override { record(QStringLiteral("UnloadScreen ") + screen); }
    // The answer of the screens' unsaved-data questions: false keeps them (the commands
    // stop); each question is counted.
    bool ScreensMayClose() override
    {
        ++screensAsked;
        return screensMayClose;
    }

    // The recorded lines that start with one of the prefixes, in order.
    QStringList only(const QStringList& prefixes) const
    {
        QStringList picked;
        for (const QString& line : calls) {
            for (const QString& prefix : prefixes) {
                if (line.startsWith(prefix)) {
                    picked.append(line);
                    break;
                }
            }
        }
        return picked;
    }

    QStringList calls;
    bool screensMayClose = true;
    int screensAsked = 0;
    QString formKey;
    QString payerText;
    qint64 payerKey = 0;
    std::optional<NavigatorPayer> currentPayer;
    QMap<QString, QString> boxTexts;   // "frm1096.txtPayer" -> text
    QStringList refused;               // runs answered as nothing handling them ("Load1094B")

private:
    void record(const QString& line) { calls.append(line); }
    ScreenCallResult run(const QString& call)
    {
        record(QStringLiteral("Run ") + call);
        return refused.contains(call) ? ScreenCallResult::Refused : ScreenCallResult::Done;
    }
};
