#include "TextImport.h"

#include "ImportCleanUp.h"
#include "ImportForm.h"
#include "ImportRowsTakenOut.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "Transaction.h"

#include "SchemaRegistry.h"
#include "TextHelpers.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// The staging table's text fields in order and their widths.
struct TextStagingFields {
    const SchemaTable* table = nullptr;
    QStringList names;
    QList<int> widths;
};

TextStagingFields textStagingFields(const QString& stagingTable)
{
    TextStagingFields fields;
    fields.table = SchemaRegistry::instance().table(stagingTable);
    if (!fields.table)
        return fields;
    for (const FieldDef& field : fields.table->Def.Fields) {
        if (field.Type != JetType::Text)
            continue;
        fields.names.append(field.Name);
        fields.widths.append(field.Size);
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
    explicit TextRowForms(const ImportForm& form) : rules(form), columns(form.columns.size())
    {
        for (qsizetype k = 0; form.flagsTakeAnyText && k < columns; ++k) {
            if (form.flagFields.contains(form.columns[k].field))
                anyTextFlags.append(k);
        }
    }
    ImportRowForms rules;
    qsizetype columns;
    // Flags that take any text: the clean-up ticks any value with more than blanks in it,
    // where the sheet's rule would count tabs and other white space as blank too.
    QList<qsizetype> anyTextFlags;
};

// Whether a line holds a value with text in it.
bool holdsValues(const QStringList& line)
{
    return std::any_of(line.begin(), line.end(), [](const QString& value) { return !value.trimmed().isEmpty(); });
}

// Whether the text is written as a TIN: "APPLIED FOR", or nine digits among other
// characters that are no letters.
bool writtenAsTin(const QString& value)
{
    if (value.compare(QLatin1String("APPLIED FOR"), Qt::CaseInsensitive) == 0)
        return true;
    int digits = 0;
    for (const QChar c : value) {
        if (c.isLetter())
            return false;
        digits += c.isDigit() ? 1 : 0;
    }
    return digits == 9;
}

// Whether the text is written as a TIN of a record, in any shape a file gives one: nine
// digits and no letter, "APPLIED FOR", or masked in a TIN's groups ("XXX-XX-1234",
// "XXX XX XXXX"); with `bareShapes`, also eight digits alone (a leading zero a
// spreadsheet dropped) and a mask of nine characters without groups ("*****1234"),
// shapes an account number can have too. A value that a line end moved into the TIN
// column of a record's rest, an amount, a ZIP, a name or an account number, is none of
// these but by chance.
bool shapedAsTin(const QString& value, bool bareShapes)
{
    if (writtenAsTin(value))
        return true;
    const QString text = value.trimmed();
    if (bareShapes && text.size() == 8 && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return true;
    // The sizes of the groups between dashes or blanks, and whether a mask is among them.
    QList<qsizetype> sizes{0};
    bool masked = false;
    for (const QChar c : text) {
        if (c == u'-' || c == u' ') {
            sizes.append(0);
            continue;
        }
        const bool mask = c == u'X' || c == u'x' || c == u'*' || c == u'#';
        if (!mask && !c.isDigit())
            return false;
        masked = masked || mask;
        ++sizes.last();
    }
    return masked
           && (sizes == QList<qsizetype>{3, 2, 4} || sizes == QList<qsizetype>{2, 7}
               || (bareShapes && sizes == QList<qsizetype>{9}));
}

// Whether the text is written as a date: digits among separators, no letter.
bool writtenAsDate(const QString& value)
{
    bool digit = false;
    for (const QChar c : value) {
        if (c.isLetter())
            return false;
        digit = digit || c.isDigit();
    }
    return digit;
}

// How a file's lines make its records: the fields of the form's import layout, where a
// record holds its TIN (-1: nowhere) and the field that may stand in for it (-1: none),
// and whether the clean-up's TIN rules judge whatever text the TIN holds.
struct TextLineShape {
    qsizetype values = 0;
    qsizetype tinColumn = -1;
    qsizetype standInColumn = -1;
    bool tinsJudged = true;
    bool fragments = false;

    static bool textAt(const QStringList& line, qsizetype k) { return k >= 0 && k < line.size() && !line.at(k).isEmpty(); }
    // A line whose TIN column holds any text is a record of its own where the TIN rules
    // judge the text, or where the line holds every field. Where nothing judges it, a
    // line short of the layout holds a TIN only where the text is written as one: after
    // a cut the rest of a value can stand in the TIN's column. A date of birth that
    // stands in for the TIN counts where it is written as a date.
    bool holdsTin(const QStringList& line) const
    {
        if (textAt(line, tinColumn) && (tinsJudged || full(line) || writtenAsTin(line.at(tinColumn))))
            return true;
        return textAt(line, standInColumn) && (full(line) || writtenAsDate(line.at(standInColumn)));
    }
    // A line that holds every field of the layout: whole, whatever follows it.
    bool full(const QStringList& line) const { return line.size() >= values; }
    // A line that holds values but no TIN: never imported, never dropped unseen.
    bool withoutTin(const QStringList& line) const { return fragments && !holdsTin(line) && holdsValues(line); }
    // Such a line short of the layout: a part of a record a line end cut.
    bool piece(const QStringList& line) const { return withoutTin(line) && !full(line); }
    // A line that ends before its TIN or in it.
    bool endsByTin(const QStringList& line) const { return line.size() <= tinColumn + 1; }
};

// Whether the part at `index` starts the record on the next line rather than ends the
// one before it: it holds two values or more and ends by its TIN, and the next line holds
// a TIN where the cut moved the record's TIN to.
bool startsRecord(const QList<QStringList>& records, qsizetype index, const TextLineShape& shape)
{
    const QStringList& part = records[index];
    if (part.size() < 2 || !shape.endsByTin(part) || index + 1 >= records.size())
        return false;
    const QStringList& next = records[index + 1];
    const qsizetype tinAt = shape.tinColumn - part.size() + 1;
    return part.size() + next.size() - 1 <= shape.values && tinAt < next.size() && writtenAsTin(next[tinAt]);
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

// The values of the record the lines from `first` to before `end` make once joined.
qsizetype joinedSize(const QList<QStringList>& records, qsizetype first, qsizetype end)
{
    qsizetype size = records[first].size();
    for (qsizetype k = first + 1; k < end; ++k)
        size += records[k].size() - 1;
    return size;
}

// Whether a record of `size` values and the line `next` after it give no more than the
// layout's fields, values past them empty (as a trailing delimiter gives).
bool fitsAfter(qsizetype size, const QStringList& next, const TextLineShape& shape)
{
    const qsizetype rest = shape.values - size + 1;
    return next.size() <= rest
           || std::none_of(next.begin() + rest, next.end(), [](const QString& value) { return !value.trimmed().isEmpty(); });
}

// Whether the line at `end` is the rest of the short record on the lines from `first`
// to before it: short of the layout itself, it gives the record no more than the
// layout's fields (values past them empty, as trailing delimiters give), and its TIN
// column holds no TIN in any shape a file gives one. After the cut that column holds
// whatever value the cut moved there, an amount or an account number, which the
// clean-up would take as a TIN ("APPLIED FOR" where it holds a letter): read as a record
// of its own, the rest would be stored as a recipient the file does not hold, and the
// record before it without the values after the cut. A short record whose TIN is written
// in no such shape leaves with the one before it, named, rather than either being
// stored from a guess.
bool restOfRecord(const QList<QStringList>& records, qsizetype first, qsizetype end, const TextLineShape& shape)
{
    const qsizetype size = joinedSize(records, first, end);
    const QStringList& next = records[end];
    if (size >= shape.values || shape.full(next) || !holdsValues(next) || !fitsAfter(size, next, shape))
        return false;
    // Whether the two make the layout whole to its last field, as a full record cut in
    // two does: a rest that does can hold an account number or a state ID where its TIN
    // would stand, eight digits or masked without groups, so only a TIN of nine digits,
    // or masked in a TIN's groups, keeps it apart.
    const bool whole = size + next.size() - 1 >= shape.values;
    if (TextLineShape::textAt(next, shape.tinColumn))
        return !shapedAsTin(next.at(shape.tinColumn), !whole);
    // No TIN beside a date that stands in for one: a record named by its date, unless
    // the two make the layout whole.
    return !(TextLineShape::textAt(next, shape.standInColumn) && writtenAsDate(next.at(shape.standInColumn))) || whole;
}

// The end of the record that starts at `first`: past the parts of it on the lines after
// it where a line end cut it short, `first` + 1 for a whole one. A line that holds every
// field of the layout is whole. A shorter one with a TIN goes on over the lines without
// a TIN right after it, and then over a short line whose TIN column holds no TIN in any
// shape of one (`restOfRecord`). A part without a TIN that no record before it took and
// that ends before its TIN or in it goes on over the next line where the two hold no
// more values than the layout has fields (its TIN column then holds what the cut moved
// there, or the TIN where the cut was in the first value), and over the lines without a
// TIN after that.
qsizetype cutRecordEnd(const QList<QStringList>& records, qsizetype first, const TextLineShape& shape)
{
    const QStringList& record = records[first];
    if (!shape.fragments || shape.full(record))
        return first + 1;
    qsizetype end = first + 1;
    if (!shape.holdsTin(record)) {
        // A line that goes on past its empty TIN is a record without one, no cut one.
        if (!shape.piece(record) || !shape.endsByTin(record))
            return end;
        if (end < records.size() && holdsValues(records[end])
            && record.size() + records[end].size() - 1 <= shape.values)
            ++end;
    }
    // After a record with a TIN, a part of two values or more that ends by its TIN and
    // the next line with the TIN in the place the cut moved it to start a record: they
    // are no end of this one.
    const bool withTin = shape.holdsTin(record);
    while (end < records.size() && shape.piece(records[end]) && !(withTin && startsRecord(records, end, shape)))
        ++end;
    if (withTin && end < records.size() && !startsRecord(records, end, shape) && restOfRecord(records, first, end, shape))
        ++end;
    return end;
}

// One insert per record: value k to text field k, cut to the field's width, NULL where
// the record has no value k. With `stored` the values of the form's columns take their
// stored forms, a missing one as the empty text. With `takenOut` the records it names are
// staged without their control characters and listed; without, the engine refuses a NUL.
void stageRecords(DBObj& db, const QString& stagingTable, const QList<QStringList>& records,
                  std::optional<qint64> payerKey, const TextRowForms* stored, const TextRowsTakenOut* takenOut,
                  const ImportForm* form)
{
    const TextStagingFields staging = textStagingFields(stagingTable);
    if (!staging.table)
        throw ImportFailure(QStringLiteral("Open ") + stagingTable);
    // The fields whose apostrophes a sheet's rows of the form stage as double quotes.
    QList<bool> quoted(staging.names.size(), false);
    // The check boxes that only a T ticks: a longer text ("TRUE") is no T, however it
    // begins, so it is staged empty, as a field that refuses a text too long leaves it.
    QList<bool> tOnly(staging.names.size(), false);
    if (form) {
        for (const ImportColumn& column : form->columns) {
            const qsizetype k = staging.names.indexOf(column.field);
            if (k >= 0 && ImportStagesQuoted(*form, column))
                quoted[k] = true;
        }
        for (const QString& field : form->flagFields) {
            const qsizetype k = staging.names.indexOf(field);
            if (k >= 0 && !form->flagsTakeAnyText)
                tOnly[k] = true;
        }
    }
    QStringList names;
    for (const QString& name : staging.names)
        names.append(Bracket(name));
    const qsizetype fields = names.size();
    if (payerKey) {
        if (staging.table->PayerKeyColumn.isEmpty())
            throw ImportFailure(QStringLiteral("Open ") + stagingTable);
        names.append(Bracket(staging.table->PayerKeyColumn));
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(Bracket(staging.table->name()), names.join(QStringLiteral(", ")),
                                 QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    ImportRows insert(db, sql, QStringLiteral("Import text row"));
    std::optional<ImportOwnChecks> ownChecks;
    if (insert.checkAs(staging.table->name(), names))
        ownChecks.emplace(db);
    QVariantList values(names.size());
    if (payerKey)
        values.last() = *payerKey;
    const qsizetype columns = stored ? std::min(stored->columns, fields) : 0;
    // Staged in stored forms, a record is bound as texts, its amounts as the bytes of
    // their stored forms, the payer's key after them.
    QStringList kept;
    ImportStoredAmounts amounts(columns);
    const QVariantList payer = payerKey ? QVariantList{*payerKey} : QVariantList();
    ImportRowsToStage toStage(db, takenOut ? takenOut->rows : nullptr,
                              takenOut ? takenOut->textColumns : ImportTextColumns());
    TextLineShape shape;
    if (takenOut) {
        shape.values = fields;
        shape.tinColumn = staging.names.indexOf(textTinField(staging, form));
        shape.standInColumn = form && !form->tinStandIn.isEmpty() ? staging.names.indexOf(form->tinStandIn) : -1;
        shape.tinsJudged = takenOut->tinsJudged;
        shape.fragments = shape.tinColumn >= 0;
    }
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
    const auto lineOf = [takenOut](qsizetype index) {
        return takenOut ? takenOut->lines.value(index, index + 1) : qint64(index + 1);
    };
    QStringList joined;
    for (qsizetype index = 0; index < records.size(); ++index) {
        QString message;
        const bool unreadable = undecoded.holds(index);
        const bool opensUnclosed = unclosed.holds(index);
        // A blank line is no record: where no clean-up purges it, it is not staged.
        if (takenOut && takenOut->blankLinesLeftOut && !unreadable && !opensUnclosed && !holdsValues(records[index]))
            continue;
        // A record a line end cut short is staged once, whole, and leaves under its first
        // line; a line without a TIN leaves alone.
        const qsizetype end = unreadable || opensUnclosed ? index + 1 : cutRecordEnd(records, index, shape);
        QString reason;
        if (unreadable) {
            reason = QStringLiteral("holds bytes that are not text");
        } else if (opensUnclosed) {
            reason = QStringLiteral("opens a quote not closed on its line");
        } else if (end > index + 1) {
            // That a line end cut the record is only likely: the message names every line
            // it leaves with and says what is known, where the TIN stands.
            joined = joinedLines(records, index, end);
            const QString first = QString::number(lineOf(index));
            reason = shape.holdsTin(records[index]) ? QStringLiteral("may be one cut record, TIN on %1 only").arg(first)
                                                    : QStringLiteral("may be one cut record, no TIN on %1").arg(first);
            message = QStringLiteral("Lines ") + first + QLatin1Char('-') + QString::number(lineOf(end - 1))
                      + QLatin1Char(' ') + reason + QStringLiteral(": not imported");
        } else if (shape.withoutTin(records[index]) && ImportRowFault(records[index], takenOut->textColumns).isEmpty()) {
            reason = shape.endsByTin(records[index]) ? QStringLiteral("holds only part of a record")
                                                     : QStringLiteral("holds no TIN");
        }
        // Values past the layout that hold text were meant for fields the layout does not
        // have (a delimiter inside an unqualified value shifts every value after it):
        // the record leaves. Empty ones, as trailing delimiters give, are harmless.
        const QStringList& whole = end > index + 1 ? joined : records[index];
        if (reason.isEmpty() && whole.size() > fields
            && std::any_of(whole.begin() + fields, whole.end(), [](const QString& value) { return !value.trimmed().isEmpty(); }))
            reason = QStringLiteral("holds %1 values for %2 fields").arg(whole.size()).arg(fields);
        const QStringList& record = toStage.row(whole, index, reason, message);
        index = end - 1;
        const auto cut = [&](qsizetype k) {
            const int width = staging.widths.at(k);
            if (width > 0 && record.at(k).size() > width)
                return tOnly[k] ? QString(QLatin1String("")) : record.at(k).left(width);
            return record.at(k);
        };
        if (stored) {
            kept.resize(columns);
            for (qsizetype k = 0; k < columns; ++k) {
                const QStringView cell = k < record.size() ? QStringView(record.at(k)) : QStringView();
                if (!amounts.take(stored->rules, k, cell, {false, false, staging.widths.at(k)}))
                    kept[k] = k >= record.size() ? QString(QLatin1String("")) : quoted[k] ? QuoteForSql(cut(k)) : cut(k);
            }
            for (qsizetype k : stored->anyTextFlags) {
                bool blank = true;
                for (const QChar c : std::as_const(kept[k]))
                    blank = blank && c == QLatin1Char(' ');
                kept[k] = blank ? QString(QLatin1String("")) : QStringLiteral("X");
            }
            for (qsizetype k = 0; k < columns; ++k) {
                if (!amounts.taken(k))
                    stored->rules.applyTo(k, kept[k]);
            }
            // A field the record lacks is the empty text the clean-up's null pass would
            // have made of it, as a sheet's missing cell is.
            for (qsizetype k = columns; k < fields; ++k)
                kept.append(k < record.size() ? cut(k) : QString(QLatin1String("")));
            amounts.run(insert, kept, payer);
            toStage.staged();
            continue;
        }
        // A field the record lacks is null.
        for (qsizetype k = 0; k < fields; ++k)
            values[k] = k >= record.size() ? QVariant() : QVariant(quoted[k] ? QuoteForSql(cut(k)) : cut(k));
        insert.run(values);
        toStage.staged();
    }
}

// The stage can give a form's text rows their stored forms in place of the clean-up's
// own passes over the typed values only where the two cannot differ: the form's columns
// are the staging table's first text fields, every field a rule names is one of them
// and takes that rule alone, none is upper-cased first, only fields without a rule take
// a stand-in, and the form's text rows pass the frame's clean-up. Whole numbers stay
// typed: the clean-up empties a "0" before it rounds, and "00" or "0.4" rounded to "0"
// would be emptied after.
bool storedFormsFitText(const ImportForm& form)
{
    if (form.ownCleanUp || !form.textCleanUp || !form.wholeNumberFields.isEmpty())
        return false;
    const TextStagingFields staging = textStagingFields(form.stagingTable());
    if (!staging.table || staging.names.size() < form.columns.size())
        return false;
    QStringList columns;
    for (qsizetype k = 0; k < form.columns.size(); ++k) {
        if (form.columns[k].field != staging.names[k])
            return false;
        columns.append(form.columns[k].field);
    }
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
                      std::optional<qint64> payerKey, const TextRowsTakenOut* takenOut, const ImportForm* form)
{
    stageRecords(db, stagingTable, records, payerKey, nullptr, takenOut, form);
}

bool StageTextRecordsInStoredForms(DBObj& db, const ImportRun& run, const ImportForm& form,
                                   const QList<QStringList>& records, const TextRowsTakenOut* takenOut)
{
    if (!storedFormsFitText(form))
        return false;
    const TextRowForms stored(form);
    stageRecords(db, form.stagingTable(), records, run.payer.key, &stored, takenOut, &form);
    return true;
}

qsizetype TextImportLayoutFields(const ImportForm& form)
{
    return textStagingFields(form.stagingTable()).names.size();
}

void SetTextImportLayout(TextImportOptions& options, const ImportForm& form)
{
    const TextStagingFields staging = textStagingFields(form.stagingTable());
    options.fields = staging.names.size();
    options.tinField = staging.table ? staging.names.indexOf(textTinField(staging, &form)) : -1;
}

ImportTextColumns TextImportTextColumns(const ImportForm& form)
{
    return ImportTextColumns(form, textStagingFields(form.stagingTable()).names);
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
    run.original = run.errors = run.total = 0;
    run.stagedForPayerOnly = false;
    const QString staging = form.stagingTable();
    const QString empty = QStringLiteral("DELETE FROM ") + staging;
    const ImportPageCache cache(db);
    try {
        Transaction tx(db);
        ImportExec(db, empty, {}, QStringLiteral("Delete Payer's tax info"));
        ImportStagingCopy copy(db, staging, true);
        // A line that holds a control character or opens a value that does not close,
        // a record a line end cut short and a line that holds only part of one leave
        // alone.
        QList<StagedRowTakenOut> leaving;
        // Only the frame's clean-up judges any text in a TIN.
        const TextRowsTakenOut checks{&leaving, TextImportTextColumns(form), !form.ownCleanUp && form.textCleanUp,
                                      records.unclosed, records.undecoded, records.lines,
                                      !form.ownCleanUp && !form.textCleanUp};
        run.stagedInStoredForms = StageTextRecordsInStoredForms(db, run, form, records.records, &checks);
        // Every row takes the payer's key as it is staged: a staging table whose key may
        // not be empty (W-2C's) takes no row without it.
        if (!run.stagedInStoredForms)
            StageTextRecords(db, staging, records.records, run.payer.key, &checks, &form);
        run.stagedForPayerOnly = true;
        copy.addIndexes();
        ImportRowsTakenOut takenOut(
            db, form, leaving, QStringLiteral("Line"),
            [&records](qsizetype index) { return records.lines.value(index, index + 1); },
            QStringLiteral("Import text row"));
        if (form.ownCleanUp)
            form.ownCleanUp(db, run);
        else if (form.textCleanUp)
            CleanUpImport(db, run, form, prefixes);
        else
            CleanUpImportAmounts(db, run, form);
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
        run.original = run.errors = run.total = 0;
    } catch (const DbError& error) {
        outcome.failedStep = error.description();
        run.original = run.errors = run.total = 0;
    }
    // The staging table holds no row of the run's any more.
    run.stagedForPayerOnly = false;
    return outcome;
}
