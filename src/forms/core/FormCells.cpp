#include "FormCells.h"

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "BoxKind.h"
#include "BoxTable.h"
#include "EntryScreenWidget.h"
#include "FaceDrawing.h"
#include "ScreenFonts.h"
#include "TextLook.h"
#include "TwipsGeometry.h"

namespace {

const QColor kInkRed(192, 0, 0);
// The box captions of a form whose box table gives them no size.
constexpr qreal kCaptionPoints = 8;
// Marks a cell's caption label among the labels of its frame.
constexpr char kCaptionProperty[] = "cellCaption";

// A control's text in `colour`: a label draws it in the window text, a check box's caption
// in the window text or the button text as the style has it.
void inColour(QWidget& control, const QColor& colour)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control.setPalette(palette);
}

EntryScreenWidget* screenOf(QWidget* widget)
{
    for (QWidget* up = widget; up; up = up->parentWidget()) {
        if (auto* screen = qobject_cast<EntryScreenWidget*>(up))
            return screen;
    }
    return nullptr;
}

// The box a cell frames: `content` itself, or the first box inside it.
const Box* firstBoxIn(const EntryScreenWidget& screen, QWidget* content)
{
    if (!content)
        return nullptr;
    const BoxTable& boxes = *screen.form().Boxes;
    if (!content->objectName().isEmpty()) {
        if (const Box* row = boxes.box(content->objectName()))
            return row;
    }
    for (const QWidget* inside : content->findChildren<QWidget*>()) {
        if (inside->objectName().isEmpty())
            continue;
        if (const Box* row = boxes.box(inside->objectName()))
            return row;
    }
    return nullptr;
}

// The size a box caption is printed at: the one the box table gives the box, else the
// one it gives the form's captions.
qreal captionPoints(QWidget* parent, const Box* row)
{
    if (row && row->CaptionPoints > 0)
        return row->CaptionPoints;
    const EntryScreenWidget* screen = screenOf(parent);
    if (screen && screen->form().CaptionPoints > 0)
        return screen->form().CaptionPoints;
    return kCaptionPoints;
}

// A box's caption in the face its box table gives it, where that differs from the screen's.
QLabel* inCaptionFace(QLabel* caption, const Box* row)
{
    if (row && row->CaptionFace)
        caption->setFont(ScreenFonts::inFace(caption->font(), *row->CaptionFace));
    return caption;
}

QFrame* frameWith(QWidget* parent, const QString& number, const QString& caption, QWidget* content, bool dollar,
                  bool wraps = true)
{
    const EntryScreenWidget* screen = screenOf(parent);
    const Box* framedBox = screen ? firstBoxIn(*screen, content) : nullptr;
    const qreal points = captionPoints(parent, framedBox);
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    FaceDrawing::markCell(frame);
    // Tight like the paper form's boxes, so a whole form fits the screen.
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(3, 1, 3, 1);
    layout->setSpacing(1);
    auto* head = new QHBoxLayout;
    if (!number.isEmpty())
        head->addWidget(FormCells::ink(frame, number, true, 8.25));
    if (!caption.isEmpty()) {
        QLabel* text = inCaptionFace(FormCells::ink(frame, caption, false, points), framedBox);
        text->setProperty(kCaptionProperty, true);
        text->setWordWrap(wraps);
        head->addWidget(text, 1);
    }
    layout->addLayout(head);
    auto* row = new QHBoxLayout;
    if (dollar)
        row->addWidget(FormCells::ink(frame, QStringLiteral("$")));
    row->addWidget(content, 1);
    layout->addLayout(row);
    return frame;
}

// The boxes one under the other without frames of their own.
QWidget* stacked(EntryScreenWidget& screen, const QStringList& boxes)
{
    auto* block = new QWidget(&screen);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const QString& name : boxes) {
        if (QLineEdit* line = screen.box(name)) {
            line->setFrame(false);
            column->addWidget(line);
        }
    }
    return block;
}

