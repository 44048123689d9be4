/*
 * Keeps a fixed table of instruction sheets and turns a caption, or a navigator key by way of a
 * caption, into a position in that table. Captions are the link between the two tables here, so
 * they must match to the letter. The open functions build a path, check that a file stands there,
 * and then either hand it to the shell or show a message that names the folder just checked. Both
 * tables are built on first use and stay unchanged afterwards.
 */
#include "InstructionSheets.h"

#include <QFileInfo>
#include <QHash>

#include "AppPath.h"
#include "Prompter.h"
#include "Shell.h"

namespace {

// The order of the rows is the numbering that callers get back as positions: "1094-B and 1095-B"
// is 0, "1099-MISC" is 12 and the hidden "1099-H" is 24. Inserting a row shifts the positions
// after it. Captions have to stay unique, since a look-up stops at the first match; file names may
// repeat.
QList<InstructionSheet> buildSheets()
{
    auto sheet = [](const char* caption, const char* file, int column, bool hidden = false) {
        return InstructionSheet{QString::fromLatin1(caption), QString::fromLatin1(file), column, hidden};
    };
    return {
        sheet("1094-B and 1095-B", "i109495b.pdf", 1),
        sheet("1094-C and 1095-C", "i109495c.pdf", 1),
        sheet("1096", "f1096.pdf", 1),
        sheet("1098", "i1098.pdf", 1),
        sheet("1098-E and 1098-T", "i1098e and 1098t.pdf", 1),
        sheet("1099-A and 1099-C", "i1099a and 1099c.pdf", 1),
        sheet("1099-B", "i1099b.pdf", 1),
        sheet("1099-CAP", "i1099cap.pdf", 1),
        sheet("1099-DIV", "i1099div.pdf", 2),
        sheet("1099-G", "i1099g.pdf", 2),
        sheet("1099-INT and 1099-OID", "i1099int.pdf", 2),
        sheet("1099-LTC", "i1099ltc.pdf", 2),
        sheet("1099-MISC", "i1099msc.pdf", 2),
        sheet("1099-PATR", "i1099patr.pdf", 2),
        sheet("1099-Q", "i1099q.pdf", 2),
        sheet("1099-R and 5498", "i1099r and 5498.pdf", 2),
        sheet("1099-S", "i1099s.pdf", 3),
        sheet("1099-SA and 5498-SA", "i1099sa and 5498sa.pdf", 3),
        sheet("3921 and 3922", "i3921 and 3922.pdf", 3),
        sheet("5498-ESA", "i5498esa.pdf", 3),
        sheet("W-2G", "iw2g.pdf", 3),
        sheet("W-2 and W-3", "iw2-w3-w2c-w3c.pdf", 3),
        sheet("W-2C and W-3C", "iw2-w3-w2c-w3c.pdf", 3),
        sheet("5498", "i1099r and 5498.pdf", 0, true),
        sheet("1099-H", "", 0, true),
    };
}

// Form-type key of the navigator -> caption of the option it selects.
const QHash<QString, QString>& preselection()
{
    // A key listed twice would keep the caption added last, because inserting into a QHash
    // replaces the earlier value.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> keys;
        auto add = [&](std::initializer_list<const char*> formKeys, const char* caption) {
            for (const char* key : formKeys)
                keys.insert(QString::fromLatin1(key), QString::fromLatin1(caption));
        };
        // W2 alone selects this option; W3 goes with the corrected forms below, although both
        // options name the same file.
        add({"W2"}, "W-2 and W-3");
        add({"W2C", "W3", "W3C"}, "W-2C and W-3C");
        add({"W2G"}, "W-2G");
        add({"1099A", "1099C"}, "1099-A and 1099-C");
        add({"1099B"}, "1099-B");
        add({"1099CAP"}, "1099-CAP");
        add({"1099DIV"}, "1099-DIV");
        add({"1099G"}, "1099-G");
        // Leads to the hidden row without a file, so opening it ends in the "There is no
        // instruction sheet" message.
        add({"1099H"}, "1099-H");
        add({"1099INT", "1099OID"}, "1099-INT and 1099-OID");
        add({"1099LTC"}, "1099-LTC");
        add({"1099MISC"}, "1099-MISC");
        add({"1099MSA", "5498MSA"}, "1099-SA and 5498-SA");
        add({"1099PATR"}, "1099-PATR");
        add({"1099Q"}, "1099-Q");
        add({"1099R"}, "1099-R and 5498");
        add({"1099S"}, "1099-S");
        add({"1098"}, "1098");
        add({"1098E", "1098T"}, "1098-E and 1098-T");
        add({"3921", "3922"}, "3921 and 3922");
        // Selects the hidden "5498" row rather than "1099-R and 5498"; both open the same file.
        add({"5498"}, "5498");
        add({"5498ESA"}, "5498-ESA");
        return keys;
    }();
    return table;
}

} // namespace

