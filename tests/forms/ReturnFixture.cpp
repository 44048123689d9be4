/*
 * Supplies the data that return tests start from, in two separate forms. SampleReturn fills screen
 * values in memory, while ReturnDataFile puts payers and [1099MISC] rows into a data file and
 * reads single columns back. The sample's keys, payer 5, recipient 3 and return 1, can serve for
 * both.
 */
#include "ReturnFixture.h"

#include "Boxes1099MISC.h"

ReturnValues SampleReturn()
{
    ReturnValues values(Boxes1099MISC());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // The apostrophes in the payer and last name reach whatever a test does with these values. The
    // payer's number equals that of payer 5 in the data file.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme's Supply"},  {"txtPayer2", ""},
        {"txtAddress1", "1 Main St"},   {"txtAddress2", "Suite 2"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txt_E_Phone", "(217) 555-0100"},
        {"txtFedID", "12-3456789"},     {"txt_EE_SSN", "234-56-7891"},
        {"txt_EE_FName", "Pat"},        {"txtMI", "Q"},
        {"txt_EE_LName", "O'Brien"},    {"txtSuffix", "JR"},
        {"txtName2", ""},               {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "AC-7"},
        {"txtRent", "1,234.50"},        {"txtFedTax", "100.00"},
        {"txtStateTx1", "10.00"},       {"txtState1", "CA"},
        {"txtStateID1", "123-4567"},    {"txtStateInc1", "1,000.00"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

void ReturnDataFile::SetUp()
{
    // The base goes first, as the payers are added to the data file it prepares.
    PayerDataFile::SetUp();
    addPayer(5, QStringLiteral("Acme Supply"), QStringLiteral("12-3456789"));
    addPayer(6, QStringLiteral("Other Payer"), QStringLiteral("45-6789012"));
}

void ReturnDataFile::addReturn(qint64 companyId, qint64 persId, const QString& idClient, const QString& tin,
                               const QVariantMap& columns)
{
    // Works on a copy; the key arguments then replace entries of the same name in it.
    QVariantMap row = columns;
    row.insert(QStringLiteral("COMPFEDID"), companyId);
    row.insert(QStringLiteral("PERSID"), persId);
    row.insert(QStringLiteral("ID_CLIENT"), idClient);
    row.insert(QStringLiteral("R_SSN"), tin);
    // A number given in the columns is kept. Otherwise payer 5 gets its own and any other payer
    // gets that of payer 6, so a further payer must bring its FEDERALID.
    if (!row.contains(QStringLiteral("FEDERALID")))
        row.insert(QStringLiteral("FEDERALID"), companyId == 5 ? QStringLiteral("12-3456789") : QStringLiteral("45-6789012"));
    insertRow(QStringLiteral("1099MISC"), row);
}

QVariant ReturnDataFile::returnColumn(qint64 companyId, qint64 persId, const QString& idClient, const QString& column)
{
    // A column name cannot be bound as a parameter, so it is joined into the statement; the three
    // keys are bound in the order of the question marks.
    return scalar(QStringLiteral("SELECT ") + column
                      + QStringLiteral(" FROM [1099MISC] WHERE COMPFEDID = ? AND PERSID = ? AND ID_CLIENT = ?"),
                  {companyId, persId, idClient});
}