// A form no wider than a width where it would ask for more (never narrower than its
// least): it asks for that width, and its captions wrap in it. Its rows keep the heights
// they ask for at a width, so that in a shorter room the form keeps its proportions and
// scrolls rather than its rows being pressed together.
class WidthCap : public QLayout {
public:
    WidthCap(QLayout* form, int widest)
        : m_widest(widest)
    {
        setContentsMargins(0, 0, 0, 0);
        addChildLayout(form);
        m_form = form;
    }
    ~WidthCap() override { delete m_form; }

    void addItem(QLayoutItem*) override {}
    int count() const override { return m_form ? 1 : 0; }
    QLayoutItem* itemAt(int index) const override { return index == 0 ? m_form : nullptr; }
    QLayoutItem* takeAt(int index) override
    {
        if (index != 0)
            return nullptr;
        return std::exchange(m_form, nullptr);
    }
    QSize sizeHint() const override
    {
        if (!m_form)
            return {};
        QSize wanted = m_form->sizeHint();
        if (wanted.width() > m_widest) {
            wanted.setWidth(std::max(m_widest, m_form->minimumSize().width()));
            if (m_form->hasHeightForWidth())
                wanted.setHeight(m_form->heightForWidth(wanted.width()));
        }
        return wanted;
    }
    QSize minimumSize() const override
    {
        if (!m_form)
            return {};
        QSize least = m_form->minimumSize();
        if (!m_form->hasHeightForWidth())
            least.setHeight(std::max(least.height(), sizeHint().height()));
        return least;
    }
    QSize maximumSize() const override { return m_form ? m_form->maximumSize() : QSize(); }
    Qt::Orientations expandingDirections() const override
    {
        return m_form ? m_form->expandingDirections() : Qt::Orientations();
    }
    bool hasHeightForWidth() const override { return m_form && m_form->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return m_form ? m_form->heightForWidth(width) : -1; }
    int minimumHeightForWidth(int width) const override { return heightForWidth(width); }
    void setGeometry(const QRect& place) override
    {
        QLayout::setGeometry(place);
        if (m_form)
            m_form->setGeometry(place);
    }

private:
    QLayout* m_form = nullptr;
    int m_widest;
};

// How many characters a long box (a name, a street) shows whole at least, as the boxes
// of a paper form do.
constexpr int kShownOfALongBox = 15;

// The longest text a box of the kind and typing limit is made to show whole: its
// characters as digits (an amount with its cents, a date with its slashes).
QString longestShown(BoxKind kind, int limit)
{
    if (kind == BoxKind::Date)
        return QStringLiteral("00/00/0000");
    const int shown = limit > 0 ? std::min(limit, kShownOfALongBox) : kShownOfALongBox;
    if (IsAmountKind(kind) && shown > 3)
        return QString(shown - 3, u'0') + QStringLiteral(".00");
    return QString(shown, u'0');
}

// A form laid out within its client area: its boxes flat (the cells' borders are the
// form's rules), one line of their text high, none narrower than the longest text it is
// made to show.
void keepBoxesWhole(EntryScreenWidget& screen)
{
    const ReturnForm& form = screen.form();
    for (const Box& row : form.Boxes->boxes()) {
        QLineEdit* box = screen.box(row.Name);
        if (!box || box->isHidden())
            continue;
        box->setFrame(false);
        box->setFixedHeight(box->fontMetrics().height() + 2);
        // The box's own margins round its text: two pixels each side.
        const int room = box->fontMetrics().horizontalAdvance(longestShown(row.Kind, form.typedLimit(row))) + 4;
        box->setMinimumWidth(std::max(box->minimumWidth(), room));
    }
}

} // namespace

namespace FormCells {

QLabel* inkLine(QWidget* parent, const QString& text, bool bold, qreal points)
{
    QLabel* label = ink(parent, text, bold, points);
    label->setWordWrap(false);
    return label;
}

QLabel* ink(QWidget* parent, const QString& text, bool bold, qreal points)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return inked(label, bold, points);
}

QLabel* named(QLabel* label, const QString& name)
{
    label->setObjectName(name);
    return label;
}

