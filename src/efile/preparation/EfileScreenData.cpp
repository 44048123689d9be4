/*
 * Runs the queries and file operations behind the e-file screen. The payer lists share one reader
 * that takes name, second name and key by position, so a query handed to it must select these
 * three in that order. The e-filed recipients take two steps: the collection refills TempInfo, and
 * the list then reads the rows of the same payer and form key. A payer list that could not be read
 * comes back as an empty optional, which differs from a list without payers.
 */
#include "EfileScreenData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DBObj.h"
#include "DbError.h"
#include "EfileRequestLog.h"
#include "ProgramOwnFiles.h"
#include "RecordSet.h"
#include "TableBuilders.h"
#include "Transaction.h"

namespace {

// The payer name columns of a return table.
QString nameColumn(const EfileForm& form)
{
    if (form.W2)
        return QStringLiteral("E_NAME");
    return form.Key == QLatin1String("1099C") ? QStringLiteral("C_NAME") : QStringLiteral("P_NAME");
}

// Form keys such as 1099MISC begin with a digit, and SQL accepts them as table or column names
// only in brackets. The name is not escaped, so it has to be a known form key.
QString quoted(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

std::optional<QList<EfilePayer>> readPayers(DBObj& db, const QString& sql, const QVariantList& params)
{
    RecordSet rows;
    if (!db.OpenSnap(rows, sql, params))
        return std::nullopt;
    QList<EfilePayer> payers;
    try {
        while (!rows.IsEOF()) {
            payers.append({rows.Value(0).toString(), rows.Value(1).toString(), rows.Value(2).toLongLong()});
            rows.MoveNext();
        }
    } catch (const DbError&) {
        // An error partway drops the payers already read, so the caller does not take a shortened
        // list for a complete one.
        db.CloseSnap(rows);
        return std::nullopt;
    }
    db.CloseSnap(rows);
    return payers;
}

} // namespace

bool CreateEfileWorkTable(DBObj& db, const EfileForm& form)
{
    using Creator = bool (*)(DBObj&, const SchemaRegistry&);
    static const QList<QPair<QString, Creator>> creators = {
        {QStringLiteral("1098"), &CreateIRS1098},       {QStringLiteral("1098T"), &CreateIRS1098T},
        {QStringLiteral("1099B"), &CreateIRS1099B},     {QStringLiteral("1099C"), &CreateIRS1099C},
        {QStringLiteral("1099DIV"), &CreateIRS1099DIV}, {QStringLiteral("1099INT"), &CreateIRS1099INT},
        {QStringLiteral("1099MISC"), &CreateIRS1099MISC}, {QStringLiteral("1099R"), &CreateIRS1099R},
        {QStringLiteral("1099S"), &CreateIRS1099S},     {QStringLiteral("W2"), &CreateSSAW2},
    };
    // The builder's own answer is passed on. A key that matches no builder creates nothing and
    // gives the same false.
    for (const auto& [key, create] : creators) {
        if (key == form.Key)
            return create(db, SchemaRegistry::instance());
    }
    return false;
}

std::optional<QList<EfilePayer>> LoadFormPayers(DBObj& db, const EfileForm& form)
{
    const QString table = quoted(form.Key);
    const QString name = nameColumn(form);
    // The second name column follows from the first: P_NAME gives P_NAME2, C_NAME gives C_NAME2.
    const QString name2 = name + QStringLiteral("2");
    // Has to run before the SELECT: DISTINCT treats NULL and empty text as different, so a payer
    // with both among its returns would be listed twice. The result is not checked, and the list
    // is read even if this update fails.
    db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + name2 + QStringLiteral(" = '' WHERE ") + name2
                   + QStringLiteral(" IS NULL"),
               {}, QStringLiteral("Reset ") + name2);
    const QString condition = form.W2 ? QStringLiteral("YEAR = 'X'")
                                      : QStringLiteral("FINISHED <> 0 AND CORRECTED = ''");
    // DISTINCT covers both names and the key together, so a payer whose returns carry two
    // spellings of its name appears once for each spelling.
    return readPayers(db,
                      QStringLiteral("SELECT DISTINCT ") + name + QStringLiteral(", ") + name2
                          + QStringLiteral(", COMPFEDID FROM ") + table + QStringLiteral(" WHERE ") + condition
                          + QStringLiteral(" ORDER BY ") + name,
                      {});
}

std::optional<QList<EfilePayer>> EfileLogPayers(DBObj& db, const QString& formKey, bool filed)
{
    // The empty literal fills the position from which readPayers takes the second name. Filed is
    // compared with zero because SetPayerFiled stores -1 for a filed payer.
    return readPayers(db,
                      QStringLiteral("SELECT PayerName, '', CompanyID FROM EfileLog WHERE TaxForm = ? AND Pay_Year = ?"
                                     " AND ") + (filed ? QStringLiteral("Filed <> 0") : QStringLiteral("Filed = 0"))
                          + QStringLiteral(" AND FileIndicator = 'OO' ORDER BY PayerName"),
                      {formKey, QStringLiteral("2015")});
}

std::optional<qint64> PayerOnFile(DBObj& db, qint64 payerId)
{
    RecordSet payer;
    if (!db.OpenSnap(payer, QStringLiteral("SELECT DISTINCT COMPANYID FROM COMPANY WHERE COMPANYID = ?"), {payerId}))
        return std::nullopt;
    // Stays unset both when no row matches and when reading throws, so the caller cannot tell
    // these two apart.
    std::optional<qint64> key;
    try {
        if (!payer.IsEOF())
            key = payer.Value(0).toLongLong();
    } catch (const DbError&) {
    }
    db.CloseSnap(payer);
    return key;
}

