/*
 * Runs the payer screen's field rules as plain calls, with no window and no data file: tax number
 * layout, masked typing, address refusals, completeness of a loaded payer, city lines and the
 * choice of entry screen to refresh. The larger tests keep inputs and expected results in a local
 * table of cases and label each check with its input, so a failure names its row. FakePrompter
 * takes the place of the message boxes and gathers messages in `shown`; that list grows from call
 * to call, so a prompter used for several calls is read with their order in mind.
 */
#include "PayerFieldRules.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "EinPrefixSet.h"
#include "FakePrompter.h"
#include "PayerDataFile.h"

namespace {

// Joins title and text with a bar, so one comparison covers both, and keeps the order and number
// of the messages.
QStringList titledTexts(const FakePrompter& prompter)
{
    QStringList texts;
    for (const Message& message : prompter.shown)
        texts.append(message.title + QLatin1Char('|') + message.text);
    return texts;
}

}

TEST(PayerFieldRules, LeavingTheTinBoxLaysOutTheNumberOrMarksItAppliedFor)
{
    // Two prefixes are enough: 55 is then refused for its prefix alone, since that number has its
    // nine digits.
    EinPrefixSet prefixes({QStringLiteral("12"), QStringLiteral("98")});
    struct Case {
        QString typed;
        TinKind kind;
        QString tin;
        // An empty optional expects an outcome that says nothing about that control, which is not
        // the same as false: 553456789 gives no value for type and kind, 12345678 gives false.
        std::optional<TinKind> choose;
        std::optional<bool> typeAndKind;
        std::optional<bool> selfEmployed;
        // Not the opposite of "a message was shown": the eight-digit EIN is reported and still
        // settled, the EIN with the unknown prefix is reported and not settled.
        bool settled;
        // Only the start of the shown text, so "Invalid SSN|" fixes the title and leaves the
        // wording open; empty means no message at all.
        QString message;
    };
    // Any letter turns the text into APPLIED FOR and chooses EIN, whichever kind was on: "applied"
    // under SSN and "12-34X" under EIN end alike. Digits are laid out even when they are too few
    // (12345678 becomes 12-345678), and with no kind chosen they stay as typed.
    const QList<Case> cases = {
        {"123456789", TinKind::EIN, "12-3456789", {}, true, false, true, {}},
        {"123456789", TinKind::SSN, "123-45-6789", {}, {}, {}, false, "Invalid SSN|"},   // a sample number
        {"123456788", TinKind::SSN, "123-45-6788", {}, false, true, true, {}},
        {"applied", TinKind::SSN, "APPLIED FOR", TinKind::EIN, false, false, false, {}},
        {"12-34X", TinKind::EIN, "APPLIED FOR", TinKind::EIN, false, false, false, {}},
        {"12345678", TinKind::EIN, "12-345678", {}, false, false, true, "Invalid EIN|Please enter a valid EIN."},
        {"553456789", TinKind::EIN, "55-3456789", {}, {}, {}, false, "Invalid EIN|Please enter a valid EIN."},
        {"123456789", TinKind::None, "123456789", {}, {}, {}, true, {}},
    };
    for (const Case& c : cases) {
        // A new prompter for each row, so the count of one below is that row's own message.
        FakePrompter prompter;
        const TinOutcome outcome = TinBoxLeft(c.typed, c.kind, prefixes, prompter);
        const std::string label = c.typed.toStdString();
        EXPECT_EQ(outcome.tin, c.tin) << label;
        EXPECT_EQ(outcome.choose, c.choose) << label;
        EXPECT_EQ(outcome.typeAndKindEnabled, c.typeAndKind) << label;
        EXPECT_EQ(outcome.selfEmployed, c.selfEmployed) << label;
        EXPECT_EQ(outcome.settled, c.settled) << label;
        const QStringList shown = titledTexts(prompter);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << label;
        } else {
            // Must be an ASSERT, because first() needs a list that is not empty. It ends the whole
            // test, so the rows after a failing one are not run.
            ASSERT_EQ(shown.size(), 1) << label;
            EXPECT_TRUE(shown.first().startsWith(c.message)) << label << ": " << shown.first().toStdString();
        }
    }
    // An empty box is left alone: no APPLIED FOR, and no message for a missing EIN.
    FakePrompter prompter;
    EXPECT_EQ(TinBoxLeft(QString(), TinKind::EIN, prefixes, prompter).tin, QString());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST(PayerFieldRules, ChoosingTheTinKindReformatsTheNumber)
{
    // One prompter serves the whole test: it has to be empty after the full numbers and APPLIED
    // FOR, and then holds the two messages of the short numbers in the order of the calls.
    FakePrompter prompter;
    // The same nine digits are grouped anew, 2-7 into 3-2-4. Choosing SSN shows no message for
    // 123-45-6789, although leaving the box with that number as an SSN does.
    TinOutcome ssn = SsnChosen(QStringLiteral("12-3456789"), prompter);
    EXPECT_EQ(ssn.tin, "123-45-6789");
    EXPECT_TRUE(ssn.clearTypeAndKind);
    EXPECT_EQ(ssn.typeAndKindEnabled, false);

    TinOutcome back = EinChosen(QStringLiteral("123-45-6789"), prompter);
    EXPECT_EQ(back.tin, "12-3456789");
    EXPECT_EQ(back.typeAndKindEnabled, true);

    // An applied-for number cannot stand as an SSN: the text stays and the outcome sends the
    // choice back to EIN.
    TinOutcome applied = SsnChosen(AppliedForText(), prompter);
    EXPECT_EQ(applied.choose, TinKind::EIN);
    EXPECT_EQ(applied.tin, AppliedForText());
    EXPECT_FALSE(EinChosen(AppliedForText(), prompter).typeAndKindEnabled.has_value());
    EXPECT_TRUE(prompter.shown.isEmpty());

    // Four digits are laid out as far as they reach, 12-34 as an EIN and 123-4 as an SSN, and
    // reported as well.
    TinOutcome shortEin = EinChosen(QStringLiteral("1234"), prompter);
    EXPECT_EQ(shortEin.tin, "12-34");
    EXPECT_EQ(shortEin.selfEmployed, false);
    TinOutcome shortSsn = SsnChosen(QStringLiteral("1234"), prompter);
    EXPECT_EQ(shortSsn.tin, "123-4");
    EXPECT_EQ(titledTexts(prompter),
              (QStringList{"Invalid EIN|Please enter a valid EIN.", "Invalid SSN|Please enter a valid SSN."}));
}

