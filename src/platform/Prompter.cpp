#include "Prompter.h"

#include "AppInfo.h"

Message Message::fromStyle(const QString& text, int style, const QString& title)
{
    Message message;
    message.text = text;
    message.title = title;
    const int buttons = style & 0x7;
    message.buttons = buttons <= 5 ? static_cast<MsgButtons>(buttons) : MsgButtons::OKOnly;
    const int icon = style & 0x70;
    switch (icon) {
    case 16:
    case 32:
    case 48:
    case 64:
        message.icon = static_cast<MsgIcon>(icon);
        break;
    default:
        message.icon = MsgIcon::None;
    }
    message.defaultButton = (style & 0x300) >> 8;
    return message;
}

int Message::style() const
{
    return static_cast<int>(buttons) + static_cast<int>(icon) + 256 * defaultButton;
}

QList<MsgResult> Message::buttonResults() const
{
    switch (buttons) {
    case MsgButtons::OKOnly:
        return {MsgResult::OK};
    case MsgButtons::OKCancel:
        return {MsgResult::OK, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
    case MsgButtons::YesNoCancel:
        return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::YesNo:
        return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::RetryCancel:
        return {MsgResult::Retry, MsgResult::Cancel};
    }
    return {MsgResult::OK};
}

QString Message::shownTitle() const
{
    return title.isEmpty() ? AppInfo::title() : title;
}

MsgResult Prompter::msgBox(const QString& text, int style, const QString& title)
{
    return show(Message::fromStyle(text, style, title));
}
