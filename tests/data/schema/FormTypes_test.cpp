#include <QSet>

#include <gtest/gtest.h>

#include "FormTypes.h"
#include "SchemaRegistry.h"

namespace {

QStringList keysOf(bool summary)
{
    QStringList keys;
    for (const FormType& type : FormTypes::all()) {
        if (type.Summary == summary)
            keys.append(type.Key);
    }
    return keys;
}

} // namespace

TEST(FormTypes, HoldEveryReturnAndSummaryKeyOnce)
{
    EXPECT_EQ(keysOf(false),
              (QStringList{"W2", "W2C", "W2G", "1095B", "1095C", "1098", "1098E", "1098T", "1099A", "1099B",
                           "1099C", "1099CAP", "1099DIV", "1099G", "1099INT", "1099LTC", "1099MISC", "1099MSA",
                           "1099OID", "1099PATR", "1099Q", "1099R", "1099S", "3921", "3922", "5498", "5498ESA",
                           "5498MSA"}));
    EXPECT_EQ(keysOf(true), (QStringList{"W3", "W3C", "1096", "1094B", "1094C"}));
}

TEST(FormTypes, AreFoundByTheirExactKey)
{
    ASSERT_NE(FormTypes::byKey("1099MSA"), nullptr);
    EXPECT_EQ(FormTypes::byKey("1099MSA")->Caption, "1099-SA");
    EXPECT_EQ(FormTypes::byKey("1099misc"), nullptr);
    EXPECT_EQ(FormTypes::byKey("1099-MISC"), nullptr);
    EXPECT_EQ(FormTypes::byKey(""), nullptr);
    EXPECT_EQ(FormTypes::byKey("1099H"), nullptr);
}

TEST(FormTypes, ReturnFormsFeedASummaryAndHaveTheirRecipientFlag)
{
    const SchemaTable* person = SchemaRegistry::instance().table("PERSON");
    ASSERT_NE(person, nullptr);
    for (const FormType& type : FormTypes::all()) {
        SCOPED_TRACE(type.Key.toStdString());
        if (type.Summary) {
            EXPECT_TRUE(type.PersonFlagColumn.isEmpty());
            EXPECT_TRUE(type.SummaryKey.isEmpty());
            EXPECT_TRUE(type.finishedCondition().isEmpty());
            continue;
        }
        const FormType* summary = FormTypes::byKey(type.SummaryKey);
        ASSERT_NE(summary, nullptr);
        EXPECT_TRUE(summary->Summary);
        const FieldDef* flag = person->Def.Field(type.PersonFlagColumn);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->Type, JetType::Boolean);
        EXPECT_TRUE(type.TinColumn.startsWith(type.RecipientPrefix));
        EXPECT_FALSE(type.PrintTable.isEmpty());
        EXPECT_FALSE(type.finishedCondition().isEmpty());
    }
}

TEST(FormTypes, RowsCarryTheFactsThatVaryByForm)
{
    struct Row {
        const char* key;
        const char* caption;
        const char* printTable;
        const char* efileTable;
        const char* payerPrefix;
        const char* tin;
        const char* finished;
        const char* summary;
        const char* clear;
    };
    const QList<Row> rows = {
        {"W2", "W-2", "PrintW2", "SSA_W2", "E_", "EE_SSN", "YEAR = 'X'", "W3", "ClearW2"},
        {"W2C", "W-2C", "PrintW2C", "", "E_", "EE_SSN", "YEAR = 'X'", "W3C", "ClearW2C"},
        {"W2G", "W-2G", "PrintW2G", "", "E_", "EE_SSN", "FINISHED <> 0", "1096", "ClearW2G"},
        {"1095B", "1095-B", "Print1095B", "", "P_", "R_SSN", "FINISHED <> 0", "1094B", "Clear1095Bholder"},
        {"1098T", "1098-T", "Print98T", "IRS_1098T", "P_", "R_SSN", "FINISHED <> 0", "1096", "Clear1098T"},
        {"1099C", "1099-C", "Print99C", "IRS_1099C", "C_", "D_SSN", "FINISHED <> 0", "1096", "Clear1099C"},
        {"1099LTC", "1099-LTC", "Print99LTC", "", "PA_", "PO_SSN", "FINISHED <> 0", "1096", "Clear1099LTC"},
        {"1099MISC", "1099-MISC", "Print99MISC", "IRS_1099MISC", "P_", "R_SSN", "FINISHED <> 0", "1096",
         "Clear1099MISC"},
        {"5498MSA", "5498-SA", "Print5498MSA", "", "P_", "R_SSN", "FINISHED <> 0", "1096", "Clear5498MSA"},
        {"1096", "1096", "TempPrint1096", "", "P_", "", "", "", ""},
        {"W3C", "W-3C", "TempPrintW3C", "", "E_", "", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const FormType* type = FormTypes::byKey(row.key);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->Caption, row.caption);
        EXPECT_EQ(type->Table, row.key);
        EXPECT_EQ(type->EntryScreen, QStringLiteral("frm") + row.key);
        EXPECT_EQ(type->PrintTable, row.printTable);
        EXPECT_EQ(type->EfileTable, row.efileTable);
        EXPECT_EQ(type->PayerPrefix, row.payerPrefix);
        EXPECT_EQ(type->TinColumn, row.tin);
        EXPECT_EQ(type->finishedCondition(), row.finished);
        EXPECT_EQ(type->SummaryKey, row.summary);
        EXPECT_EQ(type->ClearMember, row.clear);
    }

    EXPECT_EQ(FormTypes::byKey("1099C")->NameColumns, (QStringList{"D_FNAME", "D_LNAME", "D_NAME2"}));
    EXPECT_EQ(FormTypes::byKey("W2")->NameColumns, (QStringList{"EE_FNAME", "EE_LNAME"}));
    EXPECT_EQ(FormTypes::byKey("1095C")->ContinuationTable, "1095C2");
    EXPECT_EQ(FormTypes::byKey("1095C")->ContinuationPrintTable, "Print1095C2");
    EXPECT_TRUE(FormTypes::byKey("1099MISC")->ContinuationTable.isEmpty());
}
