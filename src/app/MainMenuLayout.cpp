/*
 * Builds the main window's menu bar as a tree of plain MenuEntry values and finds entries in it by
 * control name. Small helpers make items, separators and menus, and buildMenuBar joins them in
 * display order. Captions of the tax forms come from the TaxFormItems table, the others are
 * written here. No widgets are made: the tree only describes the menus. It is built on first
 * request and never changed afterwards, so references and pointers into it stay valid until the
 * program ends.
 */
#include "MainMenuLayout.h"

#include <initializer_list>
#include <utility>

#include "AppInfo.h"
#include "TaxFormItems.h"

namespace {

// Takes a QString so that captions put together at run time, such as those with the product name,
// can be used beside the literal ones.
MenuEntry item(const char* control, const QString& caption)
{
    MenuEntry entry;
    entry.Control = QString::fromLatin1(control);
    entry.Caption = caption;
    return entry;
}

// Literal captions are read as Latin-1, so a character outside that set needs the QString
// overload.
MenuEntry item(const char* control, const char* caption)
{
    return item(control, QString::fromLatin1(caption));
}

// An item the definition keeps hidden and disabled.
MenuEntry hiddenItem(const char* control, const char* caption)
{
    MenuEntry entry = item(control, caption);
    entry.Visible = false;
    entry.Enabled = false;
    return entry;
}

// The "-" caption is what isSeparator tests. The control name plays no part in that, but lets
// FindMenuEntry reach the separator.
MenuEntry separator(const char* control)
{
    return item(control, "-");
}

// An entry counts as a menu only through its items: with an empty list, isMenu would be false and
// the result an ordinary item.
MenuEntry menu(const char* control, const char* caption, QList<MenuEntry> items)
{
    MenuEntry entry = item(control, caption);
    entry.Items = std::move(items);
    return entry;
}

// Each name passed here must be in the TaxFormItems table, because the entry found is used at once
// for its caption.
MenuEntry taxFormItem(const char* control)
{
    const TaxFormItem* form = TaxFormItemByControl(QString::fromLatin1(control));
    Q_ASSERT(form);
    return item(control, form->Caption);
}

QList<MenuEntry> taxFormItems(std::initializer_list<const char*> controls)
{
    QList<MenuEntry> items;
    for (const char* control : controls)
        items.append(taxFormItem(control));
    return items;
}

MenuEntry taxFormsMenu()
{
    QList<MenuEntry> items;
    // The group headings are ordinary items, visible and enabled like the forms below them, and
    // not submenus.
    items.append(item("mnuNonEmpForm", "Nonemployee Forms:"));
    items += taxFormItems({"mnu1098", "mnu1098E", "mnu1098T"});
    items.append(separator("mnuSepTax1"));
    // The order given here is the order in the menu. Lookup compares names with case, so
    // FindMenuEntry finds "MNU1099LTC" only in that spelling.
    items += taxFormItems({"mnu1099A", "mnu1099B", "mnu1099C", "mnu1099CAP", "mnu1099DIV", "mnu1099G", "mnu1099INT",
                           "MNU1099LTC", "mnu1099MISC", "mnu1099OID", "mnu1099PATR", "mnu1099Q", "mnu1099R",
                           "mnu1099S", "mnu1099MSA"});
    items.append(separator("mnuSepTax2"));
    items.append(taxFormItem("mnuW2G"));
    items.append(separator("mnuSepTax3"));
    items += taxFormItems({"mnu3921", "mnu3922"});
    items.append(separator("mnuSepTax4"));
    items += taxFormItems({"mnu5498", "mnu5498ESA", "mnu5498MSA"});
    items.append(separator("mnuSepTax5"));
    items.append(item("mnuEmpForms", "Employee Forms:"));
    items += taxFormItems({"mnuW2", "mnuW2C"});
    items.append(separator("mnuSepTax6"));
    items.append(item("mnuACA", "Affordable Care Act (ACA) Forms:"));
    items += taxFormItems({"mnu1095B", "mnu1095C"});
    items.append(separator("mnuSepTax7"));
    items.append(item("mnuTransmittalForms", "Transmittal Forms:"));
    items += taxFormItems({"mnu1094B", "mnu1094C", "mnu1096", "mnuW3", "mnuW3C"});
    return menu("mnuTaxForm", "Tax Forms", items);
}

QList<MenuEntry> buildMenuBar()
{
    const QString product = AppInfo::productName();
    QList<MenuEntry> bar;
    bar.append(menu("mnuFile", "File", {item("mnuExit", "Exit")}));

    MenuEntry toolbar = item("mnuVtool", "&Toolbar");
    MenuEntry statusBar = item("mnuVstatus", "&StatusBar");
    // The loop goes through pointers to change the two entries themselves, and must run before the
    // View menu takes its copies of them.
    for (MenuEntry* entry : {&toolbar, &statusBar}) {
        entry->Checkable = true;
        entry->Checked = true;
    }
    MenuEntry view = menu("mnuView", "&View", {toolbar, statusBar});
    // The flags are set on the menu alone. Its items keep their own, so FindMenuEntry("mnuVtool")
    // gives an entry with Visible true although the menu around it is hidden.
    view.Visible = false;
    view.Enabled = false;
    bar.append(view);

    bar.append(menu("mnuData", "Payers && Recipients",
                    {item("mnuMasterFiles", "Manage Payers && Recipients"),
                     item("mnuPayeeErr", "View Import Error List"), hiddenItem("mnuComp", "Co&mpany/Payer"),
                     hiddenItem("mnuEmploy", "&Employee/Payee"),
                     hiddenItem("mnuPayeeTemplate", "Employee/Payee List Template")}));
    bar.append(taxFormsMenu());

    MenuEntry popup = menu("Menu", "Menu", {item("pop1099A", "1099-A")});
    // Only hidden: unlike the View menu, this one stays enabled.
    popup.Visible = false;
    bar.append(popup);

    bar.append(menu("mnuPrint", "Print Forms", {item("mnuTaxPrint", "Print Tax Forms")}));
    bar.append(menu("mnuEfile", "E-File",
                    {item("mnuEfileAccount", "Create an E-file Account"),
                     item("mnuElectronicFiling", "E-file My Forms"),
                     item("mnuEfileProgress", "Submit Forms In Progress"),
                     item("mnuEfileSite", "Check Status of E-filed Forms"),
                     item("mnuEfileSettings", "E-file Account Settings"), item("mnuBenefit", "Benefits of E-file")}));
    bar.append(menu("mnuReports", "Reports", {item("mnuPayerInfo", "Run Payers && Recipients Reports")}));

    // Built ahead of the Utilities menu because its flags must be changed before it is copied in
    // as that menu's last entry, where its own items make it a submenu.
    MenuEntry outsource = menu("mnuOutSource", "Import Outsource Data ",
                               {item("mnuW2SW", "Other 1099/&W2 Software"),
                                item("mnuExcelTemplate", "Create MS Excel Template"),
                                hiddenItem("mnuRepairErr", "Repair Outsource Error Files")});
    outsource.Visible = false;
    outsource.Enabled = false;
    // A hidden entry is not a dead command: mnuCompact is hidden here, yet the backup steps in
    // ArchiveCommands.cpp call mnuCompact_Click directly.
    bar.append(menu("mnuMaintenance", "&Utilities",
                    {hiddenItem("mnuBak", "Backup Data"), hiddenItem("mnuRestore", "Restore Data"),
                     item("mnuBakRes", "Backup/Restore Database"), hiddenItem("mnuOpen", "Open Database"),
                     hiddenItem("mnuRepair", "Repair Database"), hiddenItem("mnuCompact", "Compact Database"),
                     separator("mnuDivider1"), item("mnuImportLastYear", "Import Prior Year Payer && Recipient Data"),
                     item("mnuImportCurrentYear", "Import Current Year Tax Forms"),
                     hiddenItem("mnuTestData", "Import &Test Data"), separator("mnuDivider2"),
                     item("mnuTaxPrinter", QStringLiteral("Printer Setup for ") + product + QStringLiteral(" Program")),
                     hiddenItem("mnuPrinter", "General Printer Setup"), separator("mnuDivider3"),
                     item("mnuUpdate", "Check For Updates"), separator("mnuDivider4"),
                     hiddenItem("mnuImportDemo", "Import QDX Demo Data"), outsource}));

    QList<MenuEntry> otherItems;
    // std::pair turns each literal into a const char*, which gives the three pairs one common type
    // although their texts differ in length.
    for (const auto& [control, caption] :
         {std::pair{"mnuCASS", "Export for Recipients Address Verification"},
          std::pair{"mnuTINcheck", "Export for Bulk TIN Matching"},
          std::pair{"mnuAboutOther", "About Other Services"}}) {
        MenuEntry entry = item(control, caption);
        // Disabled one by one, so enabling and showing the menu alone would still leave its items
        // greyed.
        entry.Enabled = false;
        otherItems.append(entry);
    }
    MenuEntry other = menu("mnuOtherServices", "Other Services", otherItems);
    other.Visible = false;
    other.Enabled = false;
    bar.append(other);

    bar.append(menu("mnuHelp", "Help",
                    {item("mnuCont", product + QStringLiteral(" User Guide")),
                     item("mnuTutorial", "On-Screen Instructions"), item("mnuVideo", "How-To Video"),
                     item("mnuInstructions", "Tax Form Instructions"),
                     item("mnuDeadlines", "Important Filing Deadlines"), item("mnuRequest", "Request for Extension"),
                     item("mnuAboutTallyform", "About This Program")}));
    return bar;
}

// Searches depth first: an entry is tested before its items, and those before its next sibling, so
// the first match in menu order wins. For "mnuW2SW" it passes the menus before Utilities, then
// that menu's items down to mnuOutSource, and finds it as the first item there. The result points
// into the list given and is valid only as long as that list is unchanged.
const MenuEntry* findIn(const QList<MenuEntry>& entries, const QString& control)
{
    for (const MenuEntry& entry : entries) {
        if (entry.Control == control)
            return &entry;
        if (const MenuEntry* found = findIn(entry.Items, control))
            return found;
    }
    return nullptr;
}

} // namespace

const QList<MenuEntry>& MainMenuBar()
{
    // Initialised once, at the first call, so the product name in the captions is the one read at
    // that moment.
    static const QList<MenuEntry> bar = buildMenuBar();
    return bar;
}

// Hidden and disabled entries are found too, so a caller must look at the flags itself.
const MenuEntry* FindMenuEntry(const QString& control)
{
    return findIn(MainMenuBar(), control);
}
