/*
 * Runs UpdateCompanyAllForms against the test database of the PayerDataFile fixture: each test
 * seeds form rows for payer 1, often beside a payer 2 that must not change, passes in an edited
 * payer screen and reads the rows back. expectedCopies holds the values two of the tests compare
 * with, and editedPayer is the screen every test starts from. The prompter collects the messages,
 * so a test can check both their text and their absence. Tests that loop over cases keep one
 * database, so they clear or overwrite the earlier case's rows before the next one.
 */
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "CompanyPropagation.h"
#include "PayerDataFile.h"
#include "SchemaRegistry.h"

namespace {

using Columns = QList<std::pair<QString, QString>>;

// The payer columns one table holds after a propagation, and their values.
struct Copy {
    // The order of the columns matters: tests use the first one as the place for a marker value.
    // It is the TIN column except in 1096, 1094B and 1094C, where it is P_CONTACT.
    QString table;
    Columns columns;
};

// Apart from the name and contact, editedPayer sets none of these values itself, so they have to
// agree with what newUsPayer supplies.
const QString kEin = QStringLiteral("12-3456789");
const QString kSsn = QStringLiteral("123-45-6789");
// The stored form of the name: the screen holds O'Brien, and the apostrophe arrives in the tables
// as a double quote. kContact follows the same rule.
const QString kName = QStringLiteral("O\"Brien Holdings");
const QString kName2 = QStringLiteral("West");
const QString kAddr1 = QStringLiteral("1 Main St");
const QString kAddr2 = QStringLiteral("Suite 5");
// The one-line form most tables keep. The 1094 and 1095 tables split the same address into
// Springfield, IL and 62701.
const QString kCsz = QStringLiteral("Springfield, IL 62701");
const QString kPhone = QStringLiteral("(555) 123-4567");
const QString kContact = QStringLiteral("Pat O\"Hara");
const QString kEmail = QStringLiteral("pat@example.com");

// The four lines differ between tables only by prefix: "E_" gives E_NAME, E_NAME2, E_ADDRLN1 and
// E_ADDRLN2, and "PA_" gives PA_NAME and so on.
Columns nameLines(const QString& prefix)
{
    return {{prefix + "NAME", kName}, {prefix + "NAME2", kName2}, {prefix + "ADDRLN1", kAddr1},
            {prefix + "ADDRLN2", kAddr2}};
}

// Every table a payer's edit reaches, with the columns each gets.
QList<Copy> expectedCopies(const QString& tin)
{
    // The TIN is a parameter so that one list serves both an EIN and "APPLIED FOR". It does not
    // fit an SSN payer, whose number goes to P_SSN in 1096 and whose W2, W3 and W3C rows are
    // deleted.
    QList<Copy> copies;
    copies.append({"W2", Columns{{"FederalID", tin}} + nameLines("E_") + Columns{{"E_CSZ", kCsz}}});
    copies.append({"W2C", Columns{{"E_FEDIDNO", tin}} + nameLines("E_") + Columns{{"E_CSZ", kCsz}}});
    copies.append({"W2G", Columns{{"FEDERALID", tin}, {"E_PHONE", kPhone}} + nameLines("E_")
                              + Columns{{"E_CSZ", kCsz}}});
    // W3 and W3C also receive 13 type and kind boxes. They are left out here and added as a number
    // where the column counts are compared.
    copies.append({"W3", Columns{{"E_FEDID", tin}, {"PHONE", kPhone}} + nameLines("E_")
                             + Columns{{"E_CSZ", kCsz}, {"CONTACT_NAME", kContact}, {"EMAIL", kEmail}}});
    copies.append({"W3C", Columns{{"E_FEDIDNO", tin}, {"PHONE", kPhone}} + nameLines("E_")
                              + Columns{{"E_CSZ", kCsz}, {"CONTACT", kContact}, {"EMAIL", kEmail}}});
    // Each entry pairs a table with its payer prefix. It is P_ except for C_ in 1099C and PA_ in
    // 1099LTC, so the phone of the latter is expected in PA_PHONE.
    const QList<std::pair<QString, QString>> returns = {
        {"1099A", "P_"},   {"1099B", "P_"},    {"1099C", "C_"},   {"1099CAP", "P_"}, {"1099DIV", "P_"},
        {"1099G", "P_"},   {"1099INT", "P_"},  {"1099LTC", "PA_"}, {"1099MISC", "P_"}, {"1099MSA", "P_"},
        {"1099OID", "P_"}, {"1099PATR", "P_"}, {"1099Q", "P_"},   {"1099R", "P_"},   {"1099S", "P_"},
        {"1098", "P_"},    {"1098E", "P_"},    {"1098T", "P_"},   {"3921", "P_"},    {"3922", "P_"},
        {"5498", "P_"},    {"5498ESA", "P_"},  {"5498MSA", "P_"},
    };
    for (const auto& [table, prefix] : returns)
        copies.append({table, Columns{{"FEDERALID", tin}, {prefix + "PHONE", kPhone}} + nameLines(prefix)
                                  + Columns{{prefix + "CSZ", kCsz}}});
    // P_SSN is expected empty because the number given here belongs in FEDERALID. An expected ""
    // matches a Null as well as an empty text, since valueOf reads both as an empty string.
    copies.append({"1096", Columns{{"P_CONTACT", kContact}, {"FEDERALID", tin}, {"P_SSN", ""}} + nameLines("P_")
                               + Columns{{"P_CSZ", kCsz}, {"P_EMAIL", kEmail}, {"P_FAX", ""}, {"P_PHONE", kPhone}}});
    for (const QString table : {"1094B", "1094C"})
        copies.append({table, Columns{{"P_CONTACT", kContact}, {"FEDERALID", tin}} + nameLines("P_")
                                  + Columns{{"P_CITY", "Springfield"},
                                            {"P_STATE", "IL"},
                                            {"P_POSTALCODE", "62701"},
                                            {"P_PHONE", kPhone}}});
    // The 1095 copies join the lines and drop punctuation, the apostrophe included.
    for (const QString table : {"1095B", "1095C"})
        copies.append({table, Columns{{"FEDERALID", tin},
                                      {"P_NAME", "OBrien Holdings West"},
                                      {"P_NAME2", ""},
                                      {"P_ADDRLN1", "1 Main St Suite 5"},
                                      {"P_ADDRLN2", ""},
                                      {"P_CITY", "Springfield"},
                                      {"P_STATE", "IL"},
                                      {"P_POSTALCODE", "62701"},
                                      {"P_PHONE", kPhone}}});
    return copies;
}

// Adds to the base fixture the helpers that write and read rows by payer number. The form tables
// carry that number in COMPFEDID, PERSON in COMPANYID, which is why people have a seeding method
// of their own.
class PayerPropagation : public PayerDataFile {
protected:
    // The screen of stored payer 1 after an edit.
    static PayerRecord editedPayer()
    {
        PayerRecord payer = newUsPayer();
        payer.chkNewRec = 0;
        payer.chkChgMade = 1;
        // Has to be the payer number the tests seed under; with another one the update would miss
        // their rows.
        payer.lblCo = QStringLiteral("1");
        // Typed with an apostrophe here and in the contact, while kName and kContact expect a
        // double quote, so each comparison also checks the conversion.
        payer.txtCoName = QStringLiteral("O'Brien Holdings");
        payer.txtContactName = QStringLiteral("Pat O'Hara");
        // Starts out false so that a true after the call can only have been set by the
        // propagation.
        payer.txtTINEnabled = false;
        return payer;
    }

