/*
 * Runs InsertLine, UpdateLine and NextPersID against a test data file and checks three results
 * together: the rows stored, the fields handed back in the RecipientRecord, and the messages
 * shown. A test takes a record from newUsRecipient or storedRecipient, changes a few fields, makes
 * the call and reads the tables back with SQL. The db and prompter members come from the base
 * fixture, and prompter.shown grows over the calls of one test, so expected messages are
 * cumulative unless the list is cleared. Failure tests plant SQLite triggers that refuse one kind
 * of statement, to show that the steps already done are taken back.
 */
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "EmployeeRows.h"
#include "PayerDataFile.h"
#include "RecipientRecord.h"

namespace {

const QString kSsn = QStringLiteral("123-45-6789");
// Differs from kSsn in the last digit only, so a row can be told to hold the old or the new TIN.
const QString kNewSsn = QStringLiteral("123-45-6788");
const QString kEin = QStringLiteral("12-3456789");
// The country combo's text holds name and code in one padded string; the record carries the two
// separately as well, in txtCountryName and txtCountryCode, so tests set all three.
const QString kCanadaEntry = QStringLiteral("CANADA    --  CA     ");

// A complete new United States recipient of payer 1, to be numbered 3.
RecipientRecord newUsRecipient()
{
    RecipientRecord r;
    r.txtCompanyID = QStringLiteral("1");
    r.txtComp_ID = QStringLiteral("98-7654321");
    r.txtNewPersID = QStringLiteral("3");
    r.txtSSN = kSsn;
    r.optSSN = true;
    // The outer blanks here and in txtAddress1 show who trims: InsertLine stores "ANN", UpdateLine
    // stores " ANN " as it stands.
    r.txtFName = QStringLiteral(" ANN ");
    r.txtMI = QStringLiteral("B");
    // The apostrophe, here and in txtAddress1, is stored as a double quote: O'LEE becomes O"LEE in
    // the row, while the record keeps its apostrophe.
    r.txtLName = QStringLiteral("O'LEE");
    r.txtAddress1 = QStringLiteral("1 BAKER'S ROW ");
    r.txtAddress2 = QStringLiteral("APT 2");
    r.txtCity = QStringLiteral("DOVER");
    r.cboState = QStringLiteral("DE");
    r.txtZip = QStringLiteral("19901");
    r.cboCountry = QStringLiteral("UNITED STATES");
    r.txtCountryCode = QStringLiteral("US");
    r.txtCountryName = QStringLiteral("UNITED STATES");
    r.txtPhone = QStringLiteral("(555) 123-4567");
    r.cboControlID = QStringLiteral("GEN-1");
    // Starts as true so that a test can see a successful call clear it and a refused or failed
    // call leave it.
    r.bRecipientChanged = true;
    return r;
}

// Adds recipient rows and row readers to the payer fixture. Its helpers write straight to the
// tables, without the functions under test, so a stored row is known before the call.
class RecipientRows : public PayerDataFile {
protected:
    void addPerson(qint64 payer, qint64 persId, const QString& tin, const QVariantMap& values = {})
    {
        // Works on a copy, and the three keys go in last, so they win over equally spelled entries
        // in values.
        QVariantMap row = values;
        row.insert(QStringLiteral("COMPANYID"), payer);
        row.insert(QStringLiteral("PersID"), persId);
        row.insert(QStringLiteral("SSN"), tin);
        insertRow(QStringLiteral("PERSON"), row);
    }

    // Stored recipient 4 of payer 1, with the same TIN in the pool twice, as the screen
    // shows it after loading.
    RecipientRecord storedRecipient()
    {
        addPerson(1, 4, kSsn, {{QStringLiteral("LNAME"), QStringLiteral("OLD")},
                               {QStringLiteral("ControlID"), QStringLiteral("OLD-1")}});
        // Same PersID and same SSN under payer 2: an update that left the payer out of its
        // condition would change this row too.
        addPerson(2, 4, kSsn, {{QStringLiteral("LNAME"), QStringLiteral("OTHER PAYER")}});
        for (int i = 0; i < 2; ++i)
            insertRow(QStringLiteral("Recipient"), {{QStringLiteral("SSN"), kSsn},
                                                    {QStringLiteral("LastName"), QStringLiteral("OLD")},
                                                    {QStringLiteral("ControlID"), QStringLiteral("OLD-1")}});
        // A pool row with another TIN, which must come through an update of kSsn untouched.
        insertRow(QStringLiteral("Recipient"), {{QStringLiteral("SSN"), kEin}, {QStringLiteral("LastName"), "KEPT"}});
        RecipientRecord r = newUsRecipient();
        // A stored recipient is addressed by txtPersID, a new one by txtNewPersID; with both empty
        // UpdateLine does nothing.
        r.txtNewPersID.clear();
        r.txtPersID = QStringLiteral("4");
        // The TIN as loaded is the search key, kept apart from txtSSN so that a test can change
        // the TIN and still have the row found.
        r.txtOldSSN = kSsn;
        return r;
    }

