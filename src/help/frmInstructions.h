#pragma once

#include <QList>
#include <QWidget>

class ClickableLabel;
class Prompter;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class Shell;
struct SupportContacts;

// "Tax Form Instructions": the user picks a form type and "View / Print" opens the
// IRS instruction sheet for it from the Instructions folder of the program folder;
// a sheet that is not there is named, with where the IRS publishes it.
class frmInstructions : public QWidget {
    Q_OBJECT
public:
    // Builds and loads the window: centred over `parent`, the option of the navigator's
    // form-type key selected ("1099-MISC" when the key is empty or unknown), and every
    // other open window closed but the main window, its background, the tutorial and
    // the quick-help panels.
    // The links come from `contacts`: the PDF reader's download page (hidden when
    // empty) and the IRS page the missing-sheet message names.
    frmInstructions(QWidget* parent, Shell& shell, Prompter& prompter, const SupportContacts& contacts,
                    const QString& formCaption);

    // One option per sheet, in the order of InstructionSheets(); the last two are hidden.
    QList<QRadioButton*> options;
    QPushButton* cmdDisplay;
    QPushButton* cmdClose;
    ClickableLabel* Label4;

    // The position of the selected option in InstructionSheets(); -1 when none.
    qsizetype selectedSheet() const;

public Q_SLOTS:
    void cmdDisplay_Click();
    void cmdClose_Click();
    void Label4_Click();

private:
    void Form_Load(const QString& formCaption);

    Shell& m_shell;
    Prompter& m_prompter;
    QString m_readerDownload;
    QString m_irsInstructions;
    QButtonGroup* m_group;
};
