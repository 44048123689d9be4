#include "FormTypes.h"
#include "Import1099DIV.h"
#include "Import1099INT.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "modAppend1098E.h"
#include "modAppend1098T.h"
#include "modAppend1099CAP.h"
#include "TextImport.h"
#include "TextHelpers.h"
#include "TextImportFile.h"
#include "WorkbookFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <tuple>

namespace {

// A recipient whose TIN is applied for, at an address of its own.
struct AppliedFor {
    const char* first;
    const char* last;
    const char* street;
    const char* city;
    const char* middle = "";
    const char* suffix = "";
    const char* zip = "";   // empty: the sound row's
    const char* name2 = "";
};

} // namespace

class ImportRecipientsTest : public ImportFixture {
protected:
    // The recipients imported for payer 1 as sound returns of the form, each with the TIN
    // "APPLIED FOR": from a workbook file, or from a CSV file as a spreadsheet saves it.
    ImportRun importBy(Route route, const ImportForm& form, const QList<AppliedFor>& recipients, bool append)
    {
        const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
        QList<QMap<QString, QString>> records;
        for (const AppliedFor& recipient : recipients) {
            QMap<QString, QString> cells = soundCells(form, QStringLiteral("APPLIED FOR"), QString::fromLatin1(recipient.last));
            cells.insert(f.lastName, QString::fromUtf8(recipient.last));
            cells.insert(f.firstName, QString::fromUtf8(recipient.first));
            if (!f.middleName.isEmpty())
                cells.insert(f.middleName, QString::fromUtf8(recipient.middle));
            if (!suffixField(form).isEmpty())
                cells.insert(suffixField(form), QString::fromUtf8(recipient.suffix));
            cells.insert(f.address1, QString::fromUtf8(recipient.street));
            cells.insert(f.city, QString::fromUtf8(recipient.city));
            if (*recipient.zip)
                cells.insert(f.zip, QString::fromUtf8(recipient.zip));
            if (!f.name2.isEmpty())
                cells.insert(f.name2, QString::fromUtf8(recipient.name2));
            records.append(cells);
        }
        return importRecords(route, form, records, append, m_dir.path());
    }
    // The sheet column of the recipient's suffix, empty where the form has none.
    static QString suffixField(const ImportForm& form)
    {
        for (const ImportColumn& column : form.columns) {
            if (column.field.endsWith(QLatin1String("SUFFIX")))
                return column.field;
        }
        return QString();
    }
    // Whether the form's files have the recipient's second name line.
    static bool hasName2(const ImportForm& form)
    {
        const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
        return !f.name2.isEmpty() && !form.emptyFields.contains(f.name2);
    }
    static bool hasMiddleName(const ImportForm& form)
    {
        return !(form.errorListFields ? *form.errorListFields : form.staged).middleName.isEmpty();
    }

    // Payer 1's recipients by street: street, city, middle name and suffix.
    QList<QVariantList> recipientsByStreet()
    {
        return rows("SELECT ADDRESS1, CITY, ifnull(MNAME, ''), ifnull(SUFFIX, '') FROM PERSON WHERE COMPANYID = 1 "
                    "ORDER BY ADDRESS1");
    }
    // The street of the recipient each of payer 1's returns of the form is linked to, in
    // the order the returns were written.
    QList<QVariantList> streetsOfReturns(const ImportForm& form)
    {
        return rows(QStringLiteral("SELECT p.ADDRESS1 FROM %1 t LEFT JOIN PERSON p ON p.COMPANYID = t.COMPFEDID AND "
                                   "p.PersID = t.PERSID WHERE t.COMPFEDID = 1 ORDER BY t.rowid")
                        .arg(form.returnTable()));
    }
    // A recipient of the TIN applied for on file for payer 1, as the recipient screen saves one.
    void recipientOnFile(const AppliedFor& r)
    {
        exec("INSERT INTO PERSON (COMPANYID, PersID, COMP_ID, SSN, FNAME, MNAME, LNAME, SUFFIX, NAME2, ADDRESS1, ADDRESS2, "
             "CITY, STATE, ZIP, NAMELIST, CHKSSN) VALUES (1, 1, '12-3456789', 'APPLIED FOR', ?, '', ?, '', '', ?, '', ?, "
             "'CO', '80202', ?, 0)",
             {r.first, r.last, r.street, r.city,
              QStringLiteral("APPLIED FOR   %1, %2").arg(QString::fromLatin1(r.last), QString::fromLatin1(r.first))});
    }