    void seed(const QString& table, qint64 payer, const QVariantMap& values = {})
    {
        // The payer number is inserted last, so it replaces a COMPFEDID that the given values
        // might already hold.
        QVariantMap row = values;
        row.insert(QStringLiteral("COMPFEDID"), payer);
        insertRow(table, row);
    }

    QList<QVariantList> rowsOf(const QString& table, qint64 payer)
    {
        // Selecting all columns makes a before-and-after comparison notice a change anywhere in
        // the row. The brackets are needed because names such as 1099A begin with a digit.
        return rows(QStringLiteral("SELECT * FROM [") + table + QStringLiteral("] WHERE COMPFEDID = ?"), {payer});
    }

    QString valueOf(const QString& table, const QString& column, qint64 payer = 1)
    {
        // Turning the value into a string makes Null and empty text look the same, so a column
        // that was never written compares equal to "".
        return scalar(QStringLiteral("SELECT [") + column + QStringLiteral("] FROM [") + table
                          + QStringLiteral("] WHERE COMPFEDID = ?"),
                      {payer})
            .toString();
    }

    void seedPerson(qint64 persId, qint64 payer)
    {
        // The W-2 flag is stored as -1 when set, and the tests expect 0 once it has been reset.
        insertRow(QStringLiteral("PERSON"),
                  {{QStringLiteral("PersID"), persId}, {QStringLiteral("COMPANYID"), payer}, {QStringLiteral("W2"), -1}});
    }

