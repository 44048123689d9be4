/*
 * Stands in for the windows around the print screen with plain public fields: a test sets what the
 * getters return, runs the screen, and reads what the setters stored. Several requests are also
 * logged as text in calls, which keeps their order; the other setters just overwrite a field or
 * add to a list of their own.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "PrintScreenHost.h"

// The main window and the globals as the print screen's tests script them: the
// navigator's form and payer, the filing methods, the panels, and what the screen asked
// of the windows around it.
class FakePrintHost : public PrintScreenHost {
public:
    QString caption, link, index, payer, method1096 = QStringLiteral("P"), methodW3 = QStringLiteral("P");
    QString formCaption() const override { return caption; }
    void setFormCaption(const QString& key) override { caption = key; }
    QString formLink() const override { return link; }
    void setFormLink(const QString& key) override { link = key; }
    QString payerIndexText() const override { return index; }
    void setPayerIndexText(const QString& text) override { index = text; }
    std::optional<qint64> handedOverPayer() const override { return handedOver; }
    void setStatusPanel(const QString& text) override { status = text; }
    // Keeps the whole history, where the status panel keeps the last text alone.
    void setUpdateStatus(const QString& text) override { updates << text; }
    QStringList updates;   // what the progress display was given, in order
    void setPrintScreenInUse(bool use) override { inUse = use; }
    void closeTestPrintNotice() override { noticeOpen = false; }
    void turnTutorialTo(int tab) override { tutorialTab = tab; }
    void showHelp(const QString& topic) override { helpTopic = topic; }
    // Reset it to script a screen opened with no payer handed over.
    std::optional<qint64> handedOver = 7;
    QString status = QStringLiteral("1099MISC"), helpTopic;
    // Both start true, so a test can see the screen clear them.
    bool inUse = true, noticeOpen = true;
    // -1 means that no tab has been asked for.
    int tutorialTab = -1;
    void setCurrentPayer(const QString& text) override { payer = text; }
    QString filingMethod1096() const override { return method1096; }
    QString filingMethodW3() const override { return methodW3; }
    // Sets both methods to one letter; assign the fields directly to make them differ.
    void setFilingMethods(const QString& letter) override { method1096 = methodW3 = letter; }
    void showLayoutNotes(const LayoutNotes& notes) override
    {
        notesOpen = true;
        shownNotes = notes;
    }
    // The notes last shown stay in shownNotes after closing.
    void closeLayoutNotes() override { notesOpen = false; }
    // Logged only; noticeOpen does not change.
    void showTestPrintNotice() override { calls << QStringLiteral("test print notice"); }
    void showTestPrintHelp() override { calls << QStringLiteral("test print help"); }
    void openInstructionSheet(const QString& sheet) override
    {
        calls << QStringLiteral("sheet ") + sheet;
        sheets << sheet;
    }
    bool askToEfile() override
    {
        // The question is logged whatever the scripted answer is.
        calls << QStringLiteral("ask to efile");
        return answerEfile;
    }
    void startEfileGuide(bool accountExists) override
    {
        calls << (accountExists ? QStringLiteral("guide, log-in") : QStringLiteral("guide, account"));
    }
    QString taxPrinter() const override { return printer; }
    void open1094CKeeping(const QString& keptFormKey) override { opened1094C << keptFormKey; }
    QStringList calls, sheets, opened1094C;
    QString printer;
    bool answerEfile = false;
    bool notesOpen = false;
    LayoutNotes shownNotes;
};
