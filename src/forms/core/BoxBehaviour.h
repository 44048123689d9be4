#pragma once

#include <QChar>
#include <QString>

class EntryScreenWidget;
class QLineEdit;
class QWidget;
struct Box;
struct StateLine;

// The rules of an entry screen's boxes while the user works: which keys a box takes
// (its key filter, within its typing limit), what entering, leaving and clicking it do. The kind of each box, the form's roles
// (VOID, CORRECTED, the account number, the TINs, the payer and recipient blocks) and
// its lines (state lines, exclusive marks) decide; a refusal shows its message and
// puts the focus back.
class BoxBehaviour {
public:
    explicit BoxBehaviour(EntryScreenWidget& screen);

    // What leaving a box came to.
    enum class Leave {
        Accepted,   // its rule took what it holds
        Refused,    // it refused what it holds: the focus is back in it
        Ended,      // the form's own amount rule ended the leave: the box keeps its text
    };

    // True when the key is used up (dropped, or typed by the rule itself).
    bool keyTyped(QWidget* box, QChar typed);
    void entered(QWidget* box);
    Leave left(QWidget* box);
    void clicked(QWidget* box);

    // VOID: the mark toggled, then the navigator's Delete pressed.
    void voidClicked();
    // CORRECTED: with a payer shown, the correction notice (for a form that shows one);
    // an unmarked return loses its own boxes and is marked.
    void correctedClicked();

private:
    bool payerShown() const;
    // The payer screen may be opened from a payer box (the payer's name shown, or for a
    // form that says so its TIN).
    bool payerEditable() const;
    bool guardPasses(const Box& row) const;
    // The user's key or click changed the box by the box's own rule (a mask laid out
    // again, a mark set): an unsaved edit when the box marks changes.
    void userEdited(const Box& row);
    bool partyKey(const Box& row, QChar typed);
    bool typeThrough(QLineEdit* line, const Box& row, QChar typed);
    bool typeLaidOut(QLineEdit* line, const Box& row, QChar typed);
    bool atTypedLimit(const QLineEdit* line, const Box& row, QChar typed) const;
    bool pastTypedLimit(const QLineEdit* line, const Box& row, const QString& laidOut) const;
    Leave leaveAmount(QLineEdit* line, const Box& row);
    bool leaveDate(QLineEdit* line, const Box& row);
    void leaveRecipientTin(QLineEdit* line);
    // The name the state rules take for "someone is on the screen": the payer's name,
    // or for a box guarded by either name, the recipient's first name when it is empty.
    QString shownName(const Box& row) const;
    bool leaveStateCode(QLineEdit* line, const Box& row, const StateLine& stateLine);
    void leaveStateNumber(QLineEdit* line, const Box& row, const StateLine& stateLine);
    void markClicked(QLineEdit* line, const Box& row);
    void openPayerEditor();
    void openRecipientEditor();

    EntryScreenWidget& m_screen;
};