    QList<QVariantList> w2Flags()
    {
        // Sorted by PersID so that the result can be compared with a literal list.
        return rows(QStringLiteral("SELECT PersID, W2 FROM PERSON ORDER BY PersID"));
    }
};

// Every table the registry marks for payer propagation gets the edited payer's values
// in exactly its payer columns; other payers' rows and other tables stay as they were.
TEST_F(PayerPropagation, EveryFormTableGetsTheEditedPayer)
{
    const QList<Copy> copies = expectedCopies(kEin);
    // Both sides become sets of upper-case names, so neither order nor letter case counts. A table
    // marked in the registry but absent from expectedCopies fails the comparison, and so does the
    // reverse.
    QSet<QString> expectedTables;
    for (const Copy& copy : copies)
        expectedTables.insert(copy.table.toUpper());
    QSet<QString> flagged;
    for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::PayerPropagation))
        flagged.insert(table->name().toUpper());
    EXPECT_EQ(flagged, expectedTables);

    for (const Copy& copy : copies) {
        seed(copy.table, 1);
        // Payer 2 gets a value in the first copied column, so an update that ignored the payer
        // number would visibly overwrite it.
        seed(copy.table, 2, {{copy.columns.first().first, QStringLiteral("98-7654321")}});
    }
    // 1099H is not among the expected copies although it has a P_NAME column, which makes it the
    // witness that other tables are left alone.
    seed(QStringLiteral("1099H"), 1, {{QStringLiteral("P_NAME"), QStringLiteral("Untouched")}});
    // Has to be read before the update and in the order of copies, because the check below pairs
    // the two lists by index.
    QList<QList<QVariantList>> before;
    for (const Copy& copy : copies)
        before.append(rowsOf(copy.table, 2));

    PayerRecord payer = editedPayer();
    ASSERT_TRUE(UpdateCompanyAllForms(db, prompter, payer));

    for (qsizetype i = 0; i < copies.size(); ++i) {
        const Copy& copy = copies.at(i);
        SCOPED_TRACE(copy.table.toStdString());
        for (const auto& [column, value] : copy.columns)
            EXPECT_EQ(valueOf(copy.table, column), value) << column.toStdString();
        // The values above prove that the listed columns are right; the count proves there are no
        // further ones. W3 lists 9 columns and W3C lists 9, and with the 13 boxes each must come
        // to 22. The prefix test matches both tables, while W2, for example, must have exactly its
        // 6.
        EXPECT_EQ(PayerCopyColumns(*SchemaRegistry::instance().table(copy.table)).size(),
                  copy.columns.size() + (copy.table.startsWith(QLatin1String("W3")) ? 13 : 0));
        EXPECT_EQ(rowsOf(copy.table, 2), before.at(i));
    }
    EXPECT_EQ(valueOf(QStringLiteral("1099H"), QStringLiteral("P_NAME")), QStringLiteral("Untouched"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_FALSE(payer.txtTINEnabled);
}

// A payer switched to an SSN loses its W-2, W-3 and W-3C rows; recipients lose their
// W-2 flag only when it had W-2 rows; the TIN box is enabled only when W-3 or W-3C rows
// went. Its W-2C rows stay as they were; every other copy gets the SSN.
TEST_F(PayerPropagation, APayerSwitchedToAnSsnLosesItsW2Rows)
{
    // Holds the tables that have rows before the switch and the two effects that depend on them.
    // The cases separate these effects: W-2 rows alone reset the flags without enabling the TIN
    // box, and a W-3C row alone does the opposite.
    struct Case {
        const char* what;
        QStringList seeded;
        bool flagsReset;
        bool tinEnabled;
    };
    const QList<Case> cases = {
        {"W-2, W-2C, W-3 and W-3C rows", {"W2", "W2C", "W3", "W3C"}, true, true},
        {"W-2 rows only", {"W2"}, true, false},
        {"a W-3C row only", {"W3C"}, false, true},
        {"no W-2 family rows", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows of the previous case would otherwise remain and upset the counts, and the same
        // three people are seeded again below.
        for (const QString& table : QStringList{"W2", "W2C", "W3", "W3C", "W2G", "1096", "1099MISC", "PERSON"})
            exec(QStringLiteral("DELETE FROM [") + table + QLatin1Char(']'));
        for (const QString& table : c.seeded) {
            // The TIN column is called FederalID, E_FEDIDNO or E_FEDID depending on the table.
            // This takes it from the head of the copy list and so relies on the TIN being listed
            // first.
            const QString tinColumn = PayerCopyColumns(*SchemaRegistry::instance().table(table)).first();
            seed(table, 1, {{tinColumn, kEin}});
            seed(table, 2, {{tinColumn, kEin}});
        }
        // Present in every case, because these copies must receive the SSN whichever W-2 family
        // rows exist.
        for (const QString& table : QStringList{"W2G", "1096", "1099MISC"})
            seed(table, 1);
        seedPerson(11, 1);
        seedPerson(12, 1);
        // Recipient 21 belongs to payer 2 and must keep the flag even when those of 11 and 12 are
        // reset.
        seedPerson(21, 2);

        PayerRecord payer = editedPayer();
        payer.optEIN = false;
        payer.optSSN = true;
        payer.txtTIN = kSsn;
        ASSERT_TRUE(UpdateCompanyAllForms(db, prompter, payer));

        // W2C is missing from this list because its rows survive the switch. Payer 2 keeps its one
        // row wherever one was seeded, which shows that the delete is limited to the payer.
        for (const QString& table : QStringList{"W2", "W3", "W3C"}) {
            EXPECT_EQ(count(table, QStringLiteral("COMPFEDID = 1")), 0) << table.toStdString();
            EXPECT_EQ(count(table, QStringLiteral("COMPFEDID = 2")), c.seeded.contains(table) ? 1 : 0);
        }
        if (c.seeded.contains(QStringLiteral("W2C"))) {
            EXPECT_EQ(valueOf(QStringLiteral("W2C"), QStringLiteral("E_FEDIDNO")), kEin);
        }
        // With W-2 rows seeded the expected flags are 0, 0 and -1 for recipients 11, 12 and 21;
        // without them all three stay at -1.
        const int payer1Flag = c.flagsReset ? 0 : -1;
        EXPECT_EQ(w2Flags(), (QList<QVariantList>{{11, payer1Flag}, {12, payer1Flag}, {21, -1}}));
        EXPECT_EQ(payer.txtTINEnabled, c.tinEnabled);
        // 1096 has a column of its own for an SSN, so its FEDERALID must be empty, whereas W2G and
        // 1099MISC take the SSN in FEDERALID itself.
        EXPECT_EQ(valueOf(QStringLiteral("1096"), QStringLiteral("FEDERALID")), QString());
        EXPECT_EQ(valueOf(QStringLiteral("1096"), QStringLiteral("P_SSN")), kSsn);
        EXPECT_EQ(valueOf(QStringLiteral("W2G"), QStringLiteral("FEDERALID")), kSsn);
        EXPECT_EQ(valueOf(QStringLiteral("1099MISC"), QStringLiteral("FEDERALID")), kSsn);
    }
}

// An EIN payer whose TIN is applied for: the W-2 family stays as it was, every other
// copy reads "APPLIED FOR".
TEST_F(PayerPropagation, AnEinAppliedForLeavesTheW2FamilyAlone)
{
    const QList<Copy> copies = expectedCopies(QStringLiteral("APPLIED FOR"));
    // The marker "old" makes an untouched first column differ from the expected value; the other
    // columns are left unseeded.
    for (const Copy& copy : copies)
        seed(copy.table, 1, {{copy.columns.first().first, QStringLiteral("old")}});
    PayerRecord payer = editedPayer();
    payer.txtTIN = QStringLiteral("APPLIED FOR");
    ASSERT_TRUE(UpdateCompanyAllForms(db, prompter, payer));

    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.table.toStdString());
        // The list is matched by whole names, so W2G does not count as part of the family and must
        // be updated.
        const bool w2Family = QStringList{"W2", "W2C", "W3", "W3C"}.contains(copy.table);
        for (const auto& [column, value] : copy.columns) {
            if (w2Family) {
                // Works because none of the values expected for these four tables is empty. An
                // empty expected value would equal an unwritten column and fail here.
                EXPECT_NE(valueOf(copy.table, column), value) << column.toStdString();
            } else {
                EXPECT_EQ(valueOf(copy.table, column), value) << column.toStdString();
            }
        }
    }
    // The W-2 row must still exist: unlike a switch to an SSN, a TIN applied for does not purge
    // it.
    EXPECT_EQ(count(QStringLiteral("W2")), 1);
}

