#include "FormCells.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "BoxTable.h"
#include "EntryScreenWidget.h"

namespace {

const QColor kInkRed(192, 0, 0);

QFrame* frameWith(QWidget* parent, const QString& number, const QString& caption, QWidget* content, bool dollar)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* head = new QHBoxLayout;
    if (!number.isEmpty())
        head->addWidget(FormCells::ink(frame, number, true, 8.25));
    if (!caption.isEmpty())
        head->addWidget(FormCells::ink(frame, caption), 1);
    layout->addLayout(head);
    auto* row = new QHBoxLayout;
    if (dollar)
        row->addWidget(FormCells::ink(frame, QStringLiteral("$")));
    row->addWidget(content, 1);
    layout->addLayout(row);
    return frame;
}

} // namespace

namespace FormCells {

QLabel* ink(QWidget* parent, const QString& text, bool bold, qreal points)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kInkRed);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(bold);
    if (points > 0)
        font.setPointSizeF(points);
    label->setFont(font);
    return label;
}

QFrame* cell(EntryScreenWidget& screen, const QString& box)
{
    const Box* row = screen.form().Boxes->box(box);
    QWidget* control = screen.control(box);
    return frameWith(&screen, row ? row->Number : QString(), row ? row->Caption : QString(), control,
                     row && IsAmountKind(row->Kind));
}

QFrame* framed(QWidget* parent, const QString& caption, QWidget* content)
{
    return frameWith(parent, QString(), caption, content, false);
}

} // namespace FormCells