QLabel* inked(QLabel* label, bool bold, qreal points)
{
    inColour(*label, kInkRed);
    QFont font = label->font();
    font.setBold(bold);
    if (points > 0)
        font.setPointSizeF(points);
    label->setFont(font);
    return label;
}

QLabel* efileNotice(QWidget* parent)
{
    auto* label =
        new QLabel(QStringLiteral("This form can be e-filed through the software by clicking E-file in the menu bar "), parent);
    label->setObjectName(QStringLiteral("lblEfileMsg"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(12.75);
    label->setFont(font);
    return label;
}

QFrame* cell(EntryScreenWidget& screen, const QString& box, bool dollar)
{
    const Box* row = screen.form().Boxes->box(box);
    QWidget* control = screen.control(box);
    return frameWith(&screen, row ? row->Number : QString(), row ? row->Caption : QString(), control,
                     dollar && row && IsAmountKind(row->Kind));
}

QFrame* atFoot(QFrame* cell)
{
    if (auto* column = qobject_cast<QVBoxLayout*>(cell->layout()))
        column->insertStretch(1);
    return cell;
}

QFrame* heading(EntryScreenWidget& screen, const QString& box)
{
    const Box* row = screen.form().Boxes->box(box);
    auto* frame = new QFrame(&screen);
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(3);
    if (row && !row->Number.isEmpty())
        line->addWidget(ink(frame, row->Number, true, 8.25));
    QLabel* caption = inCaptionFace(ink(frame, row ? row->Caption : QString(), false, captionPoints(&screen, row)), row);
    caption->setProperty(kCaptionProperty, true);
    line->addWidget(caption, 1);
    return frame;
}

QLabel* boxCaption(EntryScreenWidget& screen, const QString& box)
{
    const Box* row = screen.form().Boxes->box(box);
    return inCaptionFace(ink(&screen, row ? row->Caption : QString(), false, captionPoints(&screen, row)), row);
}

QFrame* linesCell(EntryScreenWidget& screen, const QStringList& boxes)
{
    const Box* first = boxes.isEmpty() ? nullptr : screen.form().Boxes->box(boxes.first());
    return frameWith(&screen, first ? first->Number : QString(), first ? first->Caption : QString(),
                     stacked(screen, boxes), false);
}

QLabel* captionOf(QFrame* cell)
{
    if (!cell)
        return nullptr;
    for (QLabel* label : cell->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->property(kCaptionProperty).toBool())
            return label;
    }
    return nullptr;
}

QFrame* framed(QWidget* parent, const QString& caption, QWidget* content)
{
    return frameWith(parent, QString(), caption, content, false);
}

QFrame* numbered(QWidget* parent, const QString& number, const QString& caption, QWidget* content, bool dollar)
{
    return frameWith(parent, number, caption, content, dollar, false);
}

QFrame* lines(EntryScreenWidget& screen, const QString& caption, const QStringList& boxes)
{
    return framed(&screen, caption, stacked(screen, boxes));
}

QHBoxLayout* marksAndOmbRow(EntryScreenWidget& screen, const QString& ombNumber, qreal ombPoints, qreal markPoints)
{
    const ReturnForm& form = screen.form();
    const bool boldMarks = markPoints <= 0;
    auto* row = new QHBoxLayout;
    row->addWidget(screen.box(form.VoidBox));
    row->addWidget(ink(&screen, QStringLiteral("VOID"), boldMarks, markPoints));
    row->addWidget(screen.box(form.CorrectedBox));
    row->addWidget(ink(&screen, QStringLiteral("CORRECTED"), boldMarks, markPoints));
    row->addStretch();
    if (!ombNumber.isEmpty())
        row->addWidget(ink(&screen, ombNumber, false, ombPoints));
    return row;
}

QHBoxLayout* nameMarksAndOmbRow(EntryScreenWidget& screen, const QString& formName, const QString& ombNumber,
                                qreal ombPoints)
{
    QHBoxLayout* row = marksAndOmbRow(screen, ombNumber, ombPoints);
    row->insertWidget(0, ink(&screen, QStringLiteral("Form"), false, 12));
    row->insertWidget(1, ink(&screen, formName, true, 14.25));
    row->insertSpacing(2, 12);
    return row;
}

QHBoxLayout* nameAndMarksRow(EntryScreenWidget& screen, const QString& formName)
{
    const ReturnForm& form = screen.form();
    auto* row = new QHBoxLayout;
    row->addWidget(ink(&screen, QStringLiteral("Form"), false, 12));
    row->addWidget(ink(&screen, formName, true, 14.25));
    row->addStretch();
    row->addWidget(screen.box(form.VoidBox));
    row->addWidget(ink(&screen, QStringLiteral("VOID"), false, 9.75));
    row->addWidget(screen.box(form.CorrectedBox));
    row->addWidget(ink(&screen, QStringLiteral("CORRECTED"), false, 9.75));
    row->addStretch();
    return row;
}

QFrame* tinWithKind(EntryScreenWidget& screen, const QString& caption)
{
    auto* tin = new QWidget(&screen);
    auto* row = new QHBoxLayout(tin);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(screen.chkSSN);
    row->addWidget(screen.box(screen.form().TinBox), 1);
    return framed(&screen, caption, tin);
}

QFrame* tinWithKind(EntryScreenWidget& screen)
{
    const Box* row = screen.form().Boxes->box(screen.form().TinBox);
    return tinWithKind(screen, row ? row->Caption : QString());
}

QHBoxLayout* tinCells(EntryScreenWidget& screen, const QString& caption)
{
    auto* tins = new QHBoxLayout;
    tins->setSpacing(2);
    tins->addWidget(cell(screen, screen.form().PayerTinBox));
    tins->addWidget(caption.isEmpty() ? tinWithKind(screen) : tinWithKind(screen, caption));
    return tins;
}

QFrame* nameLine(EntryScreenWidget& screen, const QString& caption)
{
    const ReturnForm& form = screen.form();
    auto* block = new QWidget(&screen);
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    const struct {
        const QString& box;
        int stretch;
    } parts[] = {{form.FirstNameBox, 4}, {form.MiddleBox, 1}, {form.LastNameBox, 4}, {form.SuffixBox, 1}};
    for (const auto& part : parts) {
        if (QWidget* control = screen.control(part.box))
            row->addWidget(control, part.stretch);
    }
    if (QWidget* suffix = screen.control(form.SuffixBox))
        suffix->setToolTip(QStringLiteral("Suffix"));
    for (const QString& initial : {form.MiddleBox, form.SuffixBox}) {
        if (QLineEdit* box = screen.box(initial))
            box->setAlignment(Qt::AlignCenter);
    }
    return framed(&screen, caption, block);
}

QFrame* nameLines(EntryScreenWidget& screen, const QString& caption)
{
    QFrame* cell = nameLine(screen, caption);
    if (QWidget* second = screen.control(screen.form().Name2Box))
        static_cast<QVBoxLayout*>(cell->layout())->addWidget(second);
    return cell;
}

QFrame* lineBox(QWidget* parent, const QString& number, const QString& caption,
                const QList<QList<QWidget*>>& lines, bool amounts)
{
    auto* content = new QWidget(parent);
    auto* rows = new QGridLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    int widest = 0;
    for (int row = 0; row < lines.size(); ++row) {
        for (int at = 0; at < lines.at(row).size(); ++at) {
            QWidget* box = lines.at(row).at(at);
            if (amounts)
                rows->addLayout(dollared(parent, box), row, at);
            else
                rows->addWidget(box, row, at);
        }
        widest = std::max(widest, int(lines.at(row).size()));
    }
    rows->setColumnStretch(widest - 1, 1);
    return numbered(parent, number, caption, content);
}

QHBoxLayout* dollared(QWidget* parent, QWidget* box)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(ink(parent, QStringLiteral("$")));
    row->addWidget(box, 1);
    return row;
}

