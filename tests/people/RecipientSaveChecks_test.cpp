/*
 * Runs the checks made before a recipient is saved or left for a new one. CheckRecipientForSave
 * picks a sequence by command and screen mode, stops at the first refusal, shows one message and
 * returns whether it passed and which control gets the focus. Four tables, one for each pairing of
 * New or Save with Add or Edit, go through runSequence, which starts each row from a complete
 * recipient and applies one change. Duplicate answers are scripted there; the last test takes them
 * from stored PERSON rows.
 */
#include "RecipientSaveChecks.h"

#include <QList>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include "EinPrefixSet.h"
#include "FakePrompter.h"
#include "PayerDataFile.h"

namespace {

// Duplicate answers scripted per test.
struct ScriptedDuplicates : RecipientDuplicates {
    // samePerson feeds check 8 and otherPerson check 9. The TIN passed in is ignored, so a row
    // gets its answer whatever number it sets.
    bool samePerson = false;
    bool otherPerson = false;
    bool countDupPerson(const QString&) override { return samePerson; }
    bool countDupPersonOther(const QString&) override { return otherPerson; }
};

// A complete recipient in the United States with an SSN, as the boxes show it.
RecipientRecord completeRecipient()
{
    RecipientRecord r;
    r.txtCompanyID = QStringLiteral("3");
    r.txtPersID = QStringLiteral("7");
    r.optSSN = true;
    // Ends in 8 because 123-45-6789 is refused as an SSN, as a row of the first table shows.
    r.txtSSN = QStringLiteral("123-45-6788");
    r.txtFName = QStringLiteral("ANN");
    r.txtLName = QStringLiteral("LEE");
    r.txtAddress1 = QStringLiteral("12 KING ST");
    r.txtCity = QStringLiteral("DOVER");
    r.cboState = QStringLiteral("DE");
    r.txtZip = QStringLiteral("19901");
    // The country is held three times, as list text, code and name, and the checks do not all read
    // the same one. A change of country has to set all three, as useCanada does.
    r.cboCountry = QStringLiteral("UNITED STATES    --  US     ");
    r.txtCountryCode = QStringLiteral("US");
    r.txtCountryName = QStringLiteral("UNITED STATES");
    r.txtPhone = QStringLiteral("(555) 123-4567");
    return r;
}

// Both option flags must change together with the number. The default number starts with 12, a
// prefix that runSequence lists.
void useEin(RecipientRecord& r, const QString& ein = QStringLiteral("12-3456789"))
{
    r.optSSN = false;
    r.optEIN = true;
    r.txtSSN = ein;
}

// Fills province and postal code, so that a row can clear one of them and meet that check alone,
// and empties state and ZIP to show that Canada needs neither.
void useCanada(RecipientRecord& r)
{
    r.cboCountry = QStringLiteral("CANADA    --  CA     ");
    r.txtCountryCode = QStringLiteral("CA");
    r.txtCountryName = QStringLiteral("CANADA");
    r.cboState.clear();
    r.txtZip.clear();
    r.cboProvince = QStringLiteral("ON");
    r.txtPostal = QStringLiteral("M5V 2T6");
}

// One row of a sequence's table: what differs from the complete recipient, who opened
// the screen, and the first message shown ("title|text", empty when every check
// passes) with the control that then gets the focus.
struct Case {
    // A number at the start of a label is the number of the check that the row is about.
    const char* label;
    // May be left empty for an unchanged recipient; runSequence tests it first, because calling an
    // empty std::function throws.
    std::function<void(RecipientRecord&)> change;
    QString message;
    // Empty on a refusal means that the check must name no control, which is compared as well.
    QString focus;
    RecipientOpener opener = {};
    bool samePerson = false;
    bool otherPerson = false;
};

// Must stay above the constants built from it, since objects in one source file are initialised in
// order of declaration.
const QString kTitle = QStringLiteral("Recipient Data|");
const QString kFullName = kTitle + QStringLiteral("Please enter Full Name for this recipient/payee.");
const QString kInUse = kTitle + QStringLiteral("The TIN and the Name are currently in use.  Please try another.");
const QString kWrongTin = kTitle + QStringLiteral("Please enter correct TIN for this recipient/payee.");
const QString kAddress = kTitle + QStringLiteral("Please complete recipient/payee's address.");
const QString kNameRule = kTitle
    + QStringLiteral("Invalid Employee Name.\r\n\r\nEmployee Name may only contain A-Z, numbers 0-9, \r\n"
                     "hyphens, periods, and apostrophes.");

RecipientOpener entryScreen(const char* formKey)
{
    // The flag marks an entry screen as the opener. A row without an opener leaves it unset, and
    // then the form rules 17 to 21 do not apply.
    return {true, QLatin1String(formKey)};
}

void runSequence(RecipientCommand command, RecipientScreenMode mode, const QList<Case>& cases)
{
    EinPrefixSet prefixes({QStringLiteral("12"), QStringLiteral("98")});
    for (const Case& c : cases) {
        // Recipient, duplicates and prompter are made anew for each row, so no change or message
        // carries over into the next.
        RecipientRecord recipient = completeRecipient();
        if (c.change)
            c.change(recipient);
        ScriptedDuplicates duplicates;
        duplicates.samePerson = c.samePerson;
        duplicates.otherPerson = c.otherPerson;
        FakePrompter prompter;
        const RecipientCheckResult result =
            CheckRecipientForSave(command, mode, recipient, c.opener, duplicates, prefixes, prompter);
        QStringList shown;
        for (const Message& message : prompter.shown)
            shown.append(message.title + QLatin1Char('|') + message.text);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(result.passed) << c.label;
            EXPECT_TRUE(shown.isEmpty()) << c.label << ": " << shown.join('\n').toStdString();
            continue;
        }
        EXPECT_FALSE(result.passed) << c.label;
        // Exactly one message proves that the sequence stopped at its first refusal. The assert
        // also protects first() below, and on failure it leaves this function, so the rows after
        // it are not run.
        ASSERT_EQ(shown.size(), 1) << c.label << ": " << shown.join('\n').toStdString();
        // Compared by its start, so a row may give the title alone, as "Invalid SSN|" does.
        EXPECT_TRUE(shown.first().startsWith(c.message)) << c.label << ": " << shown.first().toStdString();
        EXPECT_EQ(result.focusTo, c.focus) << c.label;
    }
}

} // namespace

