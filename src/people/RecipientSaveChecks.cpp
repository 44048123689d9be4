/*
 * Checks what the recipient screen shows before New or Save goes on, stopping at the first thing
 * wrong. CheckRecipientForSave builds one CheckRun and calls its steps in an order set by the
 * screen's mode and the pressed command; that order decides which message appears when several
 * things are wrong. The steps share m_result: the first failure shows its message and turns the
 * later ones into no-ops. Duplicate look-ups, the EIN prefix list and the messages come in through
 * parameters, the record is only read, and the focus target and blink request travel back in the
 * result.
 */
#include "RecipientSaveChecks.h"

#include <QStringList>

#include "Prompter.h"
#include "RecipientFieldRules.h"
#include "modEmployee.h"
#include "TinFormats.h"
#include "UnitedStates.h"

namespace {

const QString kTitle = QStringLiteral("Recipient Data");
const QString kAppliedFor = QStringLiteral("APPLIED FOR");
const QString kFullName = QStringLiteral("Please enter Full Name for this recipient/payee.");
const QString kAddress = QStringLiteral("Please complete recipient/payee's address.");
const QString kInUse = QStringLiteral("The TIN and the Name are currently in use.  Please try another.");

// One sequence of checks: each step runs only while all before it passed.
class CheckRun {
public:
    // Keeps references only, so the record, opener and helpers must outlive the run;
    // CheckRecipientForSave uses it as a local for that reason and returns the result by value.
    CheckRun(const RecipientRecord& recipient, const RecipientOpener& opener, RecipientDuplicates& duplicates,
             EinPrefixLookup& prefixes, Prompter& prompter)
        : f(recipient)
        , m_opener(opener)
        , m_duplicates(duplicates)
        , m_prefixes(prefixes)
        , m_prompter(prompter)
    {
    }

    bool failed() const { return !m_result.passed; }
    RecipientCheckResult result() const { return m_result; }

    // "APPLIED FOR" has 11 characters, the length of an SSN, so the length and pattern steps have
    // to ask this first or they would treat it as a number.
    bool tinAppliedFor() const { return f.txtSSN == kAppliedFor; }

