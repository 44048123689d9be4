/*
 * Describes three small tables as TableDef values, each built afresh on every call; nothing here
 * touches a database.
 */
#include "CoreTables.h"

TableDef IDTableDef()
{
    TableDef def(QStringLiteral("ID"));
    def.AppendTextField(QStringLiteral("ProgramName"), 50, true, false);
    def.AppendSingleField(QStringLiteral("Version"), true);
    def.AppendIntegerField(QStringLiteral("NumberStarts"), true);
    def.AppendPrimaryKey({QStringLiteral("ProgramName"), QStringLiteral("Version")});
    return def;
}

TableDef EINValidationTableDef()
{
    TableDef def(QStringLiteral("EIN_Validation"));
    def.AppendTextFieldDefault(QStringLiteral("Location"), 50, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Prefixes"), 2, QString(), false, true);
    return def;
}

// One failed statement can fill several rows. DBObj numbers Entry on from the highest present and
// gives every piece the first one's Entry as PartOf: 250 characters logged after Entry 7 become
// Entry 8, 9 and 10, all with PartOf 8 and SQLNum 1, 2 and 3. It cuts texts to the lengths
// declared here, so both change together.
TableDef SQLErrorsTableDef()
{
    TableDef def(QStringLiteral("SQLErrors"));
    def.AppendDateField(QStringLiteral("When"), true);
    def.AppendLongField(QStringLiteral("Entry"), true);
    def.AppendTextField(QStringLiteral("CalledFrom"), 50, false, true);
    def.AppendIntegerField(QStringLiteral("SQLNum"), true);
    def.AppendTextField(QStringLiteral("strSQL"), 100, false, true);
    def.AppendTextField(QStringLiteral("Procedure"), 50, false, true);
    def.AppendIntegerField(QStringLiteral("Err"), true);
    def.AppendTextField(QStringLiteral("Error"), 100, false, true);
    def.AppendIntegerField(QStringLiteral("PartOf"), true);
    def.AppendPrimaryKey({QStringLiteral("Entry"), QStringLiteral("PartOf")});
    return def;
}
