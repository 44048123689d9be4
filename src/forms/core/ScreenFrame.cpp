#include "ScreenFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "ScreenFonts.h"

void ScreenFrame::makeFrameControls(QWidget& owner, const QString& formCaption, bool hasInstructionSheet,
                                    const QString& taxCountText)
{
    auto button = [&owner](const char* name, const QString& caption) {
        auto* made = new QPushButton(caption, &owner);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        return made;
    };
    cmdDelete = button("cmdDelete", QStringLiteral("&Delete"));
    cmdCompPrint = button("cmdCompPrint", QStringLiteral("P&rint"));
    cmdNew = button("cmdNew", QStringLiteral("&New"));
    cmdSave = button("cmdSave", QStringLiteral("&Save"));

    auto label = [&owner](const char* name, const QString& text) {
        auto* made = new QLabel(text, &owner);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    chkSSN = new QCheckBox(QStringLiteral("SSN"), &owner);
    chkSSN->setObjectName(QStringLiteral("chkSSN"));
    chkSSN->hide();
    lblFormYear = label("lblFormYear", QStringLiteral("2015"));
    QFont yearFont = lblFormYear->font();
    yearFont.setPointSizeF(21.75);
    yearFont.setBold(true);
    lblFormYear->setFont(yearFont);
    lblFormYear->setAlignment(Qt::AlignCenter);
    lblSSNMessage = label("lblSSNMessage", QStringLiteral("This SSN (FID) will not be printed."));
    lblSSNMessage->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; text-decoration: underline;"));
    lblSSNMessage->hide();
    lblInstruction = label("lblInstruction", QStringLiteral("Official ") + formCaption
                                                  + QStringLiteral("  IRS Instructions"));
    // A link in blue, Arial 9 bold and underlined, on the screen's grey.
    lblInstruction->setStyleSheet(QStringLiteral("color: blue; background: rgb(224,224,224);"));
    QFont link = ScreenFonts::font(ScreenFace::Arial, 9, true);
    link.setUnderline(true);
    lblInstruction->setFont(link);
    lblInstruction->setCursor(Qt::PointingHandCursor);
    lblInstruction->setVisible(hasInstructionSheet);
    lblTaxCount = label("lblTaxCount", taxCountText);
    lblTaxCount->setStyleSheet(QStringLiteral("background: yellow;"));
    lblTaxCount->hide();
    lblSelect = label("lblSelect", QStringLiteral("Click the Drop-down to select a transaction:"));
    lblSelect->hide();
    cboAmount = new QComboBox(&owner);
    cboAmount->setObjectName(QStringLiteral("cboAmount"));
    cboAmount->hide();
}

void ScreenFrame::enterNewMode()
{
    cmdCompPrint->setEnabled(false);
    cmdSave->setText(QStringLiteral("&Save"));
    cmdSave->setEnabled(true);
    setDeleteCaption(QStringLiteral("&Cancel"));
    cmdDelete->setEnabled(true);
    cmdNew->setEnabled(false);
}

void ScreenFrame::leaveNewMode()
{
    cmdCompPrint->setEnabled(true);
    cmdNew->setText(QStringLiteral("&New"));
    cmdNew->setEnabled(true);
    cmdDelete->setText(QStringLiteral("&Delete"));
    cmdDelete->setEnabled(false);
}

void ScreenFrame::setDeleteCaption(const QString& caption)
{
    cmdDelete->setText(caption);
    cmdDelete->setPalette(QPalette());
}

void ScreenFrame::showSsnMessageFor(const QString& tin)
{
    const QString head = tin.left(3);
    lblSSNMessage->setVisible(head == QLatin1String("000") || head == QLatin1String("00-"));
}
