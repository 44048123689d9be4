#include "DataFileFixture.h"
#include "UnitedStates.h"

// The country rule of the common helpers, in its two forms: the C++ one the screens and
// row-by-row writes use, and the SQL one the set statements of an import and a roll-over
// use. Kept here, where an engine runs the SQL one.
using UnitedStatesRule = DataFileTest;

TEST_F(UnitedStatesRule, BothFormsStoreTheSameCountry)
{
    struct Case {
        QString code;
        QString name;
        QString storedCode;
        QString storedName;
    };
    const QList<Case> cases = {
        {"", "", "US", "UNITED STATES"},
        {"", "UNITED STATES", "US", "UNITED STATES"},
        {"US", "", "US", "UNITED STATES"},
        {"US", "UNITED STATES", "US", "UNITED STATES"},
        {"CA", "CANADA", "CA", "CANADA"},
        {"CA", "", "CA", ""},               // a foreign code keeps its name, even none
        {"", "CANADA", "", "CANADA"},       // a foreign name without its code stays
        {"us", "", "us", ""},               // codes compare exactly
        {"", "United States", "", "United States"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.code + QLatin1Char('/') + c.name).toStdString());
        QString code = c.code;
        QString name = c.name;
        FillUnitedStatesCountry(code, name);
        EXPECT_EQ(code, c.storedCode);
        EXPECT_EQ(name, c.storedName);
        EXPECT_EQ(rows(QStringLiteral("SELECT ") + UnitedStatesCodeSql(QStringLiteral("c"), QStringLiteral("n"))
                           + QStringLiteral(", ") + UnitedStatesNameSql(QStringLiteral("c"), QStringLiteral("n"))
                           + QStringLiteral(" FROM (SELECT ? AS c, ? AS n)"),
                       {c.code, c.name}),
                  (QList<QVariantList>{{c.storedCode, c.storedName}}));
    }
}
