#include "CompanyPropagation.h"

#include "SqlScan.h"

#include <QHash>
#include <QList>
#include <QVariantList>

#include <optional>

#include "DBObj.h"
#include "DbError.h"
#include "FormTypes.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

const QString kAppliedFor = QStringLiteral("APPLIED FOR");

// What a copied column receives.
enum class CopyValue {
    Tin,
    TinOfEin,        // the TIN for an EIN payer, else empty
    TinOfOther,      // the TIN for any other payer, else empty
    Phone,
    Name,
    Name2,
    AddrLn1,
    AddrLn2,
    Csz,
    Contact,
    Email,
    Empty,
    City,
    State,
    Zip,
    // The 1095 copies: names and address lines joined, punctuation removed.
    JoinedName,
    JoinedAddress,
    StrippedCity,
    StrippedState,
    StrippedZip,
};

enum class KindControl { Type, Kind };

// A W-3 or W-3C box marked "X" when the payer type or kind of employer reads `text`.
struct KindFlag {
    KindControl control;
    QString text;
    QString column;
};

struct CopyColumn {
    QString column;
    CopyValue value;
};

// How the payer is copied into one table.
struct PayerCopyLayout {
    QList<CopyColumn> columns;
    bool einOnly = false;    // only a payer with an EIN that is not "APPLIED FOR"
    QList<KindFlag> flags;
};

// The payer's name and address lines under the table's payer prefix.
QList<CopyColumn> nameAndAddress(const QString& prefix, bool withCsz = true)
{
    QList<CopyColumn> columns = {{prefix + QStringLiteral("NAME"), CopyValue::Name},
                                 {prefix + QStringLiteral("NAME2"), CopyValue::Name2},
                                 {prefix + QStringLiteral("ADDRLN1"), CopyValue::AddrLn1},
                                 {prefix + QStringLiteral("ADDRLN2"), CopyValue::AddrLn2}};
    if (withCsz)
        columns.append({prefix + QStringLiteral("CSZ"), CopyValue::Csz});
    return columns;
}

QList<KindFlag> kindFlags(const QStringList& typeColumns, const QStringList& kindColumns)
{
    static const QStringList types = {
        QStringLiteral("941 (Regular)"),      QStringLiteral("Military"),
        QStringLiteral("943 (Agricultural)"), QStringLiteral("944 (Annual)"),
        QStringLiteral("Railroad (CT-1)"),    QStringLiteral("Household Employer"),
        QStringLiteral("Medicare Govt. Emp."), QStringLiteral("Third-party sick pay"),
    };
    static const QStringList kinds = {
        QStringLiteral("None Apply"), QStringLiteral("501c non-govt."), QStringLiteral("State/local non-501c"),
        QStringLiteral("State/local 501c"), QStringLiteral("Federal govt."),
    };
    QList<KindFlag> flags;
    for (qsizetype i = 0; i < types.size(); ++i)
        flags.append({KindControl::Type, types.at(i), typeColumns.at(i)});
    for (qsizetype i = 0; i < kinds.size(); ++i)
        flags.append({KindControl::Kind, kinds.at(i), kindColumns.at(i)});
    return flags;
}

const QStringList& w3KindColumns()
{
    static const QStringList columns = {QStringLiteral("NONEAPPLY"), QStringLiteral("501cNonGovt"),
                                        QStringLiteral("StateNon501c"), QStringLiteral("State501c"),
                                        QStringLiteral("FederalGovt")};
    return columns;
}

