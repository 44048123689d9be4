#include "ImportRecipients.h"

#include "ImportAddressOnFile.h"
#include "ImportAppendRun.h"
#include "ImportAppliedForKeys.h"
#include "ImportForm.h"
#include "ImportNewRecipients.h"
#include "ImportPeople.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipientsByTin.h"
#include "ImportRun.h"
#include "ImportStagedNames.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "UnitedStates.h"

#include <QSet>

#include <sqlite3.h>

namespace {

// What each step of the recipient half runs; none for a step of the return half.
void (*recipientStep(ImportAppendStep step))(ImportAppendRun&)
{
    using S = ImportAppendStep;
    switch (step) {
    case S::ResetReplacedReturns: return ImportResetReplacedReturns;
    case S::CleanStagedRecipients: return ImportCleanStagedRecipients;
    case S::AddRecipients: return ImportAddRecipients;
    case S::GiveAddressLinesOnFile: return ImportGiveAddressLinesOnFile;
    case S::TrimAddress2OnFile: return ImportTrimAddress2OnFile;
    case S::SetTinKindsOnFile: return ImportSetTinKindsOnFile;
    case S::RenameRecipientsOnFile: return ImportRenameRecipientsOnFile;
    case S::BuildNameLists: return ImportBuildNameLists;
    case S::RemoveRepeatedRecipients: return ImportRemoveRepeatedRecipients;
    default: return nullptr;
    }
}

} // namespace

ImportedRecipients AppendImportRecipients(DBObj& db, ImportRun& run, const ImportForm& form)
{
    ImportAppendRun append(db, run, form);
    for (const ImportAppendStep step : form.appendSteps.steps()) {
        if (const auto function = recipientStep(step))
            function(append);
    }
    return ImportedRecipients{append.lastRowBefore};
}

void ImportResetReplacedReturns(ImportAppendRun& c)
{
    if (c.run.append)
        return;
    ImportExec(c.db, QStringLiteral("DELETE FROM ") + c.returns + QStringLiteral(" WHERE COMPFEDID = ?"), {c.payer},
               QStringLiteral("Reset ") + c.form.tableName + QStringLiteral(" record"));
    ImportExec(c.db, QStringLiteral("UPDATE PERSON SET ") + c.flag + QStringLiteral(" = 0 WHERE COMPANYID = ?"), {c.payer},
               QStringLiteral("Reset ") + c.form.tableName + QStringLiteral(" Switch"));
}

namespace {

// Whether a recipient keeps the field of its address (one past its lines) with its
// apostrophes as double quotes, as a new recipient is written.
bool quotedAddressField(const ImportForm& form, const QStringList& fields, qsizetype i)
{
    return i > 1 && !fields[i].isEmpty() && (form.quoteAppendedTexts || ImportQuotesForRecipient(form, fields[i]));
}

// PERSON's address columns, the name of its country left out, as `alias` reads them.
QStringList addressOnFileSql(const QString& alias)
{
    QStringList columns = ImportAddressColumns().mid(0, kImportAddressValues);
    for (QString& column : columns)
        column = alias + column;
    return columns;
}

} // namespace

