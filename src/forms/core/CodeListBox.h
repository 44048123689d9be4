#pragma once

#include <QComboBox>
#include <QString>

// The drop-down list of a code-list box. A code put into it that is not among its
// entries (a stored code the list does not offer) is shown as one extra entry, so that
// a loaded return shows its code and a save writes it back as it stands; the next code
// put into the list takes the extra entry away again.
class CodeListBox : public QComboBox {
    Q_OBJECT
    // The binders write a loaded value through this property.
    Q_PROPERTY(QString currentText READ currentText WRITE showCode USER true)
public:
    explicit CodeListBox(QWidget* parent = nullptr);

    // Chooses the entry of that code (compared without regard to case); the empty text
    // chooses the empty entry, or none when the list has none.
    void showCode(const QString& code);
    // A code chooses the first entry that begins with it, not only the entry equal to it.
    void setMatchesStart(bool matchesStart) { m_matchesStart = matchesStart; }

Q_SIGNALS:
    // The user chose an entry of the list: from the opened list, by an arrow key or the
    // mouse wheel, the same entry again included. Enter in a list that takes typed text,
    // which confirms the code typed or shown, is no choice.
    void chosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_extra;   // the extra entry shown, if any
    bool m_matchesStart = false;
    // An Enter key is being handled: the activation it brings is no choice.
    bool m_confirming = false;
};
