#pragma once

#include <QList>
#include <QString>

class Prompter;
class Shell;

// The IRS instruction sheets the instruction window offers, and the quick-help
// document. Both are PDF files beside the program: the sheets in the "Instructions"
// folder of the program folder, QuickHelp.pdf in the program folder itself.

struct InstructionSheet {
    QString caption;     // the option's caption ("1099-MISC")
    QString file;        // the sheet's file name; empty when there is none
    int column = 0;      // 1 to 3; 0 for the hidden options
    bool hidden = false; // only a preselection selects it
};

// The 23 visible options in column order, read down, then the hidden "5498" and
// "1099-H".
const QList<InstructionSheet>& InstructionSheets();
// The position of the option with that caption; -1 when none.
qsizetype InstructionSheetIndex(const QString& caption);
// The option selected when the window opens: "1099-MISC".
qsizetype DefaultInstructionSheet();
// The option for the navigator's form-type key ("W3" -> "W-2C and W-3C"); `current`
// when the key is empty or not one of the table's (1096, 1094B, 1095C, ...).
qsizetype PreselectFormType(const QString& formCaption, qsizetype current);

// The instructions folder, ending in "/": AppPathSlash() + "Instructions/".
QString InstructionsFolder();
// The full path of an option's sheet; empty when it has none.
QString InstructionSheetPath(const InstructionSheet& sheet);
// The message for a sheet that is not in the instructions folder (or an option without
// a sheet): which one is missing and where the IRS publishes it.
QString MissingInstructionSheetText(const InstructionSheet& sheet, const QString& irsAddress);
// Opens the sheet through the shell when it is there (the shell's answer is not
// looked at); otherwise says which sheet is missing, titled "Tax Form Instructions".
// True when the sheet was handed to the shell.
bool OpenInstructionSheet(const InstructionSheet& sheet, Shell& shell, Prompter& prompter,
                          const QString& irsAddress);

// "Save the <noun> as "<file>" in <folder> to open it from here.": how a user puts a
// document the program does not ship where the program opens it from.
QString SaveToOpenText(const QString& noun, const QString& file, const QString& folder);

// The IRS form 8809, the request for an extension of time to file, which the Help menu's
// "Request for Extension" opens: "f8809.pdf" in the "Forms1" folder of the program
// folder (which ends in "/"). It is not shipped: where it is missing the user is told
// where to put it, titled "Request for Extension", and nothing is opened.
inline const QString kExtensionRequestFile = QStringLiteral("f8809.pdf");
QString ExtensionRequestFolder(const QString& programFolder);
QString MissingExtensionRequestText(const QString& programFolder);
// True when the form was handed to the shell (whose answer is not looked at).
bool OpenExtensionRequest(Shell& shell, Prompter& prompter, const QString& programFolder);

// AppPathSlash() + "QuickHelp.pdf".
QString QuickHelpPath();
// Hands QuickHelp.pdf to the shell; what the shell answers is not looked at.
void OpenQuickHelp(Shell& shell);
