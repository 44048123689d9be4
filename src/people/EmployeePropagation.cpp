#include "EmployeePropagation.h"

#include <optional>

#include "CopyStatement.h"
#include "DBObj.h"
#include "EmployeeKeys.h"
#include "PropagationLayout.h"
#include "Prompter.h"
#include "TextHelpers.h"
#include "UnitedStates.h"

namespace {

// The values the copies receive, read once from the recipient screen's values.
class RecipientCopyValues {
public:
    explicit RecipientCopyValues(const RecipientRecord& r)
        : m_recipient(r)
        , m_address1(r.txtAddress1.trimmed())
        , m_address2(r.txtAddress2.trimmed())
    {
        const bool unitedStates = IsUnitedStates(r.txtCountryName);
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

    QString value(CopyRole role) const
    {
        const RecipientRecord& r = m_recipient;
        switch (role) {
        case CopyRole::RecipientAddress1:
            return m_address1;
        case CopyRole::RecipientAddress2:
            return m_address2;
        case CopyRole::RecipientStreet:
            return m_joined;
        case CopyRole::RecipientCityLine:
            return m_line;
        case CopyRole::RecipientCity:
            return m_city;
        case CopyRole::RecipientState:
            return m_state;
        case CopyRole::RecipientZip:
            return m_zip;
        case CopyRole::RecipientLastName:
            return r.txtLName.trimmed();
        case CopyRole::RecipientMiddleName:
            return r.txtMI;
        case CopyRole::RecipientFirstName:
            return r.txtFName.trimmed();
        case CopyRole::RecipientSuffix:
            return r.txtSuffix.trimmed();
        case CopyRole::RecipientName2:
            return r.txtName2.trimmed();
        case CopyRole::RecipientTin:
            return r.txtSSN;
        default:
            break;
        }
        // A role a recipient edit does not bring.
        return QString();
    }

    // The general account number as the recipient's row keeps it.
    QString accountNumber() const { return StoredAccountNumber(m_recipient.cboControlID.trimmed()); }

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

// The label a table's copy statement is logged under: the table in brackets, as its
// statement writes it, except for the first five tables the edit reaches, whose labels
// name them bare.
QString copyLabel(const QString& table)
{
    static const QStringList bare = {QStringLiteral("W2"), QStringLiteral("W2G"), QStringLiteral("1099A"),
                                     QStringLiteral("1099B"), QStringLiteral("1099C")};
    const QString named = bare.contains(table, Qt::CaseInsensitive) ? table : QLatin1Char('[') + table + QLatin1Char(']');
    return QStringLiteral("Update ") + named + QStringLiteral(" Employee Info");
}

bool updateCopies(DBObj& db, const TableCopyLayout& layout, const RecipientCopyValues& values, qint64 persId,
                  qint64 companyId)
{
    const SchemaTable& table = *layout.Table;
    const QString from = copyLabel(table.name());
    CopyStatement copies(table.name());
    for (const CopyColumn& column : layout.columnsFor(CopyKind::RecipientEdit))
        copies.set(column.Column, StoredCopyText(table.name(), column.Column, values.value(column.Role)));
    copies.where(table.RecipientKeyColumn, persId);
    copies.where(table.PayerKeyColumn, companyId);
    if (!copies.run(db, from))
        return false;

    const QString account = values.accountNumber();
    if (layout.AccountColumn.isEmpty() || account.isEmpty())
        return true;
    CopyStatement accountCopy(table.name());
    accountCopy.set(layout.AccountColumn, StoredCopyText(table.name(), layout.AccountColumn, account.left(layout.AccountLength)));
    accountCopy.where(table.RecipientKeyColumn, persId);
    accountCopy.where(table.PayerKeyColumn, companyId);
    accountCopy.whereEmpty(layout.AccountColumn);
    const bool taxForm = layout.AccountColumn == QLatin1String("ACCT_NO");
    return accountCopy.run(db, taxForm ? QStringLiteral("Update TAX Employee Info") : from);
}

} // namespace

QStringList RecipientCopyColumns(const SchemaTable& table)
{
    const TableCopyLayout* layout = PropagationLayout::instance().table(table.name());
    return layout ? layout->columnNamesFor(CopyKind::RecipientEdit) : QStringList();
}

QString RecipientAccountColumn(const SchemaTable& table, int* length)
{
    const TableCopyLayout* layout = PropagationLayout::instance().table(table.name());
    if (length)
        *length = layout ? layout->AccountLength : 0;
    return layout ? layout->AccountColumn : QString();
}

bool UpdateEmployeeAllForms(DBObj& db, Prompter& prompter, const RecipientRecord& recipient)
{
    const std::optional<qint64> persId = recipientKey(recipient.txtPersID);
    const std::optional<qint64> companyId = recipientKey(recipient.txtCompanyID);
    if (!persId || !companyId)
        return false;
    const RecipientCopyValues values(recipient);
    const WorkOutcome written = RunUnitOfWork(db, [&] {
        for (const TableCopyLayout* layout : PropagationLayout::instance().tablesFor(CopyKind::RecipientEdit)) {
            // A table marked for propagation that has no recipient copy to rewrite
            // would be a registry fault; it is refused rather than skipped.
            if (layout->columnsFor(CopyKind::RecipientEdit).isEmpty()
                || !updateCopies(db, *layout, values, *persId, *companyId))
                return false;
        }
        return true;
    });
    if (!written) {
        reportRecipientFailure(prompter,
                               QStringLiteral("The recipient/payee's changes could not be copied into its tax forms; "
                                              "the tax forms were left as they were."),
                               written.reason);
        return false;
    }
    return true;
}
