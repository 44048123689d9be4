#pragma once

#include <QDialog>

class Printers;
class Prompter;
class QComboBox;
class QLabel;
class QPushButton;
class Settings;
class QWidget;

// "Printer For Tax Forms Printing": the installed printers and the PDF printer, with
// the remembered one chosen. Opening it already makes the remembered printer the tax-form printer; OK makes
// the chosen one so and remembers it, Cancel stores nothing.
class frmTaxPrinter : public QDialog {
    Q_OBJECT
public:
    // `taxPrinter` is the program's tax-form printer, updated in place.
    frmTaxPrinter(Settings& settings, const Printers& printers, Prompter& prompter, QString& taxPrinter,
                  QWidget* parent = nullptr);

    QComboBox* cboPrinters;
    QLabel* lblPdf;   // what the PDF printer does, while it is offered
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void Form_Load();

    Settings& m_settings;
    const Printers& m_printers;
    Prompter& m_prompter;
    QString& m_taxPrinter;
};

// Shows the tax-form printer choice modally over `parent`.
void ShowTaxPrinterDialog(Settings& settings, const Printers& printers, Prompter& prompter, QString& taxPrinter,
                          QWidget* parent);
