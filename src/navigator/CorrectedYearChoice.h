#pragma once

#include <QString>

// The W-3C screen's choice of the corrected year (cboYear): the navigator's lower list
// shows that year's W-2Cs.
class CorrectedYearChoice {
public:
    virtual ~CorrectedYearChoice() = default;
    // The year chosen; empty when none is.
    virtual QString CorrectedYear() const = 0;
    // cboYear emptied.
    virtual void ClearYearChoice() = 0;
};
