#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Printers;
class Settings;

// The printer the tax forms go to, chosen once and remembered in the per-user setting
// "Tax Form Printer" of section "Settings".
namespace TaxPrinterChoice {

QString SettingsSection();
QString SettingKey();

// What the choice offers when it opens: the installed printers in the system's order,
// and the remembered printer (the default printer when nothing is remembered) when it
// is still installed; `found` is false when it is not, and the choice then keeps the
// current tax-form printer.
struct Offer {
    QStringList names;
    QString preselected;
    bool found = false;
};
Offer OfferPrinters(const Settings& settings, const Printers& printers);

// The tax-form printer after OK with `typed` in the list's text: the installed printer of
// that name (names compare case-sensitively), or `current` when none carries it. No value
// when there is nothing to store: the text is empty, or it names no printer while no
// tax-form printer has been chosen yet.
std::optional<QString> Confirm(const QString& typed, const QStringList& installed, const QString& current);

// "Please select a printer that you \r\nwould like to use for Tallyform for 2015."
QString EmptyChoiceMessage();

} // namespace TaxPrinterChoice
