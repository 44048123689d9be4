#pragma once

#include <QWidget>

class DBObj;
class Prompter;
class QLabel;
class QPushButton;
class QTableWidget;
class RichTextBox;

// "Important Filing Deadlines": a read-only list of FilingDeadlines in ID_Number order
// (form type, recipient copy, paper and electronic filing due dates) with the
// footnotes of the "*" and "**" marks and the weekend-and-holiday note.
class frmDeadlines : public QWidget {
    Q_OBJECT
public:
    // Builds and loads the window: centred over `parent`, the rows read once. A read
    // that fails is reported through the prompter and leaves the list empty.
    frmDeadlines(QWidget* parent, DBObj& db, Prompter& prompter);

    QTableWidget* grdDeadlines;
    RichTextBox* txtDeadlines;
    QLabel* lblTallyformNote;
    QPushButton* cmdTallyformClose;

public Q_SLOTS:
    void cmdTallyformClose_Click();

private:
    void Form_Load();
    void LoadDeadlines();
    void ShowDeadlineNotes();

    DBObj& m_db;
    Prompter& m_prompter;
};
