/*
 * Turns a form's work table into a finished workbook and reports how that ended. Rows are read
 * into memory first and the recordset is closed before any file is touched; the template filler
 * then writes them to a scratch file, which takes the workbook's name as the last step. Failures
 * after the recordset has closed meet in one block that removes the scratch file and resets both
 * message lines. The text helpers supply the wording for the status panel, and the failure texts
 * name the workbook's final path, not the scratch file.
 */
#include "EfileWorkbookExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <vector>

#include "DBObj.h"
#include "DataFilePlacement.h"
#include "DbError.h"
#include "EfileScreenData.h"
#include "EfileWorkbookTemplate.h"
#include "JobOutcome.h"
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

namespace {

// What failed when the template could not be filled into the workbook at `path`.
QString fillFailure(TemplateFillResult result, const QString& path, const QString& templatePath,
                    const QString& sheet)
{
    // Shared by the three cases that blame the template; the others blame the row count or the
    // file and build their own sentence.
    const QString head = QStringLiteral("The e-file workbook ") + path + QStringLiteral(" was not made: its template ")
        + templatePath;
    switch (result) {
    // Falls through to the empty string at the end. With no default label, compilers can warn when
    // a new result has no text here.
    case TemplateFillResult::Written:
        break;
    case TemplateFillResult::NoTemplate:
        return head + QStringLiteral(" is missing or cannot be read.");
    case TemplateFillResult::NoSheet:
        return head + QStringLiteral(" has no worksheet named ") + sheet + QLatin1Char('.');
    case TemplateFillResult::RowsTaken:
        return head + QStringLiteral(" holds cells from row 12 down.");
    case TemplateFillResult::TooManyRows:
        return QStringLiteral("The e-file workbook ") + path
            + QStringLiteral(" was not made: it has more returns than a worksheet holds.");
    case TemplateFillResult::NotWritten: {
        // The template was read: what failed is the file, in a folder that takes no file
        // or on a disk that had no room for the whole of it.
        const QString why = WhyNoFileCanBeMadeAt(path);
        return why.isEmpty() ? FileNotWrittenText(path, FileFault::CutShort)
                             : FileNotWrittenText(path, FileFault::NoFileInFolder, why);
    }
    }
    return QString();
}

} // namespace

EfileExport ExportEfileWorkbook(DBObj& db, const EfileForm& form, const QString& programFolder,
                                const std::function<void(const QString&)>& status,
                                const std::function<void(const QString&)>& progress)
{
    // Calling an empty std::function throws, so both callbacks go through a wrapper that skips one
    // not given.
    const auto show = [&status](const QString& text) {
        if (status)
            status(text);
    };
    const auto tell = [&progress](const QString& text) {
        if (progress)
            progress(text);
    };
    const QString path = EfileWorkbookPath(programFolder, form.Name);
    // Built once for two uses: the query that does not open and the read that breaks off midway.
    const QString unread = QStringLiteral("The e-file workbook ") + path
        + QStringLiteral(" was not made: the returns collected for it could not be read.");
    show(ExportStartText(form));
    show(QStringLiteral("Opening the database..."));
    show(ExportSelectText(form));
    RecordSet table;
    // Without ORDER BY the database may return rows in whatever order it likes; rowid fixes the
    // order of the sheet's rows.
    if (!db.OpenSnap(table, QStringLiteral("SELECT * FROM ") + form.WorkTable + QStringLiteral(" ORDER BY rowid"))) {
        show(QString());
        return {EfileExportResult::Failed, unread};
    }
    // Leaves before any folder or file is touched, so a workbook from an earlier export stays as
    // it was.
    if (table.IsEOF()) {
        db.CloseSnap(table);
        show(QString());
        return {EfileExportResult::NoRows, {}};
    }
    // Three lists run in step: entry c of each describes exported column c. With an integer key in
    // field 0 and text in fields 1 and 2, columns is {1, 2}, and field 1 lands in sheet column A.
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
    QString failure;
    // A read error is noted, not returned, so that the recordset is closed below on this path too.
    // The rows gathered up to then go unused.
    try {
        for (; !table.IsEOF(); table.MoveNext()) {
            QStringList cells;
            cells.reserve(qsizetype(columns.size()));
            for (std::size_t c = 0; c < columns.size(); ++c)
                cells.append(EfileCellText(table.Value(columns[c]).toString(), storedForm[c]));
            rows.append(std::move(cells));
        }
    } catch (const DbError&) {
        failure = unread;
    }
    db.CloseSnap(table);

    // The workbook is a copy of the form's template with the rows filled in, written
    // beside its name; a missing template, or one without the form's sheet, makes no
    // workbook.
    const QString templatePath = EfileTemplatePath(programFolder, form.Name);
    // Filling goes to a name of its own, so a workbook already at the final path stays whole until
    // the new one is complete. The result of mkpath is not looked at: with no folder the write
    // itself fails, and fillFailure looks for the reason.
    const QString partial = FreeNameBeside(path, QStringLiteral(".part"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool saved = false;
    if (failure.isEmpty()) {
        tell(QStringLiteral("Saving ") + form.Name + QStringLiteral(" Information..."));
        const TemplateFillResult filled = FillEfileTemplate(templatePath, form.Name, rows, names, partial);
        saved = filled == TemplateFillResult::Written;
        if (!saved)
            failure = fillFailure(filled, path, templatePath, form.Name);
    }
    // errno is read straight after the failed replacement; a call put between the two could
    // overwrite it.
    if (saved && !ReplaceWithWritten(partial, path))
        failure = FileNotWrittenText(path, FileFault::NameNotTaken, QString::fromLocal8Bit(std::strerror(errno)));
    // If `saved` is still true here, the template was filled and just the final replacement
    // failed.
    if (!failure.isEmpty()) {
        // The 1099-MISC export alone says when its save left no workbook.
        if (saved && form.Key == QLatin1String("1099MISC"))
            show(QStringLiteral("Cannot create 1099-MISC data."));
        // The scratch file may not exist at this point: after a read error the filling was never
        // started.
        RemoveScratchFile(partial);
        tell(QStringLiteral(" "));
        show(QString());
        return {EfileExportResult::Failed, failure};
    }
    tell(form.Name + QStringLiteral(" saved."));
    tell(QStringLiteral(" "));
    show(form.Name + QStringLiteral(" data saved."));
    show(QString());
    return {EfileExportResult::Written, {}};
}
