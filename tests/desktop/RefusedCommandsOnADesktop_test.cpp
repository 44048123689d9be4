// Commands that write, given on a desktop while another program reads the data file, as
// their user meets them: the program's message says what was not done and why, nothing
// shows as done and what the user typed stays; once the other program has let go the same
// click does the work, and after File > Exit the data file still holds it. The program is
// the built program itself, every control found as a screen reader reads it and clicked
// with the pointer.

#include <QFile>
#include <QList>
#include <QProcess>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "EfileInstallation.h"
#include "Eventually.h"
#include "FakePrompter.h"
#include "EfileServiceStandInOnADesktop.h"
#include "FileDialogOnADesktop.h"
#include "HeldDataFileOnADesktop.h"
#include "ImportScreenOnADesktop.h"
#include "ListBesideACaption.h"
#include "MiscImportOnADesktop.h"
#include "SchemaRegistry.h"
#include "modRollOverData.h"

namespace {

class RefusedCommandsOnADesktop : public HeldDataFileOnADesktop {
protected:
    // The 1099-MISC screen on Anders's finished return.
    ::testing::AssertionResult openAndersMisc()
    {
        if (auto opened = openTheFirstPayersForm(12); !opened)
            return opened;
        return clickOn(Role::ListItem, holds(QStringLiteral("Anders")), "Anders's finished return");
    }
    QString storedSuite() const
    {
        const QList<QStringList> rows = readDataFile(QStringLiteral("SELECT ADDRESS2 FROM COMPANY WHERE COMPANYID = 1"));
        return rows.isEmpty() || rows[0].isEmpty() ? QStringLiteral("(no payer)") : rows[0][0];
    }
    // Payers & Recipients (five menus left of Utilities) > its first item, Manage Payers &
    // Recipients, and the first payer chosen in its list.
    ::testing::AssertionResult manageTheFirstPayer()
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        QStringList keys{QStringLiteral("alt+u")};
        keys << QStringList(5, QStringLiteral("Left")) << QStringLiteral("Return");
        if (!session.keys(keys) || !program.handled())
            return ::testing::AssertionFailure() << "the menu keys were not handled";
        const std::optional<Object> payers
            = reader.waitFor(programName(), ScreenReader::named(Role::ComboBox, QStringLiteral("Select Payer")), kShowMs);
        if (!payers)
            return ::testing::AssertionFailure()
                << "no payer list shows; the lists read: " << reader.namesOf(programName(), Role::ComboBox).join(u" | ").toStdString();
        // The list's arrow, at the right end of its box that takes typing.
        if (!session.click(QPoint(payers->place.right() - 6, payers->centre().y())) || !program.handled())
            return ::testing::AssertionFailure() << "the click on the payer list was not handled";
        return clickOn(Role::ListItem, holds(QStringLiteral("Demo Hardware Supply")), "first payer");
    }
    // The same, and the payer's View/Edit, above the recipients'.
    ::testing::AssertionResult openTheFirstPayer()
    {
        if (auto opened = manageTheFirstPayer(); !opened)
            return opened;
        return clickOn(topmost(Role::PushButton, reads(QStringLiteral("View/Edit"))), "the payer's View/Edit");
    }
    QString storedLastName() const
    {
        const QList<QStringList> rows
            = readDataFile(QStringLiteral("SELECT LNAME FROM PERSON WHERE COMPANYID = 1 AND PersID = 1"));
        return rows.isEmpty() || rows[0].isEmpty() ? QStringLiteral("(no recipient)") : rows[0][0];
    }
    ::testing::AssertionResult openThePrintScreen();
    // The recipient's line in the navigator's list of those filed, below its caption.
    static ScreenReader::Finder filedLine(const QString& recipient)
    {
        return [recipient](const QList<Object>& objects) -> std::optional<Object> {
            const std::optional<Object> caption
                = ScreenReader::named(Role::Label, QStringLiteral("Recipients/payees filed"), true)(objects);
            if (!caption)
                return std::nullopt;
            for (const Object& object : objects) {
                if (object.role == Role::ListItem && object.name.contains(recipient)
                    && object.place.top() > caption->place.bottom())
                    return object;
            }
            return std::nullopt;
        };
    }
    // The first payer's 1099-MISC returns in the data file, not voided.
    QString storedReturns() const
    {
        const QList<QStringList> rows = readDataFile(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE COMPFEDID = 1"));
        return rows.isEmpty() || rows[0].isEmpty() ? QString() : rows[0][0];
    }
};

// One return screen's save: the form as the Tax Forms menu and the messages name it, the
// keys that reach it in that menu once it opens on its first item (it wraps round), the
// recipient clicked in the navigator, the box typed under its caption, the box as the
// data file holds it, and what the program tells of the save (a new return's save tells
// nothing: the recipient moves to the list of those filed); what is written to the data
// file before the program starts, what the box holds where the data file's value
// reads more than the box, and the other boxes (caption, keys) the screen's check wants
// filled before it saves, typed first.
struct EntrySave {
    const char* form;
    const char* key;
    int down;
    const char* recipient;
    const char* caption;
    const char* typed;
    const char* storedSql;
    const char* stored;
    const char* told = nullptr;
    const char* before = nullptr;
    const char* box = nullptr;
    std::vector<std::pair<const char*, const char*>> also = {};
};

const EntrySave kEntrySaves[] = {
    // Anders's finished return, without a box 3.
    {"1099-MISC", "1099MISC", 12, "Anders", "Other income", "250",
     "SELECT OTHER_INC FROM [1099MISC] WHERE COMPFEDID = 1 AND PERSID = 1 AND ID_CLIENT = '1'", "250.00",
     "Tax form has been saved."},
    // A new return for Anders.
    {"W-2", "W2", -11, "Anders", "Wages, tips", "2500", "SELECT WAGES FROM W2 WHERE COMPFEDID = 1 AND PERSID = 1",
     "2500.00"},
    {"1098", "1098", 1, "Anders", "Mortgage interest received", "300",
     "SELECT INTEREST FROM [1098] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    // Every other return screen, in the menu's order; where a screen's check wants more than
    // the amount before it saves (a date, a description, a code, ...), those boxes too.
    {"1098-E", "1098E", 2, "Anders", "Student loan interest received", "300",
     "SELECT INTEREST FROM [1098E] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {"1098-T", "1098T", 3, "Anders", "Payments received for qualified tuition", "300",
     "SELECT TUITION FROM [1098T] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {.form = "1099-A", .key = "1099A", .down = 4, .recipient = "Anders",
     .caption = "Balance of principal outstanding", .typed = "300",
     .storedSql = "SELECT BALANCE FROM [1099A] WHERE COMPFEDID = 1 AND PERSID = 1", .stored = "300.00",
     .also = {{"Date of lender's acquisition", "03152015"}, {"Description of property", "LOT 4"}}},
    {"1099-B", "1099B", 5, "Anders", "Proceeds", "300",
     "SELECT BOX1D FROM [1099B] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {.form = "1099-C", .key = "1099C", .down = 6, .recipient = "Anders",
     .caption = "Amount of debt discharged", .typed = "300",
     .storedSql = "SELECT DEBTAMT FROM [1099C] WHERE COMPFEDID = 1 AND PERSID = 1", .stored = "300.00",
     .also = {{"Date of identifiable event", "03152015"}}},
    {.form = "1099-CAP", .key = "1099CAP", .down = 7, .recipient = "Anders",
     .caption = "Aggregate amount rec'd", .typed = "300",
     .storedSql = "SELECT BOX2 FROM [1099CAP] WHERE COMPFEDID = 1 AND PERSID = 1", .stored = "300.00",
     .also = {{"Date of sale or exchange", "03152015"}}},
    {"1099-DIV", "1099DIV", 8, "Anders", "Total ordinary dividends", "300",
     "SELECT ORD_DIV FROM [1099DIV] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {"1099-G", "1099G", 9, "Anders", "Unemployment compensation", "300",
     "SELECT UNEMPLOY FROM [1099G] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {"1099-INT", "1099INT", 10, "Anders", "Interest income", "300",
     "SELECT INTEREST FROM [1099INT] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {.form = "1099-LTC", .key = "1099LTC", .down = 11, .recipient = "Anders",
     .caption = "Gross long-term care benefits", .typed = "300",
     .storedSql = "SELECT GROSS_LTC FROM [1099LTC] WHERE COMPFEDID = 1 AND PERSID = 1", .stored = "300.00",
     .also = {{"INSURED'S taxpayer ID", "212345678"}, {"INSURED'S name", "Pat Lee"}, {"Date certified", "03152015"}}},
    {"1099-OID", "1099OID", 13, "Anders", "Other periodic interest", "300",
     "SELECT OTHER_INTEREST FROM [1099OID] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {"1099-PATR", "1099PATR", 14, "Anders", "Patronage dividends", "300",
     "SELECT DIVIDENDS FROM [1099PATR] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {"1099-Q", "1099Q", 15, "Anders", "Gross distribution", "300",
     "SELECT DISTRIBUTION FROM [1099Q] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {.form = "1099-R", .key = "1099R", .down = 16, .recipient = "Anders",
     .caption = "Gross distribution", .typed = "300",
     .storedSql = "SELECT TXTGROSSDIST FROM [1099R] WHERE COMPFEDID = 1 AND PERSID = 1", .stored = "300.00",
     .also = {{"Taxable amount", "300"}, {"Distribution code", "7"}}},
    {.form = "1099-S", .key = "1099S", .down = 17, .recipient = "Anders",
     .caption = "Gross proceeds", .typed = "300",
     .storedSql = "SELECT GROSS_PROC FROM [1099S] WHERE COMPFEDID = 1 AND PERSID = 1", .stored = "300.00",
     .also = {{"Date of closing", "03152015"}}},
    {"1099-SA", "1099MSA", 18, "Anders", "Gross distribution", "300",
     "SELECT DISTRIBUTION FROM [1099MSA] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {.form = "W-2G", .key = "W2G", .down = 19, .recipient = "Anders",
     .caption = "Gross winnings", .typed = "300",
     .storedSql = "SELECT Box1 FROM W2G WHERE COMPFEDID = 1 AND PERSID = 1", .stored = "300.00",
     .also = {{"Date won", "03152015"}}},
    {.form = "3921", .key = "3921", .down = 20, .recipient = "Anders",
     .caption = "Exercise price per share", .typed = "300",
     .storedSql = "SELECT BOX3 FROM [3921] WHERE COMPFEDID = 1 AND PERSID = 1", .stored = "300.00",
     .also = {{"Date option granted", "01152015"}, {"Date option exercised", "03152015"},
               {"Fair market value per share on exercise date", "120"}, {"No. of shares transferred", "10"}}},
    {.form = "3922", .key = "3922", .down = 21, .recipient = "Anders",
     .caption = "Fair market value per share on grant date", .typed = "300",
     .storedSql = "SELECT BOX3 FROM [3922] WHERE COMPFEDID = 1 AND PERSID = 1", .stored = "300.00",
     .also = {{"Date option granted", "01152015"}, {"Date option exercised", "03152015"},
               {"Date legal title transferred", "03162015"}, {"No. of shares transferred", "10"}}},
    {"5498", "5498", 22, "Anders", "IRA contributions", "300",
     "SELECT IRA_CONTRI FROM [5498] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {"5498-ESA", "5498ESA", 23, "Anders", "Coverdell ESA contributions", "300",
     "SELECT ESA_CONTRI FROM [5498ESA] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    {"5498-SA", "5498MSA", 24, "Anders", "Employee or self-employed person's Archer MSA", "300",
     "SELECT MSA_CONTRI FROM [5498MSA] WHERE COMPFEDID = 1 AND PERSID = 1", "300.00"},
    // Anders's finished return, corrected after it was printed: its save marks it to be
    // printed again, in the same unit of work.
    {"1099-MISC", "1099MISCCorrected", 12, "Anders", "Other income", "250",
     "SELECT PRINTED || '|' || IFNULL(OTHER_INC, '') FROM [1099MISC] WHERE COMPFEDID = 1 AND PERSID = 1 "
     "AND ID_CLIENT = '1'",
     "0|250.00", "Tax form has been saved.",
     "UPDATE [1099MISC] SET PRINTED = -1, CORRECTED = 'X' WHERE COMPFEDID = 1 AND PERSID = 1 AND ID_CLIENT = '1'",
     "250.00"},
};

class EntrySaveOnADesktop : public RefusedCommandsOnADesktop, public ::testing::WithParamInterface<EntrySave> {
protected:
    void beforeStart() override
    {
        if (GetParam().before) {
            ASSERT_TRUE(onDataFile({{QString::fromLatin1(GetParam().before), {}}}));
        }
    }
    // The box under a caption: the caption read whole where one reads so (a form's title
    // may begin with a box's caption), and the box whose middle stands below it, as some
    // screens draw a box up against the foot of its caption.
    static ScreenReader::Finder boxUnder(const char* text)
    {
        const QString caption = QString::fromLatin1(text);
        return [caption](const QList<Object>& objects) -> std::optional<Object> {
            std::optional<Object> label = ScreenReader::first(
                objects, Role::Label, [&](const QString& read) { return read.trimmed() == caption.trimmed(); });
            if (!label)
                label = ScreenReader::first(objects, Role::Label,
                                            [&](const QString& read) { return read.trimmed().startsWith(caption); });
            if (!label)
                return std::nullopt;
            std::optional<Object> under;
            for (const Object& object : objects) {
                const QPoint middle = object.centre();
                if (object.role == Role::Text && middle.x() >= label->place.left() && middle.x() <= label->place.right()
                    && middle.y() > label->place.bottom() && (!under || object.place.top() < under->place.top()))
                    under = object;
            }
            return under;
        };
    }
    QString stored() const
    {
        const QList<QStringList> rows = readDataFile(QString::fromLatin1(GetParam().storedSql));
        return rows.isEmpty() || rows[0].isEmpty() ? QStringLiteral("(no return)") : rows[0][0];
    }
};

TEST_P(EntrySaveOnADesktop, ASaveRefusedKeepsTheEditAndTheSameClickSavesItOnceTheReadEnds)
{
    const EntrySave& row = GetParam();
    const QString form = QString::fromLatin1(row.form);
    ASSERT_TRUE(openTheFirstPayersForm(row.down));
    ASSERT_TRUE(clickOn(Role::ListItem, holds(QString::fromLatin1(row.recipient)), "the recipient"));
    const QString before = stored();
    const ScreenReader::Finder filed = filedLine(QString::fromLatin1(row.recipient));
    const bool filedBefore = filed(reader.everything(programName())).has_value();

    for (const auto& [caption, keys] : row.also) {
        ASSERT_TRUE(clickOn(boxUnder(caption), caption));
        ASSERT_TRUE(session.type(QString::fromLatin1(keys)));
        ASSERT_TRUE(program.handled());
    }
    const ScreenReader::Finder box = boxUnder(row.caption);
    ASSERT_TRUE(clickOn(box, "the box"));
    ASSERT_TRUE(session.type(QString::fromLatin1(row.typed)));
    ASSERT_TRUE(program.handled());
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"); },
        QStringLiteral("was not saved"), {QStringLiteral("The ") + form + QStringLiteral(" form was not saved.")}));
    // Nothing shows as saved (a new return's recipient stays among those to file), the data
    // file holds what it held, and the box holds what was typed.
    EXPECT_TRUE(reader.find(programName(), Role::Label, holds(QStringLiteral("has been saved"))).isEmpty());
    EXPECT_EQ(filed(reader.everything(programName())).has_value(), filedBefore);
    EXPECT_EQ(stored(), before);
    ASSERT_TRUE(clickOn(box, "the box"));
    EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(),
              QString::fromLatin1(row.box ? row.box : row.stored));

    // The other program gone, the same click saves.
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"));
    if (row.told) {
        EXPECT_TRUE(answerTheMessage(QString::fromLatin1(row.told)));
    }
    EXPECT_TRUE(eventuallyEquals([&] { return stored(); }, QString::fromLatin1(row.stored)));
    EXPECT_TRUE(reader.waitFor(programName(), filed, kShowMs)) << "the recipient is not listed as filed";

    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(stored(), QString::fromLatin1(row.stored));
}

