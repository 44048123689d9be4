#include "mod1095B.h"

#include "Boxes1095B.h"
#include "DBObj.h"
#include "QuotePass.h"
#include "DbError.h"
#include "HealthRecords.h"
#include "RecordNumbers.h"
#include "ReturnRecord.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

const QString kTable = QStringLiteral("1095B");
const QString kContinuation = QStringLiteral("1095B2");
const QString kAppliedFor = QStringLiteral("APPLIED FOR");

bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    return db.Execute(sql, params, description) == 0;
}

// Runs the statement; with `oneRow` a statement that changed no row fails as well.
bool runBound(DBObj& db, const BoundStatement& statement, bool oneRow = false)
{
    if (!RunStatement(db, statement))
        return false;
    return !oneRow || db.GetNumberOfRowsAffected() > 0;
}

QString box(const ReturnValues& values, const char* name)
{
    return values.text(QString::fromLatin1(name));
}

// The holder's TIN as stored: a blank SSN box is "APPLIED FOR".
QString storedTin(const ReturnValues& values)
{
    const QString ssn = box(values, "txt_SSN");
    return ssn.trimmed().isEmpty() ? kAppliedFor : ssn;
}

// The issuer, employer and holder columns of a new [1095B] row, every value quoted.
QList<QPair<QString, QVariant>> newRowColumns(const ReturnValues& values)
{
    auto quoted = [&values](const char* name) { return QVariant(QuoteForSql(box(values, name))); };
    return {
        {QStringLiteral("FederalID"), quoted("txtIssuerEIN")},
        {QStringLiteral("P_NAME"), quoted("txtIssuerName")},
        {QStringLiteral("P_NAME2"), QString()},
        {QStringLiteral("P_ADDRLN1"), quoted("txtIssuerAddress")},
        {QStringLiteral("P_AddrLn2"), QString()},
        {QStringLiteral("P_CITY"), quoted("txtIssuerCity")},
        {QStringLiteral("P_STATE"), quoted("txtIssuerState")},
        {QStringLiteral("P_POSTALCODE"), quoted("txtIssuerPostal")},
        {QStringLiteral("P_Phone"), quoted("txtIssuerContact")},
        {QStringLiteral("EMPLOYERNAME"), quoted("txtCompName")},
        {QStringLiteral("EMPLOYER_EIN"), quoted("txtCompEIN")},
        {QStringLiteral("EMPLOYER_ADDRESS"), quoted("txtCompAddress")},
        {QStringLiteral("EMPLOYER_CITY"), quoted("txtCompCity")},
        {QStringLiteral("EMPLOYER_STATE"), quoted("txtCompState")},
        {QStringLiteral("EMPLOYER_POSTAL"), quoted("txtCompPostal")},
        {QStringLiteral("R_FNAME"), quoted("txt_FName")},
        {QStringLiteral("R_LNAME"), quoted("txt_LName")},
        {QStringLiteral("R_MNAME"), quoted("txtMI")},
        {QStringLiteral("R_SUFFIX"), quoted("txtSuffix")},
        {QStringLiteral("R_ADDR"), quoted("txt_Address")},
        {QStringLiteral("R_CITY"), quoted("txt_City")},
        {QStringLiteral("R_STATE"), quoted("txt_State")},
        {QStringLiteral("R_POSTALCODE"), quoted("txt_Postal")},
        {QStringLiteral("R_SSN"), QuoteForSql(storedTin(values))},
        {QStringLiteral("R_DOB"), quoted("txt_DOB")},
    };
}