TEST(PayerFieldRules, MaskedBoxesRebuildTheirTextOnEveryKey)
{
    struct Case {
        MaskKind kind;
        QString text;
        qsizetype cursor;
        // Characters selected from `cursor` on, which the key replaces: with all 14 selected from
        // 0, a 9 leaves "(9".
        qsizetype selected;
        QChar key;
        // The phone rows pass 0 and still stop at ten digits, so that limit comes from the mask
        // and not from this length.
        qsizetype maxLength;
        // No value means the mask gives no answer for the key, as for a letter in a phone. That
        // differs from an answer with the text unchanged, as for a dash typed into the SSN "12".
        // The caret is not compared when there is no value.
        std::optional<QString> result;
        qsizetype caret;
    };
    // A separator appears as soon as its group is full: "123-4" and a 5 give "123-45-" with the
    // caret at 7, behind the new dash. In the middle of a phone the digits are counted, not the
    // characters: a 9 at position 3 follows two digits, so 5551234567 becomes 5595123456, and the
    // caret lands at 6, beyond the ") " that now follows the 9.
    const QList<Case> cases = {
        {MaskKind::Phone, "", 0, 0, '5', 0, QString("(5"), 2},
        {MaskKind::Phone, "(555) 123-456", 13, 0, '7', 0, QString("(555) 123-4567"), 14},
        {MaskKind::Phone, "(555) 123-4567", 14, 0, '8', 0, QString("(555) 123-4567"), 14},   // an eleventh digit
        {MaskKind::Phone, "(555) 123-4567", 0, 14, '9', 0, QString("(9"), 2},
        {MaskKind::Phone, "(555", 4, 0, 'a', 0, std::nullopt, 0},
        {MaskKind::Ssn, "123-4", 5, 0, '5', 11, QString("123-45-"), 7},
        {MaskKind::Ssn, "12", 2, 0, '-', 11, QString("12"), 2},
        {MaskKind::Zip, "12345-678", 9, 0, '9', 10, QString("12345-6789"), 10},
        {MaskKind::Zip, "12345-6789", 10, 0, '1', 10, QString("12345-6789"), 10},
        {MaskKind::Zip, "1234", 4, 0, '5', 10, QString("12345-"), 6},
        {MaskKind::Zip, "1234", 4, 0, '(', 10, std::nullopt, 0},
        // Typed into the middle of a full box: the digit goes in at the caret, the last one
        // falls off, and the caret moves on behind the digit.
        {MaskKind::Phone, "(555) 123-4567", 6, 0, '9', 0, QString("(555) 912-3456"), 7},
        {MaskKind::Phone, "(555) 123-4567", 3, 0, '9', 0, QString("(559) 512-3456"), 6},
        {MaskKind::Ssn, "123-45-6789", 4, 0, '0', 11, QString("123-04-5678"), 5},
        {MaskKind::Zip, "12345-6789", 2, 0, '9', 10, QString("12934-5678"), 3},
    };
    for (const Case& c : cases) {
        const std::optional<MaskedText> masked = MaskedKey(c.kind, c.text, c.cursor, c.selected, c.key, c.maxLength);
        const std::string label = QString(c.text + QLatin1Char('+') + c.key).toStdString();
        // Both sides must agree here, since the check of `masked` below also decides whether the
        // expected result may be read.
        ASSERT_EQ(masked.has_value(), c.result.has_value()) << label;
        if (!masked)
            continue;
        EXPECT_EQ(masked->text, *c.result) << label;
        EXPECT_EQ(masked->cursor, c.caret) << label;
    }
}

