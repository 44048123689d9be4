#include "TextImport.h"

#include "ImportCleanUp.h"
#include "ImportFieldFit.h"
#include "ImportListedRows.h"
#include "ImportForm.h"
#include "ImportRowsTakenOut.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "ImportStoredForms.h"

#include "DbError.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"
#include "Transaction.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// The fields of a form's import layout in order and their widths (0: any), the text
// fields of the staging table no file of the form carries, which are staged empty, and
// the field that takes the run's year, where the form has one. The layout is the form's
// import columns in the order of its template: a filled template saved as text imports
// as it stands. Without a form, the layout is the staging table's text fields.
struct TextStagingFields {
    const SchemaTable* table = nullptr;
    QStringList names;
    QList<int> widths;
    QStringList notCarried;
    QString yearField;
};

TextStagingFields textStagingFields(const QString& stagingTable, const ImportForm* form = nullptr)
{
    TextStagingFields fields;
    fields.table = SchemaRegistry::instance().table(stagingTable);
    if (!fields.table)
        return fields;
    QHash<QString, int> widths;
    QStringList texts;
    for (const FieldDef& field : fields.table->Def.Fields) {
        if (field.Type != JetType::Text)
            continue;
        texts.append(field.Name);
        widths.insert(field.Name, field.Size);
    }
    if (!form) {
        fields.names = texts;
        for (const QString& name : std::as_const(texts))
            fields.widths.append(widths.value(name));
        return fields;
    }
    for (const ImportColumn& column : form->columns) {
        fields.names.append(column.field);
        fields.widths.append(widths.value(column.field));
    }
    // A field between two of the template's columns that no file carries (the W-2's box
    // 9) takes no value of the file's: the values after it would land one field on.
    for (const QString& name : std::as_const(texts)) {
        if (fields.names.contains(name))
            continue;
        if (name == form->yearField)
            fields.yearField = name;
        else
            fields.notCarried.append(name);
    }
    return fields;
}

// The field of the staging table that holds a record's TIN: the table's own, or the
// form's where the table names none.
QString textTinField(const TextStagingFields& staging, const ImportForm* form)
{
    if (staging.table && !staging.table->TinColumn.isEmpty())
        return staging.table->TinColumn;
    return form ? form->staged.tin : QString();
}

// The stored forms a form's text rows are staged in: the rules of its columns, which
// are the staging table's first text fields.
struct TextRowForms {
    explicit TextRowForms(const ImportForm& form) : rules(form), columns(form.columns.size()) {}
    ImportRowForms rules;
    qsizetype columns;
};

// Whether a line holds a value with text in it.
bool holdsValues(const QStringList& line)
{
    return std::any_of(line.begin(), line.end(), [](const QString& value) { return !value.trimmed().isEmpty(); });
}

// The record the lines from `first` to `end` were: each cut value joined again.
QStringList joinedLines(const QList<QStringList>& records, qsizetype first, qsizetype end)
{
    QStringList record = records[first];
    for (qsizetype k = first + 1; k < end; ++k) {
        record.last() += records[k].first();
        record.append(records[k].mid(1));
    }
    return record;
}

// How a file's lines make its records, judged by the count of values the file's lines
// hold and by the fit of their values to the fields of the form's layout. A spreadsheet
// writes every line to the same used range: the count held by most of the file's lines
// is the count a record of the file holds, and a line holding more is a record a
// delimiter inside a value has moved on, even where the file leaves trailing fields
// out. A line that holds every field is a record of its own. Lines are joined into one
// record, a line end having cut it, only where the joined record holds no value too many
// and its TIN in the TIN's place, its values fit the layout field by field (holding
// every field, the values the line ends cut; short of it, every one), and the lines are
// no records of their own each (the second with a TIN where a record holds one, both
// fitting alone); a record that fits alone takes no lines at the file's end that only
// lengthen its last value (a footer). Any other line is judged alone, so a sound record
// is never refused for its neighbour's fault, and a footer is named on its own.
class TextRecordShape {
public:
    // `alone`: the lines judged alone whatever their neighbours hold (a line the file's
    // encoding could not read, one that opens a value that does not close).
    TextRecordShape(const QList<QStringList>& records, const ImportFieldFits& fits, qsizetype fields,
                    qsizetype tinColumn, qsizetype standInColumn, const QSet<qsizetype>& alone = {})
        : m_records(records), m_fits(fits), m_fields(fields), m_tinColumn(tinColumn), m_standInColumn(standInColumn),
          m_alone(alone), m_trailingDelimiter(endsInOneEmptyValue(records, fields)),
          m_fileCount(countMostLinesHold(records)), m_lastWithValues(lastLineWithValues(records))
    {
    }

