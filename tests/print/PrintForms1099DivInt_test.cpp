// The 1099-DIV and 1099-INT print rows: their copies print names and addresses (and the
// 1099-DIV's box 7) with apostrophes while the stored returns keep their double quotes,
// and their totals row sums the chosen finished returns.

#include <gtest/gtest.h>

#include <QVariant>

#include <ostream>
#include <string>

#include "PayerDataFile.h"
#include "PrintContext.h"
#include "PrintForms.h"
#include "PrintStaging.h"

// Googletest finds this overload through the namespace of QVariant, the global one, so it must
// stay outside the unnamed namespace below. A null shows as <null> and an empty text as "", which
// keeps the two apart in a failure message.
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << (value.isNull() ? std::string("<null>") : '"' + value.toString().toStdString() + '"');
}

namespace {

// Stages jobs for payer 7 and reads the print tables back. The returns and the job's keys both use
// record "1", so a return is chosen by its PERSID alone.
class PrintDivInt : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(7, QStringLiteral("Supply"), QStringLiteral("12-3456789"));
    }
    // A return of payer 7, recipient `persId`, record "1".
    void addReturn(const QString& table, qint64 persId, const QVariantMap& more, bool finished = true)
    {
        // The PERSID becomes the last digit of the recipient's number: 1 gives 123-45-6781. A
        // PERSID of two digits would make the number too long.
        QVariantMap values = {{QStringLiteral("COMPFEDID"), 7},
                              {QStringLiteral("PERSID"), persId},
                              {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                              {QStringLiteral("R_SSN"), QStringLiteral("123-45-678%1").arg(persId)},
                              {QStringLiteral("R_FNAME"), QStringLiteral("Ann")},
                              {QStringLiteral("FINISHED"), finished ? -1 : 0}};
        // Inserted after the defaults, so a value in `more` replaces the default under the same
        // column name.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        insertRow(table, values);
    }
    // The payer text is what the totals row prints as its name. A totals job ticks void and total
    // together.
    static PrintContext job(const char* formKey, const QList<qint64>& persIds, bool totals = false)
    {
        PrintContext context;
        context.formKey = QString::fromLatin1(formKey);
        context.payerKey = 7;
        context.payerText = QStringLiteral("O'Neil Supply   7");
        for (qint64 persId : persIds)
            context.returns.append({persId, QStringLiteral("1")});
        if (totals) {
            context.voidForms = CheckValue::Ticked;
            context.totalForm = CheckValue::Ticked;
        }
        return context;
    }
    PrintStaging staging{db};
};

TEST_F(PrintDivInt, CopiesShowApostrophesAndTheStoredReturnsKeepTheirQuotes)
{
    // Names and addresses hold a double quote where an apostrophe is meant. The account number
    // holds one as well, but must come through staging unchanged.
    const QVariantMap quoted = {{QStringLiteral("P_NAME"), QStringLiteral("O\"Neil Trust")},
                                {QStringLiteral("R_LNAME"), QStringLiteral("D\"Arcy")},
                                {QStringLiteral("R_ADDR"), QStringLiteral("1 \"A\" St")},
                                {QStringLiteral("ACCT_NO"), QStringLiteral("X\"1")}};
    QVariantMap div = quoted;
    // Box 7 has a column of its own on each form: FORUS_POS here, POSSESSION on the 1099-INT.
    div.insert(QStringLiteral("FORUS_POS"), QStringLiteral("COTE D\"IVOIRE"));
    addReturn(QStringLiteral("1099DIV"), 1, div);
    QVariantMap interest = quoted;
    interest.insert(QStringLiteral("POSSESSION"), QStringLiteral("COTE D\"IVOIRE"));
    addReturn(QStringLiteral("1099INT"), 1, interest);

    // Both jobs are staged before either print table is read, so staging the 1099-INT must leave
    // the 1099-DIV copies in place.
    ASSERT_TRUE(staging.stageJob(job("1099DIV", {1})));
    ASSERT_TRUE(staging.stageJob(job("1099INT", {1})));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME, R_ADDR, ACCT_NO, FORUS_POS FROM Print99DIV")),
              (QList<QVariantList>{{"O'Neil Trust", "D'Arcy", "1 'A' St", "X\"1", "COTE D'IVOIRE"}}));
    // The 1099-INT's box 7 prints as typed too; the account number, which its screen
    // keeps as typed, with the double quote typed there.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME, R_ADDR, ACCT_NO, POSSESSION FROM Print99INT")),
              (QList<QVariantList>{{"O'Neil Trust", "D'Arcy", "1 'A' St", "X\"1", "COTE D'IVOIRE"}}));
    // Read from the stored tables: the change to apostrophes may touch the copies alone.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME, FORUS_POS FROM [1099DIV]")),
              (QList<QVariantList>{{"O\"Neil Trust", "D\"Arcy", "COTE D\"IVOIRE"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_LNAME FROM [1099INT]")), QVariant(QStringLiteral("D\"Arcy")));

    // The closing passes turn the copies back.
    ASSERT_TRUE(QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099DIV"))));
    // QuotePrint works on one form's print table at a time, so each form needs its own call.
    ASSERT_TRUE(QuotePrint(db, *PrintForms::byKey(QStringLiteral("1099INT"))));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, FORUS_POS FROM Print99DIV")),
              (QList<QVariantList>{{"O\"Neil Trust", "COTE D\"IVOIRE"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_LNAME FROM Print99INT")), QVariant(QStringLiteral("D\"Arcy")));
    // The opposite pass gives the apostrophe again, so the two can follow each other on the same
    // rows.
    ASSERT_TRUE(UnquotePrint(db, *PrintForms::byKey(QStringLiteral("1099DIV"))));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FORUS_POS FROM Print99DIV")), QVariant(QStringLiteral("COTE D'IVOIRE")));
}

