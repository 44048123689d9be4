// Text a hostile user types or pastes, through the payer, recipient and 1099-MISC
// saves: stored and read back exactly, or refused with a message and nothing written;
// no other payer's rows change and no log row holds the text.

#include <QString>

#include <functional>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "Boxes1099MISC.h"
#include "EmployeeRows.h"
#include "MainWindowFixture.h"
#include "PayerRecord.h"
#include "RecipientRecord.h"
#include "ReturnValues.h"
#include "TextHelpers.h"
#include "frmCompNotes.h"
#include "frmCompany.h"
#include "frmEmployees.h"
#include "mod1099MISC.h"
#include "modCompany.h"

namespace {

// The one recipient number of these tests. sampleReturn, storedReturn and storedRecipient use it
// both as the number shown and as the number on file, so a save never looks like a change of
// number.
const QString kTin = QStringLiteral("212-34-5678");

// One text to try: `name` goes into the failure trace, and `stored` is the result each of the
// three saves must return for it.
struct Hostile {
    const char* name;
    QString text;
    bool stored;   // false: too long for the column, or holding NUL
};

// The NUL is appended as a QChar because a plain C string would end at it. That text is 3 + 1 +
// 10,000 characters long, the third one 10,000. The runs of z and y, DROP and LEE are also the
// marks the log check searches for, so a changed text needs its mark changed there too.
QList<Hostile> hostileTexts()
{
    return {
        {"NUL then 10,000 characters", QString(QStringLiteral("ANN") + QChar(0) + QString(10000, u'z')), false},
        {"C0 controls", QString::fromUtf8("ANN\x01\x02\x1b\x1f\x7fLEE"), true},
        {"10,000 characters", QString(10000, u'y'), false},
        {"right to left and emoji", QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \U0001F600 LEE"), true},
        {"apostrophes and a statement", QStringLiteral("O'NEIL'); DROP TABLE Payer;--"), true},
    };
}

// Puts two payers on file, each with one recipient and one 1099-MISC. The tests write to payer 1
// only, and payer 2 is there to show that a save stays within its payer.
class HostileTextTest : public MainWindowTest {
protected:
    // Payers go in before their returns. Both recipients come out as PersId 1, so a save that
    // matched on the recipient number alone would also hit payer 2's row and be noticed.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
        for (const qint64 id : {1, 2})
            addPayer(id);
        for (const qint64 id : {1, 2}) {
            ReturnValues values = sampleReturn(id);
            ASSERT_TRUE(SaveNewEmp(db, values, Context1099MISC(id), true));
            ASSERT_EQ(values.PersId, QStringLiteral("1"));
        }
        // Messages from the preparation are dropped, so a test sees only its own.
        prompter.shown.clear();
    }

    // The values follow from the id: payer 1 is "PAYER 1" with EIN 36-1234561, payer 2 ends in 2.
    // Two calls with one id give equal records, so a test can change one field and leave the rest
    // as stored.
    PayerRecord payer(qint64 id) const
    {
        PayerRecord p;
        p.lblCo = QString::number(id);
        p.txtCoName = QStringLiteral("PAYER %1").arg(id);
        p.optEIN = true;
        p.txtTIN = QStringLiteral("36-123456%1").arg(id);
        p.txtAddress1 = QStringLiteral("1 MAIN ST");
        p.txtCity = QStringLiteral("SPRINGFIELD");
        p.cboState = QStringLiteral("IL");
        p.txtZip = QStringLiteral("62704");
        p.lblCountryCode = QStringLiteral("US");
        p.lblCountryName = QStringLiteral("UNITED STATES");
        p.txtPhone = QStringLiteral("(217) 555-0100");
        p.txtContactName = QStringLiteral("DANA");
        return p;
    }
    // The queries name payers by the literal numbers 1 and 2, so the id on the record after the
    // save must be the one asked for.
    void addPayer(qint64 id)
    {
        PayerRecord p = payer(id);
        ASSERT_TRUE(AddNewPayer(db, prompter, p)) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        ASSERT_EQ(p.lblCo, QString::number(id));
    }

    // Boxes are filled by their screen names. PersId stays unset here, and SetUp checks the number
    // the save gives it.
    ReturnValues sampleReturn(qint64 payerId) const
    {
        ReturnValues values(Boxes1099MISC());
        values.CompanyId = QString::number(payerId);
        values.TinIsSsn = true;
        const QList<QPair<QString, QString>> boxes{
            {"txtPayer", QStringLiteral("PAYER %1").arg(payerId)}, {"txtAddress1", "1 MAIN ST"},
            {"txt_E_CSZ", "SPRINGFIELD, IL 62704"}, {"txtFedID", QStringLiteral("36-123456%1").arg(payerId)},
            {"txt_EE_SSN", kTin}, {"txt_EE_FName", "PAT"}, {"txt_EE_LName", "LEE"},
            {"txt_EE_Address", "9 ELM RD"}, {"txt_EE_CSZ", "PEORIA, IL 61602"}, {"txtRent", "1,234.50"},
        };
        for (const auto& [box, text] : boxes)
            values.setText(box, text);
        return values;
    }
    // The sample return as it stands on file: the same boxes plus the recipient's keys and current
    // number, which an update needs and a new return does not have yet.
    ReturnValues storedReturn(qint64 payerId)
    {
        ReturnValues values = sampleReturn(payerId);
        values.PersId = QStringLiteral("1");
        values.IdClient = QStringLiteral("1");
        values.CurrentTin = kTin;
        return values;
    }
    // The recipient as sampleReturn put it on file, with name and address split into the recipient
    // screen's own fields. Keep the two in step, or an update changes more than the field under
    // test.
    RecipientRecord storedRecipient(qint64 payerId) const
    {
        RecipientRecord r;
        r.txtCompanyID = QString::number(payerId);
        r.txtComp_ID = QStringLiteral("36-123456%1").arg(payerId);
        r.txtPersID = QStringLiteral("1");
        r.txtOldSSN = kTin;
        r.txtSSN = kTin;
        r.optSSN = true;
        r.txtFName = QStringLiteral("PAT");
        r.txtLName = QStringLiteral("LEE");
        r.txtAddress1 = QStringLiteral("9 ELM RD");
        r.txtCity = QStringLiteral("PEORIA");
        r.cboState = QStringLiteral("IL");
        r.txtZip = QStringLiteral("61602");
        r.cboCountry = QStringLiteral("UNITED STATES");
        r.txtCountryCode = QStringLiteral("US");
        r.txtCountryName = QStringLiteral("UNITED STATES");
        r.bRecipientChanged = true;
        return r;
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts.append(message.text);
        return texts;
    }
    // Every row of the payer, its recipients and its returns, as text.
    QString rowsOfPayer(qint64 id)
    {
        // Each cell ends in "|" and each row in a line break, so a value that moves to the next
        // column changes the text too. COMPFEDID of 1099MISC is matched with the payer's id, not
        // with its EIN.
        QString all;
        for (const char* sql : {"SELECT * FROM COMPANY WHERE COMPANYID = ?", "SELECT * FROM PERSON WHERE COMPANYID = ?",
                                "SELECT * FROM [1099MISC] WHERE COMPFEDID = ?"}) {
            RecordSet snap;
            if (!db.OpenSnap(snap, QString::fromLatin1(sql), {id}))
                return QStringLiteral("<failed>");
            for (; !snap.IsEOF(); snap.MoveNext()) {
                for (int i = 0; i < snap.FieldCount(); ++i)
                    all += snap.Value(i).toString() + QLatin1Char('|');
                all += QLatin1Char('\n');
            }
            db.CloseSnap(snap);
        }
        return all;
    }
};

TEST_F(HostileTextTest, IsStoredExactlyOrRefusedAndTouchesNothingElse)
{
    // `save` puts one text into one field and returns whether the module accepted it; `read`
    // fetches the raw cell that field is kept in.
    struct Save {
        const char* what;
        const char* read;   // the stored value of payer 1's row
        std::function<bool(const QString&)> save;
        bool tellsTheUser;  // the module shows its own failure message
    };
    // Each save starts from payer 1's known record and changes a single field, so a refusal can
    // only come from the text tried.
    const QList<Save> saves = {
        {"payer name", "SELECT Name FROM COMPANY WHERE COMPANYID = 1",
         [this](const QString& text) {
             PayerRecord p = payer(1);
             p.txtCoName = text;
             return SaveCompData(db, prompter, p);
         },
         true},
        {"recipient last name", "SELECT LName FROM PERSON WHERE COMPANYID = 1 AND PersID = 1",
         [this](const QString& text) {
             RecipientRecord r = storedRecipient(1);
             r.txtLName = text;
             return UpdateLine(db, prompter, r) == UpdateLineResult::Updated;
         },
         true},
        {"1099-MISC recipient name", "SELECT R_LNAME FROM [1099MISC] WHERE COMPFEDID = 1 AND PERSID = 1",
         [this](const QString& text) {
             ReturnValues values = storedReturn(1);
             values.setText(QStringLiteral("txt_EE_LName"), text);
             return Update1099MISC(db, values, Context1099MISC(1));
         },
         false},
    };
    // Taken once, before the first save, and compared after each of the fifteen, refused ones
    // included.
    const QString otherPayer = rowsOfPayer(2);
    for (const Save& save : saves) {
        for (const Hostile& hostile : hostileTexts()) {
            SCOPED_TRACE(std::string(save.what) + ", " + hostile.name);
            // Read anew for each text, because an accepted one stays in the column: when the
            // 10,000 y's are refused, the cell must still hold the C0 text stored just before.
            const QVariant before = scalar(QString::fromLatin1(save.read));
            prompter.shown.clear();

            const bool saved = save.save(hostile.text);

            EXPECT_EQ(saved, hostile.stored);
            const QVariant after = scalar(QString::fromLatin1(save.read));
            if (saved) {
                // The cell holds the quoted form, so it is compared with QuoteForSql of the text;
                // unquoting it must then give back exactly what was typed.
                EXPECT_EQ(after.toString(), QuoteForSql(hostile.text));
                EXPECT_EQ(UnquoteFromSql(after.toString()), hostile.text);
            } else {
                EXPECT_EQ(after, before);
                // A NUL is named by the database object; the screens' modules say the save failed.
                if (hostile.text.contains(QChar(0))) {
                    EXPECT_TRUE(shownTexts().contains(
                        QStringLiteral("A text holds a control character (NUL), which the database cannot take. "
                                       "Nothing was written.")));
                }
                // The 1099-MISC save reports a text that is too long by its return value alone, so
                // no message is asked of it.
                if (save.tellsTheUser) {
                    EXPECT_FALSE(prompter.shown.isEmpty());
                }
            }
            EXPECT_EQ(rowsOfPayer(2), otherPayer);
        }
    }
    EXPECT_TRUE(db.TableExists(QStringLiteral("COMPANY")));
    // Both the logged statement and the logged error are searched. A column name cannot be bound
    // as a parameter, so it is joined into the query.
    for (const QString& column : {QStringLiteral("strSQL"), QStringLiteral("Error")}) {
        RecordSet snap;
        ASSERT_TRUE(db.OpenSnap(snap, QStringLiteral("SELECT ") + column + QStringLiteral(" FROM SQLErrors")));
        for (; !snap.IsEOF(); snap.MoveNext()) {
            const QString logged = snap.Value(0).toString();
            // LEE is also the ordinary last name of the sample recipient, so a log row that quotes
            // a plain name fails here as well.
            EXPECT_FALSE(logged.contains(QStringLiteral("zzz")) || logged.contains(QStringLiteral("yyy"))
                         || logged.contains(QStringLiteral("DROP")) || logged.contains(QStringLiteral("LEE")))
                << logged.toStdString();
        }
        db.CloseSnap(snap);
    }
}

TEST_F(HostileTextTest, ThePayerAndRecipientScreensDropControlCharactersHoweverTextArrives)
{
    // The literal is split before EE because E is a hex digit and would be read as part of \x1b.
    // Thirteen characters go in; without the two line break characters, the tab and the three
    // other controls, the seven of ANNOLEE remain.
    const QString pasted = QString::fromUtf8("AN\x01N\tO\r\nL\x7f\x1b" "EE");
    frmCompany payerScreen(db, prompter, nullptr);
    payerScreen.lblCo->setText(QStringLiteral("1"));   // a payer is on the screen: its boxes take keys
    frmEmployees recipientScreen(db, prompter, nullptr);
    QList<QLineEdit*> boxes{payerScreen.txtCoName, payerScreen.txtAddress1, payerScreen.cboCountry->lineEdit(),
                            recipientScreen.txtLName, recipientScreen.txtAddress1};
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        // QLineEdit sends textEdited for the user's edits and not for setText. A count of 0 after
        // the load shows that dropping the control character did not pass for typing.
        QSignalSpy edited(box, &QLineEdit::textEdited);
        box->setText(QString::fromUtf8("LO\x02" "AD"));   // a load
        EXPECT_EQ(box->text(), QStringLiteral("LOAD"));
        EXPECT_EQ(edited.count(), 0);
        box->clear();
        QGuiApplication::clipboard()->setText(pasted);
        box->paste();                                    // Ctrl+V, Shift+Insert, the context menu
        EXPECT_EQ(box->text(), QStringLiteral("ANNOLEE"));
        // The caret must stand after the seven characters kept, not where the thirteen pasted ones
        // would have put it, or the next key would land in the wrong place.
        EXPECT_EQ(box->cursorPosition(), 7);
        // Inserted at the caret: the NUL is dropped and the X still arrives, so one bad character
        // does not cost the rest of the input.
        box->insert(QString(QChar(0)) + QStringLiteral("X"));   // what a typed key inserts
        EXPECT_EQ(box->text(), QStringLiteral("ANNOLEEX"));
    }

    // The payer's notes are many lines: tab and line breaks stay.
    frmCompNotes notes(db, prompter, [] { return QStringLiteral("PAYER 1"); }, nullptr, nullptr);
    notes.txtNotes->clear();
    QGuiApplication::clipboard()->setText(pasted);
    notes.txtNotes->paste();
    // CR and LF become one line break, so the text is ANN, tab, O, line break, LEE: nine
    // characters, with the caret at 9.
    EXPECT_EQ(notes.txtNotes->toPlainText(), QStringLiteral("ANN\tO\nLEE"));
    EXPECT_EQ(notes.txtNotes->textCursor().position(), 9);
}

} // namespace