INSTANTIATE_TEST_SUITE_P(Screens, EntrySaveOnADesktop, ::testing::ValuesIn(kEntrySaves),
                         [](const ::testing::TestParamInfo<EntrySave>& info) { return std::string("f") + info.param.key; });

TEST_F(RefusedCommandsOnADesktop, TheVoidAndTheUndeleteRefusedLeaveTheReturnAsItWasAndTheSameClicksDoThemOnceTheReadEnds)
{
    ASSERT_TRUE(openAndersMisc());
    ASSERT_EQ(storedReturns(), QStringLiteral("3"));

    // The screen's Delete voids the return once the user says Yes.
    const auto voidIt = [&]() -> ::testing::AssertionResult {
        if (auto clicked = clickOn(Role::PushButton, reads(QStringLiteral("Delete")), "Delete"); !clicked)
            return clicked;
        if (!session.waitForWindow(QStringLiteral("1099-MISC"), kShowMs))
            return ::testing::AssertionFailure() << "no question came";
        return clickOn(Role::PushButton, reads(QStringLiteral("Yes")), "Yes");
    };
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        voidIt, QStringLiteral("was not deleted"), {QStringLiteral("The 1099-MISC return was not deleted.")}));
    EXPECT_TRUE(reader.waitFor(programName(), Role::PushButton, reads(QStringLiteral("Delete")), kShowMs).size() == 1);
    EXPECT_FALSE(buttonShows(QStringLiteral("Undelete")));
    EXPECT_EQ(storedReturns(), QStringLiteral("3"));

    ASSERT_TRUE(voidIt());
    ASSERT_EQ(reader.waitFor(programName(), Role::PushButton, reads(QStringLiteral("Undelete")), kShowMs).size(), 1);
    EXPECT_EQ(storedReturns(), QStringLiteral("2"));

    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(Role::PushButton, reads(QStringLiteral("Undelete")), "Undelete"); },
        QStringLiteral("was not restored"), {QStringLiteral("The voided 1099-MISC return was not restored.")}));
    EXPECT_EQ(reader.waitFor(programName(), Role::PushButton, reads(QStringLiteral("Undelete")), kShowMs).size(), 1);
    EXPECT_EQ(storedReturns(), QStringLiteral("2"));

    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Undelete")), "Undelete"));
    EXPECT_EQ(reader.waitFor(programName(), Role::PushButton, reads(QStringLiteral("Delete")), kShowMs).size(), 1);
    EXPECT_EQ(storedReturns(), QStringLiteral("3"));

    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedReturns(), QStringLiteral("3"));
}

