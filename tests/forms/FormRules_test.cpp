// Rules every registered return form states in its row and the shared screen keeps for
// each of them: the update that needs a payer name and a recipient TIN, what each clear
// empties, the list line of a new recipient. A new form is covered by its row.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <memory>

#include "EntryScreenFixture.h"
#include "EntryScreens.h"
#include "ReturnRecord.h"

namespace {

const QString kTin = QStringLiteral("212-34-5678");
const QString kPayerTin = QStringLiteral("12-3456789");

class FormRules : public ReturnDataFile {
protected:
    // The screen of a registered form on the shared entry screen, beside a navigator
    // with payer 5, recipient 3 and return 1 chosen.
    std::unique_ptr<EntryScreenWidget> make(const EntryScreenRow& row)
    {
        std::unique_ptr<EntryScreenWidget> screen(dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr)));
        if (!screen)
            return screen;
        navigator.state = NavigatorState();
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        navigator.state.formKey = screen->form().FormKey;
        navigator.state.persId = 3;
        navigator.state.clientId = 1;
        screen->AttachNavigator(&navigator);
        return screen;
    }

    // Return 1 of recipient 3 at payer 5 stored with its payer name and TIN, the
    // recipient on file, and a 1099-MISC of the same payer and recipient beside it.
    void storeReturn(const ReturnForm& form)
    {
        exec(QStringLiteral("DELETE FROM Person"));
        insertRow(QStringLiteral("Person"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", kTin}, {"Comp_ID", kPayerTin}});
        for (const QString& table : {form.Table, QStringLiteral("1099MISC")})
            exec(QStringLiteral("DELETE FROM [") + table + u']');
        QVariantMap stored{{form.PayerKeyColumn, 5}, {form.RecipientKeyColumn, 3}, {form.RecordColumn, "1"}};
        stored.insert(form.Boxes->boundBox(form.TinBox)->Column, kTin);
        stored.insert(form.Boxes->boundBox(form.PayerNameBox)->Column, QStringLiteral("Acme Supply"));
        if (const Box* payerTin = form.Boxes->boundBox(form.PayerTinBox))
            stored.insert(payerTin->Column, kPayerTin);
        insertRow(form.Table, stored);
        if (form.Table != u"1099MISC")
            addReturn(5, 3, QStringLiteral("1"), kTin, {{"P_NAME", "Acme Supply"}});
    }

    CountingNavigator navigator;
};

// A form whose update needs the payer name and the recipient TIN writes nothing with
// either empty: no row of its own, no copy into another form of the payer, no moved TIN.
TEST_F(FormRules, AnUpdateThatNeedsAPayerNameAndATinWritesNothingWithoutThem)
{
    int guarded = 0;
    for (const EntryScreenRow& row : EntryScreenRows()) {
        if (!row.OwnBoxes.isEmpty())
            continue;
        std::unique_ptr<EntryScreenWidget> screen = make(row);
        ASSERT_NE(screen, nullptr) << row.FormKey.toStdString();
        const ReturnForm& form = screen->form();
        if (form.UpdateRequires.isEmpty())
            continue;
        ++guarded;
        for (const QString& required : form.UpdateRequires) {
            SCOPED_TRACE(QString(form.FormKey + u' ' + required).toStdString());
            storeReturn(form);
            screen->SetTin(form.FormKey == u"W2C" ? QStringLiteral("3") : kTin);
            screen->BindRecord();
            ASSERT_EQ(screen->boxText(form.TinBox), kTin);
            screen->setBoxText(required, QString());
            EXPECT_FALSE(screen->Update());
            const QString payerName = form.Boxes->boundBox(form.PayerNameBox)->Column;
            const QString tin = form.Boxes->boundBox(form.TinBox)->Column;
            EXPECT_EQ(rows(QStringLiteral("SELECT ") + payerName + QStringLiteral(", ") + tin
                           + QStringLiteral(" FROM ") + form.quotedTable()),
                      (QList<QVariantList>{{QStringLiteral("Acme Supply"), kTin}}));
            if (form.Table != u"1099MISC") {
                EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_SSN FROM [1099MISC]")),
                          (QList<QVariantList>{{QStringLiteral("Acme Supply"), kTin}}));
            }
            EXPECT_EQ(count(QStringLiteral("SQLErrors")), 0);
        }
    }
    EXPECT_GE(guarded, 15);
}

} // namespace