    // Reads the named columns of one recipient. The column list is pasted into the SQL, the two
    // keys are bound. Without a matching row the result is an empty list, so a comparison fails
    // cleanly instead of calling first() on nothing.
    QVariantList personRow(qint64 payer, qint64 persId, const QString& columns)
    {
        const QList<QVariantList> found = rows(QStringLiteral("SELECT ") + columns
                                                   + QStringLiteral(" FROM PERSON WHERE COMPANYID = ? AND PersID = ?"),
                                               {payer, persId});
        return found.isEmpty() ? QVariantList() : found.first();
    }

    // Sorted as text by form and then client, which fixes the order the expected lists are written
    // in: "1099MSA" comes before "W2".
    QList<QVariantList> controlIds()
    {
        return rows(QStringLiteral("SELECT CompanyID, PersID, ClientID, TaxForm, AccountNumber FROM ControlID "
                                   "ORDER BY TaxForm, ClientID"));
    }
};

// Each check of a new recipient refuses with its message and focus, before anything
// is written.
TEST_F(RecipientRows, InsertLineChecksTheAddressFirst)
{
    // One way to spoil a complete recipient, with the refusal it must cause. change is a plain
    // function pointer, so the lambdas below can capture nothing; they may still use kCanadaEntry
    // because it has namespace scope.
    struct Case {
        const char* what;
        void (*change)(RecipientRecord&);
        QString message;
        // Empty where the refusal names no field to go to.
        QString focus;
    };
    const QString address = QStringLiteral("Please complete recipient/payee's address.");
    // Each entry breaks one thing in an otherwise valid record. A full telephone has 14
    // characters, so the samples with 13 and 15 are both refused. Placeholders count as missing
    // even in lower case ("city") or with blanks around them (" ST ").
    const QList<Case> cases = {
        {"a short telephone", [](RecipientRecord& r) { r.txtPhone = QStringLiteral("(555) 123-456"); },
         QStringLiteral("Please complete recipient/payee's telephone number."), QStringLiteral("txtPhone")},
        {"a long telephone", [](RecipientRecord& r) { r.txtPhone = QStringLiteral("(555) 123-45678"); },
         QStringLiteral("Please complete recipient/payee's telephone number."), QStringLiteral("txtPhone")},
        {"no street", [](RecipientRecord& r) { r.txtAddress1.clear(); }, address, QStringLiteral("txtAddress1")},
        {"the city placeholder", [](RecipientRecord& r) { r.txtCity = QStringLiteral("city"); },
         QStringLiteral("Please complete recipient/payee's city."), QStringLiteral("txtCity")},
        {"the state placeholder", [](RecipientRecord& r) { r.cboState = QStringLiteral(" ST "); },
         QStringLiteral("Please complete recipient/payee's state."), QString()},
        {"a short ZIP", [](RecipientRecord& r) { r.txtZip = QStringLiteral("1990"); },
         QStringLiteral("Please complete recipient/payee's ZIP code."), QString()},
        {"Canada without a province",
         [](RecipientRecord& r) {
             // The postal code is filled in, so the province is what is left to complain about;
             // the state and ZIP inherited from the United States record do not stand in for it.
             r.cboCountry = kCanadaEntry;
             r.txtCountryCode = QStringLiteral("CA");
             r.txtCountryName = QStringLiteral("CANADA");
             r.txtPostal = QStringLiteral("M5V 2T6");
         },
         QStringLiteral("Please select proper recipient/payee's province."), QString()},
        {"another country without a postal code",
         [](RecipientRecord& r) {
             // cboCountry still reads UNITED STATES, so the refusal over the postal code rests on
             // the code and name fields, not on the combo.
             r.txtCountryCode = QStringLiteral("FR");
             r.txtCountryName = QStringLiteral("FRANCE");
         },
         address, QStringLiteral("txtPostal")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous case's message; otherwise the count of one below would hold for the
        // first case only.
        prompter.shown.clear();
        RecipientRecord r = newUsRecipient();
        // A leftover focus, so that an empty expected focus proves InsertLine reset it rather than
        // never touched it.
        r.focusTo = QStringLiteral("txtSSN");
        c.change(r);
        EXPECT_FALSE(InsertLine(db, prompter, r));
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Recipient Data|") + c.message});
        // Must stop the test when nothing was shown, as first() on an empty list is not allowed.
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Critical);
        EXPECT_EQ(r.focusTo, c.focus);
        EXPECT_TRUE(r.bRecipientChanged);
        EXPECT_EQ(count(QStringLiteral("PERSON")), 0);
    }
}

TEST_F(RecipientRows, InsertLineStoresTheNewRecipient)
{
    RecipientRecord r = newUsRecipient();
    r.txtLocale = QStringLiteral("LEFT OVER");
    ASSERT_TRUE(InsertLine(db, prompter, r));

    // NameList is built by InsertLine: the SSN, three blanks, then last name, first name and
    // middle initial, from the trimmed names. An SSN recipient without a tax form also gets the
    // general account number, GEN-1.
    EXPECT_EQ(personRow(1, 3, QStringLiteral("Comp_ID, ControlID, SSN, LName, MName, FName, SUFFIX, Name2, NameList, "
                                             "Address1, Address2, City, State, Zip, Phone, PostalCode, CountryCode, "
                                             "CountryName")),
              (QVariantList{"98-7654321", "GEN-1", kSsn, "O\"LEE", "B", "ANN", "", "",
                            QString(kSsn + "   O\"LEE, ANN B"),
                            "1 BAKER\"S ROW", "APT 2", "DOVER", "DE", "19901", "(555) 123-4567", "", "US",
                            "UNITED STATES"}));
    // The screen's copy of the list entry keeps the apostrophe that the row has as a double quote.
    EXPECT_EQ(r.txtNameList, kSsn + QStringLiteral("   O'LEE, ANN B"));
    EXPECT_FALSE(r.bRecipientChanged);
    EXPECT_TRUE(r.focusTo.isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The address is fitted to its country, in the row and on the screen.
TEST_F(RecipientRows, InsertLineKeepsOnlyTheCountrysAddressFields)
{
    struct Case {
        const char* what;
        QString country;
        QString code;
        QString name;
        QString state;
        QString zip;
        QString province;   // the province combo
        QString locale;
        QString postal;
        QVariantList stored;  // State, Zip, Province, PostalCode, CountryName
    };
    // Canada takes its province from the combo and ignores the locale. Another country does the
    // reverse: "PARIS " is stored as PARIS and the combo's ON is dropped. Both lose state and ZIP,
    // placeholders included. An empty country name for the United States is still stored in full.
    const QList<Case> cases = {
        {"Canada", kCanadaEntry, "CA", "CANADA", "ST", "ZIP", "ON", "LEFT OVER", " M5V 2T6",
         {"", "", "ON", "M5V 2T6", "CANADA"}},
        {"another country", "FRANCE    --  FR     ", "FR", "FRANCE", "", "ZIP", "ON", "PARIS ", "75001",
         {"", "", "PARIS", "75001", "FRANCE"}},
        {"no country name", "UNITED STATES", "US", "", "DE", "19901", "", "", "",
         {"DE", "19901", "", "", "UNITED STATES"}},
    };
    // Raised before use, so the cases get 11, 12 and 13; rows of earlier cases stay in the table
    // and each needs its own key.
    qint64 persId = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecipientRecord r = newUsRecipient();
        r.txtNewPersID = QString::number(++persId);
        r.cboCountry = c.country;
        r.txtCountryCode = c.code;
        r.txtCountryName = c.name;
        r.cboState = c.state;
        r.txtZip = c.zip;
        r.cboProvince = c.province;
        r.txtLocale = c.locale;
        r.txtPostal = c.postal;
        ASSERT_TRUE(InsertLine(db, prompter, r));
        EXPECT_EQ(personRow(1, persId, QStringLiteral("State, Zip, Province, PostalCode, CountryName")), c.stored);
        // The record is emptied along with the row, so the screen does not go on showing a state
        // or ZIP that was not stored.
        EXPECT_EQ(r.cboState, c.stored.at(0).toString());
        EXPECT_EQ(r.txtZip, c.stored.at(1).toString());
    }
}

// An EIN recipient marks the EIN on every payer's rows; with a tax form chosen the
// general account number is not stored.
TEST_F(RecipientRows, InsertLineMarksAnEinEverywhere)
{
    // CHKSSN is -1 for an SSN and 0 for an EIN. This row of payer 2 holds the EIN and must turn to
    // 0; the next one holds an SSN and must stay at -1.
    addPerson(2, 1, kEin, {{QStringLiteral("CHKSSN"), -1}});
    addPerson(2, 2, kSsn, {{QStringLiteral("CHKSSN"), -1}});
    RecipientRecord r = newUsRecipient();
    r.optSSN = false;
    r.optEIN = true;
    r.txtSSN = kEin;
    r.txtName2 = QStringLiteral("LEE HOLDINGS");
    r.cboTaxForm = QStringLiteral("1099MISC");
    ASSERT_TRUE(InsertLine(db, prompter, r));

    EXPECT_EQ(rows(QStringLiteral("SELECT COMPANYID, PersID, CHKSSN FROM PERSON ORDER BY COMPANYID, PersID")),
              (QList<QVariantList>{{1, 3, 0}, {2, 1, 0}, {2, 2, -1}}));
    // The personal names are still filled in, yet an EIN recipient is listed by Name2, after five
    // blanks instead of three.
    EXPECT_EQ(personRow(1, 3, QStringLiteral("ControlID, NameList")),
              (QVariantList{"", QString(kEin + "     LEE HOLDINGS")}));
}

TEST_F(RecipientRows, AFailedInsertWritesNothing)
{
    addPerson(2, 1, kEin, {{QStringLiteral("CHKSSN"), -1}});
    // Lets the new row in and refuses the flag update that follows for an EIN, so the insert has
    // to be rolled back; the single row counted below is the one added above.
    exec(QStringLiteral("CREATE TRIGGER refuseFlag BEFORE UPDATE ON PERSON BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    RecipientRecord r = newUsRecipient();
    r.optSSN = false;
    r.optEIN = true;
    r.txtSSN = kEin;
    EXPECT_FALSE(InsertLine(db, prompter, r));
    r = newUsRecipient();
    // An SSN recipient this time, with a key that does not convert to a number.
    r.txtNewPersID = QStringLiteral("three");
    EXPECT_FALSE(InsertLine(db, prompter, r));

    EXPECT_EQ(count(QStringLiteral("PERSON")), 1);
    // The statement the data file refused is told with its reason; keys that are no
    // numbers reach no statement.
    const QString failed =
        QStringLiteral("Recipient Data|The new recipient/payee could not be added; nothing was saved.");
    // 1811 is SQLite's extended code for a constraint raised by a trigger: 19 + 7 * 256. The
    // second message ends early because no statement ran that could give a reason.
    EXPECT_EQ(shown(),
              (QStringList{failed + QStringLiteral("\r\nThe database engine reports: refused (error 1811)."), failed}));
    EXPECT_TRUE(r.bRecipientChanged);
}

// The stored recipient is found by the TIN it was loaded with; its pool rows follow,
// the same PersID of another payer does not.
TEST_F(RecipientRows, UpdateLineRewritesTheRecipientAndItsPoolRows)
{
    RecipientRecord r = storedRecipient();
    r.txtSSN = kNewSsn;
    // UpdateLine stores the list entry it is given, changing only the apostrophe, so the test has
    // to supply it with the new TIN.
    r.txtNameList = kNewSsn + QStringLiteral("   O'LEE, ANN B");
    r.cboCountry = kCanadaEntry;
    r.txtCountryCode = QStringLiteral("CA");
    r.txtCountryName = QStringLiteral("CANADA");
    r.cboProvince = QStringLiteral("ON");
    r.txtPostal = QStringLiteral("M5V 2T6");

    ASSERT_EQ(UpdateLine(db, prompter, r), UpdateLineResult::Updated);

    // State and ZIP are emptied for Canada although the record came in with DE and 19901. Outer
    // blanks survive here, unlike after an insert.
    EXPECT_EQ(personRow(1, 4, QStringLiteral("SSN, LName, FName, NameList, Address1, State, Zip, Province, "
                                             "PostalCode, CountryCode, CountryName, ControlID")),
              (QVariantList{kNewSsn, "O\"LEE", " ANN ", QString(kNewSsn + "   O\"LEE, ANN B"), "1 BAKER\"S ROW ", "",
                            "", "ON",
                            "M5V 2T6", "CA", "CANADA", "GEN-1"}));
    EXPECT_EQ(personRow(2, 4, QStringLiteral("SSN, LName")), (QVariantList{kSsn, "OTHER PAYER"}));
    // As text the EIN sorts first, since "-" comes before "3" in the third place. Both pool rows
    // that had the old TIN change, not just the first one found.
    EXPECT_EQ(rows(QStringLiteral("SELECT SSN, LastName, State, Zip, ControlID FROM Recipient ORDER BY SSN")),
              (QList<QVariantList>{{kEin, "KEPT", QVariant(), QVariant(), QVariant()},
                                   {kNewSsn, "O\"LEE", "", "", "GEN-1"},
                                   {kNewSsn, "O\"LEE", "", "", "GEN-1"}}));
    EXPECT_EQ(r.cboState, QString());
    EXPECT_EQ(r.txtZip, QString());
    // The success notice and its timer are set only once the update has gone through; a failed
    // update leaves pnlCount empty.
    EXPECT_EQ(r.pnlCount, QStringLiteral("recipient/payee updated."));
    EXPECT_TRUE(r.Timer1);
    EXPECT_FALSE(r.bRecipientChanged);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Choosing an account number for a tax form records it for that return and copies it
// into the return; the general account number stays as it was.
TEST_F(RecipientRows, UpdateLineRecordsTheAccountNumberOfAReturn)
{
    RecipientRecord r = storedRecipient();
    // Two returns per form, so that a number written to the wrong client, or to both, shows up.
    for (const QString table : {"1099MSA", "W2"}) {
        for (const QString client : {"1", "2"})
            insertRow(table, {{QStringLiteral("COMPFEDID"), 1}, {QStringLiteral("PERSID"), 4},
                              {QStringLiteral("ID_CLIENT"), client}});
    }
    insertRow(QStringLiteral("ControlID"), {{QStringLiteral("CompanyID"), 1}, {QStringLiteral("PersID"), 4},
                                            {QStringLiteral("ClientID"), "2"}, {QStringLiteral("TaxForm"), "W2"},
                                            {QStringLiteral("AccountNumber"), "W2-OLD"}});

    // A number typed for a form without one goes with the first return.
    r.cboTaxForm = QStringLiteral("1099SA");
    // Form 1099SA keeps its returns in table 1099MSA, and its ControlID row is filed under the
    // table's name too.
    r.cboControlID = QStringLiteral("MSA-1");
    ASSERT_EQ(UpdateLine(db, prompter, r), UpdateLineResult::Updated);
    EXPECT_EQ(r.txtClientID, QStringLiteral("1"));
    // A number chosen from the list replaces that return's.
    r.cboTaxForm = QStringLiteral("W2");
    // Has to be set again: the call before left "1" in the record, and W2-NEW would go to the
    // wrong return.
    r.txtClientID = QStringLiteral("2");
    r.cboControlID = QStringLiteral("W2-NEW");
    ASSERT_EQ(UpdateLine(db, prompter, r), UpdateLineResult::Updated);

    EXPECT_EQ(controlIds(), (QList<QVariantList>{{1, 4, "1", "1099MSA", "MSA-1"}, {1, 4, "2", "W2", "W2-NEW"}}));
    // The copy goes to ACCT_NO here but to CONTR_NO in W2; the other client's return stays null in
    // both.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT, ACCT_NO FROM [1099MSA] ORDER BY ID_CLIENT")),
              (QList<QVariantList>{{"1", "MSA-1"}, {"2", QVariant()}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT, CONTR_NO FROM W2 ORDER BY ID_CLIENT")),
              (QList<QVariantList>{{"1", QVariant()}, {"2", "W2-NEW"}}));
    EXPECT_EQ(personRow(1, 4, QStringLiteral("ControlID")), QVariantList{"OLD-1"});

    // An emptied number removes the return's row and empties its copy.
    r.cboControlID.clear();
    ASSERT_EQ(UpdateLine(db, prompter, r), UpdateLineResult::Updated);
    EXPECT_EQ(controlIds(), (QList<QVariantList>{{1, 4, "1", "1099MSA", "MSA-1"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONTR_NO FROM W2 WHERE ID_CLIENT = '2'")), QVariant(QString()));
}

// A failure at the last step (the account number) takes the rows' update back too.
TEST_F(RecipientRows, AFailedUpdateWritesNothing)
{
    RecipientRecord r = storedRecipient();
    // No account number is on file for this return, so UpdateLine must insert one and meets the
    // trigger after PERSON and the pool were already changed.
    exec(QStringLiteral("CREATE TRIGGER refuseAccount BEFORE INSERT ON ControlID "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    r.txtLName = QStringLiteral("NEW");
    r.cboTaxForm = QStringLiteral("1099MISC");
    r.cboControlID = QStringLiteral("MISC-1");

    EXPECT_EQ(UpdateLine(db, prompter, r), UpdateLineResult::Failed);

    EXPECT_EQ(personRow(1, 4, QStringLiteral("LName")), QVariantList{"OLD"});
    EXPECT_EQ(count(QStringLiteral("Recipient"), QStringLiteral("LastName = 'OLD'")), 2);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Recipient Data|The recipient/payee could not be updated; "
                                                  "nothing was saved.\r\nThe database engine reports: refused "
                                                  "(error 1811).")});
    // The client number chosen during the attempt must not stay in the record, since nothing was
    // stored for it.
    EXPECT_TRUE(r.txtClientID.isEmpty());
    EXPECT_TRUE(r.pnlCount.isEmpty());
    EXPECT_TRUE(r.bRecipientChanged);

    r.txtPersID.clear();
    EXPECT_EQ(UpdateLine(db, prompter, r), UpdateLineResult::NothingDone);
    // Still the one message of the failure above: having no recipient to update is silent.
    EXPECT_EQ(prompter.shown.size(), 1);
}

// The recipient removed since it was loaded, or its TIN changed by another window: the
// update finds no row of it and keeps nothing, the recipient pool's rows included.
TEST_F(RecipientRows, AnUpdateOfARecipientNoLongerOnFileWritesNothing)
{
    RecipientRecord r = storedRecipient();
    // The pool rows still match the old TIN, so their update alone would succeed; the missing
    // PERSON row has to undo it.
    exec(QStringLiteral("DELETE FROM PERSON WHERE COMPANYID = 1"));
    r.txtLName = QStringLiteral("NEW");

    EXPECT_EQ(UpdateLine(db, prompter, r), UpdateLineResult::Failed);

    EXPECT_EQ(count(QStringLiteral("Recipient"), QStringLiteral("LastName = 'OLD'")), 2);
    // An update that matches no row is no error to SQLite, so the reason given is the program's
    // own and has no error number.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Recipient Data|The recipient/payee could not be updated; "
                                                  "nothing was saved.\r\nThe data file no longer holds this "
                                                  "recipient/payee as it was loaded.")});
    EXPECT_TRUE(r.pnlCount.isEmpty());
    EXPECT_TRUE(r.bRecipientChanged);
}

TEST_F(RecipientRows, NextPersIDCountsOnFromThePayersHighest)
{
    RecipientRecord r = newUsRecipient();
    EXPECT_EQ(NextPersID(db, r), QStringLiteral("1"));
    addPerson(1, 9, kSsn);
    addPerson(2, 30, kSsn);
    // One more than payer 1's highest, 9; counting its rows would give 2, and payer 2's 30 has no
    // say. Without a payer the answer is an empty string, not "1".
    EXPECT_EQ(NextPersID(db, r), QStringLiteral("10"));
    r.txtCompanyID.clear();
    EXPECT_EQ(NextPersID(db, r), QString());
}

} // namespace