// The tables whose payer columns do not follow the return tables' pattern (FEDERALID,
// then telephone, name, address lines and city line under the payer prefix).
PayerCopyLayout payerCopyLayout(const SchemaTable& table)
{
    const QString name = table.name().toUpper();
    const QString& p = table.PayerPrefix;
    PayerCopyLayout layout;
    if (name == QLatin1String("W2") || name == QLatin1String("W2C")) {
        layout.einOnly = true;
        layout.columns = {{name == QLatin1String("W2") ? QStringLiteral("FederalID") : QStringLiteral("E_FEDIDNO"),
                           CopyValue::Tin}};
        layout.columns += nameAndAddress(p);
    } else if (name == QLatin1String("W2G")) {
        layout.columns = {{QStringLiteral("FEDERALID"), CopyValue::Tin}, {QStringLiteral("E_PHONE"), CopyValue::Phone}};
        layout.columns += nameAndAddress(p);
    } else if (name == QLatin1String("W3")) {
        layout.einOnly = true;
        layout.columns = {{QStringLiteral("E_FEDID"), CopyValue::Tin}, {QStringLiteral("Phone"), CopyValue::Phone}};
        layout.columns += nameAndAddress(p);
        layout.columns += {{QStringLiteral("CONTACT_NAME"), CopyValue::Contact}, {QStringLiteral("EMAIL"), CopyValue::Email}};
        layout.flags = kindFlags({QStringLiteral("941_CHKBX"), QStringLiteral("MIL_CHKBX"), QStringLiteral("943_CHKBX"),
                                  QStringLiteral("944_CHKBX"), QStringLiteral("CT1_CHKBX"), QStringLiteral("942_CHKBX"),
                                  QStringLiteral("MDGVT_CHKBX"), QStringLiteral("SICK_CHKBX")},
                                 w3KindColumns());
    } else if (name == QLatin1String("W3C")) {
        layout.einOnly = true;
        layout.columns = {{QStringLiteral("E_FEDIDNO"), CopyValue::Tin}, {QStringLiteral("Phone"), CopyValue::Phone}};
        layout.columns += nameAndAddress(p);
        layout.columns += {{QStringLiteral("CONTACT"), CopyValue::Contact}, {QStringLiteral("EMAIL"), CopyValue::Email}};
        // The W-3C keeps the Form 944 box in CHKSEC218.
        layout.flags = kindFlags({QStringLiteral("CHK941"), QStringLiteral("CHKMILITARY"), QStringLiteral("CHK943"),
                                  QStringLiteral("CHKSEC218"), QStringLiteral("CHKCT1"), QStringLiteral("CHKHSHLD"),
                                  QStringLiteral("CHKMEDICARE"), QStringLiteral("CHKTHIRDPARTY")},
                                 w3KindColumns());
    } else if (name == QLatin1String("1096")) {
        layout.columns = {{p + QStringLiteral("CONTACT"), CopyValue::Contact},
                          {QStringLiteral("FEDERALID"), CopyValue::TinOfEin},
                          {p + QStringLiteral("SSN"), CopyValue::TinOfOther}};
        layout.columns += nameAndAddress(p);
        layout.columns += {{p + QStringLiteral("EMAIL"), CopyValue::Email},
                           {p + QStringLiteral("FAX"), CopyValue::Empty},
                           {p + QStringLiteral("PHONE"), CopyValue::Phone}};
    } else if (name == QLatin1String("1094B") || name == QLatin1String("1094C")) {
        layout.columns = {{p + QStringLiteral("CONTACT"), CopyValue::Contact}, {QStringLiteral("FEDERALID"), CopyValue::Tin}};
        layout.columns += nameAndAddress(p, false);
        layout.columns += {{p + QStringLiteral("CITY"), CopyValue::City},
                           {p + QStringLiteral("STATE"), CopyValue::State},
                           {p + QStringLiteral("POSTALCODE"), CopyValue::Zip},
                           {p + QStringLiteral("PHONE"), CopyValue::Phone}};
    } else if (name == QLatin1String("1095B") || name == QLatin1String("1095C")) {
        layout.columns = {{QStringLiteral("FEDERALID"), CopyValue::Tin},
                          {p + QStringLiteral("NAME"), CopyValue::JoinedName},
                          {p + QStringLiteral("NAME2"), CopyValue::Empty},
                          {p + QStringLiteral("ADDRLN1"), CopyValue::JoinedAddress},
                          {p + QStringLiteral("ADDRLN2"), CopyValue::Empty},
                          {p + QStringLiteral("CITY"), CopyValue::StrippedCity},
                          {p + QStringLiteral("STATE"), CopyValue::StrippedState},
                          {p + QStringLiteral("POSTALCODE"), CopyValue::StrippedZip},
                          {p + QStringLiteral("PHONE"), CopyValue::Phone}};
    } else {
        layout.columns = {{QStringLiteral("FEDERALID"), CopyValue::Tin}, {p + QStringLiteral("PHONE"), CopyValue::Phone}};
        layout.columns += nameAndAddress(p);
    }
    return layout;
}

// Two lines joined by one space, double quotes turned back into apostrophes, and each
// pair of spaces made one in a single pass from the left.
QString joined(const QString& first, const QString& second)
{
    return UnquoteFromSql(first + QLatin1Char(' ') + second).replace(QStringLiteral("  "), QStringLiteral(" "));
}

// The values the copies receive, read once from the payer screen's values.
class PayerCopyValues {
public:
    explicit PayerCopyValues(const PayerRecord& payer)
        : m_payer(payer)
        , m_name(QuoteForSql(payer.txtCoName))
        , m_name2(QuoteForSql(payer.txtName2))
        , m_addr1(QuoteForSql(payer.txtAddress1))
        , m_addr2(QuoteForSql(payer.txtAddress2))
        , m_city(QuoteForSql(payer.txtCity))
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

