#include "FormPlaces.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "BoxTable.h"
#include "EntryScreenWidget.h"
#include "FaceDrawing.h"
#include "FormCells.h"
#include "PaperFace.h"
#include "TwipsLayout.h"

namespace {

// Names the box whose caption a label of the face shows.
constexpr char kCaptionOfBox[] = "captionOfBox";
// The size of a box's number and of a "$", as the forms print them.
constexpr qreal kNumberPoints = 8.25;
constexpr qreal kDollarPoints = 9;

const char* const kCommands[] = {"cmdDelete", "cmdCompPrint", "cmdNew", "cmdSave"};

bool isCommand(const QString& name)
{
    return std::any_of(std::begin(kCommands), std::end(kCommands),
                       [&](const char* command) { return name == QLatin1String(command); });
}

// A text of the face in its own words, or a "$": on any screen.
QLabel* makeWords(QWidget& screen, const PaperLabel& label)
{
    QLabel* made = label.Kind == PaperWords::Dollar ? FormCells::ink(&screen, QStringLiteral("$"), false, kDollarPoints)
                                                    : FormCells::ink(&screen, label.Text);
    if (label.Kind != PaperWords::Dollar)
        FormCells::drawIn(made, label.Look);
    return made;
}

// The text `label` of the face prints on a return screen, a box's caption and number made
// as the screen's other captions are, from its box table.
QLabel* makeReturnText(EntryScreenWidget& screen, const PaperLabel& label)
{
    const Box* row = label.Box.isEmpty() ? nullptr : screen.form().Boxes->box(label.Box);
    QLabel* made = nullptr;
    switch (label.Kind) {
    case PaperWords::Caption:
        made = FormCells::boxCaption(screen, label.Box);
        if (!label.Text.isEmpty())
            made->setText(label.Text);
        made->setProperty(kCaptionOfBox, label.Box);
        break;
    case PaperWords::Number:
        made = FormCells::ink(&screen, row ? row->Number : QString(), true, kNumberPoints);
        break;
    case PaperWords::Dollar:
    case PaperWords::Words:
        return makeWords(screen, label);
    }
    // A caption or number in a print of its own where the face gives one.
    if (label.Look.Face || label.Look.Points > 0)
        FormCells::drawIn(made, label.Look);
    return made;
}

// A text of the face as its label says: named, aligned and inked.
QLabel* finishLabel(QLabel* made, const PaperLabel& label)
{
    made->setObjectName(label.Name);
    made->setAlignment(label.Align | Qt::AlignTop);
    if (!label.Ink) {
        made->setPalette(QPalette());
    } else {
        QPalette palette = made->palette();
        palette.setColor(QPalette::WindowText, QColor(label.Ink->Red, label.Ink->Green, label.Ink->Blue));
        made->setPalette(palette);
    }
    return made;
}

// The control of the screen a place of its face names: a box, a frame control or another
// control the screen made.
QWidget* placedControl(const QWidget& screen, const QString& name)
{
    if (const auto* returnScreen = qobject_cast<const EntryScreenWidget*>(&screen)) {
        if (QWidget* box = returnScreen->control(name))
            return box;
    }
    return screen.findChild<QWidget*>(name);
}

using MakeText = std::function<QLabel*(const PaperLabel&)>;

void align(QWidget* control, Qt::Alignment alignment)
{
    if (!alignment)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setAlignment(alignment);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setAlignment(alignment);
}

// Lays `screen` out at `face`'s twips, its texts made by `makeText`; `beforeDrawing` runs once
// every control has its place, before the face is drawn. Its grid stands round the boxes it
// places but those named in `apart`.
void layOutAtTwips(QWidget& screen, const PaperFace& face, const MakeText& makeText,
                   const std::function<void()>& beforeDrawing, const QStringList& apart = {})
{
    // The command buttons' row: from the highest of their tops to the foot of the form.
    int commandsTop = face.Client.height();
    for (const PaperPlace& place : face.Places) {
        if (isCommand(place.Name))
            commandsTop = std::min(commandsTop, place.Place.top());
    }
    auto* form = new TwipsLayout(QRect(0, 0, face.Client.width(), commandsTop));
    auto* commands = new TwipsLayout(QRect(0, commandsTop, face.Client.width(), face.Client.height() - commandsTop));
    commands->setObjectName(QLatin1String(FormCells::kCommandRowName));

    // The form's layout holds its controls in the order they stack, the lowest first (a
    // host that moves the layout onto a page of its own stacks them so): the texts, the
    // boxes, the rules, then the blocks of colour over the rules that run under them. A text
    // that takes a little more room than its place (a check box's caption) so never covers
    // the box beside it, nor takes its clicks.
    for (const PaperLabel& label : face.Labels)
        form->addText(finishLabel(makeText(label), label), label.Place);
    QList<std::pair<QWidget*, QRect>> boxes;
    QStringList gridBoxes;
    for (const PaperPlace& place : face.Places) {
        QWidget* control = placedControl(screen, place.Name);
        if (!control) {
            qWarning("The face of %s places %s, which the screen has not", qPrintable(screen.objectName()),
                     qPrintable(place.Name));
            continue;
        }
        // A box of the paper form is white and flat, without a border of its own: the
        // rules are the form's.
        if (auto* line = qobject_cast<QLineEdit*>(control)) {
            line->setFrame(false);
            if (!apart.contains(place.Name))
                gridBoxes << place.Name;
        }
        align(control, place.Align);
        const bool showsText = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control);
        if (isCommand(place.Name))
            commands->addText(control, place.Place);
        else if (showsText)
            form->addText(control, place.Place);
        else
            boxes.append({control, place.Place});
    }
    for (const auto& [box, place] : boxes)
        form->addAt(box, place);

