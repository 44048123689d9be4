#include "TransmittalScreen.h"

#include <algorithm>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "AmountBox.h"
#include "AmountMessages.h"
#include "BindingCodes.h"
#include "BoxKind.h"
#include "CForm.h"
#include "EntryGuard.h"
#include "EntryScreenHost.h"
#include "FocusLeave.h"
#include "FormSweep.h"
#include "NavigatorGlobals.h"
#include "FormCells.h"
#include "PaperFace.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "ScreenFonts.h"
#include "TextHelpers.h"
#include "ControlCharacters.h"
#include "TypedKey.h"

namespace {

// The longest box laid out as wide as its text: telephone numbers, counts, EINs.
constexpr int kShortBox = 15;

// What typing a character into a box of that key rule does, for what the user puts in
// other than key by key. A mark box is ticked by a click or a typed "X" only.
TypingRule typingRule(TransmittalKeys keys)
{
    switch (keys) {
    case TransmittalKeys::Free:
        return {};
    case TransmittalKeys::Upper:
        return FilterRule([](QChar typed) { return std::optional<QChar>(typed.toUpper()); });
    case TransmittalKeys::Money:
        return FilterRule([](QChar typed) { return AmountKeyAllowed(typed) ? std::optional<QChar>(typed) : std::nullopt; });
    case TransmittalKeys::Phone:
        return [](const BoxTyping& box, QStringView character) {
            if (character.size() != 1)
                return TypingStep::dropped();
            const std::optional<MaskedTyping> typed = PhoneTyped(box.text, box.start, box.selected, character.at(0));
            if (!typed)
                return TypingStep::dropped();
            return TypingStep::taken({typed->text, typed->caret, 0});
        };
    case TransmittalKeys::Mark:
        return [](const BoxTyping&, QStringView) { return TypingStep::refused(); };
    }
    return {};
}

} // namespace

TransmittalScreen::TransmittalScreen(DBObj& db, Prompter& prompter, QString formKey, QString title,
                                     QString updatedNotice, QWidget* parent)
    : QWidget(parent)
    , m_db(db)
    , m_prompter(prompter)
    , m_formKey(std::move(formKey))
    , m_title(std::move(title))
    , m_updatedNotice(std::move(updatedNotice))
{
    m_filter = new BoxEventFilter(*this, this);
    m_grid = new QGridLayout;
    FormCells::atItsOwnSize(*this, m_grid);

    lblFormYear = new QLabel(QStringLiteral("2015"), this);
    lblFormYear->setObjectName(QStringLiteral("lblFormYear"));
    cboMethod = new QComboBox(this);
    cboMethod->setObjectName(QStringLiteral("cboMethod"));
    FormCells::drawInBoxFace(cboMethod);
    cboMethod->addItems({QString(), QStringLiteral("Paper"), QStringLiteral("E-File"), QStringLiteral("All")});
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCompPrint = new QPushButton(QStringLiteral("P&rint"), this);
    cmdCompPrint->setObjectName(QStringLiteral("cmdCompPrint"));
    lblRecordUpdated = new QLabel(this);
    lblRecordUpdated->setObjectName(QStringLiteral("lblRecordUpdated"));
    lblRecordUpdated->setAlignment(Qt::AlignCenter);
    lblRecordUpdated->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TransmittalScreen::Timer1_Timer);
    connect(cmdSave, &QPushButton::clicked, this, &TransmittalScreen::cmdSave_Click);
    connect(cmdCompPrint, &QPushButton::clicked, this, &TransmittalScreen::cmdCompPrint_Click);
}

TransmittalScreen::~TransmittalScreen() = default;

QString TransmittalScreen::BoxText(const QString& name) const
{
    return text(name);
}

void TransmittalScreen::ShowBesideNavigator()
{
    show();
    raise();
}

QLineEdit* TransmittalScreen::box(const QString& name) const
{
    return m_boxes.value(name);
}

QString TransmittalScreen::text(const QString& name) const
{
    const QLineEdit* made = box(name);
    return made ? made->text() : QString();
}

