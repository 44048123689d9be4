#include "UserEntry.h"

#include "BoxTable.h"
#include "ReturnForm.h"

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

QString named(QChar c)
{
    if (c == u' ')
        return QStringLiteral("a blank");
    return u'"' + QString(c) + u'"';
}

} // namespace

UserEntry JudgeUserEntry(const Box& box, int typedLimit, const QString& before, const QString& after)
{
    // What the user entered stands between the part both texts begin with and the part
    // both end with.
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    const QString entered = after.mid(head, after.size() - head - tail);

    UserEntry entry;
    entry.text = after;
    entry.caret = after.size() - tail;
    if (entered.isEmpty())
        return entry;
    QString kept;
    for (const QChar c : entered) {
        if (isControl(c))
            continue;
        if (box.TakesPastedText) {
            kept.append(c);
            continue;
        }
        const std::optional<QChar> typed = box.keyFiltered(c);
        if (!typed || isControl(*typed)) {
            entry.verdict = UserEntry::Verdict::Character;
            entry.character = c;
            return entry;
        }
        kept.append(*typed);
    }
    entry.text = after.left(head) + kept + after.right(tail);
    entry.caret = head + kept.size();
    if (!kept.isEmpty() && typedLimit > 0 && entry.text.size() > typedLimit)
        entry.verdict = UserEntry::Verdict::TooLong;
    return entry;
}

Message UserEntryRefusal(const ReturnForm& form, const Box& box, const UserEntry& entry)
{
    const int style = int(MsgIcon::Exclamation) + int(MsgButtons::OKOnly);
    const bool amount = IsAmountKind(box.Kind);
    if (entry.verdict == UserEntry::Verdict::TooLong) {
        if (amount)
            return form.AmountRefusal;
        return Message::fromStyle(QStringLiteral("The text was not entered: this box takes at most ")
                                      + QString::number(form.typedLimit(box)) + QStringLiteral(" characters."),
                                  style, form.Caption);
    }
    QString text;
    if (box.Kind == BoxKind::SignedAmount)
        text = QStringLiteral("The text was not entered: an amount takes only digits, a decimal point and a minus "
                              "sign, not ")
               + named(entry.character) + u'.';
    else if (amount)
        text = QStringLiteral("The text was not entered: an amount takes only digits and a decimal point, not ")
               + named(entry.character) + u'.';
    else
        text = QStringLiteral("The text was not entered: this box does not take ") + named(entry.character) + u'.';
    return Message::fromStyle(text, style, form.Caption);
}
