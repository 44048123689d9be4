#include "CompanyPropagation.h"

#include "SqlScan.h"

#include <optional>

#include "CopyStatement.h"
#include "DBObj.h"
#include "FormTypes.h"
#include "PropagationLayout.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"
#include "SaveOutcome.h"
#include "Transaction.h"

namespace {

const QString kAppliedFor = QStringLiteral("APPLIED FOR");

enum class KindControl { Type, Kind };

// The W-3 and W-3C box a payer type or kind of employer marks.
struct KindBox {
    CopyRole role;
    KindControl control;
    const char* text;
};

const KindBox kKindBoxes[] = {
    {CopyRole::PayerType941, KindControl::Type, "941 (Regular)"},
    {CopyRole::PayerTypeMilitary, KindControl::Type, "Military"},
    {CopyRole::PayerType943, KindControl::Type, "943 (Agricultural)"},
    {CopyRole::PayerType944, KindControl::Type, "944 (Annual)"},
    {CopyRole::PayerTypeCT1, KindControl::Type, "Railroad (CT-1)"},
    {CopyRole::PayerTypeHousehold, KindControl::Type, "Household Employer"},
    {CopyRole::PayerTypeMedicareGovt, KindControl::Type, "Medicare Govt. Emp."},
    {CopyRole::PayerTypeSickPay, KindControl::Type, "Third-party sick pay"},
    {CopyRole::EmployerNoneApply, KindControl::Kind, "None Apply"},
    {CopyRole::Employer501cNonGovt, KindControl::Kind, "501c non-govt."},
    {CopyRole::EmployerStateNon501c, KindControl::Kind, "State/local non-501c"},
    {CopyRole::EmployerState501c, KindControl::Kind, "State/local 501c"},
    {CopyRole::EmployerFederalGovt, KindControl::Kind, "Federal govt."},
};

// Two lines joined by one space, double quotes turned back into apostrophes, and each
// pair of spaces made one in a single pass from the left.
QString joined(const QString& first, const QString& second)
{
    return UnquoteFromSql(first + QLatin1Char(' ') + second).replace(QStringLiteral("  "), QStringLiteral(" "));
}

// The values the copies receive, read once from the payer screen's values as it holds
// them; each copy stores them in the form its column keeps (StoredCopyText).
class PayerCopyValues {
public:
    explicit PayerCopyValues(const PayerRecord& payer)
        : m_payer(payer)
        , m_name(payer.txtCoName)
        , m_name2(payer.txtName2)
        , m_addr1(payer.txtAddress1)
        , m_addr2(payer.txtAddress2)
        , m_city(payer.txtCity)
        , m_state(payer.cboState)
        , m_zip(payer.txtZip)
    {
        // A Canadian payer's province and a foreign payer's region stand in for the
        // state; the country name and postal code for the ZIP.
        const QString foreignZip = payer.lblCountryName + QStringLiteral(", ") + payer.txtPostal;
        if (!payer.cboProvince.isEmpty()) {
            m_state = payer.cboProvince;
            m_zip = foreignZip;
        }
        if (!payer.txtLocale.isEmpty()) {
            m_state = payer.txtLocale;
            m_zip = foreignZip.trimmed();
        }
    }

    QString value(CopyRole role) const
    {
        const bool ein = m_payer.optEIN;
        switch (role) {
        case CopyRole::PayerTin:
            return m_payer.txtTIN;
        case CopyRole::PayerEinTin:
            return ein ? m_payer.txtTIN : QString();
        case CopyRole::PayerSsnTin:
            return ein ? QString() : m_payer.txtTIN;
        case CopyRole::PayerPhone:
            return m_payer.txtPhone;
        case CopyRole::PayerName:
            return m_name;
        case CopyRole::PayerName2:
            return m_name2;
        case CopyRole::PayerAddress1:
            return m_addr1;
        case CopyRole::PayerAddress2:
            return m_addr2;
        case CopyRole::PayerCityLine:
            return m_payer.txtCSZ;
        case CopyRole::PayerContact:
            return m_payer.txtContactName;
        case CopyRole::PayerEmail:
            return m_payer.txtEmail;
        case CopyRole::PayerCity:
            return m_city;
        case CopyRole::PayerState:
            return m_state;
        case CopyRole::PayerZip:
            return m_zip;
        case CopyRole::PayerPlainName:
            return StripPunctuation(joined(m_name, m_name2));
        case CopyRole::PayerPlainAddress:
            return StripPunctuationKeepDash(joined(m_addr1, m_addr2));
        case CopyRole::PayerPlainCity:
            return StripPunctuationKeepDash(QuoteForSql(m_city));
        case CopyRole::PayerPlainState:
            return StripPunctuationKeepDash(m_state);
        case CopyRole::PayerPlainZip:
            return StripPunctuationKeepDash(m_zip);
        default:
            break;
        }
        // The payer cleared columns, the type and kind boxes (their marks come after), and
        // any role a payer edit does not bring.
        return QString();
    }