    // Payer 1's recipients by last name: names, street, city and name list.
    QList<QVariantList> recipients()
    {
        return rows("SELECT LNAME, FNAME, ADDRESS1, CITY, NAMELIST FROM PERSON WHERE COMPANYID = 1 ORDER BY LNAME");
    }
    static QVariantList recipient(const AppliedFor& r)
    {
        return {r.last, r.first, r.street, r.city,
                QStringLiteral("APPLIED FOR   %1, %2").arg(QString::fromLatin1(r.last), QString::fromLatin1(r.first))};
    }
    // Payer 1's returns of the form, each with the last names of the return and of the
    // recipient it is linked to.
    QList<QVariantList> linkedReturns(const ImportForm& form)
    {
        return rows(QStringLiteral("SELECT t.%1, p.LNAME FROM %2 t LEFT JOIN PERSON p ON p.COMPANYID = t.COMPFEDID "
                                   "AND p.PersID = t.PERSID WHERE t.COMPFEDID = 1 ORDER BY t.%1")
                        .arg(form.recipient.lastName, form.returnTable()));
    }
    void clearPayer(const ImportForm& form)
    {
        exec("DELETE FROM TempPayeeErr WHERE CompanyID = 1");
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        exec(QStringLiteral("DELETE FROM ") + form.returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
    }

    QTemporaryDir m_dir;
};

// Recipients who share the TIN "APPLIED FOR" are told apart by their names: on every form
// that takes a TIN applied for, from a workbook and a text file alike, each new recipient
// takes the street of its own row; a recipient on file the file names again takes its new
// street, and one on file the file does not name keeps its own; each return goes to the
// recipient of its names. A form that takes no TIN applied for names the rows.
TEST_F(ImportRecipientsTest, RecipientsWhoseTinIsAppliedForKeepTheirOwnAddresses)
{
    const AppliedFor ash{"ANN", "ASH", "10 ELM ST", "DENVER"};
    const AppliedFor birch{"BEN", "BIRCH", "11 ELM ST", "BOULDER"};
    const AppliedFor cedar{"CY", "CEDAR", "12 ELM ST", "AURORA"};
    const AppliedFor ashMoved{"ANN", "ASH", "20 ELM ST", "DENVER"};
    const AppliedFor dogwood{"DALE", "DOGWOOD", "13 ELM ST", "GOLDEN"};
    for (const ImportForm* form : ImportForms()) {
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV"));
            clearPayer(*form);
            const ImportRun first = importBy(route, *form, {ash, birch, cedar}, false);
            if (!form->appliedForTest) {
                EXPECT_EQ(first.total, 0);
                EXPECT_EQ(first.errors, 3);
                EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 0);
                continue;
            }
            EXPECT_EQ(first.total, 3);
            EXPECT_EQ(recipients(), (QList<QVariantList>{recipient(ash), recipient(birch), recipient(cedar)}));
            EXPECT_EQ(linkedReturns(*form), (QList<QVariantList>{{"ASH", "ASH"}, {"BIRCH", "BIRCH"}, {"CEDAR", "CEDAR"}}));

            const ImportRun second = importBy(route, *form, {ashMoved, dogwood}, true);
            EXPECT_EQ(second.total, 2);
            EXPECT_EQ(recipients(), (QList<QVariantList>{recipient(ashMoved), recipient(birch), recipient(cedar),
                                                         recipient(dogwood)}));
            EXPECT_EQ(linkedReturns(*form), (QList<QVariantList>{{"ASH", "ASH"},
                                                                 {"ASH", "ASH"},
                                                                 {"BIRCH", "BIRCH"},
                                                                 {"CEDAR", "CEDAR"},
                                                                 {"DOGWOOD", "DOGWOOD"}}));
        }
    }
}

// Two recipients of the TIN "APPLIED FOR" with one first and last name, told apart by
// their middle initials, each keep their own street, and each return goes to its own
// recipient: on the import that adds them and on one that names them again.
TEST_F(ImportRecipientsTest, AppliedForRecipientsToldApartByTheirMiddleInitialsKeepTheirOwnStreets)
{
    const AppliedFor annA{"ANN", "ASH", "10 ELM ST", "DENVER", "A"};
    const AppliedFor annB{"ANN", "ASH", "12 OAK ST", "BOULDER", "B"};
    const AppliedFor annBMoved{"ANN", "ASH", "14 FIR ST", "BOULDER", "B"};
    for (const ImportForm* form : ImportForms()) {
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        if (!form->appliedForTest || f.middleName.isEmpty())
            continue;
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV"));
            clearPayer(*form);
            EXPECT_EQ(importBy(route, *form, {annA, annB}, false).total, 2);
            // A form that keeps a TIN's second name imported again beside the one on file
            // keeps it at its new street too.
            const QString streets =
                QStringLiteral("SELECT DISTINCT MNAME, ADDRESS1, CITY FROM PERSON WHERE COMPANYID = 1 ORDER BY MNAME");
            EXPECT_EQ(rows(streets), (QList<QVariantList>{{"A", "10 ELM ST", "DENVER"}, {"B", "12 OAK ST", "BOULDER"}}));
            const QString linked = QStringLiteral("SELECT t.%1, p.MNAME FROM %2 t LEFT JOIN PERSON p ON p.COMPANYID = "
                                                  "t.COMPFEDID AND p.PersID = t.PERSID WHERE t.COMPFEDID = 1 ORDER BY t.%1")
                                       .arg(form->recipient.middleName, form->returnTable());
            EXPECT_EQ(rows(linked), (QList<QVariantList>{{"A", "A"}, {"B", "B"}}));

            EXPECT_EQ(importBy(route, *form, {annBMoved}, true).total, 1);
            EXPECT_EQ(rows(streets), (QList<QVariantList>{{"A", "10 ELM ST", "DENVER"}, {"B", "14 FIR ST", "BOULDER"}}));
            EXPECT_EQ(rows(linked), (QList<QVariantList>{{"A", "A"}, {"B", "B"}, {"B", "B"}}));
        }
    }
}