bool writePair(DBObj& db, const ReturnValues& values, const ReturnKeys& keys, const QString& formYear)
{
    const std::optional<bool> hasContinuation = HasKeyedRow(db, kContinuation, keys);
    if (!hasContinuation)
        return false;
    if (!*hasContinuation && !runBound(db, KeyRowInsertStatement(kContinuation, keys, QStringLiteral("Create 1095B2"))))
        return false;

    // The values as stored: the TIN with its placeholder, line 8 as its letter.
    ReturnValues stored = values;
    stored.setText(QStringLiteral("txt_SSN"), storedTin(values));
    stored.setText(QStringLiteral("cboCode"), OriginLetter1095B(box(values, "cboCode")));
    if (!run(db, QStringLiteral("UPDATE [1095B] SET R_SSN = ?, R_DOB = ? WHERE PERSID = ? AND COMPFEDID = ?"),
             {QuoteForSql(storedTin(values)), QuoteForSql(box(values, "txt_DOB")), keys.PersId, keys.CompanyId},
             QStringLiteral("Update TIN")))
        return false;
    const QList<QPair<QString, QVariant>> emptyLines = {{QStringLiteral("P_NAME2"), QString()},
                                                         {QStringLiteral("P_ADDRLN2"), QString()},
                                                         {QStringLiteral("R_FULLNAME"), QString()}};
    if (!runBound(db,
                  KeyedUpdateStatement(kTable, Boxes1095B().written(BoxWrite::Update), stored, keys,
                                       QStringLiteral("Update 1095B"), emptyLines),
                  true))
        return false;
    QList<const Box*> lines29to35;
    QList<const Box*> lines36to40;
    for (const Box* b : Boxes1095B2().written(BoxWrite::Update))
        (b->Column.mid(6, 2).toInt() < 36 ? lines29to35 : lines36to40).append(b);
    if (!runBound(db, KeyedUpdateStatement(kContinuation, lines29to35, stored, keys, QStringLiteral("Update 1095B2")))
        || !runBound(db, KeyedUpdateStatement(kContinuation, lines36to40, stored, keys, QStringLiteral("Update 1095B2"))))
        return false;

    if (!FinishHealthSave(db, kTable, kContinuation, keys, Finished1095B(values), box(values, "txtVoid") == u"X"))
        return false;
    if (!run(db, QStringLiteral("UPDATE [1095B2] SET PART4_29A = '' WHERE PART4_29A IS NULL"), {},
             QStringLiteral("Delete BLANK record")))
        return false;
    return RenewEFileLog(db, kTable, EfileAgency::IRS, keys.CompanyId, box(values, "txtIssuerName"), formYear);
}

} // namespace

ReturnValues Values1095B()
{
    ReturnValues values(Boxes1095B());
    for (const QString& name : Boxes1095B2().names())
        values.Boxes.insert(name, QString());
    return values;
}

bool Finished1095B(const ReturnValues& values)
{
    return !box(values, "txt_LName").trimmed().isEmpty() || !box(values, "txt_DOB").trimmed().isEmpty()
           || box(values, "txtCorrected") == u"X";
}

bool InsertEmp1095B(DBObj& db, const ReturnValues& values)
{
    QString tin = values.text(QStringLiteral("txt_SSN"));
    if (tin.isEmpty())
        tin = kAppliedFor;
    return InsertHealthRecipient(db, values, tin, QStringLiteral("Person.InsertEmp1095b"));
}

bool Create1095B(DBObj& db, ReturnValues& values)
{
    const std::optional<ReturnKeys> found = KeysOf(values);
    if (!found)
        return false;
    const std::optional<QString> next = NextIdClient1095B(db, found->PersId, found->CompanyId);
    if (!next)
        return false;
    values.IdClient = *next;
    ReturnKeys keys = *found;
    keys.IdClient = *next;
    return RunStatement(db, KeyedInsertStatement(kTable, keys, newRowColumns(values), QStringLiteral("Create 1095B")))
           && RunStatement(db, KeyRowInsertStatement(kContinuation, keys, QStringLiteral("Create 1095B2")));
}

