#include "DialogPrinterChooser.h"
#include "FixedPrinters.h"
#include "SystemPrinters.h"

#include <QApplication>
#include <QPrintDialog>

#include <gtest/gtest.h>

#include "WindowShowWatch.h"

TEST(DialogPrinterChooser, CancelAnswersNoPrinter)
{
    WhenModalShown<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });

    DialogPrinterChooser chooser;
    const PrinterChooser::Choice choice =
        chooser.choose(FixedPrinters({QStringLiteral("Laser")}, QStringLiteral("Laser")), QString(), 2);
    EXPECT_TRUE(choice.printer.isEmpty());
}

// The list always ends with the PDF printer, so even a machine without a printer has
// a default one among the listed printers.
TEST(SystemPrinters, ThePdfPrinterIsAlwaysListedAndTheDefaultIsListed)
{
    SystemPrinters printers;
    ASSERT_FALSE(printers.names().isEmpty());
    EXPECT_EQ(printers.names().last(), Printers::pdfPrinterName());
    EXPECT_EQ(printers.names().count(Printers::pdfPrinterName()), 1);
    EXPECT_TRUE(printers.names().contains(printers.defaultName()));
}