// After the import of any form, every recipient of the payer with a return of the form
// carries the form's flag (its column of the recipient list): a new one, and one on file
// without the flag whom the file names; one on file the file does not name, without a
// return of the form, stays unflagged.
TEST_F(ImportRecipientsTest, AfterEachFormsImportEveryRecipientWithAReturnCarriesTheFormsFlag)
{
    int checked = 0;
    for (const ImportForm* form : ImportForms()) {
        SCOPED_TRACE(form->formCode.toStdString());
        const auto type = std::find_if(FormTypes::all().begin(), FormTypes::all().end(),
                                       [&](const FormType& each) { return each.Table == form->tableName; });
        ASSERT_NE(type, FormTypes::all().end());
        ASSERT_FALSE(type->PersonFlagColumn.isEmpty());
        const QString flag = QLatin1Char('[') + type->PersonFlagColumn + QLatin1Char(']');
        clearPayer(*form);
        // DOE and ZOE on file, the recipients of another form's import.
        const ImportForm& other = form == &Import1099INTForm() ? Import1099DIVForm() : Import1099INTForm();
        exec(QStringLiteral("DELETE FROM ") + other.returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
        importForm(other, {sheetRow(other, soundCells(other, QStringLiteral("400-12-3456"), QStringLiteral("DOE"))),
                           sheetRow(other, soundCells(other, QStringLiteral("402-12-3456"), QStringLiteral("ZOE")))});
        QList<qint64> onFile;
        for (const QVariantList& row : rows("SELECT PersID FROM PERSON WHERE COMPANYID = 1"))
            onFile.append(row[0].toLongLong());
        importForm(*form, {sheetRow(*form, soundCells(*form, QStringLiteral("400-12-3456"), QStringLiteral("DOE"))),
                           sheetRow(*form, soundCells(*form, QStringLiteral("401-12-3456"), QStringLiteral("LEE")))});
        QStringList recipients;
        for (const QVariantList& row :
             rows(QStringLiteral("SELECT p.PersID, p.SSN, p.%1 <> 0, EXISTS (SELECT 1 FROM %2 t WHERE t.COMPFEDID = "
                                 "p.COMPANYID AND t.PERSID = p.PersID) FROM PERSON p WHERE p.COMPANYID = 1 ORDER BY p.SSN")
                      .arg(flag, form->returnTable()))) {
            // "flagged" and "return" where it has them.
            recipients.append((onFile.contains(row[0].toLongLong()) ? QStringLiteral("on file ") : QStringLiteral("new "))
                              + row[1].toString() + (row[2].toBool() ? QStringLiteral(" flagged") : QString())
                              + (row[3].toBool() ? QStringLiteral(" return") : QString()));
        }
        ASSERT_EQ(onFile.size(), 2);
        EXPECT_EQ(recipients, (QStringList{"on file 400-12-3456 flagged return", "new 401-12-3456 flagged return",
                                           "on file 402-12-3456"}));
        ++checked;
    }
    EXPECT_EQ(checked, ImportForms().size());
}

// A recipient whose TIN is applied for is one person, known by all its names in their
// stored form: rows that write them in another letter case or with blanks of any width
// around them are one recipient, a son with his father's names and a suffix, or a
// middle name, another; each keeps its own street and city, and each return goes to its
// person. Imported again after a move, in another row order, by replace or add, each is
// the recipient on file and takes its new street; a recipient on file that the file does
// not name keeps its own. On every form that takes a TIN applied for, by both routes.
TEST_F(ImportRecipientsTest, AnAppliedForRecipientIsOnePersonOnEveryImport)
{
    const AppliedFor cedar{"CY", "CEDAR", "12 ELM ST", "AURORA"};
    const AppliedFor ann{"ANN", "LEEAPF", "40 ELM ST", "BOULDER"};
    const AppliedFor annInSmallLetters{"Ann", "Leeapf", "40 Elm St", "Boulder"};
    const AppliedFor annWithBlanks{" ANN\u00A0", "\u3000LEEAPF ", "40 ELM ST", "BOULDER"};
    const AppliedFor father{"JOHN", "SMITH", "1 OAK ST", "DENVER"};
    const AppliedFor fatherMoved{"JOHN", "SMITH", "9 PINE ST", "DENVER"};
    const AppliedFor son{"JOHN", "SMITH", "2 OAK ST", "DENVER", "", "JR"};
    const AppliedFor middle{"JOHN", "SMITH", "3 OAK ST", "DENVER", "A"};
    auto person = [](const AppliedFor& r) -> QVariantList { return {r.street, r.city, r.middle, r.suffix}; };
    for (const ImportForm* form : ImportForms()) {
        if (!form->appliedForTest)
            continue;
        const bool suffixes = !suffixField(*form).isEmpty();
        const bool middles = hasMiddleName(*form);
        // The file's rows, and the people they are, by street.
        QList<AppliedFor> file{ann, annInSmallLetters, annWithBlanks, father};
        QList<QVariantList> people{person(father), person(cedar)};
        QList<QVariantList> streets{{"40 ELM ST"}, {"40 ELM ST"}, {"40 ELM ST"}, {"1 OAK ST"}};
        if (suffixes) {
            file.append(son);
            people.append(person(son));
            streets.append({"2 OAK ST"});
        }
        if (middles) {
            file.append(middle);
            people.append(person(middle));
            streets.append({"3 OAK ST"});
        }
        people.append(person(ann));
        // Imported again: the rows in the other order, the father moved.
        QList<AppliedFor> again(file.crbegin(), file.crend());
        for (AppliedFor& row : again) {
            if (QByteArray(row.street) == "1 OAK ST")
                row = fatherMoved;
        }
        QList<QVariantList> peopleMoved = people;
        peopleMoved.removeFirst();
        peopleMoved.append(person(fatherMoved));
        QList<QVariantList> streetsMoved;
        for (const QVariantList& street : std::as_const(streets))
            streetsMoved.append(street.first() == "1 OAK ST" ? QVariantList{"9 PINE ST"} : street);
        QList<QVariantList> streetsAgain(streetsMoved.crbegin(), streetsMoved.crend());
        for (const Route route : {Route::Workbook, Route::Csv}) {
            for (const bool append : {false, true}) {
                SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV")
                             + (append ? " add" : " replace"));
                clearPayer(*form);
                recipientOnFile(cedar);
                const ImportRun first = importBy(route, *form, file, true);
                EXPECT_EQ(first.total, file.size());
                EXPECT_EQ(first.errors, 0);
                EXPECT_EQ(recipientsByStreet(), people);
                EXPECT_EQ(streetsOfReturns(*form), streets);

                const ImportRun second = importBy(route, *form, again, append);
                EXPECT_EQ(second.total, again.size());
                EXPECT_EQ(second.errors, 0);
                EXPECT_EQ(recipientsByStreet(), peopleMoved);
                EXPECT_EQ(streetsOfReturns(*form), append ? streetsMoved + streetsAgain : streetsAgain);
            }
        }
    }
}

