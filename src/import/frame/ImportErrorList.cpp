#include "ImportErrorList.h"

#include "ImportForm.h"
#include "ImportStatements.h"

#include "DBObj.h"

namespace {

const QString kReadTins = QStringLiteral("temp.tallyform_import_read_tins");
const QString kStep = QStringLiteral("Watch TempPayeeErr table");
// TempPayeeErr.SSN's width: a longer TIN keeps the form it was staged in.
constexpr qsizetype kListedTinWidth = 20;

// Whether the stage keeps a TIN as it is: an SSN laid out, which every form's stored form
// leaves alone.
bool storedAsRead(QStringView tin)
{
    if (tin.size() != 11)
        return false;
    for (qsizetype i = 0; i < tin.size(); ++i) {
        const bool dash = i == 3 || i == 6;
        if (dash ? tin[i] != u'-' : (tin[i] < u'0' || tin[i] > u'9'))
            return false;
    }
    return true;
}

// The table, made where no stage of this connection has made it yet.
void prepareReadTins(DBObj& db)
{
    ImportExec(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tallyform_import_read_tins (staged INTEGER PRIMARY KEY, tin TEXT)"),
               {}, kStep);
}

} // namespace

QString ImportErrorListColumns()
{
    return QStringLiteral("CompanyID, SSN, FirstName, MidName, LastName, EmpName2, Address1, Address2, City, State, Zip, "
                          "Phone, IDNUMBER");
}

QStringList ImportErrorListSources(const ImportForm& form, const QString& alias)
{
    const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
    QStringList selected{alias + QStringLiteral(".COMPFEDID")};
    for (const QString& source : {f.tin, f.firstName, f.middleName, f.lastName, f.name2, f.address1, f.address2, f.city,
                                  f.state, f.zip, f.phone, f.accountNo})
        selected.append(ImportFieldSql(source, alias));
    return selected;
}

QStringList ImportErrorListSourcesAsRead(const ImportForm& form, const QString& alias)
{
    QStringList selected = ImportErrorListSources(form, alias);
    selected[1] = QStringLiteral("ifnull((SELECT r.tin FROM ") + kReadTins + QStringLiteral(" r WHERE r.staged = ") + alias
                  + QStringLiteral(".rowid), ") + selected[1] + QLatin1Char(')');
    return selected;
}

ImportReadTins::ImportReadTins(DBObj& db) : m_db(db)
{
    prepareReadTins(db);
    ImportExec(db, QStringLiteral("DELETE FROM ") + kReadTins, {}, kStep);
}

ImportReadTins::~ImportReadTins() = default;

void ImportReadTins::add(qint64 rowId, QStringView tin)
{
    if (tin.isEmpty() || tin.size() > kListedTinWidth || storedAsRead(tin))
        return;
    if (!m_insert)
        m_insert = std::make_unique<ImportRows>(
            m_db, QStringLiteral("INSERT OR REPLACE INTO ") + kReadTins + QStringLiteral(" (staged, tin) VALUES (?, ?)"), kStep);
    m_insert->run({rowId, tin.toString()});
}

void ImportNameTinsAsRead(DBObj& db, qint64 lastRowBefore)
{
    prepareReadTins(db);
    const QString asRead = QStringLiteral("FROM temp.tallyform_import_listed l JOIN ") + kReadTins
                           + QStringLiteral(" r ON r.staged = l.staged");
    ImportExec(db,
               QStringLiteral("UPDATE TempPayeeErr SET SSN = (SELECT r.tin ") + asRead
                   + QStringLiteral(" WHERE l.id = TempPayeeErr.rowid) WHERE rowid > ? AND rowid IN (SELECT l.id ") + asRead
                   + QLatin1Char(')'),
               {lastRowBefore}, kStep);
}

QString ImportTinKeySql(const QString& tin)
{
    return QStringLiteral("tallyform_import_tin_key(") + tin + QLatin1Char(')');
}
