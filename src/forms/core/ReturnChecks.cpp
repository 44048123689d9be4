#include "ReturnChecks.h"

#include "AmountBox.h"
#include "ReturnForm.h"
#include "ReturnValues.h"
#include "TextHelpers.h"
#include "TinFormats.h"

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
    if (tin.size() == 11 && !IsValidSSN(tin))
        return CheckFailure{InvalidSSNMessage(), box};
    if (tin.size() == 10 && !IsValidEIN(tin, prefixes))
        return CheckFailure{InvalidEINMessage(), box};
    return std::nullopt;
}

bool AnyAmountEntered(const ReturnValues& values, const QStringList& amountBoxes, const QString& correctedBox)
{
    for (const QString& box : amountBoxes) {
        if (AmountEntered(values.text(box)))
            return true;
    }
    return !correctedBox.isEmpty() && !values.text(correctedBox).isEmpty();
}

std::optional<QString> IncompleteRecipientBox(const ReturnForm& form, const ReturnValues& values)
{
    const qsizetype tinLength = values.text(form.TinBox).size();
    if (tinLength != (values.TinIsSsn ? 11 : 10))
        return form.TinBox;
    const bool noName2 = form.Name2Box.isEmpty() || values.text(form.Name2Box).isEmpty();
    if (noName2 && values.text(form.LastNameBox).isEmpty())
        return form.LastNameBox;
    if (noName2 && values.text(form.FirstNameBox).isEmpty())
        return form.FirstNameBox;
    if (values.text(form.CityLineBox).isEmpty())
        return form.CityLineBox;
    if (values.text(form.AddressBox).isEmpty())
        return form.AddressBox;
    return std::nullopt;
}

std::optional<CheckFailure> CheckStatePairs(const ReturnValues& values, const QList<StateLine>& lines,
                                            const QString& title)
{
    for (const StateLine& line : lines) {
        const QString code = values.text(line.CodeBox);
        const QString number = values.text(line.NumberBox);
        if (code.isEmpty() != number.isEmpty())
            return CheckFailure{StopMessage(line.PairText, title), code.isEmpty() ? line.CodeBox : line.NumberBox};
    }
    return std::nullopt;
}

std::optional<CheckFailure> CheckAmountTexts(const ReturnForm& form, const ReturnValues& values)
{
    // An amount box holding what is no amount, or more than the form takes, is refused
    // as leaving the box refuses it.
    for (const Box& box : form.Boxes->boxes()) {
        if (!IsAmountKind(box.Kind))
            continue;
        const QString text = RemoveCommas(values.text(box.Name)).trimmed();
        if (!text.isEmpty()
            && (!IsAmountText(text, box.Kind == BoxKind::SignedAmount) || AmountTooLong(text, form.AmountDigits)))
            return CheckFailure{form.AmountRefusal, box.Name};
    }
    return std::nullopt;
}

std::optional<CheckFailure> VerifyReturn(const ReturnForm& form, const ReturnValues& values,
                                         EinPrefixLookup& prefixes)
{
    if (form.Checks) {
        if (std::optional<CheckFailure> amounts = CheckAmountTexts(form, values))
            return amounts;
        return form.Checks(values);
    }
    if (std::optional<CheckFailure> tin = CheckRecipientTin(values.text(form.TinBox), form.TinBox, prefixes))
        return tin;
    if (std::optional<CheckFailure> amounts = CheckAmountTexts(form, values))
        return amounts;
    const QStringList amountBoxes = form.Boxes->amountBoxes();
    const bool amountEntered = AnyAmountEntered(values, amountBoxes, form.CorrectedBox);
    if (const std::optional<QString> incomplete = IncompleteRecipientBox(form, values)) {
        const bool payerNameEmpty = values.text(form.PayerNameBox).isEmpty();
        return CheckFailure{StopMessage(form.RequiredFields.text(payerNameEmpty, amountEntered), form.Caption),
                            *incomplete};
    }
    const bool isVoid = !form.VoidBox.isEmpty() && !values.text(form.VoidBox).isEmpty();
    if (!isVoid && !amountEntered)
        return CheckFailure{StopMessage(QString::fromLatin1(kNoAmountText), form.Caption),
                            amountBoxes.isEmpty() ? QString() : amountBoxes.first()};
    if (form.CrossChecks) {
        if (std::optional<CheckFailure> own = form.CrossChecks(values))
            return own;
    }
    if (std::optional<CheckFailure> states =
            CheckStatePairs(values, form.Lines.States, form.Caption))
        return states;
    for (const CodeAmountGroup& group : form.Lines.CodeAmounts) {
        for (const auto& [codeBox, amountBox] : group.Pairs) {
            const bool code = !values.text(codeBox).trimmed().isEmpty();
            const bool amount = !values.text(amountBox).trimmed().isEmpty();
            if (code != amount)
                return CheckFailure{StopMessage(group.PairText, form.Caption), code ? amountBox : codeBox};
        }
    }
    return std::nullopt;
}