// A ZIP code whose leading zero a spreadsheet dropped is the ZIP code it is stored as:
// two rows of one person applied for, one with "2134" and one with "02134", are at one
// address and both imported.
TEST_F(ImportRecipientsTest, AnAppliedForPersonsZipWithoutItsLeadingZeroIsOneAddress)
{
    const AppliedFor dropped{"ANN", "LEEAPF", "40 ELM ST", "BOULDER", "", "", "2134"};
    const AppliedFor full{"ANN", "LEEAPF", "40 ELM ST", "BOULDER", "", "", "02134"};
    for (const ImportForm* form : ImportForms()) {
        if (!form->appliedForTest)
            continue;
        SCOPED_TRACE(form->formCode.toStdString());
        clearPayer(*form);
        const ImportRun run = importBy(Route::Workbook, *form, {dropped, full}, false);
        EXPECT_EQ(run.total, 2);
        EXPECT_EQ(run.errors, 0);
        EXPECT_EQ(count(QStringLiteral("TempPayeeErr"), QStringLiteral("CompanyID = 1")), 0);
        EXPECT_EQ(rows("SELECT LNAME FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{"LEEAPF"}}));
    }
}

// Two people of the TIN applied for alike in every name but the second name line are two
// recipients, each at its own street with its own returns, on every form whose files have
// a second name line, from a workbook and a text file; imported again after a move, the
// one the row names takes the new street and the new return.
TEST_F(ImportRecipientsTest, AppliedForPeopleToldApartByTheirSecondNameLinesAreTwoRecipients)
{
    AppliedFor first{"ANN", "LEE", "10 ELM ST", "DENVER"};
    first.name2 = "TRUSTEE A";
    AppliedFor second{"ANN", "LEE", "12 OAK ST", "BOULDER"};
    second.name2 = "TRUSTEE B";
    AppliedFor secondMoved{"ANN", "LEE", "14 FIR ST", "BOULDER"};
    secondMoved.name2 = "TRUSTEE B";
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        if (!form->appliedForTest || !hasName2(*form))
            continue;
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV"));
            clearPayer(*form);
            const ImportRun run = importBy(route, *form, {first, second}, false);
            EXPECT_EQ(run.total, 2);
            EXPECT_EQ(run.errors, 0);
            const QString people = QStringLiteral("SELECT NAME2, ADDRESS1 FROM PERSON WHERE COMPANYID = 1 ORDER BY NAME2");
            EXPECT_EQ(rows(people), (QList<QVariantList>{{"TRUSTEE A", "10 ELM ST"}, {"TRUSTEE B", "12 OAK ST"}}));
            const QString linked = QStringLiteral("SELECT t.%1, p.NAME2 FROM %2 t LEFT JOIN PERSON p ON p.COMPANYID = "
                                                  "t.COMPFEDID AND p.PersID = t.PERSID WHERE t.COMPFEDID = 1 ORDER BY t.%1")
                                       .arg(form->recipient.name2, form->returnTable());
            EXPECT_EQ(rows(linked), (QList<QVariantList>{{"TRUSTEE A", "TRUSTEE A"}, {"TRUSTEE B", "TRUSTEE B"}}));

            EXPECT_EQ(importBy(route, *form, {secondMoved}, true).total, 1);
            EXPECT_EQ(rows(people), (QList<QVariantList>{{"TRUSTEE A", "10 ELM ST"}, {"TRUSTEE B", "14 FIR ST"}}));
            EXPECT_EQ(rows(linked), (QList<QVariantList>{{"TRUSTEE A", "TRUSTEE A"},
                                                         {"TRUSTEE B", "TRUSTEE B"},
                                                         {"TRUSTEE B", "TRUSTEE B"}}));
            ++tried;
        }
    }
    EXPECT_GT(tried, 20);
}

// Two rows of one person of the TIN applied for are at one address only where every field
// of it is one as stored: rows that differ in any one field the file has (street, second
// line, city, state, ZIP code, province, postal code, country) are both named and neither
// is imported; rows that differ only as a ZIP code without its leading zero, letter case
// or a country left out for the United States are one address, both imported as one
// recipient. On every form that takes the TIN applied for, from a workbook and a text file.
TEST_F(ImportRecipientsTest, TwoRowsOfOneAppliedForPersonAreAtOneAddressOnlyWhereEveryFieldIsOne)
{
    const QStringList address = pairedAddress();
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        if (!form->appliedForTest)
            continue;
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        QStringList fields{f.address1, f.address2, f.city, f.state, f.zip, f.province, f.postalCode, f.countryCode};
        for (QString& field : fields) {
            if (form->emptyFields.contains(field))
                field.clear();
        }
        for (const AddressPair& pair : addressPairs()) {
            if (fields[pair.field].isEmpty())
                continue;
            for (const Route route : {Route::Workbook, Route::Csv}) {
                SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook " : " CSV ")
                             + fields[pair.field].toStdString() + " " + pair.other);
                clearPayer(*form);
                QList<QMap<QString, QString>> records;
                for (const bool other : {false, true}) {
                    QMap<QString, QString> cells = soundCells(*form, QStringLiteral("APPLIED FOR"), QStringLiteral("LEE"));
                    for (qsizetype i = 0; i < fields.size(); ++i) {
                        if (!fields[i].isEmpty())
                            cells.insert(fields[i], other && i == pair.field ? QString::fromLatin1(pair.other) : address[i]);
                    }
                    records.append(cells);
                }
                const ImportRun run = importRecords(route, *form, records, false, m_dir.path());
                if (pair.oneAddress) {
                    EXPECT_EQ(run.total, 2);
                    EXPECT_EQ(run.errors, 0);
                    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("COMPANYID = 1")), 1);
                } else {
                    EXPECT_EQ(run.total, 0);
                    EXPECT_EQ(run.errors, 2);
                    EXPECT_EQ(rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1"),
                              (QList<QVariantList>{{"Same APPLIED FOR recipient with different address"},
                                                   {"Same APPLIED FOR recipient with different address"}}));
                }
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 200);
}

