/*
 * Runs the saves of the 1094-C and 1094-B screens against a data file and reads the rows back with
 * SQL. The fixture seeds payer 5, screen() supplies the texts as the form would hold them, and
 * each save answers with Saved, Refused, Skipped or Failed. Besides the values written, the tests
 * check what must stay: the other row of the payer, the columns that the save does not own, and
 * every value after a refusal. The last test covers the passes that switch between apostrophes and
 * double quotes in the print tables.
 */
#include <gtest/gtest.h>

#include "OpenDataFile.h"
#include "Rules1094C.h"
#include "Save1094.h"
#include "mod1094.h"
#include "mod1095B.h"
#include "mod1095C.h"

namespace {

// Payer 5 with its two stored 1094-C rows and its 1094-B row.
class Save1094 : public OpenDataFile {
protected:
    // The base set-up has to run first, since the rows go into the data file of the fixture. The
    // two 1094C rows differ only in CORRECTED, and the old values 4, 7 and OLD let a test tell a
    // written column from one left alone.
    void SetUp() override
    {
        OpenDataFile::SetUp();
        for (const char* corrected : {"", "X"})
            insertRow(QStringLiteral("1094C"), {{"COMPFEDID", 5}, {"CORRECTED", corrected}, {"P_NAME", "ACME"},
                                                {"FEDERALID", "12-3456789"}, {"TOTAL1095C", 4}, {"BOX20", 7},
                                                {"BOX17", "OLD"}, {"P_STATE", "IL"}});
        insertRow(QStringLiteral("1094B"), {{"COMPFEDID", 5}, {"P_NAME", "ACME"}});
    }

    // The EIN and the state differ from the stored row on purpose, so a save that wrote them would
    // show. Several texts carry an apostrophe to exercise the stored form, and txt20 is empty.
    static QHash<QString, QString> screen(const QString& corrected = QString())
    {
        QHash<QString, QString> texts{
            {"txt_ALE_Name", "ACME"},  {"txt_ALE_EIN", "99-9999999"}, {"txt_ALE_State", "ZZ"},
            {"txt_ALE_Contact", "PAT O'NEIL"}, {"txtTitle", "BOSS'S AIDE"}, {"txt1095Ctotal", "2"},
            {"txt19", "X"}, {"txt20", ""}, {"txt21Yes", "X"}, {"txt23B", "12"}, {"txt35E", "A"},
            {"txt36Name", "O'BRIEN CO"}, {"txt36EIN", "12-3456789"}, {"txtCorrected", corrected},
        };
        return texts;
    }

    // A column name cannot be bound as a parameter, so it is joined into the statement; the
    // corrected mark, which picks one of the two rows, is bound.
    QVariant stored(const char* column, const QString& corrected = QString())
    {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(column)
                          + QStringLiteral(" FROM [1094C] WHERE COMPFEDID = 5 AND CORRECTED = ?"),
                      {corrected});
    }
};

TEST_F(Save1094, The1094CSaveWritesOnlyTheShownRowInStoredForm)
{
    // The X in txtCorrected selects the corrected row of payer 5.
    ASSERT_EQ(Update1094CRow(db, screen(QStringLiteral("X")), 5), TransmittalSave::Saved);
    const QString x = QStringLiteral("X");
    // An apostrophe is stored as a double quote, in the title as in the member names of Part IV.
    EXPECT_EQ(stored("TITLE", x).toString(), QStringLiteral("BOSS\"S AIDE"));
    EXPECT_EQ(stored("BOX36_NAME", x).toString(), QStringLiteral("O\"BRIEN CO"));
    EXPECT_EQ(stored("BOX23_B", x).toString(), QStringLiteral("12"));
    EXPECT_EQ(stored("BOX35_E", x).toString(), QStringLiteral("A"));
    EXPECT_EQ(stored("TOTAL1095C", x).toInt(), 2);
    EXPECT_EQ(stored("BOX20", x).toInt(), 7);   // an empty line 20 keeps the stored count
    EXPECT_EQ(stored("BOX17", x).toString(), QString());
    // Lines 1 to 6 stay as the rebuild made them.
    EXPECT_EQ(stored("FEDERALID", x).toString(), QStringLiteral("12-3456789"));
    EXPECT_EQ(stored("P_STATE", x).toString(), QStringLiteral("IL"));
    // The uncorrected row is untouched.
    EXPECT_EQ(stored("TITLE").toString(), QString());
    EXPECT_EQ(stored("BOX17").toString(), QStringLiteral("OLD"));

    // Without the X the same save goes to the uncorrected row.
    QHash<QString, QString> texts = screen();
    // A typed 0 is a count, not an empty box, so it replaces the stored 7.
    texts.insert(QStringLiteral("txt20"), QStringLiteral("0"));
    texts.insert(QStringLiteral("txt1095Ctotal"), QStringLiteral("3"));
    ASSERT_EQ(Update1094CRow(db, texts, 5), TransmittalSave::Saved);
    EXPECT_EQ(stored("BOX20").toInt(), 0);
    EXPECT_EQ(stored("TOTAL1095C").toInt(), 3);
}

