#include "FormPlaces.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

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

// The text `label` of the face prints, made as the screen's other captions are.
QLabel* makeLabel(EntryScreenWidget& screen, const PaperLabel& label)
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
        made = FormCells::ink(&screen, QStringLiteral("$"), false, kDollarPoints);
        break;
    case PaperWords::Words:
        made = FormCells::ink(&screen, label.Text);
        FormCells::drawIn(made, label.Look);
        break;
    }
    // A caption or number in a print of its own where the face gives one.
    if (label.Kind != PaperWords::Words && (label.Look.Face || label.Look.Points > 0))
        FormCells::drawIn(made, label.Look);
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
QWidget* placedControl(const EntryScreenWidget& screen, const QString& name)
{
    if (QWidget* box = screen.control(name))
        return box;
    return screen.findChild<QWidget*>(name);
}

void align(QWidget* control, Qt::Alignment alignment)
{
    if (!alignment)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setAlignment(alignment);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setAlignment(alignment);
}

} // namespace

namespace FormPlaces {

void layOut(EntryScreenWidget& screen)
{
    const PaperFace& face = screen.form().Face;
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
    QSet<const QWidget*> placed;
    for (const PaperLabel& label : face.Labels) {
        QLabel* made = makeLabel(screen, label);
        form->addText(made, label.Place);
        placed.insert(made);
    }
    QList<std::pair<QWidget*, QRect>> boxes;
    for (const PaperPlace& place : face.Places) {
        QWidget* control = placedControl(screen, place.Name);
        if (!control) {
            qWarning("The face of %s places %s, which the screen has not", qPrintable(screen.form().FormKey),
                     qPrintable(place.Name));
            continue;
        }
        placed.insert(control);
        // A box of the paper form is white and flat, without a border of its own: the
        // rules are the form's.
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setFrame(false);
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
    if (QWidget* suffix = screen.control(screen.form().SuffixBox))
        suffix->setToolTip(QStringLiteral("Suffix"));
    for (QWidget* control : screen.frameControls()) {
        if (!placed.contains(control))
            control->hide();
    }

    auto* rows = new QVBoxLayout(&screen);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addLayout(form);
    rows->addLayout(commands);
    // The room the window gives past the form's height stands below it, the room past its
    // width right of it: the ground, never inside the form.
    rows->addStretch();
    FormCells::commandTabOrder(screen);
    FaceDrawing::draw(screen, face, form);
    for (const PaperBlock& block : face.Blocks)
        form->addAt(FormCells::block(screen, block.Name), block.Place);
    for (int at = 0; at < form->count(); ++at) {
        if (QWidget* widget = form->itemAt(at)->widget())
            widget->raise();
    }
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
