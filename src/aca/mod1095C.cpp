#include "mod1095C.h"

#include "Boxes1095C.h"
#include "DBObj.h"
#include "QuotePass.h"
#include "DbError.h"
#include "HealthRecords.h"
#include "RecordNumbers.h"
#include "ReturnRecord.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

const QString kTable = QStringLiteral("1095C");
const QString kContinuation = QStringLiteral("1095C2");

bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    return db.Execute(sql, params, description) == 0;
}

QString box(const ReturnValues& values, const char* name)
{
    return values.text(QString::fromLatin1(name));
}

bool partThree(const Box& b)
{
    return b.Column.startsWith(QStringLiteral("PART3_"));
}

// The [1095C] row of a new return: the keys and Part I, the payer's second lines empty.
BoundStatement insertStatement(const ReturnValues& values, const ReturnKeys& keys, const QString& tin)
{
    QList<QPair<QString, QVariant>> columns;
    for (const Box* b : Boxes1095C().written(BoxWrite::Insert)) {
        const QVariant value = b->Name == u"txt_SSN" ? QVariant(QuoteForSql(tin)) : QVariant(KeyedStoredValue(*b, values));
        columns.append({b->Column, value});
        if (b->Column == u"P_NAME")
            columns.append({QStringLiteral("P_NAME2"), QString()});
        else if (b->Column == u"P_ADDRLN1")
            columns.append({QStringLiteral("P_ADDRLN2"), QString()});
    }
    return KeyedInsertStatement(kTable, keys, columns, QStringLiteral("Create 1095C"));
}

// Runs the statement; with `oneRow` a statement that changed no row fails as well.
bool runBound(DBObj& db, const BoundStatement& statement, bool oneRow = false)
{
    if (!RunStatement(db, statement))
        return false;
    return !oneRow || db.GetNumberOfRowsAffected() > 0;
}

bool writePair(DBObj& db, const ReturnValues& values, const ReturnKeys& keys, const QString& formYear)
{
    const std::optional<bool> hasContinuation = HasKeyedRow(db, kContinuation, keys);
    if (!hasContinuation)
        return false;
    if (!*hasContinuation && !runBound(db, KeyRowInsertStatement(kContinuation, keys, QStringLiteral("Create 1095c2"))))
        return false;

    const QString ssn = box(values, "txt_SSN");
    const QString looked = ssn.trimmed().isEmpty() ? QStringLiteral("APPLIED FOR") : ssn;
    if (!run(db,
             QStringLiteral("UPDATE [1095C] SET R_SSN = ? WHERE R_SSN = ? AND PERSID = ? AND COMPFEDID = ? "
                            "AND FEDERALID = ?"),
             {QuoteForSql(ssn), QuoteForSql(looked), keys.PersId, keys.CompanyId, QuoteForSql(box(values, "txtCompEIN"))},
             QStringLiteral("Update TIN")))
        return false;

    QList<const Box*> partsOneTwo;
    QList<const Box*> lines17to22;
    for (const Box* b : Boxes1095C().written(BoxWrite::Update))
        (partThree(*b) ? lines17to22 : partsOneTwo).append(b);
    const QList<QPair<QString, QVariant>> emptyLines = {{QStringLiteral("P_NAME2"), QString()},
                                                         {QStringLiteral("P_ADDRLN2"), QString()},
                                                         {QStringLiteral("R_FULLNAME"), QString()}};
    if (!runBound(db, KeyedUpdateStatement(kTable, partsOneTwo, values, keys, QStringLiteral("Update 1095C"), emptyLines),
                  true)
        || !runBound(db, KeyedUpdateStatement(kTable, lines17to22, values, keys, QStringLiteral("Update 1095C"))))
        return false;
    QList<const Box*> lines23to28;
    QList<const Box*> lines29to34;
    for (const Box* b : Boxes1095C2().written(BoxWrite::Update))
        (b->Column.mid(6, 2).toInt() < 29 ? lines23to28 : lines29to34).append(b);
    if (!runBound(db, KeyedUpdateStatement(kContinuation, lines23to28, values, keys, QStringLiteral("Update 1095C2")))
        || !runBound(db, KeyedUpdateStatement(kContinuation, lines29to34, values, keys, QStringLiteral("Update 1095C2"))))
        return false;

    if (!FinishHealthSave(db, kTable, kContinuation, keys, Finished1095C(values), box(values, "txtVoid") == u"X"))
        return false;
    return RenewEFileLog(db, kTable, EfileAgency::IRS, keys.CompanyId, box(values, "txtCompName"), formYear);
}

} // namespace

ReturnValues Values1095C()
{
    ReturnValues values(Boxes1095C());
    for (const QString& name : Boxes1095C2().names())
        values.Boxes.insert(name, QString());
    return values;
}

bool Finished1095C(const ReturnValues& values)
{
    return !box(values, "txt_LName").trimmed().isEmpty() || !box(values, "txt_SSN").trimmed().isEmpty()
           || box(values, "txtCorrected") == u"X";
}