// A count the save cannot store as the screen shows it is refused, and nothing of the
// save is written: never "saved" while the file keeps another count.
TEST_F(Save1094, ACountThatIsNotAWholeNumberInDigitsIsRefused)
{
    struct Case {
        const char* line18;
        const char* line20;
        const char* focus;   // empty: stored
        int page;
    };
    const Case cases[] = {
        {"", "", "txt1095Ctotal", 0},        {"12a", "", "txt1095Ctotal", 0},
        {" 2", "", "txt1095Ctotal", 0},      {"-1", "", "txt1095Ctotal", 0},
        {"99999999999999999999", "", "txt1095Ctotal", 0},
        {"2", "1.5", "txt20", 1},            {"2", "-3", "txt20", 1},
        {"2", "7 ", "txt20", 1},             {"0", "", "", 0},
    };
    for (const Case& c : cases) {
        // Names the row in every failure below, since the table has no other label.
        SCOPED_TRACE(std::string(c.line18) + "|" + c.line20);
        QHash<QString, QString> texts = screen();
        texts.insert(QStringLiteral("txt1095Ctotal"), QString::fromLatin1(c.line18));
        texts.insert(QStringLiteral("txt20"), QString::fromLatin1(c.line20));
        const std::optional<Count1094CFailure> refused = Check1094CCounts(texts);
        if (!*c.focus) {
            EXPECT_FALSE(refused);
            EXPECT_EQ(Update1094CRow(db, texts, 5), TransmittalSave::Saved);
            EXPECT_EQ(stored("TOTAL1095C").toString(), QString::fromLatin1(c.line18));
            continue;
        }
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->focus, QLatin1String(c.focus));
        EXPECT_EQ(refused->page, c.page);
        EXPECT_EQ(refused->message.title, QStringLiteral("1094-C"));
        EXPECT_EQ(refused->message.text,
                  c.page == 0 ? QStringLiteral("Line 18 must hold the total number of Forms 1095-C submitted with this "
                                               "transmittal, in digits only.")
                              : QStringLiteral("Line 20 must hold the total number of Forms 1095-C filed by and/or on "
                                               "behalf of the ALE Member, in digits only, or be left empty."));
        // The save refuses by itself, without relying on the caller to have run Check1094CCounts.
        // The title shows that the other columns were not written either, and the counts are still
        // 4 and 7.
        EXPECT_EQ(Update1094CRow(db, texts, 5), TransmittalSave::Refused);
        EXPECT_EQ(stored("TITLE").toString(), QString());
        EXPECT_EQ(stored("TOTAL1095C").toInt(), 4);
        EXPECT_EQ(stored("BOX20").toInt(), 7);
    }
}

TEST_F(Save1094, ASaveWithoutAFilerOrARowStoresNothing)
{
    QHash<QString, QString> texts = screen();
    texts.insert(QStringLiteral("txt_ALE_Name"), QString());
    // Without a filer name the save is Skipped; with a filer but no stored row, as for payer 6, it
    // is Failed. No row is added in either case, so a caller can tell nothing to do from a save
    // that was lost.
    EXPECT_EQ(Update1094CRow(db, texts, 5), TransmittalSave::Skipped);
    EXPECT_EQ(Update1094CRow(db, screen(), 6), TransmittalSave::Failed);
    EXPECT_EQ(stored("TITLE").toString(), QString());

    const QHash<QString, QString> filer{{"txtFilerName", "ACME"}, {"txtFilerContact", "PAT"},
                                        {"txtFilerPhone", "(555) 123-4567"}, {"txtTitle", "O'NEIL"}};
    EXPECT_EQ(Update1094BRow(db, filer, 6), TransmittalSave::Failed);
    ASSERT_EQ(Update1094BRow(db, filer, 5), TransmittalSave::Saved);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TITLE FROM [1094B]")).toString(), QStringLiteral("O\"NEIL"));
}

