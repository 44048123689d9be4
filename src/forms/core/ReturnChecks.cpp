#include "ReturnChecks.h"

#include "AmountBox.h"
#include "ReturnValues.h"
#include "TinFormats.h"

namespace {

// Keeps the message a shared routine shows, so a check can hand it back instead.
class MessageCapture : public Prompter {
public:
    MsgResult show(const Message& message) override
    {
        captured = message;
        return MsgResult::OK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    Message captured;
};

} // namespace

void ShowCheckFailure(Prompter& prompter, const CheckFailure& failure)
{
    prompter.show(failure.message);
}

Message StopMessage(const QString& text, const QString& title)
{
    return Message::fromStyle(text, int(MsgIcon::Critical) + int(MsgButtons::OKOnly), title);
}

std::optional<CheckFailure> CheckRecipientTin(const QString& tin, const QString& box, EinPrefixLookup& prefixes)
{
    if (tin == u"APPLIED FOR")
        return std::nullopt;
    MessageCapture capture;
    if (tin.size() == 11 && !IsValidSSN(tin)) {
        ShowInvalidSSN(capture);
        return CheckFailure{capture.captured, box};
    }
    if (tin.size() == 10 && !IsValidEIN(tin, prefixes)) {
        ShowInvalidEIN(capture);
        return CheckFailure{capture.captured, box};
    }
    return std::nullopt;
}

bool AnyAmountEntered(const ReturnValues& values, const QStringList& amountBoxes, const QString& correctedBox)
{
    for (const QString& box : amountBoxes) {
        if (AmountEntered(values.text(box)))
            return true;
    }
    return !values.text(correctedBox).isEmpty();
}

std::optional<QString> IncompleteRecipientBox(const ReturnValues& values, const RecipientBoxes& boxes)
{
    const qsizetype tinLength = values.text(boxes.Tin).size();
    if (tinLength != (values.TinIsSsn ? 11 : 10))
        return boxes.Tin;
    const bool noName2 = values.text(boxes.Name2).isEmpty();
    if (noName2 && values.text(boxes.LastName).isEmpty())
        return boxes.LastName;
    if (noName2 && values.text(boxes.FirstName).isEmpty())
        return boxes.FirstName;
    if (values.text(boxes.CityLine).isEmpty())
        return boxes.CityLine;
    if (values.text(boxes.Address).isEmpty())
        return boxes.Address;
    return std::nullopt;
}

QString RequiredFieldsText(bool payerNameEmpty, bool amountEntered)
{
    QStringList lines;
    if (payerNameEmpty) {
        lines << QStringLiteral("- Payer name is required.") << QStringLiteral("- Payer address 1 is required.")
              << QStringLiteral("- Payer city is required.") << QStringLiteral("- Payer State is required.")
              << QStringLiteral("- Payer ZIP is required.") << QStringLiteral("- Payer phone is required.")
              << QStringLiteral("- Payer Federal identification number is required.");
    }
    lines << QStringLiteral("- Recipient identification number is required.")
          << QStringLiteral("- Recipient name is required.") << QStringLiteral("- Recipient address 1 is required.")
          << QStringLiteral("- Recipient city is required.") << QStringLiteral("- Recipient State is required.")
          << QStringLiteral("- Recipient ZIP is required.");
    if (!amountEntered)
        lines << QStringLiteral("- Please enter at least one Amount.");
    return lines.join(QStringLiteral("\r\n"));
}

std::optional<CheckFailure> CheckStatePairs(const ReturnValues& values,
                                            const QList<QPair<QString, QString>>& codeAndNumberBoxes,
                                            const QString& title)
{
    for (const auto& [codeBox, numberBox] : codeAndNumberBoxes) {
        const QString code = values.text(codeBox);
        const QString number = values.text(numberBox);
        if (code.isEmpty() != number.isEmpty())
            return CheckFailure{StopMessage(QString::fromLatin1(kBox17Text), title), code.isEmpty() ? codeBox : numberBox};
    }
    return std::nullopt;
}