// Two rows of one file alike in every name of a recipient whose TIN is applied for, at
// two addresses, cannot be told apart: both are named in the error list and neither is
// imported, while the file's other rows are.
TEST_F(ImportRecipientsTest, TwoRowsOfOneAppliedForPersonAtTwoAddressesAreNamed)
{
    const AppliedFor ann{"ANN", "LEEAPF", "40 ELM ST", "BOULDER"};
    const AppliedFor annElsewhere{"Ann", "Leeapf", "7 ASH ST", "GOLDEN"};
    const AppliedFor ben{"BEN", "BIRCH", "11 ELM ST", "DENVER"};
    for (const ImportForm* form : ImportForms()) {
        if (!form->appliedForTest)
            continue;
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV"));
            clearPayer(*form);
            const ImportRun run = importBy(route, *form, {ann, ben, annElsewhere}, false);
            EXPECT_EQ(run.total, 1);
            EXPECT_EQ(run.errors, 2);
            EXPECT_EQ(run.listed, 0);
            EXPECT_EQ(rows("SELECT LNAME, ADDRESS1 FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{"BIRCH", "11 ELM ST"}}));
            EXPECT_EQ(rows("SELECT Address1, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"),
                      (QList<QVariantList>{{"40 ELM ST", "Same APPLIED FOR recipient with different address"},
                                           {"7 ASH ST", "Same APPLIED FOR recipient with different address"}}));
        }
    }
}

// A recipient on file whom a file names again after a move takes the whole address of its
// row, street and city, state and ZIP code alike, never the new street in the old city: on
// every form, from a workbook and a text file, on a replace and an add, with a real TIN
// and, where the form takes one, the TIN applied for. A row that holds no address leaves
// the address on file.
TEST_F(ImportRecipientsTest, ARecipientOnFileTakesTheWholeAddressOfItsRow)
{
    struct Address {
        const char* street;
        const char* city;
        const char* state;
        const char* zip;
    };
    const Address boulder{"27 ELM ST", "BOULDER", "CO", "80302"};
    const Address golden{"31 OAK ST", "GOLDEN", "WY", "82001"};
    const Address none{"", "", "", ""};
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        QStringList tins{QStringLiteral("400-12-3001")};
        if (form->appliedForTest)
            tins.append(QStringLiteral("APPLIED FOR"));
        for (const QString& tin : std::as_const(tins)) {
            for (const Route route : {Route::Workbook, Route::Csv}) {
                for (const bool append : {false, true}) {
                    SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook " : " CSV ")
                                 + tin.toStdString() + (append ? " add" : " replace"));
                    const auto at = [&](const Address& a) {
                        QMap<QString, QString> cells = soundCells(*form, tin, QStringLiteral("LEE"));
                        cells.insert(f.firstName, QStringLiteral("ANN"));
                        cells.insert(f.address1, QString::fromLatin1(a.street));
                        cells.insert(f.city, QString::fromLatin1(a.city));
                        cells.insert(f.state, QString::fromLatin1(a.state));
                        cells.insert(f.zip, QString::fromLatin1(a.zip));
                        return QList<QMap<QString, QString>>{cells};
                    };
                    const auto onFile = [&] {
                        return rows("SELECT ADDRESS1, CITY, STATE, ZIP FROM PERSON WHERE COMPANYID = 1");
                    };
                    const QVariantList inBoulder{"27 ELM ST", "BOULDER", "CO", "80302"};
                    const QVariantList inGolden{"31 OAK ST", "GOLDEN", "WY", "82001"};
                    clearPayer(*form);
                    importRecords(route, *form, at(boulder), false, m_dir.path());
                    ASSERT_EQ(onFile(), (QList<QVariantList>{inBoulder}));
                    importRecords(route, *form, at(golden), append, m_dir.path());
                    EXPECT_EQ(onFile(), (QList<QVariantList>{inGolden}));
                    importRecords(route, *form, at(none), append, m_dir.path());
                    EXPECT_EQ(onFile(), (QList<QVariantList>{inGolden}));
                    ++tried;
                }
            }
        }
    }
    EXPECT_GT(tried, 150);
}

