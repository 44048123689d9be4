#include "EfileAccountBoxes.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

#include "DBObj.h"
#include "EfileAccountRules.h"
#include "EntryGuard.h"
#include "FocusLeave.h"
#include "EfilePasswordRule.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "TinFormats.h"
#include "TypedKey.h"

namespace {

// The list of a combo box from one column of a table: one blank entry first, then the
// column's distinct values, nulls passed over.
void FillComboFromColumn(QComboBox& combo, DBObj& db, const QString& table, const QString& column)
{
    combo.clear();
    combo.addItem(QString());
    const QString field = table + QLatin1Char('.') + column;
    RecordSet rows;
    try {
        if (!db.OpenSnap(rows, QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") + table
                                   + QStringLiteral(" GROUP BY ") + field + QStringLiteral(" HAVING Count(") + field
                                   + QStringLiteral(") > 0;")))
            return;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (!rows.Value(0).isNull())
                combo.addItem(rows.Value(0).toString());
        }
        db.CloseSnap(rows);
    } catch (const std::exception&) {
    }
}

bool stateExists(DBObj& db, const QString& code)
{
    RecordSet rows;
    try {
        if (!db.OpenSnap(rows, QStringLiteral("SELECT State FROM States WHERE State = ?;"), {code}))
            return false;
        const bool found = !rows.IsEOF();
        db.CloseSnap(rows);
        return found;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

EfileAccountBoxes::EfileAccountBoxes(const Boxes& boxes, const QList<QLineEdit*>& selectOnEntry, DBObj& db,
                                     Prompter& prompter, QObject* parent)
    : QObject(parent)
    , m_boxes(boxes)
    , m_db(db)
    , m_prompter(prompter)
{
    for (QLineEdit* text : selectOnEntry) {
        text->installEventFilter(this);
        guard(text);
    }
    m_boxes.state->installEventFilter(this);
    guard(m_boxes.state->lineEdit());
}

void EfileAccountBoxes::guard(QLineEdit* target)
{
    if (target == m_boxes.password || target == m_boxes.confirm) {
        // A password is taken as pasted or not at all: one with a character the box
        // does not take is refused, never stored as another password.
        auto rule = [](const BoxTyping& box, QStringView c) {
            return c.size() == 1 && IsPasswordCharacter(c.at(0)) ? TypingStep::taken(TypedOver(box, c))
                                                                 : TypingStep::dropped();
        };
        target->setValidator(new EntryGuard(*target, rule, EntryMode::Whole, target->maxLength(), [this](const UserEntry&) {
            m_prompter.msgBox(QStringLiteral("The password entered does not meet the requirements.  Please enter "
                                             "another password."),
                              int(MsgIcon::Critical), QStringLiteral("Invalid Password Entered"));
        }));
        return;
    }
    TypingRule rule;
    if (target == m_boxes.zip || target == m_boxes.phone || target == m_boxes.fax) {
        const bool zip = target == m_boxes.zip;
        rule = [zip, maxLength = target->maxLength()](const BoxTyping& box, QStringView c) {
            if (c.size() != 1 || !(zip ? IsZipCharacter(c.at(0)) : IsPhoneCharacter(c.at(0))))
                return TypingStep::dropped();
            const TypedText typed = TypeIntoFormattedBox(box.text, int(box.start), int(box.selected), c.at(0),
                                                         zip ? FormatZip : FormatPhone, maxLength);
            return TypingStep::taken({typed.text, typed.caret, 0});
        };
    }
    target->setValidator(new EntryGuard(*target, rule, EntryMode::AsTyped, 0));
}

void EfileAccountBoxes::fillStates()
{
    FillComboFromColumn(*m_boxes.state, m_db, QStringLiteral("States"), QStringLiteral("State"));
}

bool EfileAccountBoxes::keyTyped(QLineEdit* target, QKeyEvent* event)
{
    const TypedKey key = KeyTyped(*event);
    if (key.none() || key.control())
        return false;   // Backspace, Delete and the keys without a character pass
    const QChar c = key.unit();
    if (target == m_boxes.password || target == m_boxes.confirm)
        return !IsPasswordCharacter(c);
    const bool zip = target == m_boxes.zip;
    if (!(zip ? IsZipCharacter(c) : IsPhoneCharacter(c)))
        return true;
    int start = target->cursorPosition();
    int length = 0;
    if (target->hasSelectedText()) {
        start = target->selectionStart();
        length = int(target->selectedText().size());
    }
    const TypedText typed = TypeIntoFormattedBox(target->text(), start, length, c,
                                                 zip ? FormatZip : FormatPhone, target->maxLength());
    target->setText(typed.text);
    target->setCursorPosition(typed.caret);
    return true;
}

bool EfileAccountBoxes::eventFilter(QObject* watched, QEvent* event)
{
    auto* text = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress && text
        && (text == m_boxes.password || text == m_boxes.confirm || text == m_boxes.zip || text == m_boxes.phone
            || text == m_boxes.fax)) {
        if (keyTyped(text, static_cast<QKeyEvent*>(event)))
            return true;
    } else if (event->type() == QEvent::FocusIn && text && EnteredByUser(*static_cast<QFocusEvent*>(event))) {
        SelectWhenEntered(*text);
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == m_boxes.password && !m_boxes.password->text().trimmed().isEmpty())
                m_boxes.next->setEnabled(true);
            else if (watched == m_boxes.confirm && !m_boxes.confirm->text().trimmed().isEmpty()
                     && !m_boxes.password->text().trimmed().isEmpty())
                m_boxes.next->setEnabled(true);
            else if (watched == m_boxes.zip && m_boxes.zip->text().endsWith(QLatin1Char('-')))
                m_boxes.zip->setText(m_boxes.zip->text().chopped(1));
            else if ((watched == m_boxes.phone || watched == m_boxes.fax) && text->text() == QLatin1String("("))
                text->clear();
            else if (watched == m_boxes.state && stateLeft())
                return true;   // the box's own focus-out would drop the selection the refusal gave back
        }
    }
    return QObject::eventFilter(watched, event);
}

bool EfileAccountBoxes::stateLeft()
{
    QString code = m_boxes.state->currentText();
    if (code.isEmpty())
        return false;
    code = code.toUpper();
    for (int i = 0; i < m_boxes.state->count(); ++i) {
        const QString entry = m_boxes.state->itemText(i);
        if (entry.left(code.size()).compare(code, Qt::CaseInsensitive) == 0 && !entry.isEmpty()) {
            code = entry;
            m_boxes.state->setCurrentIndex(i);
            break;
        }
    }
    m_boxes.state->setEditText(code);
    if (!stateExists(m_db, code)) {
        m_prompter.msgBox(QStringLiteral("Please select a proper state."), int(MsgIcon::Critical),
                                   QStringLiteral("Error"));
        m_boxes.state->setFocus(Qt::OtherFocusReason);
        SelectRefusedText(*m_boxes.state);
        return true;
    }
    return false;
}