    // Whether a record holds text past the layout, or more values past it than the
    // file's lines hold. A delimiter inside an unqualified value moves every value after
    // it on, and the last one past the layout, which is empty whenever the record's last
    // field is: an empty value past the layout is one too many as well, unless the file's
    // lines hold it (a file that writes a delimiter after each line's last value, a
    // spreadsheet whose used range runs past the layout's columns).
    bool textPast(const QStringList& values) const
    {
        if (values.size() <= m_fields)
            return false;
        if (values.size() > std::max(m_fields + (m_trailingDelimiter ? 1 : 0), m_fileCount))
            return true;
        return std::any_of(values.begin() + m_fields, values.end(),
                           [](const QString& value) { return !value.trimmed().isEmpty(); });
    }
    // Whether a record holds more values than most lines of the file, though no text past
    // the layout. A line that leaves out more of its trailing empty fields than most is
    // no sign of a shift; a record whose lines hold no one count (each leaving out
    // trailing fields of its own) and that holds a delimiter inside a value, every value
    // it moves fitting the field it lands in, cannot be told from a sound one.
    bool pastFileCount(const QStringList& values) const
    {
        return m_fileCount > 0 && values.size() > m_fileCount && !textPast(values);
    }
    // Whether a record holds fewer values than most lines of a file whose lines write every
    // field of the layout (as a spreadsheet's save or a full export does): a delimiter left
    // out moves every value after it back one field. Where most lines leave trailing empty
    // fields out, a line leaving out more of them is no sign of one.
    bool shortOfFileCount(const QStringList& values) const
    {
        return m_fileCount >= m_fields && values.size() < m_fileCount && holdsValues(values);
    }
    // The count of values most lines of the file hold (0: no count holds most of them).
    qsizetype fileCount() const { return m_fileCount; }
    // Whether the values fit the layout field by field.
    bool fitsLayout(const QStringList& values) const
    {
        return !textPast(values) && !pastFileCount(values) && m_fits.firstMisfit(values) < 0;
    }
    // Whether a line holds a TIN where a record holds one, in a shape a file gives one,
    // or, in its place, the date that stands in for one.
    bool holdsTin(const QStringList& line) const
    {
        return (textAt(line, m_tinColumn) && m_fits.fits(m_tinColumn, line[m_tinColumn]))
               || (textAt(line, m_standInColumn) && m_fits.fits(m_standInColumn, line[m_standInColumn]));
    }
    // Whether a line ends before its TIN would stand, or at an empty one: the start of a
    // record at most.
    bool endsBeforeTin(const QStringList& line) const
    {
        return m_tinColumn >= 0 && line.size() <= m_tinColumn + 1 && !textAt(line, m_tinColumn);
    }