TEST(PayerFieldRules, AddressChecksAnswerWithEachCommandsMessage)
{
    // The accepted address from which the variants start, so that a refusal comes from what the
    // variant changed.
    const PayerAddressFields us{"Acme", "1 Main St", "Springfield", "IL", "62701", "", "", "(555) 123-4567",
                                "UNITED STATES"};
    // The general refusal. Which rows get it instead of a message of their own depends on the
    // command and the mode.
    const QString full = QStringLiteral("Please enter full address for the payer.");
    struct Case {
        const char* what;
        PayerAddressFields fields;
        PayerCommand command;
        PayerScreenMode mode;
        QString message;   // empty: accepted
        // Looked at only for refused rows; the one false is the missing province in add mode.
        bool blink;
    };
    // Changes a copy, so `us` stays complete for the next variant.
    auto with = [&](auto change) {
        PayerAddressFields f = us;
        change(f);
        return f;
    };
    // "City" and "ST" are the boxes' placeholders: text is there, but it counts as missing.
    const auto noCity = with([](PayerAddressFields& f) { f.city = "City"; });
    const auto noState = with([](PayerAddressFields& f) { f.state = "ST"; });
    const auto shortZip = with([](PayerAddressFields& f) { f.zip = "1234"; });
    const auto canada = with([](PayerAddressFields& f) {
        f.countryName = "CANADA";
        f.state.clear();
        f.zip.clear();
        f.province = "ONTARIO";
        f.postal = "K1A 0B1";
    });
    // Replaces the US copy by the Canadian address before removing one part, so `canada` has to be
    // built first.
    const auto canadaNoPostal = with([&](PayerAddressFields& f) {
        f = canada;
        f.postal.clear();
    });
    const auto canadaNoProvince = with([&](PayerAddressFields& f) {
        f = canada;
        f.province.clear();
    });
    const auto hongKong = with([](PayerAddressFields& f) {
        f.countryName = "HONG KONG";
        f.state.clear();
        f.zip.clear();
    });
    // Differs from Hong Kong in the country name alone; one is accepted without a postal code and
    // the other refused, so the name decides.
    const auto france = with([&](PayerAddressFields& f) {
        f = hongKong;
        f.countryName = "FRANCE";
    });
    const auto noPhone = with([](PayerAddressFields& f) { f.phone.clear(); });
    const auto noName = with([](PayerAddressFields& f) { f.name.clear(); });
    using C = PayerCommand;
    using M = PayerScreenMode;
    // The same fields can be answered differently by command and mode. With "ST" in edit mode, New
    // asks to select a state for the payer and Save asks for a valid State; a missing phone is
    // refused in edit mode and accepted in add mode. Texts are compared whole, so a changed letter
    // in a message fails its row.
    const QList<Case> cases = {
        {"complete", us, C::Save, M::Add, {}, true},
        {"complete", us, C::New, M::Edit, {}, true},
        {"no name, add", noName, C::Save, M::Add, "Please enter a name for the payer.", true},
        {"no name, edit", noName, C::Save, M::Edit, {}, true},
        {"city placeholder, save", noCity, C::Save, M::Add, "Please enter a city for the payer.", true},
        {"city placeholder, new", noCity, C::New, M::Add, full, true},
        {"state placeholder, new edit", noState, C::New, M::Edit, "Please select a state for the payer.", true},
        {"state placeholder, save", noState, C::Save, M::Edit, "Please select a valid State.", true},
        {"short zip, save edit", shortZip, C::Save, M::Edit, "Please enter a vaild zip code for the payer.", true},
        {"short zip, new edit", shortZip, C::New, M::Edit, full, true},
        {"short zip, add", shortZip, C::New, M::Add, "Please enter valid zip code for the payer.", true},
        {"canada", canada, C::New, M::Add, {}, true},
        {"canada", canada, C::Save, M::Add, {}, true},
        {"canada without province, add", canadaNoProvince, C::Save, M::Add, "Please select a valid Province.", false},
        {"canada without province, edit", canadaNoProvince, C::Save, M::Edit, "Please select a valid Province.", true},
        {"canada without postal, save add", canadaNoPostal, C::Save, M::Add,
         "Please enter a valid postal code for the payer.", true},
        {"canada without postal, new add", canadaNoPostal, C::New, M::Add, full, true},
        {"canada without postal, edit", canadaNoPostal, C::Save, M::Edit, full, true},
        {"hong kong without postal", hongKong, C::Save, M::Add, {}, true},
        {"france without postal", france, C::Save, M::Add, full, true},
        {"no phone, edit", noPhone, C::Save, M::Edit, "Please enter a valid phone number.", true},
        {"no phone, add", noPhone, C::Save, M::Add, {}, true},
    };
    for (const Case& c : cases) {
        const std::optional<AddressRefusal> refusal = CheckPayerAddress(c.fields, c.command, c.mode);
        if (c.message.isEmpty()) {
            // The streamed part is evaluated only when the expectation fails, and then there is a
            // refusal to read the message from.
            EXPECT_FALSE(refusal.has_value()) << c.what << ": " << refusal->message.toStdString();
            continue;
        }
        ASSERT_TRUE(refusal.has_value()) << c.what;
        EXPECT_EQ(refusal->message, c.message) << c.what;
        EXPECT_EQ(refusal->blink, c.blink) << c.what;
    }
}

