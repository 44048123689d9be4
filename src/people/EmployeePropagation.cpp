#include "EmployeePropagation.h"

#include "SqlScan.h"

#include <QList>
#include <QVariantList>

#include <optional>

#include "DBObj.h"
#include "DbError.h"
#include "EmployeeKeys.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

const QString kUnitedStates = QStringLiteral("UNITED STATES");

// What a copied column receives.
enum class CopyValue {
    Address1,
    Address2,
    JoinedAddress,  // both street lines, one blank between
    CityLine,       // city, state and ZIP
    City,
    State,
    Zip,
    LastName,
    MiddleName,
    FirstName,
    Suffix,
    Name2,
    Tin,
};

struct CopyColumn {
    QString column;
    CopyValue value;
};

// How the recipient is copied into one table.
struct RecipientCopyLayout {
    QList<CopyColumn> columns;
    QString accountColumn;   // empty: no account number
    int accountLength = 0;   // characters of the account number it takes
};

// The tables whose recipient columns do not follow the 1099 pattern: the W-2, the
// W-2G, the 1095 forms, and the 1099-R with its street in R_ADDR1.
RecipientCopyLayout recipientCopyLayout(const SchemaTable& table)
{
    const QString name = table.name().toUpper();
    const QString& p = table.RecipientPrefix;
    const QString& tin = table.TinColumn;
    RecipientCopyLayout layout;
    if (!table.Uses.testFlag(TableUse::RecipientPropagation) || p.isEmpty() || tin.isEmpty())
        return layout;
    if (name == QLatin1String("W2")) {
        layout.columns = {{p + QStringLiteral("ADDR1"), CopyValue::Address1},
                          {p + QStringLiteral("ADDR2"), CopyValue::Address2},
                          {QStringLiteral("EMP_CITY"), CopyValue::CityLine},
                          {p + QStringLiteral("LNAME"), CopyValue::LastName},
                          {p + QStringLiteral("MNAME"), CopyValue::MiddleName},
                          {p + QStringLiteral("FNAME"), CopyValue::FirstName},
                          {p + QStringLiteral("SUFFIX"), CopyValue::Suffix},
                          {tin, CopyValue::Tin}};
        layout.accountColumn = QStringLiteral("CONTR_NO");
        layout.accountLength = 7;
        return layout;
    }
    layout.columns = {{p + QStringLiteral("FNAME"), CopyValue::FirstName},
                      {p + QStringLiteral("LNAME"), CopyValue::LastName},
                      {p + QStringLiteral("MNAME"), CopyValue::MiddleName},
                      {p + QStringLiteral("SUFFIX"), CopyValue::Suffix}};
    if (name == QLatin1String("W2G")) {
        layout.columns += {{p + QStringLiteral("ADDR1"), CopyValue::JoinedAddress},
                           {p + QStringLiteral("CSZ"), CopyValue::CityLine}};
    } else if (name == QLatin1String("1095B") || name == QLatin1String("1095C")) {
        layout.columns += {{p + QStringLiteral("ADDR"), CopyValue::JoinedAddress},
                           {p + QStringLiteral("CITY"), CopyValue::City},
                           {p + QStringLiteral("STATE"), CopyValue::State},
                           {p + QStringLiteral("POSTALCODE"), CopyValue::Zip}};
    } else {
        const QString street = name == QLatin1String("1099R") ? QStringLiteral("ADDR1") : QStringLiteral("ADDR");
        layout.columns += {{p + QStringLiteral("NAME2"), CopyValue::Name2},
                           {p + street, CopyValue::JoinedAddress},
                           {p + QStringLiteral("CSZ"), CopyValue::CityLine}};
        layout.accountColumn = QStringLiteral("ACCT_NO");
        layout.accountLength = 20;
    }
    layout.columns.append({tin, CopyValue::Tin});
    return layout;
}

// The values the copies receive, read once from the recipient screen's values.
class RecipientCopyValues {
public:
    explicit RecipientCopyValues(const RecipientRecord& r)
        : m_recipient(r)
        , m_address1(r.txtAddress1.trimmed())
        , m_address2(r.txtAddress2.trimmed())
    {
        const bool unitedStates = r.txtCountryName == kUnitedStates;
        if (unitedStates) {
            m_state = r.cboState;
            m_zip = r.txtZip;
        } else {
            m_state = r.cboProvince.trimmed();
            m_zip = r.txtCountryName.trimmed() + QStringLiteral(", ") + r.txtPostal.trimmed();
        }
        m_city = r.txtCity.trimmed();
        if (!unitedStates || m_city.endsWith(QLatin1Char(',')))
            m_city.remove(QLatin1Char(','));
        m_joined = QString(m_address1 + QLatin1Char(' ') + m_address2).trimmed();
        m_line = m_city + QStringLiteral(", ") + m_state + QLatin1Char(' ') + m_zip;
    }

