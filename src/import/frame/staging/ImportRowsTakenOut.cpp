#include "ImportRowsTakenOut.h"

#include <QHash>

#include "ImportBlanks.h"
#include "ImportErrorList.h"
#include "ImportForm.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "ControlCharacters.h"
#include "DbError.h"
#include "DBObj.h"
#include "RecipientSaveChecks.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "TinKind.h"

#include <QPair>
#include <QSet>

#include <sqlite3.h>

ImportTextColumns::ImportTextColumns(const ImportForm& form, const QStringList& fields)
{
    m_text.reserve(fields.size());
    for (const QString& field : fields)
        m_text.append(!form.amountFields.contains(field) && !form.flagFields.contains(field));
    m_tin = fields.indexOf((form.errorListFields ? *form.errorListFields : form.staged).tin);
}

ImportTextColumns ImportTextColumns::all(qsizetype count)
{
    return ImportTextColumns(QList<bool>(count, true));
}

QString ImportRowFault(const QStringList& row, const ImportTextColumns& textColumns)
{
    // A NUL anywhere outranks the rest. A text column is read once: a value without a
    // control character holds no NUL either.
    const QString nul = QStringLiteral("holds a control character (NUL)");
    QChar first;
    for (qsizetype k = 0; k < row.size(); ++k) {
        const QString& value = row[k];
        if (!textColumns.holdsText(k)) {
            if (value.contains(QChar(0)))
                return nul;
            continue;
        }
        const qsizetype at = FirstControlCharacter(value);
        if (at < 0)
            continue;
        if (value.at(at).isNull() || value.indexOf(QChar(0), at) >= 0)
            return nul;
        if (first.isNull())
            first = value.at(at);
    }
    if (first.isNull())
        return QString();
    return QStringLiteral("holds a control character (") + ControlCharacterName(first.unicode()) + QLatin1Char(')');
}

QStringList ImportRowWithoutControlCharacters(QStringList row)
{
    for (QString& value : row) {
        if (HoldsControlCharacter(value))
            value = WithoutControlCharacters(value);
    }
    return row;
}

QString ImportRecipientRowFault(bool holdsTin, const QString& firstName, const QString& lastName, const QString& name2)
{
    if (!holdsTin)
        return QStringLiteral("holds no TIN");
    if (!RecipientHasName(firstName, lastName, name2))
        return QStringLiteral("holds no recipient name");
    return QString();
}

const QStringList& ImportRowsToStage::row(const QStringList& row, qsizetype index, const QString& reason,
                                          const QString& message, const ImportMisfit& misfit)
{
    m_index = index;
    m_reason.clear();
    m_message = reason.isEmpty() ? QString() : message;
    m_misfit = ImportMisfit();
    QString fault = reason.isEmpty() ? ImportRowFault(row, m_textColumns) : reason;
    if (fault.isEmpty() && !misfit.isEmpty()) {
        m_misfit = misfit;
        fault = QStringLiteral("holds '") + misfit.value + QStringLiteral("', which does not fit ") + misfit.field;
    }
    // With no list to take it out on, a row that cannot be stored as it stands stops the
    // stage: it is never stored with its control characters, nor quietly without them.
    m_readTin = row.value(m_textColumns.tinColumn());
    if (!m_takenOut) {
        if (!fault.isEmpty())
            throw ImportFailure(QStringLiteral("Row ") + QString::number(index + 1) + QLatin1Char(' ') + fault);
        return row;
    }
    m_reason = fault;
    if (m_reason.isEmpty())
        return row;
    m_cleaned = ImportRowWithoutControlCharacters(row);
    m_readTin = m_cleaned.value(m_textColumns.tinColumn());
    return m_cleaned;
}

void ImportRowsToStage::staged()
{
    const qint64 rowId = sqlite3_last_insert_rowid(m_db.GetDBHandle());
    m_readTins.add(rowId, TrimImportBlanks(QStringView(m_readTin)));
    if (!m_reason.isEmpty())
        m_takenOut->append({m_index, rowId, m_reason, m_message, m_misfit});
}

namespace {

// A note as the error list's notes hold it: `said` and `tail` where both fit, else `said`
// alone, else `said` cut short with an ellipsis. A long line number beside a long reason
// ("Line 12345 may hold a delimiter in '12 MAIN STREET, APT 4'") never fails the import.
QString fittedNote(const QString& said, const QString& tail = QString())
{
    const qsizetype room = ImportNotesRoom();
    if (said.size() + tail.size() <= room)
        return said + tail;
    if (said.size() <= room)
        return said;
    return said.left(room - 1) + QChar(0x2026);
}

} // namespace

