/*
 * Prints an import error list through a saved query that the report layout reads. Since that query
 * takes no bound values, the payer and file type travel through the ReportFilter table, and the
 * query text is derived from the parameterised SELECT.
 */
#include "ImportErrorReport.h"

#include "DBObj.h"
#include "TextHelpers.h"

QString ImportErrorReportFile(const QString& fileType)
{
    return fileType.left(6) == QLatin1String("Export") ? QStringLiteral("ExportError.rpt")
                                                      : QStringLiteral("errorinfo.rpt");
}

QString ImportErrorReportSql()
{
    // In SQLite joining text with a NULL gives NULL, so without ifnull one missing name part would
    // blank the whole FullName. The separators stay: "Ann", no middle name and "Lee" give two
    // spaces between the names.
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

QString ImportErrorQuerySql()
{
    QString sql = ImportErrorReportSql();
    // Both replacements match the text of ImportErrorReportSql exactly. If its conditions are
    // reworded, nothing is replaced and a `?` stays in the saved query.
    sql.replace(QStringLiteral("COMPANY.COMPANYID = ?"), QStringLiteral("COMPANY.COMPANYID = (SELECT PayerID FROM ReportFilter)"));
    sql.replace(QStringLiteral("TempPayeeErr.FILETYPE = ?"),
                QStringLiteral("TempPayeeErr.FILETYPE = (SELECT FileType FROM ReportFilter)"));
    return sql;
}

bool PreviewImportErrorReport(DBObj& db, const ImportErrorList& list, const ImportErrorPreview& preview)
{
    if (!preview || !db.IsOpen())
        return false;
    const QString drop = QStringLiteral("DROP VIEW IF EXISTS Error_Info");
    // ReportFilter is emptied before the insert so that the subqueries of Error_Info find this
    // list's row alone. The first step that fails ends the chain before the preview.
    if (db.Execute(drop, QStringLiteral("Delete Query")) != 0
        || db.Execute(QStringLiteral("DELETE FROM ReportFilter"), QStringLiteral("Clear off")) != 0
        || db.Execute(QStringLiteral("INSERT INTO ReportFilter (PayerID, FileType) VALUES (?, ?)"),
                      {list.companyId, QuoteForSql(list.fileType)}, QStringLiteral("Create ReportFilter"))
               != 0
        || !db.CreateQD(QStringLiteral("Error_Info"), ImportErrorQuerySql()))
        return false;
    const bool shown = preview(ImportErrorReportFile(list.fileType));
    // Dropped only after the preview has returned, because the layout reads Error_Info while it
    // runs.
    db.Execute(drop, QStringLiteral("Delete Query"));
    return shown;
}