// 100, 200.5 and an empty box sum to 300.50; a box zero on every return prints "-0-";
// an unfinished return is neither counted nor summed.
TEST_F(PrintDivInt, TotalsRowSumsTheChosenFinishedReturns)
{
    // Both forms go through the same steps; just the summed column and the column left at zero
    // differ.
    const struct {
        const char* form;
        const char* table;
        const char* printTable;
        const char* summed;
        const char* zero;
    } forms[] = {
        {"1099DIV", "1099DIV", "Print99DIV", "ORD_DIV", "STATETAX2"},
        {"1099INT", "1099INT", "Print99INT", "INTEREST", "TAX_EXEMPT_BOND"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        const QString table = QString::fromLatin1(f.table);
        const QString summed = QString::fromLatin1(f.summed);
        const QString zero = QString::fromLatin1(f.zero);
        // Returns 1 to 3 are finished and give 100 + 200.5 + nothing = 300.50. Return 4 would
        // raise that to 1300.50 if the unfinished one were counted.
        addReturn(table, 1, {{summed, QStringLiteral("100")}, {zero, QStringLiteral("0")}});
        // "0.00" stays "0.00" on the staged return, while the zero sum of the column prints as
        // "-0-" in the totals row.
        addReturn(table, 2, {{summed, QStringLiteral("200.5")}, {zero, QStringLiteral("0.00")}});
        addReturn(table, 3, {{summed, QString()}});
        addReturn(table, 4, {{summed, QStringLiteral("1000")}}, false);
        // The unfinished return 4 is among the chosen keys, so leaving it out is the work of the
        // staging and not of the selection.
        ASSERT_TRUE(staging.stageJob(job(f.form, {1, 2, 3, 4}, true)));
        // The totals row is the one under ID_CLIENT '99'. Its P_PHONE carries the number of
        // returns counted, 3 of the 4 chosen.
        EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_PHONE, ") + summed + QStringLiteral(", ") + zero
                       + QStringLiteral(", R_SSN, ACCT_NO FROM ") + QString::fromLatin1(f.printTable)
                       + QStringLiteral(" WHERE ID_CLIENT = '99'")),
                  (QList<QVariantList>{{"O'Neil Supply   7", "3", "300.50", "-0-", "YEAR-15", "ZZZZZZZ"}}));
        // The staged returns print their amounts too.
        EXPECT_EQ(rows(QStringLiteral("SELECT ") + summed + QStringLiteral(", ") + zero + QStringLiteral(" FROM ")
                       + QString::fromLatin1(f.printTable) + QStringLiteral(" WHERE ID_CLIENT = '1' ORDER BY PERSID")),
                  (QList<QVariantList>{{"100.00", "-0-"}, {"200.50", "0.00"}, {"", ""}}));
    }
}

} // namespace
