#pragma once

#include <QWidget>

class ClickableLabel;
class DBObj;
class QCheckBox;
class QFrame;
class QPushButton;
class RichTextBox;
class Shell;
struct SupportContacts;

// The notice window: three messages on three panels, one shown per use. The
// test-print how-to and the correction-form notice carry a "do not show" box whose
// state their button writes back to LogFile (TestPrint, CorrectionMsg); the e-file
// benefits message is a plain message with an OK button. However the window closes,
// it asks for the tutorial check (tutorialCheckRequested) as it goes.
class frmRollOverMsg : public QWidget {
    Q_OBJECT
public:
    // Builds and loads the window (not shown): top 10, left 8000 twips of `parent`,
    // both boxes from LogFile. When TestPrint cannot be read the load stops there and
    // loadFailed() is true; such a window is not to be shown.
    frmRollOverMsg(QWidget* parent, DBObj& db, Shell& shell, const SupportContacts& contacts);

    bool loadFailed() const { return m_loadFailed; }

    // The three uses: each switches its panel on, sets caption, place and width, and
    // shows the window modeless.
    // Test-print how-to at `leftTwips` (10100 for the show-once notice; the print
    // screen's help button keeps the load's 8000).
    void ShowTestPrintPanel(qint64 leftTwips);
    // Correction-form notice; no NOTE for the W-2C form type key "W2C".
    void ShowCorrectionPanel(const QString& formKey);
    // "Benefits of E-file".
    void ShowEfileBenefits();

    QFrame* picTestPrint;
    QFrame* picCorrection;
    QFrame* picEfileMsg;
    QCheckBox* chkDoNotShow;
    QPushButton* cmdClose;
    RichTextBox* msgCorr_1;
    ClickableLabel* lblWeblink;
    RichTextBox* msgCorr_2;
    QCheckBox* chkCorrNotice;
    QPushButton* cmdCorrection;
    QPushButton* cmdOK;

Q_SIGNALS:
    // The window is going: the tutorial panel follows when its flag asks for it.
    void tutorialCheckRequested();

public Q_SLOTS:
    void chkDoNotShow_Click();
    void chkCorrNotice_Click();
    void cmdClose_Click();
    void cmdCorrection_Click();
    void cmdOK_Click();
    void lblWeblink_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its close box does, the stored flag left as it is.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildTestPrintPanel();
    void buildCorrectionPanel();
    void buildEfilePanel();
    void Form_Load();
    void LoadTestPrintChoice();
    void LoadCorrectionChoice();
    void SetCorrectionTexts();
    void showOnly(QFrame* panel);
    void placeAndShow(qint64 top, qint64 left, qint64 width);

    DBObj& m_db;
    Shell& m_shell;
    QString m_correctionArticle;
    bool m_loadFailed = false;
};
