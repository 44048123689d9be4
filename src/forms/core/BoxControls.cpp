/*
 * Turns the rows of a form's box table into Qt controls and then serves as the way to reach them
 * by name or to listen to them. The build step creates each control, files it by name under its
 * kind, and records it with its row in one shared list. The text functions look names up in those
 * hashes, while the entry guard and the signal hooks walk the shared list, so they reach just the
 * controls that exist when they are called. Building therefore comes first.
 */
#include "BoxControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "AmountBox.h"
#include "BoxTable.h"
#include "CodeListBox.h"
#include "ReturnForm.h"
#include "EntryGuard.h"
#include "FormCells.h"
#include "UserEntry.h"

namespace {

// The settings are applied from weakest to strongest: a later block overwrites the focus policy an
// earlier one set. A display-only box without a tab stop first gets ClickFocus, then ends with
// NoFocus.
QLineEdit* makeLine(QWidget& screen, const Box& box, const ReturnForm& form, bool work)
{
    // No QLineEdit::maxLength: it cuts what the program sets as well. The typing limit
    // is the box behaviour's and the entry guard's (ReturnForm::typedLimit).
    auto* made = new QLineEdit(&screen);
    made->setObjectName(box.Name);
    FormCells::drawIn(made, form.boxLook(box));
    const bool tin = box.Name == form.TinBox || box.Name == form.PayerTinBox;
    if (box.Kind == BoxKind::Mark || box.Kind == BoxKind::ExclusiveMark || tin)
        made->setAlignment(Qt::AlignCenter);
    // The payer's and recipient's boxes are shown, not typed, pasted or dropped into: a
    // key or click opens their editor.
    if ((box.Group == BoxGroup::Payer || box.Group == BoxGroup::Recipient) && box.bound() && !box.TypingFormat
        && !box.TypedInPlace)
        made->setReadOnly(true);
    if (!box.TabStop)
        made->setFocusPolicy(Qt::ClickFocus);
    if (box.DisplayOnly) {
        made->setReadOnly(true);
        made->setFocusPolicy(Qt::NoFocus);
    }
    // A kept-hidden box is still a real control filed under its name, so its text can be read and
    // set like that of a visible box.
    if (work || box.KeptHidden) {
        made->hide();
        made->setEnabled(false);
        made->setFocusPolicy(Qt::NoFocus);
    }
    if (work)
        made->setReadOnly(true);
    return made;
}

QComboBox* makeList(QWidget& screen, const Box& box, const ReturnForm& form)
{
    auto* made = new CodeListBox(&screen);
    made->setObjectName(box.Name);
    FormCells::drawIn(made, form.boxLook(box));
    made->setEditable(box.TakesTypedText);
    // By default an editable QComboBox adds typed text to its entries when Enter is pressed;
    // NoInsert keeps the list to the row's codes.
    if (box.TakesTypedText)
        made->setInsertPolicy(QComboBox::NoInsert);
    made->addItems(box.Codes);
    made->setMatchesStart(box.CodeMatchesStart);
    // QComboBox selects the first entry when items are added to an empty list, so the selection is
    // taken back here; otherwise a new screen would show a code nobody chose.
    made->setCurrentIndex(-1);
    if (!box.TabStop)
        made->setFocusPolicy(Qt::ClickFocus);
    return made;
}

// A box that is only shown, on several lines: a framed label whose text wraps, never
// reached by the focus.
QLabel* makeShown(QWidget& screen, const Box& box, const ReturnForm& form)
{
    auto* made = new QLabel(&screen);
    made->setObjectName(box.Name);
    FormCells::drawIn(made, form.boxLook(box));
    made->setWordWrap(true);
    made->setFrameShape(QFrame::Panel);
    made->setFrameShadow(QFrame::Sunken);
    made->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // QLabel otherwise guesses the format, and text that looks like markup would be rendered
    // instead of shown as it stands.
    made->setTextFormat(Qt::PlainText);
    made->setFocusPolicy(Qt::NoFocus);
    made->setAutoFillBackground(true);
    // Room for the text lines, the frame above and below, and 2 spare pixels: 3 lines at a spacing
    // of 16 with a frame of 1 give 48 + 2 + 2 = 52. The frame shape has to be set before this,
    // since it affects frameWidth().
    made->setFixedHeight(box.DisplayLines * made->fontMetrics().lineSpacing() + 2 * made->frameWidth() + 2);
    return made;
}

} // namespace

