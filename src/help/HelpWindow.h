#pragma once

#include <QUrl>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTextBrowser;
class Shell;

// The window the help pages are read in: a page of the help folder in a text browser,
// with Contents, Back and Forward and a box to find a word on the page. Links between
// pages stay in the window; web addresses go to the shell.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(QWidget* parent, Shell& shell);

    // Shows a page (a file of the help folder, optionally with a "#" anchor).
    void showPage(const QString& folder, const QString& topic);
    // Puts the focus into the find box.
    void startFind();

    QTextBrowser* txtPage;
    QPushButton* cmdContents;
    QPushButton* cmdBack;
    QPushButton* cmdForward;
    QLineEdit* txtFind;

public Q_SLOTS:
    void cmdContents_Click();
    void txtPage_AnchorClicked(const QUrl& link);
    void txtFind_ReturnPressed();

private:
    Shell& m_shell;
    QString m_folder;
};
