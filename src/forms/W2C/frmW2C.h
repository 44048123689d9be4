#pragma once

#include <QString>

#include "EntryScreenWidget.h"
#include "FirstTabReset.h"
#include "OwnReturnDelete.h"
#include "SavedReturnQuestion.h"
#include "modW2C.h"

class QTabWidget;

// "Tax Form W-2C": the W-2C entry screen beside the return navigator, every item of the
// form twice (previously reported and correct) on three pages. The shared entry screen
// makes its boxes from the W-2C box table; this class places them, adds the pair rule,
// the state checks and the employee look-up, and keeps the screen's member names
// (ClearW2C is the full clear, SetObjW2C the record binder, ...). The record rules are
// modW2C's.
class frmW2C : public EntryScreenWidget, public OwnReturnDelete, public FirstTabReset, public SavedReturnQuestion {
    Q_OBJECT
public:
    frmW2C(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frmW2C() override;

    // --- the screen's public members ---
    void ClearW2C() { FullClear(); }
    void ClearW2CEmp() { RecipientClear(); }
    void Clear2C() { ReturnClear(); }
    void SetIDW2C(qint64 persId) { m_persId = persId; }
    void SetObjW2C() { BindRecord(); }
    void SetInfoW2C() { LoadRecipient(); }
    void LoadEmployerInfo() { LoadPayer(); }
    bool InsertW2C() { return Insert(); }
    bool UpdateW2C() { return Update(); }
    bool SaveNewEmpW2C() { return SaveNew(); }
    void DeleteW2C() { DeleteReturn(); }
    bool DataEdittedW2C() { return DataEdited(); }
    void DisplayW2CCount() { showTransactionLines(); }
    // Recomputes the payer's W-3C of the year in box c from its completed W-2Cs.
    void W3CTask();
    void TaxW2CCount() {}
    void ShowAmount() {}
    void ClearLineObjs() { releaseBindings(); }

    // --- the contract ---
    void SetTin(const QString& tin) override;
    void BindRecord() override;
    void LoadPayer() override;
    void LoadRecipient() override;
    bool Insert() override;
    bool Update() override;
    bool SaveNew() override;
    bool DeleteReturn() override;
    void ShowFirstTab() override;
    // "Is this W-2C completed?" after a stored save, its answer stored with the W-3C.
    bool AskAfterSave() override;

    QTabWidget* tabW2C = nullptr;

protected:
    // "Click Save ..." or "Click Update ..." as the navigator's Save button reads.
    std::optional<Message> unsavedDataQuestion() const override;
    void afterClear(ClearDepth depth) override;
    void afterBoxLeft(const QString& box) override;

private:
    // Once the save is committed: the transaction list refilled, the amounts formatted,
    // no unsaved edits.
    void afterSave();
    void buildLayout();
    // The three pages: the employer and the employee (boxes a to h), boxes 1 to 14, and
    // the state and locality lines (boxes 15 to 20).
    QWidget* employeePage();
    QWidget* federalPage();
    QWidget* statePage();
    void showTexts(const QHash<QString, QString>& texts);
    // The state code check of a state box (and the state ID fill on the correct side);
    // false when the code was refused.
    bool checkStateCode(const QString& box);
    // The correct SSN's employee on file (CountPersonBySSN) into the name and address
    // boxes, the city, state and ZIP as one line.
    void LoadPersonBySSN(const W2CEmployee& found);
    void lookUpEmployee();

    qint64 m_persId = 0;           // PersIDW2C
    bool m_questionPending = false;
};