TEST_F(RefusedCommandsOnADesktop, TheDeleteOfAFinishedW2RefusedLeavesItFiledAndTheSameClickDeletesItOnceTheReadEnds)
{
    const auto storedW2s = [&] { return storedValue(QStringLiteral("SELECT COUNT(*) FROM W2 WHERE COMPFEDID = 1")); };
    // A W-2 for Anders saved, and chosen in the list of those filed.
    ASSERT_TRUE(openTheFirstPayersForm(-11));
    ASSERT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("Anders")), "Anders"));
    ASSERT_TRUE(clickOn(ScreenReader::below(Role::Text, QStringLiteral("Wages, tips")), "the wages box"));
    ASSERT_TRUE(session.type(QStringLiteral("2500")));
    ASSERT_TRUE(program.handled());
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"));
    ASSERT_TRUE(eventuallyEquals(storedW2s, QStringLiteral("1")));
    const ScreenReader::Finder filed = filedLine(QStringLiteral("Anders"));
    ASSERT_TRUE(clickOn(filed, "Anders's filed W-2"));

    const auto deleteIt = [&]() -> ::testing::AssertionResult {
        if (auto clicked = clickOn(Role::PushButton, reads(QStringLiteral("Delete")), "Delete"); !clicked)
            return clicked;
        if (!session.waitForWindow(QStringLiteral("W-2"), kShowMs))
            return ::testing::AssertionFailure() << "no question came";
        return clickOn(Role::PushButton, reads(QStringLiteral("Yes")), "Yes");
    };
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        deleteIt, QStringLiteral("was not deleted"), {QStringLiteral("The W-2 return was not deleted.")}));
    // The return is still filed and offered to delete, not to undelete.
    EXPECT_EQ(reader.waitFor(programName(), Role::PushButton, reads(QStringLiteral("Delete")), kShowMs).size(), 1);
    EXPECT_FALSE(buttonShows(QStringLiteral("Undelete")));
    EXPECT_TRUE(reader.waitFor(programName(), filed, kShowMs)) << "Anders is no longer listed as filed";
    EXPECT_EQ(storedW2s(), QStringLiteral("1"));

    // The other program gone, the same clicks delete it.
    ASSERT_TRUE(deleteIt());
    EXPECT_EQ(reader.waitFor(programName(), Role::PushButton, reads(QStringLiteral("Undelete")), kShowMs).size(), 1);
    EXPECT_TRUE(eventuallyEquals(storedW2s, QStringLiteral("0")));

    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedW2s(), QStringLiteral("0"));
}

