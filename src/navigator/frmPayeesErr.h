#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "ImportErrorReport.h"
#include "ImportErrorRows.h"

class DBObj;
class Prompter;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Imported Data Error List": the recipient rows an import rejected, one payer and one
// file type at a time, in a read-only grid with their count; View / Print previews
// them, Delete removes exactly the rows shown. Opened without blocking the main window:
//
//     auto* viewer = new frmPayeesErr(db, prompter, mainWindow, closeOtherScreens);
//     viewer->Form_Load();
//     viewer->show();
//
// The payer's key travels as item data of the payer box. The window deletes itself when
// it closes.
class frmPayeesErr : public QWidget {
    Q_OBJECT
public:
    // unloadOtherChildForms closes the other open screens (the navigator, entry, print
    // and e-file screens) when the viewer loads; the main window supplies it.
    frmPayeesErr(DBObj& db, Prompter& prompter, QWidget* parent = nullptr,
                 std::function<void()> unloadOtherChildForms = {}, ImportErrorPreview preview = {});

    QLabel* Label1;
    QComboBox* cboCompany;
    QLineEdit* txtCompName;
    QLineEdit* txtCompanyID;   // hidden
    QLabel* Label3;
    QComboBox* cboList;
    QTableWidget* grdError;
    QLabel* lblCount;
    QPushButton* cmdPrint;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;

    // The list the grid shows; none while it shows nothing.
    const std::optional<ImportErrorList>& shownList() const { return m_shown; }

public Q_SLOTS:
    void Form_Load();
    void cboCompany_Click();
    void cboList_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();
    void cmdClose_Click();
    void txtCompName_GotFocus();
    void LoadErrorPayers();
    void LoadErrorFileTypes();
    void UnloadOtherChildForms();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // The window at the size its contents need (every column of the grid whole, the
    // payer's name in full), within the work area of its screen.
    void fitToContents();
    void showRows(const std::optional<ImportErrorList>& list);
    // The error list the payer and file-type boxes name (the type may be typed).
    std::optional<ImportErrorList> namedList() const;

    DBObj& m_db;
    Prompter& m_prompter;
    std::function<void()> m_unloadOtherChildForms;
    ImportErrorPreview m_preview;
    std::optional<ImportErrorList> m_shown;
};