TEST(PayerFieldRules, ALoadedPayerIsIncompleteWithoutItsCountrysAddressParts)
{
    // Complete in every part; the variants below are copies of it, or of one another, with
    // something taken away or changed.
    LoadedPayerFields complete;
    complete.address = {"Acme", "1 Main St", "Springfield", "IL", "62701", "", "", "(555) 123-4567", "UNITED STATES"};
    complete.tin = "12-3456789";
    complete.contactName = "Pat";
    EXPECT_FALSE(LoadedPayerIncomplete(complete));

    LoadedPayerFields noZip = complete;
    noZip.address.zip.clear();
    EXPECT_TRUE(LoadedPayerIncomplete(noZip));
    // Either number will do: without an EIN the SSN keeps the payer complete.
    LoadedPayerFields ssnOnly = complete;
    ssnOnly.tin.clear();
    ssnOnly.ssn = "123-45-6788";
    EXPECT_FALSE(LoadedPayerIncomplete(ssnOnly));
    LoadedPayerFields hongKong = complete;
    hongKong.address.countryName = "HONG KONG";
    hongKong.address.state.clear();
    hongKong.address.zip.clear();
    EXPECT_FALSE(LoadedPayerIncomplete(hongKong));
    // Same empty state and ZIP as Hong Kong, another country name: only Hong Kong may lack them.
    LoadedPayerFields japan = hongKong;
    japan.address.countryName = "JAPAN";
    EXPECT_TRUE(LoadedPayerIncomplete(japan));
    LoadedPayerFields noContact = complete;
    noContact.contactName.clear();
    EXPECT_TRUE(LoadedPayerIncomplete(noContact));
}