// The print screen: Print Forms (three menus left of Utilities) > its first item, Print
// Tax Forms, on the first payer's 1099-MISC returns, the how-to notice the form brings
// closed.
::testing::AssertionResult RefusedCommandsOnADesktop::openThePrintScreen()
{
    if (!program.activateMain())
        return ::testing::AssertionFailure() << "the main window was not activated";
    QStringList keys{QStringLiteral("alt+u")};
    keys << QStringList(3, QStringLiteral("Left")) << QStringLiteral("Return");
    if (auto pressed = press(keys); !pressed)
        return pressed;
    if (auto clicked = clickOn(ScreenReader::onLine(Role::ComboBox, QStringLiteral("Payer/Company:")), "the payer list");
        !clicked)
        return clicked;
    if (!session.type(QStringLiteral("Demo")))
        return ::testing::AssertionFailure() << "the payer was not typed";
    if (auto pressed = press({QStringLiteral("Return")}); !pressed)
        return pressed;
    if (auto clicked = clickOn(ScreenReader::onLine(Role::ComboBox, QStringLiteral("Tax Form:")), "the form list"); !clicked)
        return clicked;
    if (auto clicked = clickOn(Role::ListItem, reads(QStringLiteral("1099-MISC")), "1099-MISC"); !clicked)
        return clicked;
    const std::optional<DesktopSession::Window> notice
        = session.waitForWindow(QStringLiteral("How-to Test Print Alignment"), kShowMs);
    if (!notice || !session.activate(*notice))
        return ::testing::AssertionFailure() << "no how-to notice came";
    if (auto pressed = press({QStringLiteral("alt+F4")}); !pressed)
        return pressed;
    if (reader.waitFor(programName(), Role::ListItem, holds(QStringLiteral("Oak Street")), kShowMs).isEmpty())
        return ::testing::AssertionFailure() << "the payer's returns are not listed";
    return ::testing::AssertionSuccess();
}

TEST_F(RefusedCommandsOnADesktop, TheAlignmentsSaveRefusedKeepsThePickedOffsetAndTheSameClickSavesItOnceTheReadEnds)
{
    const auto storedOffset = [&] {
        return storedValue(QStringLiteral("SELECT UpDown FROM FormAlignment WHERE FormName = '1099MISC'"));
    };
    const QString offset = QStringLiteral("0.25 Line Up");
    const ScreenReader::Finder offsets = ScreenReader::onLine(Role::ComboBox, QStringLiteral("Page Up / Down"));
    const auto offsetShown = [&] {
        const std::optional<Object> list = reader.waitFor(programName(), offsets, kShowMs);
        return list ? list->name.trimmed() : QStringLiteral("(no list)");
    };
    ASSERT_TRUE(openThePrintScreen());
    const QString before = storedOffset();
    ASSERT_NE(before, offset);
    // The offsets are those of pre-printed forms.
    ASSERT_TRUE(clickOn(Role::RadioButton, reads(QStringLiteral("Pre-printed")), "Pre-printed"));
    // The list's arrow, at the right end of its box that takes typing.
    const std::optional<Object> offsetList = hands.reach(offsets);
    ASSERT_TRUE(offsetList) << "no page offsets show";
    ASSERT_TRUE(session.click(QPoint(offsetList->place.right() - 6, offsetList->centre().y())) && program.handled());
    ASSERT_TRUE(clickOn(Role::ListItem, reads(offset), "the offset"));
    ASSERT_TRUE(eventuallyEquals(offsetShown, offset));
    const ScreenReader::Finder save = ScreenReader::named(Role::PushButton, QStringLiteral("Save  Alignment"));
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(save, "Save Alignment"); }, QStringLiteral("was not saved"),
        {QStringLiteral("The form alignment was not saved.")}));
    EXPECT_EQ(offsetShown(), offset);
    EXPECT_EQ(storedOffset(), before);

    // The other program gone, the same click saves it, and nothing is told.
    ASSERT_TRUE(clickOn(save, "Save Alignment"));
    EXPECT_TRUE(eventuallyEquals(storedOffset, offset));
    EXPECT_FALSE(buttonShows(QStringLiteral("OK")));

    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Close")), "Close"));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedOffset(), offset);
}

