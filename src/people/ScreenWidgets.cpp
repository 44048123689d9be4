/*
 * Builds named, parented controls that already carry their entry guards, so a screen only has to
 * lay them out. A text box keeps its typing limit as a dynamic property, which both the key filter
 * and typeWithinLimit read back, so the two work from one number. Control characters are taken out
 * after they arrive, by a textChanged handler that writes the kept text back. The other functions
 * paint boxes and labels red, step the shared blink and turn the EIN and SSN options into a
 * TinKind and back.
 */
#include "ScreenWidgets.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ControlCharacters.h"
#include "PayerScreenGlobals.h"
#include "TypedKey.h"

namespace ScreenWidgets {

namespace {

// The property that holds a box's typing limit.
constexpr char kTypingLimit[] = "typingLimit";

// Drops a typed character that would take a box past its typing limit. Installed when
// the box is made, it runs after every key filter the screen installs later.
class TypedKeyLimit : public QObject {
public:
    // The box is also the filter's parent, so the filter is deleted with it and needs no owner of
    // its own.
    explicit TypedKeyLimit(QLineEdit* box)
        : QObject(box)
        , m_box(box)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box || event->type() != QEvent::KeyPress || m_box->isReadOnly())
            return false;
        const TypedKey typed = KeyTyped(*static_cast<QKeyEvent*>(event));
        if (typed.none() || typed.control())
            return false;
        // The selection counts as already gone, because the typed character replaces it. With a
        // limit of 11, a full box with 2 characters selected counts 9 and takes the key; with
        // nothing selected it counts 11 and the key is swallowed.
        return m_box->text().size() - m_box->selectedText().size() >= typingLimit(m_box);
    }

private:
    QLineEdit* m_box;
};

// How many characters before `position` the rule drops.
int droppedBefore(const QString& text, int position, bool multiLine)
{
    return int(qMin<qsizetype>(position, text.size())
               - WithoutControlCharacters(QStringView(text).left(position), multiLine).size());
}

} // namespace

void dropControlCharacters(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const QString kept = WithoutControlCharacters(text, false);
        // setText below fires textChanged again; that nested run finds a clean text and ends here,
        // which stops the recursion.
        if (kept == text)
            return;
        // Worked out before setText, which moves the cursor to the end. For A, tab, B with the
        // caret at 3, one character before it goes, so the caret returns to 2.
        const int caret = box->cursorPosition() - droppedBefore(text, box->cursorPosition(), false);
        box->setText(kept);
        box->setCursorPosition(qMax(0, caret));
    });
}

void dropControlCharacters(QPlainTextEdit* box)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        const QString kept = WithoutControlCharacters(text, true);
        if (kept == text)
            return;
        const int position = box->textCursor().position();
        const int caret = position - droppedBefore(text, position, true);
        box->setPlainText(kept);
        QTextCursor cursor = box->textCursor();
        // QTextCursor::setPosition refuses a position outside the text, hence the bounds.
        cursor.setPosition(qBound(0, caret, int(kept.size())));
        box->setTextCursor(cursor);
    });
}

QLineEdit* lineEdit(QWidget* parent, const char* name, int typingLimit)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    if (typingLimit > 0) {
        box->setProperty(kTypingLimit, typingLimit);
        box->installEventFilter(new TypedKeyLimit(box));
    }
    // Connected before any handler of the screen, so box->text() is already clean when those
    // handlers read it.
    dropControlCharacters(box);
    return box;
}

int typingLimit(const QLineEdit* box)
{
    // An unset property gives an invalid QVariant, whose toInt is 0, the value for no limit.
    return box->property(kTypingLimit).toInt();
}

bool typeWithinLimit(QLineEdit* box, const QString& text)
{
    const int limit = typingLimit(box);
    // insert replaces the selection, so it is taken off first: with limit 4, a full box with one
    // character selected and one letter to add gives 4 - 1 + 1 = 4, which fits.
    if (limit > 0 && box->text().size() - box->selectedText().size() + text.size() > limit)
        return false;
    box->insert(text);
    return true;
}

QLineEdit* hiddenBox(QWidget* parent, const char* name)
{
    QLineEdit* box = lineEdit(parent, name);
    box->hide();
    return box;
}

QComboBox* comboBox(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    // Creates the combo's line edit, so it has to come before dropControlCharacters, which would
    // otherwise get a null pointer.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    dropControlCharacters(combo->lineEdit());
    return combo;
}

QComboBox* stateCombo(QWidget* parent, const char* name)
{
    QComboBox* combo = comboBox(parent, name);
    combo->setCompleter(nullptr);
    return combo;
}

QLabel* hiddenLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->hide();
    return label;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption)
{
    auto* choice = new QRadioButton(caption, parent);
    choice->setObjectName(QLatin1String(name));
    return choice;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Inside a QDialog push buttons are auto-default, and Enter in a text box would click one of
    // them.
    b->setAutoDefault(false);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QLabel* caption(QWidget* parent, const QString& text, bool bold)
{
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

int twipsToPixels(const QWidget* widget, int twips)
{
    // At 96 dpi, 800 twips give 800 * 96 / 1440 = 53.3, so 53 pixels.
    return qRound(twips * widget->logicalDpiX() / 1440.0);
}

void paintBackgroundRed(QWidget* box, bool red, const QWidget* screen)
{
    QPalette colours = box->palette();
    // The normal colour comes from the screen, as the box's own palette may still hold the red.
    colours.setColor(QPalette::Base, red ? QColor(255, 0, 0) : screen->palette().color(QPalette::Base));
    box->setPalette(colours);
}

void paintTextRed(QWidget* label, bool red, const QWidget* screen)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : screen->palette().color(QPalette::WindowText));
    label->setPalette(colours);
}

BlinkStep NextBlinkStep(int& ticks)
{
    if (ticks < 32767)
        ++ticks;
    // Ticks 1 to 3 toggle the shared flag and tick 4 ends the blink; later ticks do nothing until
    // the caller sets the count back to 0.
    if (ticks >= 1 && ticks <= 3)
        return ToggleBlinkFlag(gBlinkState, gBlinkState) ? BlinkStep::On : BlinkStep::Off;
    return ticks == 4 ? BlinkStep::End : BlinkStep::None;
}

TinKind ShownTinKind(const QRadioButton* ein, const QRadioButton* ssn)
{
    if (ein->isChecked())
        return TinKind::EIN;
    if (ssn->isChecked())
        return TinKind::SSN;
    return TinKind::None;
}

void ChooseTinKind(QRadioButton* ein, QRadioButton* ssn, TinKind kind)
{
    if (kind == TinKind::None) {
        // A checked auto-exclusive radio button cannot be unchecked, so exclusivity is lifted for
        // the moment and put back afterwards.
        for (QRadioButton* choice : {ein, ssn}) {
            choice->setAutoExclusive(false);
            choice->setChecked(false);
            choice->setAutoExclusive(true);
        }
        return;
    }
    (kind == TinKind::EIN ? ein : ssn)->setChecked(true);
}

} // namespace ScreenWidgets
