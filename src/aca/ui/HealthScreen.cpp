/*
 * Builds the frame around a form's tab control and moves the boxes' contents to and from the
 * record code as texts keyed by control name. A subclass sets m_tabs before buildFrame, which puts
 * it into the layout, and m_grid before BoxText or shownTexts, which use it without a null test.
 * makeLine enters text boxes in m_lines, and text and setText then find boxes, code lists and grid
 * cells by name. The record buttons pass the press on to the navigator, while saveNewReturn
 * gathers the values, runs the caller's save and shows the keys it brings back.
 */
#include "HealthScreen.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "EntryScreenHost.h"
#include "FormCells.h"
#include "FormSweep.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "NavigatorState.h"
#include "SaveOutcome.h"
#include "Prompter.h"
#include "ScreenFrame.h"
#include "TwipsGeometry.h"

namespace {

QLabel* caption(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// A head of the top strip in the form's dark red, at its point size.
QLabel* darkRed(QLabel* label, qreal points)
{
    // The label's own font is copied and changed, so the bold face set by caption survives the new
    // size.
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label->setPalette(palette);
    return label;
}

} // namespace

// Stores its arguments and nothing more: the buttons, labels and timer stay null until buildFrame
// runs, and m_tabs and m_grid until the subclass sets them.
HealthScreen::HealthScreen(DBObj& db, Prompter& prompter, const QString& title, QWidget* parent)
    : QWidget(parent), m_db(db), m_prompter(prompter), m_title(title)
{
}

HealthScreen::~HealthScreen() = default;

void HealthScreen::setHost(EntryScreenHost* host)
{
    // A null host is accepted; the status panel, the instruction sheet and printing are then
    // skipped, as each tests m_host first.
    m_host = host;
    if (m_host)
        m_host->setMainStatus(QStringLiteral("Form ") + m_title);
}

QLineEdit* HealthScreen::makeLine(const QString& name, QWidget* parent)
{
    auto* line = new QLineEdit(parent);
    line->setObjectName(name);
    FormCells::drawInBoxFace(line);
    line->installEventFilter(this);
    // Registered before lineMade, so the subclass's hook can already look the box up by name. A
    // second box of the same name would take the first one's place in m_lines.
    m_lines.insert(name, line);
    lineMade(name, line);
    return line;
}

void HealthScreen::buildFrame(const QString& formCaption, const QString& taxCountText, const QStringList& workBoxes,
                              QSize client)
{
    auto* top = new QHBoxLayout;
    top->addWidget(darkRed(caption(m_title, this, true), 15.75));
    top->addWidget(darkRed(caption(QStringLiteral("  ") + formCaption, this, true), 12.75));
    txtVoid = makeLine(QStringLiteral("txtVoid"), this);
    txtCorrected = makeLine(QStringLiteral("txtCorrected"), this);
    for (QLineEdit* mark : {txtVoid, txtCorrected}) {
        mark->setFixedWidth(24);
        mark->setAlignment(Qt::AlignCenter);
    }
    // Tab passes VOID by; it takes the focus on a click or when FocusBox gives it.
    txtVoid->setFocusPolicy(Qt::ClickFocus);
    top->addStretch();
    top->addWidget(txtVoid);
    top->addWidget(darkRed(caption(QStringLiteral("VOID"), this), 9));
    top->addWidget(txtCorrected);
    top->addWidget(darkRed(caption(QStringLiteral("CORRECTED"), this), 9));
    lblFormYear = darkRed(caption(QStringLiteral("2003"), this, true), 21.75);
    lblFormYear->setObjectName(QStringLiteral("lblFormYear"));
    lblFormYear->setAlignment(Qt::AlignCenter);
    top->addWidget(lblFormYear);

    lblInstruction = caption(QStringLiteral("Official ") + m_title + QStringLiteral("  IRS Instructions"), this);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    FormCells::drawIn(lblInstruction, ScreenFrame::UsualLook(lblInstruction->objectName()));
    lblInstruction->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so a press on the link reaches the screen through this event
    // filter.
    lblInstruction->installEventFilter(this);
    // The notices as the return screens draw them.
    lblRecordUpdated = caption(QString(), this);
    lblRecordUpdated->setObjectName(QStringLiteral("lblRecordUpdated"));
    lblRecordUpdated->setAlignment(Qt::AlignCenter);
    FormCells::drawIn(lblRecordUpdated, ScreenFrame::UsualLook(lblRecordUpdated->objectName()));
    lblTaxCount = caption(taxCountText, this);
    lblTaxCount->setObjectName(QStringLiteral("lblTaxCount"));
    FormCells::drawIn(lblTaxCount, ScreenFrame::UsualLook(lblTaxCount->objectName()));
    lblTaxCount->setStyleSheet(QStringLiteral("background: rgb(255, 255, 0);"));
    // Whether this label is hidden is also state: TaxCountShown and saveNewReturn read it.
    lblTaxCount->hide();
    auto button = [this](const char* name, const char* text) {
        auto* made = new QPushButton(QString::fromLatin1(text), this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    cmdDelete = button("cmdDelete", "&Delete");
    cmdNew = button("cmdNew", "&New");
    // New goes into no layout and starts hidden, yet it is still kept up to date, because
    // NewEnabled reports its enabled state.
    cmdNew->hide();
    cmdCompPrint = button("cmdCompPrint", "P&rint");
    cmdSave = button("cmdSave", "&Save");
    connect(cmdNew, &QPushButton::clicked, this, &HealthScreen::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &HealthScreen::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &HealthScreen::cmdDelete_Click);
    connect(cmdCompPrint, &QPushButton::clicked, this, &HealthScreen::cmdCompPrint_Click);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Set up but not started: EnableNoticeTimer and a finished saveNewReturn start it. It is not
    // single-shot, so it fires every 300 ms until it is stopped.
    Timer1->setInterval(300);

    // The strip under the pages: the link at the left above Delete, the notices in the
    // middle, Print and Save at the right. A host that scrolls the pages keeps it in view.
    auto* notices = new QVBoxLayout;
    notices->addWidget(lblRecordUpdated);
    notices->addWidget(lblTaxCount);
    auto* bottom = new QGridLayout;
    // The row carries a fixed name so that it can be found as the command row without a pointer to
    // it.
    bottom->setObjectName(QLatin1String(FormCells::kCommandRowName));
    bottom->addWidget(lblInstruction, 0, 0, 1, 2);
    bottom->addWidget(cmdDelete, 1, 0);
    bottom->addLayout(notices, 1, 1);
    bottom->addWidget(cmdCompPrint, 1, 2);
    bottom->addWidget(cmdSave, 1, 3);
    bottom->setColumnStretch(1, 1);

    // The hidden key and work boxes.
    txtCompanyID = makeLine(QStringLiteral("txtCompanyID"), this);
    txtPersID = makeLine(QStringLiteral("txtPersID"), this);
    txtIndex = makeLine(QStringLiteral("txtIndex"), this);
    lblIDClient = makeLine(QStringLiteral("lblIDClient"), this);
    QList<QLineEdit*> hidden{txtCompanyID, txtPersID, txtIndex, lblIDClient};
    for (const QString& name : workBoxes)
        hidden << makeLine(name, this);
    // These boxes keep their values as texts although the user never reaches them, so text,
    // setText and shownTexts treat them like visible ones.
    for (QLineEdit* line : hidden) {
        line->hide();
        line->setFocusPolicy(Qt::NoFocus);
    }
    // Disabled and read-only stop typing, not setText, so showTexts and SetIndexText can still
    // write the keys.
    for (QLineEdit* key : {txtCompanyID, txtPersID, txtIndex}) {
        key->setEnabled(false);
        key->setReadOnly(true);
    }

    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addWidget(m_tabs);
    layout->addLayout(bottom);
    // QSize::isEmpty is true when either side is zero or less, so the default QSize (-1 by -1)
    // passes 0, meaning no width given. Otherwise the width is turned from twips into this
    // widget's pixels.
    FormCells::atItsOwnSize(*this, layout, client.isEmpty() ? 0 : TwipsToPixelsX(*this, client.width()));
}

// ---- activation, closing ----

void HealthScreen::Form_Activate()
{
    if (m_host)
        m_host->setMainStatus(QStringLiteral("Tax Form ") + m_title);
}

void HealthScreen::Form_Deactivate()
{
    ShowFirstTab();
}

void HealthScreen::closeEvent(QCloseEvent* event)
{
    // A close the user asks for (the close box, Ctrl+F4, the main window's close) asks
    // about unsaved edits; one by the program, after its own question, does not.
    if (!ClosedByProgram(this) && askUnsaved()) {
        event->ignore();
        return;
    }
    // Reached only when the close goes ahead, so a close the user takes back leaves the navigator
    // and the code descriptions open.
    if (m_host) {
        m_host->closeCodeDescriptions();
        m_host->unloadNavigator();
    }
    event->accept();
}

void HealthScreen::ShowBesideNavigator()
{
    show();
    raise();
    activateWindow();
}

void HealthScreen::ShowFirstTab()
{
    m_tabs->setCurrentIndex(0);
}

// ---- the record buttons and the navigator ----

const NavigatorState& HealthScreen::navigatorState() const
{
    // Without a navigator one shared empty state is returned, so the reference stays valid after
    // the call and callers need no null test.
    static const NavigatorState none;
    return m_navigator ? m_navigator->State() : none;
}

bool HealthScreen::navigatorKeys(qint64& payer, qint64& pers, QString& record) const
{
    const NavigatorState& state = navigatorState();
    // Both keys are tested before anything is written, so on false the caller's three variables
    // keep their old values. A missing client id is no failure: it gives an empty record text.
    if (!state.payerKey || !state.persId)
        return false;
    payer = *state.payerKey;
    pers = *state.persId;
    record = state.clientId ? QString::number(*state.clientId) : QString();
    return true;
}

void HealthScreen::cmdNew_Click()
{
    // The navigator does the work, as for Save and Delete below; without one the press does
    // nothing.
    if (m_navigator)
        m_navigator->PressNew();
}

void HealthScreen::cmdSave_Click()
{
    if (m_navigator)
        m_navigator->PressSave();
}

void HealthScreen::cmdDelete_Click()
{
    if (m_navigator)
        m_navigator->PressDelete();
}

void HealthScreen::cmdCompPrint_Click()
{
    // The question comes before the host test, so unsaved edits are asked about even when no host
    // is there to print.
    if (askUnsaved() || !m_host)
        return;
    // The unload closes this screen, and the events let run afterwards delete it: the
    // host goes on alone, and nothing of the screen is touched once it has started.
    EntryScreenHost* host = m_host;
    host->printFromScreen(EntryScreenHost::EventsBeforePrint::LetRun);
}

void HealthScreen::lblInstruction_Click()
{
    // The last character of the title picks the sheet: "1095-C" gives "c" and so "i109495c.pdf".
    if (m_host)
        m_host->openInstructionSheet(QStringLiteral("i109495") + m_title.right(1).toLower() + QStringLiteral(".pdf"));
}

QString HealthScreen::BoxText(const QString& name) const
{
    // A five-character name such as "txt23" may mean a grid line: it gives 23, and if the grid
    // holds that line its name cell is read. "txtMI" has the same length but converts to 0, which
    // lies outside the grid, so it is looked up as an ordinary box.
    const int line = name.startsWith(QStringLiteral("txt")) && name.size() == 5 ? name.mid(3).toInt() : 0;
    const int first = m_grid->params().FirstLine;
    if (line >= first && line < first + kCoveredRows)
        return m_grid->cellOfLine(line, 0)->text();
    return text(name);
}

QString HealthScreen::RecipientTinText() const
{
    return txt_SSN->text();
}

QString HealthScreen::VoidMark() const
{
    return txtVoid->text();
}

void HealthScreen::SetVoidMark(const QString& mark)
{
    txtVoid->setText(mark);
}

bool HealthScreen::TaxCountShown() const
{
    // isHidden tells whether the label itself was hidden; isVisible would also be false while the
    // whole screen is not yet shown.
    return !lblTaxCount->isHidden();
}

void HealthScreen::FocusBox(const QString& name)
{
    // Looks in m_lines alone: a code list, a grid cell or an unknown name leaves the focus where
    // it is.
    if (QWidget* target = m_lines.value(name))
        target->setFocus();
}

void HealthScreen::EnterNewMode()
{
    cmdCompPrint->setEnabled(false);
    cmdSave->setText(QStringLiteral("&Save"));
    cmdSave->setEnabled(true);
    // One button serves as Delete and Cancel. The caption changes but the press still goes to
    // PressDelete, so the navigator has to tell the two apart.
    cmdDelete->setText(QStringLiteral("&Cancel"));
    // An empty palette drops any colour set on the button and lets it inherit the usual one again.
    cmdDelete->setPalette(QPalette());
    cmdDelete->setEnabled(true);
    cmdNew->setEnabled(false);
}

void HealthScreen::LeaveNewMode()
{
    cmdCompPrint->setEnabled(true);
    cmdNew->setText(QStringLiteral("&New"));
    cmdNew->setEnabled(true);
    cmdDelete->setText(QStringLiteral("&Delete"));
    // Delete stays disabled until EnableDelete is called. Save is not touched here and keeps the
    // caption and state it had.
    cmdDelete->setEnabled(false);
}

void HealthScreen::SetSaveCaption(const QString& caption)
{
    cmdSave->setText(caption);
}

void HealthScreen::EnableSave()
{
    cmdSave->setEnabled(true);
}

void HealthScreen::EnableNew()
{
    cmdNew->setEnabled(true);
}

bool HealthScreen::NewEnabled() const
{
    return cmdNew->isEnabled();
}

void HealthScreen::SetDeleteCaption(const QString& caption)
{
    cmdDelete->setText(caption);
    cmdDelete->setPalette(QPalette());
}

void HealthScreen::EnableDelete()
{
    cmdDelete->setEnabled(true);
}

void HealthScreen::EnablePrint()
{
    cmdCompPrint->setEnabled(true);
}

void HealthScreen::SetRecordNumberText(const QString& value)
{
    lblIDClient->setText(value);
}

void HealthScreen::SetIndexText(const QString& value)
{
    txtIndex->setText(value);
}

void HealthScreen::EnableNoticeTimer()
{
    Timer1->start();
}

// ---- texts ----

QLineEdit* HealthScreen::gridCell(const QString& name) const
{
    const qsizetype open = name.indexOf(u'(');
    if (!m_grid || !name.startsWith(QStringLiteral("txt")) || open <= 3 || !name.endsWith(u')'))
        return nullptr;
    const int line = name.mid(3, open - 3).toInt();
    const int index = name.mid(open + 1, name.size() - open - 2).toInt();
    const int first = m_grid->params().FirstLine;
    if (line < first || line >= first + kCoveredRows || index < 0 || index >= kCoveredCells)
        return nullptr;
    return m_grid->cellOfLine(line, index);
}

QString HealthScreen::text(const QString& name) const
{
    // Text boxes are tried first, then code lists, then grid cells; a name found nowhere gives an
    // empty text rather than an error.
    if (const QLineEdit* line = m_lines.value(name))
        return line->text();
    if (const CodeListBox* list = m_codes.value(name))
        return list->currentText();
    if (const QLineEdit* cell = gridCell(name))
        return cell->text();
    return QString();
}

void HealthScreen::setText(const QString& name, const QString& value)
{
    QLineEdit* line = m_lines.value(name);
    if (!line)
        line = gridCell(name);
    if (line) {
        // QLineEdit::setText clears the selection and the undo history and moves the cursor, so a
        // box that already shows the value is left alone.
        if (line->text() != value)
            line->setText(value);
        return;
    }
    if (CodeListBox* list = m_codes.value(name)) {
        if (list->currentText() != value)
            list->showCode(value);
    }
}

ReturnValues HealthScreen::valuesFromScreen() const
{
    // The subclass's empty values decide which boxes are read: each key in Boxes is looked up by
    // name, and boxes without a key there are not passed on.
    ReturnValues values = emptyValues();
    for (auto it = values.Boxes.begin(); it != values.Boxes.end(); ++it)
        it.value() = text(it.key());
    values.CompanyId = txtCompanyID->text();
    values.PersId = txtPersID->text();
    values.IdClient = lblIDClient->text();
    // This is the remembered SSN, not the one now in txt_SSN, so the two differ after the user
    // changes the number.
    values.CurrentTin = m_selectedSsn;
    return values;
}

void HealthScreen::showTexts(const QHash<QString, QString>& texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        // The three keys arrive under names that are not control names, so setText would not find
        // their boxes.
        if (it.key() == u"COMPFEDID")
            txtCompanyID->setText(it.value());
        else if (it.key() == u"PERSID")
            txtPersID->setText(it.value());
        else if (it.key() == u"ID_CLIENT")
            lblIDClient->setText(it.value());
        else
            setText(it.key(), it.value());
    }
}

QHash<QString, QString> HealthScreen::shownTexts() const
{
    QHash<QString, QString> texts;
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
        texts.insert(it.key(), it.value()->text());
    for (auto it = m_codes.begin(); it != m_codes.end(); ++it)
        texts.insert(it.key(), it.value()->currentText());
    // Grid cells are not in m_lines, so the name cells are added here. Their keys have the form
    // gridCell reads, which lets showTexts take the result back.
    const int first = m_grid->params().FirstLine;
    for (int line = first; line < first + kCoveredRows; ++line)
        texts.insert(QStringLiteral("txt%1(0)").arg(line), m_grid->cellOfLine(line, 0)->text());
    return texts;
}

void HealthScreen::showNotice(const QString& notice)
{
    lblRecordUpdated->setText(notice);
    lblRecordUpdated->show();
}

void HealthScreen::reportNotSaved()
{
    TellNotSaved(m_db, m_prompter, m_title);
}

bool HealthScreen::saveNewReturn(const std::function<bool(ReturnValues&, bool addRecipient)>& save,
                                 const QString& addedNotice)
{
    // Cleared first and set again only after a successful save, so it stays false when the save
    // fails.
    gFormUpdateDone = false;
    // Read before the save runs. Outside the normal mode, or with the count notice showing, the
    // recipient is not added.
    const bool addRecipient = navigatorState().mode == NavigatorMode::Normal && lblTaxCount->isHidden();
    ReturnValues values = valuesFromScreen();
    if (!save(values, addRecipient)) {
        reportNotSaved();
        return false;
    }
    gNewFormSaved = true;
    // The save gets the values by reference and can fill in new keys; they are shown so that the
    // next valuesFromScreen carries them.
    txtPersID->setText(values.PersId);
    lblIDClient->setText(values.IdClient);
    m_selectedSsn = txt_SSN->text();
    gFormUpdateDone = true;
    // The screen may be deleted before this callback runs, so it holds a QPointer and does nothing
    // once the screen is gone. The edit flag is cleared here and not earlier, so until then the
    // screen still counts as changed.
    TellWhenSaved(m_db, [screen = QPointer<HealthScreen>(this), addedNotice] {
        if (!screen)
            return;
        screen->showNotice(addedNotice);
        screen->Timer1->start();
        screen->ShowFirstTab();
        screen->m_bChange = false;
    });
    return true;
}
