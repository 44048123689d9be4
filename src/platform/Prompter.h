#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

class QWidget;

// Button sets of a message box, numbered as message styles number them.
enum class MsgButtons {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
};

// Icons of a message box, numbered as message styles number them.
enum class MsgIcon {
    None = 0,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};

// The button a user pressed; the numbers are the ones callers compare with.
enum class MsgResult {
    OK = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

// Everything a message box shows. A message with an empty title shows the program title.
struct Message {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::OKOnly;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 0;                // 0-based position in the button set
    QMap<MsgResult, QString> labels;      // replacement texts of single buttons
    QPoint position;                      // moved there when x + y > 0 (screen pixels)
    QString iconFile;                     // small window icon, when not empty
    // The window the box stands over; none: the program's active window, else the main
    // window (DialogOwner).
    QWidget* owner = nullptr;

    // A message from a style number: buttons + icon + 256 × default position.
    static Message fromStyle(const QString& text, int style, const QString& title = {});
    int style() const;
    // The buttons of the set, left to right.
    QList<MsgResult> buttonResults() const;
    // The title actually shown: the given one or the program title.
    QString shownTitle() const;
};

// Shows messages and asks the user for answers. Every message of the program goes
// through one of these; tests hand screens and modules a scripted one.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual MsgResult show(const Message& message) = 0;
    // Asks for one line of text; an empty text when the user cancels.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;

    // Shorthand for show(Message::fromStyle(...)).
    MsgResult msgBox(const QString& text, int style = 0, const QString& title = {});
};
