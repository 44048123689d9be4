#pragma once

#include <QString>

#include <functional>

#include "EfileForms.h"

class DBObj;

// Which returns one step of a submission covers: the payer, and in single-payer mode
// the one return (recipient and return number) the user chose.
struct EfileScope {
    qint64 PayerId = 0;        // COMPANY.COMPANYID, COMPFEDID of the returns
    bool SinglePayer = false;
    qint64 RecipientId = 0;    // PERSID; single-payer mode only
    QString ReturnId;          // ID_CLIENT, compared as text; single-payer mode only
    // The first work row of this payer's collection (rowid); the completing steps pass
    // over rows before it, which they finished already. 0: the whole table.
    qint64 FirstRow = 0;
};

// Copies returns into a form type's e-file work table, completes the work rows and
// writes the returns' e-filed marks. Every member answers false at the first statement
// that fails and runs nothing after it: the submission runs them inside one unit of
// work and rolls everything back, so no return is marked without its work row.
class EfileCollection {
public:
    explicit EfileCollection(DBObj& db, std::function<void(const QString&)> status = {},
                             std::function<void()> processEvents = {});

    // Copies the returns in scope that are finished, uncorrected and not yet e-filed, and
    // marks exactly those e-filed. No name placeholder is cleared first: the lists sort
    // blank names last with sort expressions and never store one, so a recipient really
    // named "ZZZ" keeps the name.
    bool CollectEfileData(const EfileForm& form, const EfileScope& scope);
    // Completes the payer's work rows from COMPANY, cleans the phones, blanks "APPLIED
    // FOR" TINs, writes the form type and turns check marks into TRUE and FALSE.
    bool UpdateEfilePayerInfo(const EfileForm& form, const EfileScope& scope);

    bool CollectEfileRow(const EfileForm& form, const EfileScope& scope);
    bool UpdateEfilePayer(const EfileForm& form, const EfileScope& scope);
    bool SetEfileBits(const EfileForm& form, qint64 firstRow = 0);
    // The W-2's steps (SSA_W2): its chosen W-2s copied with the employees' addresses; the
    // payer block, phones, form type, kind letters from the payer's W-3 and "APPLIED FOR"
    // TINs, ending with the bit step; the box 13 marks as TRUE and FALSE. The form-type
    // members above reach them for the W-2.
    bool CollectEfileW2(const EfileScope& scope);
    bool UpdateEfilePayerW2(const EfileScope& scope);
    bool SetEfileBitsW2(qint64 firstRow = 0);
    // EFILE 'Y' on the returns the collect step takes in that scope.
    bool SetEfiled(const EfileForm& form, const EfileScope& scope);
    // EFILE 'N' on every return in scope (the one return, or all of the payer's).
    bool ResetEfiled(const EfileForm& form, const EfileScope& scope);

private:
    bool run(const QString& sql, const QVariantList& params, const QString& label);
    void status(const QString& text);
    void yield();
    // The work-table condition of the payer (and, in single-payer mode, the recipient).
    QString workScope(const EfileForm& form, const EfileScope& scope, QVariantList& params) const;
    bool collectRows(const EfileForm& form, const EfileScope& scope);
    bool updatePayer(const EfileForm& form, const EfileScope& scope);
    bool setBits(const EfileForm& form, qint64 firstRow);
    bool updateRecipients(const EfileForm& form, const EfileScope& scope);
    bool updateW2Kinds(const EfileScope& scope);

    DBObj& m_db;
    std::function<void(const QString&)> m_status;
    std::function<void()> m_processEvents;
};