// An import never makes a recipient's address on file worse. A recipient on file at a
// foreign address with a second line, imported again on every form, from a workbook and a
// text file, on a replace and an add, with a real TIN and, where the form takes one, the
// TIN applied for: a row that repeats the address in the fields its file has changes
// nothing (a second line, province, postal code and country the file has not stay); a row
// that holds only part of another address (a street alone, a city alone, a street and a
// city without a state, ZIP code or country) changes nothing; a row with a whole other
// address replaces it, every field as a new recipient of that row would be written. A US
// address on file with its ZIP+4 is repeated by a row with the ZIP's five digits.
TEST_F(ImportRecipientsTest, AnImportNeverMakesAnAddressOnFileWorse)
{
    // Street line, second line, city, state, ZIP code, province, postal code, country code;
    // then the country's name.
    const QStringList toronto{"1 KING ST", "APT 4", "TORONTO", "", "", "ON", "M5V 2T6", "CA", "CANADA"};
    const QStringList denver{"1 OLD ST", "APT 4", "DENVER", "CO", "80202-1234", "", "", "US", "UNITED STATES"};
    struct Case {
        const char* what;
        QStringList row;      // the row's address fields; "=" repeats the value on file
        QStringList stored;   // the address on file after the import; empty: as it was
        bool foreign = false; // only where the file has a country
        // Only where the file has no country and its state and ZIP code hold a foreign
        // address's province and postal code as well.
        bool provinceInState = false;
        const QStringList* onFile = nullptr;   // the Toronto address where none is given
    };
    const QStringList repeat(8, QStringLiteral("="));
    const QList<Case> cases{
        {"repeats the address on file", repeat, {}},
        {"repeats the address on file, its province and postal code in the state and ZIP code",
         {"=", "=", "=", "ON", "M5V 2T6", "", "", ""}, {}, false, true},
        {"a street alone", {"9 NEW ST", "", "", "", "", "", "", ""}, {}},
        {"a city alone", {"", "", "BOULDER", "", "", "", "", ""}, {}},
        {"a street and a city", {"9 NEW ST", "", "BOULDER", "", "", "", "", ""}, {}},
        {"a street and a city in the United States' code in small letters", {"9 NEW ST", "", "BOULDER", "", "", "", "", "us"},
         {}, true},
        {"a street, a city and a state", {"9 NEW ST", "", "BOULDER", "CO", "", "", "", ""}, {}},
        // Each one field short of a whole US address.
        {"a street, a state and a ZIP code without a city", {"9 NEW ST", "", "", "CO", "80302", "", "", ""}, {}},
        {"a city, a state and a ZIP code without a street", {"", "", "BOULDER", "CO", "80302", "", "", ""}, {}},
        {"a street, a city and a ZIP code without a state", {"9 NEW ST", "", "BOULDER", "", "80302", "", "", ""}, {}},
        {"a second line, a city, a state and a ZIP code without a street",
         {"", "APT 9", "BOULDER", "CO", "80302", "", "", ""}, {}},
        // A foreign one without its city or its street.
        {"a foreign street and postal code without a city", {"5 RUE CLER", "", "", "", "", "", "75007", "FR"}, {}, true},
        {"a foreign city and postal code without a street", {"", "", "PARIS", "", "", "", "75007", "FR"}, {}, true},
        {"a whole US address", {"27 ELM ST", "", "BOULDER", "CO", "80302", "", "", ""},
         {"27 ELM ST", "", "BOULDER", "CO", "80302", "", "", "US", "UNITED STATES"}},
        {"a whole foreign address", {"5 RUE CLER", "", "PARIS", "", "", "", "75007", "FR"},
         {"5 RUE CLER", "", "PARIS", "", "", "", "75007", "FR"}, true},
        {"repeats a ZIP+4 on file with its five digits", {"=", "=", "=", "=", "80202", "", "", ""}, {}, false, false, &denver},
    };
    const QString columns =
        QStringLiteral("ADDRESS1, ADDRESS2, CITY, STATE, ZIP, PROVINCE, POSTALCODE, COUNTRYCODE, COUNTRYNAME");
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        // The address fields its file has.
        QStringList fields{f.address1, f.address2, f.city, f.state, f.zip, f.province, f.postalCode, f.countryCode};
        for (QString& field : fields) {
            if (form->emptyFields.contains(field))
                field.clear();
        }
        const bool provinceInState = form->addressesWithoutCountry.contains(qMakePair(f.state, f.zip));
        QStringList tins{QStringLiteral("400-12-3001")};
        if (form->appliedForTest)
            tins.append(QStringLiteral("APPLIED FOR"));
        for (const Case& each : cases) {
            if ((each.foreign && fields.last().isEmpty()) || (each.provinceInState && !provinceInState))
                continue;
            const QStringList& onFile = each.onFile ? *each.onFile : toronto;
            for (const QString& tin : std::as_const(tins)) {
                QMap<QString, QString> cells = soundCells(*form, tin, QStringLiteral("LEE"));
                for (qsizetype i = 0; i < fields.size(); ++i) {
                    if (!fields[i].isEmpty())
                        cells.insert(fields[i], each.row[i] == QLatin1String("=") ? onFile[i] : each.row[i]);
                }
                for (const Route route : {Route::Workbook, Route::Csv}) {
                    for (const bool append : {false, true}) {
                        SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook " : " CSV ")
                                     + tin.toStdString() + (append ? " add: " : " replace: ") + each.what);
                        clearPayer(*form);
                        exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, COMP_ID, SSN, FNAME, MNAME, LNAME, SUFFIX, "
                                            "NAME2, NAMELIST, CHKSSN, ")
                                 + columns
                                 + QStringLiteral(") VALUES (1, 1, '12-3456789', ?, 'ANN', '', 'LEE', '', '', ?, ?, ?, ?, ?, "
                                                  "?, ?, ?, ?, ?, ?)"),
                             QVariantList{tin, QuoteForSql(ImportNameList(tin, "ANN", "", "LEE", "", form->nameListStyle)),
                                          ImportEinKind(tin) ? 0 : -1}
                                 + QVariantList(onFile.cbegin(), onFile.cend()));
                        const ImportRun run = importRecords(route, *form, {cells}, append, m_dir.path());
                        EXPECT_EQ(run.total, 1);
                        EXPECT_EQ(run.errors, 0);
                        const QList<QVariantList> after =
                            rows(QStringLiteral("SELECT PersID, ") + columns + QStringLiteral(" FROM PERSON WHERE COMPANYID = 1"));
                        ASSERT_EQ(after.size(), 1);
                        QStringList address;
                        for (qsizetype i = 1; i < after[0].size(); ++i)
                            address.append(after[0][i].toString());
                        if (each.stored.isEmpty())
                            EXPECT_EQ(address, onFile);
                        else
                            EXPECT_EQ(address.mid(0, each.stored.size()), each.stored);
                        EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT PERSID FROM ") + form->returnTable()
                                       + QStringLiteral(" WHERE COMPFEDID = 1")),
                                  (QList<QVariantList>{{1}}));
                        ++tried;
                    }
                }
            }
        }
    }
    EXPECT_GT(tried, 800);
}

// New borrowers, students and shareholders take their keys in the order of their rows,
// not in TIN order, from a workbook and a text file alike; the returns of each go to its
// own recipient.
TEST_F(ImportRecipientsTest, NewRecipientsOfTheFormsKeyedByTheirRowsTakeKeysInTheOrderOfTheirRows)
{
    for (const ImportForm* form : {&Import1098EForm(), &Import1098TForm(), &Import1099CAPForm()}) {
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV"));
            exec("DELETE FROM PERSON WHERE COMPANYID = 1");
            exec(QStringLiteral("DELETE FROM ") + form->returnTable());
            QList<QMap<QString, QString>> records;
            for (const char* tin : {"403-12-3456", "401-12-3456", "402-12-3456"})
                records.append(soundCells(*form, QString::fromLatin1(tin), QStringLiteral("L") + QLatin1String(tin)));
            EXPECT_EQ(importRecords(route, *form, records, false, m_dir.path()).total, 3);
            EXPECT_EQ(rows("SELECT PersID, SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
                      (QList<QVariantList>{{1, "403-12-3456"}, {2, "401-12-3456"}, {3, "402-12-3456"}}));
            EXPECT_EQ(rows(QStringLiteral("SELECT PERSID, R_SSN FROM %1 ORDER BY PERSID").arg(form->returnTable())),
                      (QList<QVariantList>{{1, "403-12-3456"}, {2, "401-12-3456"}, {3, "402-12-3456"}}));
        }
    }
}

