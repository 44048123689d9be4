#pragma once

#include "PrintScreenHost.h"

class frmMain;

// The main window and the program's globals as the print screen sees them.
class MainPrintScreenHost : public PrintScreenHost {
public:
    explicit MainPrintScreenHost(frmMain& main) : m_main(main) {}

    QString formCaption() const override;
    void setFormCaption(const QString& key) override;
    QString formLink() const override;
    void setFormLink(const QString& key) override;
    QString payerIndexText() const override;
    void setPayerIndexText(const QString& text) override;
    void setCurrentPayer(const QString& text) override;
    QString filingMethod1096() const override;
    QString filingMethodW3() const override;
    void setFilingMethods(const QString& letter) override;
    void showLayoutNotes(const LayoutNotes& notes) override;
    void closeLayoutNotes() override;
    void showTestPrintNotice() override;
    void showTestPrintHelp() override;
    void openInstructionSheet(const QString& sheet) override;
    bool askToEfile() override;
    void startEfileGuide(bool accountExists) override;
    QString taxPrinter() const override;

private:
    frmMain& m_main;
};
