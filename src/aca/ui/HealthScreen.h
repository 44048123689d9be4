#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "FirstTabReset.h"
#include "ReturnEntryScreen.h"
#include "ReturnValues.h"
#include "ScreenActivation.h"

class CodeListBox;
class CoveredGrid;
class DBObj;
class EntryScreenHost;
class NavigatorLink;
class Prompter;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
struct NavigatorState;

// What the 1095-B and 1095-C entry screens share: the frame beside the navigator (load,
// activation, closing), the record buttons that press the navigator's, the notices, the
// hidden key boxes, the covered-individuals grid, and the boxes as texts by control name
// ("txt_SSN", "txt23(0)"). A screen adds its parts, its box table and its own rules.
class HealthScreen : public QWidget, public ReturnEntryScreen, public FirstTabReset, public ScreenActivation {
    Q_OBJECT
public:
    ~HealthScreen() override;

    // The main window's services; the screen's load then names the form in its status
    // panel ("Form 1095-C"), which the activation turns into "Tax Form 1095-C".
    void setHost(EntryScreenHost* host);

    // --- EntryScreen ---
    void AttachNavigator(NavigatorLink* navigator) override { m_navigator = navigator; }
    bool bChange() const override { return m_bChange; }
    void SetBChange(bool changed) override { m_bChange = changed; }
    QString BoxText(const QString& box) const override;
    void ShowBesideNavigator() override;
    // --- ReturnEntryScreen ---
    void HideAmount() override {}
    QString RecipientTinText() const override;
    QString VoidMark() const override;
    void SetVoidMark(const QString& mark) override;
    bool TaxCountShown() const override;
    void FocusBox(const QString& box) override;
    void EnterNewMode() override;
    void LeaveNewMode() override;
    void SetSaveCaption(const QString& caption) override;
    void EnableSave() override;
    void EnableNew() override;
    bool NewEnabled() const override;
    void SetDeleteCaption(const QString& caption) override;
    void EnableDelete() override;
    void EnablePrint() override;
    void SetRecordNumberText(const QString& text) override;
    void SetIndexText(const QString& text) override;
    void EnableCorrected() override {}
    void SetScreenCaption(const QString& caption) override { setWindowTitle(caption); }
    void EnableNoticeTimer() override;
    // --- FirstTabReset ---
    void ShowFirstTab() override;
    // --- the workspace: the status panel names the form; leaving for another window of
    // the workspace turns back to the first tab ---
    void Form_Activate() override;
    void Form_Deactivate() override;

    // The screen's values as the record module reads them.
    ReturnValues valuesFromScreen() const;
    // The text box / code list of that name; null when none.
    QLineEdit* box(const QString& name) const { return m_lines.value(name); }
    CodeListBox* codeList(const QString& name) const { return m_codes.value(name); }
    CoveredGrid* grid() const { return m_grid; }
    const QString& selectedSsn() const { return m_selectedSsn; }

    QTabWidget* m_tabs = nullptr;
    QLineEdit *txtVoid = nullptr, *txtCorrected = nullptr, *txt_SSN = nullptr, *txtCompanyID = nullptr,
              *txtPersID = nullptr, *lblIDClient = nullptr, *txtIndex = nullptr;
    QLabel *lblFormYear = nullptr, *lblInstruction = nullptr, *lblRecordUpdated = nullptr, *lblTaxCount = nullptr;
    QPushButton *cmdDelete = nullptr, *cmdNew = nullptr, *cmdCompPrint = nullptr, *cmdSave = nullptr;
    QTimer* Timer1 = nullptr;

public Q_SLOTS:
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdCompPrint_Click();
    void lblInstruction_Click();

protected:
    // `title` is the form's ("1095-C"): the messages' title and the status captions.
    HealthScreen(DBObj& db, Prompter& prompter, const QString& title, QWidget* parent);

    // The unsaved-data question; true when the user stays to save.
    virtual bool askUnsaved() = 0;
    // Empty values of every box of the screen's return.
    virtual ReturnValues emptyValues() const = 0;
    // Called for every box made by makeLine, after it is registered.
    virtual void lineMade(const QString& name, QLineEdit* line) = 0;

    QLineEdit* makeLine(const QString& name, QWidget* parent);
    // The frame around the tab control: the top strip (form name, caption, VOID,
    // CORRECTED, tax year), the bottom strip (instruction link, record buttons, notices)
    // and the hidden key boxes with `workBoxes`; the whole no wider than the form's client
    // area (twips) where it gives one.
    void buildFrame(const QString& caption, const QString& taxCountText, const QStringList& workBoxes,
                    QSize client = {});

    void closeEvent(QCloseEvent* event) override;

    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);
    // Writes the loaded or handed-over texts into their boxes (the keys under COMPFEDID,
    // PERSID and ID_CLIENT).
    void showTexts(const QHash<QString, QString>& texts);
    // Every line box's text, and the grid's name cells.
    QHash<QString, QString> shownTexts() const;
    void showNotice(const QString& text);
    // A new return saved through `save` (the screen's values, whether the recipient is
    // added: only for a return started from the lists, not from New); its keys shown with
    // `addedNotice` and the first tab. False after the "not saved" message.
    bool saveNewReturn(const std::function<bool(ReturnValues&, bool addRecipient)>& save, const QString& addedNotice);
    // The "The <form> form was not saved." message.
    void reportNotSaved();
    const NavigatorState& navigatorState() const;
    // The return's keys the navigator names; none without a payer or recipient.
    bool navigatorKeys(qint64& payer, qint64& pers, QString& record) const;

    DBObj& m_db;
    Prompter& m_prompter;
    const QString m_title;
    EntryScreenHost* m_host = nullptr;
    NavigatorLink* m_navigator = nullptr;
    bool m_bChange = false;
    QString m_selectedSsn;
    QHash<QString, QLineEdit*> m_lines;
    QHash<QString, CodeListBox*> m_codes;
    CoveredGrid* m_grid = nullptr;

private:
    // The grid cell a name such as "txt23(4)" names; null for any other name.
    QLineEdit* gridCell(const QString& name) const;
};