QString ImportTakenOutRowMessage(const QString& what, qint64 number, const QString& reason)
{
    return fittedNote(what + QLatin1Char(' ') + QString::number(number) + QLatin1Char(' ') + reason,
                      QStringLiteral(" and was not imported"));
}

ImportRowsTakenOut::ImportRowsTakenOut(DBObj& db, ImportRun& run, const ImportForm& form,
                                       const QList<StagedRowTakenOut>& rows, const QString& what,
                                       const std::function<qint64(qsizetype index)>& number, const QString& step)
    : m_db(db), m_run(run), m_fileType(form.errorFileType.isEmpty() ? form.formCode : form.errorFileType)
{
    if (rows.isEmpty())
        return;
    const QString staging = form.stagingTable();
    // The staged rows read, each with its TIN as staged: the error list's values give it
    // second, after the payer.
    QList<QPair<qint64, QString>> tins;
    try {
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT ") + ImportErrorListSourcesAsRead(form, QStringLiteral("s")).join(QStringLiteral(", "))
                                  + QStringLiteral(" FROM ") + staging + QStringLiteral(" s WHERE s.rowid = ?"));
        for (const StagedRowTakenOut& row : rows) {
            read.Reset();
            read.Bind({row.rowId});
            if (!read.Step())
                continue;
            QVariantList values;
            for (int c = 0; c < read.ColumnCount(); ++c)
                values.append(read.Column(c));
            tins.append({row.rowId, values.value(1).toString()});
            values.append(!row.message.isEmpty()   ? fittedNote(row.message)
                          : !row.misfit.isEmpty() ? ImportMisfitMessage(what, number(row.index), row.misfit)
                                                  : ImportTakenOutRowMessage(what, number(row.index), row.reason));
            m_rows.append(values);
        }
    } catch (const DbError&) {
        throw ImportFailure(step);
    }
    setAside(form, tins, step);
    ImportRows remove(db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE rowid = ?"), step);
    for (const StagedRowTakenOut& row : rows)
        remove.run({row.rowId});
    if (form.takenOutRowTakesItsTin)
        takeOutRowsOfTheirTins(form, step);
}

ImportRowsTakenOut::~ImportRowsTakenOut()
{
    if (!m_setAside)
        return;
    // Gone with a rollback already; otherwise taken away before the run commits.
    sqlite3_exec(m_db.GetDBHandle(), "DROP VIEW IF EXISTS temp.tallyform_import_rows_together", nullptr, nullptr, nullptr);
    sqlite3_exec(m_db.GetDBHandle(), "DROP TABLE IF EXISTS temp.tallyform_import_set_aside", nullptr, nullptr, nullptr);
    m_run.rowsTogether.clear();
}

namespace {

// The TIN of a row taken out in the form the clean-up gives the TINs of the rows it keeps:
// its stored form, laid out as an SSN where the form lays out every TIN so (or, asked, in
// a run of SSNs alone).
QString storedTin(const ImportForm& form, const ImportRun& run, const QString& tin)
{
    QString stored = TinKind(form.appliedForTest).stored(tin);
    if (form.cleanUp.has(ImportCleanUpStep::LayOutEverySsn)
        || (form.cleanUp.has(ImportCleanUpStep::LayOutSsnsWithAllSsn) && run.allSsn))
        stored = SsnKind().stored(stored);
    return stored;
}

} // namespace

