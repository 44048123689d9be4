#include "frmCodeDescription.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

#include "CodeDescriptions.h"
#include "RichTextBox.h"
#include "TwipsGeometry.h"

namespace {

qint64 outerWidthTwips(const QWidget* window)
{
    return window ? PixelsToTwipsX(*window, window->frameGeometry().width()) : 0;
}

} // namespace

frmCodeDescription::frmCodeDescription(QWidget* parent, const QWidget* entryScreen, const QWidget* navigator)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmCodeDescription"));
    setAttribute(Qt::WA_DeleteOnClose);

    fraCode14 = buildFrame(QStringLiteral("fraCode14"), QStringLiteral("Offer of Coverage - Qualifying Offer Codes"),
                           msgCode14, QStringLiteral("msgCode14"));
    fraCode16 = buildFrame(QStringLiteral("fraCode16"),
                           QStringLiteral("Applicable Section 4980H Harbor and Other Relief for Employers Codes"),
                           msgCode16, QStringLiteral("msgCode16"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraCode14);
    layout->addWidget(fraCode16);
    fraCode16->hide();

    resize(TwipsToPixelsX(*this, 5800), TwipsToPixelsY(*this, 8000));
    MoveToTwips(*this, 0, outerWidthTwips(entryScreen) + outerWidthTwips(navigator) + 5);
    FillCode14Text();
    FillCode16Text();
}

QFrame* frmCodeDescription::buildFrame(const QString& frameName, const QString& title, QTextEdit*& box,
                                       const QString& boxName)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(frameName);
    auto* layout = new QVBoxLayout(frame);
    auto* heading = new QLabel(title);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    box = new QTextEdit;
    box->setObjectName(boxName);
    box->setReadOnly(true);
    // Nothing can be selected, so no selection ever stays in the text.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(box, 1);
    return frame;
}

void frmCodeDescription::FillCode14Text()
{
    ApplyEmphasis(*msgCode14->document(), Code14Description());
    msgCode14->moveCursor(QTextCursor::Start);
}

void frmCodeDescription::FillCode16Text()
{
    ApplyEmphasis(*msgCode16->document(), Code16Description());
    msgCode16->moveCursor(QTextCursor::Start);
}

void frmCodeDescription::ShowCode14()
{
    setWindowTitle(QStringLiteral("Part II: Code 14 - Descriptions"));
    fraCode16->hide();
    fraCode14->show();
    show();
    raise();
}

void frmCodeDescription::ShowCode16()
{
    setWindowTitle(QStringLiteral("Part II: Code 16 - Descriptions"));
    fraCode14->hide();
    fraCode16->show();
    show();
    raise();
}
