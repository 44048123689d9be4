#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "ImportForm.h"

#include "TinFormats.h"

class DBObj;
struct ImportRun;

// What the steps of one clean-up share: the run, the form, the payer's staging table,
// and what the checks found, step by step. Each step is one function below; the clean-up
// runs those its form takes (ImportCleanUpSteps), in their order.
class ImportCleanUpRun {
public:
    ImportCleanUpRun(DBObj& db, ImportRun& run, const ImportForm& form, EinPrefixLookup& prefixes);

    DBObj& db;
    ImportRun& run;
    const ImportForm& form;
    const StagedRecipientFields& fields;   // the staged recipient's
    const QString staging;                 // "y151099DIV"
    const qint64 payer;
    const QString payerText;               // the payer's key as PayeeCntErr holds it
    const QString update;                  // "Update y151099DIV", the label of most passes
    // Where the checks of a TIN's rows together read the payer's rows: the staging table,
    // or the run's view of it beside the rows the import took out before the clean-up
    // (ImportRun::rowsTogether), until those leave with the rows a check of their own
    // refuses. Its rows hold `tallyform_set_aside`, 1 for a row set aside.
    QString together;
    bool readsRowsSetAside() const { return together != staging; }

    // A staged row the checks refuse, with its findings in the order they were found.
    struct Found {
        qint64 rowId = 0;
        QString tin;
        QStringList errors;
        QString ownCode;             // the code it shows as its account number, if any
        bool tinRejected = false;    // the TIN rules refuse its TIN
        QStringList own;             // the findings of the form's own checks among `errors`
    };
    // A staged row that leaves alone, with its own error row (or one for each row of its
    // TIN where `listsTin`).
    struct Marked {
        qint64 rowId = 0;
        QString code;
        QString tin;
        bool listsTin = false;
    };
    // Noted by TIN: what the rows of each finding read (empty: the last finding), and the
    // last.
    struct TinNotes {
        QHash<QString, QString> notes;
        QString last;
    };

    QList<Found> found;
    QList<Found> appliedFor;         // rows without a TIN yet that a check refuses
    QList<Marked> marked;            // rows a check of their own refuses, alone
    QList<Marked> amountFaults;      // rows an amount of their own takes out alone
    QList<Marked> countryFaults;     // rows whose country code no country has
    QSet<QString> tinRejected;       // TINs the TIN rules refuse
    // TINs of rows a check after the TIN rules refuses (the form's own, an amount too
    // large), "APPLIED FOR" among them.
    QSet<QString> checkRejected;
    QSet<QString> duplicatedFirst;   // TINs refused as repeats before the other checks
    QHash<QString, int> rowsOfTin;   // staged rows per TIN
    QHash<QString, TinNotes> tinNotes;
    bool notedByTin = false;         // the error rows of a TIN read the last check that finds it
    qint64 lastErrorBefore = 0;      // the error list's last row before the checks

    // The error list's message of a code: the form's own, else the code itself.
    QString messageOf(const QString& code) const { return form.messages.value(code, code); }
    // The start of an INSERT … SELECT of error-list rows from staged rows `s`: the payer,
    // the recipient's TIN, names, address and telephone and the account number; NOTES,
    // FILETYPE and CompName follow.
    QString errorColumns() const;
    // The payer's staged rows, counted.
    qint64 countStaged() const;
    // One statement over the payer's staged rows: `assignments` on the rows where one of
    // `tests` holds.
    void updateWhere(const QStringList& assignments, const QStringList& tests, const QString& label);

private:
    // Remembers the prefix answers of one run: a workbook repeats few prefixes.
    class CachedPrefixes : public EinPrefixLookup {
    public:
        explicit CachedPrefixes(EinPrefixLookup& source) : m_source(source) {}
        bool hasPrefix(const QString& prefix) override;

    private:
        EinPrefixLookup& m_source;
        QHash<QString, bool> m_known;
    };
    CachedPrefixes m_prefixes;

public:
    EinPrefixLookup& prefixes() { return m_prefixes; }
};
