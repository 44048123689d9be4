/*
 * Works out which margins and section heights a run takes from the user's offset texts. forRun()
 * first decides from the paper and the form whether margins, sections or both are affected, then
 * reads the texts and fills in the result. With neither affected it returns an empty alignment
 * without reading a text, so a bad text is no error there.
 */
#include "ReportAlignment.h"

#include <cmath>

namespace {

// Twips texts as numbers; none when a text is no number.
struct Offsets {
    qreal top = 0;
    qreal bottom = 0;
    qreal left = 0;
};

// Surrounding spaces are dropped and the decimal sign must be a point: " 300.5 " gives 300.5,
// while "300,5" and an empty text give nothing.
std::optional<qreal> number(const QString& text)
{
    bool ok = false;
    const qreal value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void setMargins(ReportAlignment& alignment, const Offsets& offsets)
{
    if (offsets.top > 1)
        alignment.topMargin = std::round(offsets.top);
    if (offsets.left > 1)
        alignment.leftMargin = std::round(offsets.left);
}

void setSections(ReportAlignment& alignment, const Offsets& offsets)
{
    if (offsets.top > 1)
        alignment.gh1 = offsets.top;
    if (offsets.bottom > 1)
        alignment.gf1 = offsets.bottom;
    if (offsets.left > 1)
        alignment.leftMargin = std::round(offsets.left);
}

} // namespace

std::optional<ReportAlignment> ReportAlignment::forRun(const ReportRequest& request, AlignmentRunner runner,
                                                       ReportError* error)
{
    ReportAlignment alignment;
    const PaperChoice& paper = request.paper;
    const bool aligns = runner == AlignmentRunner::Preview ? paper.preprinted || paper.outsource : !paper.laser;
    if (!aligns)
        return alignment;

    const QString& key = request.form.formKey;
    const bool w2 = key == QLatin1String("W2");
    const bool corrections = key == QLatin1String("W2C") || key == QLatin1String("W3C");
    const bool health = key == QLatin1String("1095B") || key == QLatin1String("1095C") || key == QLatin1String("1094C");
    const bool marginRows = (w2 && !request.form.twoUp) || corrections
                            || (runner == AlignmentRunner::Preview && health);
    const bool sectionRow = ((w2 && request.form.twoUp) || (!w2 && !corrections))
                            && (runner == AlignmentRunner::Print || !request.form.irsApproval);
    if (!marginRows && !sectionRow)
        return alignment;

    const std::optional<qreal> top = number(request.offsets.top);
    const std::optional<qreal> left = number(request.offsets.left);
    // The bottom text is read only for the section rows; a run that sets margins alone cannot fail
    // on it.
    const std::optional<qreal> bottom = sectionRow ? number(request.offsets.bottom) : std::optional<qreal>(0);
    if (!top || !left || !bottom) {
        if (error)
            *error = {ReportError::TypeMismatch, QStringLiteral("Type mismatch")};
        return std::nullopt;
    }
    const Offsets offsets{*top, *bottom, *left};
    if (marginRows)
        setMargins(alignment, offsets);
    // Both steps can run, as in an aligned 1095B preview without irsApproval: top 2.6 then gives
    // topMargin 3 and gh1 2.6, while bottom 1 leaves gf1 unset.
    if (sectionRow)
        setSections(alignment, offsets);
    return alignment;
}