    QString value(CopyValue value) const
    {
        const bool ein = m_payer.optEIN;
        switch (value) {
        case CopyValue::Tin:
            return m_payer.txtTIN;
        case CopyValue::TinOfEin:
            return ein ? m_payer.txtTIN : QString();
        case CopyValue::TinOfOther:
            return ein ? QString() : m_payer.txtTIN;
        case CopyValue::Phone:
            return m_payer.txtPhone;
        case CopyValue::Name:
            return m_name;
        case CopyValue::Name2:
            return m_name2;
        case CopyValue::AddrLn1:
            return m_addr1;
        case CopyValue::AddrLn2:
            return m_addr2;
        case CopyValue::Csz:
            return QuoteForSql(m_payer.txtCSZ);
        case CopyValue::Contact:
            return QuoteForSql(m_payer.txtContactName);
        case CopyValue::Email:
            return m_payer.txtEmail;
        case CopyValue::Empty:
            return QString();
        case CopyValue::City:
            return m_city;
        case CopyValue::State:
            return m_state;
        case CopyValue::Zip:
            return m_zip;
        case CopyValue::JoinedName:
            return StripPunctuation(joined(m_name, m_name2));
        case CopyValue::JoinedAddress:
            return StripPunctuationKeepDash(joined(m_addr1, m_addr2));
        case CopyValue::StrippedCity:
            return StripPunctuationKeepDash(m_city);
        case CopyValue::StrippedState:
            return StripPunctuationKeepDash(m_state);
        case CopyValue::StrippedZip:
            return StripPunctuationKeepDash(m_zip);
        }
        return QString();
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

bool updateCopies(DBObj& db, const SchemaTable& table, const PayerCopyLayout& layout, const PayerCopyValues& values,
                  const PayerRecord& payer, qint64 number)
{
    QStringList assignments;
    QVariantList params;
    for (const CopyColumn& column : layout.columns) {
        assignments.append(Bracketed(column.column) + QStringLiteral(" = ?"));
        params.append(QuoteForSql(values.value(column.value)));
    }
    // At most one type box and one kind box are marked; the others are emptied.
    for (const KindFlag& flag : layout.flags) {
        const QString& chosen = flag.control == KindControl::Type ? payer.cboType : payer.cboKind;
        assignments.append(Bracketed(flag.column) + QStringLiteral(" = ?"));
        params.append(chosen == flag.text ? QStringLiteral("X") : QString());
    }
    params.append(number);
    const QString sql = QStringLiteral("UPDATE ") + Bracketed(table.name()) + QStringLiteral(" SET ")
                        + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ")
                        + Bracketed(table.PayerKeyColumn) + QStringLiteral(" = ?");
    return db.Execute(sql, params, QStringLiteral("Update ") + table.name() + QStringLiteral(" Company Info")) == 0;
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
    const PayerCopyLayout layout = payerCopyLayout(table);
    QStringList columns;
    for (const CopyColumn& column : layout.columns)
        columns.append(column.column);
    for (const KindFlag& flag : layout.flags)
        columns.append(flag.column);
    return columns;
}

bool UpdateCompanyAllForms(DBObj& db, Prompter& prompter, PayerRecord& payer)
{
    const std::optional<qint64> number = payerNumber(payer.lblCo);
    if (!number)
        return false;
    const PayerCopyValues values(payer);
    const bool einPayer = payer.optEIN && payer.txtTIN != kAppliedFor;
    bool enableTin = false;
    bool written = false;
    try {
        Transaction tx(db);
        written = true;
        for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::PayerPropagation)) {
            if (!einPayer && payer.optSSN && table->Uses.testFlag(TableUse::SsnPayerPurge)) {
                written = purgeRows(db, *table, *number, enableTin);
            } else {
                const PayerCopyLayout layout = payerCopyLayout(*table);
                if (layout.einOnly && !einPayer)
                    continue;
                written = updateCopies(db, *table, layout, values, payer, *number);
            }
            if (!written)
                break;
        }
        if (written)
            tx.commit();
    } catch (const DbError&) {
        written = false;
    }
    if (!written) {
        prompter.msgBox(QStringLiteral("The payer's changes could not be copied into its tax forms; "
                                       "the tax forms were left as they were."),
                        64, QStringLiteral("Payer Data"));
        return false;
    }
    if (enableTin)
        payer.txtTINEnabled = true;
    return true;
}
