/*
 * Offers the installed printers with the remembered one preselected, and turns the text typed by
 * the user into the printer name to store.
 */
#include "TaxPrinterChoice.h"

#include "AppInfo.h"
#include "Printers.h"
#include "Settings.h"

namespace TaxPrinterChoice {

QString SettingsSection()
{
    return QStringLiteral("Settings");
}

QString SettingKey()
{
    return QStringLiteral("Tax Form Printer");
}

Offer OfferPrinters(const Settings& settings, const Printers& printers)
{
    Offer offer;
    // The default printer is only the fallback for a missing setting; a remembered printer that is
    // no longer installed is not replaced by it.
    const QString remembered = settings.GetSetting(SettingsSection(), SettingKey(), printers.defaultName());
    offer.names = printers.names();
    for (const QString& name : offer.names) {
        if (!remembered.isEmpty() && name == remembered) {
            offer.preselected = name;
            offer.found = true;
        }
    }
    return offer;
}

std::optional<QString> Confirm(const QString& typed, const QStringList& installed, const QString& current)
{
    if (typed.isEmpty())
        return std::nullopt;
    // With "A" and "B" installed and "B" current, typing "A" gives "A", while typing "a" keeps
    // "B".
    if (installed.contains(typed, Qt::CaseSensitive))
        return typed;
    // A name no printer carries keeps the printer chosen before; with none chosen there
    // is nothing worth remembering.
    if (current.isEmpty())
        return std::nullopt;
    return current;
}

QString EmptyChoiceMessage()
{
    return QStringLiteral("Please select a printer that you ") + QStringLiteral("\r\n")
           + QStringLiteral("would like to use for ") + AppInfo::title() + QStringLiteral(".");
}

} // namespace TaxPrinterChoice