void ImportGiveAddressLinesOnFile(ImportAppendRun& c)
{
    // New recipients were written with their addresses, the first line trimmed.
    if (c.firstRecipients)
        return;
    RegisterImportAddressFunction(c.db);
    const QStringList fields = ImportAddressStagedFields(c.fields);
    const ImportAddressFields fileHas = ImportStagedAddressFields(c.form, c.fields);
    const QString label = QStringLiteral("Update Address field in PERSON table");
    // The recipient on file of a staged row's person takes the address of that person's
    // first staged row where it replaces its own (ImportAddressOnFile.h), each value as a
    // new recipient is written with it (the first line trimmed; the country's name the
    // United States' beside its code, any other left to the country fill). An empty
    // country code is the United States', as a new recipient's is. ?1 is the United
    // States' code, ?2 its name.
    const QString unitedStates =
        QStringLiteral("ifnull(") + ImportFieldSql(c.fields.countryCode) + QStringLiteral(", '') IN ('', ?1)");
    QStringList values;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // A staged null is written as the empty text, as a new recipient's is.
        QString value = QStringLiteral("ifnull(") + ImportFieldSql(fields[i]) + QStringLiteral(", '')");
        if (i == 0)
            value = QStringLiteral("trim(") + value + QLatin1Char(')');
        else if (i == kImportAddressValues - 1)
            value = QStringLiteral("CASE WHEN ") + unitedStates + QStringLiteral(" THEN ?1 ELSE ") + value + QStringLiteral(" END");
        else if (quotedAddressField(c.form, fields, i))
            value = QStringLiteral("replace(") + value + QStringLiteral(", '''', '\"')");
        values.append(value);
    }
    values.append(QStringLiteral("CASE WHEN ") + unitedStates + QStringLiteral(" THEN ?2 ELSE '' END"));
    // Every recipient is written by the same assignments and rule: ?1 to ?9 the address
    // and its country's name.
    QStringList assignments;
    QStringList given;
    for (qsizetype i = 0; i < ImportAddressColumns().size(); ++i) {
        given.append(QStringLiteral("?") + QString::number(i + 1));
        assignments.append(ImportAddressColumns()[i] + QStringLiteral(" = ") + given.last());
    }
    const QString replaces = ImportAddressReplacesSql(given, addressOnFileSql(QString()), fileHas);
    const QList<ImportPersonOnFile> people = ReadImportPeopleOnFile(c, values, {UnitedStatesCode(), UnitedStatesName()}, label);
    ImportRows write(c.db,
                     QStringLiteral("UPDATE PERSON SET ") + assignments.join(QStringLiteral(", "))
                         + QStringLiteral(" WHERE COMPANYID = ?10 AND PersID = ?11 AND ") + replaces,
                     label);
    for (const ImportPersonOnFile& person : people)
        write.run(person.values + QVariantList{c.payer, person.persId});
    // A person of the TIN applied for takes the address of the first staged row of its key.
    GiveImportAppliedForRecipientsOnFile(
        c, fields, assignments.join(QStringLiteral(", ")), label,
        [&c, &fields](const QVariantList& row) {
            QVariantList address;
            for (qsizetype i = 0; i < fields.size(); ++i) {
                // A staged null is written as the empty text, as a new recipient's is.
                const QString value = row.value(i).isNull() ? QString(QLatin1String("")) : row.value(i).toString();
                address.append(quotedAddressField(c.form, fields, i) ? QuoteForSql(value) : value);
            }
            address[0] = row.value(0).toString().trimmed();
            const bool unitedStates = IsUnitedStatesCode(row.value(kImportAddressValues - 1).toString(), QString());
            if (unitedStates)
                address[kImportAddressValues - 1] = UnitedStatesCode();
            address.append(unitedStates ? UnitedStatesName() : QString(QLatin1String("")));
            return address;
        },
        replaces);
    ImportExec(c.db,
               QStringLiteral("UPDATE PERSON SET ADDRESS1 = trim(ADDRESS1) WHERE COMPANYID = ? AND ADDRESS1 <> trim(ADDRESS1)"),
               {c.payer}, label);
}

QList<ImportPersonOnFile> ReadImportPeopleOnFile(ImportAppendRun& c, const QStringList& values,
                                                 const QVariantList& parameters, const QString& label)
{
    const ImportPeople people =
        c.form.recipientByTin ? ImportPeople::ofTins(c.db, c.payer, label, c.lastRowBefore)
                              : ImportPeople(c.db, c.payer, ImportPeople::SecondLine::Compared, label, c.lastRowBefore);
    const StagedRecipientFields& f = c.fields;
    const QStringList read = QStringList{ImportFieldSql(f.tin), ImportFieldSql(f.firstName), ImportFieldSql(f.lastName),
                                         ImportFieldSql(f.name2)}
                             + values;
    constexpr int kNames = 4;
    auto bytes = [](sqlite3_stmt* row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? QByteArrayView(text, sqlite3_column_bytes(row, column)) : QByteArrayView();
    };
    QList<ImportPersonOnFile> found;
    QSet<qint64> met;
    try {
        SqlStatement staged = SqlStatement::Prepare(
            c.db.GetDBHandle(), QStringLiteral("SELECT ") + read.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                    + c.staging + QStringLiteral(" WHERE COMPFEDID = ?")
                                    + QString::number(parameters.size() + 1) + QStringLiteral(" ORDER BY rowid"));
        staged.Bind(parameters + QVariantList{c.payer});
        QByteArray key;
        while (staged.Step()) {
            sqlite3_stmt* row = staged.handle();
            const QByteArrayView tin = bytes(row, 0);
            if (ImportTinAppliedFor(tin))
                continue;
            key.resize(0);
            people.appendKey(key, tin, bytes(row, 1), bytes(row, 2), bytes(row, 3));
            const qint64 persId = people.of(key);
            if (persId == 0 || met.contains(persId))
                continue;
            met.insert(persId);
            ImportPersonOnFile person{persId, {}};
            for (int i = 0; i < values.size(); ++i) {
                const int column = kNames + i;
                person.values.append(sqlite3_column_type(row, column) == SQLITE_NULL ? QVariant()
                                                                                    : QVariant(ImportColumnText(row, column)));
            }
            found.append(std::move(person));
        }
    } catch (const DbError&) {
        throw ImportFailure(label);
    }
    return found;
}