void TransmittalScreen::setText(const QString& name, const QString& text)
{
    if (QLineEdit* made = box(name))
        made->setText(text);
}

QHash<QString, QString> TransmittalScreen::texts() const
{
    QHash<QString, QString> all;
    for (auto it = m_boxes.constBegin(); it != m_boxes.constEnd(); ++it)
        all.insert(it.key(), it.value()->text());
    return all;
}

QLineEdit* TransmittalScreen::addBox(const QString& name, int maxLength, bool locked, TransmittalKeys keys, bool tracked,
                                     bool selectOnEntry)
{
    auto* made = new QLineEdit(this);
    made->setObjectName(name);
    FormCells::drawInBoxFace(made);
    // A short box is no wider than what it holds.
    if (maxLength > 0 && maxLength <= kShortBox)
        made->setMaximumWidth(made->fontMetrics().horizontalAdvance(QString(std::max(maxLength, 2), QLatin1Char('0')))
                              + 16);
    made->setReadOnly(locked);
    // A box the user cannot change looks so: filled with the screen's light grey ground,
    // as the platform shows a read-only box. (No style sheet on the screen: one would stop
    // its ground reaching the page a host scrolls its form in.)
    if (locked) {
        QPalette ground = made->palette();
        ground.setColor(QPalette::Base, QColor(Inks::LightGrey.Red, Inks::LightGrey.Green, Inks::LightGrey.Blue));
        made->setPalette(ground);
    }
    if (keys == TransmittalKeys::Money)
        made->setAlignment(Qt::AlignRight);
    if (keys == TransmittalKeys::Mark) {
        made->setAlignment(Qt::AlignCenter);
        made->setMaxLength(1);
        QFont bold = made->font();
        bold.setBold(true);
        made->setFont(bold);
        // A box for one "X": as narrow as that.
        made->setFixedWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("XX")) + 12);
    }
    m_boxes.insert(name, made);
    m_keys.insert(made, keys);
    m_selectOnEntry.insert(made, selectOnEntry);
    m_names.append(name);
    m_filter->watch(made);
    guardEntries(made, keys);
    // A width is what the user may type (QLineEdit::maxLength would cut a loaded text
    // too); it is applied after the box's key rule has run (boxKeyTyped).
    if (maxLength > 0 && keys != TransmittalKeys::Mark)
        limitTyping(made, maxLength);
    if (tracked) {
        connect(made, &QLineEdit::textChanged, this, [this] {
            if (transmittalShown())
                m_bChange = true;
        });
    }
    return made;
}

QLabel* TransmittalScreen::makeInstructionLink(const QString& caption, const QString& sheet)
{
    m_instructionSheet = sheet;
    lblInstruction = new QLabel(caption, this);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    // The program's link: blue, Arial 9 bold and underlined as on the return screens,
    // unless the screen's face draws it otherwise; a click opens the sheet.
    QFont font = ScreenFonts::font(ScreenFace::Arial, 9, true);
    font.setUnderline(true);
    lblInstruction->setFont(font);
    QPalette blue = lblInstruction->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    blue.setColor(QPalette::Link, QColor(0, 0, 255));
    lblInstruction->setPalette(blue);
    lblInstruction->setCursor(Qt::PointingHandCursor);
    lblInstruction->installEventFilter(this);
    return lblInstruction;
}

bool TransmittalScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblInstruction && event->type() == QEvent::MouseButtonRelease)
        lblInstruction_Click();
    return QWidget::eventFilter(watched, event);
}

void TransmittalScreen::lblInstruction_Click()
{
    if (m_host && !m_instructionSheet.isEmpty())
        m_host->openInstructionSheet(m_instructionSheet);
}

