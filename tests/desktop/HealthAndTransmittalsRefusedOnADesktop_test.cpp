// The health forms' and the transmittals' saves, given on a desktop while another program
// reads the data file, as their user meets them: the program's message says what was not
// saved and why, nothing shows as saved and what the user typed stays; once the other
// program has let go the same Save saves, and after File > Exit the data file still holds
// it. The program is the built program itself, every control found as a screen reader
// reads it and clicked with the pointer.

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DBObj.h"
#include "Eventually.h"
#include "HeldDataFileOnADesktop.h"
#include "mod1094.h"
#include "modW3.h"

namespace {

// A box the user types into: found by the caption above it, or beside it on its line.
struct Typed {
    const char* caption;
    const char* keys;
    // What the box shows once typed.
    const char* shown;
    bool beside = false;
};

// One transmittal's save: the form as the messages name it, the keys that reach it in
// the Tax Forms menu once it opens on its first item (it wraps round), the rows the data
// file holds besides the testing data's and what the program builds of them before it
// starts, what the user picks first (the box that chooses the form summarised, the tax
// year the W-3C corrects, the page the boxes stand on), the boxes typed, the boxes as the
// data file holds them, and the notice the screen brings as it opens, if any.
struct TransmittalSave {
    const char* form;
    const char* key;
    int down;
    std::vector<const char*> prepared;
    std::function<bool(DBObj&)> built = {};
    const char* clicked = nullptr;
    const char* year = nullptr;
    const char* page = nullptr;
    std::vector<Typed> typed = {};
    const char* storedSql = nullptr;
    const char* stored = nullptr;
    const char* notice = nullptr;
};

// The first payer's first recipient switched to a finished 1095-B (or 1095-C) return.
std::vector<const char*> finishedHealthReturn(bool formC)
{
    if (formC)
        return {"UPDATE PERSON SET [1095C] = -1 WHERE COMPANYID = 1 AND PERSID = 2",
                "INSERT INTO [1095C] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, YEAR, CORRECTED, R_SSN) VALUES "
                "(1, 2, '1', -1, 0, '', '', '412-36-5802')"};
    return {"UPDATE PERSON SET [1095B] = -1 WHERE COMPANYID = 1 AND PERSID = 2",
            "INSERT INTO [1095B] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, YEAR, CORRECTED, R_SSN) VALUES "
            "(1, 2, '1', -1, 0, '', '', '412-36-5802')"};
}

const TransmittalSave kTransmittalSaves[] = {
    {"1094-B", "1094B", -5, finishedHealthReturn(false), [](DBObj& db) { return Build1094B(db, 1); }, nullptr,
     nullptr, nullptr,
     {{"3 Name of person to contact", "kim", "kim", true},
      {"4 Contact telephone number", "2175550111", "2175550111", true},
      {"Title:", "owner", "owner", true}},
     "SELECT P_CONTACT || '|' || P_PHONE || '|' || TITLE FROM [1094B] WHERE COMPFEDID = 1", "kim|2175550111|owner"},
    {"1094-C", "1094C", -4, finishedHealthReturn(true), [](DBObj& db) { return Build1094C(db, 1); }, nullptr,
     nullptr, "Part  II", {{"Title:", "owner", "owner", true}}, "SELECT TITLE FROM [1094C] WHERE COMPFEDID = 1",
     "owner"},
    // The first payer's paper 1096 of its 1099-MISC returns.
    {"1096", "1096", -3,
     {"INSERT INTO [1096] (COMPFEDID, FILING, P_NAME, [1099MISC], totCount) VALUES (1, 'P', 'Demo Hardware Supply', "
      "'X', 3)"},
     {}, "1099-MISC 95", nullptr, nullptr,
     {{"Name of person to contact", "kim", "KIM", true}, {"Telephone number", "2175550111", "(217) 555-0111", true}},
     "SELECT P_CONTACT || '|' || P_PHONE FROM [1096] WHERE COMPFEDID = 1 AND FILING = 'P'", "KIM|(217) 555-0111",
     "Select your Payer/Company"},
    // A finished paper W-2 of the first payer's first recipient, and its W-3.
    {"W-3", "W3", -2,
     {"UPDATE PERSON SET W2 = -1 WHERE COMPANYID = 1 AND PERSID = 1",
      "INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, E_NAME, EE_SSN, YEAR, PRINTED, EFILE, WAGES) VALUES "
      "(1, 1, '1', '11-1111111', 'Demo Hardware Supply', '412-36-5801', 'X', 0, 'N', '100.00')"},
     [](DBObj& db) { return W3Task(db, 1, QStringLiteral("Demo Hardware Supply")); }, nullptr, nullptr, nullptr,
     {{"Employer's contact person", "kim", "KIM", true},
      {"Employer's telephone number", "2175550111", "(217) 555-0111", true}},
     "SELECT CONTACT_NAME || '|' || PHONE FROM W3 WHERE COMPFEDID = 1 AND FILING = 'P'", "KIM|(217) 555-0111"},
    // The W-3C of 2014 with its two W-2Cs, and two of its boxes the display shows whole.
    {"W-3C", "W3C", -1,
     {"INSERT INTO W3C (COMPFEDID, YR_CORR, E_NAME, E_FEDIDNO, FORMCOUNT, WAGES) VALUES (1, '2014', 'Demo Hardware "
      "Supply', '36-1234567', 2, '500.00')",
      "INSERT INTO W2C (COMPFEDID, PERSID, ID_CLIENT, YR_CORR, E_FEDIDNO, EE_SSN, YEAR) VALUES (1, 1, '1', '2014', "
      "'36-1234567', '234-56-7891', 'X')",
      "INSERT INTO W2C (COMPFEDID, PERSID, ID_CLIENT, YR_CORR, E_FEDIDNO, EE_SSN, YEAR) VALUES (1, 2, '1', '2014', "
      "'36-1234567', '234-56-7892', 'X')"},
     {}, nullptr, "2014", nullptr,
     {{"f  Establishment number", "0042", "0042"}, {"h  Employer's incorrect Federal EIN", "36-1234568", "36-1234568"}},
     "SELECT ESTN_NUMB || '|' || E_INCOR_EIN FROM W3C WHERE COMPFEDID = 1", "0042|36-1234568"},
};

class TransmittalSaveOnADesktop : public HeldDataFileOnADesktop, public ::testing::WithParamInterface<TransmittalSave> {
protected:
    void beforeStart() override
    {
        for (const char* sql : GetParam().prepared)
            ASSERT_TRUE(onDataFile({{QString::fromLatin1(sql), {}}}));
        if (GetParam().built) {
            ASSERT_TRUE(withDataFile(GetParam().built));
        }
    }
    QString stored() const { return storedValue(QString::fromLatin1(GetParam().storedSql), QStringLiteral("(no row)")); }
    // The W-3C's tax year chosen in its list, beside its caption.
    ::testing::AssertionResult chooseTheYear(const QString& year)
    {
        if (auto clicked = clickOn(ScreenReader::onLine(Role::ComboBox, QStringLiteral("a  Tax year corrected")),
                                   "the tax year list");
            !clicked)
            return clicked;
        return clickOn(Role::ListItem, reads(year), "the tax year");
    }
    static ScreenReader::Finder boxOf(const Typed& typed)
    {
        const QString caption = QString::fromLatin1(typed.caption);
        return typed.beside ? ScreenReader::beside(Role::Text, caption) : ScreenReader::below(Role::Text, caption);
    }
};

TEST_P(TransmittalSaveOnADesktop, ASaveRefusedKeepsTheEditsAndTheSameClickSavesThemOnceTheReadEnds)
{
    const TransmittalSave& row = GetParam();
    ASSERT_TRUE(openTaxForm(row.down));
    if (row.notice) {
        ASSERT_TRUE(answerTheMessage(QString::fromLatin1(row.notice)));
    }
    ASSERT_TRUE(chooseTheFirstPayer());
    if (row.year) {
        ASSERT_TRUE(chooseTheYear(QString::fromLatin1(row.year)));
    }
    if (row.clicked) {
        ASSERT_TRUE(clickOn(ScreenReader::beside(Role::Text, QString::fromLatin1(row.clicked)), "the form summarised"));
    }
    if (row.page) {
        ASSERT_TRUE(clickOn(Role::PageTab, reads(QString::fromLatin1(row.page)), "the page"));
    }
    for (const Typed& typed : row.typed) {
        ASSERT_TRUE(clickOn(boxOf(typed), typed.caption));
        ASSERT_TRUE(press({QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(session.type(QString::fromLatin1(typed.keys)));
        ASSERT_TRUE(program.handled());
    }
    const QString before = stored();
    ASSERT_NE(before, QString::fromLatin1(row.stored));
    // Save by its key: on a screen taller than the display its button has gone out of view
    // with the boxes at the screen's foot.
    const auto save = [&] { return press({QStringLiteral("alt+s")}); };
    const QString refused = QStringLiteral("The ") + QString::fromLatin1(row.form) + QStringLiteral(" form was not saved.");
    ASSERT_TRUE(refusedWhileAnotherProgramReads(save, QStringLiteral("was not saved"), {refused}));
    // Nothing shows as saved, the data file holds what it held, and the boxes what was typed.
    EXPECT_FALSE(labelShows(QStringLiteral("has been saved")));
    EXPECT_FALSE(labelShows(QStringLiteral("updated")));
    EXPECT_EQ(stored(), before);
    for (const Typed& typed : row.typed) {
        ASSERT_TRUE(clickOn(boxOf(typed), typed.caption));
        EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(), QString::fromLatin1(typed.shown))
            << typed.caption;
    }

    // The other program gone, the same Save saves.
    ASSERT_TRUE(save());
    EXPECT_TRUE(answerTheMessage(QStringLiteral("Tax form has been saved.")));
    EXPECT_TRUE(eventuallyEquals([&] { return stored(); }, QString::fromLatin1(row.stored)));

    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(stored(), QString::fromLatin1(row.stored));
}

INSTANTIATE_TEST_SUITE_P(Screens, TransmittalSaveOnADesktop, ::testing::ValuesIn(kTransmittalSaves),
                         [](const ::testing::TestParamInfo<TransmittalSave>& info) {
                             return std::string("f") + info.param.key;
                         });

// One health form's save of a new return for Anders: the form as the messages name it, the
// keys that reach it in the Tax Forms menu, the steps the user takes on the screen, the
// return as the data file holds it once saved.
struct HealthStep {
    enum class Kind { Page, Choose, Type, Mark };
    Kind kind;
    // The page's tab; the caption above the list, box or mark.
    const char* caption;
    // The list's entry (its beginning); the keys typed; none.
    const char* text = nullptr;
    // What the box shows once typed.
    const char* shown = nullptr;
};

struct HealthSave {
    const char* form;
    const char* key;
    int down;
    std::vector<HealthStep> steps;
    const char* storedSql;
    const char* stored;
};

using Step = HealthStep::Kind;

const HealthSave kHealthSaves[] = {
    // Employer-sponsored coverage names its employer; the holder, on the first line of
    // those covered, is covered all year.
    {"1095-B", "1095B", -8,
     {{Step::Choose, "8     Enter letter identifying Origin", "B. Employer-sponsored coverage"},
      {Step::Type, "11    Employer identification number (EIN)", "36-1234567", "36-1234567"},
      {Step::Page, "Part  IV"},
      {Step::Mark, "Covered all 12 months"},
      {Step::Page, "Part  I, II & III"}},
     "SELECT POLICY_ORIGIN || '|' || EMPLOYER_EIN FROM [1095B] WHERE COMPFEDID = 1 AND PERSID = 1",
     "B|36-1234567"},
    // An offer of coverage for all twelve months, and its cost.
    {"1095-C", "1095C", -7,
     {{Step::Choose, "All 12 months", "1B"}, {Step::Type, "All 12 months", "100", "100.00"}},
     "SELECT CODE_14_ALL || '|' || AMT_15_ALL FROM [1095C] WHERE COMPFEDID = 1 AND PERSID = 1", "1B|100.00"},
};

class HealthSaveOnADesktop : public HeldDataFileOnADesktop, public ::testing::WithParamInterface<HealthSave> {
protected:
    QString stored() const { return storedValue(QString::fromLatin1(GetParam().storedSql), QStringLiteral("(no return)")); }
    static ScreenReader::Finder of(const HealthStep& step)
    {
        const QString caption = QString::fromLatin1(step.caption);
        switch (step.kind) {
        case Step::Page:
            return ScreenReader::named(Role::PageTab, caption);
        case Step::Choose:
            return ScreenReader::below(Role::ComboBox, caption);
        case Step::Type:
        case Step::Mark:
            break;
        }
        return ScreenReader::below(Role::Text, caption);
    }
    // A step as the user takes it: a list, whose place the screen may still move as it
    // settles after the recipient was chosen, is clicked once it stands still.
    ::testing::AssertionResult take(const HealthStep& step)
    {
        const ScreenReader::Finder find = of(step);
        const std::string what = step.caption;
        switch (step.kind) {
        case Step::Page:
        case Step::Mark:
            return clickOn(find, what);
        case Step::Choose: {
            if (!settled(find))
                return ::testing::AssertionFailure() << "the list under " << what << " does not stand still";
            if (auto clicked = clickOn(find, what); !clicked)
                return clicked;
            // The open list's entry found by typing its beginning, and taken with Return.
            if (!session.type(QString::fromLatin1(step.text)))
                return ::testing::AssertionFailure() << "nothing was typed into the list under " << what;
            return press({QStringLiteral("Return")});
        }
        case Step::Type:
            if (auto clicked = clickOn(find, what); !clicked)
                return clicked;
            if (!session.type(QString::fromLatin1(step.text)))
                return ::testing::AssertionFailure() << "nothing was typed under " << what;
            return press({QStringLiteral("Tab")});
        }
        return ::testing::AssertionFailure();
    }
};

TEST_P(HealthSaveOnADesktop, ASaveRefusedKeepsTheEditsAndTheSameClickSavesThemOnceTheReadEnds)
{
    const HealthSave& row = GetParam();
    ASSERT_TRUE(openTheFirstPayersForm(row.down));
    ASSERT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("Anders")), "Anders"));
    for (const HealthStep& step : row.steps)
        ASSERT_TRUE(take(step)) << step.caption;
    ASSERT_EQ(stored(), QStringLiteral("(no return)"));
    const QString refused = QStringLiteral("The ") + QString::fromLatin1(row.form) + QStringLiteral(" form was not saved.");
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"); },
        QStringLiteral("was not saved"), {refused}));
    // Nothing shows as saved, the data file holds no return, and the screen what was
    // chosen and typed.
    EXPECT_FALSE(labelShows(QStringLiteral("added")));
    EXPECT_EQ(stored(), QStringLiteral("(no return)"));
    for (const HealthStep& step : row.steps) {
        if (step.kind == Step::Choose) {
            const std::optional<Object> list = reader.waitFor(programName(), of(step), kShowMs);
            ASSERT_TRUE(list) << step.caption;
            EXPECT_TRUE(list->name.trimmed().startsWith(QString::fromLatin1(step.text))) << list->name.toStdString();
        } else if (step.kind == Step::Type) {
            ASSERT_TRUE(clickOn(of(step), step.caption));
            EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(), QString::fromLatin1(step.shown))
                << step.caption;
        }
    }

    // The other program gone, the same click saves, and Anders moves to the list of those
    // filed.
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"));
    EXPECT_TRUE(eventuallyEquals([&] { return stored(); }, QString::fromLatin1(row.stored)));

    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(stored(), QString::fromLatin1(row.stored));
}

INSTANTIATE_TEST_SUITE_P(Screens, HealthSaveOnADesktop, ::testing::ValuesIn(kHealthSaves),
                         [](const ::testing::TestParamInfo<HealthSave>& info) { return std::string("f") + info.param.key; });

} // namespace
