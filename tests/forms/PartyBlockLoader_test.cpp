// The hand-over loads of every registered return form: the payer load and the payer and
// recipient load read only the columns their form has boxes for, and put each into the
// box of its role.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <memory>

#include "EntryScreenFixture.h"
#include "EntryScreens.h"

namespace {

const QString kTin = QStringLiteral("212-34-5678");

class PartyBlockLoaderTest : public ReturnDataFile {
protected:
    // The entry screen of a registered form, on the navigator's payer 5 and recipient 3.
    std::unique_ptr<EntryScreenWidget> screenOf(const QString& formKey, CountingNavigator& navigator)
    {
        std::unique_ptr<EntryScreenWidget> screen;
        for (const EntryScreenRow& row : EntryScreenRows()) {
            if (row.FormKey == formKey)
                screen.reset(dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr)));
        }
        if (!screen)
            return screen;
        navigator.state.payerKey = 5;
        navigator.state.formKey = formKey;
        navigator.state.persId = 3;
        screen->AttachNavigator(&navigator);
        return screen;
    }

    // The navigator's hand-over row of payer 5 and recipient 3, every column filled.
    void handOver()
    {
        exec(QStringLiteral("DELETE FROM TempInfo"));
        insertRow(QStringLiteral("TempInfo"),
                  {{"CompanyID", 5}, {"Comp_ID", "12-3456789"}, {"Name", "Acme Supply"}, {"E_Name2", "Payroll"},
                   {"Address1", "1 Main St"}, {"Address2", "Suite 9"}, {"City", "Springfield"}, {"State", "IL"},
                   {"Zip", "62704"}, {"Phone", "(217) 555-0100"}, {"SSN", kTin}, {"PersID", 3}, {"FName", "Pat"},
                   {"MName", "Q"}, {"LName", "Smith"}, {"Suffix", "JR"}, {"EE_Name2", "Trustee"},
                   {"EE_Address1", "2 Elm St"}, {"EE_Address2", "Apt 4"}, {"EE_City", "Peoria"},
                   {"EE_State", "IL"}, {"EE_Zip", "61602"}, {"CONTROLID", "A-77"}});
    }
};

// Every box a role names is on the screen, and the loads fill each of them from the
// hand-over row without a message: a form without an account box, a second name line
// or a suffix (the W-2G) loads its winner as the others load their recipients.
TEST_F(PartyBlockLoaderTest, EveryFormLoadsThePayerAndRecipientIntoTheBoxesOfItsRoles)
{
    int forms = 0;
    for (const EntryScreenRow& row : EntryScreenRows()) {
        if (!row.OwnBoxes.isEmpty())
            continue;
        SCOPED_TRACE(row.FormKey.toStdString());
        // The W-2C reads its employer and employee from their own rows, not the hand-over.
        const bool handedOver = row.FormKey != u"W2C";
        std::unique_ptr<EntryScreenWidget> screen(dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr)));
        ASSERT_NE(screen, nullptr);
        const ReturnForm& form = screen->form();
        for (const QString& role : form.roleBoxes())
            EXPECT_NE(screen->control(role), nullptr) << role.toStdString();
        if (!handedOver)
            continue;
        CountingNavigator navigator;
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        navigator.state.formKey = form.FormKey;
        navigator.state.persId = 3;
        screen->AttachNavigator(&navigator);
        handOver();
        prompter.shown.clear();

        // What each role's box shows after the load.
        const bool secondStreetBox = !form.Address2Box.isEmpty() && form.Boxes->boundBox(form.Address2Box);
        const QList<std::pair<const QString*, QString>> payer{
            {&form.PayerTinBox, "12-3456789"},   {&form.PayerNameBox, "Acme Supply"},
            {&form.PayerName2Box, "Payroll"},    {&form.PayerAddress1Box, "1 Main St"},
            {&form.PayerAddress2Box, "Suite 9"}, {&form.PayerCityLineBox, "Springfield, IL 62704"},
            {&form.PayerPhoneBox, "(217) 555-0100"}, {&form.PayerKeyBox, "5"},
        };
        const QList<std::pair<const QString*, QString>> recipient{
            {&form.TinBox, kTin},
            {&form.FirstNameBox, "Pat"},
            {&form.MiddleBox, "Q"},
            {&form.LastNameBox, "Smith"},
            {&form.SuffixBox, "JR"},
            {&form.Name2Box, "Trustee"},
            {&form.AddressBox, secondStreetBox ? "2 Elm St" : "2 Elm St Apt 4"},
            {&form.Address2Box, secondStreetBox ? "Apt 4" : ""},
            {&form.CityLineBox, "Peoria, IL 61602"},
            {&form.RecipientKeyBox, "3"},
            {&form.AccountBox, "A-77"},
        };
        auto expectShown = [&](const QList<std::pair<const QString*, QString>>& roles) {
            for (const auto& [role, text] : roles) {
                if (role->isEmpty())
                    continue;
                EXPECT_EQ(screen->boxText(*role).toStdString(), text.toStdString()) << role->toStdString();
            }
        };

        screen->FullClear();
        screen->LoadPayer();
        EXPECT_TRUE(shown().isEmpty()) << shown().join(QStringLiteral(" | ")).toStdString();
        expectShown(payer);

        screen->FullClear();
        screen->SetTin(kTin);
        screen->LoadRecipient();
        EXPECT_TRUE(shown().isEmpty()) << shown().join(QStringLiteral(" | ")).toStdString();
        expectShown(payer);
        expectShown(recipient);
        ++forms;
    }
    EXPECT_GT(forms, 20);
}

