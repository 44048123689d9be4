/*
 * Lays out the W-2C boxes on three tab pages and moves their texts between the screen and the data
 * file. The page builders look columns up in the pair table, so one W2CPair places both its
 * previously reported and its correct box. Loading runs from the navigator's payer key and
 * m_persId through the record functions into showTexts; saving runs back through valuesFromScreen.
 * A stored save sets m_questionPending, and AskAfterSave later uses it up to ask whether the
 * return is completed. The employee key therefore has to be set before a record is bound, inserted
 * or deleted.
 */
#include "frmW2C.h"

#include "EntryScreenHost.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "BoxKind.h"
#include "BoxTable.h"
#include "BoxesW2C.h"
#include "DBObj.h"
#include "FormCells.h"
#include "NavigatorGlobals.h"
#include "RecordSet.h"
#include "SaveOutcome.h"
#include "W2CPairs.h"
#include "W2CRecord.h"
#include "modW2C.h"
#include "modW3C.h"

namespace {

const QString kTitle = QStringLiteral("W-2C");

// The pair whose previously reported side is stored in that column.
const W2CPair& pairOf(const QString& previousColumn)
{
    // A linear search by column name, case-sensitive. The callers pass names spelled out in the
    // page builders, some with a line digit or letter added, so a column renamed in the pair table
    // has to be renamed there too.
    for (const W2CPair& pair : W2CPairs()) {
        if (pair.PreviousColumn == previousColumn)
            return pair;
    }
    // The assertion vanishes in a build without assertions, and an unknown column then gets the
    // first pair; the table must hold at least one pair for that.
    Q_ASSERT_X(false, "pairOf", "a W-2C column without its pair");
    return W2CPairs().front();
}

// A box's framed cell under its number and its whole caption, from the box table; a box
// that is not shown leaves its number alone.
QFrame* boxCell(frmW2C& screen, const QString& name)
{
    // The table row is used without a null test, so the name has to be one of the W-2C box
    // table's.
    const Box* row = screen.form().Boxes->box(name);
    return FormCells::numbered(&screen, row->Number, row->Caption, screen.control(name),
                               IsAmountKind(row->Kind) && !row->KeptHidden);
}

// A widget holding other widgets in a row (a column when `vertical`), without margins.
QWidget* strip(QWidget* parent, const QList<QWidget*>& parts, bool vertical = false)
{
    auto* made = new QWidget(parent);
    // The casts are needed because the two arms of the conditional have unrelated pointer types;
    // only the common base QBoxLayout fits both.
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(made))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(made));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The layout belongs to `made`, so adding a part also makes it a child of `made`. A box
    // created on the screen moves into the strip this way and must not be placed a second time.
    for (QWidget* part : parts)
        layout->addWidget(part);
    // The stretch at the end of a row keeps width-limited boxes, such as the year or a box 12
    // code, packed to the left. A column gets none, so its boxes fill the width.
    if (!vertical)
        layout->addStretch();
    return made;
}

// A one-character "X" box: as narrow as that.
QLineEdit* narrowMark(QLineEdit* mark)
{
    // Only the width is limited, not the number of characters. The same pointer comes back so that
    // the call can stand inside addWidget.
    mark->setMaximumWidth(28);
    return mark;
}

// The headings over columns of pairs: "Previously reported" and "Correct Information",
// once for each pair of columns.
void pairHeadings(QWidget* page, QGridLayout* grid, int row, int columns = 4)
{
    // Even grid columns are the previously reported side and odd ones the correct side. The page
    // builders put PreviousBox and CorrectBox in the same order, so both have to change together.
    for (int column = 0; column < columns; ++column)
        grid->addWidget(FormCells::inkLine(page, column % 2 == 0 ? QStringLiteral("Previously reported")
                                                                  : QStringLiteral("Correct Information"),
                                           true),
                        row, column);
}

} // namespace

