#include "HealthImport.h"
#include "ImportAddressOnFile.h"
#include "ImportAppliedForKeys.h"
#include "ImportPeople.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturnLinks.h"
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
#include <optional>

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
    // The key of its person (ImportPeople: the sheet has no second name line), where its
    // TIN is not applied for.
    QByteArray person;
};

// What the steps of one append share: the run, the form, and the staged rows, read once.
class HealthAppendRun {
public:
    HealthAppendRun(DBObj& db, ImportRun& run, const HealthAppendForm& form)
        : db(db), run(run), form(form), payer(run.payer.key), returns(Bracket(form.formCode)),
          continuation(Bracket(form.continuation)), flag(Bracket(form.formCode))
    {
    }

    DBObj& db;
    ImportRun& run;
    const HealthAppendForm& form;
    const qint64 payer;
    const QString returns;
    const QString continuation;
    const QString flag;
    qint64 lastRowBefore = 0;   // PERSON's last rowid before the import added a recipient

    // The staged rows in the order they were staged, normalised.
    const QList<StagedReturn>& staged();
    // Where each return column's staged field stands among a staged row's fields (-1:
    // the empty text).
    const QList<int>& sources();
    // The address of the first staged row of each recipient key (streetKey): its street
    // line trimmed, its city, state and ZIP code.
    const QHash<QByteArray, QStringList>& addresses();
    // The key of the person of the TIN applied for that a staged row names
    // (ImportAppliedForKey). The sheet has no second name line: a recipient on file whose
    // other names agree is the person whatever its second line, where it is the only one;
    // one without a second line comes first.
    QString appliedForKey(const QStringList& f);
    // The key of the staged rows whose street a recipient takes: its person's
    // (ImportPeople), and where the TIN is applied for, which many recipients share, the
    // key of that person. Two people of one TIN each have their own street.
    QByteArray streetKey(const StagedReturn& row);

private:
    void readStaged();

    QStringList m_fields;
    QList<int> m_sources;
    std::optional<QList<StagedReturn>> m_staged;
    std::optional<QHash<QByteArray, QStringList>> m_addresses;
    // The people on file of the TIN applied for.
    std::optional<ImportAppliedForPeople> m_appliedForOnFile;
};

QString HealthAppendRun::appliedForKey(const QStringList& f)
{
    if (!m_appliedForOnFile)
        m_appliedForOnFile.emplace(ReadImportAppliedForRecipients(db, payer, -1, QStringLiteral("Save to PERSON table")));
    return m_appliedForOnFile->keyWithoutSecondLine(ImportAppliedForKey(f[First], f[Middle], f[Last], f[Suffix], QString()));
}

QByteArray HealthAppendRun::streetKey(const StagedReturn& row)
{
    return ImportTinAppliedFor(row.fields[Tin]) ? appliedForKey(row.fields).toUtf8() : row.person;
}

void HealthAppendRun::readStaged()
{
    // The staged rows: the recipient fields, then the fields the return columns take.
    for (const char* field : kRecipientFields)
        m_fields.append(QString::fromLatin1(field));
    for (const HealthReturnColumn& column : form.returnColumns) {
        if (column.field.isEmpty()) {
            m_sources.append(-1);
            continue;
        }
        qsizetype at = m_fields.indexOf(column.field);
        if (at < 0) {
            m_fields.append(column.field);
            at = m_fields.size() - 1;
        }
        m_sources.append(int(at));
    }
    // Rows read and kept in memory, so a failure of the engine while reading is the step's.
    m_staged.emplace();
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ") + m_fields.join(QStringLiteral(", "))
                                                                         + QStringLiteral(" FROM ") + form.staging
                                                                         + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY rowid"));
        read.Bind({payer});
        while (read.Step()) {
            StagedReturn row;
            for (int i = 0; i < m_fields.size(); ++i) {
                const QString text = ImportColumnText(read.handle(), i);
                row.fields.append(text.isNull() ? QString(QLatin1String("")) : text);
            }
            normalise(row.fields);
            const QStringList& f = row.fields;
            if (!ImportTinAppliedFor(f[Tin]))
                row.person = ImportPersonKey(f[Tin], f[First], f[Last], QString());
            m_staged->append(row);
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Update ") + form.staging);
    }
}

const QList<StagedReturn>& HealthAppendRun::staged()
{
    if (!m_staged)
        readStaged();
    return *m_staged;
}

const QList<int>& HealthAppendRun::sources()
{
    if (!m_staged)
        readStaged();
    return m_sources;
}

