/*
 * Gives tests of the 1095-B a data file with known payers and a recipient, and a filled return to
 * go with them. SetUp writes the master rows, sample() builds a return in memory only, addPair()
 * writes a return's two bare rows, and column() reads one stored field back. They meet on the same
 * default keys: payer 5, recipient 3, return "1".
 */
#pragma once

#include "Boxes1095B.h"
#include "Boxes1095C.h"
#include "OpenDataFile.h"
#include "mod1095B.h"

// A data file with payer 5 ("Acme Supply", EIN 12-3456789), its recipient 3 (Ann Lee,
// 234-56-7890) and payer 6; and a full 1095-B of recipient 3 on the screen.
class Aca1095BDataFile : public OpenDataFile {
protected:
    void SetUp() override
    {
        // The base step comes first, as the rows below go into the data file it prepares.
        OpenDataFile::SetUp();
        insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 5}, {"COMP_ID", "12-3456789"}, {"NAME", "Acme Supply"}});
        insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 6}, {"COMP_ID", "45-6789012"}, {"NAME", "Other Payer"}});
        // The stored last name is LEE while sample() carries O'LEE, so a test can tell a value
        // taken from this row from one taken from the screen.
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 3}, {"SSN", "234-56-7890"},
                                             {"FNAME", "ANN"}, {"LNAME", "LEE"}});
    }

    // A line-23 name of 60 characters: longer than any other covered line holds.
    static QString longHolderName() { return QStringLiteral("ANN ") + QString(52, u'M') + QStringLiteral(" LEE"); }

    // Ann Lee's return as the screen shows it: Parts I to III, origin B and all 18
    // covered lines filled.
    static ReturnValues sample(const QString& idClient = QStringLiteral("1"))
    {
        ReturnValues values = Values1095B();
        const QList<QPair<const char*, const char*>> boxes = {
            {"txt_FName", "ANN"},             {"txt_LName", "O'LEE"},           {"txt_SSN", "234-56-7890"},
            {"txt_DOB", "01/02/1980"},        {"txt_Address", "1 MAIN ST"},     {"txt_City", "SPRINGFIELD"},
            {"txt_State", "IL"},              {"txt_Postal", "62701"},          {"txtSHOP", "SHOP-1"},
            {"cboCode", "B. Employer-sponsored coverage"},
            {"txtCompName", "BETA'S WORKS"},  {"txtCompEIN", "12-3456789"},     {"txtCompAddress", "2 ELM ST"},
            {"txtCompCity", "SPRINGFIELD"},   {"txtCompState", "IL"},           {"txtCompPostal", "62702"},
            {"txtIssuerName", "O'NEIL HEALTH PLAN"}, {"txtIssuerEIN", "12-3456789"},
            {"txtIssuerContact", "555 123 4567"},    {"txtIssuerAddress", "3 OAK ST"},
            {"txtIssuerCity", "SPRINGFIELD"}, {"txtIssuerState", "IL"},         {"txtIssuerPostal", "62703"},
        };
        // Several of these texts hold an apostrophe, which would end a quoted SQL literal early if
        // a statement were joined from them without escaping.
        for (const auto& [box, text] : boxes)
            values.setText(QString::fromLatin1(box), QString::fromLatin1(text));
        for (int line = 23; line <= 40; ++line) {
            values.setText(CoveredCellName(line, 0), QStringLiteral("CHILD O'") + QString::number(line));
            values.setText(CoveredCellName(line, 1), QStringLiteral("234-56-%1").arg(7000 + line));
            values.setText(CoveredCellName(line, 3), QStringLiteral("X"));
        }
        // Must follow the loop, which has just written "CHILD O'23" into this cell; the
        // replacement is 4 + 52 + 4 = 60 characters.
        values.setText(CoveredCellName(23, 0), longHolderName());
        values.CompanyId = QStringLiteral("5");
        values.PersId = QStringLiteral("3");
        values.IdClient = idClient;
        return values;
    }

    QVariant column(const QString& table, const QString& name, const QString& idClient = QStringLiteral("1"),
                    qint64 persId = 3, qint64 companyId = 5)
    {
        // Table and column names cannot be bound as parameters, so they are joined into the text;
        // the brackets are needed because the table names begin with a digit. The keys are bound
        // in the order of the question marks, person, return, payer, which is not the order of
        // this method's arguments.
        return scalar(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM [") + table
                          + QStringLiteral("] WHERE PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ?"),
                      {persId, idClient, companyId});
    }

    // The pair of rows of a return, keys only.
    void addPair(const QString& idClient, qint64 persId = 3, qint64 companyId = 5)
    {
        // The recipient's number is fixed, so a pair added for another persId still carries that
        // of recipient 3.
        insertRow(QStringLiteral("1095B"), {{"COMPFEDID", companyId}, {"PERSID", persId}, {"ID_CLIENT", idClient},
                                            {"R_SSN", "234-56-7890"}});
        insertRow(QStringLiteral("1095B2"), {{"COMPFEDID", companyId}, {"PersID", persId}, {"ID_CLIENT", idClient}});
    }
};