// The base class gets the W-2C form description first, since buildLayout fetches its boxes by
// name. buildLayout comes before Form_Load because tabW2C is null until then, and ShowFirstTab
// uses it without a test.
frmW2C::frmW2C(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, FormW2C(), parent)
{
    setWindowTitle(FormW2C().ScreenCaption);
    cboAmount->setObjectName(QStringLiteral("cboForm"));
    buildLayout();
    Form_Load();
}

frmW2C::~frmW2C() = default;

// The pages are built in the order of their tabs, and ShowFirstTab relies on the employee page
// being index 0. Every page builder must return a widget that already has a layout, because the
// margins are set through it.
void frmW2C::buildLayout()
{
    tabW2C = new QTabWidget(this);
    tabW2C->setObjectName(QStringLiteral("tabW2C"));
    tabW2C->addTab(employeePage(), QStringLiteral("Employee Data"));
    tabW2C->addTab(federalPage(), QStringLiteral("Federal Data"));
    tabW2C->addTab(statePage(), QStringLiteral("State/Local Data"));
    // Each page as close round its boxes as the form round its own, so that the pages
    // stand within the form's client area.
    for (int page = 0; page < tabW2C->count(); ++page)
        tabW2C->widget(page)->layout()->setContentsMargins(4, 4, 4, 4);

    // Below the pages: the instructions link at the left and the form's title at the
    // right; then Delete at the left, and Print, New and Save at the right.
    QLabel* title = FormCells::inkLine(this, QStringLiteral("W-2C             Corrected Wage and Tax Statement "), true,
                                       12);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // sizePolicy() returns a copy, so the changed policy has to be set back on the label to take
    // effect.
    QSizePolicy takesTheRest = title->sizePolicy();
    takesTheRest.setHorizontalPolicy(QSizePolicy::Expanding);
    takesTheRest.setHorizontalStretch(1);
    title->setSizePolicy(takesTheRest);
    auto* grid = new QGridLayout;
    grid->addWidget(tabW2C, 0, 0);
    FormCells::finishLayout(*this, grid, {.notes = {title}, .printBesideNew = true, .client = {10425, 9075}});
}

