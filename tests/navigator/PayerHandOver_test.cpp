#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "NavigatorDataFile.h"
#include "PayerHandOver.h"

class PayerHandOverTest : public NavigatorDataFile {
protected:
    void SetUp() override
    {
        NavigatorDataFile::SetUp();
        addPayer(1, QStringLiteral("Acme"), QStringLiteral("12-3456789"), QStringLiteral("111-22-3333"));
        exec(QStringLiteral("UPDATE COMPANY SET TYPE = '941 (Regular)', PROVINCE = 'ON' WHERE COMPANYID = 1"));
        addPayer(2, QStringLiteral("Solo"), QString(), QStringLiteral("555-66-7777"));
        exec(QStringLiteral("INSERT INTO TempInfo (Name, SSN) VALUES ('old row', '999-99-9999')"));
    }

    QStringList tempInfo()
    {
        QStringList result;
        for (const QVariantList& row : rows(QStringLiteral(
                 "SELECT CompanyID, Name, Comp_ID, E_SSN, Phone, LName, Province, CountryCode, SSN FROM TempInfo"))) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.isNull() ? QStringLiteral("<null>") : cell.toString());
            result.append(cells.join(QLatin1Char('|')));
        }
        return result;
    }
};

TEST_F(PayerHandOverTest, W2HandOverCarriesTheKindOfEmployer)
{
    ASSERT_TRUE(CreateTempInfoPayerW2(db, 1));
    EXPECT_EQ(tempInfo(),
              QStringList{QStringLiteral("1|Acme|12-3456789|<null>|<null>|941 (Regular)|ON|US|<null>")});
}

TEST_F(PayerHandOverTest, OtherHandOverCarriesPhoneAndPayerSsn)
{
    ASSERT_TRUE(CreateTempInfoPayerPhone(db, 2));
    EXPECT_EQ(tempInfo(),
              QStringList{QStringLiteral("2|Solo||555-66-7777|(555) 123-4567|<null>|<null>|US|<null>")});
}

TEST_F(PayerHandOverTest, WithoutAPayerTheTableIsUntouched)
{
    const QStringList before = tempInfo();
    EXPECT_FALSE(CreateTempInfoPayerW2(db, std::nullopt));
    EXPECT_FALSE(CreateTempInfoPayerPhone(db, std::nullopt));
    EXPECT_EQ(tempInfo(), before);
}

TEST_F(PayerHandOverTest, CountPersonSsnCountsWithinTheScreensPayer)
{
    addPerson(1, 1, QStringLiteral("123-45-6789"), QStringLiteral("Doe"), QStringLiteral("Jane"));
    addPerson(2, 1, QStringLiteral("987-65-4321"), QStringLiteral("Roe"), QStringLiteral("Rick"));
    addPerson(2, 2, QStringLiteral("O\"NEIL-1"), QStringLiteral("Odd"), QStringLiteral("Tin"));
    struct Case {
        const char* tin;
        const char* formKey;
        std::optional<qint64> payer;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {"123-45-6789", "1099MISC", 1, true},
        {"987-65-4321", "1099MISC", 1, false},   // another payer's recipient only
        {"987-65-4321", "W2C", 1, false},
        {"987-65-4321", "W3", 1, true},          // summary keys count over every payer
        {"987-65-4321", "1096", std::nullopt, true},
        {"O'NEIL-1", "1098", 2, true},           // stored with the double quote
        {"", "1099MISC", 1, false},
        {"123-45-6789", "1099MISC", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tin) + " " + c.formKey);
        EXPECT_EQ(CountPersonSSN(db, QString::fromLatin1(c.tin), QString::fromLatin1(c.formKey), c.payer), c.expected);
    }
}