void TransmittalScreen::guardEntries(QLineEdit* made, TransmittalKeys keys)
{
    // An amount is taken whole or not at all, and the user is told why: an amount with a
    // character left out is another amount. What typing drops from any other text is
    // left out of it.
    const EntryMode mode = keys == TransmittalKeys::Money ? EntryMode::Whole : EntryMode::AsTyped;
    auto rule = [this, made](const BoxTyping& at, QStringView character) { return typingStep(made, at, character); };
    auto limit = [this, made] { return m_typedLimits.value(made, 0); };
    auto refused = [this, made, mode](const UserEntry& entry) {
        if (mode == EntryMode::AsTyped && entry.verdict == UserEntry::Verdict::Character) {
            typeAsKeys(made, entry.entered);
            return;
        }
        const QString text = entry.verdict == UserEntry::Verdict::TooLong ? TooLongText(entry.limit)
                                                                           : AmountNotTakenText(entry.character, false);
        // A money box's refusals all carry the title of its refusal of an amount too large.
        const QString title = mode == EntryMode::Whole ? amountRefusal().title : m_title;
        m_prompter.show(Message::fromStyle(text, int(MsgIcon::Exclamation) + int(MsgButtons::OKOnly), title));
    };
    made->setValidator(new EntryGuard(*made, std::move(rule), mode, std::move(limit), std::move(refused)));
}

TypingStep TransmittalScreen::typingStep(QLineEdit* made, const BoxTyping& at, QStringView character) const
{
    const TypingRule rule = typingRule(m_keys.value(made));
    return rule ? rule(at, character) : TypingStep::taken(TypedOver(at, character));
}

void TransmittalScreen::typeAsKeys(QLineEdit* made, const QString& entered)
{
    for (const QStringView character : TypedCharacters(entered)) {
        const qsizetype selected = made->selectedText().size();
        const qsizetype start = selected > 0 ? made->selectionStart() : made->cursorPosition();
        const QChar unit = character.size() == 1 ? character.at(0) : QChar(QChar::ReplacementCharacter);
        if (keyTyped(made, unit))
            continue;
        // What the rule leaves to the box stops at the box's typing limit.
        if (atTypingLimit(made, character.size()))
            continue;
        // Left to the box, which takes the key in place of its selection within its length.
        const BoxTyping typed = TypedOver({made->text(), start, selected}, character);
        const int maxLength = EntryGuard::MaxLengthOf(*made);
        if (maxLength > 0 && typed.text.size() > maxLength)
            continue;
        made->setText(typed.text);
        made->setCursorPosition(int(typed.start));
    }
}

void TransmittalScreen::limitTyping(QLineEdit* box, int limit)
{
    m_typedLimits.insert(box, limit);
}

bool TransmittalScreen::atTypingLimit(const QLineEdit* box, qsizetype adding) const
{
    const auto limit = m_typedLimits.constFind(const_cast<QLineEdit*>(box));
    return limit != m_typedLimits.constEnd() && box->text().size() - box->selectedText().size() + adding > *limit;
}

bool TransmittalScreen::typeWithinLimit(QLineEdit* box, const QString& text)
{
    if (atTypingLimit(box, text.size()))
        return false;
    box->insert(text);
    return true;
}

bool TransmittalScreen::amountsTaken()
{
    for (const QString& name : m_names) {
        QLineEdit* amount = m_boxes.value(name);
        // A locked box holds what the program put there, which the user cannot mend.
        if (!amount || m_keys.value(amount) != TransmittalKeys::Money || amount->isReadOnly())
            continue;
        // "-0-" is how a box of a screen that takes it shows and stores a zero.
        if (zeroMarkTaken() && amount->text().trimmed() == QLatin1String("-0-"))
            continue;
        std::optional<Message> refusal;
        switch (SavedAmountFault(amount->text(), amountDigits())) {
        case AmountLeave::Fault::None: break;
        case AmountLeave::Fault::TooLarge: refusal = amountRefusal(); break;
        case AmountLeave::Fault::NotAnAmount: refusal = NotAnAmountMessage(amountRefusal().title); break;
        }
        if (refusal) {
            m_filter->refocus(amount);
            m_prompter.show(*refusal);
            return false;
        }
    }
    return true;
}

Message TransmittalScreen::amountRefusal() const
{
    return MaxAmountMessage();
}