    // The end of the record that starts at `first`: past the lines a line end cut it
    // into, `first` + 1 for a record of one line. `joined` is the record of several.
    qsizetype recordEnd(qsizetype first, QStringList& joined) const
    {
        const QStringList& line = m_records[first];
        if (m_tinColumn < 0 || full(line) || !holdsValues(line) || m_alone.contains(first))
            return first + 1;
        const bool withTin = holdsTin(line);
        qsizetype end = first + 1;
        const QStringList* record = &line;
        while (end < m_records.size()) {
            const QStringList& next = m_records[end];
            // A line that holds every field is a record of its own, unless it follows
            // the start of a record that ends before its TIN.
            if (!holdsValues(next) || m_alone.contains(end) || (full(next) && (withTin || end > first + 1)))
                break;
            if (!joins(*record, next, first, end, withTin))
                break;
            joined = joinedLines(m_records, first, end + 1);
            record = &joined;
            ++end;
        }
        // A record that fits alone, whose next lines only lengthen its last value and are
        // the file's last lines with a value, ends there: those lines are a footer.
        if (end > first + 1 && withTin && joined.size() == line.size() && fitsLayout(line) && lastWithValues(end - 1))
            return first + 1;
        return end;
    }

private:
    // Whether every line that holds a value ends in an empty value past the layout: a
    // delimiter the file writes after each line's last value.
    static bool endsInOneEmptyValue(const QList<QStringList>& records, qsizetype fields)
    {
        bool any = false;
        for (const QStringList& line : records) {
            if (!holdsValues(line))
                continue;
            if (line.size() <= fields || !line.last().trimmed().isEmpty())
                return false;
            any = true;
        }
        return any;
    }
    // The count of values held by more than half the lines that hold a value; 0 where
    // no count is.
    static qsizetype countMostLinesHold(const QList<QStringList>& records)
    {
        QHash<qsizetype, qsizetype> lines;
        qsizetype holding = 0;
        for (const QStringList& line : records) {
            if (!holdsValues(line))
                continue;
            ++lines[line.size()];
            ++holding;
        }
        for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
            if (2 * it.value() > holding)
                return it.key();
        }
        return 0;
    }
    // Whether no line after `line` holds a value.
    bool lastWithValues(qsizetype line) const { return line >= m_lastWithValues; }
    static qsizetype lastLineWithValues(const QList<QStringList>& records)
    {
        qsizetype last = records.size() - 1;
        while (last >= 0 && !holdsValues(records[last]))
            --last;
        return last;
    }
    static bool textAt(const QStringList& line, qsizetype k) { return k >= 0 && k < line.size() && !line[k].isEmpty(); }
    // Whether a line holds every field of the layout.
    bool full(const QStringList& line) const { return line.size() >= m_fields; }

    // Whether `next` goes on the record `record` of the lines from `first` to before
    // `end`: the record they make fits the layout field by field, with no value too many
    // and its TIN in the TIN's place once it reaches it.
    bool joins(const QStringList& record, const QStringList& next, qsizetype first, qsizetype end, bool withTin) const
    {
        // The values the line ends cut, joined again, fit where they stand.
        if (!cutValuesFit(first, end, next))
            return false;
        // Two lines that are each a record that fits on its own are two records, however
        // many values they hold together.
        if (withTin && holdsTin(next) && fitsLayout(record) && fitsLayout(next))
            return false;
        QStringList joined = record;
        joined.last() += next.first();
        joined.append(next.mid(1));
        if (textPast(joined) || pastFileCount(joined) || (joined.size() > m_tinColumn && !holdsTin(joined)))
            return false;
        // Holding every field of the layout, the values the line ends cut need fit, as
        // a full record cut in two gives them whatever else it holds (such a record is
        // named either way, its first line never imported as a record short of its
        // rest); short of the layout, every value.
        return joined.size() >= m_fields || m_fits.firstMisfit(joined) < 0;
    }

    // Whether each value a line end cut among the lines from `first` to `end` (`next`
    // the line at `end`) fits its field once joined again.
    bool cutValuesFit(qsizetype first, qsizetype end, const QStringList& next) const
    {
        qsizetype at = m_records[first].size() - 1;
        QString value = m_records[first].last();
        for (qsizetype k = first + 1; k <= end; ++k) {
            const QStringList& part = k < end ? m_records[k] : next;
            value += part.first();
            if (!m_fits.fits(at, value))
                return false;
            if (part.size() > 1) {
                at += part.size() - 1;
                value = part.last();
            }
        }
        return true;
    }

    const QList<QStringList>& m_records;
    const ImportFieldFits& m_fits;
    qsizetype m_fields;
    qsizetype m_tinColumn;
    qsizetype m_standInColumn;
    QSet<qsizetype> m_alone;
    bool m_trailingDelimiter;
    qsizetype m_fileCount;
    qsizetype m_lastWithValues;
};

