#include <gtest/gtest.h>

#include "HandOver1095C.h"

namespace {

// The employer's and the employee's state and ZIP boxes by the country their rows hold:
// a country name left empty is the United States, as a recipient added on a return
// screen and a payer saved without one are.
TEST(ShowAddress1095C, AnAddressAbroadTakesItsProvinceAndOneWithoutACountryStaysDomestic)
{
    struct Case {
        const char* name;
        ForeignAddress address;
        const char* state;
        const char* postal;          // the employer's: its postal box is tidied before it is joined
        const char* employeePostal;  // the employee's: joined, then tidied
    };
    const QList<Case> cases = {
        {"United States", {"", "", "UNITED STATES"}, "IL", "62704", "62704"},
        {"no country name", {"", "", ""}, "IL", "62704", "62704"},
        {"Canada", {"ON", "K1A 0B1", "CANADA"}, "ON", "CANADA, K1A 0B1", "CANADA K1A 0B1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxTexts payer = {{"txtCompName", "ACME"}, {"txtEmployerName2", ""}, {"txtCompState", "IL"},
                          {"txtCompPostal", "62704-"}};
        ShowPayerAddress1095C(payer, c.address);
        EXPECT_EQ(payer.value("txtCompState"), QString::fromLatin1(c.state));
        EXPECT_EQ(payer.value("txtCompPostal"), QString::fromLatin1(c.postal));

        BoxTexts employee = {{"txt_State", "IL"}, {"txt_Postal", "62704-"}, {"txt_Address", "12 MAIN ST"},
                             {"txt_Address2", ""}};
        ForeignAddress row = c.address;
        row.postalCode = row.postalCode.isEmpty() ? QStringLiteral("62704") : row.postalCode;
        ShowRecipientAddress1095C(employee, row);
        EXPECT_EQ(employee.value("txt_State"), QString::fromLatin1(c.state));
        EXPECT_EQ(employee.value("txt_Postal"), QString::fromLatin1(c.employeePostal));
    }
}

} // namespace
