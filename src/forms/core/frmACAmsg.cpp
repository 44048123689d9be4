/*
 * Builds one modal dialog that carries three notices on three panels and shows one at a time. The
 * constructor makes the panels, wires their buttons and leaves the explanation in view.
 * placeNotice() then switches the panel and the caption, and for two of the notices the size, so
 * it must run before exec() when another notice is wanted. Each button ends the dialog through
 * accept(), so the result of exec() does not tell them apart; updateChosen() does. The host may be
 * null, and then only the signals report the link and "Update Form".
 */
#include "frmACAmsg.h"

#include <QEvent>

#include <algorithm>

#include "EntryScreenHost.h"
#include "TitleBarRoom.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent owns the label, so callers keep plain pointers and delete nothing. The name becomes
// the object name, by which findChild() and style sheets can reach the label.
QLabel* wrapped(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

} // namespace

QString frmACAmsg::StateNoticeText()
{
    return QStringLiteral("You have entered a state that does not participate in the IRS Combined Federal State "
                          "Filing Program.  If you decide to e-file this form, the state information entered will NOT "
                          "be transmitted to the IRS.\r\nYou must file state tax information separately by paper for "
                          "states that do not participate in the IRS CFSFP.\r\n\r\n");
}

QString frmACAmsg::AuthoritativeNoticeText()
{
    return QStringLiteral("A single, consolidated transmittal return (Form 1094-C) must be filed for every ALE.  If "
                          "multiple returns are filed, one must be comprehensive and must be identified as the "
                          "authoritative transmittal statement for the ALE.");
}

QString frmACAmsg::AuthoritativeNoteText()
{
    return QStringLiteral("If only one 1094-C is being filed, it should be marked as the authoritative transmittal on "
                          "line 19, Part II.\r\n");
}

QString frmACAmsg::PrintReminderText()
{
    return QStringLiteral("You have selected to print a 1094-C.  Please make sure to mark this form as the "
                          "\"Authoritative Transmittal\" on line 19 and complete lines 20 and 21 if this is the only "
                          "1094-C form you will be submitting for this employer.\r\n\r\nIf you are submitting more "
                          "than one 1094-C form for this employer, make sure at least one and only one of the "
                          "1094-C's submitted is marked as the \"Authoritative Transmittal.\"");
}

