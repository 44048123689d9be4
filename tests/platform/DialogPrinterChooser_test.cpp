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

TEST(SystemPrinters, TheDefaultIsAnInstalledPrinterOrNone)
{
    SystemPrinters printers;
    const QString defaultName = printers.defaultName();
    EXPECT_TRUE(defaultName.isEmpty() || printers.names().contains(defaultName));
}