TEST(RecipientSaveChecks, SaveOfAStoredRecipient)
{
    // The fullest of the four sequences. An EIN of APPLIED FOR gets past the layout check but is
    // still refused by 9 when another recipient matches. The last rows turn on the opener: 17 is
    // shown with a 1095-B, 18 to 21 with a W-2, and the same data passes when another form or no
    // entry screen opened the recipient.
    runSequence(RecipientCommand::Save, RecipientScreenMode::Edit, {
        {"complete", {}, {}, {}},
        {"1: named, no SSN", [](RecipientRecord& r) { r.txtSSN.clear(); },
         kTitle + "Please enter SSN for this recipient/payee.", "txtSSN"},
        {"1 skipped without names: the layout refuses", [](RecipientRecord& r) {
             // Check 1 asks for an SSN when the recipient is named. Without a personal name it is
             // passed over, the company name satisfies check 4, and the empty TIN is then refused
             // by the layout in check 6, with another message and no focus.
             r.txtSSN.clear(); r.txtFName.clear(); r.txtLName.clear(); r.txtName2 = "ACME"; },
         kWrongTin, {}},
        {"2: EIN missing", [](RecipientRecord& r) { useEin(r, {}); },
         kTitle + "Please enter Federal ID for this recipient/payee.", "txtSSN"},
        {"4: first name only", [](RecipientRecord& r) { r.txtLName.clear(); }, kFullName, {}},
        {"4: company name stands for the last name", [](RecipientRecord& r) {
             // The complete recipient has no company name, which is why the row above is refused
             // for a missing last name and this one is not.
             r.txtLName.clear(); r.txtFName.clear(); r.txtName2 = "ACME"; }, {}, {}},
        {"5: EIN without any name", [](RecipientRecord& r) {
             // An EIN has its own name rule, 5, whose message also offers the company name.
             useEin(r); r.txtFName.clear(); r.txtLName.clear(); },
         kTitle + "Please enter Full Name and/or Company name for this recipient/payee.", {}},
        {"6: SSN of an EIN's length", [](RecipientRecord& r) { r.txtSSN = "12-3456789"; }, kWrongTin, {}},
        {"6: EIN of an SSN's length", [](RecipientRecord& r) { useEin(r, "123-45-6788"); }, kWrongTin, {}},
        {"6: SSN the rules refuse", [](RecipientRecord& r) { r.txtSSN = "123-45-6789"; }, "Invalid SSN|", {}},
        {"6: EIN prefix not listed", [](RecipientRecord& r) { useEin(r, "55-3456789"); }, "Invalid EIN|", {}},
        {"9: another recipient has TIN and names", {}, kInUse, "txtSSN", {}, false, true},
        {"9 for APPLIED FOR too", [](RecipientRecord& r) { useEin(r, "APPLIED FOR"); }, kInUse, "txtSSN", {},
         false, true},
        {"telephone incomplete", [](RecipientRecord& r) { r.txtPhone = "(555) 123-45"; },
         kTitle + "Please enter a valid telephone number.", "txtPhone"},
        {"no telephone", [](RecipientRecord& r) { r.txtPhone.clear(); }, {}, {}},
        {"10: street", [](RecipientRecord& r) { r.txtAddress1.clear(); }, kAddress, "txtAddress1"},
        {"11: city placeholder", [](RecipientRecord& r) { r.txtCity = "City"; },
         kTitle + "Please complete recipient/payee's city.", "txtCity"},
        {"12: state placeholder", [](RecipientRecord& r) { r.cboState = " ST "; },
         kTitle + "Please complete recipient/payee's state.", {}},
        {"13: short ZIP", [](RecipientRecord& r) { r.txtZip = "1990"; },
         kTitle + "Please complete recipient/payee's ZIP code.", {}},
        {"12 by the country name: not upper case is abroad", [](RecipientRecord& r) {
             // The comparison with UNITED STATES minds the case, so this spelling counts as abroad
             // and even the placeholder ST is let through.
             r.cboState = "ST"; r.txtCountryName = "United States"; }, {}, {}},
        {"no country at all is the United States: no postal code", [](RecipientRecord& r) {
             r.txtCountryCode.clear(); r.txtCountryName.clear(); }, {}, {}},
        {"12 without a country", [](RecipientRecord& r) {
             // An empty country counts as the United States for the state as well, so here the
             // placeholder is refused.
             r.cboState = "ST"; r.txtCountryCode.clear(); r.txtCountryName.clear(); },
         kTitle + "Please complete recipient/payee's state.", {}},
        {"Canada needs neither state nor ZIP", useCanada, {}, {}},
        {"14: Canadian province", [](RecipientRecord& r) { useCanada(r); r.cboProvince.clear(); },
         kTitle + "Please select proper recipient/payee's province.", {}},
        {"15: Canadian postal code", [](RecipientRecord& r) { useCanada(r); r.txtPostal.clear(); },
         kTitle + "Please enter a valid postal code.", {}},
        {"16: foreign postal code", [](RecipientRecord& r) {
             // The complete recipient has a ZIP but no postal code, and abroad the ZIP does not
             // stand in for it.
             r.cboCountry = "FRANCE    --  FR     "; r.txtCountryCode = "FR"; r.txtCountryName = "FRANCE"; },
         kAddress, "txtPostal"},
        {"16: Hong Kong has none", [](RecipientRecord& r) {
             // Differs from the French row in the country alone, so the missing postal code is
             // excused by the country.
             r.cboCountry = "HONG KONG    --  HK     "; r.txtCountryCode = "HK"; r.txtCountryName = "HONG KONG"; },
         {}, {}},
        {"17: 1095-B edit needs an SSN", [](RecipientRecord& r) { useEin(r, "APPLIED FOR"); },
         kTitle + "Recipient's SSN is required.", {}, entryScreen("1095B")},
        {"17 only from an entry screen", [](RecipientRecord& r) { useEin(r, "APPLIED FOR"); }, {}, {}},
        {"18: W-2 employee with an EIN", [](RecipientRecord& r) { useEin(r); },
         kTitle + "Employee's SSN is required.", "txtSSN", entryScreen("W2")},
        {"19: W-2 employee's first name", [](RecipientRecord& r) { r.txtFName.clear(); },
         kTitle + "Please enter employee's first name.", "txtFName", entryScreen("W2")},
        {"20: W-2 first name with an ampersand", [](RecipientRecord& r) { r.txtFName = "ANN & BO"; },
         kNameRule, "txtFName", entryScreen("W2")},
        {"21: W-2 last name with an underscore", [](RecipientRecord& r) { r.txtLName = "LEE_"; },
         kNameRule, {}, entryScreen("W2")},
        {"W-2 names with apostrophe, hyphen, period, digits", [](RecipientRecord& r) {
             r.txtFName = "J.R."; r.txtLName = "O'NEIL-SMITH 3"; }, {}, {}, entryScreen("W2")},
        {"W-2 name rule only on a W-2", [](RecipientRecord& r) { r.txtFName = "ANN & BO"; }, {}, {},
         entryScreen("1099MISC")},
    });
}