// Some cells here hold several boxes. Such a cell takes its number, and where it has one its
// caption, from the table row of one of its boxes: txtE_Name1 for the employer, txtAYear for the
// year and txtFirst for the employee.
QWidget* frmW2C::employeePage()
{
    // Boxes b, c, d and f centred; the initial and the suffix of box h centred.
    for (const char* name : {"txtEIN", "txtAYear", "txtCorrectSSN", "txtIncorrect_SSN"})
        box(QString::fromLatin1(name))->setAlignment(Qt::AlignCenter);
    for (const char* name : {"txtMI", "txtSuffix"})
        box(QString::fromLatin1(name))->setAlignment(Qt::AlignCenter);

    // Made inside the screen, so that the boxes keep their place in its tab order.
    auto* page = new QWidget(this);
    // Both halves have stretch 1, so they share the width evenly.
    auto* halves = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    halves->addLayout(left, 1);
    halves->addLayout(right, 1);

    left->addWidget(FormCells::inkLine(page, QStringLiteral("44444"), true));
    const Box* employer = form().Boxes->box(QStringLiteral("txtE_Name1"));
    left->addWidget(FormCells::numbered(
        page, employer->Number, employer->Caption,
        strip(page, {box(QStringLiteral("txtE_Name1")), box(QStringLiteral("txtE_Name2")),
                     box(QStringLiteral("txtE_Address")), box(QStringLiteral("txtE_State_Zip"))},
              true)));
    left->addWidget(boxCell(*this, QStringLiteral("txtEIN")));
    // The same control goes into the cell on the next line; narrowing it here limits the mark
    // only, while the cell can still be as wide as its caption.
    narrowMark(box(QStringLiteral("txtCorrect")));
    QFrame* corrected = boxCell(*this, QStringLiteral("txtCorrect"));
    // The caption of box e is long: it wraps under its letter.
    for (QLabel* caption : corrected->findChildren<QLabel*>())
        caption->setWordWrap(true);
    left->addWidget(corrected);
    left->addStretch();

    const Box* year = form().Boxes->box(QStringLiteral("txtAYear"));
    box(QStringLiteral("txtAYear"))->setMaximumWidth(48);
    auto* top = new QHBoxLayout;
    top->addWidget(FormCells::numbered(
        page, year->Number, year->Caption,
        strip(page, {box(QStringLiteral("txtAYear")), FormCells::inkLine(page, QStringLiteral("/  W-2"), true)})));
    top->addWidget(boxCell(*this, QStringLiteral("txtCorrectSSN")), 1);
    right->addLayout(top);
    QLabel* note =
        FormCells::ink(page, QStringLiteral("Complete boxes f and/or g only if incorrect on form previously filed."), true);
    right->addWidget(note);
    right->addWidget(boxCell(*this, QStringLiteral("txtIncorrect_SSN")));
    right->addWidget(boxCell(*this, QStringLiteral("txtIncorrectName")));

    // Box h: the names under one line of captions, the address lines below them.
    auto* names = new QWidget(page);
    auto* nameGrid = new QGridLayout(names);
    nameGrid->setContentsMargins(0, 0, 0, 0);
    nameGrid->setSpacing(2);
    // The stretch decides who gets spare width: the first and last name share it equally, and the
    // initial and suffix get none and are capped below.
    const struct {
        const char* box;
        int stretch;
    } parts[] = {{"txtFirst", 4}, {"txtMI", 0}, {"txtLast", 4}, {"txtSuffix", 0}};
    int column = 0;
    for (const auto& part : parts) {
        const QString name = QString::fromLatin1(part.box);
        nameGrid->addWidget(FormCells::inkLine(names, form().Boxes->box(name)->Caption, false, 8), 0, column);
        nameGrid->addWidget(box(name), 1, column);
        nameGrid->setColumnStretch(column, part.stretch);
        ++column;
    }
    box(QStringLiteral("txtMI"))->setMaximumWidth(28);
    box(QStringLiteral("txtSuffix"))->setMaximumWidth(40);
    box(QStringLiteral("txtSuffix"))->setToolTip(QStringLiteral("Suffix"));
    // Rows 0 and 1 hold the captions and the name boxes, so the address lines take rows 2, 3 and
    // 4. `column` is 4 after the loop, which makes each address line span all four name columns.
    int line = 2;
    for (const char* address : {"txtEE_Address", "txtEE_Address2", "txtEE_State_Zip"})
        nameGrid->addWidget(box(QString::fromLatin1(address)), line++, 0, 1, column);
    // The caption is left empty because each name box already has its own above it in the grid.
    right->addWidget(FormCells::numbered(page, form().Boxes->box(QStringLiteral("txtFirst"))->Number, QString(), names));
    right->addStretch();
    return page;
}

