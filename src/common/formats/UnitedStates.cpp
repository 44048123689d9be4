/*
 * Decides whether a country code and name read as the United States and, where they do, replaces
 * both with the standard pair. The same rule exists twice, on strings in memory and as SQL text,
 * so a change to one has to be made in the other.
 */
#include "UnitedStates.h"

QString UnitedStatesName()
{
    return QStringLiteral("UNITED STATES");
}

QString UnitedStatesCode()
{
    return QStringLiteral("US");
}

bool IsUnitedStates(const QString& countryName)
{
    return countryName.isEmpty() || countryName == UnitedStatesName();
}

bool IsUnitedStatesCode(const QString& countryCode, const QString& countryName)
{
    // The name counts only while the code is empty: "CA" without a name is not the United States.
    return countryCode == UnitedStatesCode() || (countryCode.isEmpty() && IsUnitedStates(countryName));
}

void FillUnitedStatesCountry(QString& countryCode, QString& countryName)
{
    // A matching code overrules the name: "US" with "CANADA" becomes "US" with "UNITED STATES".
    if (!IsUnitedStatesCode(countryCode, countryName))
        return;
    countryCode = UnitedStatesCode();
    countryName = UnitedStatesName();
}

namespace {

// One of our own constants as an SQL text literal.
QString literal(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// IsUnitedStatesCode as an SQL condition; the texts compare exactly, as QString does.
QString unitedStatesCondition(const QString& code, const QString& name)
{
    // `code` and `name` are spliced in as they stand, so they must be SQL expressions, not bare
    // values.
    return QStringLiteral("(") + code + QStringLiteral(" = ") + literal(UnitedStatesCode()) + QStringLiteral(" OR (")
           + code + QStringLiteral(" = '' AND ") + name + QStringLiteral(" IN ('', ") + literal(UnitedStatesName())
           + QStringLiteral(")))");
}

} // namespace

QString UnitedStatesCodeSql(const QString& code, const QString& name)
{
    return QStringLiteral("CASE WHEN ") + unitedStatesCondition(code, name) + QStringLiteral(" THEN ")
           + literal(UnitedStatesCode()) + QStringLiteral(" ELSE ") + code + QStringLiteral(" END");
}

QString UnitedStatesNameSql(const QString& code, const QString& name)
{
    return QStringLiteral("CASE WHEN ") + unitedStatesCondition(code, name) + QStringLiteral(" THEN ")
           + literal(UnitedStatesName()) + QStringLiteral(" ELSE ") + name + QStringLiteral(" END");
}
