#pragma once

// The parts of the 1095-B screen the navigator fills or empties on their own.
class CoverageParts1095B {
public:
    virtual ~CoverageParts1095B() = default;
    // Part III's issuer boxes from the chosen payer.
    virtual void PopulatePayerInPartIII() = 0;
    // Clear1095B_Part2: the employer boxes emptied.
    virtual void ClearEmployerPart() = 0;
    // Clear1095B_Part3: the issuer boxes emptied.
    virtual void ClearIssuerPart() = 0;
};
