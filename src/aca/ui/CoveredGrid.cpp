#include "CoveredGrid.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include "Boxes1095C.h"
#include "Prompter.h"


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
    static const char* const heads[] = {"(a) Name of covered individual(s)", "(b) SSN", "(c) DOB (If SSN is not available)",
                                        "(d) Covered all 12 months"};
    for (int i = 0; i < 4; ++i)
        layout->addWidget(new QLabel(QString::fromLatin1(heads[i]), page), 0, i + 1, 2, 1, Qt::AlignBottom);
    // Column (e) is headed once over the twelve month marks, each month named below it.
    layout->addWidget(new QLabel(QStringLiteral("(e) Months of Coverage"), page), 0, 5, 1, 12, Qt::AlignCenter);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m)
        layout->addWidget(new QLabel(QString::fromLatin1(months[m]), page), 1, m + 5, Qt::AlignCenter);
    constexpr int headingRows = 2;
    for (int r = firstRow; r < firstRow + rows; ++r) {
        const int line = m_params.FirstLine + r;
        layout->addWidget(new QLabel(QString::number(line), page), r - firstRow + headingRows, 0);
        for (int index = 0; index < kCoveredCells; ++index) {
            auto* cell = new QLineEdit(page);
            cell->setObjectName(CoveredCellName(line, index));
            cell->setMaxLength(CoveredHeldLimit(index));
            cell->setAlignment(index == 0 ? Qt::AlignLeft : Qt::AlignCenter);
            if (index >= 3)
                cell->setFixedWidth(index == 3 ? 33 : 25);
            else if (index == 0)
                cell->setMinimumWidth(180);
            cell->installEventFilter(this);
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
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Shift+Tab move on along the line and to the next one.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        if (key->matches(QKeySequence::Paste)) {
            pasteInto(target, row, index, QGuiApplication::clipboard()->text());
            return true;
        }
        const QString typed = key->text();
        if (typed.isEmpty())
            return false;
        // The keyboard's edit keys (copy, cut, select all, undo): the name cell leaves
        // them to the box, the other cells drop them.
        const bool editKey = (key->modifiers() & Qt::ControlModifier)
                             || (typed.at(0).unicode() < 0x20 && typed.at(0).unicode() != 8);
        if (editKey)
            return index != 0;
        return keyTyped(target, row, index, typed);
    }
    case QEvent::FocusIn:
        target->setSelection(0, int(target->text().size()));
        return false;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (m_returning) {
            // The focus is being put back into a refused cell: this cell's check waits.
            return false;
        }
        left(target, row, index);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton && target->isEnabled())
            setRowTexts(row, CoveredClicked(payerChosen && payerChosen(), rowTexts(row), index));
        if (button == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            if (target->isEnabled())
                pasteInto(target, row, index, QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        showMenu(target, row, index, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Text moved within the cell stays the cell's own.
        if (drop->source() == target)
            return false;
        if (drop->mimeData()->hasText() && target->isEnabled()) {
            target->setCursorPosition(target->cursorPositionAt(drop->position().toPoint()));
            pasteInto(target, row, index, drop->mimeData()->text());
        }
        drop->acceptProposedAction();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool CoveredGrid::keyTyped(QLineEdit* target, int row, int index, const QString& typed)
{
    const CellEdit edit{target->text(), target->hasSelectedText() ? target->selectionStart() : target->cursorPosition(),
                        int(target->selectedText().size())};
    const CellTyping typing = CoveredKeyTyped(m_params, row, index, cell(row, 0)->text(), edit, typed.at(0));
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
            target->insert(QString(typing.insert));
        }
        break;
    }
    return true;
}

void CoveredGrid::pasteInto(QLineEdit* target, int row, int index, const QString& text)
{
    // The SSN, date and mark cells format or judge each typed key; a paste brings none.
    if (index != 0)
        return;
    // What the name rule lets through of the text, on one line, within the limit.
    QString kept;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && !NameCodeDropped(m_params, c.unicode()))
            kept += c;
    }
    const qsizetype room = CoveredTypedLimit(m_params, m_params.FirstLine + row, 0)
                           - (target->text().size() - target->selectedText().size());
    if (room > 0 && !kept.isEmpty())
        target->insert(kept.left(room));
}

void CoveredGrid::showMenu(QLineEdit* target, int row, int index, const QPoint& globalPos)
{
    QMenu* menu = target->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The box's own Paste is the entry wired to QLineEdit::paste; it is rewired to the rule.
    for (QAction* entry : menu->actions()) {
        const bool boxPaste = QObject::disconnect(entry, &QAction::triggered, target, &QLineEdit::paste)
                              || QObject::disconnect(entry, SIGNAL(triggered()), target, SLOT(paste()));
        if (!boxPaste)
            continue;
        entry->setEnabled(index == 0 && entry->isEnabled());
        connect(entry, &QAction::triggered, this, [this, target, row, index] {
            pasteInto(target, row, index, QGuiApplication::clipboard()->text());
        });
    }
    menu->popup(globalPos);
}

void CoveredGrid::left(QLineEdit* target, int row, int index)
{
    if (index != 1 && index != 2)
        return;
    const CoveredLeave leave = CoveredCellLeft(m_params, payerChosen && payerChosen(), rowTexts(row), index);
    for (const Message& message : leave.messages)
        m_prompter.show(message);
    setRowTexts(row, leave.row);
    if (leave.refocus) {
        m_returning = target;
        target->setFocus(Qt::OtherFocusReason);
        m_returning = nullptr;
    }
}
