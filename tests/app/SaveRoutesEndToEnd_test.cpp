// What the main window's screens carry from one to the next and what the navigator's
// Save lets through: the real main window, navigator panel and entry screens over a
// payer and its recipient.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "AmountBox.h"
#include "FormTypes.h"
#include "HealthEntryFixture.h"
#include "TaxFormItems.h"
#include "frm1096.h"

namespace {

QString entryItemOf(const QString& formKey)
{
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Procedure == TaxFormProcedure::Entry && item.FormKey == formKey)
            return item.Control;
    }
    return QString();
}

class SaveRoutesEndToEnd : public HealthEntryEndToEnd {
protected:
    // Tax Forms > the form's item; the payer chosen in the navigator when `payer` says so.
    QWidget* open(const QString& formKey, bool payer)
    {
        const QString item = entryItemOf(formKey);
        if (item.isEmpty())
            return nullptr;
        window->menuItem(item)->trigger();
        settle();
        if (payer && !choosePayer(1))
            return nullptr;
        return window->findChild<QWidget*>(QStringLiteral("frm") + formKey);
    }
};

// The 1096 opened after a screen whose navigator holds no payer takes none: not the
// payer an earlier navigator had.
TEST_F(SaveRoutesEndToEnd, ATransmittalOpenedWithoutAChosenPayerCarriesNoOlderOne)
{
    loadWithNavigator();
    ASSERT_NE(open(QStringLiteral("1099MISC"), true), nullptr);
    ASSERT_TRUE(panel()->navigator().State().payerShown());
    ASSERT_NE(open(QStringLiteral("1099INT"), false), nullptr);
    ASSERT_FALSE(panel()->navigator().State().payerShown());
    prompter.shown.clear();

    window->menuItem(QStringLiteral("mnu1096"))->trigger();
    settle();
    auto* form = window->findChild<frm1096*>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(panel()->navigator().State().payerKey);
    EXPECT_EQ(panel()->navigator().State().payerText, NavigatorState::selectPayerText());
    EXPECT_EQ(form->box(QStringLiteral("txtPayer"))->text(), QString());
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("1. Select your Payer/Company from the list on the left.\r\n"
                                                       "2. Choose the Tax Form for which you want to view the 1096 "
                                                       "Summary from the boxes below.")});
}

// The same after a transmittal that did carry a payer: a 1096 opened with the payer,
// then a form left at "Select Payer", then the 1096 again carries no payer.
TEST_F(SaveRoutesEndToEnd, ATransmittalAfterAnotherCarriesNoOlderPayer)
{
    loadWithNavigator();
    ASSERT_NE(open(QStringLiteral("1099MISC"), true), nullptr);
    window->menuItem(QStringLiteral("mnu1096"))->trigger();
    settle();
    ASSERT_TRUE(panel()->navigator().State().payerKey);
    ASSERT_NE(open(QStringLiteral("1099INT"), false), nullptr);
    ASSERT_FALSE(panel()->navigator().State().payerShown());
    prompter.shown.clear();

    window->menuItem(QStringLiteral("mnu1096"))->trigger();
    settle();
    EXPECT_FALSE(panel()->navigator().State().payerKey);
    EXPECT_EQ(panel()->navigator().State().payerText, NavigatorState::selectPayerText());
}

// The navigator's Save runs the entry screen's check, and every form's check refuses an
// amount box that holds no amount or too many digits, forms with a check of their own
// too; the box is not left first, so its leave rule has not run.
TEST_F(SaveRoutesEndToEnd, TheNavigatorsSaveRefusesABoxThatHoldsNoAmount)
{
    const struct {
        const char* formKey;
        const char* amountBox;
    } rows[] = {{"W2G", "txtAmt"}, {"3922", "txtBox3"}, {"1098T", "txtTuition"}, {"1098E", "txtInterest"},
                {"1099MISC", "txtRent"}};
    loadWithNavigator();
    screenSized(*window);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.formKey);
        QWidget* screen = open(QString::fromLatin1(row.formKey), true);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(panel()->lstEmployee->count(), 0);
        pick(panel()->lstEmployee, 0);
        for (const QString& typed : {QStringLiteral("12..5"), QStringLiteral("12345678901")}) {
            SCOPED_TRACE(typed.toStdString());
            auto* amount = screen->findChild<QLineEdit*>(QString::fromLatin1(row.amountBox));
            ASSERT_NE(amount, nullptr);
            activate(amount);
            amount->setFocus(Qt::TabFocusReason);
            QTest::qWait(0);
            amount->selectAll();
            QTest::keyClicks(amount, typed);
            prompter.shown.clear();
            QTest::mouseClick(panel()->cmdSave, Qt::LeftButton);
            settle();
            const QString expected = typed.contains(QLatin1String(".."))
                ? NotAnAmountMessage().text
                : QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99.");
            ASSERT_FALSE(shownTexts().isEmpty());
            EXPECT_EQ(shownTexts().first(), expected);
            const FormType* type = FormTypes::byKey(QString::fromLatin1(row.formKey));
            ASSERT_NE(type, nullptr);
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM [") + type->Table + QLatin1Char(']')).toInt(), 0);
        }
        closeLettingEditsGo(frameOf(screen));
    }
}

} // namespace
