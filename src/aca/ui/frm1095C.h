#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

#include "HealthScreen.h"

class BoxSteps1095C;
class CodeListBox;
class QLineEdit;

// "Tax Form 1095-C": the Form 1095-C entry screen beside the return navigator, laid out
// on three tabs: Part I (employee and employer) with the Part II offer grid, Part III
// (self-insured mark and covered lines 17-22) and its continuation (lines 23-34). The
// rules live in the 1095-C record module and the grid rules (src/aca); the screen reads
// its boxes into a ReturnValues, calls them and shows what they answer.
class frm1095C : public HealthScreen {
    Q_OBJECT
public:
    frm1095C(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1095C() override;

    // --- EntryScreen ---
    QString FormKey() const override { return QStringLiteral("1095C"); }
    void FullClear() override { Clear1095Cform(); }
    void BindRecord() override;
    bool Update() override { return Update1095C(); }
    bool Verify() override { return Verify1095C(); }
    // --- ReturnEntryScreen ---
    void RecipientClear() override { Clear1095Cemployee(); }
    void ReturnClear() override { Clear1095Cemployee(); }
    void SetTin(const QString& tin) override { SetSSN1095C(tin); }
    void LoadPayer() override { SetCompInfo(); }
    void LoadRecipient() override { SetInfo(); }
    bool Insert() override { return Insert1095C(); }
    bool SaveNew() override { return SaveNewEmp(); }
    bool DataEdited() override { return DataEditted1095C(); }
    void TaxCount() override { Tax1095cCount(); }
    QString PayerBoxText() const override;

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

    QTabWidget* tab1095C;
    QWidget *Picture1, *Picture2, *Picture3, *Picture4;
    QLineEdit *txt_FName, *txt_LName, *txtCompName, *txtCompEIN, *txtMonthStart, *txtSelfInsured;

public Q_SLOTS:
    void Form_Load();
    void txtVoid_Click();
    void txtCorrected_Click();
    void txtSelfInsured_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool askUnsaved() override { return DataEditted1095C(); }
    ReturnValues emptyValues() const override;
    void lineMade(const QString& name, QLineEdit* line) override;

private:
    friend class BoxSteps1095C;
    friend class ScreenLayout1095C;

    CodeListBox* makeCodes(const QString& name, QWidget* parent);
    // The unsaved-edit rules: A (Part I and II) and B (self-insured, grid).
    void changedA();
    void changedB();
    // StripPunctuation1095C and FormatAmounts1095C over the whole screen, then the Part III
    // pages enabled by the self-insured mark.
    void cleanUpShown();
    // The same without the tidy, for the hand-overs, whose address steps tidy themselves.
    void formatShown();
    // The line 15 amounts in their shown form, each box's typing limit following it.
    void FormatAmounts1095C();
    void enableCoveredPages(bool enabled);

    std::unique_ptr<BoxSteps1095C> m_steps;
};
