/*
 * Exercises the W-2 on its way from the screen to the database: the tax arithmetic, the rule for a
 * finished form, the check before saving, and the saves with the rows they touch in other tables.
 * The first three groups work on a ReturnValues filled by box name and use no database. The
 * RecordW2 tests store some rows, run a save on the SampleW2 screen or a variation of it, and read
 * the tables back. For an update, the payer, employee, W-2 number and employer's EIN on the screen
 * have to match a stored row. W3Task runs as a separate step after a save where the paper W-3 is
 * compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BoxesW2.h"
#include "DBObj.h"
#include "ReturnFixture.h"
#include "modW2.h"
#include "modW3.h"

namespace {

// A complete W-2 on the screen: payer 5, employee 3, wages in boxes 1, 3 and 5 with the
// computed taxes, a control number and state line 1.
ReturnValues SampleW2()
{
    ReturnValues values(BoxesW2());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    // The same number as the txtSSN box below. A test that changes only the box therefore has a
    // screen that carries both the old SSN, here, and the new one, in the box.
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // Several texts differ from what a save stores, and the database tests expect the stored form:
    // the apostrophe in "Acme's Supply" becomes a double quote, "50,000.00" loses its comma, and
    // "14 " loses its blank. Boxes 4 and 6 are 6.2% and 1.45% of the 50,000.00 wages. Box 2 is
    // left unset, which is why the W-3 test expects an empty FEDTX_WH.
    const QList<QPair<QString, QString>> boxes{
        {"txtComp_ID", "12-3456789"},    {"txtAddress1", "Acme's Supply"},  {"txtComp2", ""},
        {"txtAddress2", "1 Main St"},    {"txtAddress3", "Suite 2"},        {"txtState_Zip", "Springfield, IL 62704"},
        {"txtSSN", "234-56-7891"},       {"txtFName", "Pat"},               {"txtMI", "Q"},
        {"txtLName", "Smith"},           {"txtSuffix", "Jr"},               {"txtEmp_Address1", "12 Main St"},
        {"txtEmp_Address2", "Apt 4"},    {"txtEmp_City", "Peoria, IL 61602"}, {"txtControl", "12A"},
        {"txt1", "50,000.00"},           {"txt3", "50,000.00"},             {"txt4", "3,100.00"},
        {"txt5", "50,000.00"},           {"txt6", "725.00"},                {"cbo13_1", "D"},
        {"txtYear1", "14 "},             {"txt13Line1", "1,000.00"},        {"txtState1", "NY"},
        {"txtStateID1", "123-456"},      {"txt16_1", "50,000.00"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

TEST(W2Calculators, TaxesAreWholeCentsRoundedHalfUp)
{
    // Amounts go in as screen text, with or without thousands separators, and the taxes come out
    // as whole cents. With 12,345.67 the Social Security tax is 6.2%, or 765.43154, which gives
    // 76543 cents.
    const struct {
        const char* amount;
        // An empty optional means that there is no amount to compute from, as with empty text or
        // "12a". That differs from the amount "0", which gives a tax of 0.
        std::optional<qint64> socialSecurity;
        std::optional<qint64> medicare;
    } cases[] = {
        {"12,345.67", 76543, 17901},      // 765.43154 and 179.012215
        {"118,500.00", 734700, 171825},   // the wage base gives the largest tax exactly
        {"100000", 620000, 145000},
        {"0.25", 2, 0},                   // 1.55 cents rounds up, 0.3625 down
        {"0", 0, 0},
        {"", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the amount in every failure message, since the two expectations below are shared
        // by all cases.
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(CalcSSTax(QString::fromLatin1(c.amount)), c.socialSecurity);
        EXPECT_EQ(CalcMedicareTax(QString::fromLatin1(c.amount)), c.medicare);
    }
}

TEST(W2Finished, BoxesOneThreeFiveTenTheLineOneWagesAndBoxFourteenLineOne)
{
    const struct {
        const char* name;
        QList<QPair<QString, QString>> boxes;
        bool finished;
    } cases[] = {
        {"nothing", {}, false},
        {"box 2 alone", {{"txt2", "500.00"}}, false},
        {"box 1 of a thousand or more", {{"txt1", "1,000.00"}}, true},
        {"box 3 zero", {{"txt3", "0.00"}}, false},
        {"box 10", {{"txt10", "1.00"}}, true},
        {"local wages line 1", {{"txt18_1", "5.00"}}, true},
        {"state wages line 2", {{"txt16_2", "5.00"}}, false},
        {"box 14 line 1 blanks", {{"Text14_1", "   "}}, false},
        {"box 14 line 1", {{"Text14_1", "UNION DUES"}}, true},
        {"box 14 line 2", {{"Text14_2", "UNION DUES"}}, false},
    };
    for (const auto& c : cases) {
        // A new form for each case keeps the boxes of one case from finishing the next.
        ReturnValues values(BoxesW2());
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        EXPECT_EQ(FinishedW2(values), c.finished) << c.name;
    }
}

// Every step of the W-2's check before saving: its message, title, icon and the box
// the focus goes to.
TEST(W2Checks, EachStepWithItsMessageAndFocus)
{
    // The wording with a plus sign belongs to the case where box 3 alone is above box 5 (100.00
    // against nothing). Where only the sum is above it, as with 100.00 + 50.00 against 120.00, the
    // table expects "and" in place of the plus sign.
    const QString plusTips = QStringLiteral("Medicare wages and tips (Box 5) must be greater than OR equal to\r\n"
                                            "Social Security Wage (Box 3) + Social Security Tips (Box 7).");
    // The seven lines come from five emptied boxes, because city, state and ZIP share the one box
    // txtEmp_City. When the amounts are missing too, their line is appended to this list instead
    // of getting a message of its own.
    const QString employeeLines = QStringLiteral(
        "- Employee identification number is required.\r\n- Employee name is required.\r\n"
        "- Employee Last Name is required.\r\n- Employee address 1 is required.\r\n- Employee city is required.\r\n"
        "- Employee State is required.\r\n- Employee ZIP is required.");
    const QString household = QStringLiteral("Household Employer");
    using Boxes = QList<QPair<QString, QString>>;
    // The middle initial, the suffix and the second address line stay filled from SampleW2, and
    // the employee still counts as missing altogether.
    const Boxes noEmployee = {{"txtSSN", ""}, {"txtFName", ""}, {"txtLName", ""}, {"txtEmp_Address1", ""},
                              {"txtEmp_City", ""}};
    // Clears exactly the amounts that SampleW2 sets. The code of box 13 and the state with its ID
    // stay, so they are no amount by themselves, and the pair in box 15 still passes its own
    // check.
    const Boxes noAmounts = {{"txt1", ""}, {"txt3", ""}, {"txt4", ""}, {"txt5", ""}, {"txt6", ""},
                             {"txt13Line1", ""}, {"txt16_1", ""}};
    // Some cases break two rules at once and so fix the order of the steps: a bad SSN is reported
    // before a missing employer EIN, and the missing EIN before the missing employee. A void W-2
    // passes without amounts, even for a household employer. The limits are tried on both sides:
    // for a household employer boxes 3 and 7 of 1,000.00 + 899.99 fail against the minimum of
    // 1,900 and 1,000.00 + 900.00 pass, while 118,000.00 + 500.00 meets the wage base and one cent
    // more fails.
    const struct {
        const char* name;
        // Laid over SampleW2 in list order, so a later pair for the same box wins. That is what
        // makes noAmounts + {txt1, "500.00"} a form with box 1 as its only amount. The cases for
        // box 4 or 6 without wages need that amount, because those two boxes do not count as one
        // and the form would stop earlier at the missing amount.
        Boxes boxes;
        const char* text;   // empty: the W-2 passes
        QString title;
        // Looked at only when the case fails; in the passing rows it merely fills the place.
        // Critical goes with the failures that name no box, and Information with the three that
        // send the focus to the SSN, the first name or the last name.
        MsgIcon icon;
        // Empty when the failure moves the focus to no box.
        QString focus;
    } cases[] = {
        {"complete", {}, "", {}, MsgIcon::Critical, {}},
        {"void without amounts, household", noAmounts + Boxes{{"txtVoid", "X"}, {"txtTYPE", household}}, "", {},
         MsgIcon::Critical, {}},
        {"SSN pattern", {{"txtSSN", "123-45-6789"}, {"txtComp_ID", ""}}, "Please enter a valid SSN.", "Invalid SSN",
         MsgIcon::Critical, {}},
        {"SSN beginning with 9", {{"txtSSN", "912-34-5678"}}, "Please enter a valid SSN.", "Invalid SSN",
         MsgIcon::Critical, {}},
        {"employer EIN", noEmployee + Boxes{{"txtComp_ID", ""}}, "Payer Federal identification number is required.",
         "W-2", MsgIcon::Critical, {}},
        {"nothing of the employee, no amount", noEmployee + noAmounts, nullptr, "W-2", MsgIcon::Critical, {}},
        {"nothing of the employee", noEmployee, nullptr, "W-2", MsgIcon::Critical, {}},
        {"no amount", noAmounts, "Please enter at least one Amount.", "W-2", MsgIcon::Critical, {}},
        // The SSN pattern is enforced, so a short SSN is an invalid one before its length is looked at.
        {"SSN of 10", {{"txtSSN", "234-56-789"}}, "Please enter a valid SSN.", "Invalid SSN", MsgIcon::Critical, {}},
        {"no SSN", {{"txtSSN", ""}}, "Employee's SSN is required.", "W-2", MsgIcon::Information, "txtSSN"},
        {"no first name", {{"txtFName", ""}}, "Please enter employee's first name.", "W-2", MsgIcon::Information,
         "txtFName"},
        {"no last name", {{"txtLName", ""}}, "Employee Last Name is required.", "W-2", MsgIcon::Information,
         "txtLName"},
        {"names that pass", {{"txtFName", "Mary Ann"}, {"txtLName", "O'Neil-Smith Jr., #2"}}, "", {},
         MsgIcon::Critical, {}},
        {"ampersand", {{"txtLName", "Smith & Sons"}}, "Invalid Employee Name.\r\n\r\nEmployee Name may only contain "
         "A-Z, numbers 0-9, \r\nhyphens, periods, and apostrophes.", "W-2", MsgIcon::Critical, {}},
        {"underscore", {{"txtFName", "Pat_"}}, "Invalid Employee Name.\r\n\r\nEmployee Name may only contain "
         "A-Z, numbers 0-9, \r\nhyphens, periods, and apostrophes.", "W-2", MsgIcon::Critical, {}},
        {"household without box 1", {{"txtTYPE", household}, {"txt1", ""}},
         "Please enter an amount in box 1.\r\nWages, tips, other compensation amount of the current year minimum is "
         "$1,900.", "W-2", MsgIcon::Critical, {}},
        {"household below the minimum, no wages", noAmounts + Boxes{{"txtTYPE", household}, {"txt1", "1,899.99"},
                                                                     {"txt3", "0.00"}, {"txt7", "0.00"}},
         "", {}, MsgIcon::Critical, {}},
        {"household below the minimum, Medicare wages", noAmounts + Boxes{{"txtTYPE", household}, {"txt1", "1,899.99"},
                                                                           {"txt5", "10.00"}},
         "Wages, tips, other compensation amount entered is less than the current year minimum of $1,900.\r\nEnter "
         "zeros in the Social Security Wages, Social Security Tax withheld, Social Security Tips, Medicare wages and "
         "Medicare tax withheld (boxes 3, 4, 5, 6 and 7).", "W-2", MsgIcon::Critical, {}},
        {"household Social Security wages below the minimum",
         noAmounts + Boxes{{"txtTYPE", household}, {"txt1", "1,900.00"}, {"txt3", "1,000.00"}, {"txt7", "899.99"},
                           {"txt5", "2,000.00"}},
         "The Social Security Wages and Social Security Tips amount entered is less than the current year minimum of "
         "$1,900.\r\nEnter zeros in the Social Security Wages, Social Security Tips and Social Security Tax withheld.",
         "W-2", MsgIcon::Critical, {}},
        {"household Social Security wages at the minimum",
         noAmounts + Boxes{{"txtTYPE", household}, {"txt1", "1,900.00"}, {"txt3", "1,000.00"}, {"txt7", "900.00"},
                           {"txt5", "2,000.00"}},
         "", {}, MsgIcon::Critical, {}},
        {"household Medicare wages below the minimum",
         noAmounts + Boxes{{"txtTYPE", household}, {"txt1", "1,900.00"}, {"txt5", "100.00"}},
         "The Medicare Wages amount entered is less than the current year minimum of $1,900.\r\nEnter zeros in "
         "Medicare Wages and Medicare Tax withheld.", "W-2", MsgIcon::Critical, {}},
        {"another kind of payer", noAmounts + Boxes{{"txtTYPE", "941 (Regular)"}, {"txt1", "1,899.99"},
                                                    {"txt5", "10.00"}},
         "", {}, MsgIcon::Critical, {}},
        {"box 3 above box 5", noAmounts + Boxes{{"txt3", "100.00"}}, nullptr, "W-2", MsgIcon::Critical, {}},
        {"boxes 3 and 7 above box 5", noAmounts + Boxes{{"txt3", "100.00"}, {"txt7", "50.00"}, {"txt5", "120.00"}},
         "Medicare wages and tips (Box 5) must be greater than OR equal to\r\nSocial Security Wage (Box 3) and Social "
         "Security Tips (Box 7).", "W-2", MsgIcon::Critical, {}},
        {"boxes 3 and 7 at box 5", noAmounts + Boxes{{"txt3", "100.00"}, {"txt7", "50.00"}, {"txt5", "150.00"}}, "",
         {}, MsgIcon::Critical, {}},
        {"at the wage base", noAmounts + Boxes{{"txt3", "118,000.00"}, {"txt7", "500.00"}, {"txt5", "130,000.00"}},
         "", {}, MsgIcon::Critical, {}},
        {"above the wage base", noAmounts + Boxes{{"txt3", "118,000.00"}, {"txt7", "500.01"}, {"txt5", "130,000.00"}},
         "Social Security Wage (Box 3) + Social Security Tips (Box 7)\r\nmust not be more than $118,500.00", "W-2",
         MsgIcon::Critical, {}},
        {"box 4 at its maximum", {{"txt3", "118,500.00"}, {"txt5", "118,500.00"}, {"txt4", "7,347.00"}}, "", {},
         MsgIcon::Critical, {}},
        {"box 4 above its maximum", {{"txt3", "118,500.00"}, {"txt5", "118,500.00"}, {"txt4", "7,347.01"}},
         "Social security tax withheld (Box 4) cannot exceed $7,347.00.", "W-2", MsgIcon::Critical, {}},
        {"box 4 without wages", noAmounts + Boxes{{"txt1", "500.00"}, {"txt4", "10.00"}},
         "Please enter zero in Social Security Tax withheld (Box 4).", "W-2", MsgIcon::Critical, {}},
        {"box 6 without wages", noAmounts + Boxes{{"txt1", "500.00"}, {"txt6", "10.00"}},
         "Please enter zero in Medicare Tax withheld (Box 6).", "W-2", MsgIcon::Critical, {}},
        {"boxes 4 and 6 alone are no amount", noAmounts + Boxes{{"txt4", "10.00"}}, "Please enter at least one Amount.",
         "W-2", MsgIcon::Critical, {}},
        {"state without its ID", {{"txtStateID1", ""}}, "For Box 15 Both State Code and ID must be entered.", "W-2",
         MsgIcon::Critical, {}},
        {"no state line", {{"txtState1", ""}, {"txtStateID1", ""}}, "", {}, MsgIcon::Critical, {}},
        {"an ID of blanks on line 2", {{"txtStateID2", "   "}}, "For Box 15 Both State Code and ID must be entered.",
         "W-2", MsgIcon::Critical, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from the complete form, so that a case differs from a passing W-2 in its
        // own boxes only.
        ReturnValues values = SampleW2();
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        const std::optional<CheckFailure> failure = VerifyW2(values);
        // A null text is not a pass: it marks a failing case whose expected message is filled in
        // further down. Only a text that is present and empty means that the W-2 passes.
        const bool passes = c.text && QString::fromLatin1(c.text).isEmpty();
        // Has to be an ASSERT, because the lines below dereference the failure. It ends the whole
        // test at the first case with the wrong outcome, so later cases do not run then.
        ASSERT_EQ(failure.has_value(), !passes) << (failure ? failure->message.text.toStdString() : "");
        if (passes)
            continue;
        QString expected = c.text ? QString::fromLatin1(c.text) : QString();
        // The cases with a null text find their message by their name. Renaming such a case in the
        // table without changing it here leaves the expected text empty, and the comparison fails.
        if (QLatin1String(c.name) == QLatin1String("nothing of the employee, no amount"))
            expected = employeeLines + QStringLiteral("\r\n- Please enter at least one Amount.");
        else if (QLatin1String(c.name) == QLatin1String("nothing of the employee"))
            expected = employeeLines;
        else if (QLatin1String(c.name) == QLatin1String("box 3 above box 5"))
            expected = plusTips;
        // Only the beginning is compared for an invalid SSN, since its message goes on with
        // further lines after this sentence. Every other message has to match in full, line breaks
        // included.
        if (expected.startsWith(QLatin1String("Please enter a valid SSN.")))
            EXPECT_TRUE(failure->message.text.startsWith(expected)) << failure->message.text.toStdString();
        else
            EXPECT_EQ(failure->message.text, expected);
        EXPECT_EQ(failure->message.title, c.title);
        EXPECT_EQ(failure->message.icon, c.icon);
        EXPECT_EQ(failure->box, c.focus);
    }
    // The employee rule's lines come with the invalid-SSN message.
    ReturnValues nine = SampleW2();
    // The same number as in the case for an SSN beginning with 9. The loop has already asserted
    // that it yields a failure, which is why the result can be dereferenced directly here.
    nine.setText(QStringLiteral("txtSSN"), QStringLiteral("912-34-5678"));
    EXPECT_TRUE(VerifyW2(nine)->message.text.contains(
        QStringLiteral("SSA does not accept Social Security Numbers that begin with the number 9.")));
}

class RecordW2 : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // The base class goes first, as the update below needs the COMPANY table in place. The
        // update has no WHERE and so gives every payer this type and kind, which the W-3 test
        // finds again as an X in 941_CHKBX and in NONEAPPLY.
        ReturnDataFile::SetUp();
        exec(QStringLiteral("UPDATE COMPANY SET TYPE = '941 (Regular)', KIND = 'None Apply'"));
    }

    // Employee 3 of payer 5 as the save of a new employee leaves it, before its W-2.
    ReturnValues newEmployee()
    {
        // The three cleared fields are the identity that a stored employee would already have,
        // while CompanyId stays 5. SaveNewEmpW2 fills in PersId and IdClient and hands them back
        // in the same object, so a caller needs a variable to read them from.
        ReturnValues values = SampleW2();
        values.PersId.clear();
        values.IdClient.clear();
        values.CurrentTin.clear();
        return values;
    }

    // Reads one W-2 of payer 5; rows of another payer need a query of their own. The column list
    // becomes part of the SQL text, whereas the two keys are bound as parameters.
    QVariantList w2Row(qint64 persId, const QString& idClient, const QString& columns)
    {
        const QList<QVariantList> found = rows(QStringLiteral("SELECT ") + columns
                                                   + QStringLiteral(" FROM W2 WHERE COMPFEDID = 5 AND PERSID = ? "
                                                                    "AND ID_CLIENT = ?"),
                                               {persId, idClient});
        // A missing row gives an empty list, which differs from any expected row, so the
        // comparison fails instead of first() being called on an empty list. Further rows with the
        // same key are not noticed here; a test that cares about duplicates has to count them.
        return found.isEmpty() ? QVariantList() : found.first();
    }

    // A stored W-2 of payer 5 with the employee's identity of SampleW2.
    void addW2(qint64 persId, const QString& idClient, const QVariantMap& columns = {})
    {
        // The name is written in its stored form, with the double quote. The EIN equals that of
        // SampleW2, because UpdateW2 finds its row by the EIN as well as by payer, employee and
        // number.
        QVariantMap row{{"COMPFEDID", 5},     {"PERSID", persId},      {"ID_CLIENT", idClient},
                        {"FEDERALID", "12-3456789"}, {"EE_SSN", "234-56-7891"}, {"E_NAME", "Acme\"s Supply"},
                        {"EE_FNAME", "Pat"}, {"EE_LNAME", "Smith"}};
        // Inserting an existing key replaces its value, so the caller's columns win over the
        // defaults above, as when a test stores a W-2 under the EIN 99-9999999.
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
            row.insert(it.key(), it.value());
        insertRow(QStringLiteral("W2"), row);
    }
};

TEST_F(RecordW2, ANewEmployeesW2StoresTheEmployeeTheW2AndItsRows)
{
    // The employee's pool row, whose address wins over the typed city line.
    insertRow(QStringLiteral("Recipient"), {{"SSN", "234-56-7891"}, {"City", "Chicago"}, {"State", "IL"},
                                            {"Zip", "60601"}, {"AddressType", "USA"}});
    ReturnValues values = newEmployee();
    // The last argument is true while the employee has to be stored as well. The second save below
    // passes false with PersId 1, gets W-2 number 2 and leaves a single Person row.
    ASSERT_TRUE(SaveNewEmpW2(db, values, ContextW2(5), true));
    EXPECT_EQ(values.PersId, QStringLiteral("1"));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));

    EXPECT_EQ(rows(QStringLiteral("SELECT NameList, Address1, Address2, City, State, Zip, W2, ControlID, COMP_ID "
                                  "FROM Person WHERE COMPANYID = 5 AND PersID = 1")),
              (QList<QVariantList>{{"234-56-7891   Smith, Pat Q", "12 Main St", "Apt 4", "Chicago", "IL", "60601", -1,
                                    "12A", "12-3456789"}}));
    EXPECT_EQ(w2Row(1, "1", "E_NAME, EE_LNAME, EE_SUFFIX, EE_ADDR2, CONTR_NO, WAGES, SSTX_WH, BX13_COD1, BX13_YR1, "
                            "BX13_AMT1, STATE_LN1, E_ID_LN1, STWGS_LN1, YEAR, PRINTED, VOID"),
              (QVariantList{"Acme\"s Supply", "Smith", "Jr", "Apt 4", "12A", "50000.00", "3100.00", "D", "14",
                            "1000.00", "NY", "123-456", "50000.00", "X", 0, ""}));
    // The pool row is used up by the save: its city, state and ZIP are now in Person, and the row
    // itself is gone.
    EXPECT_EQ(count(QStringLiteral("Recipient")), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT ClientID, AccountNumber FROM ControlID WHERE CompanyID = 5 AND PersID = 1 "
                                  "AND TaxForm = 'W2'")),
              (QList<QVariantList>{{"1", "12A"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT PayerName, TaxForm, Pay_Year, FileIndicator, Agency FROM EFileLog "
                                  "WHERE CompanyID = 5")),
              (QList<QVariantList>{{"Acme\"s Supply", "W2", "2015", "OO", "SSA"}}));
    // The payer's state ID of line 1 joins its list.
    EXPECT_EQ(rows(QStringLiteral("SELECT Comp_ID, CompName, State, StateID FROM StateID")),
              (QList<QVariantList>{{"12-3456789", "Acme\"s Supply", "NY", "123-456"}}));

    // The paper W-3 of the payer holds its totals.
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme's Supply")));
    EXPECT_EQ(rows(QStringLiteral("SELECT TOT_FORMS, WAGES, SSTX_WH, FEDTX_WH, DEF_COMP, [941_CHKBX], NONEAPPLY "
                                  "FROM W3 WHERE COMPFEDID = 5 AND FILING = 'P'")),
              (QList<QVariantList>{{1, "50000.00", "3100.00", "", "1000.00", "X", "X"}}));

    // A second W-2 of the employee, entered as new for the employee on file.
    ReturnValues second = SampleW2();
    second.PersId = QStringLiteral("1");
    ASSERT_TRUE(SaveNewEmpW2(db, second, ContextW2(5), false));
    EXPECT_EQ(second.IdClient, QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("Person")), 1);
}

TEST_F(RecordW2, AW2WithBoxTwoAloneIsNotFinished)
{
    // Stored as finished and printed, so that the save has both marks to take back: YEAR goes from
    // X to empty and PRINTED from -1 to 0.
    addW2(3, "1", {{"YEAR", "X"}, {"PRINTED", -1}});
    insertRow(QStringLiteral("Person"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", "234-56-7891"}, {"W2", -1}});
    ReturnValues values = SampleW2();
    // With these boxes emptied, box 2 is the only amount left on the screen, and it does not
    // finish a W-2.
    for (const char* box : {"txt1", "txt3", "txt4", "txt5", "txt6", "txt13Line1", "txt16_1"})
        values.setText(QString::fromLatin1(box), QString());
    values.setText(QStringLiteral("txt2"), QStringLiteral("500.00"));
    ASSERT_TRUE(UpdateW2(db, values, ContextW2(5, 1)));
    EXPECT_EQ(w2Row(3, "1", "YEAR, PRINTED, FEDTX_WH"), (QVariantList{"", 0, "500.00"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT W2 FROM Person WHERE PersID = 3")).toLongLong(), 0);

    // With a second listed W-2 the employee keeps the mark, whatever the screen's list held.
    addW2(3, "2", {{"YEAR", "X"}, {"WAGES", "10.00"}});
    // The save above has cleared the mark, so it is set again by hand. The next save must then
    // leave it alone, although the edited W-2 is still unfinished, because number 2 is stored with
    // YEAR X.
    exec(QStringLiteral("UPDATE Person SET W2 = -1"));
    // The 0 stands against two stored W-2s, so the mark cannot be decided from this number.
    ASSERT_TRUE(UpdateW2(db, values, ContextW2(5, 0)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT W2 FROM Person WHERE PersID = 3")).toLongLong(), -1);
}

TEST_F(RecordW2, AVoidW2IsGoneWithItsSaveAndThePaperW3WithIt)
{
    addW2(3, "1", {{"YEAR", "X"}, {"WAGES", "50000"}, {"EFILE", "N"}});
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme's Supply")));
    // An electronic W-3 of the same payer, told from the paper one by FILING alone. It has to
    // survive when the paper W-3 is removed.
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 5}, {"FILING", "E"}, {"WAGES", "9.00"}});
    // Makes sure that a paper W-3 exists first; without it the count of 0 at the end would prove
    // nothing.
    ASSERT_EQ(count(QStringLiteral("W3"), QStringLiteral("FILING = 'P'")), 1);

    ReturnValues values = SampleW2();
    // The amounts of SampleW2 stay on the screen, so the void mark outweighs a form that would
    // otherwise be finished.
    values.setText(QStringLiteral("txtVoid"), QStringLiteral("X"));
    ASSERT_TRUE(UpdateW2(db, values, ContextW2(5, 1)));
    EXPECT_EQ(count(QStringLiteral("W2")), 0);
    // Run after the last W-2 of the payer is gone, W3Task deletes the paper W-3 rather than
    // storing one with empty totals.
    ASSERT_TRUE(W3Task(db, 5, QStringLiteral("Acme's Supply")));
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("FILING = 'P'")), 0);
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("FILING = 'E' AND WAGES = '9.00'")), 1);
}

TEST_F(RecordW2, AChangedSsnMovesThePayersW2sOfThatEmployer)
{
    addW2(3, "1");
    addW2(3, "2");
    addW2(3, "3", {{"FEDERALID", "99-9999999"}});
    // Has the same employee number, EIN and SSN as the payer's own W-2s, so COMPFEDID is all that
    // keeps it from being changed with them.
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 6}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"FEDERALID", "12-3456789"},
                                     {"EE_SSN", "234-56-7891"}});
    ReturnValues values = SampleW2();
    values.setText(QStringLiteral("txtSSN"), QStringLiteral("345-67-8912"));
    ASSERT_TRUE(UpdateW2(db, values, ContextW2(5, 3)));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, ID_CLIENT, EE_SSN FROM W2 ORDER BY COMPFEDID, ID_CLIENT")),
              (QList<QVariantList>{{5, "1", "345-67-8912"}, {5, "2", "345-67-8912"}, {5, "3", "345-67-8912"},
                                   {6, "1", "234-56-7891"}}));
    // Number 3 was moved by the employee's copies (its employer's EIN differs, so the move
    // itself passed it by).
    EXPECT_EQ(w2Row(3, "3", "FEDERALID"), QVariantList{"12-3456789"});
}

TEST_F(RecordW2, AFailingStatementLeavesEveryTableAsItWas)
{
    addW2(3, "1", {{"WAGES", "10"}});
    insertRow(QStringLiteral("Person"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", "234-56-7891"}, {"COMP_ID", "old"}});
    insertRow(QStringLiteral("W2G"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"E_NAME", "old"}});
    // The trigger stops the save at its log entry, after the W-2 itself has been written. In
    // SQLite, ABORT undoes only the statement that raised it, so the earlier statements of the
    // save disappear only if the save rolls back its whole transaction.
    exec(QStringLiteral("CREATE TRIGGER refuseLog BEFORE INSERT ON EFileLog BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Whole rows are kept for the comparison, so a change in any column shows. The stored wages of
    // 10 and the COMP_ID "old" both differ from what the screen would write.
    const QList<QVariantList> before = rows(QStringLiteral("SELECT * FROM W2"));
    const QList<QVariantList> people = rows(QStringLiteral("SELECT * FROM Person"));

    bool mainRan = false;
    EXPECT_FALSE(UpdateW2(db, SampleW2(), ContextW2(5, 1), &mainRan));
    // Tells a failure in a later statement from one in the main statement: the W-2's own statement
    // succeeded here, although the save returns false and nothing of it remains.
    EXPECT_TRUE(mainRan);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM W2")), before);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Person")), people);
    EXPECT_EQ(scalar(QStringLiteral("SELECT E_NAME FROM W2G")).toString(), QStringLiteral("old"));
    EXPECT_EQ(count(QStringLiteral("StateID")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID")), 0);

    // The save of a new employee stores nothing either.
    ReturnValues fresh = newEmployee();
    EXPECT_FALSE(SaveNewEmpW2(db, fresh, ContextW2(5), true));
    EXPECT_EQ(count(QStringLiteral("Person")), 1);
    EXPECT_EQ(count(QStringLiteral("W2")), 1);
}

TEST_F(RecordW2, InsertAddsNumberOneOnceAndAW2OfAnotherEmployerIsNoSave)
{
    ReturnValues values = SampleW2();
    // InsertW2 does not take over this number. It stores the W-2 as number 1 and writes that
    // number back into the values, and a second call succeeds without adding another row.
    values.IdClient = QStringLiteral("4");
    ASSERT_TRUE(InsertW2(db, values));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    ASSERT_TRUE(InsertW2(db, values));
    EXPECT_EQ(count(QStringLiteral("W2"), QStringLiteral("PERSID = 3 AND ID_CLIENT = '1' AND CONTR_NO = '12A'")), 1);

    // The row is found by its employer's EIN too: a W-2 on the screen under another EIN
    // is not the stored one, and nothing is written.
    values.setText(QStringLiteral("txtComp_ID"), QStringLiteral("45-6789012"));
    EXPECT_FALSE(UpdateW2(db, values, ContextW2(5, 1)));
    // The insert stores the control number but no wages. WAGES is therefore still NULL as long as
    // no update has reached the row, even though the screen holds 50,000.00.
    EXPECT_EQ(count(QStringLiteral("W2"), QStringLiteral("WAGES IS NULL")), 1);
}

// A saved W-2's copies: the employer's lines and EIN on every W-2 of the payer, the
// employee's block on the employee's other W-2s, the joined forms in the other tables,
// and nothing of another payer.
TEST_F(RecordW2, CopiesReachThePayersOtherReturnsInEachTablesOwnForm)
{
    addW2(3, "1");
    // The "old" values show which columns the copy reaches. The name and address are replaced and
    // EMP_CITY is filled, but E_CSZ keeps "old city": on a W-2 the city line goes to EMP_CITY,
    // while W2G and 1099MISC receive it in EE_CSZ and R_CSZ.
    addW2(3, "2", {{"EE_LNAME", "old"}, {"EE_ADDR1", "old"}, {"E_CSZ", "old city"}, {"FEDERALID", "12-3456789"}});
    // Another employee of the same payer: the employer's name and EIN have to arrive here, and the
    // employee's own name and SSN have to stay.
    addW2(4, "1", {{"EE_LNAME", "Other"}, {"EE_SSN", "345-67-8912"}, {"FEDERALID", "00-0000000"}});
    insertRow(QStringLiteral("W2G"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"FEDERALID", "kept"}});
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"R_NAME2", "kept"}, {"FEDERALID", "kept"}});
    insertRow(QStringLiteral("1099R"), {{"COMPFEDID", 5}, {"PERSID", 3}});
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 6}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"E_NAME", "other payer"},
                                     {"EE_LNAME", "other"}, {"FEDERALID", "45-6789012"}});
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 6}, {"PERSID", 3}, {"R_LNAME", "other"}});

    ReturnValues values = SampleW2();
    values.setText(QStringLiteral("txtComp_ID"), QStringLiteral("12-3456789"));
    ASSERT_TRUE(UpdateW2(db, values, ContextW2(5, 2)));
    EXPECT_EQ(count(QStringLiteral("SQLErrors")), 0);

    EXPECT_EQ(w2Row(3, "2", "FEDERALID, E_NAME, E_ADDRLN2, EE_LNAME, EE_SUFFIX, EE_ADDR1, EE_ADDR2, EMP_CITY, E_CSZ"),
              (QVariantList{"12-3456789", "Acme\"s Supply", "Suite 2", "Smith", "Jr", "12 Main St", "Apt 4",
                            "Peoria, IL 61602", "old city"}));
    EXPECT_EQ(w2Row(4, "1", "FEDERALID, E_NAME, EE_LNAME, EE_SSN"),
              (QVariantList{"12-3456789", "Acme\"s Supply", "Other", "345-67-8912"}));
    // W2G has no separate place for the parts, so last name and suffix are joined to "Smith Jr"
    // and both address lines to "12 Main St Apt 4". The suffix is stored in its own column
    // besides. The EIN is copied to W-2s only and stays "kept" here.
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, EE_LNAME, EE_SUFFIX, EE_ADDR1, EE_CSZ, FEDERALID FROM W2G")),
              (QList<QVariantList>{{"Acme\"s Supply", "Smith Jr", "Jr", "12 Main St Apt 4", "Peoria, IL 61602", "kept"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, R_NAME2, FEDERALID FROM [1099MISC] "
                                  "WHERE COMPFEDID = 5")),
              (QList<QVariantList>{{"Acme\"s Supply", "Smith Jr", "Jr", "12 Main St Apt 4", "Peoria, IL 61602", "kept",
                                    "kept"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_ADDR1 FROM [1099R]")).toString(), QStringLiteral("12 Main St Apt 4"));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, EE_LNAME, FEDERALID FROM W2 WHERE COMPFEDID = 6")),
              (QList<QVariantList>{{"other payer", "other", "45-6789012"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_LNAME FROM [1099MISC] WHERE COMPFEDID = 6")).toString(),
              QStringLiteral("other"));

    // Without the employer's EIN nothing is copied and no control-number row is kept.
    exec(QStringLiteral("UPDATE W2 SET FEDERALID = '' WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = '1'"));
    // Removes the row left by the first save, so that the count of 0 below speaks for the second
    // save alone.
    exec(QStringLiteral("DELETE FROM ControlID"));
    values.setText(QStringLiteral("txtComp_ID"), QString());
    values.setText(QStringLiteral("txtAddress1"), QStringLiteral("Renamed"));
    ASSERT_TRUE(UpdateW2(db, values, ContextW2(5, 2)));
    EXPECT_EQ(w2Row(3, "1", "E_NAME"), QVariantList{"Renamed"});
    EXPECT_EQ(w2Row(3, "2", "E_NAME"), QVariantList{"Acme\"s Supply"});
    EXPECT_EQ(count(QStringLiteral("ControlID")), 0);
}

TEST_F(RecordW2, TheSaveRefreshesItsPayersRecipientsTinCopyOnly)
{
    addW2(3, "1");
    insertRow(QStringLiteral("Person"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", "234-56-7891"}, {"COMP_ID", "stale"}});
    insertRow(QStringLiteral("Person"), {{"COMPANYID", 5}, {"PersID", 4}, {"SSN", "345-67-8912"}, {"COMP_ID", "12-3456789"}});
    // Shares employee number and SSN with the first row but belongs to payer 6, so its stale EIN
    // has to stay.
    insertRow(QStringLiteral("Person"), {{"COMPANYID", 6}, {"PersID", 3}, {"SSN", "234-56-7891"}, {"COMP_ID", "stale"}});
    ASSERT_TRUE(UpdateW2(db, SampleW2(), ContextW2(5, 1)));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPANYID, PersID, COMP_ID FROM Person ORDER BY COMPANYID, PersID")),
              (QList<QVariantList>{{5, 3, "12-3456789"}, {5, 4, "12-3456789"}, {6, 3, "stale"}}));
}

TEST_F(RecordW2, ThePayersStateIdsAreAddedAndKept)
{
    insertRow(QStringLiteral("StateID"),
              {{"Comp_ID", "12-3456789"}, {"CompName", ""}, {"State", "NY"}, {"StateID", "111"}});
    // The save adds a state the list lacks and never changes a listed one.
    ReturnValues values = SampleW2();
    // NY is already listed with 111, so this different ID must not replace it.
    values.setText(QStringLiteral("txtStateID1"), QStringLiteral("999"));
    values.setText(QStringLiteral("txtState2"), QStringLiteral("NJ"));
    values.setText(QStringLiteral("txtStateID2"), QString());
    ASSERT_TRUE(EnsureStateIDW2(db, values, 1));
    ASSERT_TRUE(EnsureStateIDW2(db, values, 2));
    // Repeated to show that NJ is added once. Its empty ID does not keep the state from counting
    // as listed.
    ASSERT_TRUE(EnsureStateIDW2(db, values, 2));
    EXPECT_EQ(rows(QStringLiteral("SELECT State, StateID FROM StateID ORDER BY State")),
              (QList<QVariantList>{{"NJ", ""}, {"NY", "111"}}));

    // Leaving a state ID box keeps the list: a new ID is added, a listed one set on
    // every row of the state; a code that is no state writes nothing.
    ASSERT_TRUE(KeepStateIdW2(db, "12-3456789", "Acme's Supply", "NY", "222"));
    EXPECT_EQ(rows(QStringLiteral("SELECT StateID, CompName FROM StateID WHERE State = 'NY' ORDER BY StateID")),
              (QList<QVariantList>{{"111", ""}, {"222", "Acme\"s Supply"}}));
    // 111 is already listed for NY, so no row is added. Both NY rows are set to it, and the 222
    // added above is overwritten.
    ASSERT_TRUE(KeepStateIdW2(db, "12-3456789", "Acme's Supply", "NY", "111"));
    EXPECT_EQ(rows(QStringLiteral("SELECT StateID FROM StateID WHERE State = 'NY'")),
              (QList<QVariantList>{{"111"}, {"111"}}));
    ASSERT_TRUE(KeepStateIdW2(db, "12-3456789", "Acme's Supply", "ZZ", "1"));
    ASSERT_TRUE(KeepStateIdW2(db, "12-3456789", "Acme's Supply", "", "1"));
    // One NJ row and two NY rows. The calls with "ZZ" and with an empty state return true but add
    // nothing.
    EXPECT_EQ(count(QStringLiteral("StateID")), 3);
}

} // namespace
