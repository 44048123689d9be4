#include "DialogPrinterChooser.h"
#include "FixedPrinters.h"
#include "SystemPrinters.h"

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>

#include <gtest/gtest.h>

TEST(DialogPrinterChooser, CancelAnswersNoPrinter)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            dialog->reject();
        }
    });
    timer->start();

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