    QString value(CopyValue value) const
    {
        const RecipientRecord& r = m_recipient;
        switch (value) {
        case CopyValue::Address1:
            return m_address1;
        case CopyValue::Address2:
            return m_address2;
        case CopyValue::JoinedAddress:
            return m_joined;
        case CopyValue::CityLine:
            return m_line;
        case CopyValue::City:
            return m_city;
        case CopyValue::State:
            return m_state;
        case CopyValue::Zip:
            return m_zip;
        case CopyValue::LastName:
            return r.txtLName.trimmed();
        case CopyValue::MiddleName:
            return r.txtMI;
        case CopyValue::FirstName:
            return r.txtFName.trimmed();
        case CopyValue::Suffix:
            return r.txtSuffix.trimmed();
        case CopyValue::Name2:
            return r.txtName2.trimmed();
        case CopyValue::Tin:
            return r.txtSSN;
        }
        return QString();
    }

    QString accountNumber() const { return m_recipient.cboControlID.trimmed(); }

private:
    const RecipientRecord& m_recipient;
    QString m_address1;
    QString m_address2;
    QString m_joined;
    QString m_city;
    QString m_state;
    QString m_zip;
    QString m_line;
};

bool updateCopies(DBObj& db, const SchemaTable& table, const RecipientCopyLayout& layout,
                  const RecipientCopyValues& values, qint64 persId, qint64 companyId)
{
    const QString returnsOfRecipient = QStringLiteral(" WHERE ") + Bracketed(table.RecipientKeyColumn)
                                       + QStringLiteral(" = ? AND ") + Bracketed(table.PayerKeyColumn)
                                       + QStringLiteral(" = ?");
    QStringList assignments;
    QVariantList params;
    for (const CopyColumn& column : layout.columns) {
        assignments.append(Bracketed(column.column) + QStringLiteral(" = ?"));
        params.append(QuoteForSql(values.value(column.value)));
    }
    params += {persId, companyId};
    if (db.Execute(QStringLiteral("UPDATE ") + Bracketed(table.name()) + QStringLiteral(" SET ")
                       + assignments.join(QStringLiteral(", ")) + returnsOfRecipient,
                   params, QStringLiteral("Update ") + table.name() + QStringLiteral(" Employee Info"))
        != 0)
        return false;

    const QString account = values.accountNumber();
    if (layout.accountColumn.isEmpty() || account.isEmpty())
        return true;
    const QString column = Bracketed(layout.accountColumn);
    const QString from = layout.accountColumn == QLatin1String("ACCT_NO")
                             ? QStringLiteral("Update TAX Employee Info")
                             : QStringLiteral("Update ") + table.name() + QStringLiteral(" Employee Info");
    return db.Execute(QStringLiteral("UPDATE ") + Bracketed(table.name()) + QStringLiteral(" SET ") + column
                          + QStringLiteral(" = ?") + returnsOfRecipient + QStringLiteral(" AND ") + column
                          + QStringLiteral(" = ''"),
                      {QuoteForSql(account.left(layout.accountLength)), persId, companyId}, from)
           == 0;
}

} // namespace

QStringList RecipientCopyColumns(const SchemaTable& table)
{
    QStringList columns;
    for (const CopyColumn& column : recipientCopyLayout(table).columns)
        columns.append(column.column);
    return columns;
}

QString RecipientAccountColumn(const SchemaTable& table, int* length)
{
    const RecipientCopyLayout layout = recipientCopyLayout(table);
    if (length)
        *length = layout.accountLength;
    return layout.accountColumn;
}

bool UpdateEmployeeAllForms(DBObj& db, Prompter& prompter, const RecipientRecord& recipient)
{
    const std::optional<qint64> persId = recipientKey(recipient.txtPersID);
    const std::optional<qint64> companyId = recipientKey(recipient.txtCompanyID);
    if (!persId || !companyId)
        return false;
    const RecipientCopyValues values(recipient);
    bool written = false;
    try {
        Transaction tx(db);
        written = true;
        for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::RecipientPropagation)) {
            const RecipientCopyLayout layout = recipientCopyLayout(*table);
            // A table marked for propagation that has no recipient copy to rewrite
            // would be a registry fault; it is refused rather than skipped.
            written = !layout.columns.isEmpty() && updateCopies(db, *table, layout, values, *persId, *companyId);
            if (!written)
                break;
        }
        if (written)
            tx.commit();
    } catch (const DbError&) {
        written = false;
    }
    if (!written) {
        reportRecipientFailure(prompter, QStringLiteral("The recipient/payee's changes could not be copied into its "
                                                        "tax forms; the tax forms were left as they were."));
        return false;
    }
    return true;
}
