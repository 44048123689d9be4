#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTextBrowser;
class Shell;

// The window the help pages are read in: a page of the help folder in a text browser,
// with Contents, Back and Forward and a box to find a word on the page. Links between
// pages stay in the window; web addresses go to the shell. A child of `home` (the main
// window), it belongs to the window that asked for it, which the window manager keeps it
// in front of and whose modality leaves it free; when that window closes, the help window
// stays where it stands and belongs to `home` again.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(QWidget* home, Shell& shell);

    // Makes it belong to the window of `owner` (to `home` where that is none).
    void belongTo(QWidget* owner);
    // The window it belongs to.
    QWidget* owner() const { return m_owner; }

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Shell& m_shell;
    QPointer<QWidget> m_home;
    QPointer<QWidget> m_owner;
    QString m_folder;
};
