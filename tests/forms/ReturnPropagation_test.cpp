#include <gtest/gtest.h>

#include "ReturnFixture.h"
#include "ReturnPropagation.h"
#include "mod1099MISC.h"

namespace {

class Propagation1099MISC : public ReturnDataFile {};

TEST_F(Propagation1099MISC, CopiesReachThePayersRowsInEachTablesOwnColumns)
{
    const QVariantMap oldW2{{"COMPFEDID", 5}, {"PERSID", 3}, {"E_NAME", "old"}, {"EE_LNAME", "old"},
                            {"EE_ADDR1", "street kept"}, {"EMP_CITY", "old"}, {"E_CSZ", "payer city kept"}};
    insertRow(QStringLiteral("W2"), oldW2);
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 6}, {"PERSID", 3}, {"E_NAME", "other payer"}, {"EE_LNAME", "other"}});
    insertRow(QStringLiteral("1099R"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"R_ADDR1", "old"}});
    insertRow(QStringLiteral("1099C"), {{"COMPFEDID", 5}, {"PERSID", 9}, {"D_LNAME", "someone else"}});
    insertRow(QStringLiteral("1098E"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"R_NAME2", "kept"}});
    addReturn(5, 9, QStringLiteral("1"), QStringLiteral("999-99-1111"), {{"R_LNAME", "Other Recipient"}});

    ReturnValues values = SampleReturn();
    values.setText("txtName2", "Brien Holdings");
    ASSERT_TRUE(UpdateAllForms1099MISC(db, values));

    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, EE_SSN, EE_LNAME, EE_SUFFIX, EE_ADDR1, EMP_CITY, E_CSZ FROM W2 WHERE COMPFEDID = 5")),
              (QList<QVariantList>{{"Acme\"s Supply", "234-56-7891", "O\"Brien", "JR", "street kept", "Peoria, IL 61602",
                                    "payer city kept"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, EE_LNAME FROM W2 WHERE COMPFEDID = 6")),
              (QList<QVariantList>{{"other payer", "other"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_ADDR1 FROM [1099R] WHERE COMPFEDID = 5")).toString(), QStringLiteral("9 Elm Rd"));
    // Another recipient of the payer: payer lines only.
    EXPECT_EQ(rows(QStringLiteral("SELECT C_NAME, D_LNAME FROM [1099C]")),
              (QList<QVariantList>{{"Acme\"s Supply", "someone else"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_NAME2 FROM [1098E]")).toString(), QStringLiteral("kept"));
    // The own table: payer lines on every row of the payer, recipient columns untouched.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_ADDRLN2, R_LNAME FROM [1099MISC] WHERE PERSID = 9")),
              (QList<QVariantList>{{"Acme\"s Supply", "Suite 2", "Other Recipient"}}));
}

TEST_F(Propagation1099MISC, EveryTargetNamesColumnsItsTableHas)
{
    EXPECT_EQ(ReturnPropagationTargets().size(), 24);
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", 3}});
    ASSERT_TRUE(UpdateAllForms1099MISC(db, SampleReturn()));
    EXPECT_EQ(count(QStringLiteral("SQLErrors")), 0);
}

TEST_F(Propagation1099MISC, NoPayerKeyChangesNothing)
{
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"E_NAME", "old"}});
    ReturnValues values = SampleReturn();
    values.CompanyId.clear();
    EXPECT_TRUE(UpdateAllForms1099MISC(db, values));
    EXPECT_EQ(scalar(QStringLiteral("SELECT E_NAME FROM W2")).toString(), QStringLiteral("old"));
}

} // namespace