// A payer with an SSN and no EIN: a 1099's payer box shows the SSN, the W-2's box b only
// ever an EIN, so it stays empty (and the W-2's check asks for one).
TEST_F(PartyBlockLoaderTest, APayerWithoutAnEinShowsItsSsnOnA1099AndNothingInTheW2BoxB)
{
    const QList<std::pair<QString, QString>> cases{{"1099MISC", "123-45-6789"}, {"W2", ""}};
    for (const auto& [formKey, shownTin] : cases) {
        SCOPED_TRACE(formKey.toStdString());
        CountingNavigator navigator;
        std::unique_ptr<EntryScreenWidget> screen = screenOf(formKey, navigator);
        ASSERT_NE(screen, nullptr);
        handOver();
        exec(QStringLiteral("UPDATE TempInfo SET Comp_ID = '', E_SSN = '123-45-6789'"));
        screen->FullClear();
        screen->LoadPayer();
        EXPECT_EQ(screen->boxText(screen->form().PayerTinBox).toStdString(), shownTin.toStdString());
        screen->FullClear();
        screen->SetTin(kTin);
        screen->LoadRecipient();
        EXPECT_EQ(screen->boxText(screen->form().PayerTinBox).toStdString(), shownTin.toStdString());
    }
}

// The payer's hand-over shows the 1099-R localities and the 1099-OID descriptions with
// their apostrophes, as a record load does.
TEST_F(PartyBlockLoaderTest, TheHandOverShowsLocalitiesAndDescriptionsWithTheirApostrophes)
{
    const QList<std::pair<QString, QStringList>> cases{{"1099R", {"txt14_1", "txt14_2"}},
                                                       {"1099OID", {"txtDesc1", "txtDesc2"}}};
    for (const auto& [formKey, boxes] : cases) {
        SCOPED_TRACE(formKey.toStdString());
        CountingNavigator navigator;
        std::unique_ptr<EntryScreenWidget> screen = screenOf(formKey, navigator);
        ASSERT_NE(screen, nullptr);
        handOver();
        for (const QString& box : boxes)
            screen->setBoxText(box, QStringLiteral("O\"K"));
        screen->LoadPayer();
        for (const QString& box : boxes)
            EXPECT_EQ(screen->boxText(box).toStdString(), "O'K") << box.toStdString();
    }
}

} // namespace