    // Checks 1 and 2: a TIN for a named recipient.
    void tinPresent()
    {
        // Under the SSN option a record with neither name nor TIN passes here; the later length
        // test stops it, since 0 characters are not 11.
        fail(f.optSSN && (!f.txtFName.isEmpty() || !f.txtLName.isEmpty()) && f.txtSSN.isEmpty(),
             QStringLiteral("Please enter SSN for this recipient/payee."), MsgIcon::Critical, QStringLiteral("txtSSN"));
        fail(f.optEIN && f.txtSSN.isEmpty(), QStringLiteral("Please enter Federal ID for this recipient/payee."),
             MsgIcon::Critical, QStringLiteral("txtSSN"));
    }
    // Check 3 (New): a first or last name with an SSN.
    void ssnNameForNew()
    {
        // Differs from the Save variant in which names count: with an SSN and only the first name
        // "Ann", this one passes and ssnNameForSave refuses.
        fail(f.optSSN && !f.txtSSN.isEmpty() && f.txtLName.isEmpty() && f.txtFName.isEmpty(), kFullName,
             MsgIcon::Critical);
    }
    // Check 4 (Save): a last name or a second name line with an SSN.
    void ssnNameForSave()
    {
        fail(f.optSSN && !f.txtSSN.isEmpty() && f.txtLName.isEmpty() && f.txtName2.isEmpty(), kFullName,
             MsgIcon::Critical);
    }
    // Check 5: some name with an EIN.
    void einName()
    {
        fail(f.optEIN && !f.txtSSN.isEmpty() && !RecipientHasName(f.txtFName, f.txtLName, f.txtName2),
             QStringLiteral("Please enter Full Name and/or Company name for this recipient/payee."),
             MsgIcon::Critical);
    }
    // Check 6 with the pattern checks: the length of the chosen kind, then its rules.
    void tinLengthAndPattern()
    {
        if (failed() || tinAppliedFor())
            return;
        const QString wrongTin = QStringLiteral("Please enter correct TIN for this recipient/payee.");
        if (f.optSSN) {
            // The length is settled before the pattern, so a half-typed number gets the general
            // message and the pattern rules see only complete ones.
            fail(f.txtSSN.size() != 11, wrongTin, MsgIcon::Critical);
            if (failed())
                return;
            if (!IsValidSSN(f.txtSSN))
                failShown([](Prompter& p) { ShowInvalidSSN(p); });
        }
        if (f.optEIN && !failed()) {
            fail(f.txtSSN.size() != 10, wrongTin, MsgIcon::Critical);
            if (failed())
                return;
            // May read the prefix list from the data file, which is why a wrong length returns
            // before this point.
            if (!IsValidEIN(f.txtSSN, m_prefixes))
                failShown([](Prompter& p) { ShowInvalidEIN(p); });
        }
    }
    // Checks 7, 8 and the pattern checks of a new recipient.
    void newTin()
    {
        if (failed() || tinAppliedFor())
            return;
        // Length and option must agree: "12-3456789" under the SSN option is refused although it
        // is a complete EIN, and so is any number while neither option is set.
        const bool laidOut = (f.optEIN && f.txtSSN.size() == 10) || (f.optSSN && f.txtSSN.size() == 11);
        if (!laidOut) {
            // This is the one failure that also asks for a blink.
            m_result.blink = true;
            fail(true, QStringLiteral("Please enter correct SSN (or Fed. ID)."), MsgIcon::Exclamation,
                 QStringLiteral("txtSSN"));
            return;
        }
        if (failed())
            return;
        // The duplicate question comes before the pattern rules, so a number already in use is
        // reported as such first.
        fail(m_duplicates.countDupPerson(f.txtSSN), kInUse, MsgIcon::Exclamation, QStringLiteral("txtSSN"));
        if (failed())
            return;
        // The length alone can pick the rules here, because laidOut has tied 10 characters to the
        // EIN option and 11 to the SSN option.
        if (f.txtSSN.size() == 11 && !IsValidSSN(f.txtSSN))
            failShown([](Prompter& p) { ShowInvalidSSN(p); });
        else if (f.txtSSN.size() == 10 && !IsValidEIN(f.txtSSN, m_prefixes))
            failShown([](Prompter& p) { ShowInvalidEIN(p); });
    }
    // Check 9: no other recipient of the payer with this TIN and these names.
    void noOtherDuplicate()
    {
        // Needed although fail tests the same thing: the condition is an argument and is worked
        // out before fail runs, so without this return the look-up would be made after a failure
        // too.
        if (failed())
            return;
        fail(m_duplicates.countDupPersonOther(f.txtSSN), kInUse, MsgIcon::Exclamation, QStringLiteral("txtSSN"));
    }
    // The telephone, when one is given, is complete.
    void telephone()
    {
        // An empty telephone is fine; a given one must fill the whole mask, as the 14 characters
        // of "(555) 123-4567" do.
        fail(!f.txtPhone.isEmpty() && f.txtPhone.size() != 14, QStringLiteral("Please enter a valid telephone number."),
             MsgIcon::Critical, QStringLiteral("txtPhone"));
    }
    // Checks 10 to 16.
    void address(RecipientCommand command)
    {
        // New goes by the text of the country combo, whose first 13 characters can hold "UNITED
        // STATES", while Save goes by the country name kept in the record.
        const bool us = command == RecipientCommand::New ? f.cboCountry.left(13) == UnitedStatesName()
                                                         : IsUnitedStates(f.txtCountryName);
        const bool canada = f.cboCountry.left(6) == QLatin1String("CANADA");
        fail(f.txtAddress1.isEmpty(), kAddress, MsgIcon::Critical, QStringLiteral("txtAddress1"));
        // The box shows "City" while blank, so that placeholder counts as empty, in upper or lower
        // case.
        fail(f.txtCity.isEmpty() || f.txtCity.toUpper() == QLatin1String("CITY"),
             QStringLiteral("Please complete recipient/payee's city."), MsgIcon::Critical, QStringLiteral("txtCity"));
        const QString state = f.cboState.trimmed();
        // "ST" is the placeholder of the state combo and counts as no state.
        fail(us && (state.isEmpty() || state == QLatin1String("ST")),
             QStringLiteral("Please complete recipient/payee's state."), MsgIcon::Critical);
        // Five characters are the least a ZIP code needs; longer texts pass without a look at
        // their digits.
        fail(us && (f.txtZip == QLatin1String("ZIP") || f.txtZip.size() < 5),
             QStringLiteral("Please complete recipient/payee's ZIP code."), MsgIcon::Critical);
        fail(canada && f.cboProvince.isEmpty(), QStringLiteral("Please select proper recipient/payee's province."),
             MsgIcon::Critical);
        fail(canada && f.txtPostal.isEmpty(), QStringLiteral("Please enter a valid postal code."), MsgIcon::Critical);
        // Reached with an empty postal code by countries other than Canada, which the line above
        // has already refused. The United States and the code "HK" need none.
        fail(f.txtCountryCode != QLatin1String("HK") && !IsUnitedStatesCode(f.txtCountryCode, f.txtCountryName)
                 && f.txtPostal.isEmpty(),
             kAddress, MsgIcon::Critical, QStringLiteral("txtPostal"));
    }
    // Check 17: an SSN for the forms that need one.
    void ssnForForm(RecipientScreenMode mode)
    {
        // Applies only when an entry screen opened this one, since only then does the form key say
        // which form the recipient is for.
        fail(m_opener.fromEntryScreen && FormNeedsRecipientSsn(m_opener.formKey, mode) && tinAppliedFor(),
             QStringLiteral("Recipient's SSN is required."), MsgIcon::Critical);
    }
    // Checks 18 to 21: a W-2 employee has an SSN and a first name, and the names hold
    // only the characters a W-2 accepts.
    void w2Employee()
    {
        if (failed() || !m_opener.fromEntryScreen || m_opener.formKey != QLatin1String("W2"))
            return;
        // Leaving the TIN box with text that is no number selects the EIN option, so an employee
        // entered as "APPLIED FOR" that way is refused here.
        fail(f.optEIN, QStringLiteral("Employee's SSN is required."), MsgIcon::Critical, QStringLiteral("txtSSN"));
        fail(f.txtFName.isEmpty(), QStringLiteral("Please enter employee's first name."), MsgIcon::Critical,
             QStringLiteral("txtFName"));
        // An empty first name was stopped just above, so this judges only the characters.
        fail(!IsValidEmployeeName(f.txtFName), InvalidEmployeeNameMessage(), MsgIcon::Critical,
             QStringLiteral("txtFName"));
        fail(!IsValidEmployeeName(f.txtLName), InvalidEmployeeNameMessage(), MsgIcon::Critical);
    }

private:
    void fail(bool condition, const QString& text, MsgIcon icon, const QString& focusTo = {})
    {
        // Makes the first failure the only one: later calls neither show a message nor overwrite
        // the focus target.
        if (failed() || !condition)
            return;
        Message message;
        message.text = text;
        message.title = kTitle;
        message.icon = icon;
        m_prompter.show(message);
        m_result.passed = false;
        m_result.focusTo = focusTo;
    }
    // For failures whose message a shared function shows itself: the callable gets the prompter,
    // and the focus target stays empty. A template lets each caller pass a small lambda.
    template <typename Show>
    void failShown(Show show)
    {
        if (failed())
            return;
        show(m_prompter);
        m_result.passed = false;
    }