void GiveImportAppliedForRecipientsOnFile(ImportAppendRun& c, const QStringList& fields, const QString& assignments,
                                          const QString& label, const std::function<QVariantList(const QVariantList&)>& values,
                                          const QString& condition)
{
    const QList<ImportAppliedForRow> onFile = ReadImportAppliedForRecipients(c.db, c.payer, c.lastRowBefore, label);
    if (onFile.isEmpty())
        return;
    const QHash<QString, ImportAppliedForRow> staged =
        ImportAppliedForFirstRows(ReadImportAppliedForStagedRows(c.db, c.staging, c.fields, fields, c.payer, label));
    ImportRows write(c.db,
                     QStringLiteral("UPDATE PERSON SET ") + assignments + QStringLiteral(" WHERE rowid = ?")
                         + (condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition),
                     label);
    for (const ImportAppliedForRow& recipient : onFile) {
        const auto row = staged.constFind(recipient.key);
        if (row == staged.cend())
            continue;
        const QVariantList given = values ? values(row->values) : row->values;
        if (!given.isEmpty())
            write.run(given + QVariantList{recipient.rowId});
    }
}

void ImportTrimAddress2OnFile(ImportAppendRun& c)
{
    ImportExec(c.db, QStringLiteral("UPDATE PERSON SET ADDRESS2 = trim(ADDRESS2) WHERE COMPANYID = ? AND ADDRESS2 <> trim(ADDRESS2)"),
               {c.payer}, QStringLiteral("Update Address field in PERSON table"));
}

void ImportSetTinKindsOnFile(ImportAppendRun& c)
{
    // New recipients were written with their TIN kind.
    SetImportTinKindsOnFile(c.db, c.payer);
}

void ImportRenameRecipientsOnFile(ImportAppendRun& c)
{
    if (c.firstRecipients)
        return;
    const StagedRecipientFields& f = c.fields;
    const QString label = QStringLiteral("UPDATE NameList OF PERSON");
    // The recipient on file of a staged row's person takes the name list of that person's
    // first staged row, as a new recipient of that row would get it; its names stay. A row
    // of which no list is built leaves the recipient's as it is.
    const QList<ImportPersonOnFile> people = ReadImportPeopleOnFile(
        c,
        {ImportFieldSql(f.tin), ImportFieldSql(f.firstName), ImportFieldSql(f.middleName), ImportFieldSql(f.lastName),
         ImportFieldSql(f.name2)},
        {}, label);
    ImportRows write(c.db, QStringLiteral("UPDATE PERSON SET NAMELIST = ? WHERE COMPANYID = ? AND PersID = ?"), label);
    for (const ImportPersonOnFile& person : people) {
        const QVariantList& v = person.values;
        const QString list = QuoteForSql(
            ImportNameList(v[0].toString(), v[1].toString(), v[2].toString(), v[3].toString(), v[4].toString(),
                           c.form.nameListStyle));
        if (!list.isEmpty())
            write.run({list, c.payer, person.persId});
    }
    // A person of the TIN applied for takes the name list of the first staged row of its key.
    GiveImportAppliedForRecipientsOnFile(c, {f.tin, f.firstName, f.middleName, f.lastName, f.name2}, QStringLiteral("NAMELIST = ?"),
                                         QStringLiteral("UPDATE NameList OF PERSON"), [&c](const QVariantList& staged) {
                                             const QString list = QuoteForSql(ImportNameList(
                                                 staged[0].toString(), staged[1].toString(), staged[2].toString(),
                                                 staged[3].toString(), staged[4].toString(), c.form.nameListStyle));
                                             return list.isEmpty() ? QVariantList{} : QVariantList{list};
                                         });
}

