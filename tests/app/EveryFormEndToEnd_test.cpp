// Every registered return form from the main window to the data file and back, as a
// new user meets it: the form opened from its menu item, the payer and a recipient on
// file chosen in the navigator, an amount typed and saved, the return loaded back from
// the finished list.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <set>

#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "EntryScreenWidget.h"
#include "EntryScreens.h"
#include "HealthEntryFixture.h"
#include "TaxFormItems.h"
#include "frm1095B.h"
#include "frm1095C.h"

namespace {

// One form's row: the box typed as its amount and what it shows once typed and loaded
// back, the boxes that have to be filled before it can be saved, and what its own
// screen shows of the payer and the recipient when its boxes are not the shared ones.
struct FormRow {
    const char* formKey;
    const char* amountBox;
    const char* amountKeys;
    const char* amountShown;
    std::vector<std::pair<const char*, const char*>> alsoTyped = {};
    // What the user picks first on a screen with code lists of its own.
    std::function<void(QWidget* screen)> picked = {};
    // The questions the save asks, each answered Yes.
    QStringList saveQuestions = {};
    // A screen with a frame of its own: what its payer and recipient boxes show once the
    // recipient is picked (the shared screens show what their form's roles name).
    std::vector<std::pair<const char*, const char*>> ownBlocks = {};
};

// The payer and recipient as the 1095 screens show them: the city, state and postal
// code apart, the recipient's country and postal code in one box without the comma
// the tidy after a load takes out.
const std::vector<std::pair<const char*, const char*>> k1095Recipient = {
    {"txt_SSN", "212-34-5678"}, {"txt_LName", "Lee"}, {"txt_City", "Ottawa"}, {"txt_Postal", "CANADA K1A 0B1"}};

void pickCode(QWidget* screen, const char* list, int index)
{
    auto* box = screen->findChild<QComboBox*>(QString::fromLatin1(list));
    ASSERT_NE(box, nullptr) << list;
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

const FormRow kRows[] = {
    {"1099MISC", "txtRent", "100", "100.00"},
    {"1099B", "txtBox1D", "100", "100.00"},
    {"1099R", "txtGrossDist", "100", "100.00", {{"txt2a", "100"}, {"txt7", "7"}}},
    {"1099OID", "txtInterest", "100", "100.00"},
    {"1099Q", "txtGross", "100", "100.00"},
    {"1099DIV", "txtDividends", "100", "100.00"},
    {"1099INT", "txtInterest", "100", "100.00"},
    {"1099A", "txtBalance", "100", "100.00", {{"txtDate", "03152015"}, {"txtDesc1", "LOT 4"}}},
    {"1099C", "txtDebt", "100", "100.00", {{"txtDate", "03152015"}}},
    {"1099CAP", "txtAggregate", "100", "100.00", {{"txtDate", "03152015"}}},
    {"1099G", "txtUnemployment", "100", "100.00"},
    {"1099LTC", "txtLTCBenefit", "100", "100.00",
     {{"txtINS_SSN", "212345678"}, {"txtINS_Name", "Pat Lee"}, {"txtDate", "03152015"}}},
    {"1099MSA", "txtDistribution", "100", "100.00"},
    {"W2", "txt1", "100", "100.00"},
    {"5498ESA", "txtESA", "100", "100.00"},
    {"5498MSA", "txtMSA", "100", "100.00"},
    {"1099PATR", "txtPatDividends", "100", "100.00"},
    {"1099S", "txtProceeds", "100", "100.00", {{"txtDate", "03152015"}}},
    {"1098", "txtInterest", "100", "100.00"},
    // Employer-sponsored coverage names its employer; the holder is covered in March.
    {"1095B", "txtCompEIN", "361234567", "36-1234567", {},
     [](QWidget* screen) {
         pickCode(screen, "cboCode", 2);
         auto* form = static_cast<frm1095B*>(screen);
         form->tab1095B->setCurrentIndex(1);
         QTest::qWait(0);
         QTest::mouseClick(form->grid()->cellOfLine(23, 3), Qt::LeftButton);
         form->tab1095B->setCurrentIndex(0);
     },
     {},
     {{"txtIssuerName", "Acme Supply"}, {"txtIssuerCity", "Springfield"}, {"txtIssuerPostal", "62704"}}},
    {"W2C", "txt_1b", "100", "100.00", {}, {}, {QStringLiteral("Is this W-2C completed?")}},
    {"3921", "txtSharePrice", "100", "100.00",
     {{"txtFMV", "120"}, {"txtDate", "01152015"}, {"txtDateExercised", "03152015"}, {"txtShares", "10"}}},
    {"3922", "txtBox3", "100", "100.00",
     {{"txtBox1", "01152015"}, {"txtBox2", "03152015"}, {"txtBox7", "03162015"}, {"txtBox6", "10"}}},
    {"1098E", "txtInterest", "100", "100.00"},
    {"1098T", "txtTuition", "100", "100.00"},
    {"5498", "txtIRA", "100", "100.00"},
    {"W2G", "txtAmt", "100", "100.00", {{"txtDate", "03152015"}}},
    // Its cost for all twelve months follows an offer of coverage.
    {"1095C", "txtCostAll", "100", "100.00", {},
     [](QWidget* screen) {
         static_cast<frm1095C*>(screen)->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1B"));
     },
     {},
     {{"txtCompName", "Acme Supply "}, {"txtCompCity", "Springfield"}, {"txtCompPostal", "62704"}}},
};

const FormRow* rowOf(const QString& formKey)
{
    for (const FormRow& row : kRows) {
        if (formKey == QLatin1String(row.formKey))
            return &row;
    }
    return nullptr;
}

QString menuItemOf(const QString& formKey)
{
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Procedure == TaxFormProcedure::Entry && item.FormKey == formKey)
            return item.Control;
    }
    return QString();
}

