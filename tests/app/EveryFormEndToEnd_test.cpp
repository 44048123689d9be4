// Every registered return form from the main window to the data file and back, as a
// new user meets it: the form opened from its menu item, the payer and a recipient on
// file chosen in the navigator, an amount typed and saved, the return loaded back from
// the finished list.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <set>

#include "EntryScreenWidget.h"
#include "EveryFormRows.h"

namespace {

class EveryFormEndToEnd : public EveryFormFixture, public ::testing::WithParamInterface<QString> {};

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

    typeTheRow(screen, *row);
    QLineEdit* amount = boxOf(screen, QString::fromLatin1(row->amountBox));
    ASSERT_NE(amount, nullptr) << row->amountBox;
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

INSTANTIATE_TEST_SUITE_P(Registry, EveryFormEndToEnd, ::testing::ValuesIn(registeredForms()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