// Down marks the picked returns printed and moves them to the list of those printed; Up
// takes the mark back.
TEST_F(RefusedCommandsOnADesktop, ThePrintedMarksRefusedLeaveTheListsAsTheyWereAndTheSameClicksMarkOnceTheReadEnds)
{
    const auto storedPrinted = [&] {
        return storedValue(QStringLiteral("SELECT PRINTED FROM [1099MISC] WHERE COMPFEDID = 1 AND PERSID = 1 AND ID_CLIENT = '1'"));
    };
    // Whether Anders's line stands in the list of those printed, below the move buttons.
    const auto andersPrinted = [&]() -> std::optional<bool> {
        const QList<Object> lines = reader.waitFor(programName(), Role::ListItem, holds(QStringLiteral("Anders")), kShowMs);
        const QList<Object> down = reader.find(programName(), Role::PushButton, reads(QStringLiteral("Down")));
        if (lines.size() != 1 || down.size() != 1)
            return std::nullopt;
        return lines.constFirst().place.top() > down.constFirst().place.bottom();
    };
    const ScreenReader::Finder anders = [](const QList<Object>& objects) {
        return ScreenReader::first(objects, Role::ListItem, [](const QString& read) { return read.contains(u"Anders"); });
    };
    ASSERT_TRUE(openThePrintScreen());
    ASSERT_EQ(storedPrinted(), QStringLiteral("0"));

    for (const bool printed : {true, false}) {
        SCOPED_TRACE(printed ? "Down" : "Up");
        const QString command = printed ? QStringLiteral("Down") : QStringLiteral("Up");
        const QString was = storedPrinted();
        ASSERT_TRUE(clickOn(anders, "Anders's line"));
        ASSERT_TRUE(refusedWhileAnotherProgramReads(
            [&] { return clickOn(Role::PushButton, reads(command), command.toStdString()); },
            QStringLiteral("could not be marked"),
            {QStringLiteral("The chosen returns could not be marked. Nothing was changed.")}));
        // Anders's line stays where it was, picked.
        EXPECT_EQ(andersPrinted(), std::optional<bool>(!printed));
        EXPECT_TRUE(!reader.find(programName(), Role::Label, [](const QString& read) {
                           return read.startsWith(u"1 ") && read.contains(u"payee(s) selected");
                       }).isEmpty())
            << reader.namesOf(programName(), Role::Label).join(u" | ").toStdString();
        EXPECT_EQ(storedPrinted(), was);

        // The other program gone, the same click marks it.
        ASSERT_TRUE(clickOn(Role::PushButton, reads(command), command.toStdString()));
        EXPECT_TRUE(eventuallyEquals(storedPrinted, printed ? QStringLiteral("-1") : QStringLiteral("0")));
        EXPECT_TRUE(eventuallyEquals(andersPrinted, std::optional<bool>(printed)));
    }
    // Marked once more, to see the mark in the data file after Exit.
    ASSERT_TRUE(clickOn(anders, "Anders's line"));
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Down")), "Down"));
    ASSERT_TRUE(eventuallyEquals(storedPrinted, QStringLiteral("-1")));
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Close")), "Close"));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedPrinted(), QStringLiteral("-1"));
}

TEST_F(RefusedCommandsOnADesktop, TheStateIdsSaveRefusedKeepsWhatWasTypedAndTheSameClickSavesItOnceTheReadEnds)
{
    const auto storedIds = [&] {
        return storedValue(QStringLiteral("SELECT group_concat(State || '=' || StateID) FROM StateID WHERE Comp_ID = "
                                          "(SELECT COMP_ID FROM COMPANY WHERE COMPANYID = 1)"),
                           QStringLiteral("(none)"));
    };
    ASSERT_TRUE(openTheFirstPayer());
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("Edit Payer/Company"), kShowMs)) << "the payer's screen did not come";
    const QString before = storedIds();
    ASSERT_FALSE(before.contains(u"WI=")) << before.toStdString();
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("State ID")), "State ID"));
    const std::optional<DesktopSession::Window> stateIds = session.waitForWindow(QStringLiteral("State ID"), kShowMs);
    ASSERT_TRUE(stateIds) << "the state IDs did not come";
    // The screen reader reads this window's controls off the place they are drawn at, so
    // it is driven from the keyboard: the state typed in its first box, the number in
    // the next, and its Save (Alt+S).
    ASSERT_TRUE(session.activate(*stateIds));
    ASSERT_TRUE(press({QStringLiteral("W"), QStringLiteral("I"), QStringLiteral("Tab")}));
    ASSERT_TRUE(session.type(QStringLiteral("WI-9")));
    ASSERT_TRUE(program.handled());
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return press({QStringLiteral("alt+s")}); }, QStringLiteral("could not be saved"),
        {QStringLiteral("The state ID number could not be saved.")}));
    EXPECT_EQ(storedIds(), before);
    ASSERT_TRUE(session.activate(*stateIds));
    EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(), QStringLiteral("WI-9"));

    // The other program gone, the same Save saves it.
    ASSERT_TRUE(press({QStringLiteral("alt+s")}));
    EXPECT_TRUE(eventually([&] { return storedIds().contains(u"WI=WI-9"); })) << storedIds().toStdString();

    ASSERT_TRUE(press({QStringLiteral("alt+c")}));
    ASSERT_TRUE(eventually([&] { return !session.shows(QStringLiteral("State ID")); })) << "the state IDs stay";
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Cancel")), "the payer's Cancel"));
    ASSERT_TRUE(eventually([&] { return !session.shows(QStringLiteral("Edit Payer/Company")); })) << "the payer's screen stays";
    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Close"))), "Close"));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_TRUE(storedIds().contains(u"WI=WI-9")) << storedIds().toStdString();
}

TEST_F(RefusedCommandsOnADesktop, TheW2CsSaveRefusedKeepsTheCorrectedWagesAndTheSameClickSavesItOnceTheReadEnds)
{
    const auto stored = [&] {
        return storedValue(QStringLiteral("SELECT CORR_WAGE FROM W2C WHERE COMPFEDID = 1 AND PERSID = 1"),
                           QStringLiteral("(no return)"));
    };
    // The box under the second caption of box 1, that of the correct information.
    const ScreenReader::Finder correctWages = [](const QList<Object>& objects) -> std::optional<Object> {
        std::optional<Object> caption;
        for (const Object& object : objects) {
            if (object.role == Role::Label && object.name.trimmed() == u"Wages, tips, other compensation"
                && (!caption || object.place.left() > caption->place.left()))
                caption = object;
        }
        if (!caption)
            return std::nullopt;
        std::optional<Object> box;
        for (const Object& object : objects) {
            const int middle = object.centre().x();
            if (object.role == Role::Text && object.place.top() > caption->place.top() && middle >= caption->place.left()
                && middle <= caption->place.right() && (!box || object.place.top() < box->place.top()))
                box = object;
        }
        return box;
    };
    // A new W-2C for Anders: the notice that it is filed on paper closed, and the
    // corrected wages typed on its Federal Data page.
    ASSERT_TRUE(openTheFirstPayersForm(-10));
    ASSERT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("Anders")), "Anders"));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("Correction Form Notice"), kShowMs)) << "no notice came";
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("OK")), "the notice's OK"));
    ASSERT_TRUE(clickOn(Role::PageTab, reads(QStringLiteral("Federal Data")), "Federal Data"));
    // The W-2C's row, made as the recipient was picked, holds no corrected wages.
    const QString before = stored();
    ASSERT_NE(before, QStringLiteral("2600.00"));
    ASSERT_TRUE(clickOn(correctWages, "the corrected wages"));
    ASSERT_TRUE(session.type(QStringLiteral("2600")));
    ASSERT_TRUE(program.handled());
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"); },
        QStringLiteral("was not saved"), {QStringLiteral("The W-2C form was not saved.")}));
    // Nothing asks whether it is completed, the data file holds what it held, the box what
    // was typed.
    EXPECT_FALSE(labelShows(QStringLiteral("Is this W-2C completed?")));
    EXPECT_EQ(stored(), before);
    ASSERT_TRUE(clickOn(correctWages, "the corrected wages"));
    EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(), QStringLiteral("2600.00"));

    // The other program gone, the same click saves it, and the screen asks whether the
    // W-2C is completed.
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"));
    ASSERT_EQ(reader.waitFor(programName(), Role::Label, reads(QStringLiteral("Is this W-2C completed?")), kShowMs).size(), 1);
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Yes")), "Yes"));
    EXPECT_TRUE(eventuallyEquals(stored, QStringLiteral("2600.00")));

    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(stored(), QStringLiteral("2600.00"));
}

