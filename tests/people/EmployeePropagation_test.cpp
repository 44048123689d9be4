#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

#include <gtest/gtest.h>

#include "EmployeePropagation.h"
#include "PayerDataFile.h"
#include "RecipientRecord.h"
#include "SchemaRegistry.h"

namespace {

using Columns = QList<std::pair<QString, QString>>;

// The recipient columns one table holds after a propagation, and the account column.
struct Copy {
    QString table;
    Columns columns;
    QString accountColumn;  // empty: the table takes no account number
    QString account;        // what the account column of a return without one receives
};

const QString kTin = QStringLiteral("123-45-6789");
const QString kLast = QStringLiteral("O\"LEE");          // an apostrophe, stored as a double quote
const QString kJoined = QStringLiteral("12 KING ST W UNIT 4");
const QString kLine = QStringLiteral("TORONTO, ON CANADA, M5V 2T6");
const QString kAccount = QStringLiteral("ACCOUNT-0123456789-XYZ");

// A recipient in Toronto, as the screen holds it after a save.
RecipientRecord torontoRecipient()
{
    RecipientRecord r;
    r.txtCompanyID = QStringLiteral("1");
    r.txtPersID = QStringLiteral("7");
    r.txtSSN = kTin;
    r.optSSN = true;
    r.txtFName = QStringLiteral(" ANN ");
    r.txtMI = QStringLiteral("B");
    r.txtLName = QStringLiteral("O'LEE");
    r.txtName2 = QStringLiteral("LEE HOLDINGS");
    r.txtAddress1 = QStringLiteral(" 12 KING ST W");
    r.txtAddress2 = QStringLiteral("UNIT 4 ");
    r.txtCity = QStringLiteral("TORONTO");
    r.cboProvince = QStringLiteral("ON");
    r.cboCountry = QStringLiteral("CANADA");
    r.txtCountryCode = QStringLiteral("CA");
    r.txtCountryName = QStringLiteral("CANADA");
    r.txtPostal = QStringLiteral("M5V 2T6");
    r.cboControlID = kAccount;
    return r;
}

Columns names(const QString& p, bool withName2)
{
    Columns columns = {{p + "FNAME", "ANN"}, {p + "LNAME", kLast}, {p + "MNAME", "B"}, {p + "SUFFIX", ""}};
    if (withName2)
        columns.append({p + "NAME2", "LEE HOLDINGS"});
    return columns;
}

// Every return table a recipient's edit reaches, with the columns each gets.
QList<Copy> expectedCopies()
{
    QList<Copy> copies;
    copies.append({"W2",
                   {{"EE_ADDR1", "12 KING ST W"},
                    {"EE_ADDR2", "UNIT 4"},
                    {"EMP_CITY", kLine},
                    {"EE_LNAME", kLast},
                    {"EE_MNAME", "B"},
                    {"EE_FNAME", "ANN"},
                    {"EE_SUFFIX", ""},
                    {"EE_SSN", kTin}},
                   "CONTR_NO",
                   "ACCOUNT"});
    copies.append({"W2G", names("EE_", false) + Columns{{"EE_ADDR1", kJoined}, {"EE_CSZ", kLine}, {"EE_SSN", kTin}},
                   {}, {}});
    // The 1099, 1098, 3921, 3922 and 5498 returns: prefix and street column. The
    // 1099-R keeps the street in R_ADDR1; 3921 and 3922 keep it in R_ADDR like the rest.
    const QList<std::pair<QString, QString>> returns = {
        {"1099A", "R_ADDR"},   {"1099B", "R_ADDR"},    {"1099C", "D_ADDR"},   {"1099CAP", "R_ADDR"},
        {"1099DIV", "R_ADDR"}, {"1099G", "R_ADDR"},    {"1099INT", "R_ADDR"}, {"1099LTC", "PO_ADDR"},
        {"1099MISC", "R_ADDR"}, {"1099MSA", "R_ADDR"}, {"1099OID", "R_ADDR"}, {"1099PATR", "R_ADDR"},
        {"1099Q", "R_ADDR"},   {"1099R", "R_ADDR1"},   {"1099S", "R_ADDR"},   {"1098", "R_ADDR"},
        {"1098E", "R_ADDR"},   {"1098T", "R_ADDR"},    {"3921", "R_ADDR"},    {"3922", "R_ADDR"},
        {"5498", "R_ADDR"},    {"5498ESA", "R_ADDR"},  {"5498MSA", "R_ADDR"},
    };
    for (const auto& [table, street] : returns) {
        const QString p = street.left(street.indexOf(QLatin1Char('_')) + 1);
        copies.append({table,
                       names(p, true) + Columns{{street, kJoined}, {p + "CSZ", kLine}, {p + "SSN", kTin}},
                       "ACCT_NO",
                       "ACCOUNT-0123456789-X"});
    }
    for (const QString table : {"1095B", "1095C"})
        copies.append({table,
                       names("R_", false)
                           + Columns{{"R_ADDR", kJoined},
                                     {"R_CITY", "TORONTO"},
                                     {"R_STATE", "ON"},
                                     {"R_POSTALCODE", "CANADA, M5V 2T6"},
                                     {"R_SSN", kTin}},
                       {}, {}});
    return copies;
}

class RecipientPropagation : public PayerDataFile {
protected:
    // A return of recipient `persId` of payer `payer`, numbered `client`.
    void seed(const QString& table, qint64 payer, qint64 persId, const QString& client, const QVariantMap& values = {})
    {
        QVariantMap row = values;
        row.insert(QStringLiteral("COMPFEDID"), payer);
        row.insert(QStringLiteral("PERSID"), persId);
        row.insert(QStringLiteral("ID_CLIENT"), client);
        insertRow(table, row);
    }