class EveryFormEndToEnd : public HealthEntryEndToEnd, public ::testing::WithParamInterface<QString> {
protected:
    QWidget* entryScreen(const QString& formKey) const
    {
        return window->findChild<QWidget*>(QStringLiteral("frm") + formKey);
    }

    // Tax Forms > the form's item, then the payer chosen in the navigator.
    QWidget* openForThePayer(const QString& formKey)
    {
        const QString item = menuItemOf(formKey);
        if (item.isEmpty())
            return nullptr;
        window->menuItem(item)->trigger();
        settle();
        if (!choosePayer(1))
            return nullptr;
        return entryScreen(formKey);
    }

    QLineEdit* boxOf(QWidget* screen, const QString& name) const { return screen->findChild<QLineEdit*>(name); }
};

// The table has a row for every return form the registry knows, and none for a form it
// does not.
TEST(EveryFormTable, HoldsARowForEveryRegisteredReturnForm)
{
    std::set<QString> registered;
    for (const EntryScreenRow& row : EntryScreenRows()) {
        registered.insert(row.FormKey);
        EXPECT_NE(rowOf(row.FormKey), nullptr) << "no row for " << row.FormKey.toStdString();
    }
    for (const FormRow& row : kRows)
        EXPECT_EQ(registered.count(QString::fromLatin1(row.formKey)), 1u) << row.formKey << " is not registered";
}

TEST_P(EveryFormEndToEnd, APayerAndARecipientAreChosenAndAnAmountIsSavedAndLoadedBack)
{
    const QString formKey = GetParam();
    const FormRow* row = rowOf(formKey);
    ASSERT_NE(row, nullptr) << "no row for " << formKey.toStdString();
    loadWithNavigator();
    screenSized(*window);
    QWidget* screen = openForThePayer(formKey);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(panel()->lstEmployee->count(), 0);
    prompter.shown.clear();

    pick(panel()->lstEmployee, 0);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    std::vector<std::pair<QString, QString>> blocks;
    QString tinBox = QStringLiteral("txt_SSN");
    if (auto* shared = dynamic_cast<EntryScreenWidget*>(screen)) {
        const ReturnForm& form = shared->form();
        tinBox = form.TinBox;
        blocks = {{form.PayerNameBox, "Acme Supply"},
                  {form.PayerCityLineBox, "Springfield, IL 62704"},
                  {form.TinBox, "212-34-5678"},
                  {form.LastNameBox, "Lee"},
                  {form.CityLineBox, "Ottawa, ON K1A 0B1 CANADA"}};
    } else {
        for (const auto& pairs : {row->ownBlocks, k1095Recipient}) {
            for (const auto& [box, text] : pairs)
                blocks.emplace_back(QString::fromLatin1(box), QString::fromLatin1(text));
        }
    }
    ASSERT_FALSE(blocks.empty());
    for (const auto& [name, text] : blocks) {
        if (name.isEmpty())
            continue;
        QLineEdit* box = boxOf(screen, name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        EXPECT_EQ(box->text().toStdString(), text.toStdString()) << name.toStdString();
    }

    if (row->picked) {
        activate(screen);
        row->picked(screen);
        settle();
    }
    QLineEdit* amount = boxOf(screen, QString::fromLatin1(row->amountBox));
    ASSERT_NE(amount, nullptr) << row->amountBox;
    std::vector<std::pair<const char*, const char*>> typed = row->alsoTyped;
    typed.insert(typed.begin(), {row->amountBox, row->amountKeys});
    for (const auto& [name, keys] : typed) {
        QLineEdit* box = boxOf(screen, QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        activate(box);
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(keys));
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::qWait(0);
    }
    EXPECT_EQ(amount->text().toStdString(), row->amountShown);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    auto* save = screen->findChild<QPushButton*>(QStringLiteral("cmdSave"));
    ASSERT_NE(save, nullptr);
    for (qsizetype i = 0; i < row->saveQuestions.size(); ++i)
        prompter.answers.enqueue(MsgResult::Yes);
    QTest::mouseClick(save, Qt::LeftButton);
    settle();
    EXPECT_EQ(shownTexts(), row->saveQuestions);
    prompter.shown.clear();
    prompter.answers.clear();

    // Opened again from the menu, the return comes back from the finished list.
    screen = openForThePayer(formKey);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(panel()->lstFinishedW2->count(), 1);
    pick(panel()->lstFinishedW2, 0);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    amount = boxOf(screen, QString::fromLatin1(row->amountBox));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text().toStdString(), row->amountShown);
    ASSERT_NE(boxOf(screen, tinBox), nullptr);
    EXPECT_EQ(boxOf(screen, tinBox)->text(), QStringLiteral("212-34-5678"));
}

QList<QString> registeredForms()
{
    QList<QString> keys;
    for (const EntryScreenRow& row : EntryScreenRows())
        keys << row.FormKey;
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryFormEndToEnd, ::testing::ValuesIn(registeredForms()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