// One insert per record: value k to text field k, NULL where the record has no value k;
// a field no file of the form carries the empty text, the form's year field `year`. A
// value is staged only where it
// fits its field: a record holding one that does not, named with `takenOut`, is staged
// cut to the fields' widths to be taken out again; without, it fails the stage. With
// `stored` the values of the form's columns take their stored forms, a missing one as
// the empty text. With `takenOut` the records it names are staged without their control
// characters and listed; without, the engine refuses a NUL.
void stageRecords(DBObj& db, const QString& stagingTable, const QList<QStringList>& records,
                  std::optional<qint64> payerKey, const TextRowForms* stored, const TextRowsTakenOut* takenOut,
                  const ImportForm* form, const QString& year)
{
    const TextStagingFields staging = textStagingFields(stagingTable, form);
    if (!staging.table)
        throw ImportFailure(QStringLiteral("Open ") + stagingTable);
    // The fields whose apostrophes a sheet's rows of the form stage as double quotes.
    QList<bool> quoted(staging.names.size(), false);
    // The marks, staged in their stored forms: a mark is read whole, never cut.
    QList<bool> markFields(staging.names.size(), false);
    if (form) {
        for (const ImportColumn& column : form->columns) {
            const qsizetype k = staging.names.indexOf(column.field);
            if (k >= 0 && ImportStagesQuoted(*form, column))
                quoted[k] = true;
        }
        for (qsizetype k = 0; k < staging.names.size(); ++k)
            markFields[k] = form->flagFields.contains(staging.names[k]);
    }
    const ImportFieldFits fits = form ? ImportFieldFits(db, *form, staging.names, staging.widths, ImportFitRoute::TextFile)
                                      : ImportFieldFits(staging.names, staging.widths);
    QStringList names;
    QStringList marks;
    for (const QString& name : staging.names) {
        names.append(Bracket(name));
        marks.append(QStringLiteral("?"));
    }
    const qsizetype fields = names.size();
    // The values every record is staged with after its own: the year, the payer's key.
    QVariantList more;
    if (!staging.yearField.isEmpty()) {
        names.append(Bracket(staging.yearField));
        marks.append(QStringLiteral("?"));
        more.append(year);
    }
    if (payerKey) {
        if (staging.table->PayerKeyColumn.isEmpty())
            throw ImportFailure(QStringLiteral("Open ") + stagingTable);
        names.append(Bracket(staging.table->PayerKeyColumn));
        marks.append(QStringLiteral("?"));
        more.append(*payerKey);
    }
    QStringList bound = names;
    for (const QString& name : staging.notCarried) {
        names.append(Bracket(name));
        marks.append(QStringLiteral("''"));
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(Bracket(staging.table->name()), names.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    ImportRows insert(db, sql, QStringLiteral("Import text row"));
    std::optional<ImportOwnChecks> ownChecks;
    if (insert.checkAs(staging.table->name(), bound, staging.notCarried))
        ownChecks.emplace(db);
    QVariantList values(fields);
    values.append(more);
    const qsizetype columns = stored ? std::min(stored->columns, fields) : 0;
    // Staged in stored forms, a record is bound as texts, its amounts as the bytes of
    // their stored forms, the year and the payer's key after them.
    QStringList kept;
    ImportStoredAmounts amounts(columns);
    ImportRowsToStage toStage(db, takenOut ? takenOut->rows : nullptr,
                              takenOut ? takenOut->textColumns : ImportTextColumns());
    const qsizetype tinColumn = takenOut ? staging.names.indexOf(textTinField(staging, form)) : -1;
    const qsizetype standInColumn =
        takenOut && form && !form->tinStandIn.isEmpty() ? staging.names.indexOf(form->tinStandIn) : -1;
    QSet<qsizetype> alone;
    if (takenOut) {
        for (const QList<qsizetype>* listed : {&takenOut->unclosed, &takenOut->undecoded})
            alone.unite(QSet<qsizetype>(listed->begin(), listed->end()));
    }
    const TextRecordShape shape(records, fits, fields, tinColumn, standInColumn, alone);
    // Where a record gives its recipient's first name, last name and second name line.
    const StagedRecipientFields* recipient =
        form ? (form->errorListFields ? &*form->errorListFields : &form->staged) : nullptr;
    const qsizetype nameColumns[] = {recipient ? staging.names.indexOf(recipient->firstName) : -1,
                                     recipient ? staging.names.indexOf(recipient->lastName) : -1,
                                     recipient ? staging.names.indexOf(recipient->name2) : -1};
    const auto nameIn = [&](const QStringList& record, int name) {
        const qsizetype k = nameColumns[name];
        return k >= 0 && k < record.size() ? record[k].trimmed() : QString();
    };
    const QList<qsizetype> noLines;
    // Whether the record at `index` is one a list names, the lists walked in order.
    struct Listed {
        const QList<qsizetype>& list;
        qsizetype next = 0;
        bool holds(qsizetype index)
        {
            while (next < list.size() && list[next] < index)
                ++next;
            return next < list.size() && list[next] == index;
        }
    };
    Listed unclosed{takenOut ? takenOut->unclosed : noLines};
    Listed undecoded{takenOut ? takenOut->undecoded : noLines};
    Listed withQuote{takenOut ? takenOut->quoted : noLines};
    const auto lineOf = [takenOut](qsizetype index) {
        return takenOut ? takenOut->lines.value(index, index + 1) : qint64(index + 1);
    };
    QStringList joined;
    for (qsizetype index = 0; index < records.size(); ++index) {
        QString message;
        ImportMisfit misfit;
        const bool unreadable = undecoded.holds(index);
        const bool opensUnclosed = unclosed.holds(index);
        // A record a line end cut short is staged once, whole, and leaves under its first
        // line; any other line is judged alone.
        const qsizetype end = unreadable || opensUnclosed ? index + 1 : shape.recordEnd(index, joined);
        const QStringList& whole = end > index + 1 ? joined : records[index];
        QString reason;
        if (unreadable) {
            reason = QStringLiteral("holds bytes that are not text");
        } else if (opensUnclosed) {
            reason = QStringLiteral("opens a quote not closed on its line");
        } else if (end > index + 1) {
            // That a line end cut the record is only likely: the message names every line
            // it leaves with and says what is known, where the TIN stands.
            const QString first = QString::number(lineOf(index));
            reason = shape.holdsTin(records[index]) ? QStringLiteral("may be one cut record, TIN on %1 only").arg(first)
                                                    : QStringLiteral("may be one cut record, no TIN on %1").arg(first);
            message = QStringLiteral("Lines ") + first + QLatin1Char('-') + QString::number(lineOf(end - 1))
                      + QLatin1Char(' ') + reason + QStringLiteral(": not imported");
        } else if (withQuote.holds(index)) {
            // Read without a qualifier, a value a program wrote in quotes keeps them, and
            // a delimiter inside it has split it.
            const auto at = std::find_if(whole.begin(), whole.end(),
                                         [](const QString& value) { return value.contains(kTextImportQuote); });
            const qsizetype k = at - whole.begin();
            reason = k < staging.names.size() ? QStringLiteral("holds a quote in ") + staging.names[k]
                                              : QStringLiteral("holds a quote");
        } else if (shape.textPast(whole)) {
            reason = QStringLiteral("holds %1 values for %2 fields").arg(whole.size()).arg(fields);
        } else if (shape.pastFileCount(whole)) {
            reason = QStringLiteral("holds %1 values where the other lines hold %2").arg(whole.size()).arg(shape.fileCount());
        } else {
            // A control character outranks the rest (ImportRowsToStage); then a line that
            // stops before its TIN, one holding fewer values than a file that writes every
            // field gives each line, a value that does not fit its field, a line without a
            // TIN or without a name of its recipient. Without the form the layout does
            // not say where the names stand.
            const bool holdsTin = tinColumn >= 0 && shape.holdsTin(whole);
            const bool judged = tinColumn >= 0 && (holdsTin || holdsValues(whole));
            if (judged && !holdsTin && shape.endsBeforeTin(whole))
                reason = QStringLiteral("holds only part of a record");
            else if (shape.shortOfFileCount(whole))
                reason = QStringLiteral("holds %1 values where the other lines hold %2").arg(whole.size()).arg(shape.fileCount());
            else
                misfit = fits.firstMisfitOf(whole);
            if (judged && reason.isEmpty() && misfit.isEmpty() && (recipient || !holdsTin))
                reason = ImportRecipientRowFault(holdsTin, nameIn(whole, 0), nameIn(whole, 1), nameIn(whole, 2));
            if (!reason.isEmpty() && !ImportRowFault(whole, takenOut->textColumns).isEmpty())
                reason.clear();
        }
        const QStringList& record = toStage.row(whole, index, reason, message, misfit);
        index = end - 1;
        // A record that fits is staged as it stands, each mark in its stored form; one
        // taken out is cut to the fields' widths, to be read back for its error row, which
        // shows the values as the line holds them, never in the stored forms the clean-up
        // would make of them (a TIN "APPLIED FOR", a mark "X").
        const bool asHeld = toStage.takingOut();
        const auto valueAt = [&](qsizetype k) {
            return markFields[k] && !asHeld ? MarkKind(form->flagsTakeAnyText).stored(record.at(k))
                                            : FirstCharacters(record.at(k), staging.widths.at(k));
        };
        if (stored && !asHeld) {
            kept.resize(columns);
            for (qsizetype k = 0; k < columns; ++k) {
                const QStringView cell = k < record.size() ? QStringView(record.at(k)) : QStringView();
                if (!amounts.take(stored->rules, k, cell, {false, false, staging.widths.at(k)}))
                    kept[k] = k >= record.size() ? QString(QLatin1String("")) : quoted[k] ? QuoteForSql(valueAt(k)) : valueAt(k);
            }
            for (qsizetype k = 0; k < columns; ++k) {
                if (!amounts.taken(k))
                    stored->rules.applyTo(k, kept[k]);
            }
            // A field the record lacks is the empty text the clean-up's null pass would
            // have made of it, as a sheet's missing cell is.
            for (qsizetype k = columns; k < fields; ++k)
                kept.append(k < record.size() ? valueAt(k) : QString(QLatin1String("")));
            amounts.run(insert, kept, more);
            toStage.staged();
            continue;
        }
        // A field the record lacks is null.
        for (qsizetype k = 0; k < fields; ++k)
            values[k] = k >= record.size() ? QVariant() : QVariant(quoted[k] ? QuoteForSql(valueAt(k)) : valueAt(k));
        insert.run(values);
        toStage.staged();
    }
}

// The stage can give a form's text rows their stored forms in place of the clean-up's
// own passes over the typed values only where the two cannot differ: every field a rule
// names is one of the form's columns (its layout) and takes that rule alone, none is
// upper-cased first, only fields without a rule take a stand-in, and the form has no
// clean-up of its own. Whole numbers stay
// typed: the clean-up empties a "0" before it rounds, and "00" or "0.4" rounded to "0"
// would be emptied after.
bool storedFormsFitText(const ImportForm& form)
{
    if (form.ownCleanUp || !form.wholeNumberFields.isEmpty())
        return false;
    if (!SchemaRegistry::instance().table(form.stagingTable()))
        return false;
    const QStringList columns = TextImportLayout(form);
    QStringList ruled = form.amountFields + form.wholeNumberFields + form.flagFields + form.dateFields + form.slashFields;
    ruled.append(form.staged.tin);
    if (!form.staged.phone.isEmpty())
        ruled.append(form.staged.phone);
    QSet<QString> seen;
    for (const QString& field : ruled) {
        if (!columns.contains(field) || seen.contains(field) || form.upperFields.contains(field))
            return false;
        seen.insert(field);
    }
    for (const ImportPlaceholder& placeholder : form.placeholders) {
        if (seen.contains(placeholder.field) || !columns.contains(placeholder.field))
            return false;
    }
    return true;
}

} // namespace

void StageTextRecords(DBObj& db, const QString& stagingTable, const QList<QStringList>& records,
                      std::optional<qint64> payerKey, const TextRowsTakenOut* takenOut, const ImportForm* form,
                      const QString& year)
{
    stageRecords(db, stagingTable, records, payerKey, nullptr, takenOut, form, year);
}

bool StageTextRecordsInStoredForms(DBObj& db, const ImportRun& run, const ImportForm& form,
                                   const QList<QStringList>& records, const TextRowsTakenOut* takenOut)
{
    if (!storedFormsFitText(form))
        return false;
    const TextRowForms stored(form);
    stageRecords(db, form.stagingTable(), records, run.payer.key, &stored, takenOut, &form, run.year);
    return true;
}

QStringList TextImportLayout(const ImportForm& form)
{
    return textStagingFields(form.stagingTable(), &form).names;
}

qsizetype TextImportLayoutFields(const ImportForm& form)
{
    return TextImportLayout(form).size();
}

void SetTextImportLayout(TextImportOptions& options, const ImportForm& form)
{
    const TextStagingFields staging = textStagingFields(form.stagingTable(), &form);
    options.fields = staging.names.size();
    options.tinField = staging.table ? staging.names.indexOf(textTinField(staging, &form)) : -1;
}

ImportTextColumns TextImportTextColumns(const ImportForm& form)
{
    return ImportTextColumns(form, textStagingFields(form.stagingTable(), &form).names);
}

QString CleanTextFieldName(const QString& name)
{
    QString kept;
    for (const QChar c : name) {
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (letter || digit)
            kept.append(c);
    }
    if (!kept.isEmpty() && kept.front().isDigit())
        return QString();
    return kept;
}

QStringList RepairTextFieldNames(const QStringList& names, const std::function<double()>& random)
{
    QStringList repaired;
    QString taken;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        if (!taken.isEmpty() && taken.contains(name, Qt::CaseSensitive)) {
            repaired.append(name + QString::number(static_cast<float>(random()), 'g', 7));
            continue;
        }
        taken += QLatin1Char('|') + name;
        const QString clean = CleanTextFieldName(name);
        if (clean.isEmpty())
            repaired.append(QStringLiteral("Field") + QString::number(i + 1));
        else
            repaired.append(clean.size() < name.size() ? clean : name);
    }
    return repaired;
}

