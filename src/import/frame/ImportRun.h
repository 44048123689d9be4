#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The payer an import writes for, as the import screen loaded it.
struct ImportPayer {
    qint64 key = 0;          // COMPANY.COMPANYID
    QString tin;             // E_SSN when the payer has one, else COMP_ID
    QString name1;
    QString name2;
    QString address1;
    QString address2;
    QString cityLine;        // city, state and ZIP line (ImportPayerCityLine)
    QString phone;
    QString type;            // COMPANY.TYPE, the kind of employer
    QString city;            // COMPANY.CITY, STATE and ZIP as they stand
    QString state;
    QString zip;
};

// What the steps of one import share: the payer, the form, the mode, the counts the
// clean-up leaves and where progress captions go. A plain value, so every step runs
// without a window.
struct ImportRun {
    ImportPayer payer;
    QString formCode;        // "1099DIV"
    bool append = false;     // true: add to the payer's returns; false: replace them
    bool allSsn = false;     // the screen's "All SSN": every TIN is an SSN (forms that ask)
    QString year;            // the screen's year box, as typed (forms that stage it)
    // The counts of the last clean-up.
    // The rows read that hold a value: those staged with a TIN before the checks, and
    // those the import takes out before them, each with its error row.
    qint64 original = 0;
    qint64 errors = 0;       // those refused, however many error rows each has: original less total
    qint64 total = 0;        // staged rows kept
    // The rows the checks wrote into the error list for returns imported all the same
    // (a "Duplicate TIN" row): besides the errors, what the user must look at.
    qint64 listed = 0;
    // The stage step wrote the rows in their stored forms (amounts, TINs, telephones):
    // the clean-up's format pass has nothing to do. Rows of a text file are not.
    bool stagedInStoredForms = false;
    // Every staged row is the payer's: the run emptied the staging table and staged each
    // row with the payer's key. The passes over all of them then read the table whole.
    bool stagedForPayerOnly = false;
    // Where the clean-up's checks of a TIN's rows together read the payer's rows: empty,
    // the staging table; else a view of it beside the rows the import took out before the
    // clean-up, which those checks see as well (ImportRowsTakenOut).
    QString rowsTogether;
    // Progress captions; each is drawn at once by the screen (no event-loop pass).
    std::function<void(const QString&)> status;
    // What the transmittal rebuild writes ("Create 1096 info", "Update W3 info"), for the
    // main window's progress panel, where it stays.
    std::function<void(const QString&)> summaryStatus;

    // Whether the run wrote rows into the error list: a return refused, or a row listed
    // for one imported.
    bool wroteErrorRows() const { return errors > 0 || listed > 0; }

    void show(const QString& caption) const
    {
        if (status)
            status(caption);
    }
    void showSummary(const QString& caption) const
    {
        if (summaryStatus)
            summaryStatus(caption);
    }
};