TEST_F(RefusedCommandsOnADesktop, ThePayersSaveRefusedKeepsTheScreenOpenWithTheEditAndTheSameClickSavesItOnceTheReadEnds)
{
    ASSERT_TRUE(openTheFirstPayer());
    const QString payerScreen = QStringLiteral("Edit Payer/Company");
    ASSERT_TRUE(session.waitForWindow(payerScreen, kShowMs)) << "the payer's screen did not come";
    const QString before = storedSuite();
    const ScreenReader::Finder suite = ScreenReader::onLine(Role::Text, QStringLiteral("Suite"));
    ASSERT_TRUE(clickOn(suite, "the suite box"));
    ASSERT_TRUE(session.keys({QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(session.type(QStringLiteral("Suite 10")));
    ASSERT_TRUE(program.handled());
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(topmost(Role::PushButton, reads(QStringLiteral("Save"))), "Save"); },
        QStringLiteral("could not be updated"),
        {QStringLiteral("The payer could not be updated; nothing was saved.")}));
    EXPECT_TRUE(session.shows(payerScreen)) << "the payer's screen closed";
    EXPECT_TRUE(reader.find(programName(), Role::Label, holds(QStringLiteral("updated."))).isEmpty());
    EXPECT_EQ(storedSuite(), before);
    ASSERT_TRUE(clickOn(suite, "the suite box"));
    EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(), QStringLiteral("Suite 10"));

    // The other program gone, the same click saves and the screen closes.
    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Save"))), "Save"));
    EXPECT_TRUE(eventually([&] { return !session.shows(payerScreen); })) << "the payer's screen stays";
    EXPECT_EQ(storedSuite(), QStringLiteral("Suite 10"));

    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Close"))),
                        "Close"));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedSuite(), QStringLiteral("Suite 10"));
}

TEST_F(RefusedCommandsOnADesktop, TheRecipientsSaveRefusedKeepsTheScreenOpenWithTheEditAndTheSameClickSavesItOnceTheReadEnds)
{
    ASSERT_TRUE(manageTheFirstPayer());
    ASSERT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("Anders")), "Anders"));
    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("View/Edit")), true), "the recipient's View/Edit"));
    // The recipient's screen, as its caption of the recipient's number shows.
    const QString recipientScreen = QStringLiteral("Recipient TIN:");
    const auto shows = [&] { return !reader.find(programName(), Role::Label, reads(recipientScreen)).isEmpty(); };
    ASSERT_EQ(reader.waitFor(programName(), Role::Label, reads(recipientScreen), kShowMs).size(), 1)
        << "the recipient's screen did not come";
    ASSERT_EQ(storedLastName(), QStringLiteral("Anders"));
    const ScreenReader::Finder lastName = ScreenReader::onLine(Role::Text, QStringLiteral("Last Name"));
    ASSERT_TRUE(clickOn(lastName, "the last name box"));
    ASSERT_TRUE(session.keys({QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(session.type(QStringLiteral("Anderson")));
    ASSERT_TRUE(program.handled());
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(topmost(Role::PushButton, reads(QStringLiteral("Save"))), "Save"); },
        QStringLiteral("could not be updated"),
        {QStringLiteral("The recipient/payee could not be updated; nothing was saved.")}));
    EXPECT_TRUE(shows()) << "the recipient's screen closed";
    EXPECT_TRUE(reader.find(programName(), Role::Label, holds(QStringLiteral("updated."))).isEmpty());
    EXPECT_EQ(storedLastName(), QStringLiteral("Anders"));
    ASSERT_TRUE(clickOn(lastName, "the last name box"));
    EXPECT_EQ(focusedBoxText(program).value_or(QStringLiteral("(unread)")).trimmed(), QStringLiteral("Anderson"));

    // The other program gone, the same click saves and the screen closes.
    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Save"))), "Save"));
    EXPECT_TRUE(eventually([&] { return !shows(); })) << "the recipient's screen stays";
    EXPECT_EQ(storedLastName(), QStringLiteral("Anderson"));

    ASSERT_TRUE(clickOn(topmost(Role::PushButton, reads(QStringLiteral("Close"))), "Close"));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedLastName(), QStringLiteral("Anderson"));
}

// An import from the import screen, of a text file typed by hand: two 1099-MISC returns
// of recipients the data file does not know, chosen through the program's file dialog.
using TextImportOnADesktop = MiscImportOnADesktop;