bool Insert1095B(DBObj& db, ReturnValues& values)
{
    values.IdClient = QStringLiteral("1");
    const std::optional<ReturnKeys> keys = KeysOf(values);
    if (!keys)
        return false;
    QList<QPair<QString, QVariant>> columns = newRowColumns(values);
    columns.append({QStringLiteral("POLICY_ORIGIN"), QuoteForSql(box(values, "cboCode"))});
    columns.append({QStringLiteral("SHOP_ID"), QuoteForSql(box(values, "txtSHOP"))});
    try {
        Transaction tx(db);
        if (!runBound(db, KeyedInsertStatement(kTable, *keys, columns, QStringLiteral("Create 1095B"))))
            return false;
        if (keys->PersId == 0
            && !run(db, QStringLiteral("DELETE FROM [1095B] WHERE PersID = 0"), {}, QStringLiteral("Clear 1095B")))
            return false;
        if (!runBound(db, KeyRowInsertStatement(kContinuation, *keys, QStringLiteral("Create 1095B2"))))
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool Has1095B2Row(DBObj& db, const ReturnValues& values)
{
    const std::optional<ReturnKeys> keys = KeysOf(values);
    if (!keys)
        return false;
    try {
        return HasKeyedRow(db, kContinuation, *keys).value_or(false);
    } catch (const DbError&) {
        return false;
    }
}

bool Update1095B(DBObj& db, const ReturnValues& values, const QString& formYear)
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

std::optional<QString> NextHolderPersID1095B(DBObj& db, qint64 companyId)
{
    return NextPersId(db, companyId);
}

bool SaveNewEmp1095B(DBObj& db, ReturnValues& values, bool addHolder, const QString& formYear)
{
    HealthSaveSteps steps;
    steps.nextPersId = [&db](qint64 companyId) { return NextHolderPersID1095B(db, companyId); };
    steps.insertRecipient = [&db](const ReturnValues& saved) { return InsertEmp1095B(db, saved); };
    steps.createReturn = [&db](ReturnValues& saved) { return Create1095B(db, saved); };
    steps.writeReturn = [&db, &formYear](const ReturnValues& saved, const ReturnKeys& keys) {
        return writePair(db, saved, keys, formYear);
    };
    return SaveNewHealthReturn(db, values, addHolder, steps);
}

std::optional<QHash<QString, QString>> LoadRecord1095B(DBObj& db, const ReturnKeys& keys)
{
    try {
        return LoadKeyedRow(db, Boxes1095B(), keys);
    } catch (const DbError&) {
        return std::nullopt;
    }
}

QHash<QString, QString> LoadRecord1095B2(DBObj& db, const ReturnKeys& keys)
{
    std::optional<QHash<QString, QString>> row;
    try {
        row = LoadKeyedRow(db, Boxes1095B2(), keys);
    } catch (const DbError&) {
        row.reset();
    }
    if (row)
        return *row;
    QHash<QString, QString> empty;
    for (const QString& name : Boxes1095B2().names())
        empty.insert(name, QString());
    return empty;
}

namespace {

const QStringList& quotedPrint1095B()
{
    static const QStringList columns = {"EMPLOYERNAME",    "P_NAME",       "EMPLOYER_ADDRESS", "P_ADDRLN1", "EMPLOYER_CITY",
                                        "P_CITY",          "EMPLOYER_POSTAL", "P_POSTALCODE", "R_FNAME",   "R_LNAME",
                                        "R_ADDR",          "R_CITY",       "R_POSTALCODE"};
    return columns;
}

} // namespace

bool UnquotePrint1095B(DBObj& db)
{
    return ConvertQuotedColumns(db, QStringLiteral("Print1095B"), quotedPrint1095B(), QuoteDirection::ToDisplay,
                                QStringLiteral("Unquote Print1095B"));
}

bool QuotePrint1095B(DBObj& db)
{
    return ConvertQuotedColumns(db, QStringLiteral("Print1095B"), quotedPrint1095B(), QuoteDirection::ToStored,
                                QStringLiteral("Quote Print1095B"));
}