// A recipient is one person, known by the TIN, first name, last name and second name line
// that its returns are given to it by, each name in its stored form: a row that writes
// them in other letters, with blanks of any width around them, or without the middle
// initial on file, is the recipient on file, and so is a row that writes without blanks
// the names the recipient on file keeps with blanks; rows of one file that differ so are one new
// recipient. Each import adds no second recipient of the TIN, every return goes to the
// one recipient, and that recipient alone carries the form's flag: no recipient holds the
// flag without a return of the form. On every form, from a workbook and a text file.
TEST_F(ImportRecipientsTest, ARecipientImportedAgainInOtherLettersBlanksOrWithoutItsMiddleInitialIsOnePerson)
{
    struct Names {
        const char* first;
        const char* middle;
        const char* last;
    };
    struct Case {
        const char* what;
        bool onFile;          // ANN Q LEE on file with no return of the form
        QList<Names> rows;
        const char* firstOnFile = "ANN";
    };
    const QList<Case> cases{
        {"in small letters", true, {{"Ann", "q", "Lee"}}},
        {"with blanks of any width", true, {{" ANN\u00A0", " Q ", "\u3000LEE\u2003"}}},
        {"without its middle initial", true, {{"ANN", "", "LEE"}}},
        {"in small letters, without its middle initial", true, {{"ann", "", "lee"}}},
        {"two rows of one new person", false, {{"ANN", "Q", "LEE"}, {"Ann", "q", "Lee"}}},
        {"two rows of one new person, one without the middle initial", false, {{"ANN", "Q", "LEE"}, {"\u2002Ann ", "", "LEE"}}},
        {"three rows of the person on file", true, {{"Ann", "", "Lee"}, {"ANN", "Q", "LEE"}, {"ANN\u3000", "q", "lee"}}},
        {"the first name on file with blanks", true, {{"ANN", "Q", "LEE"}}, " ANN "},
    };
    const QString tin = QStringLiteral("400-12-3001");
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        const auto type = std::find_if(FormTypes::all().begin(), FormTypes::all().end(),
                                       [&](const FormType& each) { return each.Table == form->tableName; });
        ASSERT_NE(type, FormTypes::all().end());
        const QString flag = QLatin1Char('[') + type->PersonFlagColumn + QLatin1Char(']');
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        for (const Case& each : cases) {
            // A form that refuses a TIN on two rows takes one row at a time.
            if (each.rows.size() > 1 && !form->duplicateCode.isEmpty())
                continue;
            QList<QMap<QString, QString>> records;
            for (const Names& names : each.rows) {
                QMap<QString, QString> cells = soundCells(*form, tin, QString::fromUtf8(names.last));
                cells.insert(f.firstName, QString::fromUtf8(names.first));
                if (hasMiddleName(*form))
                    cells.insert(f.middleName, QString::fromUtf8(names.middle));
                records.append(cells);
            }
            for (const Route route : {Route::Workbook, Route::Csv}) {
                for (const bool append : {false, true}) {
                    SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook " : " CSV ")
                                 + (append ? "add: " : "replace: ") + each.what);
                    clearPayer(*form);
                    if (each.onFile)
                        exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, COMP_ID, SSN, FNAME, MNAME, LNAME, SUFFIX, "
                                            "NAME2, ADDRESS1, CITY, STATE, ZIP, NAMELIST, CHKSSN, %1) VALUES (1, 1, "
                                            "'12-3456789', ?, ?, 'Q', 'LEE', '', '', '12 MAIN ST', 'DENVER', 'CO', '80202', "
                                            "?, -1, 0)")
                                 .arg(flag),
                             {tin, each.firstOnFile,
                              QuoteForSql(ImportNameList(tin, each.firstOnFile, "Q", "LEE", "", form->nameListStyle))});
                    const ImportRun run = importRecords(route, *form, records, append, m_dir.path());
                    EXPECT_EQ(run.total, records.size());
                    EXPECT_EQ(run.errors, 0);
                    // Each recipient: its key, whether it carries the flag, and its returns of the form.
                    QStringList people;
                    for (const QVariantList& row : rows(
                             QStringLiteral("SELECT p.PersID, p.%1 <> 0, (SELECT COUNT(*) FROM %2 t WHERE t.COMPFEDID = "
                                            "p.COMPANYID AND t.PERSID = p.PersID) FROM PERSON p WHERE p.COMPANYID = 1 "
                                            "ORDER BY p.PersID")
                                 .arg(flag, form->returnTable())))
                        people.append(QStringLiteral("%1%2 with %3 returns")
                                          .arg(row[0].toString(), row[1].toBool() ? QStringLiteral(" flagged") : QString(),
                                               row[2].toString()));
                    EXPECT_EQ(people, QStringList{QStringLiteral("1 flagged with %1 returns").arg(records.size())});
                    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE COMPFEDID = 1").arg(form->returnTable())),
                              records.size());
                    ++tried;
                }
            }
        }
    }
    EXPECT_GT(tried, 400);
}