TEST_F(TextImportOnADesktop, AnImportRefusedStoresNoRowAndTheSameProcessImportsBothOnceTheReadEnds)
{
    // Typed by hand: each line stops at its last value, box 1 the nineteenth.
    const QString source = inProgramFolder(QStringLiteral("misc.txt"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Ann,,Quillan,,,400-12-3451,1 Elm St,,Denver,CO,80202,,,,,,,,150\r\n"
                   "Bo,,Vanterpool,,,400-12-3452,2 Oak St,,Boulder,CO,80301,,,,,,,,275.50\r\n");
    }

    // Utilities > Import Current Year Tax Forms: the first payer, the 1099-MISC template
    // (from the record count back to it), a text file of two records.
    const std::optional<DesktopSession::Window> screen
        = OpenTheImportOfTheFirstPayersMisc(hands, session, program, QStringLiteral("ASCII (Text)"), QStringLiteral("2"), kShowMs);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Import")), "Import"));
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Add")), "Add"));
    ASSERT_TRUE(ChooseFileInTheDialog(session, QStringLiteral("Open Data File"), source, kShowMs));

    // The wizard: the lines split at the commas, then Process.
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("Text Import Wizard"), kShowMs)) << "no wizard opened";
    ASSERT_TRUE(clickOn(Role::RadioButton, holds(QStringLiteral("Comma")), "Comma"));
    expectRefusedWhileAnotherProgramReads(
        [&] { return clickOn(Role::PushButton, holds(QStringLiteral("Process")), "Process"); });
    if (HasFatalFailure())
        return;

    // The other program gone, the wizard's same Process imports both.
    ASSERT_TRUE(clickOn(Role::PushButton, holds(QStringLiteral("Process")), "Process"));
    EXPECT_TRUE(eventuallyEquals([&] { return storedImported(); }, QStringLiteral("2")));
    EXPECT_TRUE(eventually([&] { return !session.shows(QStringLiteral("Text Import Wizard")); })) << "the wizard stays";

    ASSERT_TRUE(session.activate(*screen));
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Close")), "Close"));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedImported(), QStringLiteral("2"));
    EXPECT_EQ(storedRents(QStringLiteral("VANTERPOOL")), QStringLiteral("275.50"));
}

// The e-file service on loopback, named in WebService.ini, which finds the account of
// every request.
class EfileServiceOnADesktop : public RefusedCommandsOnADesktop {
protected:
    void beforeStart() override
    {
        ASSERT_TRUE(StartEfileServiceStandIn(service, {EfileAccountFoundAnswer(QString::fromLatin1(kUserId))},
                                             inProgramFolder(QString()), kShowMs));
    }
    void TearDown() override
    {
        EndProcess(service);
        RefusedCommandsOnADesktop::TearDown();
    }
    // E-File (two menus left of Utilities), its first item.
    ::testing::AssertionResult openTheEfileMenusFirstItem()
    {
        if (!program.activateMain())
            return ::testing::AssertionFailure() << "the main window was not activated";
        return press({QStringLiteral("alt+u"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Return")});
    }

    static constexpr const char* kUserId = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
    QProcess service;
};

// The e-file screen, logged in with an e-file account, on the first payer's 1099-MISC
// returns, Oak Street's alone e-filed.
class EfileResetOnADesktop : public EfileServiceOnADesktop {
protected:
    void beforeStart() override
    {
        EfileServiceOnADesktop::beforeStart();
        ASSERT_TRUE(onDataFile(
            {{QStringLiteral("DELETE FROM EfileAccount"), {}},
             {QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, UserID, AccountCreated) VALUES (?, ?, '-1')"),
              {QStringLiteral("ann@example.com"), QString::fromLatin1(kUserId)}},
             {QStringLiteral("UPDATE [1099MISC] SET CORRECTED = '', EFILE = 'N' WHERE COMPFEDID = 1"), {}},
             {QStringLiteral("UPDATE [1099MISC] SET EFILE = 'Y' WHERE COMPFEDID = 1 AND PERSID = "
                             "(SELECT MAX(PERSID) FROM [1099MISC] WHERE COMPFEDID = 1)"),
              {}}}));
    }
    // The first payer's 1099-MISC returns marked e-filed.
    QString storedEfiled() const
    {
        return storedValue(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE COMPFEDID = 1 AND EFILE = 'Y'"));
    }
    bool captionShows(const QString& caption)
    {
        return !reader.waitFor(programName(), Role::Label, reads(caption), kShowMs).isEmpty();
    }
};

TEST_F(EfileResetOnADesktop, AResetRefusedKeepsTheMarkAndTheChoiceAndTheSameClickResetsItOnceTheReadEnds)
{
    ASSERT_EQ(storedEfiled(), QStringLiteral("1"));
    // E-File > E-file My Forms, logged in with a password.
    ASSERT_TRUE(openTheEfileMenusFirstItem());
    const std::optional<DesktopSession::Window> logIn = session.waitForWindow(QStringLiteral("Log In to E-file"), kShowMs);
    ASSERT_TRUE(logIn) << "no log-in came";
    ASSERT_TRUE(session.activate(*logIn));
    ASSERT_TRUE(clickOn(Role::PasswordText, [](const QString&) { return true; }, "the password box"));
    ASSERT_TRUE(session.type(QStringLiteral("Secret#1")));
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Log In")), "Log In"));
    const std::optional<DesktopSession::Window> screen = session.waitForWindow(QStringLiteral("E-file My Forms"), kShowMs);
    ASSERT_TRUE(screen) << "no e-file screen came";
    ASSERT_TRUE(session.activate(*screen));
    ASSERT_TRUE(clickOn(Role::RadioButton, reads(QStringLiteral("Single Payer")), "Single Payer"));
    ASSERT_TRUE(ChooseInTheListBeside(hands, session, program, QStringLiteral("Select the form"), QStringLiteral("1099-MISC")));
    ASSERT_TRUE(ChooseInTheListBeside(hands, session, program, QStringLiteral("Select Payer:"), QStringLiteral("Demo")));

    const QString chosen = QStringLiteral("1 E-filed recipient(s) selected.");
    const auto resetIt = [&]() -> ::testing::AssertionResult {
        if (auto clicked = clickOn(Role::PushButton, reads(QStringLiteral("Reset")), "Reset"); !clicked)
            return clicked;
        return clickOn(Role::PushButton, reads(QStringLiteral("Yes")), "Yes");
    };
    ASSERT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("Oak Street")), "Oak Street's e-filed return"));
    ASSERT_TRUE(captionShows(chosen));
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        resetIt, QStringLiteral("could not be reset"),
        {QStringLiteral("The e-filed returns could not be reset; nothing was changed.")}));
    // The mark stays, and the lists still show the return chosen.
    EXPECT_EQ(storedEfiled(), QStringLiteral("1"));
    EXPECT_TRUE(captionShows(chosen)) << reader.namesOf(programName(), Role::Label).join(u" | ").toStdString();

    // The other program gone, the same clicks reset it: the lists show it among those to e-file.
    ASSERT_TRUE(resetIt());
    EXPECT_TRUE(eventuallyEquals([&] { return storedEfiled(); }, QStringLiteral("0")));
    EXPECT_TRUE(captionShows(QStringLiteral("3 Recipients"))) << reader.namesOf(programName(), Role::Label).join(u" | ").toStdString();

    // The e-file screen closed, as a user closes it before File > Exit.
    ASSERT_TRUE(closeTheWindow(*screen));
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedEfiled(), QStringLiteral("0"));
}

