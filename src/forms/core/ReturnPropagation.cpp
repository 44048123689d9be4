#include "ReturnPropagation.h"

#include "DBObj.h"
#include "Latin1Names.h"
#include "ReturnValues.h"
#include "TextHelpers.h"

namespace {

PropagationTarget target(const char* table, const QStringList& payer, const QStringList& recipient,
                         const char* description = "Update Person")
{
    return PropagationTarget{QString::fromLatin1(table), payer, recipient, QString::fromLatin1(description)};
}

} // namespace

const QList<PropagationTarget>& ReturnPropagationTargets()
{
    static const QList<PropagationTarget> targets = [] {
        const QStringList p = Latin1Names({"P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2"});
        const QStringList e = Latin1Names({"E_NAME", "E_NAME2", "E_ADDRLN1", "E_ADDRLN2"});
        // TIN, first, last, middle, suffix, name 2, address, city line; "" is not written.
        const QStringList r = Latin1Names({"R_SSN", "R_FNAME", "R_LNAME", "R_MNAME", "R_SUFFIX", "R_NAME2", "R_ADDR", "R_CSZ"});
        const QStringList rNoName2 = Latin1Names({"R_SSN", "R_FNAME", "R_LNAME", "R_MNAME", "R_SUFFIX", "", "R_ADDR", "R_CSZ"});
        QList<PropagationTarget> list;
        list << target("1099MISC", p, r)
             << target("W2", e, Latin1Names({"EE_SSN", "EE_FNAME", "EE_LNAME", "EE_MNAME", "EE_SUFFIX", "", "", "EMP_CITY"}),
                       "Update Employee")
             << target("W2G", e,
                       Latin1Names({"EE_SSN", "EE_FNAME", "EE_LNAME", "EE_MNAME", "EE_SUFFIX", "", "EE_ADDR1", "EE_CSZ"}),
                       "Update Employee")
             << target("1098", p, r) << target("1098E", p, rNoName2) << target("1098T", p, rNoName2)
             << target("1099A", p, r) << target("1099B", p, r)
             << target("1099C", Latin1Names({"C_NAME", "C_NAME2", "C_ADDRLN1", "C_ADDRLN2"}),
                       Latin1Names({"D_SSN", "D_FNAME", "D_LNAME", "D_MNAME", "D_SUFFIX", "D_NAME2", "D_ADDR", "D_CSZ"}))
             << target("1099CAP", p, rNoName2) << target("1099DIV", p, r) << target("1099G", p, r)
             << target("1099H", p, r) << target("1099INT", p, r)
             << target("1099LTC", Latin1Names({"PA_NAME", "PA_NAME2", "PA_ADDRLN1", "PA_ADDRLN2"}),
                       Latin1Names({"PO_SSN", "PO_FNAME", "PO_LNAME", "PO_MNAME", "PO_SUFFIX", "PO_NAME2", "PO_ADDR", "PO_CSZ"}))
             << target("1099MSA", p, r) << target("1099OID", p, r) << target("1099PATR", p, r)
             << target("1099Q", p, r)
             << target("1099R", p,
                       Latin1Names({"R_SSN", "R_FNAME", "R_LNAME", "R_MNAME", "R_SUFFIX", "R_NAME2", "R_ADDR1", "R_CSZ"}))
             << target("1099S", p, r) << target("5498", p, r) << target("5498ESA", p, rNoName2)
             << target("5498MSA", p, rNoName2);
        return list;
    }();
    return targets;
}

PropagationValues PropagationValuesFromScreen(const ReturnValues& values)
{
    PropagationValues result;
    for (const char* box : {"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2"})
        result.Payer.append(QuoteForSql(values.text(QString::fromLatin1(box))));
    for (const char* box : {"txt_EE_SSN", "txt_EE_FName", "txt_EE_LName", "txtMI", "txtSuffix", "txtName2",
                            "txt_EE_Address", "txt_EE_CSZ"})
        result.Recipient.append(QuoteForSql(values.text(QString::fromLatin1(box))));
    result.CompanyId = values.CompanyId;
    result.PersId = values.PersId;
    return result;
}

namespace {

bool runCopy(DBObj& db, const QString& table, const QStringList& targetColumns, const QStringList& sourceValues,
             const QString& condition, const QVariantList& keys, const QString& description)
{
    QStringList assignments;
    QVariantList params;
    for (qsizetype i = 0; i < targetColumns.size() && i < sourceValues.size(); ++i) {
        if (targetColumns.at(i).isEmpty())
            continue;
        assignments.append(targetColumns.at(i) + QStringLiteral(" = ?"));
        params.append(sourceValues.at(i));
    }
    if (assignments.isEmpty())
        return true;
    params.append(keys);
    // Rows that already hold every value exactly are left alone: the stored result is
    // the same, and a payer's thousand returns are not rewritten on every save.
    QStringList unchanged;
    for (qsizetype i = 0; i < targetColumns.size() && i < sourceValues.size(); ++i) {
        if (targetColumns.at(i).isEmpty())
            continue;
        unchanged.append(targetColumns.at(i) + QStringLiteral(" IS ? COLLATE BINARY"));
        params.append(sourceValues.at(i));
    }
    return db.Execute(QStringLiteral("UPDATE [") + table + QStringLiteral("] SET ") + assignments.join(QStringLiteral(", "))
                          + condition + QStringLiteral(" AND NOT (") + unchanged.join(QStringLiteral(" AND ")) + u')',
                      params, description)
           == 0;
}

} // namespace

bool PropagateFromReturn(DBObj& db, const QString& ownTable, const QList<PropagationTarget>& targets,
                         const PropagationValues& values)
{
    const std::optional<qint64> companyId = KeyNumber(values.CompanyId);
    if (!companyId)
        return true;
    const std::optional<qint64> persId = KeyNumber(values.PersId);
    const QString payerCondition = QStringLiteral(" WHERE COMPFEDID = ?");
    const QString recipientCondition = QStringLiteral(" WHERE PERSID = ? AND COMPFEDID = ?");
    const QString payerDescription = QStringLiteral("Update Company");

    bool allRan = true;
    // The own table first, and only its payer lines: its recipient columns were just
    // written by the save itself.
    for (const PropagationTarget& target : targets) {
        if (target.Table.compare(ownTable, Qt::CaseInsensitive) == 0)
            allRan &= runCopy(db, target.Table, target.PayerColumns, values.Payer, payerCondition, {*companyId},
                              payerDescription);
    }
    for (const PropagationTarget& target : targets) {
        if (target.Table.compare(ownTable, Qt::CaseInsensitive) == 0)
            continue;
        allRan &= runCopy(db, target.Table, target.PayerColumns, values.Payer, payerCondition, {*companyId},
                          payerDescription);
        if (persId)
            allRan &= runCopy(db, target.Table, target.RecipientColumns, values.Recipient, recipientCondition,
                              {*persId, *companyId}, target.RecipientDescription);
    }
    return allRan;
}
