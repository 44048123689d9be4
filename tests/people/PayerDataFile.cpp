/*
 * Fills the test data file with payers and recipients, supplies a complete payer record for tests
 * to alter, and finds out which labels the program logs when a statement is refused. The two add
 * methods merge the caller's values with fixed defaults and hand the result to insertRow, so a
 * test states just what matters to it.
 */
#include "PayerDataFile.h"

// The EIN and the SSN go to separate columns and both are written as given; address, contact and
// telephone are the same for each payer added here.
void PayerDataFile::addPayer(qint64 id, const QString& name, const QString& ein, const QString& ssn,
                             const QString& officeCode, const QString& name2)
{
    insertRow(QStringLiteral("COMPANY"),
              {{QStringLiteral("COMPANYID"), id},
               {QStringLiteral("COMP_ID"), ein},
               {QStringLiteral("E_SSN"), ssn},
               {QStringLiteral("NAME"), name},
               {QStringLiteral("NAME2"), name2},
               {QStringLiteral("OFFICECODE"), officeCode},
               {QStringLiteral("ADDRESS1"), QStringLiteral("1 Main St")},
               {QStringLiteral("CITY"), QStringLiteral("Springfield")},
               {QStringLiteral("STATE"), QStringLiteral("IL")},
               {QStringLiteral("ZIP"), QStringLiteral("62701")},
               {QStringLiteral("COUNTRYCODE"), QStringLiteral("US")},
               {QStringLiteral("COUNTRYNAME"), QStringLiteral("UNITED STATES")},
               {QStringLiteral("CONTACTNAME"), QStringLiteral("Pat Doe")},
               {QStringLiteral("TELEPHONE"), QStringLiteral("(555) 123-4567")}});
}

void PayerDataFile::addRecipient(qint64 payer, qint64 pers, const QString& ssn, const QVariantMap& more)
{
    QVariantMap values = {{"PersID", pers},
                          {"COMPANYID", payer},
                          {"SSN", ssn},
                          {"FNAME", "ANN"},
                          {"MNAME", ""},
                          {"LNAME", "LEE"},
                          {"NAME2", ""},
                          {"ADDRESS1", "12 KING ST"},
                          {"ADDRESS2", ""},
                          {"CITY", "DOVER"},
                          {"STATE", "DE"},
                          {"ZIP", "19901"},
                          {"PHONE", ""},
                          {"COUNTRYCODE", "US"},
                          {"COUNTRYNAME", "UNITED STATES"}};
    // Entries in more replace a default or add a column. Map keys are case-sensitive: "LNAME"
    // replaces LEE, while "LName" would stand beside it as a second entry.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        values.insert(it.key(), it.value());
    insertRow(QStringLiteral("PERSON"), values);
}

// Makes one kind of statement (INSERT, UPDATE or DELETE) fail on one table while run executes,
// then returns the CalledFrom labels found in SQLErrors.
QStringList PayerDataFile::labelsLoggedWhenRefused(const QString& table, const QString& statement,
                                                  const std::function<void()>& run)
{
    // Clears earlier entries, so the labels returned stem from this run.
    exec(QStringLiteral("DELETE FROM SQLErrors"));
    // The brackets let a table name begin with a digit, as 1099MSA does.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE ") + statement + QStringLiteral(" ON [") + table
         + QStringLiteral("] BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    run();
    // Has to go before the next call, which creates a trigger of the same name, and before the
    // test writes to the table again.
    exec(QStringLiteral("DROP TRIGGER refuse"));
    QStringList labels;
    // A label logged several times comes back once; the query sets no order, so callers should not
    // rely on one.
    for (const QVariantList& row : rows(QStringLiteral("SELECT DISTINCT CalledFrom FROM SQLErrors")))
        labels.append(row.value(0).toString());
    return labels;
}

// Returned by value, so a test can spoil its own copy field by field.
PayerRecord PayerDataFile::newUsPayer()
{
    PayerRecord payer;
    payer.lblCo = QStringLiteral("5");
    payer.chkNewRec = 1;
    payer.optEIN = true;
    payer.txtTIN = QStringLiteral("12-3456789");
    payer.txtCoName = QStringLiteral("Acme Holdings");
    payer.txtName2 = QStringLiteral("West");
    payer.txtAddress1 = QStringLiteral("1 Main St");
    payer.txtAddress2 = QStringLiteral("Suite 5");
    payer.txtCity = QStringLiteral("Springfield");
    payer.cboState = QStringLiteral("IL");
    payer.txtZip = QStringLiteral("62701");
    payer.cboCountry = QStringLiteral("UNITED STATES");
    payer.lblCountryCode = QStringLiteral("US");
    payer.lblCountryName = QStringLiteral("UNITED STATES");
    payer.txtOfficeCode = QStringLiteral("0001");
    payer.txtContactName = QStringLiteral("Pat Doe");
    payer.txtPhone = QStringLiteral("(555) 123-4567");
    payer.txtEmail = QStringLiteral("pat@example.com");
    payer.cboType = QStringLiteral("941 (Regular)");
    payer.cboKind = QStringLiteral("None Apply");
    // Repeats city, state and ZIP in one line; a test that changes one of those must change this
    // as well to keep the record consistent.
    payer.txtCSZ = QStringLiteral("Springfield, IL 62701");
    return payer;
}