// Each half keeps its own row counter, with the headings in row 0 and the pairs from row 1. Boxes
// 12, 13 and 14 are built by hand because one cell there holds more than one box of a side.
QWidget* frmW2C::federalPage()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* note = new QHBoxLayout;
    note->addWidget(FormCells::inkLine(page, QStringLiteral("Note."), true), 0, Qt::AlignTop);
    QLabel* text = FormCells::ink(
        page, QStringLiteral("Only complete money fields that are being corrected (exception: for corrections involving "
                             "MQGE, see the General Instructions for Forms W-2 and W-3, under Specific Instructions "
                             "for Form W-2c, boxes 5 and 6). "));
    text->setAlignment(Qt::AlignCenter);
    note->addWidget(text, 1);
    column->addLayout(note);

    // The left half: the odd boxes 1 to 11, then boxes 13 and 14; the right half: the even
    // boxes 2 to 10 and the four lines of box 12. Each half has rows of its own height.
    auto* halves = new QHBoxLayout;
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    // Aligning each half to the top keeps the shorter one from being spread out to the height of
    // the taller.
    for (QGridLayout* half : {left, right}) {
        half->setSpacing(2);
        pairHeadings(page, half, 0, 2);
        halves->addLayout(half, 1);
        halves->setAlignment(half, Qt::AlignTop);
    }
    const auto place = [&](QGridLayout* half, const W2CPair& pair, int row) {
        half->addWidget(boxCell(*this, pair.PreviousBox), row, 0);
        half->addWidget(boxCell(*this, pair.CorrectBox), row, 1);
    };
    // The six pairs take rows 1 to 6, so box 13 lands in row 7 and box 14 in row 8. A column added
    // to this list moves both down by itself.
    int row = 1;
    for (const char* each : {"WAGES", "SS_WAGES", "MED_WAGES", "SS_TIPS", "ADV_PMT", "NONQUALIFIED"})
        place(left, pairOf(QString::fromLatin1(each)), row++);

    // Box 13: three marks on each side under their two-line headings.
    const QList<std::pair<const char*, const char*>> marks = {
        {"STAT_EE", "Statutory\nemployee"}, {"RETIRE_PLAN", "Retirement\nplan"}, {"THIRD_PARTY", "Third-party\nsick pay"}};
    // Side 0 is the previously reported one and side 1 the correct one; the same number serves as
    // the grid column. `row` must not move inside this loop, or the two sides would stand at
    // different heights.
    for (int side = 0; side < 2; ++side) {
        auto* block = new QWidget(page);
        auto* marksGrid = new QGridLayout(block);
        marksGrid->setContentsMargins(0, 0, 0, 0);
        int at = 0;
        // The column name picks the pair and the heading is only shown, so a heading can be
        // reworded freely but a column name cannot.
        for (const auto& [columnName, heading] : marks) {
            const W2CPair& pair = pairOf(QString::fromLatin1(columnName));
            marksGrid->addWidget(FormCells::inkLine(block, QString::fromLatin1(heading), false, 8), 0, at);
            marksGrid->addWidget(narrowMark(box(side == 0 ? pair.PreviousBox : pair.CorrectBox)), 1, at,
                                 Qt::AlignHCenter);
            ++at;
        }
        left->addWidget(FormCells::numbered(page, QStringLiteral("13"), QString(), block), row, side);
    }
    ++row;
    // Box 14: its three lines on each side under one caption.
    for (int side = 0; side < 2; ++side) {
        QList<QWidget*> lines;
        for (const char* each : {"OTHER1", "OTHER2", "OTHER3"}) {
            const W2CPair& pair = pairOf(QString::fromLatin1(each));
            lines << box(side == 0 ? pair.PreviousBox : pair.CorrectBox);
        }
        left->addWidget(FormCells::numbered(page, QStringLiteral("14"), QStringLiteral("Other (see instructions)"),
                                            strip(page, lines, true)),
                        row, side);
    }

    // The counter starts again for the right half: five pairs in rows 1 to 5, the box 12 caption
    // in row 6 and its lines in rows 7 to 10.
    row = 1;
    for (const char* each : {"FEDTX_WH", "SSTX_WH", "MEDTX_WH", "ALLOC_TPS", "DEPENDENT"})
        place(right, pairOf(QString::fromLatin1(each)), row++);
    // Box 12: the caption over both columns, then each line's code and amount.
    right->addWidget(FormCells::inkLine(page, QStringLiteral("See instructions for box 12"), false, 8), row++, 0, 1, 2);
    // Each letter builds both column names and the cell's number: for B, CODE12B and AMT12B are
    // looked up and the cell is numbered 12b.
    for (const QChar line : QStringLiteral("ABCD")) {
        const W2CPair& code = pairOf(QStringLiteral("CODE12") + line);
        const W2CPair& amount = pairOf(QStringLiteral("AMT12") + line);
        for (int side = 0; side < 2; ++side) {
            QLineEdit* codeBox = box(side == 0 ? code.PreviousBox : code.CorrectBox);
            codeBox->setMaximumWidth(40);
            QWidget* amountBox = box(side == 0 ? amount.PreviousBox : amount.CorrectBox);
            right->addWidget(FormCells::numbered(page, QStringLiteral("12") + line.toLower(), QString(),
                                                 strip(page, {codeBox, FormCells::ink(page, QStringLiteral("$")), amountBox})),
                             row, side);
        }
        ++row;
    }
    column->addLayout(halves);
    column->addStretch();
    return page;
}

