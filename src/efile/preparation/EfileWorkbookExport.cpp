#include "EfileWorkbookExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

#include "DBObj.h"
#include "DbError.h"
#include "EfileScreenData.h"
#include "RecordSet.h"
#include "TextHelpers.h"

namespace {

// Integer, binary and GUID columns stay out of the workbook.
bool exported(const QString& declaredType)
{
    const QString type = declaredType.toUpper();
    return !(type.startsWith(QLatin1String("LONG")) || type.startsWith(QLatin1String("INTEGER"))
             || type.startsWith(QLatin1String("COUNTER")) || type.contains(QLatin1String("BINARY"))
             || type.startsWith(QLatin1String("GUID")));
}

constexpr lxw_row_t kFirstDataRow = 11;   // sheet row 12
constexpr lxw_row_t kHeadingRow = 10;     // sheet row 11
constexpr lxw_row_t kLastSheetRow = 1048575;

} // namespace

QString EfileCellText(const QString& stored)
{
    if (stored.isEmpty())
        return stored;
    QString text = UnquoteFromSql(stored);
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text;
}

QString ExportStartText(const EfileForm& form)
{
    static const QStringList unspaced{QStringLiteral("1099C"), QStringLiteral("1099MISC"), QStringLiteral("1099S"),
                                      QStringLiteral("W2")};
    return QStringLiteral("Creating Excel file for ") + form.Name
        + (unspaced.contains(form.Key) ? QStringLiteral("...") : QStringLiteral(" ..."));
}

QString ExportSelectText(const EfileForm& form)
{
    return QStringLiteral("Selecting ") + form.Name + QStringLiteral(" Information...");
}

QString ExportNoRowsText(const EfileForm& form)
{
    return QStringLiteral("No ") + form.Name + QStringLiteral(" Record Found.");
}

EfileExportResult ExportEfileWorkbook(DBObj& db, const EfileForm& form, const QString& programFolder,
                                      const std::function<void(const QString&)>& status,
                                      const std::function<void(const QString&)>& progress)
{
    const auto show = [&status](const QString& text) {
        if (status)
            status(text);
    };
    const auto tell = [&progress](const QString& text) {
        if (progress)
            progress(text);
    };
    show(ExportStartText(form));
    show(QStringLiteral("Opening the database..."));
    show(ExportSelectText(form));
    RecordSet rows;
    if (!db.OpenSnap(rows, QStringLiteral("SELECT * FROM ") + form.WorkTable + QStringLiteral(" ORDER BY rowid"))) {
        show(QString());
        return EfileExportResult::Failed;
    }
    if (rows.IsEOF()) {
        db.CloseSnap(rows);
        show(QString());
        return EfileExportResult::NoRows;
    }
    std::vector<int> columns;
    const QStringList names = rows.FieldNames();
    for (int i = 0; i < rows.FieldCount(); ++i) {
        if (exported(rows.FieldType(i)))
            columns.push_back(i);
    }

    const QString path = EfileWorkbookPath(programFolder, form.Name);
    const QString partial = path + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(path).absolutePath());
    lxw_workbook* workbook = workbook_new(QFile::encodeName(partial).constData());
    bool ok = workbook != nullptr;
    lxw_worksheet* sheet = ok ? workbook_add_worksheet(workbook, form.Name.toUtf8().constData()) : nullptr;
    ok = ok && sheet != nullptr;
    std::vector<qsizetype> widths(columns.size() + 1, 0);
    const auto write = [&](lxw_row_t row, size_t column, const QString& text) {
        widths[column] = std::max(widths[column], text.size());
        if (text.isEmpty())
            return true;
        return worksheet_write_string(sheet, row, static_cast<lxw_col_t>(column), text.toUtf8().constData(), nullptr)
            == LXW_NO_ERROR;
    };
    if (ok) {
        worksheet_activate(sheet);
        ok = worksheet_write_string(sheet, 0, 0, form.Name.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
        for (size_t c = 0; ok && c < columns.size(); ++c)
            ok = write(kHeadingRow, c, names.at(columns[c]));
    }
    show(QStringLiteral("Adding field names"));
    try {
        for (lxw_row_t row = kFirstDataRow; ok && !rows.IsEOF(); ++row) {
            if (row > kLastSheetRow) {
                ok = false;
                break;
            }
            for (size_t c = 0; ok && c < columns.size(); ++c)
                ok = write(row, c, EfileCellText(rows.Value(columns[c]).toString()));
            rows.MoveNext();
        }
    } catch (const DbError&) {
        ok = false;
    }
    db.CloseSnap(rows);
    // Column 1 keeps its width; the ones after it fit their longest text.
    for (size_t c = 1; ok && c < widths.size(); ++c) {
        const double width = std::clamp<double>(static_cast<double>(widths[c]) + 2, 8, 80);
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
    }
    if (ok)
        tell(QStringLiteral("Saving ") + form.Name + QStringLiteral(" Information..."));
    if (workbook && workbook_close(workbook) != LXW_NO_ERROR)
        ok = false;
    bool saved = ok;
    if (ok) {
        QFile::remove(path);
        ok = QFile::rename(partial, path);
    }
    if (!ok) {
        // The 1099-MISC export alone says when its save left no workbook.
        if (saved && form.Key == QLatin1String("1099MISC"))
            show(QStringLiteral("Cannot create 1099-MISC data."));
        QFile::remove(partial);
        tell(QStringLiteral(" "));
        show(QString());
        return EfileExportResult::Failed;
    }
    tell(form.Name + QStringLiteral(" saved."));
    tell(QStringLiteral(" "));
    show(form.Name + QStringLiteral(" data saved."));
    show(QString());
    return EfileExportResult::Written;
}
