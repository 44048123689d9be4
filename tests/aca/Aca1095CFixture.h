/*
 * Gives tests of the 1095-C a data file with known payers and an employee, and a filled return
 * whose keys match them. SetUp stores the master rows, and sample() leaves the data file
 * untouched. A test that needs stored return rows without a full save can take them from
 * addPair(), and column() looks up a field in either of the two tables by the same three keys.
 */
#pragma once

#include "Boxes1095C.h"
#include "OpenDataFile.h"
#include "mod1095C.h"

// A data file with payer 5 ("Acme Supply", EIN 12-3456789), its employee 3 (Ann Lee,
// 234-56-7890) and payer 6; and a full 1095-C of employee 3 on the screen.
class Aca1095CDataFile : public OpenDataFile {
protected:
    void SetUp() override
    {
        // Has to run before the inserts, which need the data file open.
        OpenDataFile::SetUp();
        insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 5}, {"COMP_ID", "12-3456789"}, {"NAME", "Acme Supply"}});
        insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 6}, {"COMP_ID", "45-6789012"}, {"NAME", "Other Payer"}});
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 3}, {"SSN", "234-56-7890"},
                                             {"FNAME", "ANN"}, {"LNAME", "LEE"}});
    }

    // Ann Lee's return as the screen shows it: Part I, 1B for All 12 Months with 1,234.50,
    // self-insured, and all 18 covered lines filled.
    static ReturnValues sample(const QString& idClient = QStringLiteral("1"))
    {
        // Boxes not named in the list below keep whatever Values1095C() starts them with.
        ReturnValues values = Values1095C();
        const QList<QPair<const char*, const char*>> boxes = {
            {"txt_FName", "ANN"},           {"txt_LName", "O'LEE"},          {"txt_SSN", "234-56-7890"},
            {"txt_Address", "1 MAIN ST"},   {"txt_City", "SPRINGFIELD"},      {"txt_State", "IL"},
            {"txt_Postal", "62701"},        {"txtCompName", "ACME'S SUPPLY"}, {"txtCompEIN", "12-3456789"},
            {"txtCompAddress", "2 ELM ST"}, {"txtCompCity", "SPRINGFIELD"},   {"txtCompState", "IL"},
            {"txtCompPostal", "62702"},     {"txtCompContact", "(555) 123-4567"}, {"txtMonthStart", "01"},
            {"cbo14_All", "1B"},            {"txtCostAll", "1,234.50"},      {"cbo16_All", "2C"},
            {"txtSelfInsured", "X"},
        };
        // The texts go in as displayed, so the amount keeps its thousands comma: "1,234.50" must
        // lose it before it can be read as a plain number.
        for (const auto& [box, text] : boxes)
            values.setText(QString::fromLatin1(box), QString::fromLatin1(text));
        // Here the 18 covered lines are 17 to 34, so the numbers run from 234-56-7017 to
        // 234-56-7034, each different from the employee's own 234-56-7890.
        for (int line = 17; line <= 34; ++line) {
            values.setText(CoveredCellName(line, 0), QStringLiteral("CHILD O'") + QString::number(line));
            values.setText(CoveredCellName(line, 1), QStringLiteral("234-56-%1").arg(7000 + line));
            values.setText(CoveredCellName(line, 3), QStringLiteral("X"));
        }
        // These keys are those of the rows SetUp inserts, as text; passing another idClient gives
        // a second return of the same employee and payer.
        values.CompanyId = QStringLiteral("5");
        values.PersId = QStringLiteral("3");
        values.IdClient = idClient;
        return values;
    }

    QVariant column(const QString& table, const QString& name, const QString& idClient = QStringLiteral("1"),
                    qint64 persId = 3, qint64 companyId = 5)
    {
        // The three keys together pick the row, so returns of one employee that differ only in
        // ID_CLIENT are read apart. The column name stands without brackets and so has to be a
        // plain identifier.
        return scalar(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM [") + table
                          + QStringLiteral("] WHERE PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ?"),
                      {persId, idClient, companyId});
    }

    // The pair of rows of a return, keys only.
    void addPair(const QString& idClient, qint64 persId = 3, qint64 companyId = 5)
    {
        // Both rows get the same three keys, which lets column() find either half. FEDERALID stays
        // that of payer 5 even when another companyId is passed.
        insertRow(QStringLiteral("1095C"), {{"COMPFEDID", companyId}, {"PERSID", persId}, {"ID_CLIENT", idClient},
                                            {"R_SSN", "234-56-7890"}, {"FEDERALID", "12-3456789"}});
        insertRow(QStringLiteral("1095C2"), {{"COMPFEDID", companyId}, {"PersID", persId}, {"ID_CLIENT", idClient}});
    }
};