const QHash<QByteArray, QStringList>& HealthAppendRun::addresses()
{
    if (!m_addresses) {
        m_addresses.emplace();
        for (const StagedReturn& row : staged()) {
            const QByteArray rowKey = streetKey(row);
            const QStringList& f = row.fields;
            if (!m_addresses->contains(rowKey))
                m_addresses->insert(rowKey, {f[Street].trimmed(), f[City], f[State], f[Zip]});
        }
    }
    return *m_addresses;
}

void resetReplacedReturns(HealthAppendRun& c)
{
    if (c.run.append)
        return;
    const QString reset = QStringLiteral("Reset ") + c.form.formCode + QStringLiteral(" record");
    ImportExec(c.db, QStringLiteral("DELETE FROM ") + c.returns + QStringLiteral(" WHERE COMPFEDID = ?"), {c.payer}, reset);
    // The continuation rows go with their returns, so numbers stay paired.
    ImportExec(c.db, QStringLiteral("DELETE FROM ") + c.continuation + QStringLiteral(" WHERE COMPFEDID = ?"), {c.payer}, reset);
    ImportExec(c.db, QStringLiteral("UPDATE PERSON SET ") + c.flag + QStringLiteral(" = 0 WHERE COMPANYID = ?"), {c.payer},
               QStringLiteral("Reset ") + c.form.formCode + QStringLiteral(" Switch"));
}