int TransmittalScreen::columnWidth(const QString& table, const QString& column)
{
    const SchemaTable* schema = SchemaRegistry::instance().table(table);
    const FieldDef* field = schema ? schema->Def.Field(column) : nullptr;
    return field && field->Type == JetType::Text ? field->Size : 0;
}

void TransmittalScreen::addMarkGroup(const TransmittalMarkGroup& group)
{
    m_markGroups.append(group);
}

const TransmittalMarkGroup* TransmittalScreen::markGroupOf(const QString& name) const
{
    for (const TransmittalMarkGroup& group : m_markGroups) {
        if (group.marks.contains(name))
            return &group;
    }
    return nullptr;
}

void TransmittalScreen::tickInGroup(const TransmittalMarkGroup& group, QLineEdit* mark)
{
    for (const QString& name : group.marks + group.alsoEmptied)
        setText(name, QString());
    mark->setText(QStringLiteral("X"));
}

const NavigatorState& TransmittalScreen::navigatorState() const
{
    static const NavigatorState none;
    return m_navigator ? m_navigator->State() : none;
}

bool TransmittalScreen::bindRow(const QString& table, const QList<std::pair<QString, QString>>& columns,
                                const QStringList& numberColumns, qint64 payerKey)
{
    return bindColumns(table, columns, numberColumns, payerKey) && loadBoundRow();
}

bool TransmittalScreen::bindColumns(const QString& table, const QList<std::pair<QString, QString>>& columns,
                                    const QStringList& numberColumns, qint64 payerKey)
{
    m_binding = std::make_unique<CForm>(m_db, m_prompter);
    QStringList selected;
    for (const auto& [column, control] : columns) {
        QLineEdit* made = box(control);
        if (!made)
            continue;
        m_binding->AddField(column, numberColumns.contains(column) ? FLONG : FSTR, false, DTEXT, made);
        selected << QLatin1Char('[') + column + QStringLiteral("] <<") + column + QStringLiteral(">>");
    }
    if (!m_binding->SetSelect(QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                              + table + QLatin1Char(' '))) {
        m_binding.reset();
        return false;
    }
    m_binding->SetSelectWhere(QStringLiteral("COMPFEDID = ?"), {payerKey});
    return true;
}

bool TransmittalScreen::loadBoundRow()
{
    return m_binding && m_binding->ExecuteSelect() && m_binding->NumRecs() > 0 && m_binding->LoadToForm();
}

void TransmittalScreen::releaseBinding()
{
    m_binding.reset();
}

void TransmittalScreen::showUpdatedNotice()
{
    lblRecordUpdated->setText(m_updatedNotice);
    lblRecordUpdated->show();
    m_blinkTicks = 0;
    Timer1->start();
}

void TransmittalScreen::Timer1_Timer()
{
    // The counter belongs to this screen and stops at the second tick. The first tick
    // flips the blink phase every blinking screen shares; the notice itself reads the
    // same in both phases.
    ++m_blinkTicks;
    if (m_blinkTicks < 2)
        ToggleBlinkFlag(gBlinkState, gBlinkState);
    if (m_blinkTicks >= 2) {
        lblRecordUpdated->hide();
        Timer1->stop();
        m_blinkTicks = 0;
    }
}

bool TransmittalScreen::confirmUnsaved(bool shown)
{
    if (!shown)
        m_bChange = false;
    if (!m_bChange)
        return false;
    return m_prompter.msgBox(QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data "
                                            "and continue."),
                             int(MsgButtons::YesNo) + int(MsgIcon::Question), m_title)
           == MsgResult::Yes;
}

void TransmittalScreen::cmdSave_Click()
{
    if (m_navigator)
        m_navigator->PressSave();
}

void TransmittalScreen::cmdCompPrint_Click()
{
    beforePrint();
    if (DataEdited())
        return;
    // The unload closes this screen: the host goes on alone.
    if (EntryScreenHost* host = m_host)
        host->printFromScreen(EntryScreenHost::EventsBeforePrint::None);
}

void TransmittalScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void TransmittalScreen::nameFormOnNavigator()
{
    if (m_navigator)
        m_navigator->SetFormKey(m_formKey);
}

void TransmittalScreen::disableNavigatorNewAndDelete()
{
    if (m_navigator)
        m_navigator->DisableNewAndDelete();
}

void TransmittalScreen::closeEvent(QCloseEvent* event)
{
    // A close the user asks for (the close box, Ctrl+F4, the main window's close) asks
    // about unsaved edits; one by the program, after its own question, does not.
    if (!ClosedByProgram(this) && DataEdited()) {
        event->ignore();
        return;
    }
    ClearLineObjs();
    // The screen's life ends: showing it again opens it anew. The navigator goes too, so
    // no step of a later activation change may reach it.
    m_loaded = false;
    m_navigator = nullptr;
    // The navigator goes with the screen.
    if (m_host)
        m_host->unloadNavigator();
    QWidget::closeEvent(event);
}

bool TransmittalScreen::boxKeyTyped(QWidget* widget, QChar typed)
{
    // Ctrl+V and the other editing keys never come here (KeyTyped): a paste, by a key,
    // the menu, a drop or the middle button, goes through the box's typing step.
    if (keyTyped(widget, typed))
        return true;
    // The box's rule has run: a character it leaves to the box stops at the box's typing
    // limit. What is pasted is cut to the limit by the box's entry guard.
    auto* made = qobject_cast<QLineEdit*>(widget);
    return made && !IsControlCharacter(typed.unicode()) && atTypingLimit(made, 1);
}

bool TransmittalScreen::keyTyped(QWidget* widget, QChar typed)
{
    auto* made = qobject_cast<QLineEdit*>(widget);
    if (!made)
        return false;
    switch (m_keys.value(made)) {
    case TransmittalKeys::Free:
        return false;
    case TransmittalKeys::Upper:
        if (typed.isLower() && !made->isReadOnly()) {
            typeWithinLimit(made, QString(typed.toUpper()));
            return true;
        }
        return false;
    case TransmittalKeys::Money:
        return !AmountKeyAllowed(typed);
    case TransmittalKeys::Mark:
        if (typed == u'X' || typed == u'x') {
            if (const TransmittalMarkGroup* group = markGroupOf(made->objectName()))
                tickInGroup(*group, made);
            else
                markChosen(made);
        }
        return true;
    case TransmittalKeys::Phone: {
        if (typed.unicode() == kBackspace)
            return false;
        const qsizetype start = made->hasSelectedText() ? made->selectionStart() : made->cursorPosition();
        const qsizetype length = made->hasSelectedText() ? made->selectedText().size() : 0;
        if (const std::optional<MaskedTyping> typing = PhoneTyped(made->text(), start, length, typed)) {
            made->setText(typing->text);
            made->setCursorPosition(int(typing->caret));
        }
        return true;
    }
    }
    return false;
}

void TransmittalScreen::boxEntered(QWidget* widget)
{
    auto* made = qobject_cast<QLineEdit*>(widget);
    if (!made)
        return;
    enteredBox(made);
    // The caret at the start, the whole text selected; a box without that step takes back
    // the line edit's own select-all of a box tabbed into.
    SelectWhenEntered(*made, m_selectOnEntry.value(made) ? EntrySelection::WholeCaretAtStart : EntrySelection::None);
}

bool TransmittalScreen::boxLeft(QWidget* widget)
{
    auto* made = qobject_cast<QLineEdit*>(widget);
    return !made || leftBox(made);
}

void TransmittalScreen::boxClicked(QWidget* widget)
{
    auto* made = qobject_cast<QLineEdit*>(widget);
    if (!made || m_keys.value(made) != TransmittalKeys::Mark)
        return;
    const TransmittalMarkGroup* group = markGroupOf(made->objectName());
    if (!group)
        markChosen(made);
    else if (group->clickOnTickedEmpties || made->text().isEmpty())
        tickInGroup(*group, made);
}