void drawIn(QWidget* control, const TextLook& look)
{
    QFont font = look.Face ? ScreenFonts::inFace(control->font(), *look.Face) : control->font();
    if (look.Points > 0)
        font.setPointSizeF(look.Points);
    font.setBold(look.Bold);
    font.setUnderline(look.Underline);
    control->setFont(font);
}

void drawInBoxFace(QWidget* box)
{
    // Only the family is the box's own: a font set with nothing else resolved leaves the
    // size and weight to the screen.
    box->setFont(ScreenFonts::inFace(QFont(), kBoxTextFace));
}

void drawFace(EntryScreenWidget& screen)
{
    FaceDrawing::draw(screen, screen.form().Face);
}

QLineEdit* block(EntryScreenWidget& screen, const QString& name)
{
    return block(screen, screen.form().Face.block(name), name);
}

QLineEdit* block(QWidget& screen, const PaperBlock* row, const QString& name)
{
    auto* block = new QLineEdit(&screen);
    block->setObjectName(name);
    block->setReadOnly(true);
    block->setEnabled(false);
    block->setFocusPolicy(Qt::NoFocus);
    block->setFrame(false);
    const PaperInk ink = row ? row->Ink : Inks::DarkRed;
    block->setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3);").arg(ink.Red).arg(ink.Green).arg(ink.Blue));
    if (row && row->Place.isValid()) {
        block->setMinimumSize(TwipsToPixelsX(*block, row->Place.width()), TwipsToPixelsY(*block, row->Place.height()));
        block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else if (row && !row->Square) {
        const int side = block->sizeHint().height();
        block->setMinimumSize(side, side);
        block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        const int side = block->sizeHint().height();
        block->setFixedSize(side, side);
    }
    return block;
}

