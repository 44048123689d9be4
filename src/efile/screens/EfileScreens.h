#pragma once

#include <QString>

#include <functional>
#include <utility>

class DBObj;
class Processes;
class Prompter;
class QDialog;
class QLineEdit;
class QWidget;
class Settings;
class Shell;
struct EfileContext;

// What the e-file screens work with: the program's own services or, in tests, fakes.
struct EfileScreenServices {
    EfileScreenServices(DBObj& db, Prompter& prompter, Settings& settings, Shell& shell, QString programFolder,
                        QWidget* mainWindow = nullptr)
        : db(db), prompter(prompter), settings(settings), shell(shell), programFolder(std::move(programFolder)),
          mainWindow(mainWindow)
    {
    }

    DBObj& db;
    Prompter& prompter;
    Settings& settings;
    Shell& shell;
    QString programFolder;
    QWidget* mainWindow = nullptr;

    // Shows a window modally and returns once it has closed (QDialog::exec unless a
    // test hands in its own).
    std::function<void(QDialog&)> runModal;
    // The e-file screen (frmTaxEfile), shown modeless with the user id in its txtUserID.
    std::function<void(const QString& userId)> showEfileScreen;
    // After a log-in opened a partner-site page: the tutorial panel when it is flagged.
    std::function<void()> afterPartnerPage;
    // Enables or disables one of the main window's E-File items by its control name.
    std::function<void(const QString& control, bool enabled)> setMenuItem;
    // When the e-file screen closes: the main window takes the payer combo's index (-1
    // for none), clears its print-from-form flag and shows the tutorial when flagged.
    std::function<void(int payerIndex)> efileScreenClosed;
    // When a payer is chosen in the e-file screen's payer combo: the main window's
    // txtCompIndex takes its index there.
    std::function<void(int payerIndex)> payerChosen;
    // The programs the e-file screen starts (the uploader); none: the system's.
    Processes* processes = nullptr;
    // Shows a text in the main window's status panel at once (empty: clears it).
    std::function<void(const QString& text)> showStatus;
    // Shows what a summary rebuild writes ("Update 1096 info") in the main window's
    // progress panel at once (empty: clears it).
    std::function<void(const QString& text)> showUpdateStatus;
    // Shows a help topic ("Efile0.htm") in the help window.
    std::function<void(const QString& topic)> showHelp;
    // Previews a report by its file name ("efilelist.rpt") in a window of `asking`, the
    // window that asks for it (the e-filed recipients list).
    std::function<void(const QString& reportFile, QWidget* asking)> previewReport;

    // The installation's values and the program folder for the requests; the support
    // telephone is the about box's when the e-file settings give none.
    EfileContext context() const;
    // Shows a window modally through runModal.
    void showModal(QDialog& dialog) const;
    // Opens an address with the shell; refusals are not reported.
    void open(const QString& address) const;
};

// "The e-filed recipients could not be listed.": the collection of a payer's e-filed
// recipients for their list refused.
QString EfiledNotListedText();

// One unit of work of an e-file screen: `work` runs in a transaction and is kept when it
// answers true and the data file takes its commit; true then, and only then is the work
// in the data file. Otherwise nothing of it stays, and the user is told, titled `title`,
// `notDone` and on the next line why: the data file's reason, or `noReason` where the
// data file gave none (work that found nothing to change).
bool WriteOrTellWhy(const EfileScreenServices& services, const QString& title, const QString& notDone,
                    const std::function<bool()>& work, const QString& noReason = {});

// The e-file screens the main window's E-File items open: the guide (frmEfileGuide,
// modeless, its tabPayers at `payerTab` unless that is negative; the open one when
// there is one), the account screen (frmEfileAccount, modal) and the log-in
// (frmEfileLogIn, modal).
void ShowEfileGuide(const EfileScreenServices& services, int payerTab);
// With no e-file service set up the account screen is not opened: a message says so
// and the guide closes, as closing the account screen would close it.
void ShowEfileAccount(const EfileScreenServices& services);
void ShowEfileLogIn(const EfileScreenServices& services);
// Closes the open guide, if any.
void CloseEfileGuide(QWidget* mainWindow);
// Turns the open guide's tabPayers to `payerTab`; nothing when no guide is open.
void SelectEfileGuideTab(QWidget* mainWindow, int payerTab);
// The e-file screen (frmTaxEfile), modeless, with the user id in its txtUserID; the
// open one is brought forward when there is one.
void ShowTaxEfile(const EfileScreenServices& services, const QString& userId);

// The password rule with its renewal window (frmEfilePassMsg) for a password that
// breaks it.
void CheckEfilePasswordRule(const EfileScreenServices& services);

// A password box of the e-file screens shows a "*" for each character while it masks
// its text.
void MaskWithStars(QLineEdit& box);