frmACAmsg::frmACAmsg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmACAmsg"));
    setModal(true);
    setWindowTitle(QStringLiteral("What is an Authoritative Transmittal?"));

    // Each panel is a child of the dialog and the parent of its own labels and buttons: hiding a
    // panel hides all it holds, and the dialog's end frees everything.
    picStateMsg = new QWidget(this);
    picStateMsg->setObjectName(QStringLiteral("picStateMsg"));
    lblStateMsg = wrapped(StateNoticeText(), "lblStateMsg", picStateMsg);
    auto* linkLead = new QLabel(QStringLiteral("For a list of participating CFSFP states, click "), picStateMsg);
    linkLead->setObjectName(QStringLiteral("lblStateLink"));
    lblLink = new QLabel(QStringLiteral("here."), picStateMsg);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    QFont linkFont = lblLink->font();
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    lblLink->setStyleSheet(QStringLiteral("color: blue;"));
    lblLink->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the dialog watches the label's events and eventFilter()
    // picks out the mouse release.
    lblLink->installEventFilter(this);
    cmdStateMsg = button(QStringLiteral("OK"), "cmdStateMsg", picStateMsg);
    // Made without a parent; addLayout() below hands it to the panel's layout, which then owns it.
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(linkLead);
    linkRow->addWidget(lblLink);
    linkRow->addStretch();
    auto* stateLayout = new QVBoxLayout(picStateMsg);
    stateLayout->addWidget(lblStateMsg);
    stateLayout->addLayout(linkRow);
    stateLayout->addWidget(cmdStateMsg, 0, Qt::AlignCenter);

    picALE = new QWidget(this);
    picALE->setObjectName(QStringLiteral("picALE"));
    lblALE = wrapped(AuthoritativeNoticeText(), "lblALE", picALE);
    lblNote = wrapped(AuthoritativeNoteText(), "lblNote", picALE);
    cmdClose = button(QStringLiteral("OK"), "cmdClose", picALE);
    auto* aleLayout = new QVBoxLayout(picALE);
    aleLayout->addWidget(lblALE);
    aleLayout->addWidget(lblNote);
    aleLayout->addWidget(cmdClose, 0, Qt::AlignCenter);

    picALE1094C = new QWidget(this);
    picALE1094C->setObjectName(QStringLiteral("picALE1094C"));
    lblAuthoritative = wrapped(PrintReminderText(), "lblAuthoritative", picALE1094C);
    cmdPrint = button(QStringLiteral("Continue to Print"), "cmdPrint", picALE1094C);
    cmdUpdate = button(QStringLiteral("Update Form"), "cmdUpdate", picALE1094C);
    auto* reminderButtons = new QHBoxLayout;
    reminderButtons->addWidget(cmdPrint);
    reminderButtons->addWidget(cmdUpdate);
    auto* reminderLayout = new QVBoxLayout(picALE1094C);
    reminderLayout->addWidget(lblAuthoritative);
    reminderLayout->addLayout(reminderButtons);

    connect(cmdStateMsg, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Closes just as the two OK buttons do. A caller that goes on to print has to check that
    // updateChosen() is false.
    connect(cmdPrint, &QPushButton::clicked, this, &QDialog::accept);
    // The order matters. The flag is set before accept(), so a slot run by the accepted signal
    // already sees updateChosen() as true. The notice closes before the host opens the 1094-C, so
    // that no modal window stands in front of it, and the signal goes out last, when the host has
    // been asked.
    connect(cmdUpdate, &QPushButton::clicked, this, [this] {
        m_updateChosen = true;
        accept();
        if (m_host)
            m_host->open1094CKeeping(QStringLiteral("1095C"));
        Q_EMIT cmdUpdate_Click();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picStateMsg);
    layout->addWidget(picALE);
    layout->addWidget(picALE1094C);
    // At load the explanation is the panel in view.
    picStateMsg->hide();
    picALE1094C->hide();
}

// Each panel's visibility is set from the same comparison, so one panel is in view after a call
// whatever was in view before. formName counts for the state notice only.
void frmACAmsg::placeNotice(Notice notice, const QString& formName)
{
    picStateMsg->setVisible(notice == Notice::State);
    picALE->setVisible(notice == Notice::Authoritative);
    picALE1094C->setVisible(notice == Notice::PrintReminder);
    switch (notice) {
    case Notice::State:
        // The state notice has no set height, so nothing is resized here.
        setWindowTitle(formName);
        break;
    case Notice::Authoritative:
        setWindowTitle(QStringLiteral("What is an Authoritative Transmittal?"));
        // Comes after the panel and the title are set, because noticeWidth() depends on both: the
        // layout's size hint leaves hidden panels out.
        resize(noticeWidth(), kAuthoritativeHeight);
        break;
    case Notice::PrintReminder:
        setWindowTitle(QStringLiteral("Authoritative Transmittal Message"));
        resize(noticeWidth(), kPrintReminderHeight);
        break;
    }
}

int frmACAmsg::noticeWidth() const
{
    // The width its text is laid out in, or wider where the title needs it: a notice made
    // over a screen has not been sized yet, and its width() is that of a child widget.
    return std::max(sizeHint().width(), FrameWidthShowingTitle(*this));
}

// The dialog lives on the stack and exec() blocks until it closes, so the host has to outlive this
// call. It is set before exec() because a click on the link looks for it while the notice is open.
void frmACAmsg::ShowStateNotice(QWidget* parent, const QString& formName, EntryScreenHost* host)
{
    frmACAmsg notice(parent);
    notice.setHost(host);
    notice.placeStateNotice(formName);
    notice.exec();
}

bool frmACAmsg::eventFilter(QObject* watched, QEvent* event)
{
    // With a host, the notice closes before the article opens, so the article does not come up
    // behind a modal window. Without one, the notice is left open here and lblLink_Click() alone
    // tells of the click. The event still goes on to the base class.
    if (watched == lblLink && event->type() == QEvent::MouseButtonRelease) {
        if (m_host) {
            accept();
            m_host->openStateHelpArticle();
        }
        Q_EMIT lblLink_Click();
    }
    return QDialog::eventFilter(watched, event);
}