ImportOutcome RunTextImport(DBObj& db, ImportRun& run, const ImportForm& form, const TextImportRecords& records,
                            EinPrefixLookup& prefixes)
{
    ImportOutcome outcome;
    run.original = run.errors = run.total = run.listed = 0;
    run.stagedForPayerOnly = false;
    const QString staging = form.stagingTable();
    const QString empty = QStringLiteral("DELETE FROM ") + staging;
    const ImportPageCache cache(db);
    try {
        Transaction tx(db);
        const ImportListedRows listed(db);
        ImportExec(db, empty, {}, QStringLiteral("Delete Payer's tax info"));
        ImportStagingCopy copy(db, staging, true);
        // A line that holds a control character or opens a value that does not close,
        // a record a line end cut short and a line that holds only part of one leave
        // alone.
        QList<StagedRowTakenOut> leaving;
        const TextRowsTakenOut checks{&leaving,      TextImportTextColumns(form), records.unclosed, records.undecoded,
                                      records.lines, records.quoted};
        run.stagedInStoredForms = StageTextRecordsInStoredForms(db, run, form, records.records, &checks);
        // Every row takes the payer's key as it is staged: a staging table whose key may
        // not be empty (W-2C's) takes no row without it.
        if (!run.stagedInStoredForms)
            StageTextRecords(db, staging, records.records, run.payer.key, &checks, &form, run.year);
        run.stagedForPayerOnly = true;
        copy.addIndexes();
        ImportRowsTakenOut takenOut(
            db, form, leaving, QStringLiteral("Line"),
            [&records](qsizetype index) { return records.lines.value(index, index + 1); },
            QStringLiteral("Import text row"));
        if (form.ownCleanUp)
            form.ownCleanUp(db, run);
        else
            CleanUpImport(db, run, form, prefixes);
        run.listed = listed.forStagedReturns(run, form);
        takenOut.list(run);
        // The errors are the records refused, however many error rows each has: the
        // file's records are those refused and those imported.
        run.errors = std::max<qint64>(0, run.original - run.total);
        if (!(form.ownSave ? form.ownSave(db, run) : SaveImportedTax(db, run, form)))
            RebuildImportTotals(db, run, form);
        ImportExec(db, empty, {}, QStringLiteral("Delete Payer's tax info"));
        tx.commit();
        outcome.result = ImportResult::Imported;
    } catch (const ImportFailure& failure) {
        outcome.failedStep = failure.step();
        run.original = run.errors = run.total = run.listed = 0;
    } catch (const DbError& error) {
        outcome.failedStep = error.description();
        run.original = run.errors = run.total = run.listed = 0;
    }
    // The staging table holds no row of the run's any more.
    run.stagedForPayerOnly = false;
    return outcome;
}
