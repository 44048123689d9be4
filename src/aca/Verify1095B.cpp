/*
 * Decides whether a 1095-B screen may be saved, reading its box values without changing them.
 * Verify1095B follows the form from top to bottom and stops at the first failing check.
 * CheckBox11EIN both judges and rewrites its box, and the covered lines go to CheckCoveredLines
 * with a description of this form's rules. Messages, focus and the rewritten EIN travel back in
 * the outcome for the caller to act on.
 */
#include "Verify1095B.h"

#include "Boxes1095B.h"
#include "CoveredChecks.h"
#include "ReturnValues.h"
#include "TinFormats.h"

namespace {

const QString kTitle = QStringLiteral("1095-B");

Message information(const QString& text)
{
    return Message::fromStyle(text, int(MsgIcon::Information) + int(MsgButtons::OKOnly), kTitle);
}

bool anyEmpty(const ReturnValues& values, const QStringList& boxes)
{
    // The text is not trimmed, so a box holding only blanks counts as filled.
    for (const QString& name : boxes) {
        if (values.text(name).isEmpty())
            return true;
    }
    return false;
}

Verify1095BOutcome failed(const Message& message, const QString& focus = {})
{
    Verify1095BOutcome outcome;
    outcome.messages << message;
    outcome.focus = focus;
    return outcome;
}

} // namespace

std::optional<Message> CheckIssuerRequired(const QString& origin)
{
    if (origin.left(1) != u"E")
        return std::nullopt;
    return information(QStringLiteral("Issuer or Other Coverage Provider is required."));
}

Box11Check CheckBox11EIN(const QString& text, EinPrefixLookup& prefixes)
{
    Box11Check check;
    check.text = text;
    // Dashes go first, so 12-3456789 and 123456789 both measure nine characters, and an entry of
    // dashes alone passes as empty.
    check.text.remove(u'-');
    if (check.text.isEmpty())
        return check;
    if (check.text.size() != 9) {
        check.messages << information(QStringLiteral("You have entered an invalid EIN in Box 11. Please enter a valid EIN."));
        check.invalid = true;
    }
    // A wrong length does not return early: the text is still formatted and its prefix looked up,
    // so one entry can bring both messages, length first.
    check.text = FormatEIN(check.text);
    if (!IsValidEIN(check.text, prefixes)) {
        check.messages << InvalidEINMessage();
        check.invalid = true;
    }
    return check;
}

Verify1095BOutcome Verify1095B(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    const QString ssn = values.text(QStringLiteral("txt_SSN"));
    // APPLIED FOR counts as no number, so it needs a date of birth just as an empty SSN does.
    if ((ssn.isEmpty() || ssn == u"APPLIED FOR") && values.text(QStringLiteral("txt_DOB")).isEmpty())
        return failed(information(QStringLiteral("Please enter valid Date of birth for policy holder.")),
                      QStringLiteral("txt_DOB"));
    const QString origin = values.text(QStringLiteral("cboCode"));
    if (origin.trimmed().isEmpty())
        return failed(information(QStringLiteral("Box 8 is required.")));
    const QString code = origin.left(1);
    if (code == u"A" && anyEmpty(values, EmployerBoxes1095B()))
        return failed(information(QStringLiteral(
                          "You have selected code A on line 8.  Part II: Employer Sponsored Coverage is required.")),
                      QStringLiteral("txtCompName"));
    // A code outside A to F passes this test and the one above, so neither part is demanded for
    // it.
    if (code.size() == 1 && code.at(0) >= u'B' && code.at(0) <= u'F' && anyEmpty(values, IssuerBoxes1095B()))
        return failed(information(QStringLiteral("Part III:  Issuer/Other Coverage Provider is required.")),
                      QStringLiteral("txtIssuerPostal"));
    Verify1095BOutcome outcome;
    const Box11Check ein = CheckBox11EIN(values.text(QStringLiteral("txtCompEIN")), prefixes);
    // Set before the verdict is read, so the caller gets the rewritten text even when box 11
    // fails.
    outcome.employerEin = ein.text;
    if (ein.invalid) {
        outcome.messages = ein.messages;
        return outcome;
    }
    CoveredChecksParams lines;
    lines.FirstLine = 23;
    lines.LastLine = 40;
    lines.Part = QStringLiteral("Part IV");
    lines.Title = kTitle;
    lines.FirstLineNeedsEntry = true;
    lines.EveryLineRefusesBoth = true;
    lines.NameRequired = &MsgCoveredNameRequired1095B;
    lines.SsnOrDob = &MsgCoveredTinOrDobRequired1095B;
    // Only the message is taken over from the failure, so the focus stays where it is.
    if (const std::optional<CheckFailure> failure = CheckCoveredLines(lines, values)) {
        outcome.messages << failure->message;
        return outcome;
    }
    outcome.passed = true;
    return outcome;
}

Message MsgCoveredNameRequired1095B(const QString& label)
{
    return Message::fromStyle(label + QStringLiteral("a Name of the covered individual is required."),
                              int(MsgButtons::OKOnly), QStringLiteral("Name is required"));
}

Message MsgCoveredTinOrDobRequired1095B(const QString& label)
{
    return Message::fromStyle(QStringLiteral("When adding a covered individual the SSN or Date of Birth is required.  "
                                             "Please enter either the SSN ")
                                  + label + QStringLiteral("b or Date of Birth in ") + label
                                  + QStringLiteral("c to continue."),
                              int(MsgButtons::OKOnly), QStringLiteral("SSN or Date of Birth Required"));
}