QWidget* captionCell(QWidget* parent, QLayout* content)
{
    auto* cell = new QWidget(parent);
    content->setContentsMargins(3, 1, 3, 1);
    cell->setLayout(content);
    FaceDrawing::markCell(cell);
    return cell;
}

QWidget* titleColumn(EntryScreenWidget& screen, const QString& omb, bool ombCentred, qreal formPoints,
                     const QString& name)
{
    auto* title = new QVBoxLayout;
    QLabel* number = named(ink(&screen, omb, false, 6.75), QStringLiteral("Label19"));
    if (ombCentred)
        number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->addWidget(number);
    title->addWidget(screen.lblFormYear);
    auto* formName = new QHBoxLayout;
    formName->addWidget(named(ink(&screen, QStringLiteral("Form"), false, formPoints), QStringLiteral("Label21")));
    QLabel* formCode = named(ink(&screen, name, true, 11.25), QStringLiteral("Label22"));
    formCode->setAlignment(Qt::AlignCenter);
    formName->addWidget(formCode);
    title->addLayout(formName);
    return captionCell(&screen, title);
}

QGridLayout* stateTable(EntryScreenWidget& screen, const QString& codeCaption, const QString& numberCaption,
                        const QString& taxCaption)
{
    auto* table = new QGridLayout;
    table->addWidget(ink(&screen, codeCaption, true), 0, 0);
    table->addWidget(ink(&screen, numberCaption, true), 0, 1);
    table->addWidget(ink(&screen, taxCaption, true), 0, 3);
    int row = 1;
    for (const StateLine& line : screen.form().Lines.States) {
        if (QLineEdit* code = screen.box(line.CodeBox)) {
            code->setMaximumWidth(40);
            code->setAlignment(Qt::AlignCenter);
            table->addWidget(code, row, 0);
        }
        if (QWidget* number = screen.control(line.NumberBox))
            table->addWidget(number, row, 1);
        table->addWidget(ink(&screen, QStringLiteral("$")), row, 2);
        if (QWidget* tax = screen.control(line.TaxBox))
            table->addWidget(tax, row, 3);
        ++row;
    }
    return table;
}