TEST_F(Save1094, The1094BChecksStopAtTheFirstEmptyBox)
{
    // Contact, phone and title are all empty at first, and only the contact is reported. Filling
    // the boxes one after the other moves the failure on to the next; a phone of 1 is enough to
    // reach the title.
    QHash<QString, QString> texts{{"txtFilerName", "ACME"}};
    std::optional<Verify1094BFailure> failure = Verify1094BBoxes(texts);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message.text, QStringLiteral("Please enter a contact name for this filer."));
    EXPECT_EQ(failure->focus, QStringLiteral("txtFilerContact"));
    texts.insert(QStringLiteral("txtFilerContact"), QStringLiteral("PAT"));
    texts.insert(QStringLiteral("txtFilerPhone"), QStringLiteral("1"));
    failure = Verify1094BBoxes(texts);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message.text, QStringLiteral("Please enter title for this filer."));
    texts.insert(QStringLiteral("txtTitle"), QStringLiteral("CEO"));
    EXPECT_FALSE(Verify1094BBoxes(texts));
}

// The passes turn the staged copies only: a name prints with its apostrophe and the
// stored rows keep their bytes.
TEST_F(Save1094, TheQuotePassesTurnTheStagedCopiesAndLeaveTheStoredRows)
{
    // P_STATE carries a quote to show that the pass turns chosen columns only, and GOV_CONTACT is
    // null to show that a null does not stop it.
    insertRow(QStringLiteral("TempPrint1094C"), {{"COMPFEDID", 5}, {"P_NAME", "O\"NEIL\"S CLINIC"}, {"P_STATE", "O\"X"},
                                                 {"GOV_CONTACT", QVariant()}});
    insertRow(QStringLiteral("Print1095C"), {{"COMPFEDID", 5}, {"R_LNAME", "O\"BRIEN"}});
    insertRow(QStringLiteral("Print1095B"), {{"COMPFEDID", 5}, {"EMPLOYERNAME", "O\"BRIEN"}});
    insertRow(QStringLiteral("TempPrint1094B"), {{"COMPFEDID", 5}, {"P_NAME2", "O\"BRIEN"}});
    // The stored rows get the same kind of quote as the staged ones, so a pass that reached the
    // wrong table would be seen.
    exec(QStringLiteral("UPDATE [1094C] SET P_NAME = 'O\"NEIL'"));

    ASSERT_TRUE(UnquotePrint1094C(db) && UnquotePrint1095C(db) && UnquotePrint1095B(db) && UnquotePrint1094B(db));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM TempPrint1094C")).toString(), QStringLiteral("O'NEIL'S CLINIC"));
    // Not one of the turned columns, so the quote stays.
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_STATE FROM TempPrint1094C")).toString(), QStringLiteral("O\"X"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT GOV_CONTACT FROM TempPrint1094C")).toString(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_LNAME FROM Print1095C")).toString(), QStringLiteral("O'BRIEN"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EMPLOYERNAME FROM Print1095B")).toString(), QStringLiteral("O'BRIEN"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME2 FROM TempPrint1094B")).toString(), QStringLiteral("O'BRIEN"));
    EXPECT_EQ(stored("P_NAME").toString(), QStringLiteral("O\"NEIL"));

    // The way back: both apostrophes of O'NEIL'S CLINIC become double quotes again, which restores
    // the staged name as it was inserted.
    ASSERT_TRUE(QuotePrint1094C(db) && QuotePrint1095C(db) && QuotePrint1095B(db) && QuotePrint1094B(db));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME FROM TempPrint1094C")).toString(), QStringLiteral("O\"NEIL\"S CLINIC"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_LNAME FROM Print1095C")).toString(), QStringLiteral("O\"BRIEN"));
}

} // namespace
