#include "MessageBoxPrompter.h"

#include "DialogOwner.h"
#include "WaitMs.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QMessageBox::StandardButton standardButton(MsgResult result)
{
    switch (result) {
    case MsgResult::OK:
        return QMessageBox::Ok;
    case MsgResult::Cancel:
        return QMessageBox::Cancel;
    case MsgResult::Abort:
        return QMessageBox::Abort;
    case MsgResult::Retry:
        return QMessageBox::Retry;
    case MsgResult::Ignore:
        return QMessageBox::Ignore;
    case MsgResult::Yes:
        return QMessageBox::Yes;
    case MsgResult::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageBoxPrompter::MessageBoxPrompter(QWidget* mainWindow)
    : m_mainWindow(mainWindow)
{
}

void MessageBoxPrompter::setMainWindow(QWidget* mainWindow)
{
    m_mainWindow = mainWindow;
}

QWidget* MessageBoxPrompter::owner() const
{
    return DialogOwner(m_mainWindow);
}

MsgResult MessageBoxPrompter::show(const Message& message)
{
    // A modal box runs an event loop, which must not happen inside a transaction: a
    // message that only informs waits until the transaction has ended.
    if (!EventProcessingAllowed() && message.buttons == MsgButtons::OKOnly) {
        RunWhenEventProcessingAllowed([this, message, owner = QPointer<QWidget>(message.owner)] {
            // The box stands over its window where that is still there.
            Message later = message;
            later.owner = owner;
            show(later);
        });
        return MsgResult::OK;
    }
    QMessageBox box(boxIcon(message.icon), message.shownTitle(), message.text,
                    QMessageBox::NoButton, message.owner ? message.owner : owner());
    const QList<MsgResult> results = message.buttonResults();
    QMap<QAbstractButton*, MsgResult> resultOf;
    bool relabelled = false;
    for (int i = 0; i < results.size(); ++i) {
        QPushButton* button = box.addButton(standardButton(results.at(i)));
        const auto label = message.labels.constFind(results.at(i));
        if (label != message.labels.constEnd() && *label != button->text()) {
            button->setText(*label);
            relabelled = true;
        }
        resultOf.insert(button, results.at(i));
        if (i == message.defaultButton)
            box.setDefaultButton(button);
    }
    // The style's picture of a standard button tells what that button meant ("No" is a
    // stop sign); on a button that now says something else it would tell the wrong
    // thing, so a box with new labels shows its buttons alike, without pictures.
    if (relabelled) {
        for (QAbstractButton* button : box.buttons())
            button->setIcon(QIcon());
    }
    if (!message.iconFile.isEmpty() && QFileInfo::exists(message.iconFile))
        box.setWindowIcon(QIcon(message.iconFile));
    if (message.position.x() + message.position.y() > 0)
        box.move(message.position);

    box.exec();
    const auto pressed = resultOf.constFind(box.clickedButton());
    if (pressed != resultOf.constEnd())
        return *pressed;
    // Closed without a button: the set's Cancel, or its only button.
    return results.contains(MsgResult::Cancel) ? MsgResult::Cancel : results.last();
}

QString MessageBoxPrompter::inputBox(const QString& prompt, const QString& title,
                                     const QString& defaultText)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(owner(), title.isEmpty() ? Message{}.shownTitle() : title,
                                               prompt, QLineEdit::Normal, defaultText, &accepted);
    return accepted ? text : QString();
}
