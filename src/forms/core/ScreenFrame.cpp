/*
 * Builds the controls that surround a return screen's boxes and switches the record buttons in and
 * out of new mode. makeFrameControls has to run first, because the mode, caption and message
 * methods use the pointers it fills without testing them. It does not create lblRecordUpdated or
 * Timer1, so those stay null until other code sets them. UsualLook depends on nothing but a
 * control name and can be called without a frame.
 */
#include "ScreenFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>


void ScreenFrame::makeFrameControls(QWidget& owner, const QString& formCaption, bool hasInstructionSheet,
                                    const QString& taxCountText)
{
    auto button = [&owner](const char* name, const QString& caption) {
        auto* made = new QPushButton(caption, &owner);
        made->setObjectName(QString::fromLatin1(name));
        // In a dialog, an auto-default button can be clicked by Enter pressed in another field;
        // turning this off keeps Enter from saving or deleting.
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
    // An explicit hide outlasts the owner being shown, so this box stays out of sight until
    // something shows it by name.
    chkSSN->hide();
    lblFormYear = label("lblFormYear", QStringLiteral("2015"));
    lblFormYear->setAlignment(Qt::AlignCenter);
    lblSSNMessage = label("lblSSNMessage", QStringLiteral("This SSN (FID) will not be printed."));
    lblSSNMessage->setStyleSheet(QStringLiteral("color: blue;"));
    lblSSNMessage->hide();
    lblInstruction = label("lblInstruction", QStringLiteral("Official ") + formCaption
                                                  + QStringLiteral("  IRS Instructions"));
    // A link in blue on the screen's grey.
    lblInstruction->setStyleSheet(QStringLiteral("color: blue; background: rgb(224,224,224);"));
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

TextLook ScreenFrame::UsualLook(const QString& name)
{
    struct Usual {
        const char* name;
        TextLook look;
    };
    static const Usual usual[] = {
        {"lblFormYear", {std::nullopt, 21.75, true, false}},
        {"lblRecordUpdated", {std::nullopt, 9.75, true, false}},
        {"lblSSNMessage", {std::nullopt, 8.25, true, true}},
        {"lblInstruction", {ScreenFace::Arial, 9, true, true}},
        {"lblTaxCount", {std::nullopt, 8.25, true, false}},
        {"lblSelect", {std::nullopt, 6.75, true, false}},
        {"chkSSN", {std::nullopt, 8.25, true, false}},
    };
    // A name missing from the table, such as "cmdSave", falls through to an empty look: no face
    // and 0 points, so the control keeps what it takes from its screen.
    for (const Usual& each : usual) {
        if (name == QLatin1String(each.name))
            return each.look;
    }
    return {};
}

QList<QWidget*> ScreenFrame::frameControls() const
{
    // Timer1 is left out because it is no widget. The first entry is null as long as
    // lblRecordUpdated has not been set.
    return {lblRecordUpdated, cmdDelete, cmdCompPrint, cmdNew, cmdSave, chkSSN, lblFormYear, lblSSNMessage,
            lblInstruction, lblTaxCount, lblSelect, cboAmount};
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
    // Save is not touched here, so it stays enabled as enterNewMode left it, while Delete stays
    // off until other code enables it.
    cmdCompPrint->setEnabled(true);
    cmdNew->setText(QStringLiteral("&New"));
    cmdNew->setEnabled(true);
    cmdDelete->setText(QStringLiteral("&Delete"));
    cmdDelete->setEnabled(false);
}

void ScreenFrame::setDeleteCaption(const QString& caption)
{
    cmdDelete->setText(caption);
    // An empty palette drops any colour set on the button itself, so it draws in the inherited
    // colours again.
    cmdDelete->setPalette(QPalette());
}

void ScreenFrame::showSsnMessageFor(const QString& tin)
{
    // Three characters are enough to tell: "000-12-3456" gives "000" and "00-1234567" gives "00-",
    // while "001-23-4567" gives "001" and hides the message. A TIN shorter than three characters
    // hides it too.
    const QString head = tin.left(3);
    lblSSNMessage->setVisible(head == QLatin1String("000") || head == QLatin1String("00-"));
}