void BoxControls::build(QWidget& screen, const ReturnForm& form)
{
    auto add = [this](QWidget* control, const Box& box) {
        // The address of the row is kept, not a copy, so the table's rows must stay in place for
        // as long as these controls are used.
        m_rows.insert(control, &box);
        m_all.append(control);
    };
    QWidget* previous = nullptr;
    for (const Box& box : form.Boxes->boxes()) {
        QWidget* made = nullptr;
        // The list test comes first, so a code list stays a list even when its row is
        // display-only. A display-only box of one line falls through to the read-only text box.
        if (box.Kind == BoxKind::CodeList) {
            QComboBox* list = makeList(screen, box, form);
            m_lists.insert(box.Name, list);
            made = list;
        } else if (box.DisplayOnly && box.DisplayLines > 1) {
            QLabel* shown = makeShown(screen, box, form);
            m_shown.insert(box.Name, shown);
            made = shown;
        } else {
            QLineEdit* line = makeLine(screen, box, form, false);
            m_lines.insert(box.Name, line);
            made = line;
        }
        add(made, box);
        // Each call links one pair, so the chain holds only if the pairs are linked in table
        // order.
        if (previous)
            QWidget::setTabOrder(previous, made);
        previous = made;
    }
    // Work boxes share the name hash with the visible text boxes but are left out of the tab
    // chain.
    for (const Box& box : form.Boxes->screenBoxes()) {
        QLineEdit* line = makeLine(screen, box, form, true);
        m_lines.insert(box.Name, line);
        add(line, box);
    }
}

QWidget* BoxControls::control(const QString& name) const
{
    if (QLineEdit* found = m_lines.value(name))
        return found;
    if (QLabel* found = m_shown.value(name))
        return found;
    return m_lists.value(name);
}

QString BoxControls::text(const QString& name) const
{
    if (const QLineEdit* found = m_lines.value(name))
        return found->text();
    if (const QComboBox* found = m_lists.value(name))
        return found->currentText();
    if (const QLabel* found = m_shown.value(name))
        return found->text();
    return QString();
}

void BoxControls::setText(const QString& name, const QString& text) const
{
    if (QLineEdit* found = m_lines.value(name)) {
        // QLineEdit emits textChanged for this but not textEdited, so onChange listeners run and
        // user-edit listeners do not.
        found->setText(text);
    } else if (auto* found = qobject_cast<CodeListBox*>(m_lists.value(name))) {
        found->showCode(text);
    } else if (QLabel* shown = m_shown.value(name)) {
        shown->setText(text);
    }
}

void BoxControls::guardEntries(const ReturnForm& form, const std::function<void(const Box&, const UserEntry&)>& refused)
{
    for (QWidget* control : m_all) {
        auto* line = qobject_cast<QLineEdit*>(control);
        // lineEdit() is null for a list that is not editable, so such lists are skipped below, as
        // are labels.
        if (auto* list = qobject_cast<QComboBox*>(control))
            line = list->lineEdit();   // a code list that takes typed text
        const Box* row = boxOf(control);
        if (!line || !row)
            continue;
        // The limit is worked out once and copied into the judge, so a later change to the form's
        // limit needs another call to take effect.
        const int limit = form.typedLimit(*row);
        line->setValidator(new EntryGuard(
            *line, [row, limit](const QString& before, const EnteredPart& part) {
                return JudgeUserEntry(*row, limit, before, part);
            },
            [row, refused](const UserEntry& entry) { refused(*row, entry); }));
    }
}

template <typename LineSignal, typename ListSignal>
void BoxControls::onMarking(QObject& context, LineSignal lineSignal, ListSignal listSignal, bool listSignalIsPick,
                            const std::function<void()>& run) const
{
    for (QWidget* control : m_all) {
        const Box* row = boxOf(control);
        if (!row || !row->MarksChange)
            continue;
        // A list whose row has PickMarks false is left out when the signal is a pick, but
        // connected when it is a text change. Labels match neither cast. The context object bounds
        // each connection: once it is destroyed, the callback no longer runs.
        if (auto* line = qobject_cast<QLineEdit*>(control))
            QObject::connect(line, lineSignal, &context, [run] { run(); });
        else if (auto* list = qobject_cast<CodeListBox*>(control); list && (row->PickMarks || !listSignalIsPick))
            QObject::connect(list, listSignal, &context, [run] { run(); });
    }
}

void BoxControls::onUserEdit(QObject& context, const std::function<void()>& edited) const
{
    onMarking(context, &QLineEdit::textEdited, &CodeListBox::chosen, true, edited);
}

void BoxControls::onAnyUserEdit(QObject& context, const std::function<void()>& edited) const
{
    for (QWidget* control : m_all) {
        if (!boxOf(control))
            continue;
        QLineEdit* line = qobject_cast<QLineEdit*>(control);
        if (auto* list = qobject_cast<CodeListBox*>(control)) {
            QObject::connect(list, &CodeListBox::chosen, &context, [edited] { edited(); });
            // An editable list is heard twice over, through its picks and through typing in its
            // inner line edit.
            line = list->lineEdit();
        }
        if (line)
            QObject::connect(line, &QLineEdit::textEdited, &context, [edited] { edited(); });
    }
}

void BoxControls::onChange(QObject& context, const std::function<void()>& changed) const
{
    // Passing false makes PickMarks irrelevant here, because currentTextChanged also reports
    // changes made by the program.
    onMarking(context, &QLineEdit::textChanged, &QComboBox::currentTextChanged, false, changed);
}

void BoxControls::onPick(QObject& context, const std::function<void(const QString&)>& picked) const
{
    for (QWidget* control : m_all) {
        auto* list = qobject_cast<CodeListBox*>(control);
        const Box* row = boxOf(control);
        if (list && row)
            QObject::connect(list, &CodeListBox::chosen, &context, [picked, name = row->Name] { picked(name); });
    }
}