std::optional<qint64> CountNotEfiledReturns(DBObj& db, const EfileForm& form, qint64 payerId)
{
    // For forms other than the W-2 only the payer and the EFILE mark are tested, so unfinished and
    // corrected returns count as well, although LoadFormPayers passes over them. Rows whose PERSID
    // is NULL are not counted.
    const QString sql = QStringLiteral("SELECT COUNT(PERSID) FROM ") + quoted(form.Key)
        + QStringLiteral(" WHERE COMPFEDID = ? ") + (form.W2 ? QStringLiteral("AND YEAR = 'X' ") : QString())
        + QStringLiteral("AND EFILE = 'N'");
    RecordSet count;
    if (!db.OpenSnap(count, sql, {payerId}))
        return std::nullopt;
    const qint64 value = count.IsEOF() ? 0 : count.Value(0).toLongLong();
    db.CloseSnap(count);
    return value;
}

bool CollectEfiledInfo(DBObj& db, qint64 payerId, const QString& formKey)
{
    // The switch column is named by the form key: only keys of the e-file form types.
    if (!EfileFormByKey(formKey))
        return false;
    const QString label = QStringLiteral("Collect Efiled");
    try {
        Transaction tx(db);
        // The whole table is emptied, not just this payer's rows, so TempInfo holds one collection
        // at a time.
        if (db.Execute(QStringLiteral("DELETE FROM TempInfo"), {}, label) != 0)
            return false;
        // The form key is used twice: bracketed as the switch column of PERSON, and as the value
        // of CONTROLID, by which EfiledRecipients finds the rows again. NAME goes in empty and is
        // filled by the next statement.
        if (db.Execute(QStringLiteral("INSERT INTO TempInfo (COMPANYID, NAME, SSN, FNAME, LNAME, EE_NAME2, CONTROLID) "
                                      "SELECT ?, '', SSN, FNAME, LNAME, NAME2, ? FROM PERSON WHERE COMPANYID = ? AND ")
                           + quoted(formKey) + QStringLiteral(" <> 0"),
                       {payerId, formKey, payerId}, label)
            != 0)
            return false;
        // The subquery yields NULL for a payer without a COMPANY row, and NAME then becomes NULL.
        if (db.Execute(QStringLiteral("UPDATE TempInfo SET NAME = (SELECT C.NAME FROM COMPANY C WHERE C.COMPANYID = "
                                      "TempInfo.COMPANYID) WHERE COMPANYID = ?"),
                       {payerId}, label)
            != 0)
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool SavePartnerWebAddress(DBObj& db, const QString& address)
{
    return db.Execute(QStringLiteral("UPDATE EfileAccount SET PartnerWebAddress = ? WHERE AccountCreated = '-1'"),
                      {address}, QStringLiteral("InsertRec"))
           == 0;
}

QString EfileWorkbookPath(const QString& programFolder, const QString& formName)
{
    return programFolder + EfileWorkbookName(formName);
}

QString UploadLogPath(const QString& programFolder)
{
    return programFolder + UploadLogName();
}

void DeleteEfileWorkbook(const QString& programFolder, const QString& formName)
{
    QFile::remove(EfileWorkbookPath(programFolder, formName));
}

void ClearUploadLog(const QString& programFolder)
{
    // Opening with truncation also creates a missing log. Either way it ends up with zero bytes,
    // which UploadLogPending reports as pending until at least 200 have been written.
    QFile log(UploadLogPath(programFolder));
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        log.close();
}

bool UploadLogPending(const QString& programFolder)
{
    const QFileInfo log(UploadLogPath(programFolder));
    return !log.exists() || log.size() < 200;
}

bool TrimEfileRequestLog(const QString& programFolder, const QString& selectionText)
{
    const QString path = EfileLogPath(programFolder);
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    bool numeric = false;
    // Three characters at most are read: "250 returns" gives 250 and empties the log, while "1500"
    // gives 150 and does not by itself. Text that does not start with a number leaves only the
    // size to decide.
    const int selected = selectionText.trimmed().left(3).toInt(&numeric);
    if (info.size() <= 2048000 && !(numeric && selected > 200))
        return false;
    QFile log(path);
    return log.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

std::optional<QList<EfilePayer>> FiledPayers(DBObj& db, const QString& formKey)
{
    // A payer filed for two years under the same name has two register rows, which DISTINCT turns
    // into one entry.
    return readPayers(db, QStringLiteral("SELECT DISTINCT PayerName, '', CompanyID FROM EfileLog WHERE TaxForm = ? "
                                         "AND Filed <> 0"),
                      {formKey});
}

QList<EfiledRecipient> EfiledRecipients(DBObj& db, qint64 payerId, const QString& formKey)
{
    QList<EfiledRecipient> recipients;
    if (formKey.isEmpty())
        return recipients;
    RecordSet rows;
    if (!db.OpenSnap(rows, QStringLiteral("SELECT FNAME, LNAME, EE_NAME2 FROM TempInfo WHERE COMPANYID = ? AND "
                                          "CONTROLID = ? ORDER BY SSN"),
                     {payerId, formKey}))
        return recipients;
    // Unlike readPayers, an error here keeps the recipients read so far, and a query that cannot
    // be opened gives an empty list.
    try {
        while (!rows.IsEOF()) {
            recipients.append({rows.Value(0).toString(), rows.Value(1).toString(), rows.Value(2).toString()});
            rows.MoveNext();
        }
    } catch (const DbError&) {
    }
    db.CloseSnap(rows);
    return recipients;
}