// One row counter runs through the whole page, and the `lines` lambda advances it by reference.
// The state rows come out as 2 to 5, the second section heading as 6 and the locality rows as 7 to
// 9.
QWidget* frmW2C::statePage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(2);
    int row = 0;
    // Four columns: line 1 previously reported and correct, then line 2.
    const auto lines = [&](const QStringList& columns) {
        for (const QString& each : columns) {
            for (int line = 1; line <= 2; ++line) {
                const W2CPair& pair = pairOf(each + QString::number(line));
                grid->addWidget(boxCell(*this, pair.PreviousBox), row, (line - 1) * 2);
                grid->addWidget(boxCell(*this, pair.CorrectBox), row, (line - 1) * 2 + 1);
            }
            ++row;
        }
    };
    grid->addWidget(FormCells::inkLine(page, QStringLiteral("State Correction Information"), true), row++, 0, 1, 4);
    pairHeadings(page, grid, row++);
    lines({QStringLiteral("STATE"), QStringLiteral("STATE_LN"), QStringLiteral("STWG"), QStringLiteral("STTX")});
    grid->addWidget(FormCells::inkLine(page, QStringLiteral("Locality Correction Information"), true), row++, 0, 1, 4);
    lines({QStringLiteral("LCWG"), QStringLiteral("LCTX"), QStringLiteral("LCNAME")});
    // `row` is now the first empty row; giving it the stretch lets it take the spare height, so
    // the boxes stay together at the top.
    grid->setRowStretch(row, 1);
    return page;
}

// Boxes that the texts do not name keep what they show, so the payer's texts alone leave the
// employee's boxes untouched. A QHash has no fixed order, so no box may depend on another having
// been filled first.
void frmW2C::showTexts(const QHash<QString, QString>& texts)
{
    // Names for which box() finds nothing are skipped.
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        if (box(it.key()))
            setBoxText(it.key(), it.value());
    }
}

// When the text gives no key number, m_persId keeps the employee it had.
void frmW2C::SetTin(const QString& tin)
{
    EntryScreenWidget::SetTin(tin);
    if (const std::optional<qint64> key = KeyNumber(tin))
        m_persId = *key;
}

// Reads the record of the navigator's payer and of m_persId, so SetTin or SetIDW2C has to come
// first. Without a payer nothing changes, not even the edit mark.
void frmW2C::BindRecord()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    // The return chosen in the finished list when it is this employee's; otherwise the
    // employee's latest.
    std::optional<QHash<QString, QString>> texts;
    // LoadW2C matches payer, employee and record number together, so a chosen number that this
    // employee does not have yields none and the latest record is tried next.
    if (const std::optional<qint64> chosen = navigatorState().clientId)
        texts = LoadW2C(db(), *payer, m_persId, QString::number(*chosen));
    if (!texts) {
        if (const std::optional<QString> latest = LatestW2CRecord(db(), *payer, m_persId))
            texts = LoadW2C(db(), *payer, m_persId, *latest);
    }
    if (texts)
        showTexts(*texts);
    // This comes after the boxes are filled, so that loaded texts do not count as the user's
    // edits. It also runs when no record was found, and the boxes then keep their texts.
    SetBChange(false);
}

void frmW2C::LoadPayer()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    // The leading :: is needed because the class has a member LoadEmployerInfo, which would hide
    // the free function. The same holds for the calls to UpdateW2C, SaveNewEmpW2C, DeleteW2C and
    // W3CTask.
    if (const std::optional<QHash<QString, QString>> texts = ::LoadEmployerInfo(db(), *payer))
        showTexts(*texts);
}