TEST(RecipientSaveChecks, NewForAStoredRecipient)
{
    // New leaves a stored recipient by a shorter sequence: a W-2 employee with an EIN passes here,
    // while Save refuses the same data under check 18.
    runSequence(RecipientCommand::New, RecipientScreenMode::Edit, {
        {"complete", {}, {}, {}},
        {"3: company name does not stand for the names", [](RecipientRecord& r) {
             // The same change passes check 4 on Save; check 3 wants a first or last name and
             // takes no company name instead.
             r.txtLName.clear(); r.txtFName.clear(); r.txtName2 = "ACME"; }, kFullName, {}},
        {"3: first name alone is enough", [](RecipientRecord& r) { r.txtLName.clear(); }, {}, {}},
        {"6 runs for every TIN but APPLIED FOR", [](RecipientRecord& r) { r.txtSSN = "123-45-678"; }, kWrongTin, {}},
        {"United States by the country list's text", [](RecipientRecord& r) {
             // The name box is emptied but cboCountry still reads UNITED STATES, so the state is
             // still asked for.
             r.cboState = "ST"; r.txtCountryName.clear(); },
         kTitle + "Please complete recipient/payee's state.", {}},
        {"no SSN rule for a W-2", [](RecipientRecord& r) { useEin(r); }, {}, {}, entryScreen("W2")},
        {"9 at the end", {}, kInUse, "txtSSN", {}, false, true},
    });
}

