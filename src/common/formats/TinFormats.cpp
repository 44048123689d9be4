#include "TinFormats.h"

#include <QDate>
#include <QVarLengthArray>

#include <array>
#include <initializer_list>

#include "Prompter.h"
#include "TextHelpers.h"

namespace {

struct Separator {
    qsizetype afterLength;
    const char* text;
};

// Lays out the digits of `text` behind `opening`, one at a time, appending a separator
// as soon as the result reaches its length and stopping at `stopLength` (0: never).
QString layOutDigits(const QString& text, const char* opening,
                     std::initializer_list<Separator> separators, qsizetype stopLength)
{
    // Laid out in a buffer of its own and made a text once: every TIN and telephone of a
    // large import passes here.
    QVarLengthArray<char16_t, 64> result;
    for (const char* c = opening; *c; ++c)
        result.append(char16_t(*c));
    for (const QChar digit : text) {
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
            continue;
        result.append(digit.unicode());
        for (const Separator& separator : separators) {
            if (result.size() == separator.afterLength) {
                for (const char* c = separator.text; *c; ++c)
                    result.append(char16_t(*c));
            }
        }
        if (stopLength > 0 && result.size() >= stopLength)
            break;
    }
    return QString(reinterpret_cast<const QChar*>(result.constData()), result.size());
}

bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

constexpr std::array<const char*, 12> kRefusedSsns = {
    "219-09-9999", "078-05-1120", "123-45-6789", "111-11-1111",
    "222-22-2222", "333-33-3333", "444-44-4444", "555-55-5555",
    "666-66-6666", "777-77-7777", "888-88-8888", "999-99-9999",
};

constexpr std::array<const char*, 18> kNonParticipatingStates = {
    "FL", "AK", "IL", "IA", "KY", "NV", "NH", "OK", "OR",
    "PA", "RI", "SD", "TN", "TX", "WA", "WV", "WY", "NY",
};

QString trimmedBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString FormatSSN(const QString& text)
{
    return layOutDigits(text, "", {{3, "-"}, {6, "-"}}, 11);
}

QString FormatEIN(const QString& text)
{
    return layOutDigits(text, "", {{2, "-"}}, 10);
}

QString FormatPhone(const QString& text)
{
    return layOutDigits(text, "(", {{4, ") "}, {9, "-"}}, 14);
}

QString FormatZip(const QString& text)
{
    return layOutDigits(text, "", {{5, "-"}}, 0);
}

QString FormatDate(const QString& text)
{
    QString result = layOutDigits(text, "", {{2, "/"}, {5, "/"}}, 10);
    if (result.size() == 10) {
        const QString pattern = QStringLiteral("MM/dd/yyyy");
        const QDate date = QDate::fromString(result, pattern);
        if (date.isValid())
            result = date.toString(pattern);
    }
    return result;
}

bool IsSSNLayout(const QString& ssn)
{
    if (ssn.size() != 11 || ssn.at(3) != QLatin1Char('-') || ssn.at(6) != QLatin1Char('-'))
        return false;
    const QStringView text(ssn);
    return allDigits(text.mid(0, 3)) && allDigits(text.mid(4, 2)) && allDigits(text.mid(7, 4));
}

bool IsValidSSN(const QString& ssn, bool employee)
{
    if (!IsSSNLayout(ssn))
        return false;
    const QStringView area = QStringView(ssn).mid(0, 3);
    const QStringView group = QStringView(ssn).mid(4, 2);
    const QStringView serial = QStringView(ssn).mid(7, 4);
    if (area == u"000" || area == u"666" || group == u"00" || serial == u"0000")
        return false;
    for (const char* refused : kRefusedSsns) {
        if (ssn == QLatin1String(refused))
            return false;
    }
    if (employee && ssn.at(0) == QLatin1Char('9'))
        return false;
    return true;
}

Message InvalidSSNMessage(bool employee)
{
    QString text = QStringLiteral("Please enter a valid SSN.\n"
                                  "\n"
                                  "- SSN could not be: \n"
                                  "  * First 3-digit: 666.\n"
                                  "  * 000-XX-XXXX,  XXX-00-XXXX,  XXX-XX-0000.\n"
                                  "  * 123-45-6789,  219-09-9999,  078-05-1120.\n"
                                  "  * 111-11-1111,  222-22-2222,  333-33-3333, etc.\n");
    if (employee) {
        text += QStringLiteral("\n"
                               "SSA does not accept Social Security Numbers that begin "
                               "with the number 9.\n"
                               "Please enter a valid employee Social Security Number.\n");
    }
    return Message::fromStyle(text, static_cast<int>(MsgIcon::Critical), QStringLiteral("Invalid SSN"));
}

void ShowInvalidSSN(Prompter& prompter, bool employee)
{
    prompter.show(InvalidSSNMessage(employee));
}

bool IsValidEIN(const QString& ein, EinPrefixLookup& prefixes)
{
    const QString prefix = trimmedBlanks(ein.left(2));
    try {
        return prefixes.hasPrefix(prefix);
    } catch (...) {
        return false;
    }
}

Message InvalidEINMessage()
{
    return Message::fromStyle(QStringLiteral("Please enter a valid EIN."), static_cast<int>(MsgIcon::Critical),
                              QStringLiteral("Invalid EIN"));
}

void ShowInvalidEIN(Prompter& prompter)
{
    prompter.show(InvalidEINMessage());
}

bool IsListedState(const QString& code)
{
    for (const char* state : kNonParticipatingStates) {
        if (code == QLatin1String(state))
            return false;
    }
    return true;
}

bool Code14NeedsAmount(const QString& code)
{
    return code == QLatin1String("1B") || code == QLatin1String("1C")
        || code == QLatin1String("1D") || code == QLatin1String("1E");
}