// The record number on the screen goes along, so a number already given is not replaced by "1".
// Unlike LoadPayer, this clears the edit mark at the end, even when the read gave nothing.
void frmW2C::LoadRecipient()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return;
    if (const std::optional<QHash<QString, QString>> texts =
            ::LoadInfoW2C(db(), *payer, m_persId, boxText(QStringLiteral("lblIDClient"))))
        showTexts(*texts);
    SetBChange(false);
}

// Creates the record only: unlike Update and SaveNew it does not run amountsTaken, raise the
// completed question or call afterSave.
bool frmW2C::Insert()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return false;
    const std::optional<QString> record = CreateW2C(db(), valuesFromScreen(), *payer, m_persId, W2CCreate::WithYear);
    if (!record) {
        TellNotSaved(db(), prompter(), QStringLiteral("W-2C"));
        return false;
    }
    // The new record number has to reach the screen, because DeleteReturn and LoadRecipient read
    // it from this box.
    setBoxText(QStringLiteral("lblIDClient"), *record);
    return true;
}

// amountsTaken comes before any write, so a refusal there leaves the stored record as it was. Both
// failing outcomes return before the question is raised, so only a stored save leads to it.
bool frmW2C::Update()
{
    if (!amountsTaken())
        return false;
    switch (::UpdateW2C(db(), valuesFromScreen())) {
    case W2CSave::NoEmployee:
        prompter().show(W2CNoEmployeeMessage());
        return false;
    case W2CSave::Failed:
        TellNotSaved(db(), prompter(), QStringLiteral("W-2C"));
        return false;
    case W2CSave::Saved:
        break;
    }
    m_questionPending = true;
    afterSave();
    return true;
}

// Stores the employee together with the return and takes over the keys it is given. A failure
// returns before any key on the screen or m_persId changes.
bool frmW2C::SaveNew()
{
    if (!amountsTaken())
        return false;
    ReturnValues values = valuesFromScreen();
    const std::optional<W2CKeys> keys = ::SaveNewEmpW2C(db(), values, lblTaxCount->isHidden());
    if (!keys) {
        TellNotSaved(db(), prompter(), QStringLiteral("W-2C"));
        return false;
    }
    // AskAfterSave rebuilds the keys from the screen's values, so they have to be in the boxes
    // before it runs. m_persId follows because BindRecord and DeleteReturn use it instead of the
    // box.
    setBoxText(QStringLiteral("txtPersID"), QString::number(keys->PersId));
    setBoxText(QStringLiteral("lblIDClient"), keys->IdClient);
    m_persId = keys->PersId;
    // With no correct SSN on the screen the question is not asked, and one still pending from an
    // earlier save is dropped.
    m_questionPending = !boxText(QStringLiteral("txtCorrectSSN")).isEmpty();
    afterSave();
    return true;
}

void frmW2C::afterSave()
{
    // The work is handed over as a callback that may run after the screen is gone; the QPointer
    // turns null then and the callback does nothing.
    TellWhenSaved(db(), [screen = QPointer<frmW2C>(this)] {
        if (!screen)
            return;
        screen->showTransactionLines();
        screen->formatAmounts();
        screen->SetBChange(false);
    });
}

// True means that nothing was left to ask, that no keys could be formed, or that the user answered
// Yes. A No and a failed write both give false.
bool frmW2C::AskAfterSave()
{
    if (!m_questionPending)
        return true;
    // Cleared before the prompt opens, so one save asks at most once, even when the write below
    // fails.
    m_questionPending = false;
    const std::optional<W2CKeys> keys = W2CKeysOf(valuesFromScreen());
    if (!keys)
        return true;
    // Any answer but Yes counts as not completed and is still written, so a No also goes through
    // MarkW2CCompleted.
    const bool completed = prompter().show(W2CCompletedQuestion()) == MsgResult::Yes;
    if (!MarkW2CCompleted(db(), *keys, completed, boxText(QStringLiteral("txtAYear")),
                          boxText(QStringLiteral("txtE_Name1")), ProgressDisplay(host()))) {
        prompter().show(W2CNotMarkedMessage());
        gFormUpdateDone = false;
        return false;
    }
    gFormUpdateDone = completed;
    return completed;
}

