/*
 * Walks the covered lines from FirstLine to LastLine and stops at the first failure. The cell
 * texts of a line are gathered into a Line, which lineCheck tests in a fixed order: missing name,
 * SSN against date of birth, then months. The caller's params supply the message builders and
 * decide which lines refuse an SSN beside a date.
 */
#include "CoveredChecks.h"

#include "Boxes1095C.h"
#include "ReturnValues.h"

namespace {

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

struct Line {
    int number;
    QString name, ssn, dob, all;
    bool anyMonth = false;
};

Line lineOf(const ReturnValues& values, int number)
{
    Line line{number, values.text(CoveredCellName(number, 0)), values.text(CoveredCellName(number, 1)),
              values.text(CoveredCellName(number, 2)), values.text(CoveredCellName(number, 3))};
    // One non-empty month is enough, and a cell holding just a blank counts, unlike in the
    // all-12-months cell.
    for (int index = 4; index < 16; ++index)
        line.anyMonth = line.anyMonth || !values.text(CoveredCellName(number, index)).isEmpty();
    return line;
}

std::optional<CheckFailure> lineCheck(const CoveredChecksParams& params, const Line& line)
{
    const QString label = QStringLiteral("Line ") + QString::number(line.number);
    const bool first = line.number == params.FirstLine;
    const bool allEmpty = line.name.isEmpty() && line.ssn.isEmpty() && line.dob.isEmpty();
    if (first && params.FirstLineNeedsEntry && allEmpty)
        return CheckFailure{params.NameRequired(label), QString()};
    if ((!line.ssn.isEmpty() || !line.dob.isEmpty()) && line.name.isEmpty())
        return CheckFailure{params.NameRequired(label), QString()};
    // Marks on a later line without name, SSN or date ask for the name here; otherwise the
    // blank-name exit below would let them pass.
    if (!first && allEmpty && (!blank(line.all) || line.anyMonth))
        return CheckFailure{params.NameRequired(label), QString()};
    if (blank(line.name))
        return std::nullopt;
    const bool bothEmpty = line.ssn.isEmpty() && line.dob.isEmpty();
    const bool bothFilled = !line.ssn.isEmpty() && !line.dob.isEmpty();
    const bool refusesBoth = params.EveryLineRefusesBoth || (first && params.FirstLineRefusesBoth);
    if (bothEmpty || (refusesBoth && bothFilled))
        return CheckFailure{params.SsnOrDob(label), QString()};
    if (blank(line.all) && !line.anyMonth)
        return CheckFailure{
            Message::fromStyle(QStringLiteral("Please check at least one month of coverage in ") + params.Part
                                   + QStringLiteral(", ") + label + u'.',
                               int(MsgIcon::Critical) + int(MsgButtons::OKOnly), params.Title),
            QString()};
    return std::nullopt;
}

} // namespace

std::optional<CheckFailure> CheckCoveredLines(const CoveredChecksParams& params, const ReturnValues& values)
{
    for (int number = params.FirstLine; number <= params.LastLine; ++number) {
        if (std::optional<CheckFailure> failure = lineCheck(params, lineOf(values, number)))
            return failure;
    }
    return std::nullopt;
}
