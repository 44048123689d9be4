#include "LimitedTextEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTimer>

#include "ControlCharacters.h"
#include "TypedEntry.h"
#include "TypedKey.h"

namespace {

// What an entry puts into the box: its control characters left out as the box leaves
// them out, a CR LF pair as the one line end the box makes of it.
QString asHeld(const QString& entered)
{
    QString text = entered;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return WithoutControlCharacters(text, true);
}

} // namespace

LimitedTextEdit::LimitedTextEdit(int typingLimit, std::function<void(const QString&)> refused, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_limit(typingLimit)
    , m_refused(std::move(refused))
{
}

bool LimitedTextEdit::fits(const QString& entered) const
{
    if (m_limit <= 0 || entered.isEmpty())
        return true;
    const qsizetype kept = toPlainText().size() - textCursor().selectedText().size();
    return kept + entered.size() <= m_limit;
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly()) {
        const TypedKey typed = KeyTyped(*event);
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        QString entered;
        if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            entered = QStringLiteral("\n");
        else if (plain && event->key() == Qt::Key_Tab && !tabChangesFocus())
            entered = QStringLiteral("\t");
        else if (!typed.none() && !typed.control())
            entered = typed.text;
        if (!fits(entered)) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // A composed text that would pass the limit is dropped, as a typed key is.
    if (!fits(asHeld(event->commitString()))) {
        QInputMethodEvent dropped(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&dropped);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Every paste (its key, the box's menu, the middle button) and every drop comes here.
void LimitedTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && !fits(asHeld(source->text()))) {
        // Told once the paste or the drop has ended.
        if (m_refused)
            QTimer::singleShot(0, this, [this] { m_refused(TooLongText(m_limit)); });
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