const QList<InstructionSheet>& InstructionSheets()
{
    // Held for the life of the program, so references to the list and its rows stay valid.
    static const QList<InstructionSheet> sheets = buildSheets();
    return sheets;
}

qsizetype InstructionSheetIndex(const QString& caption)
{
    const QList<InstructionSheet>& sheets = InstructionSheets();
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        // An exact comparison: case and spaces count.
        if (sheets.at(i).caption == caption)
            return i;
    }
    return -1;
}

qsizetype DefaultInstructionSheet()
{
    return InstructionSheetIndex(QStringLiteral("1099-MISC"));
}

qsizetype PreselectFormType(const QString& formCaption, qsizetype current)
{
    const auto found = preselection().constFind(formCaption);
    // An unknown key keeps `current`, but a known key whose caption has no row in the sheet list
    // gives -1. For example, "W3" finds "W-2C and W-3C", which is position 22.
    return found == preselection().constEnd() ? current : InstructionSheetIndex(*found);
}

QString InstructionsFolder()
{
    return AppPathSlash() + QStringLiteral("Instructions/");
}

QString InstructionSheetPath(const InstructionSheet& sheet)
{
    // Without this test, an option with no file would yield the path of the folder itself.
    return sheet.file.isEmpty() ? QString() : InstructionsFolder() + sheet.file;
}

QString SaveToOpenText(const QString& noun, const QString& file, const QString& folder)
{
    return QStringLiteral("Save the ") + noun + QStringLiteral(" as \"") + file + QStringLiteral("\" in ") + folder
        + QStringLiteral(" to open it from here.");
}

QString MissingInstructionSheetText(const InstructionSheet& sheet, const QString& irsAddress)
{
    QString text;
    if (sheet.file.isEmpty()) {
        text = QStringLiteral("There is no instruction sheet for ") + sheet.caption
            + QStringLiteral(" in this program.");
    } else {
        text = QStringLiteral("The instruction sheet for ") + sheet.caption + QStringLiteral(" (\"") + sheet.file
            + QStringLiteral("\") is not in the folder ") + InstructionsFolder() + QLatin1Char('.');
    }
    // An empty address drops this paragraph; the saving hint below depends only on the file name.
    if (!irsAddress.isEmpty()) {
        text += QStringLiteral("\n\nThe IRS publishes its instructions for tax year 2015 at ") + irsAddress
            + QLatin1Char('.');
    }
    if (!sheet.file.isEmpty())
        text += QLatin1Char('\n') + SaveToOpenText(QStringLiteral("sheet"), sheet.file, InstructionsFolder());
    return text;
}

bool OpenInstructionSheet(const InstructionSheet& sheet, Shell& shell, Prompter& prompter,
                          const QString& irsAddress)
{
    const QString path = InstructionSheetPath(sheet);
    // A folder that bears the sheet's name counts as missing too.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        prompter.msgBox(MissingInstructionSheetText(sheet, irsAddress), int(MsgIcon::Exclamation),
                        QStringLiteral("Tax Form Instructions"));
        return false;
    }
    shell.open(path);
    return true;
}

QString QuickHelpPath()
{
    return AppPathSlash() + QStringLiteral("QuickHelp.pdf");
}

void OpenQuickHelp(Shell& shell)
{
    // Unlike the sheets and the extension form, this path goes to the shell with no check that the
    // file exists.
    shell.open(QuickHelpPath());
}

QString ExtensionRequestFolder(const QString& programFolder)
{
    // Plain joining, so the slash must already be there: "C:/App/" gives "C:/App/Forms1/", while
    // "C:/App" would give "C:/AppForms1/".
    return programFolder + QStringLiteral("Forms1/");
}

QString MissingExtensionRequestText(const QString& programFolder)
{
    const QString folder = ExtensionRequestFolder(programFolder);
    return QStringLiteral("The IRS extension request form (\"") + kExtensionRequestFile
        + QStringLiteral("\") is not in the folder ") + folder
        + QStringLiteral(".\n\nThe form is published by the IRS and is not shipped with the program.\n")
        + SaveToOpenText(QStringLiteral("form"), kExtensionRequestFile, folder);
}

bool OpenExtensionRequest(Shell& shell, Prompter& prompter, const QString& programFolder)
{
    // Built from the same folder function as the message, so the user is told to save the form
    // exactly where this looks.
    const QString path = ExtensionRequestFolder(programFolder) + kExtensionRequestFile;
    if (!QFileInfo(path).isFile()) {
        prompter.msgBox(MissingExtensionRequestText(programFolder), int(MsgIcon::Exclamation),
                        QStringLiteral("Request for Extension"));
        return false;
    }
    shell.open(path);
    return true;
}