// The payer comes from the txtCompID box here, not from the navigator as in the other methods; a
// box without a key number makes this do nothing.
void frmW2C::W3CTask()
{
    const std::optional<qint64> payer = KeyNumber(boxText(QStringLiteral("txtCompID")));
    if (payer)
        ::W3CTask(db(), *payer, boxText(QStringLiteral("txtAYear")), boxText(QStringLiteral("txtE_Name1")),
                  ProgressDisplay(host()));
}

// Returns true without a payer, as there is nothing to delete, and otherwise whether the unit of
// work that ran succeeded. After a No that unit is the flag write, so true does not by itself mean
// that the return is gone.
bool frmW2C::DeleteReturn()
{
    const std::optional<qint64> payer = navigatorState().payerKey;
    if (!payer)
        return true;
    // A No writes too: the employee keeps the mark of a W-2C. What the data file does not
    // take is told with its reason, and the command ends with the screen as it was.
    if (prompter().show(W2CDeleteQuestion()) != MsgResult::Yes) {
        return RunUnitOfWork(db(), prompter(),
                             QStringLiteral("The W-2C is kept, but its employee could not be marked as having one."),
                             QStringLiteral("W-2C"), [&] { return KeepW2CFlag(db(), *payer, m_persId); });
    }
    // The keys are taken while the boxes are still filled. The clear has to stay after the unit of
    // work, which reads the year and the employer's name from the screen as well.
    const W2CKeys keys{*payer, m_persId, boxText(QStringLiteral("lblIDClient"))};
    // A delete the data file refuses is told with the data file's reason, once, and
    // leaves the return on the screen as it is stored.
    if (!RunUnitOfWork(db(), prompter(), QStringLiteral("The W-2C return was not deleted."), QStringLiteral("W-2C"), [&] {
            return ::DeleteW2C(db(), keys, boxText(QStringLiteral("txtAYear")), boxText(QStringLiteral("txtE_Name1")),
                               ProgressDisplay(host()));
        }))
        return false;
    // The lists' refill leaves a W-2C screen alone, so the return just deleted would
    // stay on it, and a save of it would find no row.
    FullClear();
    return true;
}

std::optional<Message> frmW2C::unsavedDataQuestion() const
{
    return W2CDataEditedQuestion(navigatorState().saveReadsEdit ? QStringLiteral("&Update") : QStringLiteral("&Save"));
}

void frmW2C::ShowFirstTab()
{
    tabW2C->setCurrentIndex(0);
}

void frmW2C::afterClear(ClearDepth depth)
{
    // A clear that empties box c puts the form's year back; Clear2C keeps the year.
    const QString year = QStringLiteral("txtAYear");
    // The box table decides which depths clear box c, so the year is put back just for those.
    // LoadInfoW2C gives the same year "2015" for a new form; a change of year has to be made in
    // both places.
    if (form().Boxes->box(year)->clearedBy(depth))
        setBoxText(year, QStringLiteral("2015"));
}

// Chooses the rule by the box just left: the SSN starts the look-up, a state code on either side
// is checked, and an amount fills its partner only when the correct side is left. Leaving the
// previously reported amount changes nothing, and a box without a pair is ignored.
void frmW2C::afterBoxLeft(const QString& name)
{
    if (name == QLatin1String("txtCorrectSSN")) {
        lookUpEmployee();
        return;
    }
    const W2CPair* pair = W2CPairOf(name);
    if (!pair)
        return;
    if (pair->Kind == W2CPairKind::StateCode) {
        checkStateCode(name);
        return;
    }
    if (pair->Kind != W2CPairKind::Amount || name != pair->CorrectBox)
        return;
    // The pair rule gets both texts and returns both, so the two boxes are written back together.
    const W2CPairTexts texts = FillW2CPartner(boxText(pair->PreviousBox), boxText(pair->CorrectBox));
    setBoxText(pair->PreviousBox, texts.Previous);
    setBoxText(pair->CorrectBox, texts.Correct);
}

