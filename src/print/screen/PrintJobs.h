#pragma once

#include <QList>

#include <functional>

#include "JobOutcome.h"
#include "PrintContext.h"
#include "PrintForms.h"
#include "PrintJobPlan.h"
#include "PrintReportRunner.h"

class DBObj;
class Prompter;
class ReportEngine;
class PrintStaging;
class ReportOutput;
struct PrintJobForm;
struct PrintRequest;

// The print screen's e-file members the commands call before Copy A of a form type
// that can be e-filed.
class PrintEfileChecks {
public:
    virtual ~PrintEfileChecks() = default;
    // Whether a chosen return is marked for e-filing.
    virtual bool anyEfiled(const PrintContext& context) = 0;
    // The warning about chosen returns already marked for e-filing.
    virtual void warnEfiledCopyA() = 0;
    // The why-e-file notice; true when the user pressed its e-file button.
    virtual bool showEfileNotice() = 0;
    // Opens the e-file screens in place of printing.
    virtual void openEfileFromPrint() = 0;
};

// How a command ended.
enum class PrintOutcome {
    Refused,       // a check failed: its message was shown, nothing staged or marked
    Done,          // the pages went out (a preview: were shown), or the command ran to its
                   // end with nothing to print
    EfileRoute,    // the user chose to e-file: nothing printed
    Answered,      // the user answered a question with Cancel
    Cancelled,     // the user stopped the document: nothing printed or marked, nothing said
    NotBuilt,      // a form type this command does not print
    MarkFailed,    // the pages went out but the marks could not be written: the user was
                   // told, nothing marked
    Failed,        // the data file failed the command, a job could not be staged, or the
                   // document could not go out whole (a page the printer or the file
                   // refused, a file not written at its end): the user was told what
                   // failed, nothing printed or marked
};

// What the user is told when the data file fails a Preview or Print command, or a job of
// it could not be staged: the error's number, "  -  " and its description, as a command
// ends on any error; where a step failed without a refused statement (number 0), that
// the forms could not be printed (previewed) and no return was marked.
JobOutcome PrintFailure(bool forPrint, int number, const QString& description);
// What the user is told when a print's document could not go out whole: what failed
// (the file's or the printer's words), and that nothing was marked as printed. A command
// tells either as it ends on any error (TellJobOutcome): OK alone, no icon, the program's
// title.
JobOutcome DocumentFailure(bool forPrint, const QString& what);

struct PrintJobsResult {
    PrintOutcome outcome = PrintOutcome::Done;
    int pages = 0;
    QList<PrintReturnKey> marked;   // the returns marked printed
};

// The Preview and Print commands of the print screen: the checks of the choices, the
// keys with their pseudo keys, the jobs of the form type through the report engine,
// and, for a print whose document ended well, the printed marks of exactly the chosen
// returns whose pages came out, in one unit of work. The stored returns are never
// changed otherwise; every conversion happens on the staged copies. A failure of the
// data file in the middle of a command (a locked file, a table that cannot be read)
// stops it: the document is abandoned, its units of work are rolled back, the user is
// told the print failed, and nothing is marked. So does a staging step that fails and
// says so by its result (its statement logged under its label): the whole command
// fails, not only the job that met it.
class PrintJobs {
public:
    PrintJobs(DBObj& db, Prompter& prompter, ReportEngine& engine, PrintEfileChecks* efile = nullptr);

    PrintJobsResult Preview(const PrintRequest& request, ReportOutput& output);
    PrintJobsResult Print(const PrintRequest& request, ReportOutput& output);

    // The checks of the choices in their order; the first that fails shows its message
    // and answers false.
    bool CheckChoices(const PrintRequest& request, const QList<PrintReturnKey>& keys, bool forPrint);

    // The 1094-C print reminder, shown modally before the transmittal is staged. It
    // answers nothing: the print goes on whichever button closed it.
    std::function<void()> showPrintReminder;
    // The main window's status panel (pnlUpdate), for the steps that write or empty it.
    std::function<void(const QString&)> showStatus;
    // The print screen's progress line (lblProgress), for the jobs that write it
    // themselves rather than through the pre-printed runner.
    std::function<void(const QString&)> showProgress;
    // Told, once a print has its keys and they passed their checks, how many there are
    // (pseudo keys included), before the paper and copy checks run.
    std::function<void(qsizetype keys)> keysCollected;

private:
    // The command under the data file's failures (runCommand does the work).
    PrintJobsResult run(const PrintRequest& request, ReportOutput& output, bool forPrint);
    PrintJobsResult runCommand(const PrintRequest& request, ReportOutput& output, bool forPrint);
    // The two halves of CheckChoices: the year and key checks, then paper, copy and
    // orientation.
    bool checkKeys(const PrintRequest& request, const QList<PrintReturnKey>& keys, bool forPrint);
    bool checkPaper(const PrintRequest& request, bool forPrint);
    bool efileRoute(const PrintJobForm& form, const PrintRequest& request);
    // The data file's error that failed a step: none (0) where the step failed without a
    // refused statement.
    struct StagingFailure {
        int number = 0;
        QString description;
    };
    // How the runs of a command's jobs left its document.
    struct DocumentState {
        enum class How {
            Ran,        // every run went out: the document is to be ended
            Stopped,    // a run stopped it; `stop` says why
            Unstaged,   // a job could not be staged; `failure` says why
        };
        How how = How::Ran;
        ReportError stop;
        StagingFailure failure;
    };
    DocumentState runJobs(const PrintRequest& request, const QList<PrintJob>& jobs, ReportOutput& output,
                          bool forPrint, PrintJobsResult& result);
    // Where every job of a command ends, whatever form it printed: a document the jobs
    // could not stage or a run stopped is given up, one that ran is ended, and only a
    // document ended whole has its returns (result.marked) marked, by `mark`. A failure is
    // told here, marks that could not be written too (a stop by the user is not, and the
    // runner told what it met itself), and nothing is marked then.
    using MarkReturns = std::function<bool(const QList<PrintReturnKey>& keys)>;
    PrintJobsResult endDocument(ReportOutput& output, bool forPrint, const DocumentState& state,
                                PrintJobsResult result, const MarkReturns& mark = {});
    // The command ends failed: the document abandoned, the user told.
    PrintJobsResult failed(ReportOutput& output, const JobOutcome& failure);
    // The error of the statement that failed the last step.
    StagingFailure stagingFailure() const;
    // Runs one report; what came of it.
    // Runs one report; `produced`, when given, tells whether its layout ran.
    PrintRunResult runReport(const PrintRequest& request, const ReportRun& run, ReportOutput& output, bool forPrint);
    // What the staging of a job left in the print table.
    enum class Staged { Failed, Empty, Rows };
    Staged stageJob(const PrintRequest& request, const PrintJob& job, PrintStaging& staging, PrintTableClearing point);
    void cleanUp(const QString& formKey, PrintTableClearing point);
    PrintJobsResult runTransmittal(const PrintRequest& request, ReportOutput& output, bool forPrint, bool the1096);
    PrintJobsResult runHealthReturns(const PrintRequest& request, const QList<PrintReturnKey>& keys,
                                     ReportOutput& output, bool forPrint);
    PrintJobsResult runHealthTransmittal(const PrintRequest& request, ReportOutput& output, bool forPrint);
    bool stageHealthTransmittal(const PrintRequest& request, bool forPrint);
    bool markHealth(const PrintRequest& request, const QList<PrintReturnKey>& keys);

    DBObj& m_db;
    Prompter& m_prompter;
    ReportEngine& m_engine;
    PrintEfileChecks* m_efile;
};
