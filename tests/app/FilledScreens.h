#pragma once

// Every return and transmittal screen of the registry filled as the user fills it for a
// save: a return of payer 1's recipient typed, or a transmittal's boxes after what it
// summarises was stored; what the data file holds of it, and the same click saving as
// ever once nothing is in the way.

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "EntryScreen.h"
#include "EveryFormRows.h"
#include "FormTypes.h"
#include "TaxFormItems.h"
#include "modW3.h"

// The form's title, as the navigator's messages are titled.
inline QString titleOf(const QString& formKey)
{
    static const QHash<QString, QString> titles{
        {"W2", "W-2"},         {"W2C", "W-2C"},         {"W3", "W-3"},           {"W3C", "W-3C"},
        {"W2G", "W-2G"},       {"1099A", "1099-A"},     {"1099B", "1099-B"},     {"1099C", "1099-C"},
        {"1099CAP", "1099-CAP"}, {"1099DIV", "1099-DIV"}, {"1099G", "1099-G"},   {"1099INT", "1099-INT"},
        {"1099LTC", "1099-LTC"}, {"1099MISC", "1099-MISC"}, {"1099MSA", "1099-SA"}, {"1099OID", "1099-OID"},
        {"1099PATR", "1099-PATR"}, {"1099Q", "1099-Q"},   {"1099R", "1099-R"},     {"1099S", "1099-S"},
        {"1098", "1098"},      {"1098E", "1098-E"},     {"1098T", "1098-T"},     {"3921", "3921"},
        {"3922", "3922"},      {"5498", "5498"},        {"5498ESA", "5498-ESA"}, {"5498MSA", "5498-SA"},
        {"1095B", "1095-B"},   {"1094B", "1094-B"},     {"1095C", "1095-C"},     {"1094C", "1094-C"},
        {"1096", "1096"}};
    return titles.value(formKey);
}

// A transmittal as the user fills it before a save: the boxes typed, after a click on
// the box that chooses what it summarises where it has one.
struct TransmittalRow {
    const char* formKey;
    const char* clicked;   // empty: none
    const char* chosen;    // a list whose last entry the user picks; empty: none
    // The return form whose return is saved through its screen first (none: the returns
    // are stored as rows before the program starts).
    const char* summarised;
    // What else is typed into that return.
    std::vector<std::pair<const char*, const char*>> summarisedTyped;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* storedSql;  // what the data file holds of the typed boxes
    const char* stored;     // ... once saved
};

inline const TransmittalRow kTransmittals[] = {
    {"W3", "", "", "", {}, {{"txtContact", "kim"}, {"txtPhone", "2175550111"}},
     "SELECT CONTACT_NAME || '|' || PHONE FROM W3 WHERE COMPFEDID = 1 AND FILING = 'P'", "KIM|(217) 555-0111"},
    {"1096", "txtMISC", "", "", {}, {{"txtContact", "kim"}, {"txtPhone", "2175550111"}},
     "SELECT P_CONTACT || '|' || P_PHONE FROM [1096] WHERE COMPFEDID = 1 AND FILING = 'P'", "KIM|(217) 555-0111"},
    {"W3C", "", "cboYear", "W2C", {{"txtAYear", "2014"}}, {{"txtContact", "kim"}, {"txtPhone", "2175550111"}},
     "SELECT CONTACT || '|' || PHONE FROM W3C WHERE COMPFEDID = 1", "kim|(217) 555-0111"},
    {"1094B", "", "", "1095B", {}, {{"txtFilerContact", "kim"}, {"txtFilerPhone", "2175550111"}, {"txtTitle", "owner"}},
     "SELECT P_CONTACT || '|' || P_PHONE || '|' || TITLE FROM [1094B] WHERE COMPFEDID = 1", "kim|2175550111|owner"},
    {"1094C", "", "", "1095C", {}, {{"txtTitle", "owner"}},
     "SELECT TITLE FROM [1094C] WHERE COMPFEDID = 1", "owner"},
};

inline const TransmittalRow* transmittalOf(const QString& formKey)
{
    for (const TransmittalRow& row : kTransmittals) {
        if (formKey == QLatin1String(row.formKey))
            return &row;
    }
    return nullptr;
}