    QVariant valueOf(const QString& table, const QString& column, qint64 payer, qint64 persId,
                     const QString& client = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("SELECT [") + column + QStringLiteral("] FROM [") + table
                          + QStringLiteral("] WHERE COMPFEDID = ? AND PERSID = ? AND ID_CLIENT = ?"),
                      {payer, persId, client});
    }
};

// The tables the registry marks for the propagation are exactly the returns that carry a
// recipient copy: the W-2C and the 1095 continuation rows are left alone.
TEST_F(RecipientPropagation, TheRegistryMarksEveryReturnTableButTheCorrectionsAndContinuations)
{
    QStringList expected;
    for (const Copy& copy : expectedCopies())
        expected.append(copy.table.toUpper());
    QStringList flagged;
    for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::RecipientPropagation))
        flagged.append(table->name().toUpper());
    EXPECT_EQ(flagged, expected);
}

// Each marked table gets the recipient's values in exactly its recipient columns, and
// its account number where a return has none; other recipients, the same PersID under
// another payer and the tables left alone keep their rows.
TEST_F(RecipientPropagation, ASavedEditReachesEveryReturnOfTheRecipient)
{
    const QList<Copy> copies = expectedCopies();
    for (const Copy& copy : copies) {
        QVariantMap empty;
        if (!copy.accountColumn.isEmpty())
            empty.insert(copy.accountColumn, QString());
        seed(copy.table, 1, 7, "1", empty);
        seed(copy.table, 2, 7, "1", empty);
        seed(copy.table, 1, 8, "1", empty);
        if (!copy.accountColumn.isEmpty()) {
            seed(copy.table, 1, 7, "2", {{copy.accountColumn, QStringLiteral("A1")}});
            seed(copy.table, 1, 7, "3");   // a Null account number
        }
    }
    seed(QStringLiteral("W2C"), 1, 7, "1", {{QStringLiteral("EE_LNAME"), QStringLiteral("KEPT")}});
    seed(QStringLiteral("1099H"), 1, 7, "1", {{QStringLiteral("R_LNAME"), QStringLiteral("KEPT")}});

    ASSERT_TRUE(UpdateEmployeeAllForms(db, prompter, torontoRecipient()));

    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.table.toStdString());
        const SchemaTable* table = SchemaRegistry::instance().table(copy.table);
        ASSERT_NE(table, nullptr);
        QStringList expectedColumns;
        for (const auto& [column, value] : copy.columns) {
            expectedColumns.append(column);
            EXPECT_EQ(valueOf(copy.table, column, 1, 7).toString(), value) << column.toStdString();
            EXPECT_TRUE(valueOf(copy.table, column, 2, 7).isNull()) << column.toStdString();
            EXPECT_TRUE(valueOf(copy.table, column, 1, 8).isNull()) << column.toStdString();
        }
        QStringList written = RecipientCopyColumns(*table);
        for (QString& column : written)
            column = column.toUpper();
        EXPECT_EQ(written, expectedColumns);
        EXPECT_EQ(RecipientAccountColumn(*table), copy.accountColumn);
        if (copy.accountColumn.isEmpty())
            continue;
        EXPECT_EQ(valueOf(copy.table, copy.accountColumn, 1, 7).toString(), copy.account);
        EXPECT_EQ(valueOf(copy.table, copy.accountColumn, 1, 7, "2").toString(), QStringLiteral("A1"));
        EXPECT_TRUE(valueOf(copy.table, copy.accountColumn, 1, 7, "3").isNull());
        EXPECT_EQ(valueOf(copy.table, copy.accountColumn, 2, 7).toString(), QString());
        // The names reach a return whatever its account number.
        const QString lastName =
            copy.table == QLatin1String("W2") ? QStringLiteral("EE_LNAME") : copy.columns.at(1).first;
        EXPECT_EQ(valueOf(copy.table, lastName, 1, 7, "2").toString(), kLast);
    }
    EXPECT_EQ(valueOf(QStringLiteral("W2C"), QStringLiteral("EE_LNAME"), 1, 7).toString(), QStringLiteral("KEPT"));
    EXPECT_EQ(valueOf(QStringLiteral("1099H"), QStringLiteral("R_LNAME"), 1, 7).toString(), QStringLiteral("KEPT"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The city line and the 1095 address by country: the United States (no name at all
// included) takes state and ZIP as they stand, any other country (a name not exactly
// "UNITED STATES" included) the province combo and the country name with the postal
// code.
TEST_F(RecipientPropagation, TheCityLineFollowsTheCountry)
{
    struct Case {
        const char* what;
        QString countryName;
        QString city;
        QString state;
        QString zip;
        QString line;
        QString city1095;
    };
    const QList<Case> cases = {
        {"a United States city", "UNITED STATES", " DOVER ", "DE", "19901", "DOVER, DE 19901", "DOVER"},
        {"a city ending in a comma", "UNITED STATES", "DOVER,", "DE", "19901", "DOVER, DE 19901", "DOVER"},
        {"a comma inside a city", "UNITED STATES", "DOVER, KENT", "DE", "19901", "DOVER, KENT, DE 19901",
         "DOVER, KENT"},
        {"neither state nor ZIP", "UNITED STATES", "DOVER", "", "", "DOVER,  ", "DOVER"},
        {"a foreign city with commas", "CANADA", "TORONTO, ONT,", "ON", "", "TORONTO ONT, ON CANADA, M5V 2T6",
         "TORONTO ONT"},
        {"a country name not in capitals", "United States", "DOVER", "ON", "", "DOVER, ON United States, M5V 2T6",
         "DOVER"},
        {"no country name: the United States", "", "DOVER", "DE", "19901", "DOVER, DE 19901", "DOVER"},
    };
    seed(QStringLiteral("W2G"), 1, 7, "1");
    seed(QStringLiteral("1095C"), 1, 7, "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecipientRecord r = torontoRecipient();
        r.txtCountryName = c.countryName;
        r.txtCity = c.city;
        r.cboState = c.state;
        r.cboProvince = c.state;
        r.txtZip = c.zip;
        ASSERT_TRUE(UpdateEmployeeAllForms(db, prompter, r));
        EXPECT_EQ(valueOf(QStringLiteral("W2G"), QStringLiteral("EE_CSZ"), 1, 7).toString(), c.line);
        EXPECT_EQ(valueOf(QStringLiteral("1095C"), QStringLiteral("R_CITY"), 1, 7).toString(), c.city1095);
    }
}

TEST_F(RecipientPropagation, AFailureMidwayChangesNothing)
{
    for (const Copy& copy : expectedCopies())
        seed(copy.table, 1, 7, "1", {{copy.columns.first().first, QStringLiteral("BEFORE")}});
    exec(QStringLiteral("CREATE TRIGGER refuse5498 BEFORE UPDATE ON [5498] BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    EXPECT_FALSE(UpdateEmployeeAllForms(db, prompter, torontoRecipient()));

    for (const Copy& copy : expectedCopies())
        EXPECT_EQ(valueOf(copy.table, copy.columns.first().first, 1, 7).toString(), QStringLiteral("BEFORE"))
            << copy.table.toStdString();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Recipient Data|The recipient/payee's changes could not be copied "
                                                  "into its tax forms; the tax forms were left as they were.\r\nThe "
                                                  "database engine reports: refused (error 1811).")});
    // One logged failure (a long statement is logged in several pieces).
    EXPECT_EQ(count(QStringLiteral("SQLErrors"),
                    QStringLiteral("CalledFrom = 'Update [5498] Employee Info' AND Entry = PartOf")),
              1);
}

// A refused copy is logged under its table's label: the first five tables named bare,
// the others in brackets as their statements write them.
TEST_F(RecipientPropagation, EachTablesCopyIsLoggedUnderItsOwnLabel)
{
    const std::pair<QString, QString> cases[] = {
        {"W2", "Update W2 Employee Info"},
        {"W2G", "Update W2G Employee Info"},
        {"1099C", "Update 1099C Employee Info"},
        {"1099CAP", "Update [1099CAP] Employee Info"},
        {"1098", "Update [1098] Employee Info"},
        {"1095C", "Update [1095C] Employee Info"},
    };
    for (const auto& [table, label] : cases) {
        seed(table, 1, 7, "1");
        const QStringList logged = labelsLoggedWhenRefused(table, QStringLiteral("UPDATE"), [this] {
            EXPECT_FALSE(UpdateEmployeeAllForms(db, prompter, torontoRecipient()));
        });
        EXPECT_EQ(logged, QStringList{label}) << table.toStdString();
    }
}

// Without a recipient number (or with one that is no number) nothing is written.
TEST_F(RecipientPropagation, NothingIsWrittenWithoutARecipientNumber)
{
    seed(QStringLiteral("1099MISC"), 1, 0, "1");
    for (const QString persId : {"", "x7"}) {
        RecipientRecord r = torontoRecipient();
        r.txtPersID = persId;
        EXPECT_FALSE(UpdateEmployeeAllForms(db, prompter, r));
    }
    EXPECT_TRUE(valueOf(QStringLiteral("1099MISC"), QStringLiteral("R_LNAME"), 1, 0).isNull());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

} // namespace
