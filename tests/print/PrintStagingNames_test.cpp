/*
 * Runs the staging and void-row functions that carry a form's name and checks by row counts that
 * they write to that form's print table. The tables of name and function pairs drive the loops:
 * the name finds the PrintForm, whose table and column names build both the stored return and the
 * counting queries. Rows pile up in a print table within a test, because these steps are called
 * without a job to empty it, so the expected counts are running totals. The tables are also
 * measured against PrintForms::all(), so a form added there fails until it gets its entry here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PayerDataFile.h"
#include "PrintForms.h"
#include "PrintStagingNames.h"

namespace {

class PrintStagingNamesTest : public PayerDataFile {
protected:
    // A finished return of payer 7, recipient 1, record "1" in the form's table.
    void addReturn(const PrintForm& form)
    {
        // The recipient's TIN column differs by form, so its name comes from the PrintForm. The
        // keys are the same for all forms, which works because the forms keep their returns in
        // tables of their own.
        QVariantMap values{{QStringLiteral("COMPFEDID"), 7},
                           {QStringLiteral("PERSID"), 1},
                           {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                           {form.tinColumn, QStringLiteral("123-45-6789")}};
        // Staging passes over returns that are not complete. The W-2 shows completeness by "X" in
        // YEAR, other forms by FINISHED = -1, and a form with an empty finishedCondition gets no
        // mark at all.
        if (form.key == QLatin1String("W2"))
            values.insert(QStringLiteral("YEAR"), QStringLiteral("X"));
        else if (!form.finishedCondition.isEmpty())
            values.insert(QStringLiteral("FINISHED"), -1);
        insertRow(form.formTable, values);
    }

    // The condition is pasted into the SQL as it stands, so callers quote their own literals. The
    // default "1" is true for any row and counts the whole table.
    qint64 rowsIn(const PrintForm& form, const QString& where = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("SELECT count(*) FROM \"") + form.printTable + QStringLiteral("\" WHERE ") + where)
            .toLongLong();
    }
};

// Each named staging step stages into its own form's print table: a return of its payer,
// then with void forms wanted the pseudo key "99" as that form's void row.
TEST_F(PrintStagingNamesTest, EachStagingStepStagesItsOwnForm)
{
    using Step = std::function<bool(DBObj&, const PrintContext&, const PrintReturnKey&)>;
    const std::pair<const char*, Step> steps[] = {
        {"W2", StagePrintW2},           {"W2C", StagePrintW2C},         {"W2G", StagePrintW2G},
        {"1099A", StagePrint1099A},     {"1099B", StagePrint1099B},     {"1099C", StagePrint1099C},
        {"1099CAP", StagePrint1099CAP}, {"1099DIV", StagePrint1099DIV}, {"1099G", StagePrint1099G},
        {"1099INT", StagePrint1099INT}, {"1099LTC", StagePrint1099LTC}, {"1099MISC", StagePrint1099MISC},
        {"1099MSA", StagePrint1099MSA}, {"1099OID", StagePrint1099OID}, {"1099PATR", StagePrint1099PATR},
        {"1099Q", StagePrint1099Q},     {"1099R", StagePrint1099R},     {"1099S", StagePrint1099S},
        {"1098", StagePrint1098},       {"1098E", StagePrint1098E},     {"1098T", StagePrint1098T},
        {"3921", StagePrint3921},       {"3922", StagePrint3922},       {"5498", StagePrint5498},
        {"5498ESA", StagePrint5498ESA}, {"5498MSA", StagePrint5498MSA},
    };
    ASSERT_EQ(std::size(steps), size_t(PrintForms::all().size()));
    PrintContext context;
    // A key that matches no form proves that the step takes its form from its own name and not
    // from the context it is handed.
    context.formKey = QStringLiteral("no form of its own");
    context.payerKey = 7;
    context.voidForms = CheckValue::Ticked;
    for (const auto& [key, step] : steps) {
        SCOPED_TRACE(key);
        const PrintForm* form = PrintForms::byKey(QString::fromLatin1(key));
        ASSERT_NE(form, nullptr);
        addReturn(*form);
        ASSERT_TRUE(step(db, context, {1, QStringLiteral("1")}));
        EXPECT_EQ(rowsIn(*form), 1);
        EXPECT_EQ(rowsIn(*form, form->tinColumn + QStringLiteral(" = '123-45-6789'")), 1);
        // The W-2C has no pseudo key: "99" is staged like any key, and no return has it.
        ASSERT_TRUE(step(db, context, {99999, QStringLiteral("99")}));
        // The first step's row is still there, so the pseudo key brings the count to 1 + 1 = 2,
        // while a form without pseudo keys stays at 1.
        EXPECT_EQ(rowsIn(*form), form->pseudoKeys == PseudoKeys::None ? 1 : 2);
    }
}

// Each named void-row step adds its row to its own form's print table.
TEST_F(PrintStagingNamesTest, EachVoidRowStepAddsItsRowToItsOwnForm)
{
    const std::pair<const char*, std::function<bool(DBObj&, CheckValue)>> twoWay[] = {
        {"W2", InsertVoidPrintW2},           {"W2G", InsertVoidPrintW2G},   {"1099B", InsertVoidPrint1099B},
        {"1099DIV", InsertVoidPrint1099DIV}, {"1099INT", InsertVoidPrint1099INT},
        {"1099MISC", InsertVoidPrint1099MISC}, {"1099OID", InsertVoidPrint1099OID},
        {"1099R", InsertVoidPrint1099R},     {"5498", InsertVoidPrint5498},
    };
    // The flag picks the kind of row: unticked adds record "99" with a blank VOID, ticked adds a
    // row whose first name is a single space. Both calls leave their row behind, which gives the
    // final count of 2.
    for (const auto& [key, step] : twoWay) {
        SCOPED_TRACE(key);
        const PrintForm& form = *PrintForms::byKey(QString::fromLatin1(key));
        ASSERT_TRUE(step(db, CheckValue::Unticked));
        EXPECT_EQ(rowsIn(form, QStringLiteral("ID_CLIENT = '99' AND VOID = ' '")), 1);
        ASSERT_TRUE(step(db, CheckValue::Ticked));
        EXPECT_EQ(rowsIn(form, form.firstNameColumn() + QStringLiteral(" = ' '")), 1);
        EXPECT_EQ(rowsIn(form), 2);
    }
    using Pair = std::function<bool(DBObj&)>;
    const struct {
        const char* key;
        Pair void98, void99;
    } pairs[] = {
        {"1099A", InsertVoid98Print1099A, InsertVoid99Print1099A},
        {"1099C", InsertVoid98Print1099C, InsertVoid99Print1099C},
        {"1099CAP", InsertVoid98Print1099CAP, InsertVoid99Print1099CAP},
        {"1099G", InsertVoid98Print1099G, InsertVoid99Print1099G},
        {"1099LTC", InsertVoid98Print1099LTC, InsertVoid99Print1099LTC},
        {"1099MSA", InsertVoid98Print1099MSA, InsertVoid99Print1099MSA},
        {"1099PATR", InsertVoid98Print1099PATR, InsertVoid99Print1099PATR},
        {"1099Q", InsertVoid98Print1099Q, InsertVoid99Print1099Q},
        {"1099S", InsertVoid98Print1099S, InsertVoid99Print1099S},
        {"1098", InsertVoid98Print1098, InsertVoid99Print1098},
        {"1098E", InsertVoid98Print1098E, InsertVoid99Print1098E},
        {"1098T", InsertVoid98Print1098T, InsertVoid99Print1098T},
        {"3921", InsertVoid98Print3921, InsertVoid99Print3921},
        {"3922", InsertVoid98Print3922, InsertVoid99Print3922},
        {"5498ESA", InsertVoid98Print5498ESA, InsertVoid99Print5498ESA},
        {"5498MSA", InsertVoid98Print5498MSA, InsertVoid99Print5498MSA},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.key);
        const PrintForm& form = *PrintForms::byKey(QString::fromLatin1(pair.key));
        ASSERT_TRUE(pair.void98(db));
        ASSERT_TRUE(pair.void99(db));
        EXPECT_EQ(rowsIn(form, QStringLiteral("VOID = 'X' AND ID_CLIENT = '98'")), 1);
        EXPECT_EQ(rowsIn(form, QStringLiteral("VOID = 'X' AND ID_CLIENT = '99'")), 1);
        EXPECT_EQ(rowsIn(form), 2);
    }
    // Nine two-way steps and sixteen pairs make 25, one less than the 26 forms staged above.
    EXPECT_EQ(std::size(twoWay) + std::size(pairs), size_t(PrintForms::all().size() - 1));   // the W-2C has none
}

} // namespace
