#include "HealthImport.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "TextKind.h"
#include "ZipKind.h"
#include "UnitedStates.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include <sqlite3.h>

namespace {

// The staged recipient fields, in the order the append reads them.
enum Recipient { First, Middle, Last, Suffix, Tin, Street, City, State, Zip, RecipientFields };
const char* const kRecipientFields[] = {"R_FNAME", "R_MNAME", "R_LNAME", "R_SUFFIX", "R_SSN",
                                        "R_ADDR",  "R_CITY",  "R_STATE", "R_POSTALCODE"};

QString cleanName(const QString& text)
{
    return StripSpecialChars(QuoteForSql(text)).trimmed();
}

// The staged recipient as recipients and returns keep it.
void normalise(QStringList& row)
{
    row[Tin] = StripSpecialChars(row[Tin]).trimmed();
    if (row[Tin].isEmpty())
        row[Tin] = QStringLiteral("APPLIED FOR");
    for (int field : {First, Last, Street, City})
        row[field] = cleanName(row[field]);
    row[Suffix] = StripSpecialChars(row[Suffix]).trimmed();
    row[State] = TextKind::upper(row[State]);
    row[Zip] = ZipKind().stored(row[Zip]);
}

QString key(std::initializer_list<QString> parts)
{
    QString joined;
    for (const QString& part : parts)
        joined += part.toLower() + QChar(1);
    return joined;
}

struct StagedReturn {
    QStringList fields;   // the staged fields the append reads, recipient fields first
};

// Rows read and kept in memory, so a failure of the engine while reading is the step's.
QList<StagedReturn> readStaged(DBObj& db, const QString& staging, const QStringList& fields, qint64 payer)
{
    QList<StagedReturn> rows;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ") + fields.join(QStringLiteral(", "))
                                                                         + QStringLiteral(" FROM ") + staging
                                                                         + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY rowid"));
        read.Bind({payer});
        while (read.Step()) {
            StagedReturn row;
            for (int i = 0; i < fields.size(); ++i) {
                const QString text = ImportColumnText(read.handle(), i);
                row.fields.append(text.isNull() ? QString(QLatin1String("")) : text);
            }
            normalise(row.fields);
            rows.append(row);
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Update ") + staging);
    }
    return rows;
}

} // namespace

