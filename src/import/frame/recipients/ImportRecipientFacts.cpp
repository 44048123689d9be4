#include "ImportRecipientFacts.h"

#include "ImportForm.h"
#include "ImportStatements.h"

#include "DBObj.h"
#include "TextHelpers.h"

QString ImportNameList(const QString& tin, const QString& firstName, const QString& middleName,
                       const QString& lastName, const QString& name2, ImportNameListStyle style)
{
    const QString first = firstName.trimmed();
    const QString last = lastName.trimmed();
    QString list;
    if (tin.size() == 10) {
        if (!name2.isEmpty())
            list = tin + QStringLiteral("    ") + name2.trimmed();
        else
            list = tin + QStringLiteral("    ") + last + QStringLiteral(", ") + first + QLatin1Char(' ') + middleName;
    } else if (tin.size() == 11 && style == ImportNameListStyle::LastFirst) {
        list = tin + QStringLiteral("   ") + last + QStringLiteral(", ") + first + QLatin1Char(' ') + middleName;
    } else if (tin.size() == 11) {
        const QString second = name2.trimmed();
        const QString pad = QStringLiteral("   ");
        if (last.isEmpty() && !first.isEmpty())
            list = tin + pad + first + QLatin1Char(' ') + middleName + QLatin1Char(' ') + second;
        else if (!last.isEmpty() && first.isEmpty())
            list = tin + pad + last + QLatin1Char(' ') + second;
        else if (last.isEmpty())
            list = tin + pad + second;
        else
            list = tin + pad + last + QStringLiteral(", ") + first + QLatin1Char(' ') + middleName + QLatin1Char(' ')
                   + second;
    }
    return list.trimmed();
}

bool ImportEinKind(const QString& tin)
{
    return tin.size() == 10 || tin == QLatin1String("APPLIED FOR");
}

bool ImportTinAppliedFor(QStringView tin)
{
    return tin.compare(QLatin1String("APPLIED FOR"), Qt::CaseInsensitive) == 0;
}

bool ImportTinAppliedFor(QByteArrayView tinUtf8)
{
    return tinUtf8.size() == 11 && qstrnicmp(tinUtf8.data(), "APPLIED FOR", 11) == 0;
}

void SetImportTinKindsOnFile(DBObj& db, qint64 payer)
{
    ImportExec(db, QStringLiteral("UPDATE PERSON SET CHKSSN = 0 WHERE COMPANYID = ? AND CHKSSN <> 0 AND length(SSN) = 10"),
               {payer}, QStringLiteral("UPDATE CHKSSN OF PERSON"));
}

QStringList ImportNewRecipientColumns(const ImportForm& form)
{
    return {QStringLiteral("FNAME"),      QStringLiteral("MNAME"),      QStringLiteral("LNAME"),
            QStringLiteral("SUFFIX"),     QStringLiteral("NAME2"),      QStringLiteral("SSN"),
            QStringLiteral("CITY"),       QStringLiteral("STATE"),      QStringLiteral("ZIP"),
            QStringLiteral("PROVINCE"),   QStringLiteral("POSTALCODE"), QStringLiteral("COUNTRYCODE"),
            QStringLiteral("PHONE"),      QStringLiteral("ControlID"),  QStringLiteral("COMPANYID"),
            QStringLiteral("COMP_ID"),    QStringLiteral("ADDRESS1"),   QStringLiteral("ADDRESS2"),
            QStringLiteral("NAMELIST"),   QStringLiteral("CHKSSN"),     Bracket(form.tableName),
            QStringLiteral("CountryName")};
}

QString NextImportPersID(DBObj& db, qint64 payerKey)
{
    // A look-up that fails gives no number: one from 1 would repeat the payer's keys.
    const QVariant highest = ImportScalar(db, QStringLiteral("SELECT MAX(PersID) FROM PERSON WHERE COMPANYID = ?"),
                                          {payerKey}, QStringLiteral("Next PERSID"));
    return highest.isNull() ? QStringLiteral("1") : IncrementNumString(highest.toString());
}