// Two people of one TIN in one file are two recipients, each written with the street and
// city of its own row, and each return goes to its own person: on every form whose
// recipient is more than its TIN and that takes a TIN on two rows, from a workbook and a
// text file, on a replace and an add.
TEST_F(ImportRecipientsTest, TwoNewPeopleOfOneTinAreEachWrittenWithTheirOwnStreet)
{
    const QString tin = QStringLiteral("400-12-3001");
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        if (form->recipientByTin || !form->duplicateCode.isEmpty())
            continue;
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        QList<QMap<QString, QString>> records;
        for (const auto& [first, street, city, zip] : {std::tuple{"ANN", "10 ELM ST", "DENVER", "80202"},
                                                        std::tuple{"BOB", "20 OAK ST", "BOULDER", "80302"}}) {
            QMap<QString, QString> cells = soundCells(*form, tin, QStringLiteral("LEE"));
            cells.insert(f.firstName, QString::fromLatin1(first));
            cells.insert(f.address1, QString::fromLatin1(street));
            cells.insert(f.city, QString::fromLatin1(city));
            cells.insert(f.zip, QString::fromLatin1(zip));
            records.append(cells);
        }
        for (const Route route : {Route::Workbook, Route::Csv}) {
            for (const bool append : {false, true}) {
                SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV")
                             + (append ? " add" : " replace"));
                clearPayer(*form);
                const ImportRun run = importRecords(route, *form, records, append, m_dir.path());
                EXPECT_EQ(run.total, 2);
                EXPECT_EQ(rows("SELECT FNAME, ADDRESS1, CITY, ZIP FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"),
                          (QList<QVariantList>{{"ANN", "10 ELM ST", "DENVER", "80202"},
                                               {"BOB", "20 OAK ST", "BOULDER", "80302"}}));
                EXPECT_EQ(streetsOfReturns(*form), (QList<QVariantList>{{"10 ELM ST"}, {"20 OAK ST"}}));
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 60);
}

// Of two people of one TIN on file, the one a row names takes the row's whole new address
// and its return; the other keeps its address and name list: a row never writes every
// recipient of its TIN. The row names its person however it writes the names: in other
// letters (an accented capital too), with blanks of any width, without the middle initial,
// or without the blanks the names on file keep. A form whose recipient is its TIN alone
// gives the return and the address to the TIN's recipient, the lowest key. On every form,
// from a workbook and a text file, on a replace and an add.
TEST_F(ImportRecipientsTest, OfTwoPeopleOfOneTinOnFileTheOneARowNamesTakesItsAddressAndReturn)
{
    struct Case {
        const char* what;
        const char* first;     // the row's names
        const char* middle;
        const char* last;
        int named;             // the key of the person on file the row names
        const char* firstOnFile = "ANN";   // the first person's first name on file (ANN Q LEE)
    };
    const QList<Case> cases{
        {"the second person", "BOB", "", "LEE", 2},
        {"the second person in small letters", "Bob", "", "Lee", 2},
        {"the first without its middle initial", "ANN", "", "LEE", 1},
        {"the first in small letters", "ann", "q", "lee", 1},
        {"the first with blanks of any width", "\u2003ANN\u00A0", "Q", "\u3000LEE ", 1},
        {"the first, whose name on file has blanks", "ANN", "Q", "LEE", 1, " ANN "},
        {"the first, an accented capital in small letters", "\u00E9MILE", "Q", "LEE", 1, "\u00C9MILE"},
    };
    const QString tin = QStringLiteral("400-12-3001");
    const QString columns = QStringLiteral("PersID, trim(FNAME), ADDRESS1, CITY, STATE, ZIP, NAMELIST");
    qsizetype tried = 0;
    for (const ImportForm* form : ImportForms()) {
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        for (const Case& each : cases) {
            QMap<QString, QString> cells = soundCells(*form, tin, QString::fromUtf8(each.last));
            cells.insert(f.firstName, QString::fromUtf8(each.first));
            if (hasMiddleName(*form))
                cells.insert(f.middleName, QString::fromUtf8(each.middle));
            cells.insert(f.address1, QStringLiteral("30 PINE ST"));
            cells.insert(f.city, QStringLiteral("GOLDEN"));
            cells.insert(f.zip, QStringLiteral("80401"));
            // The return's recipient, and the one whose address the row's replaces.
            const int holder = form->recipientByTin ? 1 : each.named;
            for (const Route route : {Route::Workbook, Route::Csv}) {
                for (const bool append : {false, true}) {
                    SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook " : " CSV ")
                                 + (append ? "add: " : "replace: ") + each.what);
                    clearPayer(*form);
                    const QString insert = QStringLiteral(
                        "INSERT INTO PERSON (COMPANYID, PersID, COMP_ID, SSN, FNAME, MNAME, LNAME, SUFFIX, NAME2, "
                        "ADDRESS1, CITY, STATE, ZIP, COUNTRYCODE, COUNTRYNAME, NAMELIST, CHKSSN) VALUES (1, ?, "
                        "'12-3456789', ?, ?, ?, 'LEE', '', '', ?, ?, 'CO', ?, 'US', 'UNITED STATES', ?, -1)");
                    const QString firstOnFile = QString::fromUtf8(each.firstOnFile);
                    exec(insert, {1, tin, firstOnFile, "Q", "10 ELM ST", "DENVER", "80202",
                                  QuoteForSql(ImportNameList(tin, firstOnFile, "Q", "LEE", "", form->nameListStyle))});
                    exec(insert, {2, tin, "BOB", "", "20 OAK ST", "BOULDER", "80302",
                                  QuoteForSql(ImportNameList(tin, "BOB", "", "LEE", "", form->nameListStyle))});
                    QList<QVariantList> expected = rows(QStringLiteral("SELECT ") + columns
                                                        + QStringLiteral(" FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"));
                    const ImportRun run = importRecords(route, *form, {cells}, append, m_dir.path());
                    EXPECT_EQ(run.total, 1);
                    EXPECT_EQ(run.errors, 0);
                    const QList<QVariantList> after = rows(QStringLiteral("SELECT ") + columns
                                                           + QStringLiteral(" FROM PERSON WHERE COMPANYID = 1 ORDER BY PersID"));
                    ASSERT_EQ(after.size(), 2);
                    // The holder's address is the row's; its name list is the form's to renew.
                    QVariantList& taken = expected[holder - 1];
                    taken[2] = "30 PINE ST";
                    taken[3] = "GOLDEN";
                    taken[5] = "80401";
                    taken[6] = after[holder - 1][6];
                    EXPECT_EQ(after, expected);
                    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT PERSID FROM ") + form->returnTable()
                                   + QStringLiteral(" WHERE COMPFEDID = 1")),
                              (QList<QVariantList>{{holder}}));
                    ++tried;
                }
            }
        }
    }
    EXPECT_GT(tried, 700);
}
