#pragma once

#include <QChar>
#include <QString>

#include <optional>

class EinPrefixLookup;
class Prompter;

// The field rules of the payer screen that need no window: the TIN box and the EIN/SSN
// choice, the masked telephone, SSN and ZIP boxes, the address checks of New and Save,
// the completeness check of a loaded payer and the composed city line.

// "APPLIED FOR": the TIN of a payer whose number is not issued yet; it counts as an EIN.
QString AppliedForText();

// Which kind of number the TIN box holds (the EIN and SSN options; None when neither
// is chosen).
enum class TinKind { None, EIN, SSN };

// What leaving the TIN box or choosing a TIN kind does to the screen. Unset members
// leave their control as it is.
struct TinOutcome {
    QString tin;                          // the TIN box's text afterwards
    std::optional<TinKind> choose;        // the option to select
    bool clearSsnBox = false;             // empty the second (SSN) box
    bool clearTypeAndKind = false;        // empty the payer type and employer kind lists
    std::optional<bool> typeAndKindEnabled;
    std::optional<bool> selfEmployed;     // tick or untick the self-employed box
    bool settled = false;                 // the number was accepted: blink off, normal background
};

// Leaving a non-empty TIN box: text with letters becomes "APPLIED FOR" under the EIN
// option; digits are laid out as an EIN or an SSN and checked (prefix list, SSN rules,
// length), each refusal shown through `prompter` without moving the focus. An empty
// text changes nothing.
TinOutcome TinBoxLeft(const QString& text, TinKind kind, EinPrefixLookup& prefixes, Prompter& prompter);
// Choosing the EIN option: the TIN laid out as an EIN; fewer than ten characters are
// refused. Nothing happens for an empty TIN or "APPLIED FOR".
TinOutcome EinChosen(const QString& text, Prompter& prompter);
// Choosing the SSN option: "APPLIED FOR" selects EIN again; otherwise the TIN laid out
// as an SSN, type and kind emptied; fewer than eleven characters are refused.
TinOutcome SsnChosen(const QString& text, Prompter& prompter);

// The masked boxes rebuild their whole text on every accepted key.
enum class MaskKind { Phone, Ssn, Zip };
struct MaskedText {
    QString text;
    qsizetype cursor = 0;
};
// The text after typing `key` at `cursor` over a selection of `selectionLength`
// characters, formatted for the box and cut to `maxLength` (0: no limit). No value
// when the key is not accepted (the box then keeps its text). Backspace is not
// handled here: it passes through unformatted.
std::optional<MaskedText> MaskedKey(MaskKind kind, const QString& text, qsizetype cursor,
                                    qsizetype selectionLength, QChar key, qsizetype maxLength = 0);

// The address block of the payer screen as its boxes show it.
struct PayerAddressFields {
    QString name;
    QString address1;
    QString city;
    QString state;
    QString zip;
    QString province;
    QString postal;
    QString phone;
    QString countryName;   // "UNITED STATES", "CANADA", another country's name
};

enum class PayerCommand { New, Save };
enum class PayerScreenMode { Edit, Add };

// A refused address block: the message (question icon, title "Payer Data") and
// whether the blink timer then points at the empty field.
struct AddressRefusal {
    QString message;
    bool blink = true;
};

// The address checks New and Save run before they write, in their order, with the
// messages of each command and mode; the first failure is answered.
std::optional<AddressRefusal> CheckPayerAddress(const PayerAddressFields& fields, PayerCommand command,
                                                PayerScreenMode mode);

// A loaded payer with its TIN as stored and the contact name.
struct LoadedPayerFields {
    PayerAddressFields address;
    QString tin;
    QString ssn;
    QString contactName;
};
// True when a loaded payer lacks a first address line, a city, the state and ZIP of a
// US address, the province and postal code of a Canadian one, the postal code of
// another foreign one (Hong Kong excepted), a telephone, a TIN or a contact name.
bool LoadedPayerIncomplete(const LoadedPayerFields& payer);

// The parts of the one-line city, state and ZIP form the return tables copy.
struct CityLineParts {
    QString city;
    QString state;
    QString zip;
    QString province;
    QString locale;
    QString postal;
    QString countryName;
};
// The city line the loader composes (the locale and the postal code of a foreign
// address run together); a party without a country name is in the United States.
QString LoadedCityLine(const CityLineParts& parts);
// The city line New and Save compose in edit mode: the city, the province and the
// locale through QuoteForSql; New leaves a foreign address's locale out.
QString TidiedCityLine(const CityLineParts& parts, PayerCommand command);

// Which entry screen's payer block Save refreshes for the navigator's form key.
enum class EntryScreenRefresh { None, SetCompInfo, PopulatePayerInPartIII };
EntryScreenRefresh EntryScreenRefreshFor(const QString& formKey);
