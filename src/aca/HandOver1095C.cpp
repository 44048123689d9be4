#include "HandOver1095C.h"

#include "Boxes1095C.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "TextHelpers.h"

namespace {

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

struct HandOverColumn {
    const char* column;
    const char* box;
};

const HandOverColumn kPayerColumns[] = {
    {"Name", "txtCompName"},   {"E_Name2", "txtEmployerName2"}, {"Address1", "txtCompAddress"},
    {"City", "txtCompCity"},   {"State", "txtCompState"},       {"Zip", "txtCompPostal"},
    {"Phone", "txtCompContact"}, {"CompanyID", "txtCompanyID"},
};

const HandOverColumn kEmployeeColumns[] = {
    {"SSN", "txt_SSN"},           {"LName", "txt_LName"},         {"FName", "txt_FName"},
    {"MName", "txtMI"},           {"Suffix", "txtSuffix"},        {"EE_Address1", "txt_Address"},
    {"EE_Address2", "txt_Address2"}, {"EE_City", "txt_City"},     {"EE_State", "txt_State"},
    {"EE_Zip", "txt_Postal"},     {"PersID", "txtPersID"},
};

std::optional<QString> payerTinColumn(DBObj& db, qint64 payerKey)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT DISTINCT Comp_ID FROM TempInfo WHERE COMPANYID = ?"), {payerKey}))
        return std::nullopt;
    const bool ein = !snap.IsEOF() && !textOf(snap.Value(0)).isEmpty();
    db.CloseSnap(snap);
    return ein ? QStringLiteral("Comp_ID") : QStringLiteral("E_SSN");
}

std::optional<BoxTexts> handOver(DBObj& db, qint64 payerKey, bool employee, const QString& ssn, qint64 persId)
{
    try {
        const std::optional<QString> tinColumn = payerTinColumn(db, payerKey);
        if (!tinColumn)
            return std::nullopt;
        QStringList columns{*tinColumn};
        QStringList boxes{QStringLiteral("txtCompEIN")};
        for (const HandOverColumn& c : kPayerColumns) {
            columns << QString::fromLatin1(c.column);
            boxes << QString::fromLatin1(c.box);
        }
        QString where = QStringLiteral(" WHERE COMPANYID = ?");
        QVariantList params{payerKey};
        if (employee) {
            for (const HandOverColumn& c : kEmployeeColumns) {
                columns << QString::fromLatin1(c.column);
                boxes << QString::fromLatin1(c.box);
            }
            where = QStringLiteral(" WHERE SSN = ? AND PERSID = ?");
            params = {ssn, persId};
        }
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM TempInfo") + where,
                         params))
            return std::nullopt;
        BoxTexts texts;
        if (!snap.IsEOF()) {
            for (int i = 0; i < boxes.size(); ++i)
                texts.insert(boxes.at(i), textOf(snap.Value(i)));
        }
        db.CloseSnap(snap);
        return texts;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<ForeignAddress> address(DBObj& db, const QString& sql, const QVariantList& params, bool defaultUs)
{
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, sql, params))
            return std::nullopt;
        ForeignAddress found;
        if (snap.IsEOF()) {
            if (defaultUs)
                found.countryName = UnitedStatesName();
        } else {
            found.province = textOf(snap.Value(0)).trimmed();
            found.postalCode = textOf(snap.Value(1)).trimmed();
            found.countryName = textOf(snap.Value(2)).trimmed();
        }
        db.CloseSnap(snap);
        return found;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

void dropTrailingDash(QString& text)
{
    if (text.endsWith(u'-'))
        text.chop(1);
}

} // namespace

std::optional<BoxTexts> PayerHandOver1095C(DBObj& db, qint64 payerKey)
{
    return handOver(db, payerKey, false, QString(), 0);
}

std::optional<BoxTexts> EmployeeHandOver1095C(DBObj& db, qint64 payerKey, const QString& ssn, qint64 persId)
{
    return handOver(db, payerKey, true, ssn, persId);
}

std::optional<ForeignAddress> PayerAddress1095C(DBObj& db, qint64 payerKey)
{
    return address(db, QStringLiteral("SELECT Province, PostalCode, CountryName FROM Company WHERE CompanyID = ?"),
                   {payerKey}, false);
}

std::optional<ForeignAddress> EmployeeAddress1095C(DBObj& db, qint64 payerKey, qint64 persId)
{
    return address(db,
                   QStringLiteral("SELECT Province, PostalCode, CountryName FROM Person WHERE CompanyID = ? AND PERSID = ?"),
                   {payerKey, persId}, true);
}

QString JoinedEmployerName(const QString& name, const QString& name2)
{
    QString joined = UnquoteFromSql(StripPunctuation(name + u' ' + name2));
    joined.replace(QStringLiteral("  "), QStringLiteral(" "));
    return joined;
}

void ShowPayerAddress1095C(BoxTexts& boxes, const ForeignAddress& payer)
{
    boxes[QStringLiteral("txtCompName")] =
        JoinedEmployerName(boxes.value(QStringLiteral("txtCompName")), boxes.value(QStringLiteral("txtEmployerName2")));
    StripPunctuation1095C(boxes);
    QString& postal = boxes[QStringLiteral("txtCompPostal")];
    dropTrailingDash(postal);
    if (!IsUnitedStates(payer.countryName)) {
        boxes[QStringLiteral("txtCompState")] = payer.province;
        postal = payer.countryName + QStringLiteral(", ") + payer.postalCode;
    }
}

void ShowRecipientAddress1095C(BoxTexts& boxes, const ForeignAddress& employee)
{
    if (!employee.postalCode.isEmpty()) {
        QString& postal = boxes[QStringLiteral("txt_Postal")];
        dropTrailingDash(postal);
        if (!IsUnitedStates(employee.countryName)) {
            boxes[QStringLiteral("txt_State")] = employee.province;
            postal = employee.countryName + QStringLiteral(", ") + employee.postalCode;
        }
    }
    QString& street = boxes[QStringLiteral("txt_Address")];
    const QString folded = street.trimmed() + u' ' + boxes.value(QStringLiteral("txt_Address2"));
    street = folded.trimmed();
    boxes[QStringLiteral("txt_Address2")] = QString();
    boxes[QStringLiteral("txtCompName")] =
        JoinedEmployerName(boxes.value(QStringLiteral("txtCompName")), boxes.value(QStringLiteral("txtEmployerName2")));
    StripPunctuation1095C(boxes);
}

void StripPunctuation1095C(BoxTexts& boxes)
{
    auto apply = [&boxes](const QString& name, QString (*routine)(const QString&)) {
        const auto found = boxes.find(name);
        if (found != boxes.end())
            *found = routine(UnquoteFromSql(*found));
    };
    for (const char* name : {"txt_FName", "txt_LName", "txt_Address", "txtCompName"})
        apply(QString::fromLatin1(name), &StripPunctuation);
    // The postal boxes keep their dashes; a foreign country and its postal code lose the
    // comma between them.
    for (const char* name : {"txt_City", "txt_State", "txt_Postal", "txtCompAddress", "txtCompCity", "txtCompState",
                             "txtCompPostal"})
        apply(QString::fromLatin1(name), &StripPunctuationKeepDash);
    for (int line = 17; line <= 34; ++line)
        apply(CoveredCellName(line, 0), &StripPunctuation);
}
