#include "ReturnChecks.h"

#include <limits>

#include "AmountBox.h"
#include "AmountText.h"
#include "ReturnForm.h"
#include "ReturnValues.h"
#include "ShareCountKind.h"
#include "Cents.h"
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

std::optional<CheckFailure> CheckRecipientTin(const QString& tin, const QString& box, EinPrefixLookup& prefixes,
                                              bool appliedForPasses)
{
    if (appliedForPasses && tin == u"APPLIED FOR")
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

qint64 LeadingAmountCents(const QString& text)
{
    if (const std::optional<qint64> cents = StoredAmountCents(text))
        return *cents;
    // A text that is no amount counts nothing here: the box's own check refuses it, when
    // the box is left right after the form's rules, and before a save.
    if (ReadAmountText(text).reading != AmountText::Reading::TooLarge)
        return 0;
    // Too large to read: past every limit a rule compares with, on the side of its sign.
    const QString bare = text.trimmed();
    return bare.startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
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
        if (!line.PairCheckOnSave)
            continue;
        const QString code = values.text(line.CodeBox);
        const QString number = values.text(line.NumberBox);
        if (code.isEmpty() != number.isEmpty())
            return CheckFailure{StopMessage(line.PairText, title), code.isEmpty() ? line.CodeBox : line.NumberBox};
    }
    return std::nullopt;
}

std::optional<CheckFailure> CheckAmountBoxes(const ReturnForm& form, const ReturnValues& values)
{
    for (const Box& box : form.Boxes->boxes()) {
        if (box.Kind == BoxKind::ShareCount && !ShareCountKind().reads(values.text(box.Name)))
            return CheckFailure{NotAShareCountMessage(form.Caption), box.Name};
        if (!IsAmountKind(box.Kind))
            continue;
        // A stored amount keeps its sign, in a box that types none too.
        switch (SavedAmountFault(values.text(box.Name), form.AmountDigits)) {
        case AmountLeave::Fault::None: break;
        case AmountLeave::Fault::TooLarge: return CheckFailure{form.AmountRefusal, box.Name};
        case AmountLeave::Fault::NotAnAmount: return CheckFailure{form.notAnAmountRefusal(), box.Name};
        }
    }
    return std::nullopt;
}

namespace {

// Every check before saving in its order; `fromCrossChecks` tells whether the failure is
// one of the form's own.
std::optional<CheckFailure> checksInOrder(const ReturnForm& form, const ReturnValues& values,
                                         EinPrefixLookup& prefixes, bool& fromCrossChecks)
{
    if (std::optional<CheckFailure> tin =
            CheckRecipientTin(values.text(form.TinBox), form.TinBox, prefixes, form.AppliedForPasses))
        return tin;
    // An amount box holding more than the form takes, or what is no amount, and a share
    // count box holding what is no share count, are refused as leaving the box refuses it.
    if (std::optional<CheckFailure> amount = CheckAmountBoxes(form, values))
        return amount;
    const QStringList amountBoxes = form.Boxes->amountBoxes();
    const bool amountEntered =
        form.AmountEnteredTest
            ? form.AmountEnteredTest(values)
            : AnyAmountEntered(values, amountBoxes, form.CorrectedCountsAsAmount ? form.CorrectedBox : QString());
    if (const std::optional<QString> incomplete = IncompleteRecipientBox(form, values)) {
        const bool payerNameEmpty = values.text(form.PayerNameBox).isEmpty();
        return CheckFailure{StopMessage(form.RequiredFields.text(payerNameEmpty, amountEntered), form.Caption),
                            *incomplete};
    }
    const bool isVoid = !form.VoidBox.isEmpty() && !values.text(form.VoidBox).isEmpty();
    if (!isVoid && !amountEntered) {
        const QString text = form.NoAmountText.isEmpty() ? QString::fromLatin1(kNoAmountText) : form.NoAmountText;
        return CheckFailure{StopMessage(text, form.Caption), amountBoxes.isEmpty() ? QString() : amountBoxes.first()};
    }
    if (form.CrossChecks) {
        if (std::optional<CheckFailure> own = form.CrossChecks(values)) {
            fromCrossChecks = true;
            return own;
        }
    }
    if (std::optional<CheckFailure> states = CheckStatePairs(values, form.Lines.States, form.Caption))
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

} // namespace

std::optional<CheckFailure> VerifyReturn(const ReturnForm& form, const ReturnValues& values,
                                         EinPrefixLookup& prefixes)
{
    // A form's own check replaces the shared steps, never the amount rule: what is no
    // amount, or more than the form takes, is refused on every form, before the rest.
    if (form.OwnVerify) {
        if (std::optional<CheckFailure> amount = CheckAmountBoxes(form, values))
            return amount;
        return form.OwnVerify(values, prefixes);
    }
    bool fromCrossChecks = false;
    std::optional<CheckFailure> failure = checksInOrder(form, values, prefixes, fromCrossChecks);
    if (failure && !fromCrossChecks && !form.ChecksMoveFocus)
        failure->box.clear();
    return failure;
}