QString NextHealthPersID(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextHealthClientID(DBObj& db, const QString& table, qint64 payerKey, qint64 persId)
{
    // A look-up that fails gives no number: one from 1 would repeat the recipient's.
    const QVariant highest =
        ImportScalar(db, QStringLiteral("SELECT MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + Bracket(table)
                             + QStringLiteral(" WHERE PERSID = ? AND COMPFEDID = ?"),
                     {persId, payerKey}, QStringLiteral("Next ID_CLIENT"));
    return highest.isNull() ? QStringLiteral("1") : IncrementNumString(highest.toString());
}

void AppendHealthImport(DBObj& db, ImportRun& run, const HealthAppendForm& form)
{
    const qint64 payer = run.payer.key;
    const QString returns = Bracket(form.formCode);
    const QString continuation = Bracket(form.continuation);
    const QString flag = Bracket(form.formCode);

    if (!run.append) {
        const QString reset = QStringLiteral("Reset ") + form.formCode + QStringLiteral(" record");
        ImportExec(db, QStringLiteral("DELETE FROM ") + returns + QStringLiteral(" WHERE COMPFEDID = ?"), {payer}, reset);
        // The continuation rows go with their returns, so numbers stay paired.
        ImportExec(db, QStringLiteral("DELETE FROM ") + continuation + QStringLiteral(" WHERE COMPFEDID = ?"), {payer}, reset);
        ImportExec(db, QStringLiteral("UPDATE PERSON SET ") + flag + QStringLiteral(" = 0 WHERE COMPANYID = ?"), {payer},
                   QStringLiteral("Reset ") + form.formCode + QStringLiteral(" Switch"));
    }

    // The staged rows: the recipient fields, then the fields the return columns take.
    QStringList fields;
    for (const char* field : kRecipientFields)
        fields.append(QString::fromLatin1(field));
    QList<int> sources;
    for (const HealthReturnColumn& column : form.returnColumns) {
        if (column.field.isEmpty()) {
            sources.append(-1);
            continue;
        }
        qsizetype at = fields.indexOf(column.field);
        if (at < 0) {
            fields.append(column.field);
            at = fields.size() - 1;
        }
        sources.append(int(at));
    }
    const QList<StagedReturn> staged = readStaged(db, form.staging, fields, payer);

    // One new recipient per distinct staged recipient (names, suffix, TIN, city, state
    // and ZIP, case aside), keyed in TIN order after the payer's highest key, with the
    // street line of the first staged row of its TIN, in the United States (the sheet has
    // no country), as the start-up would store it.
    run.show(QStringLiteral(" Create ID..."));
    const qint64 lastRowBefore =
        ImportScalar(db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM PERSON"), {}, QStringLiteral("Save to PERSON table"))
            .toLongLong();
    QHash<QString, QString> streets;
    QSet<QString> seen;
    QList<const StagedReturn*> recipients;
    for (const StagedReturn& row : staged) {
        const QStringList& f = row.fields;
        if (!streets.contains(f[Tin].toLower()))
            streets.insert(f[Tin].toLower(), f[Street].trimmed());
        const QString distinct = key({f[First], f[Middle], f[Last], f[Suffix], f[Tin], f[City], f[State], f[Zip]});
        if (!seen.contains(distinct)) {
            seen.insert(distinct);
            recipients.append(&row);
        }
    }
    std::stable_sort(recipients.begin(), recipients.end(), [](const StagedReturn* a, const StagedReturn* b) {
        return a->fields[Tin].compare(b->fields[Tin], Qt::CaseInsensitive) < 0;
    });
    {
        qint64 next = NextHealthPersID(db, payer).toLongLong();
        ImportRows add(db,
                       QStringLiteral("INSERT INTO PERSON (PersID, FNAME, MNAME, LNAME, SUFFIX, NAME2, SSN, CITY, STATE, ZIP, "
                                      "PROVINCE, POSTALCODE, COUNTRYCODE, COUNTRYNAME, PHONE, ControlID, COMPANYID, COMP_ID, "
                                      "ADDRESS1, ADDRESS2, NAMELIST, ")
                           + flag
                           + QStringLiteral(") VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, '', '', ?, ?, '', '', ?, ?, ?, '', ?, -1)"),
                       QStringLiteral("Save to PERSON table"));
        for (const StagedReturn* recipient : recipients) {
            const QStringList& f = recipient->fields;
            add.run({next++, f[First], f[Middle], f[Last], f[Suffix], f[Tin], f[City], f[State], f[Zip],
                     UnitedStatesCode(), UnitedStatesName(), payer, run.payer.tin, streets.value(f[Tin].toLower()),
                     QuoteForSql(ImportNameList(f[Tin], f[First], f[Middle], f[Last], QString()))});
        }
    }

    // Recipients on file whose TIN is staged take the street line of its first staged row.
    // The staged TINs are the normalised ones only in memory: compare those.
    QSet<QString> tins;
    for (const StagedReturn& row : staged)
        tins.insert(row.fields[Tin].toLower());
    {
        QList<QVariantList> changes;
        try {
            SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT rowid, SSN, ADDRESS1, ADDRESS2 FROM "
                                                                                       "PERSON WHERE COMPANYID = ? AND rowid <= ?"));
            read.Bind({payer, lastRowBefore});
            while (read.Step()) {
                const QString tin = ImportColumnText(read.handle(), 1).toLower();
                if (!tins.contains(tin))
                    continue;
                const QString street = streets.value(tin);
                if (ImportColumnText(read.handle(), 2) != street || ImportColumnText(read.handle(), 3) != QLatin1String("")
                    || sqlite3_column_type(read.handle(), 3) == SQLITE_NULL)
                    changes.append({street, sqlite3_column_int64(read.handle(), 0)});
            }
        } catch (const DbError&) {
            throw ImportFailure(QStringLiteral("Update Address field in PERSON table"));
        }
        ImportRows write(db, QStringLiteral("UPDATE PERSON SET ADDRESS1 = ?, ADDRESS2 = '' WHERE rowid = ?"),
                         QStringLiteral("Update Address field in PERSON table"));
        for (const QVariantList& change : changes)
            write.run(change);
    }
    ImportExec(db, QStringLiteral("UPDATE PERSON SET ADDRESS1 = trim(ADDRESS1) WHERE COMPANYID = ? AND ADDRESS1 <> trim(ADDRESS1)"),
               {payer}, QStringLiteral("Update Address field in PERSON table"));
    // A new recipient whose TIN is "APPLIED FOR" is of no SSN; one on file keeps the kind
    // it has.
    if (form.appliedForNotSsn)
        ImportExec(db,
                   QStringLiteral("UPDATE PERSON SET CHKSSN = 0 WHERE COMPANYID = ? AND SSN = 'APPLIED FOR' AND CHKSSN <> 0 "
                                  "AND rowid > ?"),
                   {payer, lastRowBefore}, QStringLiteral("UPDATE CHKSSN OF PERSON"));
    BuildImportNameLists(db, payer);
    RemoveRepeatedImportRecipients(db, payer, lastRowBefore);

    // The payer's older returns take the key of the recipient their TIN and names find;
    // one that finds none keeps its key.
    const QString linking = QStringLiteral("Update PERSID field in ") + form.formCode + QStringLiteral(" table");
    const QString match = QStringLiteral(" FROM PERSON p WHERE +p.COMPANYID = ") + returns + QStringLiteral(".COMPFEDID AND p.SSN = ")
                          + returns + QStringLiteral(".R_SSN AND p.FNAME = ") + returns + QStringLiteral(".R_FNAME AND p.LNAME = ")
                          + returns + QStringLiteral(".R_LNAME");
    ImportExec(db,
               QStringLiteral("UPDATE ") + returns + QStringLiteral(" SET PERSID = (SELECT MIN(p.PersID)") + match
                   + QStringLiteral(") WHERE COMPFEDID = ? AND PERSID IS NOT (SELECT MIN(p.PersID)") + match
                   + QStringLiteral(") AND EXISTS (SELECT 1") + match + QStringLiteral(")"),
               {payer}, linking);

    // Where each new return goes: the recipient its TIN and names find (the lowest key),
    // else the recipient of its TIN and of the name list its names give.
    QHash<QString, qint64> byNames;
    QHash<QString, qint64> byNameList;
    try {
        SqlStatement people = SqlStatement::Prepare(db.GetDBHandle(),
                                                    QStringLiteral("SELECT PersID, SSN, FNAME, LNAME, NAMELIST FROM PERSON "
                                                                   "WHERE COMPANYID = ? ORDER BY PersID DESC"));
        people.Bind({payer});
        while (people.Step()) {
            const qint64 persId = sqlite3_column_int64(people.handle(), 0);
            const QString tin = ImportColumnText(people.handle(), 1);
            byNames.insert(key({tin, ImportColumnText(people.handle(), 2), ImportColumnText(people.handle(), 3)}), persId);
            byNameList.insert(key({tin}) + ImportColumnText(people.handle(), 4), persId);
        }
    } catch (const DbError&) {
        throw ImportFailure(linking);
    }

    // One finished return per staged row, numbered after its recipient's returns, and
    // its continuation row numbered after the recipient's continuation rows.
    run.show(QStringLiteral(" Finalizing tax file..."));
    QStringList columns{QStringLiteral("COMPFEDID")};
    for (const HealthReturnColumn& column : form.returnColumns)
        columns.append(column.column);
    columns << QStringLiteral("FINISHED") << QStringLiteral("ID_CLIENT") << QStringLiteral("PERSID") << QStringLiteral("VOID")
            << QStringLiteral("CORRECTED") << QStringLiteral("YEAR");
    QStringList marks;
    for (qsizetype i = 0; i < columns.size() - 4; ++i)
        marks.append(QStringLiteral("?"));
    ImportRows record(db,
                      QStringLiteral("INSERT INTO ") + returns + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
                          + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(", ?, '', '', '')"),
                      QStringLiteral("Recording ") + form.formCode + QStringLiteral(" record"));
    ImportRows recordContinuation(db,
                                  QStringLiteral("INSERT INTO ") + continuation
                                      + QStringLiteral(" (COMPFEDID, PersID, ID_CLIENT) VALUES (?, ?, ?)"),
                                  QStringLiteral("Recording ") + form.continuation + QStringLiteral(" record"));
    QHash<qint64, qint64> nextReturn;
    QHash<qint64, qint64> nextContinuation;
    auto number = [&](QHash<qint64, qint64>& next, const QString& table, qint64 persId) {
        auto at = next.find(persId);
        if (at == next.end())
            at = next.insert(persId, NextHealthClientID(db, table, payer, persId).toLongLong());
        return (*at)++;
    };
    run.show(QStringLiteral(" Counting tax transactions..."));
    for (const StagedReturn& row : staged) {
        const QStringList& f = row.fields;
        qint64 persId = byNames.value(key({f[Tin], f[First], f[Last]}), -1);
        if (persId < 0)
            persId = byNameList.value(key({f[Tin]}) + QuoteForSql(ImportNameList(f[Tin], f[First], f[Middle], f[Last], QString())), 0);
        QVariantList values{payer};
        for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
            const int source = sources[c];
            const QString value = source < 0 ? QString(QLatin1String("")) : f[source];
            values.append(form.returnColumns[c].upper ? TextKind::upper(value) : value);
        }
        const qint64 returnNumber = number(nextReturn, form.formCode, persId);
        values << -1 << QString::number(returnNumber) << persId;
        record.run(values);
        recordContinuation.run({payer, persId, QString::number(number(nextContinuation, form.continuation, persId))});
    }

    if (form.issuerFromPayer) {
        // Every return of the payer carries the payer's current block; a part missing
        // leaves the joined value missing.
        ImportExec(db,
                   QStringLiteral("UPDATE ") + returns
                       + QStringLiteral(" SET P_NAME = (SELECT NAME || ' ' || NAME2 FROM COMPANY WHERE COMPANYID = ?1), "
                                        "P_NAME2 = '', FEDERALID = (SELECT COMP_ID FROM COMPANY WHERE COMPANYID = ?1), "
                                        "P_ADDRLN1 = (SELECT ADDRESS1 || ' ' || ADDRESS2 FROM COMPANY WHERE COMPANYID = ?1), "
                                        "P_ADDRLN2 = '', P_CITY = (SELECT CITY FROM COMPANY WHERE COMPANYID = ?1), "
                                        "P_STATE = (SELECT STATE FROM COMPANY WHERE COMPANYID = ?1), "
                                        "P_POSTALCODE = (SELECT ZIP FROM COMPANY WHERE COMPANYID = ?1), "
                                        "P_PHONE = (SELECT TELEPHONE FROM COMPANY WHERE COMPANYID = ?1) WHERE COMPFEDID = ?1"),
                   {payer}, QStringLiteral("Update Employer field in ") + form.formCode + QStringLiteral(" table"));
    }

    ImportExec(db,
               QStringLiteral("UPDATE PERSON SET ") + flag + QStringLiteral(" = -1 WHERE COMPANYID = ? AND ") + flag
                   + QStringLiteral(" = 0 AND EXISTS (SELECT 1 FROM ") + returns + QStringLiteral(" r WHERE r.COMPFEDID = PERSON.COMPANYID "
                                                                                 "AND r.PERSID = PERSON.PersID AND r.R_SSN = PERSON.SSN)"),
               {payer}, QStringLiteral("Update ") + form.formCode + QStringLiteral(" field in PERSON table"));

    RenewImportEfileLog(db, run, form.formCode);
}
