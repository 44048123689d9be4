#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "FirstTabReset.h"
#include "ReturnEntryScreen.h"
#include "ReturnValues.h"

class BoxSteps1095C;
class CodeListBox;
class CoveredGrid;
class DBObj;
class EntryScreenHost;
class NavigatorLink;
class Prompter;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
struct NavigatorState;

// "Tax Form 1095-C": the Form 1095-C entry screen beside the return navigator, laid out
// on three tabs: Part I (employee and employer) with the Part II offer grid, Part III
// (self-insured mark and covered lines 17-22) and its continuation (lines 23-34). The
// rules live in the 1095-C record module and the grid rules (src/aca); the screen reads
// its boxes into a ReturnValues, calls them and shows what they answer.
class frm1095C : public QWidget, public ReturnEntryScreen, public FirstTabReset {
    Q_OBJECT
public:
    frm1095C(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1095C() override;

    void setHost(EntryScreenHost* host) { m_host = host; }

    // --- EntryScreen ---
    QString FormKey() const override { return QStringLiteral("1095C"); }
    void AttachNavigator(NavigatorLink* navigator) override { m_navigator = navigator; }
    bool bChange() const override { return m_bChange; }
    void SetBChange(bool changed) override { m_bChange = changed; }
    void FullClear() override { Clear1095Cform(); }
    void BindRecord() override;
    bool Update() override { return Update1095C(); }
    bool Verify() override { return Verify1095C(); }
    QString BoxText(const QString& box) const override;
    void ShowBesideNavigator() override;
    // --- ReturnEntryScreen ---
    void RecipientClear() override { Clear1095Cemployee(); }
    void ReturnClear() override { Clear1095Cemployee(); }
    void SetTin(const QString& tin) override { SetSSN1095C(tin); }
    void LoadPayer() override { SetCompInfo(); }
    void LoadRecipient() override { SetInfo(); }
    bool Insert() override { return Insert1095C(); }
    bool SaveNew() override { return SaveNewEmp(); }
    bool DataEdited() override { return DataEditted1095C(); }
    void HideAmount() override {}
    void TaxCount() override { Tax1095cCount(); }
    QString PayerBoxText() const override;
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

    // --- the screen's members ---
    void SetSSN1095C(const QString& strSSNIn) { m_selectedSsn = strSSNIn; }
    // The saved return the navigator names: the [1095C] row, then the [1095C2] row with
    // the names cleaned and the amounts formatted. Each ends with no unsaved edits.
    void SetLineObj1095C();
    void SetLineObj1095C2();
    // The employee and payer, and the payer alone, from the hand-over table.
    void SetInfo();
    void SetCompInfo();
    // The first return of an employee on file; false when nothing was stored.
    bool Insert1095C();
    // A new return (and its employee when not on file); false when nothing was stored.
    bool SaveNewEmp();
    // The clears: everything; the employee's return (the payer key kept); one part each.
    void Clear1095Cform();
    void Clear1095Cemployee();
    void Clear1095C_Part1();
    void Clear1095C_Part2();
    void Clear1095C_Part3();
    // Members of the family this screen keeps empty.
    void Display1095cCount() {}
    void Tax1095cCount() {}
    void ShowCoveredList() {}
    void HideCoveredList() {}
    // Writes the return; true once stored. On a failure the user is told, nothing was
    // stored and the edits stay unsaved.
    bool Update1095C();
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1095C();
    // The checks before saving; false after the first failure's message.
    bool Verify1095C();
    void AmountError();

    // The screen's values as the record module reads them.
    ReturnValues valuesFromScreen() const;
    // The text box / code list of that name; null when none.
    QLineEdit* box(const QString& name) const { return m_lines.value(name); }
    CodeListBox* codeList(const QString& name) const { return m_codes.value(name); }
    CoveredGrid* grid() const { return m_grid; }
    const QString& selectedSsn() const { return m_selectedSsn; }

    QTabWidget* tab1095C;
    QWidget *Picture1, *Picture2, *Picture3, *Picture4;
    QLineEdit *txtVoid, *txtCorrected, *txt_FName, *txt_LName, *txt_SSN, *txtCompName, *txtCompEIN, *txtMonthStart,
        *txtSelfInsured, *txtCompanyID, *txtPersID, *lblIDClient, *txtIndex;
    QLabel *lblFormYear, *lblInstruction, *lblRecordUpdated, *lblTaxCount;
    QPushButton *cmdDelete, *cmdNew, *cmdCompPrint, *cmdSave;
    QTimer* Timer1;

public Q_SLOTS:
    void Form_Load();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdCompPrint_Click();
    void lblInstruction_Click();
    void txtVoid_Click();
    void txtCorrected_Click();
    void txtSelfInsured_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class BoxSteps1095C;
    friend class ScreenLayout1095C;

    QLineEdit* makeLine(const QString& name, QWidget* parent);
    CodeListBox* makeCodes(const QString& name, QWidget* parent);
    // The unsaved-edit rules: A (Part I and II) and B (self-insured, grid).
    void changedA();
    void changedB();
    void setText(const QString& name, const QString& text);
    QString text(const QString& name) const;
    // Writes the loaded or handed-over texts into their boxes.
    void showTexts(const QHash<QString, QString>& texts);
    // StripPunctuation1095C and FormatAmounts1095C over the whole screen, then the Part III
    // pages enabled by the self-insured mark.
    void cleanUpShown();
    void enableCoveredPages(bool enabled);
    void showNotice(const QString& text);
    const NavigatorState& navigatorState() const;
    // The return's keys the navigator names; none without a payer or employee.
    bool navigatorKeys(qint64& payer, qint64& pers, QString& record) const;

    DBObj& m_db;
    Prompter& m_prompter;
    EntryScreenHost* m_host = nullptr;
    NavigatorLink* m_navigator = nullptr;
    bool m_bChange = false;
    QString m_selectedSsn;
    QHash<QString, QLineEdit*> m_lines;
    QHash<QString, CodeListBox*> m_codes;
    std::unique_ptr<BoxSteps1095C> m_steps;
    CoveredGrid* m_grid = nullptr;
};
