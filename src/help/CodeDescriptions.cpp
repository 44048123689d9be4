/*
 * Builds the two texts that explain the codes of Form 1095-C, each with a list of phrases to
 * emphasize. Both public functions work alike: joinEntries() makes one string of the entries, and
 * marks() pairs each phrase with a style. Emphasis is thus given by wording and not by position,
 * so a heading changed in the text has to be changed in the phrase list too. Nothing is kept
 * between calls; each call builds its result anew.
 */
#include "CodeDescriptions.h"

#include <QStringList>

namespace {

// The blank line stands between entries only, and the single line break is added once at the end:
// the entries "a" and "b" give "a", an empty line, "b" and a line break. An empty list would still
// give that one line break.
QString joinEntries(const QStringList& entries)
{
    return entries.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

// Gives one style to the whole list and keeps its order. It does not check that a phrase occurs in
// the text, so a misspelt one raises no error here. A text with two styles calls this once for
// each style and joins the results.
QList<Emphasis> marks(const QStringList& phrases, EmphasisStyle style)
{
    QList<Emphasis> result;
    for (const QString& phrase : phrases)
        result.append({phrase, style});
    return result;
}

} // namespace

// The text is fixed: figures such as 9.5% and the year 2015 are part of the wording and follow no
// setting or chosen tax year. Bold is the only style used here.
EmphasizedText Code14Description()
{
    // Each entry is one list item written as several adjacent literals, which the language joins
    // with nothing between them. The blank that ends a piece is therefore the only space between
    // two words: without it, "offered to " and "full-time" would run together. Entries hold no
    // line break at their end, because joinEntries() puts those in.
    const QStringList entries{
        QStringLiteral("1A. Qualifying Offer: Minimum essential coverage providing minimum value offered to "
                       "full-time employee with employee contribution for self-only coverage equal to or less "
                       "than 9.5% mainland single federal poverty line and at least minimum essential coverage "
                       "offered to spouse and dependents."),
        QStringLiteral("1B. Minimum essential coverage providing minimum value offered to employee only."),
        QStringLiteral("1C. Minimum essential coverage providing minimum value offered to employee and at least "
                       "minimum essential coverage offered to dependent(s) (not spouse)."),
        QStringLiteral("1D. Minimum essential coverage providing minimum value offered to employee and at least "
                       "minimum essential coverage offered to spouse (not dependent(s))."),
        QStringLiteral("1E. Minimum essential coverage providing minimum value offered to employee and at least "
                       "minimum essential coverage offered to dependent(s) and spouse."),
        QStringLiteral("1F. Minimum essential coverage NOT providing minimum value offered to employee, or "
                       "employee and spouse or dependent(s), or employee, spouse and dependents."),
        QStringLiteral("1G. Offer of coverage to employee who was not a full-time employee for any month of the "
                       "calendar year and who enrolled in self-insured coverage for one or more months of the "
                       "calendar year."),
        QStringLiteral("1H. No offer of coverage (employee not offered any health coverage or employee offered "
                       "coverage that is not minimum essential coverage)."),
        QStringLiteral("1I. Qualifying Offer Transitions Relief 2015: Employee (and spouse or dependents) received "
                       "no offer of coverage, received an offer that is not a qualifying offer, or received a "
                       "qualifying offer for less than 12 months."),
    };
    // Each phrase repeats the start of its entry, punctuation included. The entries 1A and 1I have
    // a title that ends in a colon, so their phrases run through that colon; the other seven have
    // only the code and its full stop, such as "1B.".
    const QStringList bold{
        QStringLiteral("1A. Qualifying Offer:"), QStringLiteral("1B."), QStringLiteral("1C."),
        QStringLiteral("1D."), QStringLiteral("1E."), QStringLiteral("1F."), QStringLiteral("1G."),
        QStringLiteral("1H."), QStringLiteral("1I. Qualifying Offer Transitions Relief 2015:"),
    };
    // Fills the result in order: first the text, then its marks.
    return {joinEntries(entries), marks(bold, EmphasisStyle::Bold)};
}

// Built like Code14Description(), with italic as a second style. The entries refer to one another:
// both 2D and the note on 2F through 2H send the reader to 2E where the multiemployer relief
// applies. A change to one entry's wording can therefore make another one wrong.
EmphasizedText Code16Description()
{
    // Ten entries for nine codes, as the note on 2F through 2H is an entry of its own between 2H
    // and 2I and so gets empty lines around it. The second paragraph of 2D is instead part of the
    // 2D entry: it follows a single line break and starts with three blanks, which keeps it
    // visibly under its code.
    const QStringList entries{
        QStringLiteral("2A. Employee not employed during the month. Enter code 2A if the employee was not employed "
                       "on any day of the calendar month. Do not use code 2A for a month if the individual was an "
                       "employee of the employer on any day of the calendar month. Do not use code 2A for the "
                       "month during which an employee terminates employment with the employer."),
        QStringLiteral("2B. Employee not a full-time employee. Enter code 2B if the employee is not a full-time "
                       "employee for the month and did not enroll in minimum essential coverage, if offered for "
                       "the month. Enter code 2B also if the employee is a full-time employee for the month and "
                       "whose offer of coverage (or coverage if the employee was enrolled) ended before the last "
                       "day of the month solely because the employee terminated employment during the month (so "
                       "that the offer of coverage or coverage would have continued if the employee had not "
                       "terminated employment during the month). Also use this code for January 2015 if the "
                       "employee was offered health coverage no later than the first day of the first payroll "
                       "period that begins in January 2015 and the coverage offered was affordable for purposes "
                       "of the employer shared responsibility provisions under section 4980H and provided "
                       "minimum value."),
        QStringLiteral("2C. Employee enrolled in coverage offered. Enter code 2C for any month in which the "
                       "employee enrolled in health coverage offered by the employer for each day of the month, "
                       "regardless of whether any other code in Code Series 2 might also apply (for example, the "
                       "code for a section 4980H affordability safe harbor)."),
        QStringLiteral("2D. Employee in a section 4980H(b) Limited Non-Assessment Period. Enter code 2D for any "
                       "month during which an employee is in a Limited Non-Assessment Period for section "
                       "4980H(b).")
            + QLatin1Char('\n')
            + QStringLiteral("   If an employee is in an initial measurement period, enter code 2D (employee in a "
                             "section 4980H(b) Limited Non-Assessment Period) for the month, and not code 2B "
                             "(employee not a full-time employee). For an employee in a section 4980H(b) Limited "
                             "Non-Assessment Period for whom the employer is also eligible for the multiemployer "
                             "interim rule relief for the month code 2E, enter code 2E (multiemployer interim rule "
                             "relief) and not code 2D (employee in a Limited Non-Assessment Period)."),
        QStringLiteral("2E. Multiemployer interim rule relief. Enter code 2E for any month for which the "
                       "multiemployer interim guidance applies for that employee. This relief is described under "
                       "Offer of Health Coverage in the Definitions section of these instructions."),
        QStringLiteral("2F. Section 4980H affordability Form W-2 safe harbor. Enter code 2F if the employer used "
                       "the section 4980H Form W-2 safe harbor to determine affordability for purposes of section "
                       "4980H(b) for this employee for the year. If an employer uses this safe harbor for an "
                       "employee, it must be used for all months of the calendar year for which the employee is "
                       "offered health coverage."),
        QStringLiteral("2G. Section 4980H affordability federal poverty line safe harbor. Enter code 2G if the "
                       "employer used the section 4980H federal poverty line safe harbor to determine "
                       "affordability for purposes of section 4980H(b) for this employee for any month(s)."),
        QStringLiteral("2H. Section 4980H affordability rate of pay safe harbor. Enter code 2H if the employer "
                       "used the section 4980H rate of pay safe harbor to determine affordability for purposes of "
                       "section 4980H(b) for this employee for any month(s)."),
        QStringLiteral("Note. Codes 2F through 2H: Although employers may use the section 4980H affordability "
                       "safe harbors to determine affordability for purposes of the multiemployer interim "
                       "guidance, an employer eligible for the relief provided in the multiemployer interim "
                       "guidance for a month for an employee should enter code 2E (multiemployer interim rule "
                       "relief), and not a code for the section 4980H affordability safe harbors (codes 2F, 2G, "
                       "or 2H)."),
        QStringLiteral("2I. Non-calendar year transition relief applies to this employee. Enter code 2I if "
                       "non-calendar year transition relief for section 4980H(b) applies to this employee for the "
                       "month. See the instructions later under Section 4980H Transition Relief for 2015 and 2015 "
                       "Section 4980H(b) Transition Relief for Employers with Non-Calendar Year Plans (Form "
                       "1095-C, line 16, code 2I), for a description of this relief."),
    };
    // The full stop belongs to the phrase, as it tells a heading from a mention of the code. "2B."
    // occurs once in the text, at its heading, while the sentences say "code 2B if", "code 2B
    // also" or "code 2B (employee". Wording that ended a sentence with a code would add a second
    // match for that phrase.
    const QStringList bold{
        QStringLiteral("2A."), QStringLiteral("2B."), QStringLiteral("2C."), QStringLiteral("2D."),
        QStringLiteral("2E."), QStringLiteral("2F."), QStringLiteral("2G."), QStringLiteral("2H."),
        QStringLiteral("Note. Codes 2F through 2H:"), QStringLiteral("2I."),
    };
    // Both titles stand in one sentence of the 2I entry, which reads "for 2015 and 2015 Section
    // 4980H(b)". The first title ends with the first 2015 and the second begins with the other, so
    // the two do not overlap. The literals here are split at other places than in the entry, which
    // makes no difference once they are joined.
    const QStringList italic{
        QStringLiteral("Section 4980H Transition Relief for 2015"),
        QStringLiteral("2015 Section 4980H(b) Transition Relief for Employers with Non-Calendar Year Plans (Form "
                       "1095-C, line 16, code 2I)"),
    };
    // The bold marks come first, then the italic ones. No stretch of this text has both styles:
    // the second italic title contains "2I)", which the bold phrase "2I." does not match.
    return {joinEntries(entries), marks(bold, EmphasisStyle::Bold) + marks(italic, EmphasisStyle::Italic)};
}