    const RecipientRecord& f;
    const RecipientOpener& m_opener;
    RecipientDuplicates& m_duplicates;
    EinPrefixLookup& m_prefixes;
    Prompter& m_prompter;
    RecipientCheckResult m_result;
};

} // namespace

// Adds the held database and recipient to the TIN, so the checks ask by TIN alone and can run
// against another implementation without a database.
bool StoredRecipientDuplicates::countDupPerson(const QString& tin)
{
    return CountDupPerson(m_db, m_recipient, tin);
}

bool StoredRecipientDuplicates::countDupPersonOther(const QString& tin)
{
    return CountDupPersonOther(m_db, m_recipient, tin);
}

bool RecipientHasName(const QString& firstName, const QString& lastName, const QString& name2)
{
    return !firstName.isEmpty() || !lastName.isEmpty() || !name2.isEmpty();
}

// Compares form keys exactly, so a selector text such as "5498SA" does not match "5498MSA". The
// forms 1095C and 1095B count only while a recipient is edited, not while one is added.
bool FormNeedsRecipientSsn(const QString& formKey, RecipientScreenMode mode)
{
    static const QStringList always = {QStringLiteral("5498MSA"), QStringLiteral("5498ESA"), QStringLiteral("3922"),
                                       QStringLiteral("3921"),    QStringLiteral("1099CAP"), QStringLiteral("1098T"),
                                       QStringLiteral("1098E"),   QStringLiteral("W2G")};
    if (always.contains(formKey))
        return true;
    return mode == RecipientScreenMode::Edit
        && (formKey == QLatin1String("1095C") || formKey == QLatin1String("1095B"));
}

RecipientCheckResult CheckRecipientForSave(RecipientCommand command, RecipientScreenMode mode,
                                           const RecipientRecord& recipient, const RecipientOpener& opener,
                                           RecipientDuplicates& duplicates, EinPrefixLookup& prefixes,
                                           Prompter& prompter)
{
    CheckRun run(recipient, opener, duplicates, prefixes, prompter);
    const bool save = command == RecipientCommand::Save;
    switch (mode) {
    // Runs no step and hands back the result just as CheckRun created it.
    case RecipientScreenMode::Neither:
        break;
    case RecipientScreenMode::Edit:
        run.tinPresent();
        if (save)
            run.ssnNameForSave();
        else
            run.ssnNameForNew();
        run.einName();
        run.tinLengthAndPattern();
        // Save asks about duplicates early, ahead of the telephone and address messages.
        if (save && !run.tinAppliedFor())
            run.noOtherDuplicate();
        run.telephone();
        run.address(command);
        if (save) {
            run.ssnForForm(mode);
            run.w2Employee();
        }
        // For New this is the one duplicate look-up of an edited recipient, made only after
        // everything else has passed.
        run.noOtherDuplicate();
        break;
    case RecipientScreenMode::Add:
        run.tinPresent();
        if (save)
            run.ssnNameForSave();
        else
            run.ssnNameForNew();
        run.einName();
        // Takes the place of tinLengthAndPattern, because a new TIN must also be looked up among
        // the stored recipients.
        run.newTin();
        if (save)
            run.ssnForForm(mode);
        else
            run.noOtherDuplicate();
        break;
    }
    return run.result();
}
