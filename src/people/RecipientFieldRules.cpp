/*
 * Composes the recipient's name lines, filters typed keys and decides what happens when the TIN
 * box is left, all without a window. The TIN's length carries meaning throughout: 10 characters is
 * a laid-out EIN such as "12-3456789", 11 an SSN such as "123-45-6789" or the text "APPLIED FOR".
 * Results go back as values, and only RecipientTinBoxLeft talks to the user, through the prompter.
 */
#include "RecipientFieldRules.h"

#include <QStringList>

#include "Prompter.h"
#include "TextHelpers.h"
#include "TinFormats.h"

namespace {

const QChar kBackspace(8);

void refuse(Prompter& prompter, const QString& text, const QString& title)
{
    Message message;
    message.text = text;
    message.title = title;
    message.icon = MsgIcon::Critical;
    prompter.show(message);
}

// Digits only (blanks round them allowed): a TIN the box lays out. Signs, points and
// letters are not.
bool isPlainNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Nothing but blanks is no number; without this test the loop would find no bad character and
    // accept it.
    if (trimmed.isEmpty())
        return false;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The general name filter: ! " # $ % ( ) * + / : ; < = > ? @ [ \ ] ^ _ ` { | } ~.
bool generalNameFilterDrops(QChar key)
{
    // The gaps between the ranges are what a name may hold: & (38), the apostrophe (39), comma,
    // hyphen and period (44 to 46), digits and letters. Control keys such as Backspace (8) lie
    // below 33 and pass too.
    const ushort c = key.unicode();
    return (c >= 33 && c <= 37) || (c >= 40 && c <= 43) || c == 47 || (c >= 58 && c <= 64)
        || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}

} // namespace

QString RecipientNameList(const QString& tin, const QString& lastName, const QString& firstName,
                          const QString& middleInitial, const QString& name2, const QString& current)
{
    const QString last = lastName.trimmed();
    const QString first = firstName.trimmed();
    const QString company = name2.trimmed();
    const QString& initial = middleInitial;
    const QString blank = QStringLiteral(" ");
    QString list;
    if (tin.size() == 10) {
        // With a company name, "12-3456789" and "Acme" give "12-3456789     Acme"; the personal
        // name is then left out altogether.
        list = tin + QStringLiteral("     ");
        if (!company.isEmpty())
            list += company;
        else
            list += last + QStringLiteral(", ") + first + blank + initial;
    } else if (tin.size() == 11) {
        list = tin + QStringLiteral("   ");
        // The comma appears only when both last and first name are present. "Doe", "Ann", "B"
        // without a company become "Doe, Ann B", the trailing blank being cut at the end.
        if (last.isEmpty() && !first.isEmpty())
            list += first + blank + initial + blank + company;
        else if (!last.isEmpty() && first.isEmpty())
            list += last + blank + company;
        else if (last.isEmpty() && first.isEmpty())
            list += company;
        else
            list += last + QStringLiteral(", ") + first + blank + initial + blank + company;
    } else {
        list = current;
    }
    return list.trimmed();
}

QString RecipientFullName(const QString& firstName, const QString& middleInitial, const QString& lastName,
                          const QString& suffix)
{
    QStringList parts;
    for (const QString& part : {firstName, middleInitial, lastName, suffix}) {
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    }
    return parts.join(QLatin1Char(' '));
}

bool NameKeyDropped(QChar key, bool payerEditFromForm, bool payerEditFromMaster, const QString& formKey)
{
    bool dropped = false;
    // The two flags are tested independently, so with both true, as at start-up, no key is
    // dropped, and with both false either test can drop it.
    if (!payerEditFromForm && generalNameFilterDrops(key))
        dropped = true;
    if (!payerEditFromMaster) {
        if (generalNameFilterDrops(key))
            dropped = true;
        // The general filter lets the ampersand through, so "W2" needs this test of its own.
        if (formKey == QLatin1String("W2") && key == QLatin1Char('&'))
            dropped = true;
    }
    return dropped;
}

bool IsValidEmployeeName(const QString& name)
{
    // An empty name passes, since it holds no forbidden character; whoever needs a name must test
    // for that separately.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|@!$%^=+~`[]{};&()_");
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

QString InvalidEmployeeNameMessage()
{
    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("Invalid Employee Name.") + lineBreak + lineBreak
        + QStringLiteral("Employee Name may only contain A-Z, numbers 0-9, ") + lineBreak
        + QStringLiteral("hyphens, periods, and apostrophes.");
}

std::optional<QChar> LetterBoxKey(QChar key)
{
    // Backspace arrives as a key like any other and must pass, or the box could not be corrected.
    if (key == kBackspace)
        return key;
    if ((key >= QLatin1Char('A') && key <= QLatin1Char('Z')) || (key >= QLatin1Char('a') && key <= QLatin1Char('z')))
        return key.toUpper();
    return std::nullopt;
}

RecipientTinOutcome RecipientTinBoxLeft(const QString& text, TinKind kind, EinPrefixLookup& prefixes,
                                        Prompter& prompter)
{
    RecipientTinOutcome outcome;
    outcome.tin = text;
    if (text.isEmpty())
        return outcome;
    // Dashes go first so that a number already laid out is accepted again. This branch returns
    // without a message and with accepted still false, so "APPLIED FOR" starts no TIN look-up.
    if (!isPlainNumber(StripDashes(text))) {
        outcome.tin = AppliedForText();
        outcome.chooseEin = true;
        return outcome;
    }
    if (kind == TinKind::EIN)
        outcome.tin = FormatEIN(text);
    else if (kind == TinKind::SSN)
        outcome.tin = FormatSSN(text);
    // Measured after the layout: a full EIN has 9 digits and a dash, 10 characters, and a full SSN
    // 9 digits and two dashes, 11. The refused text stays in outcome.tin.
    if (kind == TinKind::EIN && outcome.tin.size() < 10) {
        refuse(prompter, QStringLiteral("Please enter a valid EIN."), QStringLiteral("Invalid EIN"));
        return outcome;
    }
    if (kind == TinKind::SSN && outcome.tin.size() < 11) {
        refuse(prompter, QStringLiteral("Please enter a valid SSN."), QStringLiteral("Invalid SSN"));
        return outcome;
    }
    // From here the length picks the rules, not the chosen kind; the lengths above already agree
    // with the kind when one is chosen.
    if (outcome.tin.size() == 11 && !IsValidSSN(outcome.tin)) {
        ShowInvalidSSN(prompter);
        return outcome;
    }
    if (outcome.tin.size() == 10 && !IsValidEIN(outcome.tin, prefixes)) {
        ShowInvalidEIN(prompter);
        return outcome;
    }
    outcome.accepted = true;
    return outcome;
}