// E-File > Create an E-file Account, for a data file without one: Step 1's email and
// password, which the service finds an account of.
TEST_F(EfileServiceOnADesktop, AnAccountFoundButRefusedStaysAtStep1AndTheSameClickStoresItOnceTheReadEnds)
{
    ASSERT_TRUE(onDataFile({{QStringLiteral("DELETE FROM EfileAccount"), {}}}));
    const auto stored = [&] {
        return storedValue(QStringLiteral("SELECT Efile_EMAIL || '|' || IFNULL(UserID, '') FROM EfileAccount"));
    };
    ASSERT_TRUE(openTheEfileMenusFirstItem());
    const std::optional<DesktopSession::Window> account
        = session.waitForWindow(QStringLiteral("Create E-File Account"), kShowMs);
    ASSERT_TRUE(account) << "no account screen came";
    ASSERT_TRUE(session.activate(*account));
    ASSERT_TRUE(clickOn(ScreenReader::onLine(Role::Text, QStringLiteral("Email:")), "the email box"));
    ASSERT_TRUE(session.type(QStringLiteral("ann@example.com")));
    ASSERT_TRUE(clickOn(ScreenReader::onLine(Role::PasswordText, QStringLiteral("Password:")), "the password box"));
    ASSERT_TRUE(session.type(QStringLiteral("Secret#1")));
    ASSERT_TRUE(clickOn(ScreenReader::onLine(Role::PasswordText, QStringLiteral("Confirm Password:")), "the confirming box"));
    ASSERT_TRUE(session.type(QStringLiteral("Secret#1")));
    ASSERT_TRUE(program.handled());
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(Role::PushButton, reads(QStringLiteral("Continue to Next Step")), "Continue to Next Step"); },
        QStringLiteral("was not stored"), {QStringLiteral("Your e-file account was found, but it was not stored.")}));
    // Nothing is stored and the screen stays at Step 1.
    EXPECT_EQ(stored(), QStringLiteral("(none)"));
    EXPECT_TRUE(session.shows(QStringLiteral("Create E-File Account")));
    EXPECT_FALSE(session.shows(QStringLiteral("Log In to E-file")));

    // The other program gone, the same click stores the account and hands over to the log-in.
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Continue to Next Step")), "Continue to Next Step"));
    const std::optional<DesktopSession::Window> logIn = session.waitForWindow(QStringLiteral("Log In to E-file"), kShowMs);
    ASSERT_TRUE(logIn) << "no log-in came";
    EXPECT_EQ(stored(), QStringLiteral("ann@example.com|") + QString::fromLatin1(kUserId));
    ASSERT_TRUE(session.activate(*logIn));
    ASSERT_TRUE(press({QStringLiteral("Escape")}));
    ASSERT_TRUE(eventually([&] { return !session.windows().contains(*logIn); })) << "the log-in stays";

    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(stored(), QStringLiteral("ann@example.com|") + QString::fromLatin1(kUserId));
}

// Utilities > Import Prior Year Payer & Recipient Data, on last year's data file (its key
// in last year's settings) of two payers, recorded as found and not rolled over yet.
class RollOverOnADesktop : public RefusedCommandsOnADesktop {
protected:
    void beforeStart() override
    {
        const QString lastYear = inProgramFolder(QStringLiteral("W2014.mdb"));
        const QByteArray key = QByteArrayLiteral("last year's key");
        IniSettings(PriorProgramTitle()).SaveSetting(QStringLiteral("Settings"), QStringLiteral("Database Password"),
                                                    QString::fromLatin1(key));
        ASSERT_TRUE(DataFile::Create(lastYear, key, SchemaRegistry::instance()));
        FakePrompter prompter;
        DBObj last(prompter);
        last.SetKey(key);
        last.DatabaseName(lastYear);
        ASSERT_TRUE(last.OpenDB());
        for (const auto& [id, tin, name] :
             {std::tuple{40, "86-1234567", "Cole Supply"}, std::tuple{41, "86-7654321", "Dale Co"}})
            ASSERT_EQ(last.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, E_SSN, NAME) VALUES (?, ?, '', ?)"),
                                   {id, QString::fromLatin1(tin), QString::fromLatin1(name)}, QStringLiteral("last year")),
                      0);
        last.CloseDB();
        ASSERT_TRUE(onDataFile({{QStringLiteral("DELETE FROM PriorVersionLocation"), {}},
                                {QStringLiteral("INSERT INTO PriorVersionLocation VALUES (?, ?, 'Not Now')"),
                                 {PriorProgramTitle(), lastYear}}}));
    }
    // Cole Supply as the data file holds it, and the roll-over's record.
    QString stored() const
    {
        return storedValue(QStringLiteral("SELECT COUNT(*) FROM COMPANY WHERE COMP_ID = '86-1234567'")) + QLatin1Char('|')
               + storedValue(QStringLiteral("SELECT Status FROM PriorVersionLocation"));
    }
};

TEST_F(RollOverOnADesktop, ARollOverRefusedBringsNoPayerInAndTheSameClickRollsItOverOnceTheReadEnds)
{
    ASSERT_TRUE(program.activateMain());
    ASSERT_TRUE(press({QStringLiteral("alt+u"), QStringLiteral("Down"), QStringLiteral("Return")}));
    const std::optional<DesktopSession::Window> screen
        = session.waitForWindow(QStringLiteral("Prior Year Data Import"), kShowMs);
    ASSERT_TRUE(screen) << "no roll-over screen opened";
    ASSERT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("86-1234567")), "Cole Supply's line"));
    ASSERT_EQ(stored(), QStringLiteral("0|Not Now"));
    ASSERT_TRUE(refusedWhileAnotherProgramReads(
        [&] { return clickOn(Role::PushButton, reads(QStringLiteral("Import")), "Import"); },
        QStringLiteral("could not be imported"),
        {QStringLiteral("The prior year data could not be imported. The current data has not been changed.")}));
    EXPECT_EQ(stored(), QStringLiteral("0|Not Now"));
    EXPECT_FALSE(labelShows(QStringLiteral("has been imported")));

    // The other program gone, the same click rolls the payer over.
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Import")), "Import"));
    EXPECT_TRUE(answerTheMessage(QStringLiteral("Payer: Cole Supply has been imported.")));
    EXPECT_EQ(stored(), QStringLiteral("1|Imported"));

    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Close")), "Close"));
    ASSERT_TRUE(eventually([&] { return !session.windows().contains(*screen); })) << "the roll-over screen stays";
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(stored(), QStringLiteral("1|Imported"));
}

} // namespace
