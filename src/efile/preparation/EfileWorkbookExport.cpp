#include "EfileWorkbookExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include "DBObj.h"
#include "DbError.h"
#include "EfileScreenData.h"
#include "EfileWorkbookTemplate.h"
#include "RecordSet.h"
#include "TextHelpers.h"

QString EfileCellText(const QString& stored, bool storedForm)
{
    if (stored.isEmpty())
        return stored;
    QString text = storedForm ? UnquoteFromSql(stored) : stored;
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
    RecordSet table;
    if (!db.OpenSnap(table, QStringLiteral("SELECT * FROM ") + form.WorkTable + QStringLiteral(" ORDER BY rowid"))) {
        show(QString());
        return EfileExportResult::Failed;
    }
    if (table.IsEOF()) {
        db.CloseSnap(table);
        show(QString());
        return EfileExportResult::NoRows;
    }
    std::vector<int> columns;
    std::vector<bool> storedForm;
    QStringList names;
    for (int i = 0; i < table.FieldCount(); ++i) {
        if (EfileColumnExported(table.FieldType(i))) {
            columns.push_back(i);
            names.append(table.FieldNames().at(i));
            storedForm.push_back(EfileColumnInStoredForm(form, names.last()));
        }
    }
    show(QStringLiteral("Adding field names"));
    QList<QStringList> rows;
    bool ok = true;
    try {
        for (; !table.IsEOF(); table.MoveNext()) {
            QStringList cells;
            cells.reserve(qsizetype(columns.size()));
            for (std::size_t c = 0; c < columns.size(); ++c)
                cells.append(EfileCellText(table.Value(columns[c]).toString(), storedForm[c]));
            rows.append(std::move(cells));
        }
    } catch (const DbError&) {
        ok = false;
    }
    db.CloseSnap(table);

    // The workbook is a copy of the form's template with the rows filled in; a missing
    // template, or one without the form's sheet, makes no workbook.
    const QString path = EfileWorkbookPath(programFolder, form.Name);
    const QString partial = path + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (ok)
        tell(QStringLiteral("Saving ") + form.Name + QStringLiteral(" Information..."));
    const bool saved = ok
        && FillEfileTemplate(EfileTemplatePath(programFolder, form.Name), form.Name, rows, names, partial)
            == TemplateFillResult::Written;
    if (saved) {
        QFile::remove(path);
        ok = QFile::rename(partial, path);
    }
    if (!saved || !ok) {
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
