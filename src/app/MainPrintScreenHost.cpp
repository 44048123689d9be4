#include "MainPrintScreenHost.h"

#include <QLineEdit>

#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "PendingCommands.h"
#include "frmMain.h"

QString MainPrintScreenHost::formCaption() const
{
    return gFormCaption;
}

void MainPrintScreenHost::setFormCaption(const QString& key)
{
    gFormCaption = key;
}

QString MainPrintScreenHost::formLink() const
{
    return gFormLink;
}

void MainPrintScreenHost::setFormLink(const QString& key)
{
    gFormLink = key;
}

QString MainPrintScreenHost::payerIndexText() const
{
    return m_main.txtCompIndex->text();
}

void MainPrintScreenHost::setPayerIndexText(const QString& text)
{
    m_main.setCompanyIndex(text);
}

void MainPrintScreenHost::setCurrentPayer(const QString& text)
{
    gCurrentPayer = text;
}

QString MainPrintScreenHost::filingMethod1096() const
{
    return g1096FilingMethod;
}

QString MainPrintScreenHost::filingMethodW3() const
{
    return gW3FilingMethod;
}

void MainPrintScreenHost::setFilingMethods(const QString& letter)
{
    g1096FilingMethod = letter;
    gW3FilingMethod = letter;
}

void MainPrintScreenHost::showLayoutNotes(const LayoutNotes& notes)
{
    ShowLayoutNotes(&m_main, notes);
}

void MainPrintScreenHost::closeLayoutNotes()
{
    CloseLayoutNotes(&m_main);
}

QString MainPrintScreenHost::taxPrinter() const
{
    return gTaxPrinter;
}