// The transmittal and health-coverage copies of a Canadian or foreign address, and the
// punctuation the 1095 copies drop.
TEST_F(PayerPropagation, AddressesAndPunctuationOfTheHealthCopies)
{
    struct Case {
        const char* what;
        // Applied to a fresh editedPayer in each case, so a case states only what differs from
        // that screen.
        std::function<void(PayerRecord&)> change;
        QStringList copy1094;    // P_NAME, P_CITY, P_STATE, P_POSTALCODE
        QStringList copy1095;    // P_NAME, P_ADDRLN1, P_CITY, P_STATE, P_POSTALCODE
    };
    const auto canadian = [](const QString& postal) {
        // Captures by value because the returned function runs after this call has ended, when a
        // reference to the postal code would no longer be valid.
        return [=](PayerRecord& p) {
            p.lblCountryName = QStringLiteral("CANADA");
            p.cboProvince = QStringLiteral("ON");
            p.txtPostal = postal;
        };
    };
    const QList<Case> cases = {
        {"ampersand between blanks, no second line",
         [](PayerRecord& p) {
             // Dropping the ampersand leaves the blanks on both sides of it, and joining the
             // emptied second line still adds one. The 1095 name is therefore "Smith  Jones " with
             // two blanks inside and one at the end, while the 1094 copy keeps the ampersand.
             p.txtCoName = QStringLiteral("Smith & Jones");
             p.txtName2.clear();
         },
         {"Smith & Jones", "Springfield", "IL", "62701"},
         {"Smith  Jones ", "1 Main St Suite 5", "Springfield", "IL", "62701"}},
        {"Canadian payer", canadian(QStringLiteral("K1A 0B1")),
         {"O\"Brien Holdings", "Springfield", "ON", "CANADA, K1A 0B1"},
         {"OBrien Holdings West", "1 Main St Suite 5", "Springfield", "ON", "CANADA K1A 0B1"}},
        {"Canadian payer without postal code", canadian({}),
         {"O\"Brien Holdings", "Springfield", "ON", "CANADA, "},
         {"OBrien Holdings West", "1 Main St Suite 5", "Springfield", "ON", "CANADA "}},
        {"payer in another country",
         [](PayerRecord& p) {
             // Here the state column takes the locale, where a Canadian payer's takes the
             // province. With no postal code the 1094 text ends right after the comma, "HONG
             // KONG,", while the Canadian one keeps a blank, "CANADA, ".
             p.lblCountryName = QStringLiteral("HONG KONG");
             p.txtLocale = QStringLiteral("Kowloon");
             p.txtPostal.clear();
         },
         {"O\"Brien Holdings", "Springfield", "Kowloon", "HONG KONG,"},
         {"OBrien Holdings West", "1 Main St Suite 5", "Springfield", "Kowloon", "HONG KONG"}},
        {"apostrophe in the city, punctuation in the address",
         [](PayerRecord& p) {
             // The city keeps its converted apostrophe even in the 1095 copy, unlike the name. In
             // the address the period and the number sign go but the hyphen stays: "12-B Elm St."
             // and "#4" become "12-B Elm St 4".
             p.txtCity = QStringLiteral("Coeur d'Alene");
             p.txtAddress1 = QStringLiteral("12-B Elm St.");
             p.txtAddress2 = QStringLiteral("#4");
         },
         {"O\"Brien Holdings", "Coeur d\"Alene", "IL", "62701"},
         {"OBrien Holdings West", "12-B Elm St 4", "Coeur d\"Alene", "IL", "62701"}},
    };
    // Seeded once for all cases, since each run overwrites the same columns in these two rows.
    seed(QStringLiteral("1094B"), 1);
    seed(QStringLiteral("1095C"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayerRecord payer = editedPayer();
        c.change(payer);
        ASSERT_TRUE(UpdateCompanyAllForms(db, prompter, payer));
        QStringList copy1094;
        // The columns are read in the order the Case lists give their values; a change to one
        // needs the same change to the other.
        for (const char* column : {"P_NAME", "P_CITY", "P_STATE", "P_POSTALCODE"})
            copy1094.append(valueOf(QStringLiteral("1094B"), QString::fromLatin1(column)));
        EXPECT_EQ(copy1094, c.copy1094);
        QStringList copy1095;
        for (const char* column : {"P_NAME", "P_ADDRLN1", "P_CITY", "P_STATE", "P_POSTALCODE"})
            copy1095.append(valueOf(QStringLiteral("1095C"), QString::fromLatin1(column)));
        EXPECT_EQ(copy1095, c.copy1095);
    }
}

// The W-3 and W-3C boxes of the payer type and kind of employer: at most one of each
// marked, all others emptied.
TEST_F(PayerPropagation, PayerTypeAndKindMarkTheW3Boxes)
{
    // The order of these names is also the order in which marked boxes are collected below, so the
    // expected lists of a case must follow it. The W-3C list runs parallel: 944_CHKBX and
    // CHKSEC218 share a position, as do 942_CHKBX and CHKHSHLD.
    const QStringList w3Flags = {"941_CHKBX",   "MIL_CHKBX",  "943_CHKBX",   "944_CHKBX", "CT1_CHKBX",
                                 "942_CHKBX",   "MDGVT_CHKBX", "SICK_CHKBX", "NONEAPPLY", "501cNonGovt",
                                 "StateNon501c", "State501c",  "FederalGovt"};
    const QStringList w3cFlags = {"CHK941",      "CHKMILITARY", "CHK943",       "CHKSEC218", "CHKCT1",
                                  "CHKHSHLD",    "CHKMEDICARE", "CHKTHIRDPARTY", "NONEAPPLY", "501cNonGovt",
                                  "StateNon501c", "State501c",  "FederalGovt"};
    struct Case {
        QString type;
        QString kind;
        QStringList markedW3;
        QStringList markedW3C;
    };
    // "Type (For W2 Only)" and "Kind (For W3 Only)" mark no box. Combining them singly and
    // together covers a type without a kind, a kind without a type, and neither.
    const QList<Case> cases = {
        {"944 (Annual)", "Federal govt.", {"944_CHKBX", "FederalGovt"}, {"CHKSEC218", "FederalGovt"}},
        {"Household Employer", "Kind (For W3 Only)", {"942_CHKBX"}, {"CHKHSHLD"}},
        {"Type (For W2 Only)", "State/local 501c", {"State501c"}, {"State501c"}},
        {"Type (For W2 Only)", "Kind (For W3 Only)", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.type + " / " + c.kind).toStdString());
        exec(QStringLiteral("DELETE FROM W3"));
        exec(QStringLiteral("DELETE FROM W3C"));
        // Every box starts out marked, so the test fails if the update only adds its marks and
        // does not empty the rest. In the last case all 13 boxes have to be cleared.
        QVariantMap allMarkedW3;
        for (const QString& flag : w3Flags)
            allMarkedW3.insert(flag, QStringLiteral("X"));
        QVariantMap allMarkedW3C;
        for (const QString& flag : w3cFlags)
            allMarkedW3C.insert(flag, QStringLiteral("X"));
        seed(QStringLiteral("W3"), 1, allMarkedW3);
        seed(QStringLiteral("W3C"), 1, allMarkedW3C);

        PayerRecord payer = editedPayer();
        payer.cboType = c.type;
        payer.cboKind = c.kind;
        ASSERT_TRUE(UpdateCompanyAllForms(db, prompter, payer));

        QStringList markedW3;
        for (const QString& flag : w3Flags) {
            if (valueOf(QStringLiteral("W3"), flag) == QLatin1String("X"))
                markedW3.append(flag);
        }
        QStringList markedW3C;
        for (const QString& flag : w3cFlags) {
            if (valueOf(QStringLiteral("W3C"), flag) == QLatin1String("X"))
                markedW3C.append(flag);
        }
        EXPECT_EQ(markedW3, c.markedW3);
        EXPECT_EQ(markedW3C, c.markedW3C);
    }
}