bool frmW2C::checkStateCode(const QString& name)
{
    const QString code = boxText(name);
    // The check is skipped for an empty code, and while both the EIN and the correct SSN are
    // empty.
    if ((boxText(QStringLiteral("txtEIN")).isEmpty() && boxText(QStringLiteral("txtCorrectSSN")).isEmpty())
        || code.isEmpty())
        return true;
    // Used without a null test further down, so the name must belong to a pair; afterBoxLeft makes
    // sure of that before it calls.
    const W2CPair* pair = W2CPairOf(name);
    RecordSet snap;
    // A code is refused only when the query ran and found no row. When the read fails, the code
    // stands and the method goes on to the state ID.
    if (db().OpenSnap(snap, QStringLiteral("SELECT State FROM States WHERE State = ?"), {code})) {
        // The answer is read before the snapshot is closed, and the snapshot is closed before the
        // message opens, so it is not held while the user reads.
        const bool known = !snap.IsEOF();
        db().CloseSnap(snap);
        if (!known) {
            Message message;
            message.text = QStringLiteral("Please select a proper state.");
            message.title = kTitle;
            message.icon = MsgIcon::Information;
            prompter().show(message);
            refocusEntering(box(name));
            return false;
        }
    }
    if (name != pair->CorrectBox)
        return true;
    // The correct side takes the payer's state ID for the code into an empty ID box.
    const QString line = name.right(2).left(1);
    const QString idBox = QStringLiteral("txt15_StLn") + line + QLatin1Char('B');
    RecordSet ids;
    if (!db().OpenSnap(ids, QStringLiteral("SELECT StateID FROM StateID WHERE Comp_ID = ? AND State = ?"),
                       {boxText(QStringLiteral("txtEIN")), code}))
        return true;
    // Only the first matching row is used, and an ID already in the box is never overwritten.
    if (!ids.IsEOF() && boxText(idBox).isEmpty())
        setBoxText(idBox, ids.Value(0).toString());
    db().CloseSnap(ids);
    return true;
}

// All seven boxes are overwritten, also with empty texts where the employee on file has none.
void frmW2C::LoadPersonBySSN(const W2CEmployee& found)
{
    setBoxText(QStringLiteral("txtFirst"), found.First);
    setBoxText(QStringLiteral("txtLast"), found.Last);
    setBoxText(QStringLiteral("txtMI"), found.Middle);
    setBoxText(QStringLiteral("txtSuffix"), found.Suffix);
    setBoxText(QStringLiteral("txtEE_Address"), found.Address1);
    setBoxText(QStringLiteral("txtEE_Address2"), found.Address2);
    QString line = found.City + QStringLiteral(", ") + found.State + QLatin1Char(' ') + found.Zip;
    // An empty city leaves the comma in front, and the whole line is then cleared, state and ZIP
    // included. Austin, TX and 78701 give "Austin, TX 78701"; the same without the city gives an
    // empty line.
    if (line.startsWith(u','))
        line.clear();
    setBoxText(QStringLiteral("txtEE_State_Zip"), line);
}

// Runs in new mode only, so correcting the SSN of a stored return does not replace its name and
// address. When no employee is found, the boxes keep what was typed.
void frmW2C::lookUpEmployee()
{
    if (!navigatorState().inNewMode())
        return;
    const std::optional<W2CEmployee> found = CountPersonBySSN(db(), boxText(QStringLiteral("txtCorrectSSN")),
                                                                navigatorState().payerKey);
    if (found)
        LoadPersonBySSN(*found);
    // An employee on file has the name boxes filled already, so the focus goes to the previously
    // reported SSN; otherwise it goes to the first name, for typing.
    if (QLineEdit* next = box(found ? QStringLiteral("txtIncorrect_SSN") : QStringLiteral("txtFirst")))
        refocus(next);
}
