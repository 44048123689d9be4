#include "CoveredGrid.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

#include "Boxes1095C.h"
#include "EntryGuard.h"
#include "FocusLeave.h"
#include "FormCells.h"
#include "Prompter.h"
#include "TextLook.h"
#include "TypedKey.h"


namespace {
// The widths of the columns in pixels: the name at least, the marks exactly.
constexpr int kNameWidth = 180;
constexpr int kAllYearWidth = 33;
constexpr int kMonthWidth = 25;
} // namespace

QString CoveredHead(int firstLine, int head)
{
    return QStringLiteral("lblCovered%1Head%2").arg(firstLine).arg(head);
}

QString CoveredMonth(int firstLine, int month)
{
    return QStringLiteral("lblCovered%1Month%2").arg(firstLine).arg(month);
}

CoveredGrid::CoveredGrid(const CoveredGridParams& params, Prompter& prompter, QWidget* firstPage,
                         QWidget* continuationPage, int firstPageRows, QObject* parent)
    : QObject(parent), m_params(params), m_prompter(prompter)
{
    build(firstPage, 0, firstPageRows);
    build(continuationPage, firstPageRows, kCoveredRows - firstPageRows);
}

void CoveredGrid::build(QWidget* page, int firstRow, int rows)
{
    auto* layout = new QGridLayout(page);
    layout->setSpacing(1);
    // Each column's letter in bold 8.25 points over its words (beside them over the months);
    // the words of (c) and (d) in the form's small print, the others in the page's face.
    // The words wrap within their column's width, at the foot of the heading rows. The page
    // is disabled while the self-insured box is empty, and the heads keep their ink then,
    // as the form prints them.
    const int firstLine = m_params.FirstLine + firstRow;
    const auto inked = [](QLabel* label) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
        label->setPalette(palette);
        return label;
    };
    // The width of a column whose boxes take their own: a box's own width on the page.
    const int boxWidth = [page] {
        QLineEdit probe;
        probe.setFont(page->font());
        return probe.sizeHint().width();
    }();
    const auto head = [page, firstLine, inked](int column, const char* letter, const char* words, qreal points,
                                               int wrapWidth) {
        const bool wraps = wrapWidth > 0;
        QBoxLayout* line = wraps ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
        line->setSpacing(wraps ? 0 : 3);
        auto* mark = inked(new QLabel(QString::fromLatin1(letter), page));
        FormCells::drawIn(mark, {std::nullopt, 8.25, true, false});
        line->addWidget(mark);
        auto* text = inked(new QLabel(QString::fromLatin1(words), page));
        text->setObjectName(CoveredHead(firstLine, column));
        if (points > 0)
            FormCells::drawIn(text, {std::nullopt, points, false, false});
        if (wraps) {
            text->setWordWrap(true);
            // Never wider than its column, and as high as its lines there.
            text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            text->setFixedHeight(text->heightForWidth(wrapWidth));
            text->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        }
        line->addWidget(text);
        return line;
    };
    const struct {
        const char* letter;
        const char* words;
        qreal points;
        int width;
    } heads[] = {{"(a)", "Name of covered individual(s)", 0, kNameWidth},
                 {"(b)", "SSN", 0, boxWidth},
                 {"(c)", "DOB (If SSN is not available)", 6.75, boxWidth},
                 {"(d)", "Covered all 12 months", 6.75, kAllYearWidth}};
    for (int i = 0; i < 4; ++i)
        layout->addLayout(head(i, heads[i].letter, heads[i].words, heads[i].points, heads[i].width), 0, i + 1, 2, 1,
                          Qt::AlignBottom);
    // Column (e) is headed once over the twelve month marks, each month named below it.
    layout->addLayout(head(4, "(e)", "Months of Coverage", 0, 0), 0, 5, 1, 12, Qt::AlignCenter);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m) {
        auto* month = inked(new QLabel(QString::fromLatin1(months[m]), page));
        month->setObjectName(CoveredMonth(firstLine, m));
        layout->addWidget(month, 1, m + 5, Qt::AlignCenter);
    }
    constexpr int headingRows = 2;
    for (int r = firstRow; r < firstRow + rows; ++r) {
        const int line = m_params.FirstLine + r;
        layout->addWidget(inked(new QLabel(QString::number(line), page)), r - firstRow + headingRows, 0);
        for (int index = 0; index < kCoveredCells; ++index) {
            auto* cell = new QLineEdit(page);
            cell->setObjectName(CoveredCellName(line, index));
            FormCells::drawInBoxFace(cell);
            cell->setMaxLength(CoveredHeldLimit(index));
            cell->setAlignment(index == 0 ? Qt::AlignLeft : Qt::AlignCenter);
            if (index >= 3)
                cell->setFixedWidth(index == 3 ? kAllYearWidth : kMonthWidth);
            else if (index == 0)
                cell->setMinimumWidth(kNameWidth);
            cell->installEventFilter(this);
            guard(cell, r, index);
            connect(cell, &QLineEdit::textChanged, this, [this] {
                if (edited)
                    edited();
            });
            layout->addWidget(cell, r - firstRow + headingRows, index + 1);
            if (!m_cells.isEmpty())
                QWidget::setTabOrder(m_cells.back(), cell);
            m_cells.append(cell);
        }
    }
    layout->setRowStretch(rows + headingRows, 1);
    // The room the page gives past its columns goes to the names.
    layout->setColumnStretch(1, 1);
}

