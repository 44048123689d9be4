/*
 * Shows, loads and saves the note of one payer. Each window activation queues Form_Activate, which
 * reads the note only if the data file is ready and a payer name is present; Save writes the box's
 * text under the same key. Closing deletes the window, so a method that may have closed it has to
 * stop at once.
 */
#include "frmCompNotes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "CompanyNotes.h"
#include "DBObj.h"
#include "LimitedTextEdit.h"
#include "Prompter.h"
#include "ScreenWidgets.h"
#include "TwipsGeometry.h"

// The refusal callback reaches m_prompter through say, and m_prompter is initialised after
// txtNotes, so the callback must not run before the constructor's body.
frmCompNotes::frmCompNotes(DBObj& db, Prompter& prompter, std::function<QString()> payerName,
                           QWidget* mainWindow, QWidget* parent)
    : QWidget(parent)
    , txtNotes(new LimitedTextEdit(CompanyNoteLimit(), [this](const QString& refusal) { say(refusal); }, this))
    , txtCompanyID(new QLineEdit(this))
    , cmdSave(new QPushButton(QStringLiteral("Save"), this))
    , cmdClose(new QPushButton(QStringLiteral("Close"), this))
    , m_db(db)
    , m_prompter(prompter)
    , m_payerName(std::move(payerName))
{
    setObjectName(QStringLiteral("frmCompNotes"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtCompanyID->setObjectName(QStringLiteral("txtCompanyID"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    txtCompanyID->hide();
    ScreenWidgets::dropControlCharacters(txtNotes);

    auto* grid = new QGridLayout(this);
    grid->addWidget(txtNotes, 0, 0, 1, 2);
    grid->addWidget(cmdSave, 1, 0);
    grid->addWidget(cmdClose, 1, 1);
    connect(cmdSave, &QPushButton::clicked, this, &frmCompNotes::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCompNotes::cmdClose_Click);

    adjustSize();
    if (mainWindow)
        CenterFormInMain(*this, *mainWindow);
}

bool frmCompNotes::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Form_Activate may show a message or close the window, so it waits for the event loop instead
    // of running inside the activation event. With this as context, the call is dropped if the
    // window is deleted first.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &frmCompNotes::Form_Activate);
    return handled;
}

void frmCompNotes::say(const QString& text)
{
    Message message;
    message.text = text;
    m_prompter.show(message);
}

bool frmCompNotes::payerChosen()
{
    if (m_payerName && !m_payerName().trimmed().isEmpty())
        return true;
    say(QStringLiteral("Please select a company first."));
    // Qt defers the deletion that follows a close, so returning is still valid here; callers have
    // to stop on false.
    close();
    return false;
}

void frmCompNotes::Form_Activate()
{
    if (!m_db.IsReady() || !payerChosen())
        return;
    // The events let run may close the window, which deletes it.
    const QPointer<frmCompNotes> self(this);
    QCoreApplication::processEvents();
    // Everything is asked again, because the events just handled may have closed the data file or
    // emptied the payer's name. The self test comes first, as the others use members.
    if (!self || !m_db.IsReady() || !payerChosen())
        return;
    const std::optional<qint64> key = CompanyNoteKey(txtCompanyID->text());
    if (!key)
        return;
    // Without a loaded note the box keeps the text it has.
    if (const std::optional<QString> note = LoadCompanyNote(m_db, *key))
        txtNotes->setPlainText(*note);
}

void frmCompNotes::cmdSave_Click()
{
    // A key box without a number stores nothing, as a failed statement would.
    const std::optional<qint64> key = CompanyNoteKey(txtCompanyID->text());
    if (!key)
        return;
    // A note the data file refuses (one longer than its column, which only the program
    // can put into the box) is not lost without a word: the box keeps it, and the note
    // saved before stays.
    const WorkOutcome saved = SaveCompanyNote(m_db, *key, txtNotes->toPlainText());
    if (!saved)
        TellNotDone(m_prompter, QStringLiteral("The note could not be saved; the payer's note is as it was before."),
                    saved.reason, QString(), MsgIcon::None);
}

void frmCompNotes::cmdClose_Click()
{
    close();
}