    auto* rows = new QVBoxLayout(&screen);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addLayout(form);
    rows->addLayout(commands);
    // The room the window gives past the form's height stands below it, the room past its
    // width right of it: the ground, never inside the form.
    rows->addStretch();
    for (const QStringList& cell : face.Cells) {
        for (const QString& name : cell) {
            if (!face.place(name))
                qWarning("The face of %s puts %s in a cell, and places it nowhere", qPrintable(screen.objectName()),
                         qPrintable(name));
        }
    }
    beforeDrawing();
    FaceDrawing::draw(screen, face, form, gridBoxes);
    for (const PaperBlock& block : face.Blocks)
        form->addAt(FormCells::block(screen, &block, block.Name), block.Place);
    for (int at = 0; at < form->count(); ++at) {
        if (QWidget* widget = form->itemAt(at)->widget())
            widget->raise();
    }
}

} // namespace

namespace FormPlaces {

void layOut(EntryScreenWidget& screen)
{
    const auto makeText = [&screen](const PaperLabel& label) { return makeReturnText(screen, label); };
    // The VOID and CORRECTED marks stand over the grid; a box the screen never shows has
    // no cell.
    const ReturnForm& form = screen.form();
    QStringList apart{form.VoidBox, form.CorrectedBox};
    for (const Box& row : form.Boxes->boxes()) {
        if (row.KeptHidden)
            apart << row.Name;
    }
    layOutAtTwips(screen, form.Face, makeText, [&screen] {
        if (QWidget* suffix = screen.control(screen.form().SuffixBox))
            suffix->setToolTip(QStringLiteral("Suffix"));
        // A frame control the face gives no place has none on this screen.
        const PaperFace& face = screen.form().Face;
        for (QWidget* control : screen.frameControls()) {
            if (!face.place(control->objectName()))
                control->hide();
        }
        FormCells::commandTabOrder(screen);
    }, apart);
}

void layOut(QWidget& screen, const PaperFace& face)
{
    const auto makeText = [&screen](const PaperLabel& label) {
        if (label.Kind == PaperWords::Caption || label.Kind == PaperWords::Number)
            qWarning("The face of %s prints a box's caption or number, which only a return screen's box table gives",
                     qPrintable(screen.objectName()));
        return makeWords(screen, label);
    };
    layOutAtTwips(screen, face, makeText, [] {});
}

QLabel* captionOf(const QWidget& screen, const QString& box)
{
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->property(kCaptionOfBox).toString() == box)
            return label;
    }
    const QWidget* control = screen.findChild<QWidget*>(box);
    for (QWidget* up = control ? control->parentWidget() : nullptr; up && up != &screen; up = up->parentWidget()) {
        if (auto* frame = qobject_cast<QFrame*>(up)) {
            if (QLabel* caption = FormCells::captionOf(frame))
                return caption;
        }
    }
    return nullptr;
}

} // namespace FormPlaces