TEST(PayerFieldRules, CityLinesByCountry)
{
    const CityLineParts us{"O'Fallon", "MO", "63366", "", "", "", "UNITED STATES"};
    EXPECT_EQ(LoadedCityLine(us), "O'Fallon, MO 63366");
    // The tidied line turns the apostrophe into a double quote, the form in which names are
    // stored; the loaded line keeps it.
    EXPECT_EQ(TidiedCityLine(us, PayerCommand::Save), "O\"Fallon, MO 63366");

    const CityLineParts canada{"Ottawa", "", "", "ONTARIO", "", "K1A 0B1", "CANADA"};
    EXPECT_EQ(LoadedCityLine(canada), "Ottawa, ONTARIO, K1A 0B1 CANADA");
    EXPECT_EQ(TidiedCityLine(canada, PayerCommand::New), "Ottawa, ONTARIO, K1A 0B1 CANADA");

    const CityLineParts france{"Paris", "", "", "", "Ile-de-France", "75001", "FRANCE"};
    EXPECT_EQ(LoadedCityLine(france), "Paris, Ile-de-France75001 FRANCE");
    EXPECT_EQ(TidiedCityLine(france, PayerCommand::Save), "Paris, Ile-de-France75001 FRANCE");
    // The two commands part here: Save composes the line as loading does, New leaves out the
    // region.
    EXPECT_EQ(TidiedCityLine(france, PayerCommand::New), "Paris, 75001 FRANCE");
}

TEST(PayerFieldRules, SaveRefreshesTheEntryScreensThatShowAPayerBlock)
{
    EXPECT_EQ(EntryScreenRefreshFor("1099MISC"), EntryScreenRefresh::SetCompInfo);
    EXPECT_EQ(EntryScreenRefreshFor("W2"), EntryScreenRefresh::SetCompInfo);
    EXPECT_EQ(EntryScreenRefreshFor("1095B"), EntryScreenRefresh::PopulatePayerInPartIII);
    // W2C begins like W2 but refreshes nothing, so the form name has to match whole.
    EXPECT_EQ(EntryScreenRefreshFor("W2C"), EntryScreenRefresh::None);
    EXPECT_EQ(EntryScreenRefreshFor("W3"), EntryScreenRefresh::None);
}