// The Tax Forms item that opens a transmittal's screen.
inline QString transmittalItemOf(const QString& formKey)
{
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Procedure != TaxFormProcedure::Entry && item.FormKey == formKey)
            return item.Control;
    }
    return QString();
}

// Every return screen the registry knows, then every transmittal.
inline std::vector<std::string> everyScreen()
{
    std::vector<std::string> keys;
    for (const QString& key : registeredForms())
        keys.push_back(key.toStdString());
    for (const FormType& type : FormTypes::all()) {
        if (type.Summary && !transmittalItemOf(type.Key).isEmpty())
            keys.push_back(type.Key.toStdString());
    }
    return keys;
}

class FilledScreens : public EveryFormFixture {
protected:
    struct Shown {
        QString title;
        QString text;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& shown, std::ostream* out)
        {
            *out << shown.title.toStdString() << '|' << shown.text.toStdString();
        }
    };
    std::vector<Shown> shown() const
    {
        std::vector<Shown> all;
        for (const Message& message : prompter.shown)
            all.push_back({message.title, message.text});
        return all;
    }

    // The payer's returns a transmittal summarises, stored before the program starts: two
    // finished W-2s for the W-3, a finished 1099-MISC and its paper 1096 for the 1096.
    void storeSummarisedReturns(const QString& formKey)
    {
        const TransmittalRow* transmittal = transmittalOf(formKey);
        if (transmittal && *transmittal->summarised) {
            const QString returnKey = QString::fromLatin1(transmittal->summarised);
            const FormRow* row = rowOf(returnKey);
            ASSERT_NE(row, nullptr);
            loadWithNavigator();
            screenSized(*window);
            QWidget* screen = openForThePayer(returnKey);
            ASSERT_NE(screen, nullptr);
            ASSERT_NE(panel()->lstEmployee->count(), 0);
            pick(panel()->lstEmployee, 0);
            typeTheRow(screen, *row);
            for (const auto& [name, keys] : transmittal->summarisedTyped) {
                QLineEdit* box = boxOf(screen, QString::fromLatin1(name));
                ASSERT_NE(box, nullptr) << name;
                typeInto(box, keys);
            }
            clickSave(screen, row->saveQuestions);
            ASSERT_EQ(count(FormTypes::byKey(returnKey)->Table), 1);
            window.reset();
            settle();
            prompter.shown.clear();
            return;
        }
        if (formKey == QLatin1String("W3")) {
            for (int persId : {1, 2}) {
                exec(QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, E_NAME, EE_SSN, YEAR, "
                                    "EFILE, WAGES) VALUES (1, ?, '1', '36-1234567', 'Acme Supply', ?, 'X', 'N', '1000')"),
                     {persId, QStringLiteral("212-34-567%1").arg(persId + 5)});
            }
            ASSERT_TRUE(W3Task(db, 1, QStringLiteral("Acme Supply")));
        } else if (formKey == QLatin1String("1096")) {
            exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_LNAME, FEDERALID, "
                                "P_NAME, EFILE, VOID, RENTS, FINISHED) VALUES (1, 1, '1', '212-34-5678', 'Lee', "
                                "'36-1234567', 'Acme Supply', 'N', '', '100', -1)"));
            exec(QStringLiteral("INSERT INTO [1096] (COMPFEDID, FILING, P_NAME, FEDERALID, totCount, TotalAmt, FEDTAX, "
                                "[1099MISC]) VALUES (1, 'P', 'Acme Supply', '36-1234567', 1, '100.00', '0.00', 'X')"));
        }
    }

    // The screen of the form opened for payer 1 and filled as the user fills it: a return
    // of its recipient typed, or the transmittal's boxes.
    QWidget* filledScreen(const QString& formKey, bool startTheProgram = true)
    {
        const FormRow* row = rowOf(formKey);
        const TransmittalRow* transmittal = transmittalOf(formKey);
        if (!row && !transmittal)
            return nullptr;
        if (startTheProgram) {
            loadWithNavigator();
            screenSized(*window);
        }
        QWidget* screen = row ? openForThePayer(formKey) : nullptr;
        if (!row) {
            window->menuItem(transmittalItemOf(formKey))->trigger();
            settle();
            if (!choosePayer(1))
                return nullptr;
            screen = entryScreen(formKey);
        }
        if (!screen)
            return nullptr;
        typed.clear();
        if (row) {
            typed << QString::fromLatin1(row->amountBox);
            for (const auto& [name, keys] : row->alsoTyped)
                typed << QString::fromLatin1(name);
            if (panel()->lstEmployee->count() == 0)
                return nullptr;
            pick(panel()->lstEmployee, 0);
            typeTheRow(screen, *row);
        } else {
            if (*transmittal->chosen) {
                // Back on the screen from the navigator, as the user comes back: a click
                // into its first typed box, which lists what the list offers.
                clickAsUser(panel()->lstEmployee->viewport());
                clickAsUser(boxOf(screen, QString::fromLatin1(transmittal->typed.front().first)));
                auto* list = screen->findChild<QComboBox*>(QString::fromLatin1(transmittal->chosen));
                if (!list || list->count() == 0)
                    return nullptr;
                pickCode(screen, transmittal->chosen, list->count() - 1);
                settle();
            }
            if (*transmittal->clicked) {
                activate(screen);
                QTest::mouseClick(boxOf(screen, QString::fromLatin1(transmittal->clicked)), Qt::LeftButton);
                settle();
            }
            for (const auto& [name, keys] : transmittal->typed) {
                QLineEdit* box = boxOf(screen, QString::fromLatin1(name));
                if (!box)
                    return nullptr;
                typed << box->objectName();
                typeInto(box, keys);
            }
        }
        prompter.shown.clear();
        return screen;
    }

    // The keys typed into a box as the user types them, the box left with Tab.
    void typeInto(QLineEdit* box, const char* keys)
    {
        activate(box);
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(keys));
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::qWait(0);
    }

    // What the data file holds of what the screen saves.
    QString storedOf(const QString& formKey)
    {
        if (const TransmittalRow* transmittal = transmittalOf(formKey))
            return scalar(QString::fromLatin1(transmittal->storedSql)).toString();
        return QString::number(count(FormTypes::byKey(formKey)->Table));
    }

    // What the screen shows of the user's edits: the text of each box typed.
    QStringList boxTexts(QWidget* screen) const
    {
        QStringList texts;
        for (const QString& name : typed)
            texts << name + QLatin1Char('=') + boxOf(screen, name)->text();
        return texts;
    }
    QStringList typed;

    void clickSave(QWidget* screen, const QStringList& answers = {})
    {
        for (qsizetype i = 0; i < answers.size(); ++i)
            prompter.answers.enqueue(MsgResult::Yes);
        activate(screen);
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        settle();
        prompter.answers.clear();
    }

    // What the engine says of a full disk, in the data file's words: the first time while
    // the file is open.
    QString fullDiskReason() const
    {
        return QStringLiteral("The change could not be written to the Tallyform database:\r\n") + dataFilePath()
               + QStringLiteral("\r\nThe database engine reports: database or disk is full (error 13).");
    }

    // With the file free, a click on Save saves as ever: the questions its save asks, the
    // data file holding what the screen shows, no edits left unsaved.
    void savesAsEver(const QString& formKey, QWidget* screen)
    {
        prompter.shown.clear();
        const FormRow* row = rowOf(formKey);
        clickSave(screen, row ? row->saveQuestions : QStringList{});
        savedAsEver(formKey, screen);
    }
    // What a click on Save that saved as ever told and left.
    void savedAsEver(const QString& formKey, QWidget* screen)
    {
        auto* entryScreen = dynamic_cast<EntryScreen*>(screen);
        ASSERT_NE(entryScreen, nullptr);
        const FormRow* row = rowOf(formKey);
        EXPECT_EQ(shownTexts(), row ? row->saveQuestions : QStringList{QStringLiteral("Tax form has been saved.")});
        const TransmittalRow* transmittal = transmittalOf(formKey);
        EXPECT_EQ(storedOf(formKey), transmittal ? QString::fromLatin1(transmittal->stored) : QStringLiteral("1"));
        EXPECT_FALSE(entryScreen->bChange());
    }

    static bool noticeShown(QWidget* screen)
    {
        auto* notice = screen->findChild<QLabel*>(QStringLiteral("lblRecordUpdated"));
        return notice && notice->isVisible();
    }
};