QList<QWidget*> commandButtons(const EntryScreenWidget& screen)
{
    const CommandTabIndexes& tabs = screen.form().CommandTabs;
    QList<std::pair<int, QWidget*>> buttons = {{tabs.Delete, screen.cmdDelete},
                                               {tabs.Print, screen.cmdCompPrint},
                                               {tabs.New, screen.cmdNew},
                                               {tabs.Save, screen.cmdSave}};
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> ordered;
    for (const auto& [index, button] : buttons)
        ordered << button;
    return ordered;
}

void commandTabOrder(EntryScreenWidget& screen, QWidget* after)
{
    QWidget* previous = after;
    for (QWidget* button : commandButtons(screen)) {
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

void finishLayout(EntryScreenWidget& screen, QGridLayout* grid, const ScreenRows& rows)
{
    auto* notes = new QHBoxLayout;
    for (QWidget* note : {static_cast<QWidget*>(screen.lblInstruction), static_cast<QWidget*>(screen.lblTaxCount),
                          static_cast<QWidget*>(screen.lblSelect), static_cast<QWidget*>(screen.cboAmount)})
        notes->addWidget(note);
    if (rows.noticeBesideLink) {
        // The link's row keeps the notice's room while it is hidden, so that the rows under
        // it stay where they stand as the notice comes and goes.
        QSizePolicy keepsItsRoom = screen.lblRecordUpdated->sizePolicy();
        keepsItsRoom.setRetainSizeWhenHidden(true);
        screen.lblRecordUpdated->setSizePolicy(keepsItsRoom);
        notes->addWidget(screen.lblRecordUpdated, 1);
    }
    for (QWidget* note : rows.notes)
        notes->addWidget(note);
    notes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QLatin1String(kCommandRowName));
    buttons->addWidget(screen.cmdDelete);
    if (!rows.printBesideNew)
        buttons->addWidget(screen.cmdCompPrint);
    buttons->addStretch();
    if (!rows.noticeBesideLink) {
        buttons->addWidget(screen.lblRecordUpdated);
        buttons->addStretch();
    }
    if (rows.printBesideNew)
        buttons->addWidget(screen.cmdCompPrint);
    buttons->addWidget(screen.cmdNew);
    buttons->addWidget(screen.cmdSave);
    for (QWidget* button : rows.buttons)
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    for (QWidget* widget : rows.above)
        layout->addWidget(widget);
    layout->addLayout(grid);
    for (QWidget* widget : rows.below)
        layout->addWidget(widget);
    layout->addLayout(notes);
    for (QWidget* widget : rows.underLink)
        layout->addWidget(widget, 0, Qt::AlignLeft);
    for (QWidget* widget : rows.afterNotes)
        layout->addWidget(widget);
    layout->addLayout(buttons);
    if (!rows.client.isEmpty()) {
        // Its rows close together, so that the whole form stands in its client area.
        layout->setSpacing(1);
        keepBoxesWhole(screen);
    }
    atItsOwnSize(screen, layout, rows.client.isEmpty() ? 0 : TwipsToPixelsX(screen, rows.client.width()));
    commandTabOrder(screen);
    drawFace(screen);
}

void atItsOwnSize(QWidget& screen, QLayout* form, int widest)
{
    auto* down = new QVBoxLayout(&screen);
    // The margins round the screen are the form's own, so the ground past the form begins
    // at its edge; a form that sets none keeps those a screen's layout has.
    if (form->contentsMargins().isNull())
        form->setContentsMargins(down->contentsMargins());
    down->setContentsMargins(0, 0, 0, 0);
    // Stretches outside the form take all the room past its own size: the form's cells and
    // rows keep the sizes they ask for, whatever they would take of it. Spacings are left
    // as a screen's layout has them: the form takes its own from them unless it sets them,
    // and none stands before a stretch.
    auto* across = new QHBoxLayout;
    across->setContentsMargins(0, 0, 0, 0);
    across->addLayout(widest > 0 ? new WidthCap(form, widest) : form);
    across->addStretch(1);
    down->addLayout(across);
    down->addStretch(1);
}

} // namespace FormCells