// One new recipient per person (ImportPeople, as the returns will find their recipients;
// a person of the TIN applied for by its key) the payer has no recipient of, written from
// the first staged row of that person, keyed in TIN order after the payer's highest key,
// with the street line of the first staged row of its key, in the United States (the
// sheet has no country), as the start-up would store it.
void addRecipients(HealthAppendRun& c)
{
    const QList<StagedReturn>& staged = c.staged();
    c.run.show(QStringLiteral(" Create ID..."));
    c.lastRowBefore =
        ImportScalar(c.db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM PERSON"), {}, QStringLiteral("Save to PERSON table"))
            .toLongLong();
    const ImportPeople onFile(c.db, c.payer, ImportPeople::SecondLine::NotCompared, QStringLiteral("Save to PERSON table"));
    // The people written from an earlier row.
    QSet<QString> appliedForMet;
    QSet<QByteArray> met;
    QList<const StagedReturn*> recipients;
    for (const StagedReturn& row : staged) {
        const QStringList& f = row.fields;
        bool added = false;
        if (ImportTinAppliedFor(f[Tin])) {
            const QString person = c.appliedForKey(f);
            added = onFile.ofAppliedFor(person) == 0 && !appliedForMet.contains(person);
            if (added)
                appliedForMet.insert(person);
        } else {
            added = onFile.of(row.person) == 0 && !met.contains(row.person);
            if (added)
                met.insert(row.person);
        }
        if (added)
            recipients.append(&row);
    }
    std::stable_sort(recipients.begin(), recipients.end(), [](const StagedReturn* a, const StagedReturn* b) {
        return a->fields[Tin].compare(b->fields[Tin], Qt::CaseInsensitive) < 0;
    });
    qint64 next = NextHealthPersID(c.db, c.payer).toLongLong();
    ImportRows add(c.db,
                   QStringLiteral("INSERT INTO PERSON (PersID, FNAME, MNAME, LNAME, SUFFIX, NAME2, SSN, CITY, STATE, ZIP, "
                                  "PROVINCE, POSTALCODE, COUNTRYCODE, COUNTRYNAME, PHONE, ControlID, COMPANYID, COMP_ID, "
                                  "ADDRESS1, ADDRESS2, NAMELIST, ")
                       + c.flag + QStringLiteral(") VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, '', '', ?, ?, '', '', ?, ?, ?, '', ?, -1)"),
                   QStringLiteral("Save to PERSON table"));
    for (const StagedReturn* recipient : recipients) {
        const QStringList& f = recipient->fields;
        add.run({next++, f[First], f[Middle], f[Last], f[Suffix], f[Tin], f[City], f[State], f[Zip], UnitedStatesCode(),
                 UnitedStatesName(), c.payer, c.run.payer.tin, c.addresses().value(c.streetKey(*recipient)).value(0),
                 QuoteForSql(ImportNameList(f[Tin], f[First], f[Middle], f[Last], QString()))});
    }
}

// The recipient on file of each staged row's person (ImportPeople, as the returns find it;
// of the key of its person where the TIN is applied for) takes the address of that
// person's first staged row where it replaces its own (ImportAddressReplaces: the sheet
// has a street, a city, a state and a ZIP code, no second line and no country, and its
// state and ZIP code hold a foreign address's province and postal code as well), written
// as a new recipient is: the street line trimmed, a US address. Another person of the same
// TIN keeps its own. The staged TINs are the normalised ones only in memory: compare those.
void giveStreetsOnFile(HealthAppendRun& c)
{
    const QHash<QByteArray, QStringList>& addresses = c.addresses();
    const QString label = QStringLiteral("Update Address field in PERSON table");
    const QStringList& columns = ImportAddressColumns();
    const ImportAddressFields sheetHas = ImportAddress1 | ImportAddressCity | ImportAddressState | ImportAddressZip
                                         | ImportAddressForeignInStateAndZip;
    // The address each recipient on file of a real TIN takes, by its key.
    const ImportPeople onFile(c.db, c.payer, ImportPeople::SecondLine::NotCompared, label, c.lastRowBefore);
    QHash<qint64, QStringList> ofRecipient;
    for (const StagedReturn& row : c.staged()) {
        if (ImportTinAppliedFor(row.fields[Tin]))
            continue;
        const qint64 persId = onFile.of(row.person);
        if (persId != 0 && !ofRecipient.contains(persId))
            ofRecipient.insert(persId, addresses.value(row.person));
    }
    QList<QVariantList> changes;
    try {
        SqlStatement read = SqlStatement::Prepare(c.db.GetDBHandle(),
                                                  QStringLiteral("SELECT rowid, PersID, SSN, FNAME, MNAME, LNAME, SUFFIX, NAME2, ")
                                                      + columns.mid(0, kImportAddressValues).join(QStringLiteral(", "))
                                                      + QStringLiteral(" FROM PERSON WHERE COMPANYID = ? AND rowid <= ?"));
        read.Bind({c.payer, c.lastRowBefore});
        while (read.Step()) {
            sqlite3_stmt* row = read.handle();
            const QString tin = ImportColumnText(row, 2);
            const QStringList* address = nullptr;
            if (ImportTinAppliedFor(tin)) {
                const auto found = addresses.constFind(ImportAppliedForKey(ImportColumnText(row, 3), ImportColumnText(row, 4),
                                                                          ImportColumnText(row, 5), ImportColumnText(row, 6),
                                                                          ImportColumnText(row, 7))
                                                         .toUtf8());
                address = found == addresses.cend() ? nullptr : &*found;
            } else {
                const auto found = ofRecipient.constFind(sqlite3_column_int64(row, 1));
                address = found == ofRecipient.cend() ? nullptr : &*found;
            }
            if (!address)
                continue;
            const QString none(QLatin1String(""));
            const QStringList given{address->value(0), none, address->value(1), address->value(2), address->value(3),
                                    none, none, UnitedStatesCode()};
            QStringList stored;
            for (int i = 0; i < kImportAddressValues; ++i)
                stored.append(ImportColumnText(row, 8 + i));
            if (!ImportAddressReplaces(given, stored, sheetHas))
                continue;
            QVariantList change;
            for (const QString& value : given)
                change.append(value);
            change << UnitedStatesName() << sqlite3_column_int64(row, 0);
            changes.append(change);
        }
    } catch (const DbError&) {
        throw ImportFailure(label);
    }
    QStringList assignments;
    for (const QString& column : columns)
        assignments.append(column + QStringLiteral(" = ?"));
    ImportRows write(c.db, QStringLiteral("UPDATE PERSON SET ") + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                     label);
    for (const QVariantList& change : changes)
        write.run(change);
    ImportExec(c.db, QStringLiteral("UPDATE PERSON SET ADDRESS1 = trim(ADDRESS1) WHERE COMPANYID = ? AND ADDRESS1 <> trim(ADDRESS1)"),
               {c.payer}, label);
}

// A new recipient whose TIN is "APPLIED FOR" is of no SSN; one on file keeps the kind it has.
void markAppliedForAsNoSsn(HealthAppendRun& c)
{
    ImportExec(c.db,
               QStringLiteral("UPDATE PERSON SET CHKSSN = 0 WHERE COMPANYID = ? AND SSN = 'APPLIED FOR' AND CHKSSN <> 0 "
                              "AND rowid > ?"),
               {c.payer, c.lastRowBefore}, QStringLiteral("UPDATE CHKSSN OF PERSON"));
}

void buildNameLists(HealthAppendRun& c)
{
    BuildImportNameLists(c.db, c.payer);
}

void removeRepeatedRecipients(HealthAppendRun& c)
{
    RemoveRepeatedImportRecipients(c.db, c.payer, c.lastRowBefore);
}

QString linkingStep(const HealthAppendRun& c)
{
    return QStringLiteral("Update PERSID field in ") + c.form.formCode + QStringLiteral(" table");
}

// The payer's older returns move to their own persons (LinkImportOlderReturns): a return
// has no second name line, and a recipient is found by its TIN, first and last names.
void linkOlderReturns(HealthAppendRun& c)
{
    ReturnRecipientColumns names;
    names.name2.clear();
    names.accountNo.clear();
    LinkImportOlderReturns(c.db, c.payer, {c.form.formCode, names, false}, linkingStep(c));
}

// Where each new return goes: the recipient of its person (ImportPeople, as the new
// recipients were added), the lowest key of that person; else, where its own recipient
// went as a repeat of another, the recipient of its TIN and of the name list its names give.
class HealthRecipients {
public:
    explicit HealthRecipients(HealthAppendRun& c);
    qint64 of(const StagedReturn& row) const;

private:
    HealthAppendRun& m_c;
    ImportPeople m_people;
    QHash<QString, qint64> m_byNameList;
};

HealthRecipients::HealthRecipients(HealthAppendRun& c)
    : m_c(c), m_people(c.db, c.payer, ImportPeople::SecondLine::NotCompared, linkingStep(c))
{
    try {
        SqlStatement people = SqlStatement::Prepare(
            c.db.GetDBHandle(), QStringLiteral("SELECT PersID, SSN, NAMELIST FROM PERSON WHERE COMPANYID = ? ORDER BY PersID DESC"));
        people.Bind({c.payer});
        while (people.Step()) {
            const QString tin = ImportColumnText(people.handle(), 1);
            if (!ImportTinAppliedFor(tin))
                m_byNameList.insert(key({tin}) + ImportColumnText(people.handle(), 2), sqlite3_column_int64(people.handle(), 0));
        }
    } catch (const DbError&) {
        throw ImportFailure(linkingStep(c));
    }
}

qint64 HealthRecipients::of(const StagedReturn& row) const
{
    const QStringList& f = row.fields;
    if (ImportTinAppliedFor(f[Tin]))
        return m_people.ofAppliedFor(m_c.appliedForKey(f));
    const qint64 persId = m_people.of(row.person);
    if (persId > 0)
        return persId;
    return m_byNameList.value(key({f[Tin]}) + QuoteForSql(ImportNameList(f[Tin], f[First], f[Middle], f[Last], QString())), 0);
}

// The next numbers of the recipients' new returns. A return and its continuation row share
// their number: each new one takes the number after the recipient's highest return or
// continuation row, so it meets no row of an older return's number in either table.
class HealthNumbers {
public:
    explicit HealthNumbers(HealthAppendRun& c) : c(c) {}
    qint64 next(qint64 persId)
    {
        auto at = m_next.find(persId);
        if (at == m_next.end())
            at = m_next.insert(persId, std::max(NextHealthClientID(c.db, c.form.formCode, c.payer, persId).toLongLong(),
                                                NextHealthClientID(c.db, c.form.continuation, c.payer, persId).toLongLong()));
        return (*at)++;
    }

private:
    HealthAppendRun& c;
    QHash<qint64, qint64> m_next;
};

QString returnInsert(const HealthAppendRun& c)
{
    QStringList columns{QStringLiteral("COMPFEDID")};
    for (const HealthReturnColumn& column : c.form.returnColumns)
        columns.append(column.column);
    columns << QStringLiteral("FINISHED") << QStringLiteral("ID_CLIENT") << QStringLiteral("PERSID") << QStringLiteral("VOID")
            << QStringLiteral("CORRECTED") << QStringLiteral("YEAR");
    return QStringLiteral("INSERT INTO ") + c.returns + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
           + QStringLiteral(") VALUES (") + QStringList(columns.size() - 4, QStringLiteral("?")).join(QStringLiteral(", "))
           + QStringLiteral(", ?, '', '', '')");
}

// One finished return per staged row, numbered after its recipient's returns and
// continuation rows, and its continuation row of the same number.
void writeReturns(HealthAppendRun& c)
{
    const HealthRecipients recipients(c);
    c.run.show(QStringLiteral(" Finalizing tax file..."));
    ImportRows record(c.db, returnInsert(c), QStringLiteral("Recording ") + c.form.formCode + QStringLiteral(" record"));
    ImportRows recordContinuation(c.db,
                                  QStringLiteral("INSERT INTO ") + c.continuation
                                      + QStringLiteral(" (COMPFEDID, PersID, ID_CLIENT) VALUES (?, ?, ?)"),
                                  QStringLiteral("Recording ") + c.form.continuation + QStringLiteral(" record"));
    HealthNumbers numbers(c);
    const QList<int>& sources = c.sources();
    c.run.show(QStringLiteral(" Counting tax transactions..."));
    for (const StagedReturn& row : c.staged()) {
        const QStringList& f = row.fields;
        const qint64 persId = recipients.of(row);
        QVariantList values{c.payer};
        for (qsizetype column = 0; column < c.form.returnColumns.size(); ++column) {
            const int source = sources[column];
            const QString value = source < 0 ? QString(QLatin1String("")) : f[source];
            values.append(c.form.returnColumns[column].upper ? TextKind::upper(value) : value);
        }
        const QString number = QString::number(numbers.next(persId));
        values << -1 << number << persId;
        record.run(values);
        recordContinuation.run({c.payer, persId, number});
    }
}

// Every return of the payer carries the payer's current block; a part missing leaves the
// joined value missing.
void takePayerBlock(HealthAppendRun& c)
{
    ImportExec(c.db,
               QStringLiteral("UPDATE ") + c.returns
                   + QStringLiteral(" SET P_NAME = (SELECT NAME || ' ' || NAME2 FROM COMPANY WHERE COMPANYID = ?1), "
                                    "P_NAME2 = '', FEDERALID = (SELECT COMP_ID FROM COMPANY WHERE COMPANYID = ?1), "
                                    "P_ADDRLN1 = (SELECT ADDRESS1 || ' ' || ADDRESS2 FROM COMPANY WHERE COMPANYID = ?1), "
                                    "P_ADDRLN2 = '', P_CITY = (SELECT CITY FROM COMPANY WHERE COMPANYID = ?1), "
                                    "P_STATE = (SELECT STATE FROM COMPANY WHERE COMPANYID = ?1), "
                                    "P_POSTALCODE = (SELECT ZIP FROM COMPANY WHERE COMPANYID = ?1), "
                                    "P_PHONE = (SELECT TELEPHONE FROM COMPANY WHERE COMPANYID = ?1) WHERE COMPFEDID = ?1"),
               {c.payer}, QStringLiteral("Update Employer field in ") + c.form.formCode + QStringLiteral(" table"));
}

void flagRecipientsWithReturns(HealthAppendRun& c)
{
    ImportExec(c.db,
               QStringLiteral("UPDATE PERSON SET ") + c.flag + QStringLiteral(" = -1 WHERE COMPANYID = ? AND ") + c.flag
                   + QStringLiteral(" = 0 AND EXISTS (SELECT 1 FROM ") + c.returns
                   + QStringLiteral(" r WHERE r.COMPFEDID = PERSON.COMPANYID AND r.PERSID = PERSON.PersID AND r.R_SSN = PERSON.SSN)"),
               {c.payer}, QStringLiteral("Update ") + c.form.formCode + QStringLiteral(" field in PERSON table"));
}

void renewEfileLog(HealthAppendRun& c)
{
    RenewImportEfileLog(c.db, c.run, c.form.formCode);
}

void (*stepFunction(HealthAppendStep step))(HealthAppendRun&)
{
    using S = HealthAppendStep;
    switch (step) {
    case S::ResetReplacedReturns: return resetReplacedReturns;
    case S::AddRecipients: return addRecipients;
    case S::GiveStreetsOnFile: return giveStreetsOnFile;
    case S::MarkAppliedForAsNoSsn: return markAppliedForAsNoSsn;
    case S::BuildNameLists: return buildNameLists;
    case S::RemoveRepeatedRecipients: return removeRepeatedRecipients;
    case S::LinkOlderReturns: return linkOlderReturns;
    case S::WriteReturns: return writeReturns;
    case S::TakePayerBlock: return takePayerBlock;
    case S::FlagRecipientsWithReturns: return flagRecipientsWithReturns;
    case S::RenewEfileLog: return renewEfileLog;
    }
    return nullptr;
}

} // namespace

HealthAppendSteps::HealthAppendSteps()
    : ImportStepList({HealthAppendStep::ResetReplacedReturns, HealthAppendStep::AddRecipients,
                      HealthAppendStep::GiveStreetsOnFile, HealthAppendStep::BuildNameLists,
                      HealthAppendStep::RemoveRepeatedRecipients, HealthAppendStep::LinkOlderReturns,
                      HealthAppendStep::WriteReturns, HealthAppendStep::FlagRecipientsWithReturns,
                      HealthAppendStep::RenewEfileLog})
{
}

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
    HealthAppendRun append(db, run, form);
    for (const HealthAppendStep step : form.steps.steps())
        stepFunction(step)(append);
}
