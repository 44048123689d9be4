#pragma once

#include <QDialog>

class EntryScreenHost;
class QLabel;
class QPushButton;
class QWidget;

// The notice screen of the entry screens and the health-coverage forms. It carries
// three notices on panels of their own; the caller picks one with a single call that
// sets the caption, the panel in view and the height, then shows the screen modally:
// - the state notice (a state outside the IRS Combined Federal/State Filing Program;
//   text D), captioned with the form name;
// - the authoritative-transmittal explanation of the 1094-C screen (texts A and B);
// - the 1094-C print reminder (text C) with "Continue to Print" and "Update Form".
class frmACAmsg : public QDialog {
    Q_OBJECT
public:
    explicit frmACAmsg(QWidget* parent = nullptr);

    enum class Notice { State, Authoritative, PrintReminder };
    // Caption, panel and height of a notice ("1099-MISC" for the state notice).
    void placeNotice(Notice notice, const QString& formName = QString());
    void placeStateNotice(const QString& formName) { placeNotice(Notice::State, formName); }
    void placeAuthoritativeNotice() { placeNotice(Notice::Authoritative); }
    void placePrintReminder() { placeNotice(Notice::PrintReminder); }

    // Shows the state notice modally and returns when the user has closed it.
    // "here." closes it and, with a host, opens the state help article.
    static void ShowStateNotice(QWidget* parent, const QString& formName, EntryScreenHost* host = nullptr);

    // The texts of the notices.
    static QString StateNoticeText();          // D
    static QString AuthoritativeNoticeText();  // A
    static QString AuthoritativeNoteText();    // B
    static QString PrintReminderText();        // C

    // The heights of the explanation and of the print reminder, in pixels.
    static constexpr int kAuthoritativeHeight = 222;   // 3330 twips
    static constexpr int kPrintReminderHeight = 247;   // 3700 twips

    // Who opens the 1094-C for "Update Form" and the state help article for "here."
    // (none: only the signals tell).
    void setHost(EntryScreenHost* host) { m_host = host; }
    // Whether "Update Form" closed the print reminder.
    bool updateChosen() const { return m_updateChosen; }

    QWidget* picStateMsg;
    QWidget* picALE;
    QWidget* picALE1094C;
    QLabel* lblStateMsg;
    QLabel* lblALE;
    QLabel* lblNote;
    QLabel* lblAuthoritative;
    QLabel* lblLink;
    QPushButton* cmdStateMsg; // the state notice's OK
    QPushButton* cmdClose;    // the explanation's OK
    QPushButton* cmdPrint;    // "Continue to Print"
    QPushButton* cmdUpdate;   // "Update Form"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The "here." link was clicked: the caller shows the list of participating states.
    void lblLink_Click();
    // "Update Form": the notice has closed and the host (when set) has been asked for the
    // 1094-C of the chosen payer, with "1095C" kept as the navigator's previous form type.
    void cmdUpdate_Click();

private:
    // The width of an explanation or reminder whose height is set.
    int noticeWidth() const;

    bool m_updateChosen = false;
    EntryScreenHost* m_host = nullptr;
};
