#include "frmTaxPrinter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "EntryGuard.h"
#include "Printers.h"
#include "Prompter.h"
#include "Settings.h"
#include "TaxPrinterChoice.h"

frmTaxPrinter::frmTaxPrinter(Settings& settings, const Printers& printers, Prompter& prompter, QString& taxPrinter,
                             QWidget* parent)
    : QDialog(parent), m_settings(settings), m_printers(printers), m_prompter(prompter), m_taxPrinter(taxPrinter)
{
    setObjectName(QStringLiteral("frmTaxPrinter"));
    setWindowTitle(QStringLiteral("Printer For Tax Forms Printing"));
    setAutoFillBackground(true);
    QPalette orange = palette();
    orange.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
    setPalette(orange);

    cboPrinters = new QComboBox(this);
    cboPrinters->setObjectName(QStringLiteral("cboPrinters"));
    cboPrinters->setEditable(true);
    cboPrinters->setInsertPolicy(QComboBox::NoInsert);
    EntryGuard::AsTyped(*cboPrinters);
    cboPrinters->setMaxVisibleItems(16);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* label = new QLabel(QStringLiteral("&Printer for the tax forms:"), this);
    label->setBuddy(cboPrinters);
    lblPdf = new QLabel(QStringLiteral("\"%1\" saves the forms as a PDF file.").arg(Printers::pdfPrinterName()), this);
    lblPdf->setObjectName(QStringLiteral("lblPdf"));
    lblPdf->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(cboPrinters);
    layout->addWidget(lblPdf);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    connect(cmdOK, &QPushButton::clicked, this, &frmTaxPrinter::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTaxPrinter::cmdCancel_Click);
    Form_Load();
}

void frmTaxPrinter::Form_Load()
{
    const TaxPrinterChoice::Offer offer = TaxPrinterChoice::OfferPrinters(m_settings, m_printers);
    cboPrinters->addItems(offer.names);
    lblPdf->setVisible(offer.names.contains(Printers::pdfPrinterName()));
    if (offer.found) {
        m_taxPrinter = offer.preselected;
        cboPrinters->setCurrentIndex(cboPrinters->findText(offer.preselected, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else {
        cboPrinters->setCurrentIndex(-1);
        cboPrinters->setEditText(QString());
    }
}

void frmTaxPrinter::cmdOK_Click()
{
    const std::optional<QString> chosen =
        TaxPrinterChoice::Confirm(cboPrinters->currentText(), m_printers.names(), m_taxPrinter);
    if (!chosen) {
        m_prompter.msgBox(TaxPrinterChoice::EmptyChoiceMessage());
        return;
    }
    m_taxPrinter = *chosen;
    m_settings.SaveSetting(TaxPrinterChoice::SettingsSection(), TaxPrinterChoice::SettingKey(), m_taxPrinter);
    accept();
}

void frmTaxPrinter::cmdCancel_Click()
{
    reject();
}

void ShowTaxPrinterDialog(Settings& settings, const Printers& printers, Prompter& prompter, QString& taxPrinter,
                          QWidget* parent)
{
    frmTaxPrinter dialog(settings, printers, prompter, taxPrinter, parent);
    dialog.exec();
}
