#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

class DBObj;

// The W-3C's state part, worked out from the payer's W-2Cs of a corrected year: the
// states it offers and, for one state or for all, box d, boxes g and j and the state
// and local amounts of boxes 16 to 19.

// StateListW3C: the blank entry, then each state code of line 1 or 2 of the W-2Cs of
// that EIN and year (completed or not) once, in order. Empty when there is no employer.
std::optional<QStringList> StateListW3C(DBObj& db, const QString& employerName, const QString& ein,
                                        const QString& year);

// The amounts of boxes 16 to 19, previously reported then correct: state wages, state
// tax, local wages, local tax.
enum W3CStateAmount { StateWages, StateTax, LocalWages, LocalTax, CorrStateWages, CorrStateTax, CorrLocalWages,
                      CorrLocalTax, StateAmountCount };

struct W3CStateFigures {
    QString StateName;        // txtStateName: the state of the payer's state ID row
    QString StateId;          // txtStateID
    QString IncorrectState;   // txtIncorrState
    QString IncorrectStateId; // txtIncorr_StateID: as previously reported on the W-2Cs
    qint64 FormCount = 0;     // box d: completed W-2Cs (twice for one with the state on both lines)
    std::array<qint64, StateAmountCount> Cents{};
};

// cboState_Click's figures for the state chosen (blank: every state together), over the
// completed W-2Cs of the EIN and year (the state IDs over every W-2C). None when a read failed.
std::optional<W3CStateFigures> StateTotalsW3C(DBObj& db, const QString& ein, const QString& year,
                                              const QString& state);

// A box's text of a total: empty for zero, "1,234.50" otherwise; a count of zero is empty.
QString W3CStateAmountText(qint64 cents);
QString W3CFormCountText(qint64 count);
