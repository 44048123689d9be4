#pragma once

#include <QWidget>

class ClickableLabel;
class DBObj;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QTabWidget;
class RichTextBox;
class Shell;
struct SupportContacts;

// The on-screen instructions panel: a tall window pinned to the right edge of the
// workspace that walks a new user through the four steps of the program on five tabs
// (0 "Guide", 1 "Step 1" payer, 2 "Step 2" recipient, 3 "Step 3" tax form, 4 "Step 4"
// printing). Its "do not show" box decides, through LogFile.Tutorials, whether
// ShowTutorialIfFlagged brings it up again; every way of closing it writes that flag
// once and sets gTutorialClosed. It keeps to the right edge of its workspace whenever the
// workspace changes its size, so it never stands past the workspace's edges.
class frmTutorial : public QWidget {
    Q_OBJECT
public:
    // Builds and loads the panel (not shown). `parent` is the workspace it is placed in.
    frmTutorial(QWidget* parent, DBObj& db, Shell& shell, const SupportContacts& contacts);
    ~frmTutorial() override;

    QTabWidget* tabTutorial;
    QFrame* fraGuide;
    QFrame* fraStep1;
    QFrame* fraStep2;
    QFrame* fraStep3;
    QFrame* fraStep4;
    QCheckBox* chkDoNotShow;
    QPushButton* cmdNext;
    QPushButton* cmdClose;
    // The panel's own close box: it sits inside the workspace, without a frame of its own.
    QToolButton* cmdCloseBox;
    ClickableLabel* lblVideo;
    ClickableLabel* lblEmployee;
    ClickableLabel* lblSupportLink;
    ClickableLabel* lblSupportStep1;
    ClickableLabel* lblSupportStep2;
    ClickableLabel* lblSupportStep3;
    ClickableLabel* lblSupportStep4;

    // The step text box of that name ("msg1_1" .. "msgPrint_10").
    RichTextBox* stepText(const QString& name) const;

public Q_SLOTS:
    void cmdNext_Click();
    void tabTutorial_Click();
    void chkDoNotShow_Click();
    void cmdClose_Click();
    void lblVideo_Click();
    void lblEmployee_Click();
    void lblSupportLink_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGuideTab();
    QFrame* buildStepTab(const QString& frameName, const QString& heading, const QStringList& boxes,
                         const QString& unnumberedBox, ClickableLabel*& supportLink, const QString& supportName,
                         QWidget* extraLine);
    QWidget* linkLine(const QString& before, ClickableLabel*& link, const QString& name, const QString& after,
                      const QString& address);
    void Form_Load();
    // Along the workspace's right edge over its whole height.
    void placeAtRightEdge();
    void LoadTutorialChoice();
    void SetStepTexts();
    void runCloseSteps();

    DBObj& m_db;
    Shell& m_shell;
    QString m_videoAddress;
    QString m_recipientArticle;
    QString m_supportAddress;
    bool m_closeStepsDone = false;
};