    // Whether the payer's type or kind of employer marks the box of `role`: at most one
    // type box and one kind box are marked.
    bool marks(CopyRole role, KindControl control) const
    {
        for (const KindBox& box : kKindBoxes) {
            if (box.role == role && box.control == control) {
                const QString& chosen = control == KindControl::Type ? m_payer.cboType : m_payer.cboKind;
                return chosen == QLatin1String(box.text);
            }
        }
        return false;
    }

private:
    const PayerRecord& m_payer;
    QString m_name;
    QString m_name2;
    QString m_addr1;
    QString m_addr2;
    QString m_city;
    QString m_state;
    QString m_zip;
};

// The payer's copy, with every type and kind box emptied; then, where the payer's type
// or kind names a box, a second statement marks it, the type box first (the W-3 and
// W-3C). A payer that names neither runs no second statement.
bool updateCopies(DBObj& db, const TableCopyLayout& layout, const PayerCopyValues& values, qint64 number)
{
    const SchemaTable& table = *layout.Table;
    const QList<CopyColumn> columns = layout.columnsFor(CopyKind::PayerEdit);
    CopyStatement payerData(table.name());
    for (const CopyColumn& column : columns)
        payerData.set(column.Column, StoredCopyText(table.name(), column.Column, values.value(column.Role)));
    payerData.where(table.PayerKeyColumn, number);
    if (!payerData.run(db, QStringLiteral("Update ") + table.name() + QStringLiteral(" Company Info")))
        return false;
    CopyStatement kindMarks(table.name());
    for (const KindControl control : {KindControl::Type, KindControl::Kind}) {
        for (const CopyColumn& column : columns) {
            if (values.marks(column.Role, control))
                kindMarks.set(column.Column, QStringLiteral("X"));
        }
    }
    kindMarks.where(table.PayerKeyColumn, number);
    return kindMarks.run(db, QStringLiteral("Update ") + table.name() + QStringLiteral(" Type Info"));
}

// Deletes the SSN payer's rows of the table; when there were any, its recipients lose
// the form's flag, and for a transmittal the screen's TIN box is enabled again.
bool purgeRows(DBObj& db, const SchemaTable& table, qint64 number, bool& enableTin)
{
    if (db.Execute(QStringLiteral("DELETE FROM ") + Bracketed(table.name()) + QStringLiteral(" WHERE ")
                       + Bracketed(table.PayerKeyColumn) + QStringLiteral(" = ?"),
                   {number}, QStringLiteral("Delete wrong ") + table.name())
        != 0)
        return false;
    if (db.GetNumberOfRowsAffected() == 0)
        return true;
    if (table.Kind == TableKind::Transmittal)
        enableTin = true;
    const FormType* type = FormTypes::byKey(table.FormKey);
    const SchemaTable* person = SchemaRegistry::instance().table(QStringLiteral("PERSON"));
    if (!type || type->PersonFlagColumn.isEmpty() || !person)
        return true;
    return db.Execute(QStringLiteral("UPDATE PERSON SET ") + Bracketed(type->PersonFlagColumn)
                          + QStringLiteral(" = 0 WHERE ") + Bracketed(person->PayerKeyColumn) + QStringLiteral(" = ?"),
                      {number}, QStringLiteral("ReSet ") + table.name() + QStringLiteral(" Switch"))
           == 0;
}

std::optional<qint64> payerNumber(const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (ok)
        return number;
    return std::nullopt;
}

} // namespace

QStringList PayerCopyColumns(const SchemaTable& table)
{
    const TableCopyLayout* layout = PropagationLayout::instance().table(table.name());
    return layout ? layout->columnNamesFor(CopyKind::PayerEdit) : QStringList();
}

bool CopyCompanyIntoForms(DBObj& db, const PayerRecord& payer, bool& tinBoxFreed)
{
    tinBoxFreed = false;
    const std::optional<qint64> number = payerNumber(payer.lblCo);
    if (!number)
        return false;
    const PayerCopyValues values(payer);
    const bool einPayer = payer.optEIN && payer.txtTIN != kAppliedFor;
    Transaction tx(db);
    for (const TableCopyLayout* layout : PropagationLayout::instance().tablesFor(CopyKind::PayerEdit)) {
        const SchemaTable& table = *layout->Table;
        bool written = false;
        if (!einPayer && payer.optSSN && table.Uses.testFlag(TableUse::SsnPayerPurge)) {
            written = purgeRows(db, table, *number, tinBoxFreed);
        } else {
            if (layout->EinPayerOnly && !einPayer)
                continue;
            written = updateCopies(db, *layout, values, *number);
        }
        if (!written) {
            tinBoxFreed = false;
            return false;
        }
    }
    tx.commit();
    return true;
}

bool UpdateCompanyAllForms(DBObj& db, Prompter& prompter, PayerRecord& payer)
{
    if (!payerNumber(payer.lblCo))
        return false;
    bool tinBoxFreed = false;
    const WorkOutcome written = RunUnitOfWork(db, [&] { return CopyCompanyIntoForms(db, payer, tinBoxFreed); });
    if (!written) {
        TellNotDone(prompter,
                    QStringLiteral("The payer's changes could not be copied into its tax forms; "
                                   "the tax forms were left as they were."),
                    written.reason, QStringLiteral("Payer Data"), MsgIcon::Information);
        return false;
    }
    if (tinBoxFreed)
        payer.txtTINEnabled = true;
    return true;
}
