/*
 * Drives the printer dialog without showing it, over fake settings, prompter and printer list. The
 * tests call its button handlers directly, then read the combo box, the dialog result, the stored
 * setting and taxPrinter, the string the dialog writes its choice to. The choice is first made
 * during construction, so settings and taxPrinter have to be prepared before the dialog is built.
 * One table test calls the decision behind OK without a dialog.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "FakePrompter.h"
#include "FakeSettings.h"
#include "FixedPrinters.h"
#include "TaxPrinterChoice.h"
#include "frmTaxPrinter.h"

namespace {

const QString Key = QStringLiteral("Settings/Tax Form Printer");

struct TaxPrinterDialog : ::testing::Test {
    FakeSettings settings;
    FakePrompter prompter;
    // Two names differ only in case, so a lookup ignoring case would stop at index 1 when "forms"
    // at index 2 is wanted.
    FixedPrinters printers{{QStringLiteral("Office"), QStringLiteral("Forms"), QStringLiteral("forms")},
                           QStringLiteral("Office")};
    // No printer in the list has this name, so finding it afterwards proves the dialog left the
    // string alone.
    QString taxPrinter = QStringLiteral("earlier");
};

TEST_F(TaxPrinterDialog, WithoutASettingTheDefaultPrinterIsChosenAsSoonAsItOpens)
{
    frmTaxPrinter dialog(settings, printers, prompter, taxPrinter);
    EXPECT_EQ(dialog.cboPrinters->count(), 3);
    EXPECT_EQ(dialog.cboPrinters->currentText(), QStringLiteral("Office"));
    EXPECT_EQ(taxPrinter, QStringLiteral("Office"));
    // Cancel does not bring "earlier" back: the choice made on opening stays in taxPrinter, and
    // only the setting remains unwritten.
    dialog.cmdCancel_Click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(taxPrinter, QStringLiteral("Office"));
    EXPECT_FALSE(settings.values.contains(Key));
}

TEST_F(TaxPrinterDialog, ARememberedPrinterNoLongerInstalledIsNotChosenAndKeepsTheEarlierOne)
{
    settings.values.insert(Key, QStringLiteral("Gone"));
    frmTaxPrinter dialog(settings, printers, prompter, taxPrinter);
    EXPECT_EQ(dialog.cboPrinters->count(), 3);
    // A stored name that matches nothing leaves the box empty; the default printer steps in only
    // when no setting exists.
    EXPECT_TRUE(dialog.cboPrinters->currentText().isEmpty());
    EXPECT_EQ(taxPrinter, QStringLiteral("earlier"));
}

TEST_F(TaxPrinterDialog, NamesDifferingInCaseAreDifferentPrinters)
{
    settings.values.insert(Key, QStringLiteral("forms"));
    frmTaxPrinter dialog(settings, printers, prompter, taxPrinter);
    EXPECT_EQ(dialog.cboPrinters->currentIndex(), 2);
    EXPECT_EQ(taxPrinter, QStringLiteral("forms"));
    dialog.cboPrinters->setCurrentIndex(1);
    dialog.cmdOK_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(taxPrinter, QStringLiteral("Forms"));
    EXPECT_EQ(settings.values.value(Key), QStringLiteral("Forms"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(TaxPrinterDialog, AnEmptyChoiceAsksAgainAndStoresNothing)
{
    settings.values.insert(Key, QStringLiteral("Gone"));
    frmTaxPrinter dialog(settings, printers, prompter, taxPrinter);
    dialog.cmdOK_Click();
    // Asserted rather than expected, because the lines below index the first message.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("Please select a printer that you \r\nwould like to use for Tallyform for 2015."));
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKOnly);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.values.value(Key), QStringLiteral("Gone"));
}

// A machine without a printer offers the PDF printer, labelled, and chooses it.
TEST_F(TaxPrinterDialog, WithoutAPrinterThePdfPrinterIsOfferedAndLabelled)
{
    FixedPrinters none{{Printers::pdfPrinterName()}, Printers::pdfPrinterName()};
    frmTaxPrinter dialog(settings, none, prompter, taxPrinter);
    EXPECT_EQ(dialog.cboPrinters->count(), 1);
    EXPECT_EQ(dialog.cboPrinters->currentText(), Printers::pdfPrinterName());
    EXPECT_EQ(taxPrinter, Printers::pdfPrinterName());
    // isHidden() reports an explicit hide, whereas isVisible() would be false for any child of a
    // dialog that was never shown.
    EXPECT_FALSE(dialog.lblPdf->isHidden());
    EXPECT_TRUE(dialog.lblPdf->text().contains(QStringLiteral("PDF file")));
    dialog.cmdOK_Click();
    EXPECT_EQ(settings.values.value(Key), Printers::pdfPrinterName());
    // The setting now holds the PDF printer's name from the OK above, yet the label stays hidden
    // because this list has real printers.
    frmTaxPrinter withPrinters(settings, printers, prompter, taxPrinter);
    EXPECT_TRUE(withPrinters.lblPdf->isHidden());
}

TEST(TaxPrinterConfirm, TheChosenPrinterAfterOK)
{
    const QStringList installed{QStringLiteral("Office"), QStringLiteral("Forms")};
    struct Case {
        const char* typed;
        const char* current;
        std::optional<QString> chosen;
    };
    // An empty typed name yields nothing even with "Office" current, while an unmatched one such
    // as "Nowhere" falls back to "Office".
    const Case cases[] = {
        {"Forms", "Office", QStringLiteral("Forms")},
        {"Forms", "", QStringLiteral("Forms")},
        // A typed name no printer carries keeps the printer chosen before.
        {"Nowhere", "Office", QStringLiteral("Office")},
        {"forms", "Office", QStringLiteral("Office")},
        // ... and with none chosen before there is nothing to remember.
        {"Nowhere", "", std::nullopt},
        {"", "Office", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaxPrinterChoice::Confirm(QString::fromUtf8(c.typed), installed, QString::fromUtf8(c.current)),
                  c.chosen)
            << c.typed << " / " << c.current;
    }
}

TEST_F(TaxPrinterDialog, ATypedNameMatchingNoPrinterWithNoneChosenShowsTheEmptyChoiceMessage)
{
    taxPrinter.clear();
    // The unmatched setting keeps the default printer from being chosen on opening; otherwise
    // taxPrinter would be "Office" and "Nowhere" would fall back to it without a message.
    settings.values.insert(Key, QStringLiteral("Gone"));
    frmTaxPrinter dialog(settings, printers, prompter, taxPrinter);
    dialog.cboPrinters->setEditText(QStringLiteral("Nowhere"));
    dialog.cmdOK_Click();
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(taxPrinter.isEmpty());
    EXPECT_EQ(settings.values.value(Key), QStringLiteral("Gone"));
}

} // namespace
