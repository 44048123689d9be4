/*
 * Turns the texts of the payer screen's boxes into decisions that the screen then carries out. The
 * TIN functions show their own refusals through the Prompter and return a TinOutcome, while
 * CheckPayerAddress shows nothing and hands its message back. Masked keys rebuild the box's text
 * and caret, and the city line functions join address parts into one line. No screen state is
 * stored between calls, so the caller passes the current texts each time.
 */
#include "PayerFieldRules.h"

#include <QStringList>

#include "Prompter.h"
#include "TextHelpers.h"
#include "TinFormats.h"
#include "TypedCaret.h"
#include "UnitedStates.h"

namespace {

// Compared exactly, case included, so a country name in small letters is handled as another
// foreign country.
const QString kUnitedStates = QStringLiteral("UNITED STATES");
const QString kCanada = QStringLiteral("CANADA");
const QString kHongKong = QStringLiteral("HONG KONG");

const QString kFullAddress = QStringLiteral("Please enter full address for the payer.");

void showRefusal(Prompter& prompter, const QString& text, const QString& title)
{
    Message message;
    message.text = text;
    message.title = title;
    message.icon = MsgIcon::Critical;
    prompter.show(message);
}

void refuseEin(Prompter& prompter)
{
    showRefusal(prompter, QStringLiteral("Please enter a valid EIN."), QStringLiteral("Invalid EIN"));
}

void refuseSsn(Prompter& prompter)
{
    showRefusal(prompter, QStringLiteral("Please enter a valid SSN."), QStringLiteral("Invalid SSN"));
}

// Plain digits, blanks round them allowed; anything else (letters, signs, points) is not
// a number the TIN box lays out.
bool isPlainNumber(const QString& text)
{
    // Only the ends are trimmed: " 123 " passes, "12 3" fails at the inner blank, and blanks alone
    // are no number.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool acceptedMaskKey(MaskKind kind, QChar key)
{
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
        return true;
    if (key == QLatin1Char('-'))
        return true;
    return kind == MaskKind::Phone
        && (key == QLatin1Char('(') || key == QLatin1Char(')') || key == QLatin1Char(' '));
}

QString formatted(MaskKind kind, const QString& text)
{
    switch (kind) {
    case MaskKind::Phone:
        return FormatPhone(text);
    case MaskKind::Ssn:
        return FormatSSN(text);
    case MaskKind::Zip:
        return FormatZip(text);
    }
    return text;
}

}

QString AppliedForText()
{
    return QStringLiteral("APPLIED FOR");
}

TinOutcome TinBoxLeft(const QString& text, TinKind kind, EinPrefixLookup& prefixes, Prompter& prompter)
{
    TinOutcome outcome;
    outcome.tin = text;
    if (text.isEmpty())
        return outcome;
    // The dashes go first, because isPlainNumber would refuse the one in 12-3456789. Blanks alone
    // also fail the test and become "APPLIED FOR".
    if (!isPlainNumber(StripDashes(text))) {
        outcome.tin = AppliedForText();
        outcome.clearSsnBox = true;
        outcome.choose = TinKind::EIN;
        outcome.typeAndKindEnabled = false;
        outcome.selfEmployed = false;
        return outcome;
    }
    // The layout comes before the check, so IsValidEIN sees the text the box will show. On a
    // refusal the laid-out text is still returned and the SSN box still emptied, but
    // typeAndKindEnabled and selfEmployed stay unset and settled stays false.
    if (kind == TinKind::EIN) {
        outcome.clearSsnBox = true;
        outcome.tin = FormatEIN(text);
        if (!IsValidEIN(outcome.tin, prefixes)) {
            ShowInvalidEIN(prompter);
            return outcome;
        }
        outcome.typeAndKindEnabled = true;
        outcome.selfEmployed = false;
    }
    if (kind == TinKind::SSN) {
        outcome.tin = FormatSSN(text);
        if (!IsValidSSN(outcome.tin)) {
            ShowInvalidSSN(prompter);
            return outcome;
        }
        outcome.selfEmployed = true;
        outcome.typeAndKindEnabled = false;
    }
    // An EIN in full has nine digits and one dash, ten characters (12-3456789); an SSN has two
    // dashes, so eleven (123-45-6789). A shorter number overwrites the switches set above.
    if (kind == TinKind::EIN && outcome.tin.size() < 10) {
        refuseEin(prompter);
        outcome.typeAndKindEnabled = false;
        outcome.selfEmployed = false;
    }
    if (kind == TinKind::SSN && outcome.tin.size() < 11) {
        refuseSsn(prompter);
        outcome.typeAndKindEnabled = false;
        outcome.selfEmployed = false;
    }
    outcome.settled = true;
    return outcome;
}

// Unlike TinBoxLeft this checks the length alone, with no prefix lookup, and never sets settled.
// The box gets the laid-out text even when it is refused.
TinOutcome EinChosen(const QString& text, Prompter& prompter)
{
    TinOutcome outcome;
    outcome.tin = text;
    if (text.isEmpty() || text == AppliedForText())
        return outcome;
    outcome.tin = FormatEIN(StripDashes(text));
    if (outcome.tin.size() >= 10) {
        outcome.typeAndKindEnabled = true;
    } else {
        refuseEin(prompter);
        outcome.typeAndKindEnabled = false;
        outcome.selfEmployed = false;
    }
    return outcome;
}

TinOutcome SsnChosen(const QString& text, Prompter& prompter)
{
    TinOutcome outcome;
    outcome.tin = text;
    if (text.isEmpty())
        return outcome;
    if (text == AppliedForText()) {
        outcome.choose = TinKind::EIN;
        return outcome;
    }
    outcome.tin = FormatSSN(StripDashes(text));
    if (outcome.tin.size() >= 11) {
        // The lists are emptied only for a number of full length; a refused one disables them with
        // their choice kept.
        outcome.clearTypeAndKind = true;
        outcome.typeAndKindEnabled = false;
    } else {
        refuseSsn(prompter);
        outcome.typeAndKindEnabled = false;
        outcome.selfEmployed = false;
    }
    return outcome;
}

std::optional<MaskedText> MaskedKey(MaskKind kind, const QString& text, qsizetype cursor,
                                    qsizetype selectionLength, QChar key, qsizetype maxLength)
{
    if (!acceptedMaskKey(kind, key))
        return std::nullopt;
    // Both values are clamped to the text, so a caret past the end appends. With "12345", cursor
    // 2, selection 2 and key 9, typedUpTo is "129", the rest is "5", and "1295" goes to the
    // formatter.
    const qsizetype start = qBound(qsizetype(0), cursor, text.size());
    const qsizetype selected = qBound(qsizetype(0), selectionLength, text.size() - start);
    const QString typedUpTo = text.left(start) + key;
    MaskedText result;
    result.text = formatted(kind, typedUpTo + text.mid(start + selected));
    if (maxLength > 0 && result.text.size() > maxLength)
        result.text.truncate(maxLength);
    // The cut comes first, so the caret is worked out against the text the box will hold. It can't
    // simply be cursor + 1, since formatting may put signs in front of it.
    result.cursor = CaretAfterTypedDigits(typedUpTo, result.text);
    return result;
}

std::optional<AddressRefusal> CheckPayerAddress(const PayerAddressFields& fields, PayerCommand command,
                                                PayerScreenMode mode)
{
    const bool edit = mode == PayerScreenMode::Edit;
    const bool save = command == PayerCommand::Save;
    const bool us = fields.countryName == kUnitedStates;
    const bool canada = fields.countryName == kCanada;
    auto refuse = [](const QString& message, bool blink = true) {
        return std::optional<AddressRefusal>(AddressRefusal{message, blink});
    };

    // The name is asked for only in Add mode, the phone (the last check) only in Edit mode.
    if (!edit && fields.name.isEmpty())
        return refuse(QStringLiteral("Please enter a name for the payer."));
    if (fields.address1.isEmpty())
        return refuse(kFullAddress);
    // The placeholder "City" counts as empty in any mix of capitals; "ST" and "ZIP" below are
    // matched only as written.
    if (fields.city.isEmpty() || fields.city.toUpper() == QLatin1String("CITY"))
        return refuse(save ? QStringLiteral("Please enter a city for the payer.") : kFullAddress);
    const QString state = fields.state.trimmed();
    if (us && (state.isEmpty() || state == QLatin1String("ST"))) {
        return refuse(edit && !save ? QStringLiteral("Please select a state for the payer.")
                                    : QStringLiteral("Please select a valid State."));
    }
    if (us && (fields.zip == QLatin1String("ZIP") || fields.zip.size() < 5)) {
        if (edit)
            return refuse(save ? QStringLiteral("Please enter a vaild zip code for the payer.") : kFullAddress);
        return refuse(QStringLiteral("Please enter valid zip code for the payer."));
    }
    // In Add mode this refusal comes without the blink. Past this point a Canadian address has a
    // province, which the edit check below relies on to ask for its postal code.
    if (canada && fields.province.isEmpty())
        return refuse(QStringLiteral("Please select a valid Province."), edit);
    // Edit mode goes by the province box, whatever the country; Add mode goes by the country.
    if (edit) {
        if (!fields.province.isEmpty() && fields.postal.isEmpty())
            return refuse(kFullAddress);
    } else if (canada && fields.postal.isEmpty()) {
        return refuse(save ? QStringLiteral("Please enter a valid postal code for the payer.") : kFullAddress);
    }
    // An empty country name needs a postal code too, since it equals none of the constants.
    const bool postalRequired = fields.countryName != kHongKong && !us && !(save && !edit && canada);
    if (postalRequired && fields.postal.isEmpty())
        return refuse(kFullAddress);
    if (edit && fields.phone.isEmpty())
        return refuse(QStringLiteral("Please enter a valid phone number."));
    return std::nullopt;
}

// Tests emptiness only, without the placeholder and length tests of CheckPayerAddress, and shows
// no message. An empty country name counts as foreign and so needs a postal code.
bool LoadedPayerIncomplete(const LoadedPayerFields& payer)
{
    const PayerAddressFields& a = payer.address;
    const bool us = a.countryName == kUnitedStates;
    const bool canada = a.countryName == kCanada;
    return a.address1.isEmpty() || a.city.isEmpty() || (us && a.state.isEmpty()) || (us && a.zip.isEmpty())
        || (canada && a.province.isEmpty()) || (canada && a.postal.isEmpty())
        || (a.postal.isEmpty() && a.countryName != kHongKong && !us) || a.phone.isEmpty()
        || (payer.tin.isEmpty() && payer.ssn.isEmpty()) || payer.contactName.isEmpty();
}

QString LoadedCityLine(const CityLineParts& p)
{
    if (IsUnitedStates(p.countryName))
        return p.city + QStringLiteral(", ") + p.state + QStringLiteral(" ") + p.zip;
    if (p.countryName == kCanada) {
        return p.city + QStringLiteral(", ") + p.province + QStringLiteral(", ") + p.postal + QStringLiteral(" ")
            + p.countryName;
    }
    // For BERN, BE, 3011 and SWITZERLAND this gives "BERN, BE3011 SWITZERLAND".
    return p.city + QStringLiteral(", ") + p.locale + p.postal + QStringLiteral(" ") + p.countryName;
}

// An empty country name is composed as a foreign address here, since the test is an exact match
// and not IsUnitedStates as in LoadedCityLine.
QString TidiedCityLine(const CityLineParts& p, PayerCommand command)
{
    const QString city = QuoteForSql(p.city);
    if (p.countryName == kUnitedStates)
        return city + QStringLiteral(", ") + p.state + QStringLiteral(" ") + p.zip;
    if (p.countryName == kCanada) {
        return city + QStringLiteral(", ") + QuoteForSql(p.province) + QStringLiteral(", ") + p.postal
            + QStringLiteral(" ") + p.countryName;
    }
    if (command == PayerCommand::New)
        return city + QStringLiteral(", ") + p.postal + QStringLiteral(" ") + p.countryName;
    return city + QStringLiteral(", ") + QuoteForSql(p.locale) + p.postal + QStringLiteral(" ") + p.countryName;
}

EntryScreenRefresh EntryScreenRefreshFor(const QString& formKey)
{
    // Built once, on the first call. Keys must match whole and in this case; an unknown or empty
    // key ends as None.
    static const QStringList withPayerBlock = {
        QStringLiteral("1098"),    QStringLiteral("1098E"),    QStringLiteral("1098T"),
        QStringLiteral("1099A"),   QStringLiteral("1099B"),    QStringLiteral("1099C"),
        QStringLiteral("1099CAP"), QStringLiteral("1099DIV"),  QStringLiteral("1099G"),
        QStringLiteral("1099INT"), QStringLiteral("1099LTC"),  QStringLiteral("1099MISC"),
        QStringLiteral("1099MSA"), QStringLiteral("1099OID"),  QStringLiteral("1099PATR"),
        QStringLiteral("1099Q"),   QStringLiteral("1099R"),    QStringLiteral("1099S"),
        QStringLiteral("3921"),    QStringLiteral("3922"),     QStringLiteral("5498"),
        QStringLiteral("5498ESA"), QStringLiteral("5498MSA"),  QStringLiteral("W2G"),
        QStringLiteral("W2"),      QStringLiteral("1095C"),
    };
    if (formKey == QLatin1String("1095B"))
        return EntryScreenRefresh::PopulatePayerInPartIII;
    return withPayerBlock.contains(formKey) ? EntryScreenRefresh::SetCompInfo : EntryScreenRefresh::None;
}
