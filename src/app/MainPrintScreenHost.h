#pragma once

#include <QPointer>

#include <memory>

#include "PrintScreenHost.h"

class frmACAprintMsg;
class frmMain;
class frmTaxPrint;

// The main window and the program's globals as the print screen sees them.
class MainPrintScreenHost : public PrintScreenHost {
public:
    explicit MainPrintScreenHost(frmMain& main);
    ~MainPrintScreenHost() override;

    QString formCaption() const override;
    void setFormCaption(const QString& key) override;
    QString formLink() const override;
    void setFormLink(const QString& key) override;
    QString payerIndexText() const override;
    void setPayerIndexText(const QString& text) override;
    std::optional<qint64> handedOverPayer() const override;
    void setStatusPanel(const QString& text) override;
    void setUpdateStatus(const QString& text) override;
    void setPrintScreenInUse(bool inUse) override;
    void setCurrentPayer(const QString& text) override;
    QString filingMethod1096() const override;
    QString filingMethodW3() const override;
    void setFilingMethods(const QString& letter) override;
    void showLayoutNotes(const LayoutNotes& notes) override;
    void closeLayoutNotes() override;
    void showTestPrintNotice() override;
    void showTestPrintHelp() override;
    void closeTestPrintNotice() override;
    void turnTutorialTo(int tab) override;
    void showHelp(const QString& topic) override;
    void openInstructionSheet(const QString& sheet) override;
    bool askToEfile() override;
    void startEfileGuide(bool accountExists) override;
    QString taxPrinter() const override;
    void open1094CKeeping(const QString& keptFormKey) override;

    // The layout notes window of the 1095 copies; null until first shown.
    frmACAprintMsg* layoutNotes() const { return m_layoutNotes.get(); }

private:
    frmMain& m_main;
    // One notes window beside the print screen it was made for; made again when the
    // print screen has been loaded anew.
    std::unique_ptr<frmACAprintMsg> m_layoutNotes;
    QPointer<frmTaxPrint> m_notesScreen;
};
