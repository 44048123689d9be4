#pragma once

#include <optional>

#include "ReportError.h"
#include "ReportRequest.h"

// The runners that move a layout by the user's alignment.
enum class AlignmentRunner {
    Preview,   // PreviewTaxForm: aligns on pre-printed or outsourced paper
    Print,     // PrintTaxForm: aligns unless the paper is blank
};

// The alignment inputs a run sets, in twips; an input left unset keeps the layout's own
// value.
struct ReportAlignment {
    std::optional<qreal> topMargin;
    std::optional<qreal> leftMargin;
    std::optional<qreal> gh1;   // the section above each form
    std::optional<qreal> gf1;   // the section below each form

    // The inputs a run of `runner` sets for the request's form choice and paper. Rows
    // of the rules apply one after another; each input is set only when its text, read
    // as a number, is above 1: margins rounded to whole twips, section heights as read.
    // ReportError::TypeMismatch in `error` (and no value) when a text it reads is no number.
    static std::optional<ReportAlignment> forRun(const ReportRequest& request, AlignmentRunner runner,
                                                 ReportError* error);
};