TEST(RecipientSaveChecks, NewForANewRecipient)
{
    // Check 8 belongs to a recipient not yet stored, for whom a match on file is a duplicate. It
    // comes before the pattern check, and APPLIED FOR skips it: that row passes although
    // samePerson is set. An empty street passes too, as the address is left to the insert.
    runSequence(RecipientCommand::New, RecipientScreenMode::Add, {
        {"complete", {}, {}, {}},
        {"3", [](RecipientRecord& r) { r.txtLName.clear(); r.txtFName.clear(); r.txtName2 = "ACME"; },
         kFullName, {}},
        {"7: TIN not laid out", [](RecipientRecord& r) { r.txtSSN = "12345"; },
         kTitle + "Please enter correct SSN (or Fed. ID).", "txtSSN"},
        {"7: an empty TIN without names", [](RecipientRecord& r) {
             // With its SSN in place this record is refused for the missing names, as the row for
             // 3 shows; with the TIN empty as well, the layout message is the one expected.
             r.txtSSN.clear(); r.txtFName.clear(); r.txtLName.clear(); r.txtName2 = "ACME"; },
         kTitle + "Please enter correct SSN (or Fed. ID).", "txtSSN"},
        {"8: same TIN and names on file", {}, kInUse, "txtSSN", {}, true, false},
        {"pattern after 8", [](RecipientRecord& r) { r.txtSSN = "666-45-6788"; }, "Invalid SSN|", {}},
        {"APPLIED FOR skips 7, 8 and the pattern", [](RecipientRecord& r) { useEin(r, "APPLIED FOR"); }, {}, {},
         {}, true, false},
        {"9", {}, kInUse, "txtSSN", {}, false, true},
        {"the address is the insert's to check", [](RecipientRecord& r) { r.txtAddress1.clear(); }, {}, {}},
    });
}

TEST(RecipientSaveChecks, SaveOfANewRecipient)
{
    // Saving a new recipient asks neither check 9 nor the W-2 name rules; the last two rows set
    // what would trip them and still pass. Check 17 holds for a W-2G but not yet for a 1095-C.
    runSequence(RecipientCommand::Save, RecipientScreenMode::Add, {
        {"complete", {}, {}, {}},
        {"4: company name stands for the last name", [](RecipientRecord& r) {
             r.txtLName.clear(); r.txtFName.clear(); r.txtName2 = "ACME"; }, {}, {}},
        {"17: W-2G needs an SSN", [](RecipientRecord& r) { useEin(r, "APPLIED FOR"); },
         kTitle + "Recipient's SSN is required.", {}, entryScreen("W2G")},
        {"17: a new 1095-C recipient may wait for its SSN", [](RecipientRecord& r) { useEin(r, "APPLIED FOR"); },
         {}, {}, entryScreen("1095C")},
        {"no 9 here", {}, {}, {}, {}, false, true},
        {"no W-2 rules here", [](RecipientRecord& r) { r.txtFName = "ANN & BO"; }, {}, {}, entryScreen("W2")},
    });
}

