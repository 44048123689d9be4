#include "frmACAmsg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmACAmsg::frmACAmsg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmACAmsg"));
    setModal(true);

    picStateMsg = new QWidget(this);
    picStateMsg->setObjectName(QStringLiteral("picStateMsg"));
    auto* message = new QLabel(
        QStringLiteral("You have entered a state that does not participate in the IRS Combined Federal State "
                       "Filing Program.  "),
        picStateMsg);
    message->setObjectName(QStringLiteral("lblStateMsg"));
    message->setWordWrap(true);
    auto* linkLead = new QLabel(QStringLiteral("For a list of participating CFSFP states, click "), picStateMsg);
    linkLead->setObjectName(QStringLiteral("lblStateLink"));
    lblLink = new QLabel(QStringLiteral("here."), picStateMsg);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    QFont linkFont = lblLink->font();
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    lblLink->setStyleSheet(QStringLiteral("color: blue;"));
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->installEventFilter(this);

    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(linkLead);
    linkRow->addWidget(lblLink);
    linkRow->addStretch();
    auto* stateLayout = new QVBoxLayout(picStateMsg);
    stateLayout->addWidget(message);
    stateLayout->addLayout(linkRow);

    picALE = new QWidget(this);
    picALE->setObjectName(QStringLiteral("picALE"));
    picALE->hide();

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picStateMsg);
    layout->addWidget(picALE);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
}

void frmACAmsg::placeStateNotice(const QString& formName)
{
    picStateMsg->show();
    picALE->hide();
    setWindowTitle(formName);
}

void frmACAmsg::ShowStateNotice(QWidget* parent, const QString& formName)
{
    frmACAmsg notice(parent);
    notice.placeStateNotice(formName);
    notice.exec();
}

bool frmACAmsg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblLink && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT lblLink_Click();
    return QDialog::eventFilter(watched, event);
}
