/*
 * Judges each edit a user makes in a text box against the text held before it, and lets text set
 * by the program through untouched.
 */
#include "UserEntryGuard.h"

#include <QLineEdit>

UserEntryGuard::UserEntryGuard(QLineEdit& line, Judge judge, Refused refused)
    : QValidator(&line)
    , m_line(line)
    , m_judge(std::move(judge))
    , m_refused(std::move(refused))
    , m_held(line.text())
{
    // QLineEdit sends textChanged after validating, so during validate() m_held is still the text
    // from before the edit.
    connect(&line, &QLineEdit::textChanged, this, [this](const QString& text) { m_held = text; });
}

QValidator::State UserEntryGuard::validate(QString& input, int& pos) const
{
    if (!m_line.isUndoAvailable() || input == m_held)
        return Acceptable;
    const UserEntry entry = m_judge(m_held, input);
    if (entry.verdict != UserEntry::Verdict::Taken) {
        // Told once the box has undone the edit, outside its own handling of it.
        QMetaObject::invokeMethod(
            &m_line, [refused = m_refused, entry] { refused(entry); }, Qt::QueuedConnection);
        return Invalid;
    }
    if (entry.text != input) {
        input = entry.text;
        pos = int(entry.caret);
    }
    return Acceptable;
}
