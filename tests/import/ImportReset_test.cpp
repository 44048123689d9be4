/*
 * Seeds two payers with the same set of rows, resets one form type for payer 1, and compares row
 * counts per table before and after. The table of watched counts drives both the queries and the
 * expected lists, so the two match by position alone. Payer 2 is the control: its counts must come
 * out of each successful reset unchanged. A last test makes a reset fail part-way and checks that
 * the rows are still there.
 */
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFormTypes.h"
#include "ImportReset.h"

#include <gtest/gtest.h>

namespace {

// Rows of one table counted per payer, before and after a reset.
struct Kept {
    const char* table;
    const char* payerColumn;
    const char* extra;   // a further condition, or empty
};

// Expected lists in the tests match these entries by position, so an entry added or moved here
// shifts each of them. A table may appear more than once to count different rows: PERSON is
// counted whole, then by each of two flags, which tells a cleared flag from a deleted recipient.
const QList<Kept> kWatched = {
    {"1098T", "COMPFEDID", ""}, {"1099MISC", "COMPFEDID", ""}, {"W2", "COMPFEDID", ""},
    {"W3", "COMPFEDID", ""},    {"1095C", "COMPFEDID", ""},    {"1095C2", "COMPFEDID", ""},
    {"1094C", "COMPFEDID", ""}, {"1096", "COMPFEDID", "[1098T] = 'X'"}, {"1096", "COMPFEDID", "[1099MISC] = 'X'"},
    {"PERSON", "COMPANYID", ""}, {"PERSON", "COMPANYID", "[1098T] = -1"}, {"PERSON", "COMPANYID", "[1099MISC] = -1"},
    {"ControlID", "COMPANYID", "TaxForm = '1098T'"}, {"ControlID", "COMPANYID", "TaxForm = ''"},
    {"StateID", "Comp_ID", ""},
};

} // namespace

class ImportResetTest : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // Both payers get PersID 1 and the same SSN, so a delete that matched on the recipient
        // without the payer would show up in payer 2's counts.
        for (qint64 payer : {1, 2}) {
            const QString tin = payer == 1 ? QStringLiteral("12-3456789") : QStringLiteral("45-6789012");
            insertRow("PERSON", {{"COMPANYID", payer}, {"PersID", 1}, {"SSN", "400-12-3456"}, {"1098T", -1},
                                 {"1099MISC", -1}});
            for (const char* table : {"1098T", "1099MISC", "W2", "1095C", "1095C2"})
                insertRow(table, {{"COMPFEDID", payer}, {"PERSID", 1}, {"ID_CLIENT", "1"}});
            insertRow("W3", {{"COMPFEDID", payer}});
            insertRow("1094C", {{"COMPFEDID", payer}});
            insertRow("1096", {{"COMPFEDID", payer}, {"1098T", "X"}});
            insertRow("1096", {{"COMPFEDID", payer}, {"1099MISC", "X"}});
            insertRow("ControlID", {{"CompanyID", payer}, {"PersID", 1}, {"ClientID", "1"}, {"TaxForm", "1098T"}});
            insertRow("ControlID", {{"CompanyID", payer}, {"PersID", 1}, {"ClientID", "1"}, {"TaxForm", ""}});
            // StateID is keyed by the payer's TIN text instead of its number, which is why
            // counts() and reset() need the TIN as well.
            insertRow("StateID", {{"Comp_ID", tin}});
        }
    }

    // The watched counts of a payer, in kWatched order.
    QList<qint64> counts(qint64 payer)
    {
        QList<qint64> all;
        for (const Kept& kept : kWatched) {
            QString condition = QStringLiteral("%1 = ?").arg(QString::fromLatin1(kept.payerColumn));
            if (*kept.extra)
                condition += QStringLiteral(" AND ") + QString::fromLatin1(kept.extra);
            const QVariant key = QString::fromLatin1(kept.payerColumn) == QLatin1String("Comp_ID")
                ? QVariant(payer == 1 ? QStringLiteral("12-3456789") : QStringLiteral("45-6789012"))
                : QVariant(payer);
            all.append(count(QString::fromLatin1(kept.table), condition, {key}));
        }
        return all;
    }

    void checkReset(const char* caption, const QList<qint64>& left)
    {
        // Taken before the reset runs, as the baseline for payer 2.
        const QList<qint64> other = counts(2);
        // An empty string means success; a failure returns the name of the failed step.
        EXPECT_EQ(reset(caption), QString());
        EXPECT_EQ(counts(1), left);
        EXPECT_EQ(counts(2), other);
    }

    QString reset(const char* caption)
    {
        // The lookup result is dereferenced directly, so the caption must be one that
        // FindImportFormType knows.
        return ResetImportData(db, *FindImportFormType(QString::fromLatin1(caption)), 1, QStringLiteral("12-3456789"));
    }
};

// Each form type deletes what hangs on its returns and nothing of the other payer.
// Payer 1's counts afterwards, in kWatched order:
//  1098T MISC W2 W3 95C 95C2 94C 96T 96M PER P98T PMISC C98T C'' SID
TEST_F(ImportResetTest, The1098TDeletesItsReturnsIts1096RowFlagsAndAccountNumbers)
{
    // The recipient itself stays (PER 1) while its 1098T flag no longer counts (P98T 0). Of the
    // two ControlID rows only the one for this form goes.
    checkReset("1098-T", {0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1});
}

TEST_F(ImportResetTest, TheW2DeletesItsW3AndStateIdsAndNo1096Row)
{
    checkReset("W-2", {1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
}

TEST_F(ImportResetTest, The1095CDeletesItsCoveredIndividualLinesAndIts1094C)
{
    checkReset("1095-C", {1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1});
}

TEST_F(ImportResetTest, TheRecipientsListDeletesRecipientsAndEveryReturn)
{
    // The ControlID row with an empty TaxForm goes with the recipients, while the 1098T one and
    // the StateID row stay.
    checkReset("Recipients List", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1});
}

TEST_F(ImportResetTest, AFailingStatementLeavesEverythingAndTheQuestionNamesTheFormType)
{
    const QList<qint64> before = counts(1);
    exec("DROP TABLE ControlID");   // the last statement of every reset
    EXPECT_EQ(reset("1098-T"), QStringLiteral("Reset ControlID TABLE"));
    EXPECT_EQ(reset("Recipients List"), QStringLiteral("Reset ControlID TABLE"));
    QList<qint64> after;
    // counts() would query the dropped ControlID, so the remaining tables are counted here without
    // their extra conditions. Both 1096 entries therefore see the payer's two rows, giving 2 and 2
    // below.
    for (const Kept& kept : kWatched) {
        if (QString::fromLatin1(kept.table) != QLatin1String("ControlID"))
            after.append(count(QString::fromLatin1(kept.table), QString::fromLatin1(kept.payerColumn) + " = ?",
                               {QString::fromLatin1(kept.payerColumn) == QLatin1String("Comp_ID")
                                    ? QVariant(QStringLiteral("12-3456789")) : QVariant(1)}));
    }
    EXPECT_EQ(after, (QList<qint64>{1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1}));

    EXPECT_EQ(ImportResetQuestion(*FindImportFormType("1099-DIV")),
              "Are you sure you want to delete all 1099-DIVs for this payer?\r\nThis action cannot be undone.");
    EXPECT_EQ(ImportResetQuestion(*FindImportFormType("Recipients List")),
              "Are you sure you want to delete all recipients for this payer?\r\nThis action cannot be undone.");
}