void ImportRowsTakenOut::setAside(const ImportForm& form, const QList<QPair<qint64, QString>>& tins, const QString& step)
{
    // Only the frame's own clean-up reads them; a form of its own checks its own rows.
    const SchemaTable* table = SchemaRegistry::instance().table(form.stagingTable());
    if (form.ownCleanUp || !table)
        return;
    QList<QPair<qint64, QString>> aside;
    const TinKind tin(form.appliedForTest);
    for (const auto& [rowId, staged] : tins) {
        const QString held = staged.trimmed();
        if (!held.isEmpty() && tin.reads(held))
            aside.append({rowId, storedTin(form, m_run, held)});
    }
    if (aside.isEmpty())
        return;
    QStringList columns;
    for (const FieldDef& field : table->Def.Fields)
        columns.append(Bracket(field.Name));
    const QString listed = columns.join(QStringLiteral(", "));
    const QString staging = form.stagingTable();
    m_setAside = true;
    const QStringList statements{
        QStringLiteral("DROP VIEW IF EXISTS temp.tallyform_import_rows_together"),
        QStringLiteral("DROP TABLE IF EXISTS temp.tallyform_import_set_aside"),
        QStringLiteral("CREATE TEMP TABLE tallyform_import_set_aside AS SELECT ") + listed + QStringLiteral(" FROM ") + staging
            + QStringLiteral(" WHERE 0"),
        // The staging table is the run's own copy of it where one was made: the view finds
        // it by its name, as every statement of the run does.
        QStringLiteral("CREATE TEMP VIEW tallyform_import_rows_together AS SELECT rowid AS rowid, ") + listed
            + QStringLiteral(", 0 AS tallyform_set_aside FROM ") + staging + QStringLiteral(" UNION ALL SELECT rowid, ") + listed
            + QStringLiteral(", 1 FROM temp.tallyform_import_set_aside")};
    for (const QString& statement : statements)
        ImportExec(m_db, statement, {}, step);
    ImportRows copy(m_db,
                    QStringLiteral("INSERT INTO temp.tallyform_import_set_aside (rowid, ") + listed + QStringLiteral(") SELECT rowid, ")
                        + listed + QStringLiteral(" FROM ") + staging + QStringLiteral(" WHERE rowid = ?"),
                    step);
    ImportRows layOut(m_db,
                      QStringLiteral("UPDATE temp.tallyform_import_set_aside SET ") + Bracket(form.staged.tin)
                          + QStringLiteral(" = ? WHERE rowid = ?"),
                      step);
    for (const auto& [rowId, stored] : std::as_const(aside)) {
        copy.run({rowId});
        layOut.run({stored, rowId});
    }
    m_run.rowsTogether = QStringLiteral("temp.tallyform_import_rows_together");
}

namespace {

// What makes two TINs one: their digits, however the file laid them out ("123456789",
// "123-45-6789", "123/45/6789" are one TIN); a TIN without digits by its text.
QString tinKey(const QString& tin)
{
    QString digits;
    for (const QChar c : tin) {
        if (c.isDigit())
            digits += c;
    }
    return digits.isEmpty() ? tin.trimmed() : digits;
}

} // namespace

void ImportRowsTakenOut::takeOutRowsOfTheirTins(const ImportForm& form, const QString& step)
{
    // The error list's values of a row give its TIN second, after the payer. A row without
    // a TIN (one of blanks, or one its date of birth names) shares it with no other.
    QHash<QString, QVariant> messages;
    for (const QVariantList& row : std::as_const(m_rows)) {
        const QString tin = row.value(1).toString();
        if (!tin.trimmed().isEmpty() && !messages.contains(tinKey(tin)))
            messages.insert(tinKey(tin), row.last());
    }
    if (messages.isEmpty())
        return;
    const QString staging = form.stagingTable();
    const QStringList sources = ImportErrorListSourcesAsRead(form, QStringLiteral("s"));
    QList<qint64> siblings;
    try {
        SqlStatement read = SqlStatement::Prepare(
            m_db.GetDBHandle(), QStringLiteral("SELECT s.rowid, ") + sources[1] + QStringLiteral(", ")
                                    + sources.join(QStringLiteral(", "))
                                    + QStringLiteral(" FROM ") + staging + QStringLiteral(" s ORDER BY s.rowid"));
        while (read.Step()) {
            const QString tin = read.Column(1).toString();
            if (tin.trimmed().isEmpty())
                continue;
            const auto message = messages.constFind(tinKey(tin));
            if (message == messages.constEnd())
                continue;
            siblings.append(read.Column(0).toLongLong());
            QVariantList values;
            for (int c = 2; c < read.ColumnCount(); ++c)
                values.append(read.Column(c));
            values.append(*message);
            m_rows.append(values);
        }
    } catch (const DbError&) {
        throw ImportFailure(step);
    }
    ImportRows remove(m_db, QStringLiteral("DELETE FROM ") + staging + QStringLiteral(" WHERE rowid = ?"), step);
    for (const qint64 rowId : std::as_const(siblings))
        remove.run({rowId});
}

void ImportRowsTakenOut::list(ImportRun& run)
{
    if (m_rows.isEmpty())
        return;
    const QString columns = ImportErrorListColumns();
    ImportRows listed(m_db,
                      QStringLiteral("INSERT INTO TempPayeeErr (") + columns + QStringLiteral(", NOTES, FILETYPE, CompName) VALUES (")
                          + QStringList(columns.count(QLatin1Char(',')) + 2, QStringLiteral("?")).join(QStringLiteral(", "))
                          + QStringLiteral(", ?, '1')"),
                      QStringLiteral("Create TempPayeeErr table"));
    for (const QVariantList& row : std::as_const(m_rows))
        listed.run(row + QVariantList{m_fileType});
    run.original += m_rows.size();
    run.errors += m_rows.size();
}
