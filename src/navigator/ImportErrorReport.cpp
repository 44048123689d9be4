#include "ImportErrorReport.h"

QString ImportErrorReportFile(const QString& fileType)
{
    return fileType.left(6) == QLatin1String("Export") ? QStringLiteral("ExportError.rpt")
                                                      : QStringLiteral("errorinfo.rpt");
}

QString ImportErrorReportSql()
{
    return QStringLiteral(
        "SELECT COMPANY.NAME, COMPANY.NAME2, TempPayeeErr.SSN, "
        "ifnull(TempPayeeErr.FirstName, '') || ' ' || ifnull(TempPayeeErr.MidName, '') || ' ' || "
        "ifnull(TempPayeeErr.LastName, '') AS FullName, "
        "TempPayeeErr.EMPNAME2, TempPayeeErr.ADDRESS1, TempPayeeErr.ADDRESS2, TempPayeeErr.CITY, "
        "TempPayeeErr.STATE, TempPayeeErr.ZIP, TempPayeeErr.Phone, TempPayeeErr.IDNUMBER, "
        "TempPayeeErr.FILETYPE, TempPayeeErr.NOTES "
        "FROM COMPANY INNER JOIN TempPayeeErr ON COMPANY.COMPANYID = TempPayeeErr.CompanyID "
        "WHERE COMPANY.COMPANYID = ? AND TempPayeeErr.FILETYPE = ? ORDER BY TempPayeeErr.SSN");
}

bool PreviewImportErrorReport(DBObj& db, const ImportErrorList& list)
{
    Q_UNUSED(db);
    Q_UNUSED(list);
    return false;
}
