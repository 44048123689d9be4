#pragma once

#include <QString>

#include <optional>

#include "ReturnChecks.h"

struct ReturnValues;

// The check before saving of the covered-individual lines of a health-coverage return,
// shared by the 1095-C (Part III, lines 17-34) and the 1095-B (Part IV, lines 23-40).
// Lines are walked in order and the first line that breaks a rule ends the check.
// A name, SSN, date or month mark is tested for empty (untrimmed); the name's skip test
// and the all-12-months mark for blank.
struct CoveredChecksParams {
    int FirstLine = 17;
    int LastLine = 34;
    QString Part;    // "Part III" in the month message
    QString Title;   // the month message's title
    // The first line must hold a name, an SSN or a date of birth, tested before all else.
    bool FirstLineNeedsEntry = false;
    // The first line refuses an SSN together with a date of birth.
    bool FirstLineRefusesBoth = false;
    // Every named line refuses an SSN together with a date of birth.
    bool EveryLineRefusesBoth = false;
    Message (*NameRequired)(const QString& label) = nullptr;
    Message (*SsnOrDob)(const QString& label) = nullptr;
};

// The first failing line's message (the focus stays where it is); none when every line
// passes.
std::optional<CheckFailure> CheckCoveredLines(const CoveredChecksParams& params, const ReturnValues& values);
