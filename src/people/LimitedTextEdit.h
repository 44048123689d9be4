#pragma once

#include <QPlainTextEdit>

#include <functional>

// A multi-line text box with a typing limit: what the user types stops at the limit (the
// character that would pass it is dropped), and a paste or a drop that would take the
// box past it is refused whole: the box keeps what it held, and once the paste or the
// drop has ended `refused` is told why. Text the program sets (setPlainText) is never
// cut. The limit counts the characters toPlainText() gives, a line end as one.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    LimitedTextEdit(int typingLimit, std::function<void(const QString& refusal)> refused, QWidget* parent = nullptr);

    int typingLimit() const { return m_limit; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Whether `entered` fits in place of the selection.
    bool fits(const QString& entered) const;

    int m_limit;
    std::function<void(const QString&)> m_refused;
};
