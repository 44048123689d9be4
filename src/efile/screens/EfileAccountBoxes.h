#pragma once

#include <QList>
#include <QObject>

class DBObj;
class Prompter;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// What the account screen's boxes do as the user types, enters and leaves them: the
// password boxes take the rule's characters only, the phone, fax and ZIP boxes lay
// their digits out as they are typed, the state box completes and checks its code, a
// box entered selects its text, leaving a password box with text enables Next, and what
// is pasted into a box goes through the box's key rule.
class EfileAccountBoxes : public QObject {
    Q_OBJECT
public:
    struct Boxes {
        QLineEdit* password = nullptr;
        QLineEdit* confirm = nullptr;
        QLineEdit* zip = nullptr;
        QLineEdit* phone = nullptr;
        QLineEdit* fax = nullptr;
        QComboBox* state = nullptr;
        QPushButton* next = nullptr;
    };

    // Watches the given boxes and every text box in `selectOnEntry`.
    EfileAccountBoxes(const Boxes& boxes, const QList<QLineEdit*>& selectOnEntry, DBObj& db, Prompter& prompter,
                      QObject* parent);

    // The state list: one blank entry, then the codes of the States table.
    void fillStates();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyTyped(QLineEdit* target, QKeyEvent* event);
    // What is pasted or dropped into a box goes through its key rule: the password boxes
    // take it whole or refuse it, the phone, fax and ZIP boxes lay out its digits, and
    // the other boxes take it without control characters.
    void guard(QLineEdit* target);
    // The state box left: its code completed and checked; true when it was refused and
    // took the focus back.
    bool stateLeft();

    Boxes m_boxes;
    DBObj& m_db;
    Prompter& m_prompter;
};
