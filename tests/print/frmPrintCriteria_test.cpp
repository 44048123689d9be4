/*
 * Drives the report criteria screen by setting a combo box's item and then calling that box's
 * click handler, as a user's pick would. The tests read back which later choices are enabled, the
 * boxes that hold the picked keys and texts, and the payer position handed to the setCompIndex
 * hook. The choices run from report kind through payer, recipient and form to sort and print, and
 * the handlers must be called in that order for a later list to hold its items.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPushButton>

#include "PayerDataFile.h"
#include "frmPrintCriteria.h"

namespace {

class PrintCriteriaScreen : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        // The stored double quote is shown as an apostrophe in the list, "Zed's Shop".
        addPayer(5, QStringLiteral("Zed\"s Shop"), QStringLiteral("12-3456789"));
        addPayer(123456, QStringLiteral("Able Co"), QString(), QStringLiteral("111-22-3333"));
        // The empty first name leaves its separators behind: the item reads "Widgets  Inc" with
        // two spaces.
        insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 654321}, {"SSN", "98-7654321"},
                                             {"LNAME", "Widgets"}, {"FNAME", ""}, {"NAME2", "Inc"}});
        frmPrintCriteria::Hooks hooks;
        hooks.setCompIndex = [this](int position) { compIndex = position; };
        // Built after the rows are stored, since the payer list is already filled when the
        // constructor returns.
        screen = std::make_unique<frmPrintCriteria>(db, prompter, nullptr, hooks);
    }
    // Takes the first item that begins with the text, so it cannot reach the second of two items
    // that read alike. Setting the index in code does not emit the combo box's activated signal,
    // which is why callers run the click handler themselves. A missing item fails the test but
    // does not stop it.
    void pick(QComboBox* box, const QString& startsWith)
    {
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).startsWith(startsWith)) {
                box->setCurrentIndex(i);
                return;
            }
        }
        ADD_FAILURE() << "no item " << startsWith.toStdString();
    }
    void kind(const char* text)
    {
        pick(screen->cboReports, QString::fromLatin1(text));
        screen->cboReports_Click();
    }
    void payer(const char* startsWith)
    {
        pick(screen->cboPayer, QString::fromLatin1(startsWith));
        screen->cboPayer_Click();
    }
    // Enabled states of payer, recipient, form, sort and View / Print.
    QString states() const
    {
        // One digit per control in the order of the list below: "10011" means payer open,
        // recipient and form closed, sort and View / Print open.
        QString s;
        for (QWidget* w : {static_cast<QWidget*>(screen->cboPayer), static_cast<QWidget*>(screen->cboRecipient),
                           static_cast<QWidget*>(screen->cboTaxForms), static_cast<QWidget*>(screen->cboSort),
                           static_cast<QWidget*>(screen->cmdPreview)})
            s += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    std::unique_ptr<frmPrintCriteria> screen;
    // Starts at a value no pick reports, so a hook that was not called cannot pass for the -1 of
    // "All Payers".
    int compIndex = -99;
};

TEST_F(PrintCriteriaScreen, OpensWithOnlyTheReportKindToChoose)
{
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Payers & Recipients Reports"));
    EXPECT_EQ(screen->cboReports->currentText(), QStringLiteral("Select Report"));
    EXPECT_EQ(screen->cboSort->currentText(), QStringLiteral("Select Sort Option"));
    EXPECT_EQ(states(), QStringLiteral("00000"));
    // Before any pick the key is -1; picking "All Payers" makes it 0.
    EXPECT_EQ(screen->txtPayerID->text(), QStringLiteral("-1"));
    EXPECT_EQ(screen->txtPayer->text(), QStringLiteral("ALL"));
}

TEST_F(PrintCriteriaScreen, EachPickOpensTheNextChoice)
{
    // A Summary Report of all payers needs a form before it can print: "10100" turns into "10111".
    // For one recipient it can print at once, and sort stays closed even after a form pick:
    // "11101" both times.
    const struct {
        const char* kind;
        const char* payer;       // null: no payer pick
        const char* recipient;   // null: no recipient pick
        bool form;
        const char* states;
    } cases[] = {
        {"Master Database Report", nullptr, nullptr, false, "00011"},
        {"Payer/Recipient Report", nullptr, nullptr, false, "10000"},
        {"Payer/Recipient Report", "All Payers", nullptr, false, "10011"},
        {"Summary Report", nullptr, nullptr, false, "10000"},
        {"Summary Report", "All Payers", nullptr, false, "10100"},
        {"Summary Report", "All Payers", nullptr, true, "10111"},
        {"Totals Report", "12-3456789", nullptr, false, "11000"},
        {"Totals Report", "12-3456789", "All Recipients", false, "11111"},
        {"Summary Report", "12-3456789", "98-7654321", false, "11101"},
        {"Summary Report", "12-3456789", "98-7654321", true, "11101"},
    };
    // All rows run on the same screen, so a row also shows that a new report kind closes what the
    // row before had opened: "10011" falls back to "10000" when Summary Report is picked.
    for (const auto& c : cases) {
        kind(c.kind);
        if (c.payer)
            payer(c.payer);
        if (c.recipient) {
            pick(screen->cboRecipient, QString::fromLatin1(c.recipient));
            screen->cboRecipient_Click();
        }
        if (c.form) {
            pick(screen->cboTaxForms, QStringLiteral("1099-MISC"));
            screen->cboTaxForms_Click();
        }
        EXPECT_EQ(states(), QString::fromLatin1(c.states))
            << c.kind << " " << (c.payer ? c.payer : "-") << " " << (c.recipient ? c.recipient : "-") << " " << c.form;
    }
}

// The items show the TIN and the name; their keys are the items' data, never text.
TEST_F(PrintCriteriaScreen, PayerItemsCarryTheirKeysWhateverTheirTin)
{
    EXPECT_EQ(screen->cboPayer->itemText(0), QStringLiteral("All Payers"));
    // Names line up at the same column: 11 characters and two spaces here, 10 characters and three
    // spaces in the next item.
    EXPECT_EQ(screen->cboPayer->itemText(1), QStringLiteral("111-22-3333  Able Co"));
    EXPECT_EQ(screen->cboPayer->itemText(2), QStringLiteral("12-3456789   Zed's Shop"));
    EXPECT_EQ(screen->cboPayer->itemData(2).toLongLong(), 5);
    // The list drops down wide enough for its widest item.
    EXPECT_GE(screen->cboPayer->view()->minimumWidth(), screen->cboPayer->view()->sizeHintForColumn(0));

    kind("Summary Report");
    payer("111-22-3333");
    EXPECT_EQ(screen->txtPayerID->text(), QStringLiteral("123456"));
    // The picked payer reads from its beginning, and the payer text is its name line.
    EXPECT_EQ(screen->cboPayer->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(screen->txtPayer->text(), QStringLiteral("111-22-3333  Able Co"));
    // The position leaves out "All Payers": item 1 of the box is position 0, and "All Payers"
    // itself gives -1.
    EXPECT_EQ(compIndex, 0);
    // This payer has no recipients, so "NONE" stands where "All Recipients" would.
    EXPECT_EQ(screen->cboRecipient->itemText(0), QStringLiteral("NONE"));
    EXPECT_EQ(screen->cboTaxForms->itemText(0), QStringLiteral("1095-B"));

    payer("All Payers");
    EXPECT_EQ(screen->txtPayerID->text(), QStringLiteral("0"));
    EXPECT_EQ(compIndex, -1);

    kind("Totals Report");
    payer("12-3456789");
    EXPECT_EQ(screen->txtPayerID->text(), QStringLiteral("5"));
    EXPECT_EQ(screen->txtPayer->text(), QStringLiteral("12-3456789   Zed's Shop"));
    EXPECT_EQ(screen->cboPayer->lineEdit()->cursorPosition(), 0);
    // The form list follows the report kind: it began with 1095-B under Summary Report.
    EXPECT_EQ(screen->cboTaxForms->itemText(0), QStringLiteral("1098"));
    EXPECT_EQ(screen->cboTaxForms->count(), 25);
}

// Of two payers under one TIN whose items begin alike, the one picked is the one the
// reports are of.
TEST_F(PrintCriteriaScreen, ThePayerPickedStaysPickedThoughAnEarlierOneReadsAlike)
{
    addPayer(6, QStringLiteral("Zed\"s Shop"), QStringLiteral("12-3456789"));
    frmPrintCriteria::Hooks hooks;
    hooks.setCompIndex = [this](int position) { compIndex = position; };
    // The screen from SetUp filled its list before payer 6 was stored, so a new one is needed.
    screen = std::make_unique<frmPrintCriteria>(db, prompter, nullptr, hooks);
    kind("Totals Report");
    // The later of the two items that read alike.
    int later = -1;
    // Runs to the end without a break so that the last match wins: with "All Payers", Able Co and
    // the two alike, that is item 3.
    for (int i = 0; i < screen->cboPayer->count(); ++i) {
        if (screen->cboPayer->itemText(i) == QStringLiteral("12-3456789   Zed's Shop"))
            later = i;
    }
    ASSERT_GT(later, 1);
    ASSERT_EQ(screen->cboPayer->itemText(later - 1), screen->cboPayer->itemText(later));
    // The key comes from the item itself, so the test does not depend on which of payers 5 and 6
    // is listed later.
    const QString key = screen->cboPayer->itemData(later).toString();
    // Set by index, because pick() would stop at the earlier item. A lookup by text or TIN in the
    // handler would then show the wrong key or position.
    screen->cboPayer->setCurrentIndex(later);
    screen->cboPayer_Click();
    EXPECT_EQ(screen->txtPayerID->text(), key);
    EXPECT_EQ(compIndex, later - 1);
}

TEST_F(PrintCriteriaScreen, ARecipientPickTakesItsWholeTinAndKey)
{
    kind("Summary Report");
    payer("12-3456789");
    ASSERT_EQ(screen->cboRecipient->itemText(0), QStringLiteral("All Recipients"));
    EXPECT_EQ(screen->cboRecipient->itemText(1), QStringLiteral("98-7654321 :  Widgets  Inc"));
    pick(screen->cboRecipient, QStringLiteral("98-7654321"));
    screen->cboRecipient_Click();
    EXPECT_EQ(screen->txtTIN->text(), QStringLiteral("98-7654321"));
    EXPECT_EQ(screen->txtPersID->text(), QStringLiteral("654321"));
    pick(screen->cboRecipient, QStringLiteral("All Recipients"));
    screen->cboRecipient_Click();
    // As with payers, the choice of all is key 0, replacing the 654321 of the earlier pick.
    EXPECT_EQ(screen->txtPersID->text(), QStringLiteral("0"));
}

TEST_F(PrintCriteriaScreen, ARecipientlessPayerClosesTheFormChoice)
{
    kind("Summary Report");
    payer("111-22-3333");
    pick(screen->cboRecipient, QStringLiteral("NONE"));
    screen->cboRecipient_Click();
    // Picking "NONE" opens nothing further, so no report can be viewed or printed for this payer
    // under this kind.
    EXPECT_EQ(states(), QStringLiteral("11000"));
    EXPECT_EQ(screen->cboTaxForms->currentText(), QStringLiteral("Select Form"));
}

} // namespace