bool InsertEmp1095C(DBObj& db, const ReturnValues& values)
{
    return InsertHealthRecipient(db, values, box(values, "txt_SSN"), QStringLiteral("Person.InsertEmp1095C"));
}

bool Create1095C(DBObj& db, ReturnValues& values)
{
    const std::optional<ReturnKeys> found = KeysOf(values);
    if (!found)
        return false;
    const std::optional<QString> next = NextIdClient1095C(db, found->PersId, found->CompanyId);
    if (!next)
        return false;
    values.IdClient = *next;
    ReturnKeys keys = *found;
    keys.IdClient = *next;
    return runBound(db, insertStatement(values, keys, box(values, "txt_SSN")))
           && runBound(db, KeyRowInsertStatement(kContinuation, keys, QStringLiteral("Create 1095C2")));
}

bool Insert1095C(DBObj& db, ReturnValues& values)
{
    values.IdClient = QStringLiteral("1");
    const std::optional<ReturnKeys> keys = KeysOf(values);
    if (!keys)
        return false;
    const QString ssn = box(values, "txt_SSN");
    const QString tin = ssn.trimmed().isEmpty() ? QStringLiteral("APPLIED FOR") : ssn;
    try {
        Transaction tx(db);
        const std::optional<bool> stored = HasKeyedRow(db, kTable, *keys);
        if (!stored)
            return false;
        if (!*stored) {
            if (!runBound(db, insertStatement(values, *keys, tin)))
                return false;
            if (keys->PersId == 0
                && !run(db, QStringLiteral("DELETE FROM [1095C] WHERE PersID = 0"), {}, QStringLiteral("Clear 1095C")))
                return false;
        }
        const std::optional<bool> continued = HasKeyedRow(db, kContinuation, *keys);
        if (!continued
            || (!*continued && !runBound(db, KeyRowInsertStatement(kContinuation, *keys, QStringLiteral("Create 1095C2")))))
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

std::optional<bool> Has1095C2Row(DBObj& db, const ReturnValues& values)
{
    const std::optional<ReturnKeys> keys = KeysOf(values);
    if (!keys)
        return false;
    try {
        return HasKeyedRow(db, kContinuation, *keys);
    } catch (const DbError&) {
        return std::nullopt;
    }
}

bool Update1095C(DBObj& db, const ReturnValues& values, const QString& formYear)
{
    const std::optional<ReturnKeys> keys = KeysOf(values);
    if (!keys)
        return false;
    try {
        Transaction tx(db);
        if (!writePair(db, values, *keys, formYear))
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool SaveNewEmp1095C(DBObj& db, ReturnValues& values, bool addEmployee, const QString& formYear)
{
    HealthSaveSteps steps;
    steps.nextPersId = [&db](qint64 companyId) { return NewPersID1095C(db, companyId); };
    steps.insertRecipient = [&db](const ReturnValues& saved) { return InsertEmp1095C(db, saved); };
    steps.createReturn = [&db](ReturnValues& saved) { return Create1095C(db, saved); };
    steps.writeReturn = [&db, &formYear](const ReturnValues& saved, const ReturnKeys& keys) {
        return writePair(db, saved, keys, formYear);
    };
    return SaveNewHealthReturn(db, values, addEmployee, steps);
}

std::optional<QString> NewPersID1095C(DBObj& db, qint64 companyId)
{
    return NextPersId(db, companyId);
}

std::optional<QHash<QString, QString>> LoadRecord1095C(DBObj& db, const ReturnKeys& keys)
{
    try {
        return LoadKeyedRow(db, Boxes1095C(), keys);
    } catch (const DbError&) {
        return std::nullopt;
    }
}

QHash<QString, QString> LoadRecord1095C2(DBObj& db, const ReturnKeys& keys)
{
    std::optional<QHash<QString, QString>> row;
    try {
        row = LoadKeyedRow(db, Boxes1095C2(), keys);
    } catch (const DbError&) {
        row.reset();
    }
    if (row)
        return *row;
    QHash<QString, QString> empty;
    for (const QString& name : Boxes1095C2().names())
        empty.insert(name, QString());
    return empty;
}

namespace {

const QStringList& quotedPrint1095C()
{
    static const QStringList columns = {"P_NAME",  "P_ADDRLN1", "P_CITY", "P_POSTALCODE", "R_FNAME",
                                        "R_LNAME", "R_ADDR",    "R_CITY", "R_POSTALCODE"};
    return columns;
}

} // namespace

bool UnquotePrint1095C(DBObj& db)
{
    return ConvertQuotedColumns(db, QStringLiteral("Print1095C"), quotedPrint1095C(), QuoteDirection::ToDisplay,
                                QStringLiteral("Unquote Print1095C"));
}

bool QuotePrint1095C(DBObj& db)
{
    return ConvertQuotedColumns(db, QStringLiteral("Print1095C"), quotedPrint1095C(), QuoteDirection::ToStored,
                                QStringLiteral("Quote Print1095C"));
}
