/*
 * Checks how the texts of the 1095-B's boxes are prepared. ShowHolder1095B and NormalizeTexts1095B
 * rewrite a set of box texts in place and are driven with literal boxes, while
 * IssuerFromPayer1095B builds such a set from a COMPANY row, so its test first updates two payers
 * in the fixture's data file. Boxes are keyed by name, the numbered ones with their index in
 * brackets, as in "txt29(0)".
 */
#include <gtest/gtest.h>

#include "Aca1095BFixture.h"
#include "HandOver1095B.h"

namespace {

using HandOver1095B = Aca1095BDataFile;

TEST(ShowHolder1095B, FoldsTheAddressAndWritesLine23)
{
    // The holder is given as province, postal code and country; boxes hold the state and ZIP from
    // before the call, which an address abroad replaces.
    struct Case {
        const char* name;
        ForeignAddress holder;
        BoxTexts boxes;
        const char* state;
        const char* postal;
        const char* street;
    };
    // The first street line ends in a blank, yet joining it to the second must leave a single
    // blank between them.
    const BoxTexts base = {{"txt_FName", "ANN"}, {"txtMI", ""}, {"txt_LName", "LEE"}, {"txtSuffix", ""},
                           {"txt_SSN", "234-56-7890"}, {"txt_Address", "12 Main St "}, {"txt_Address2", "Apt 4"},
                           {"txt_State", "NC"}, {"txt_Postal", "27101"}};
    // Abroad, the state box takes the province even when that is empty, so Austria clears "NC".
    const QList<Case> cases = {
        {"Canada", {"ON", "K1A 0B1", "CANADA"}, base, "ON", "CANADA, K1A 0B1", "12 Main St Apt 4"},
        {"foreign without province", {"", "1010", "AUSTRIA"}, base, "", "AUSTRIA, 1010", "12 Main St Apt 4"},
        {"United States", {"", "", "UNITED STATES"}, base, "NC", "27101", "12 Main St Apt 4"},
        {"no country name", {"", "", ""}, base, "NC", "27101", "12 Main St Apt 4"},
        {"dangling dash", {"", "", "UNITED STATES"}, [&] {
             // The lambda runs at once and yields a changed copy, leaving base as it is for the
             // other cases.
             BoxTexts b = base;
             b["txt_Postal"] = "12345-";
             return b;
         }(), "NC", "12345", "12 Main St Apt 4"},
        {"one street line", {"", "", "UNITED STATES"}, [&] {
             BoxTexts b = base;
             b["txt_Address2"] = "";
             return b;
         }(), "NC", "27101", "12 Main St"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied because the call rewrites its argument and the case is const.
        BoxTexts boxes = c.boxes;
        ShowHolder1095B(boxes, c.holder);
        EXPECT_EQ(boxes.value("txt_State"), QString::fromLatin1(c.state));
        EXPECT_EQ(boxes.value("txt_Postal"), QString::fromLatin1(c.postal));
        EXPECT_EQ(boxes.value("txt_Address"), QString::fromLatin1(c.street));
        EXPECT_EQ(boxes.value("txt_Address2"), QString());
        EXPECT_EQ(boxes.value("txt23(0)"), QStringLiteral("ANN LEE"));
        EXPECT_EQ(boxes.value("txt23(1)"), QStringLiteral("234-56-7890"));
    }

    // A full name with suffix; a blank SSN is not copied.
    BoxTexts named = {{"txt_FName", "MARY"}, {"txtMI", " Q "}, {"txt_LName", "DOE"}, {"txtSuffix", "JR"},
                      {"txt_SSN", "  "}};
    // The middle name " Q " is trimmed before the parts are joined, so no double blanks appear.
    ShowHolder1095B(named, {"", "", "UNITED STATES"});
    EXPECT_EQ(named.value("txt23(0)"), QStringLiteral("MARY Q DOE JR"));
    // contains() tells a box that was not written from one written empty; value() would give an
    // empty text for both.
    EXPECT_FALSE(named.contains("txt23(1)"));
}

TEST(NormalizeTexts1095B, CleansNamesAndAddressesAndShowsLineEight)
{
    // Names lose their hyphens and quotes, while streets and cities keep the hyphen and lose the
    // full stop. On a covered line the name is cleaned, but the SSN and the date keep their
    // punctuation.
    BoxTexts boxes = {{"txt_FName", "MARY-ANN"},     {"txt_LName", "O\"BRIEN"},       {"txt_Address", "12-B Main St."},
                      {"txt_Postal", "CANADA, K1A 0B1"}, {"txt_State", "N.C."},        {"txt_SSN", "APPLIED FOR"},
                      {"txtIssuerName", "O\"NEIL & SONS, INC."}, {"txtCompCity", "WINSTON-SALEM."},
                      {"txt29(0)", "JO-ANN O\"NEIL"}, {"txt29(1)", "234-56-7029"}, {"txt29(2)", "01/02/2003"},
                      {"cboCode", "B"}};
    NormalizeTexts1095B(boxes);
    EXPECT_EQ(boxes.value("txt_FName"), QStringLiteral("MARYANN"));
    EXPECT_EQ(boxes.value("txt_LName"), QStringLiteral("OBRIEN"));
    EXPECT_EQ(boxes.value("txt_Address"), QStringLiteral("12-B Main St"));
    EXPECT_EQ(boxes.value("txt_Postal"), QStringLiteral("CANADA K1A 0B1"));   // the comma goes, the blank stays
    EXPECT_EQ(boxes.value("txt_State"), QStringLiteral("N.C."));   // the state is not cleaned
    EXPECT_EQ(boxes.value("txt_SSN"), QString());
    // The ampersand goes but the blanks on both sides of it stay, hence two in a row.
    EXPECT_EQ(boxes.value("txtIssuerName"), QStringLiteral("ONEIL  SONS INC"));
    EXPECT_EQ(boxes.value("txtCompCity"), QStringLiteral("WINSTON-SALEM"));
    EXPECT_EQ(boxes.value("txt29(0)"), QStringLiteral("JOANN ONEIL"));
    EXPECT_EQ(boxes.value("txt29(1)"), QStringLiteral("234-56-7029"));
    EXPECT_EQ(boxes.value("txt29(2)"), QStringLiteral("01/02/2003"));
    EXPECT_EQ(boxes.value("cboCode"), QStringLiteral("B. Employer-sponsored coverage"));

    // Both matches depend on case: "applied for" is not emptied, and "b" does not get its
    // description.
    BoxTexts lower = {{"txt_SSN", "applied for"}, {"cboCode", "b"}};
    NormalizeTexts1095B(lower);
    EXPECT_EQ(lower.value("txt_SSN"), QStringLiteral("applied for"));
    EXPECT_EQ(lower.value("cboCode"), QStringLiteral("b"));
}

TEST_F(HandOver1095B, TheIssuerComesFromTheFilerCleaned)
{
    // COMP_ID is not set here, so the EIN checked below is the one the fixture's payer already
    // has.
    exec(QStringLiteral("UPDATE COMPANY SET NAME = 'O\"Neil & Sons,', NAME2 = 'Inc.', ADDRESS1 = '12-B Main St.', "
                        "ADDRESS2 = NULL, CITY = 'Winston-Salem', STATE = 'NC', ZIP = '27101-1234', "
                        "TELEPHONE = '(555) 123-4567' WHERE COMPANYID = 5"));
    // State and ZIP are emptied, so the texts expected in those boxes must come from PROVINCE,
    // COUNTRYNAME and POSTALCODE.
    exec(QStringLiteral("UPDATE COMPANY SET NAME = 'Maple', NAME2 = NULL, STATE = '', ZIP = '', PROVINCE = 'Ontario', "
                        "COUNTRYNAME = 'CANADA', POSTALCODE = 'K1A 0B1', COMP_ID = 'APPLIED FOR' WHERE COMPANYID = 6"));
    const std::optional<BoxTexts> issuer = IssuerFromPayer1095B(db, 5);
    // The result is an optional, tested before it is dereferenced. A payer without a row is still
    // expected to give a value, one with no boxes in it.
    ASSERT_TRUE(issuer);
    EXPECT_EQ(issuer->value("txtIssuerName"), QStringLiteral("ONeil  Sons Inc"));
    EXPECT_EQ(issuer->value("txtIssuerEIN"), QStringLiteral("12-3456789"));
    // Brackets and hyphen are removed, but the blank after the area code stays.
    EXPECT_EQ(issuer->value("txtIssuerContact"), QStringLiteral("555 1234567"));
    EXPECT_EQ(issuer->value("txtIssuerAddress"), QStringLiteral("12-B Main St"));
    EXPECT_EQ(issuer->value("txtIssuerCity"), QStringLiteral("Winston-Salem"));
    EXPECT_EQ(issuer->value("txtIssuerPostal"), QStringLiteral("27101-1234"));

    const std::optional<BoxTexts> foreign = IssuerFromPayer1095B(db, 6);
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->value("txtIssuerName"), QStringLiteral("Maple"));
    // "APPLIED FOR" is kept as an EIN, although NormalizeTexts1095B empties the same text in the
    // SSN box.
    EXPECT_EQ(foreign->value("txtIssuerEIN"), QStringLiteral("APPLIED FOR"));
    EXPECT_EQ(foreign->value("txtIssuerState"), QStringLiteral("Ontario"));
    // Country and code are joined without the comma that ShowHolder1095B puts between them.
    EXPECT_EQ(foreign->value("txtIssuerPostal"), QStringLiteral("CANADA K1A 0B1"));
    // No payer row: nothing to show.
    EXPECT_TRUE(IssuerFromPayer1095B(db, 99)->isEmpty());
}

} // namespace
