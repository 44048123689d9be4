#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

#include "ValueKind.h"

class EinPrefixLookup;

// A TIN as a file gives one. It is in a shape a file gives a TIN in when it is nine digits
// among dashes, points, slashes or blanks ("123-45-6789", "12.3456789", "123 45 6789"),
// eight digits alone (a leading zero a spreadsheet dropped), "APPLIED FOR" in any letter
// case, or masked (X, *, #) in a TIN's groups ("XXX-XX-1234", "XX-XXXXXXX") or in nine
// characters without groups ("*****1234"); blanks at either end aside. A TIN is read as it
// spells (ValueSpelling): an en dash or a minus sign is a dash, a no-break space a blank,
// a full-width digit its digit. Its stored form has its slashes, and where the TIN may be
// applied for its points and the blanks between its groups too, as dashes.
class TinKind : public ValueKind {
public:
    // `appliedFor`: a TIN that holds no digit ("N/A", "PENDING") is stored "APPLIED FOR":
    // the recipient has applied for one. One that holds a digit is never applied for,
    // whatever else it holds ("SSN 234567890", "234-56-789O", "XXX-XX-1234"): it stays as
    // written, for the TIN rules to name. Off, every text that is no TIN stays as it stands.
    explicit TinKind(bool appliedFor = false) : m_appliedFor(appliedFor) {}

    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype size) const override { return std::max<qsizetype>(size, 11); }
    QString holds() const override;
    // The stored form is the value as it spells with separators made dashes and blanks cut
    // at its ends; only a value without a digit becomes "APPLIED FOR".
    bool keepsDigits() const override { return true; }

    // Whether a text is in a shape a file gives a TIN in.
    static bool shaped(QStringView raw);
    // Whether a TIN's stored form is one the recipient has applied for.
    static bool appliedForText(QStringView stored);

    // What the TIN rules find in a stored TIN.
    enum class Fault : quint8 {
        None,
        NotInProperFormat,   // no dash where an SSN or an EIN has its first
        Incorrect,           // a dash there, but not the length of that layout
        Invalid,             // laid out, but no number anyone holds
    };
    // The rules of an SSN or an EIN (ddd-dd-dddd or dd-ddddddd), the first that applies:
    // ten characters without a dash third, or a dash neither third nor fourth: not in
    // proper format; a dash third but not ten characters, or fourth but not eleven:
    // incorrect; an SSN the SSA could not have issued, or an EIN of a prefix the IRS does
    // not assign (`prefixes`) or of other characters than digits: invalid.
    static Fault fault(const QString& stored, EinPrefixLookup& prefixes);
    // The rules of an SSN alone: shorter than ddd-dd-dddd incorrect, no dash fourth not in
    // proper format, longer incorrect, then an SSN the SSA could not have issued invalid.
    static Fault ssnFault(const QString& stored);
    // The same with "APPLIED FOR" and an EIN not in proper format: no dash fourth (or
    // shorter than four characters) first, then eleven characters, then a valid SSN.
    static Fault ssnLayoutFault(const QString& stored);

private:
    bool m_appliedFor;
};

// A TIN that is an SSN: stored ddd-dd-dddd, its digits (read as it spells) laid out again
// whatever separator (a dash, a point, a slash, a blank) stands alone between its groups,
// and from no more digits than an SSN has: a text of more than nine digits, one holding
// any other character ("N/A", a masked "XXX-XX-1234"), or one whose separators are no
// groups' ("410 - 12 - 1190", "410--12-1191", "-410121192", as a text file's TIN is judged
// too), stays as it stands, for the TIN rules to refuse, never cut to nine or made into
// another. "APPLIED FOR" stays. Fewer digits give a shorter layout ("123-45-678").
class SsnKind : public ValueKind {
public:
    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype size) const override { return std::max<qsizetype>(size, 11); }
    QString holds() const override;
    // An SSN is laid out from at most nine digits into "ddd-dd-dddd", which has room for
    // nine; any other value is stored as it stands.
    bool keepsDigits() const override { return true; }
};

// A TIN that is an EIN: stored dd-ddddddd as SsnKind lays out an SSN, from eight or nine
// digits among separators ("12345678" is "12-345678"); any other text stays as it stands.
class EinKind : public ValueKind {
public:
    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype size) const override { return std::max<qsizetype>(size, 10); }
    QString holds() const override;
};