TEST(RecipientSaveChecks, NeitherModeChecksNothing)
{
    // An empty record would fail several checks, so passing without a message shows that none of
    // them ran.
    RecipientRecord empty;
    ScriptedDuplicates duplicates;
    EinPrefixSet prefixes;
    FakePrompter prompter;
    for (const RecipientCommand command : {RecipientCommand::New, RecipientCommand::Save})
        EXPECT_TRUE(CheckRecipientForSave(command, RecipientScreenMode::Neither, empty, {}, duplicates, prefixes,
                                          prompter)
                        .passed);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST(RecipientSaveChecks, FormsThatNeedAnSsn)
{
    for (const char* key : {"5498MSA", "5498ESA", "3922", "3921", "1099CAP", "1098T", "1098E", "W2G"}) {
        EXPECT_TRUE(FormNeedsRecipientSsn(QLatin1String(key), RecipientScreenMode::Add)) << key;
        EXPECT_TRUE(FormNeedsRecipientSsn(QLatin1String(key), RecipientScreenMode::Edit)) << key;
    }
    // These two forms demand the SSN once the recipient is stored, so a new one can be saved as
    // APPLIED FOR and completed later.
    for (const char* key : {"1095B", "1095C"}) {
        EXPECT_FALSE(FormNeedsRecipientSsn(QLatin1String(key), RecipientScreenMode::Add)) << key;
        EXPECT_TRUE(FormNeedsRecipientSsn(QLatin1String(key), RecipientScreenMode::Edit)) << key;
    }
    EXPECT_FALSE(FormNeedsRecipientSsn(QStringLiteral("1099MISC"), RecipientScreenMode::Edit));
}

// The blink timer points at the TIN when its layout is refused.
TEST(RecipientSaveChecks, TheLayoutRefusalStartsTheBlink)
{
    RecipientRecord recipient = completeRecipient();
    recipient.txtSSN = QStringLiteral("12345");
    ScriptedDuplicates duplicates;
    // The set can stay empty because the recipient has an SSN, and prefixes matter for an EIN.
    EinPrefixSet prefixes;
    FakePrompter prompter;
    const RecipientCheckResult result = CheckRecipientForSave(RecipientCommand::Save, RecipientScreenMode::Add,
                                                              recipient, {}, duplicates, prefixes, prompter);
    // Tested here on its own, because runSequence compares message and focus but not the blink.
    EXPECT_TRUE(result.blink);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Exclamation);
}

// The duplicate tests on stored recipients: the same TIN and names under another payer
// are another payer's business.
class RecipientSaveChecksOnFile : public PayerDataFile {};

TEST_F(RecipientSaveChecksOnFile, StoredDuplicatesArePerPayer)
{
    for (const qint64 payer : {3, 4}) {
        // The middle and company names are stored as empty texts, to match the boxes that
        // completeRecipient leaves empty.
        insertRow(QStringLiteral("PERSON"),
                  {{QStringLiteral("PersID"), 7}, {QStringLiteral("COMPANYID"), payer},
                   {QStringLiteral("SSN"), QStringLiteral("123-45-6788")}, {QStringLiteral("FNAME"), QStringLiteral("ANN")},
                   {QStringLiteral("MNAME"), QString()}, {QStringLiteral("LNAME"), QStringLiteral("LEE")},
                   {QStringLiteral("NAME2"), QString()}});
    }
    RecipientRecord recipient = completeRecipient();
    recipient.txtCompanyID = QStringLiteral("4");
    EinPrefixSet prefixes;
    StoredRecipientDuplicates duplicates(db, recipient);
    // This count includes the recipient's own row, so it suits a new recipient. The next one
    // leaves out the row with the same PersID, which a stored recipient needs, or it could never
    // be saved again.
    EXPECT_TRUE(duplicates.countDupPerson(recipient.txtSSN));
    EXPECT_FALSE(duplicates.countDupPersonOther(recipient.txtSSN));   // itself

    // The duplicates object was built before this change and is not rebuilt, so the refusal below
    // depends on it reading PersID from the recipient at the time of the call.
    recipient.txtPersID = QStringLiteral("8");   // another recipient of payer 4 with the same TIN and names
    const RecipientCheckResult result = CheckRecipientForSave(RecipientCommand::Save, RecipientScreenMode::Edit,
                                                              recipient, {}, duplicates, prefixes, prompter);
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(shown(), QStringList{kInUse});
}