// The W-3 and W-3C copies are written by two statements, each under its own name in the
// SQL error log: the payer's data with every type and kind box emptied, then the marks of
// the payer's type and kind. A payer whose lists name no type or kind runs no second
// statement.
TEST_F(PayerPropagation, TheTypeAndKindMarksAreAStatementOfTheirOwn)
{
    // The refusal condition picks out one of the two statements, and the logged labels tell which
    // one failed. An empty list means the trigger never fired and the update must succeed.
    struct Case {
        const char* table;
        const char* type;
        const char* kind;
        const char* refusedWhen;   // which update of the payer's row the table refuses
        QStringList logged;
    };
    // The payer's first statement gives the row its new name; the marks leave the name.
    const char* marks = "NEW.E_NAME IS OLD.E_NAME";
    const char* payerData = "NEW.E_NAME IS NOT OLD.E_NAME";
    // The third case has a trigger waiting for the second statement, but its type and kind mark
    // nothing. The call succeeds with an empty log, which shows that no such statement was run.
    const Case cases[] = {
        {"W3", "944 (Annual)", "Federal govt.", marks, {"Update W3 Type Info"}},
        {"W3C", "Military", "Kind (For W3 Only)", marks, {"Update W3C Type Info"}},
        {"W3", "Type (For W2 Only)", "Kind (For W3 Only)", marks, {}},
        {"W3", "944 (Annual)", "Federal govt.", payerData, {"Update W3 Company Info"}},
        {"W3C", "944 (Annual)", "Federal govt.", payerData, {"Update W3C Company Info"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 / %3 refused when %4").arg(c.table, c.type, c.kind, c.refusedWhen).toStdString());
        exec(QStringLiteral("DELETE FROM W3"));
        exec(QStringLiteral("DELETE FROM W3C"));
        exec(QStringLiteral("DELETE FROM SQLErrors"));
        // The old name must differ from the edited payer's, or the two trigger conditions could
        // not tell the statements apart.
        seed(QStringLiteral("W3"), 1, {{QStringLiteral("E_NAME"), QStringLiteral("Old name")}});
        seed(QStringLiteral("W3C"), 1, {{QStringLiteral("E_NAME"), QStringLiteral("Old name")}});
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(QLatin1String(c.table), QLatin1String(c.refusedWhen)));
        PayerRecord payer = editedPayer();
        payer.cboType = QString::fromLatin1(c.type);
        payer.cboKind = QString::fromLatin1(c.kind);
        // An EXPECT rather than an ASSERT, so that the trigger is dropped even when the result is
        // wrong.
        EXPECT_EQ(UpdateCompanyAllForms(db, prompter, payer), c.logged.isEmpty());
        // Without this the next case could not create a trigger of the same name.
        exec(QStringLiteral("DROP TRIGGER refuse"));
        QStringList logged;
        // DISTINCT because one failure can fill several rows of the log, while the test compares
        // labels only.
        for (const QVariantList& row : rows(QStringLiteral("SELECT DISTINCT CalledFrom FROM SQLErrors")))
            logged.append(row.value(0).toString());
        EXPECT_EQ(logged, c.logged);
        // A refused statement takes the whole copy back.
        if (!c.logged.isEmpty()) {
            // When the marks are refused the first statement has already written the new name, so
            // finding the old one proves that it was rolled back too.
            EXPECT_EQ(valueOf(QString::fromLatin1(c.table), QStringLiteral("E_NAME")), QStringLiteral("Old name"));
        }
        prompter.shown.clear();
    }
}

// No payer number: nothing written. A statement that fails takes the whole propagation
// back, the W-2 purge of an SSN payer included, and says so.
TEST_F(PayerPropagation, NothingIsWrittenWithoutAPayerOrAfterAFailure)
{
    // One row for each outcome to be undone: W2 would be purged, W2G would receive the SSN, and
    // 1098 is the table that will refuse.
    seed(QStringLiteral("W2"), 1, {{QStringLiteral("FederalID"), kEin}});
    seed(QStringLiteral("W2G"), 1, {{QStringLiteral("FEDERALID"), kEin}});
    seed(QStringLiteral("1098"), 1, {{QStringLiteral("FEDERALID"), kEin}});
    seedPerson(11, 1);

    PayerRecord payer = editedPayer();
    // An empty payer number makes the call return false without a message, unlike the failure
    // further down, which must be reported.
    payer.lblCo.clear();
    EXPECT_FALSE(UpdateCompanyAllForms(db, prompter, payer));
    EXPECT_EQ(valueOf(QStringLiteral("W2G"), QStringLiteral("E_NAME")), QString());
    EXPECT_TRUE(prompter.shown.isEmpty());

    // Created only now, so the first call above ran without any trigger in place.
    exec(QStringLiteral("CREATE TRIGGER refuse1098 BEFORE UPDATE ON [1098] BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    payer = editedPayer();
    payer.optEIN = false;
    payer.optSSN = true;
    payer.txtTIN = kSsn;
    EXPECT_FALSE(UpdateCompanyAllForms(db, prompter, payer));
    // shown() gives the title and the text joined by a bar. The word "refused" comes from the
    // trigger's own RAISE, so the database's reason is passed on to the user.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Payer Data|The payer's changes could not be copied into its tax "
                                                  "forms; the tax forms were left as they were.\r\nThe database "
                                                  "engine reports: refused (error 1811).")});
    // The W-2 row and the recipient's flag are back, and W2G and 1098 hold the EIN rather than the
    // SSN: purge, flag reset and copies stand or fall together.
    EXPECT_EQ(count(QStringLiteral("W2")), 1);
    EXPECT_EQ(w2Flags(), (QList<QVariantList>{{11, -1}}));
    EXPECT_EQ(valueOf(QStringLiteral("W2G"), QStringLiteral("FEDERALID")), kEin);
    EXPECT_EQ(valueOf(QStringLiteral("1098"), QStringLiteral("FEDERALID")), kEin);
    EXPECT_FALSE(payer.txtTINEnabled);
}

} // namespace