void ImportBuildNameLists(ImportAppendRun& c)
{
    // New recipients were written with their name lists.
    if (!c.firstRecipients)
        BuildImportNameLists(c.db, c.payer, c.form.nameListStyle);
}

void ImportRemoveRepeatedRecipients(ImportAppendRun& c)
{
    // A recipient that is its TIN alone is new only under a TIN the payer had none of:
    // none repeats; so too when the payer had no recipients and each new one has a TIN
    // of its own.
    if (c.form.recipientByTin || (c.firstRecipients && c.tinsDistinct))
        ImportExec(c.db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    else
        RemoveRepeatedImportRecipients(c.db, c.payer, c.lastRowBefore, c.form.repeatRule);
}

void RemoveRepeatedImportRecipients(DBObj& db, qint64 payer, qint64 lastRowBefore, ImportRepeatRule rule)
{
    ImportExec(db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    struct Repeat {
        qint64 rowId;
        QString tin;
        qint64 persId;
    };
    QList<Repeat> repeats;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(),
                                                  QStringLiteral("SELECT rowid, SSN, PersID, NAMELIST FROM PERSON WHERE "
                                                                 "COMPANYID = ? ORDER BY SSN, NAMELIST, PersID"));
        read.Bind({payer});
        bool first = true;
        QString tin;
        QString list;
        while (read.Step()) {
            const QString rowTin = ImportColumnText(read.handle(), 1);
            const QString rowList = ImportColumnText(read.handle(), 3);
            // A person of the TIN applied for is added only where the payer has no one of its
            // key: its name list, which holds no suffix, may be another's.
            const bool repeat = !first && rowTin == tin && rowList == list && !ImportTinAppliedFor(rowTin);
            const bool reference =
                first || (rule == ImportRepeatRule::FirstOfTin ? rowTin != tin && rowList != list : !repeat);
            if (reference) {
                tin = rowTin;
                list = rowList;
                first = false;
            } else if (repeat && sqlite3_column_int64(read.handle(), 0) > lastRowBefore) {
                repeats.append({sqlite3_column_int64(read.handle(), 0), rowTin, sqlite3_column_int64(read.handle(), 2)});
            }
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Record Duplicate SSN"));
    }
    ImportRows record(db, QStringLiteral("INSERT INTO PayeeCntErr (Comp_ID, EE_SSN, CompName) VALUES (?, ?, ?)"),
                      QStringLiteral("Record Duplicate SSN"));
    ImportRows remove(db, QStringLiteral("DELETE FROM PERSON WHERE rowid = ?"), QStringLiteral("Delete extra SSN in PERSON table"));
    for (const Repeat& repeat : repeats) {
        record.run({QString::number(payer), repeat.tin, QString::number(repeat.persId)});
        remove.run({repeat.rowId});
    }
}

void BuildImportNameLists(DBObj& db, qint64 payer, ImportNameListStyle style)
{
    ImportExec(db, QStringLiteral("UPDATE PERSON SET NAMELIST = '' WHERE NAMELIST IS NULL AND COMPANYID = ?"), {payer},
               QStringLiteral("Reset NameList OF PERSON"));
    QList<QVariantList> lists;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(),
                                                  QStringLiteral("SELECT rowid, SSN, FNAME, MNAME, LNAME, NAME2 FROM PERSON "
                                                                 "WHERE COMPANYID = ? AND NAMELIST = ''"));
        read.Bind({payer});
        while (read.Step()) {
            const QString list = QuoteForSql(
                ImportNameList(ImportColumnText(read.handle(), 1), ImportColumnText(read.handle(), 2),
                               ImportColumnText(read.handle(), 3), ImportColumnText(read.handle(), 4),
                               ImportColumnText(read.handle(), 5), style));
            if (!list.isEmpty())
                lists.append({list, read.Column(0)});
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("UPDATE NameList OF PERSON"));
    }
    ImportRows write(db, QStringLiteral("UPDATE PERSON SET NAMELIST = ? WHERE rowid = ?"), QStringLiteral("UPDATE NameList OF PERSON"));
    for (const QVariantList& values : lists)
        write.run(values);
}