QStringList CoveredGrid::rowTexts(int row) const
{
    QStringList texts;
    for (int index = 0; index < kCoveredCells; ++index)
        texts << cell(row, index)->text();
    return texts;
}

void CoveredGrid::setRowTexts(int row, const QStringList& texts)
{
    for (int index = 0; index < kCoveredCells && index < texts.size(); ++index) {
        QLineEdit* target = cell(row, index);
        if (target->text() != texts.at(index))
            target->setText(texts.at(index));
    }
}

void CoveredGrid::clear()
{
    for (QLineEdit* target : m_cells)
        target->setText(QString());
}

bool CoveredGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* target = qobject_cast<QLineEdit*>(watched);
    const qsizetype at = target ? m_cells.indexOf(target) : -1;
    if (at < 0)
        return QObject::eventFilter(watched, event);
    const int row = int(at) / kCoveredCells;
    const int index = int(at) % kCoveredCells;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const TypedKey typed = KeyTyped(*static_cast<QKeyEvent*>(event));
        if (typed.none())
            return false;
        // The control keys left after the editing keys (Enter, Escape) are the name cell's
        // own; the other cells drop them, Backspace aside.
        if (typed.control() && !typed.backspace())
            return index != 0;
        return keyTyped(target, row, index, typed);
    }
    case QEvent::FocusIn:
        if (EnteredByUser(*static_cast<QFocusEvent*>(event)))
            SelectWhenEntered(*target);
        return false;
    case QEvent::FocusOut: {
        // Only leaving for another control of the screen the grid stands on runs a check.
        const auto* screen = qobject_cast<const QWidget*>(parent());
        if (!LeftForAnotherControl(screen ? *screen : *target->window(), *static_cast<QFocusEvent*>(event)))
            return false;
        if (m_returning) {
            // The focus is being put back into a refused cell: this cell's check waits.
            return false;
        }
        // A refused cell has taken the focus back with its text selected: its own
        // focus-out would drop the selection.
        return left(target, row, index);
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (m_clicks.clicked(target, *event) && target->isEnabled())
            KeepEntrySelection(target, [&] {
                setRowTexts(row, CoveredClicked(payerChosen && payerChosen(), rowTexts(row), index));
            });
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool CoveredGrid::keyTyped(QLineEdit* target, int row, int index, const TypedKey& typed)
{
    const CellEdit edit{target->text(), target->hasSelectedText() ? target->selectionStart() : target->cursorPosition(),
                        int(target->selectedText().size())};
    const CellTyping typing = CoveredKeyTyped(m_params, row, index, cell(row, 0)->text(), edit, typed.unit());
    switch (typing.kind) {
    case CellTyping::Kind::Drop:
        break;
    case CellTyping::Kind::Rebuilt:
        target->setText(typing.rebuilt.text);
        target->setCursorPosition(typing.rebuilt.caret);
        target->deselect();
        break;
    case CellTyping::Kind::Insert:
        if (typing.insert.unicode() == 8) {
            target->backspace();
        } else if (typing.insert.unicode() >= 0x20
                   && target->text().size() - target->selectedText().size()
                          < CoveredTypedLimit(m_params, m_params.FirstLine + row, index)) {
            // A character kept as typed goes in whole, both halves of a surrogate pair.
            target->insert(typing.insert == typed.unit() ? typed.text : QString(typing.insert));
        }
        break;
    }
    return true;
}

void CoveredGrid::guard(QLineEdit* target, int row, int index)
{
    const int limit = CoveredTypedLimit(m_params, m_params.FirstLine + row, index);
    auto rule = [this, row, index](const BoxTyping& box, QStringView character) {
        const QChar unit = character.size() == 1 ? character.at(0) : QChar(QChar::ReplacementCharacter);
        const CellTyping typing = CoveredKeyTyped(m_params, row, index, cell(row, 0)->text(),
                                                  {box.text, int(box.start), int(box.selected)}, unit);
        switch (typing.kind) {
        case CellTyping::Kind::Drop:
            break;
        case CellTyping::Kind::Rebuilt:
            return TypingStep::taken({typing.rebuilt.text, typing.rebuilt.caret, 0});
        case CellTyping::Kind::Insert:
            if (typing.insert.unicode() >= 0x20)
                return TypingStep::taken(
                    TypedOver(box, typing.insert == unit ? character : QStringView(&typing.insert, 1)));
            break;
        }
        return TypingStep::dropped();
    };
    target->setValidator(new EntryGuard(*target, rule, EntryMode::AsTyped, limit));
}

bool CoveredGrid::left(QLineEdit* target, int row, int index)
{
    if (index != 1 && index != 2)
        return false;
    const CoveredLeave leave = CoveredCellLeft(m_params, payerChosen && payerChosen(), rowTexts(row), index);
    // The cell left shows what its check made of it before a message speaks of it; the
    // date of birth that the SSN-or-date rule empties goes after the message.
    if (target->text() != leave.shown)
        target->setText(leave.shown);
    for (const Message& message : leave.messages)
        m_prompter.show(message);
    setRowTexts(row, leave.row);
    if (leave.refocus) {
        m_returning = target;
        target->setFocus(Qt::OtherFocusReason);
        m_returning = nullptr;
        // The cell is its window's focus again, even while the window waits for the
        // activation a closed message box hands back.
        target->setSelection(0, int(target->text().size()));
        return true;
    }
    return false;
}
