#pragma once

// The return forms of the registry as the end-to-end tests over every form meet them:
// one row per form (the box typed as its amount and what it shows, what else must be
// typed or picked before a save, what its own frame shows of the payer and the
// recipient), and the main window with its navigator over payer 1 and its recipient 1.

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "EntryScreens.h"
#include "HealthEntryFixture.h"
#include "TaxFormItems.h"
#include "frm1095B.h"
#include "frm1095C.h"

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
inline const std::vector<std::pair<const char*, const char*>> k1095Recipient = {
    {"txt_SSN", "212-34-5678"}, {"txt_LName", "Lee"}, {"txt_City", "Ottawa"}, {"txt_Postal", "CANADA K1A 0B1"}};

inline void pickCode(QWidget* screen, const char* list, int index)
{
    auto* box = screen->findChild<QComboBox*>(QString::fromLatin1(list));
    ASSERT_NE(box, nullptr) << list;
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

inline const FormRow kRows[] = {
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

inline const FormRow* rowOf(const QString& formKey)
{
    for (const FormRow& row : kRows) {
        if (formKey == QLatin1String(row.formKey))
            return &row;
    }
    return nullptr;
}

inline QString menuItemOf(const QString& formKey)
{
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Procedure == TaxFormProcedure::Entry && item.FormKey == formKey)
            return item.Control;
    }
    return QString();
}

class EveryFormFixture : public HealthEntryEndToEnd {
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

    // What the row picks first, then its amount and its other boxes typed as the user
    // types them, each left with Tab.
    void typeTheRow(QWidget* screen, const FormRow& row)
    {
        if (row.picked) {
            activate(screen);
            row.picked(screen);
            settle();
        }
        std::vector<std::pair<const char*, const char*>> typed = row.alsoTyped;
        typed.insert(typed.begin(), {row.amountBox, row.amountKeys});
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
    }
};

// The form keys of the registry, in its order.
inline QList<QString> registeredForms()
{
    QList<QString> keys;
    for (const EntryScreenRow& row : EntryScreenRows())
        keys << row.FormKey;
    return keys;
}

