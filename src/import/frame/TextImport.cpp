#include "TextImport.h"

#include "ImportCleanUp.h"
#include "ImportForm.h"
#include "ImportRowsTakenOut.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "Transaction.h"

#include "SchemaRegistry.h"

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

// Whether two records that follow each other are one record a bare line end cut in two:
// their values, the one it cut counted once, are as many as the file's first line has,
// and the first has fewer than that (the cut inside a value) or the second is one value
// with text in it (the cut inside the last). A blank line is no half; nor, in a file of
// one value a line, is any line. Any other record short of values is one that ends early.
bool cutInTwo(const QStringList& first, const QStringList& second, qsizetype firstLineValues)
{
    if (first.isEmpty() || second.isEmpty() || first.size() + second.size() - 1 != firstLineValues)
        return false;
    if (first.size() < firstLineValues)
        return true;
    return firstLineValues > 1 && !second.first().isEmpty();
}

// The record the two halves were: the cut value joined again.
QStringList joinedHalves(const QStringList& first, const QStringList& second)
{
    QStringList record = first;
    record.last() += second.first();
    record.append(second.mid(1));
    return record;
}

// One insert per record: value k to text field k, cut to the field's width, NULL where
// the record has no value k. With `stored` the values of the form's columns take their
// stored forms, a missing one as the empty text. With `takenOut` the records it names are
// staged without their control characters and listed; without, the engine refuses a NUL.
void stageRecords(DBObj& db, const QString& stagingTable, const QList<QStringList>& records,
                  std::optional<qint64> payerKey, const TextRowForms* stored, const TextRowsTakenOut* takenOut)
{
    const TextStagingFields staging = textStagingFields(stagingTable);
    if (!staging.table)
        throw ImportFailure(QStringLiteral("Open ") + stagingTable);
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
    const qsizetype firstLineValues = takenOut ? takenOut->firstLineValues : 0;
    const QString cutReason = QStringLiteral("is cut in two by a line end inside a value");
    QStringList joined;
    for (qsizetype index = 0; index < records.size(); ++index) {
        // A record cut in two is staged once, whole, and leaves under its first line.
        const bool halves = firstLineValues > 0 && index + 1 < records.size()
                            && cutInTwo(records[index], records[index + 1], firstLineValues);
        if (halves)
            joined = joinedHalves(records[index], records[index + 1]);
        const QStringList& record = halves ? toStage.row(joined, index, cutReason) : toStage.row(records[index], index);
        if (halves)
            ++index;
        const auto cut = [&](qsizetype k) {
            const int width = staging.widths.at(k);
            return width > 0 ? record.at(k).left(width) : record.at(k);
        };
        if (stored) {
            kept.resize(columns);
            for (qsizetype k = 0; k < columns; ++k) {
                const QStringView cell = k < record.size() ? QStringView(record.at(k)) : QStringView();
                if (!amounts.take(stored->rules, k, cell, {false, false, staging.widths.at(k)}))
                    kept[k] = k < record.size() ? cut(k) : QString(QLatin1String(""));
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
            values[k] = k < record.size() ? QVariant(cut(k)) : QVariant();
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
                      std::optional<qint64> payerKey, const TextRowsTakenOut* takenOut)
{
    stageRecords(db, stagingTable, records, payerKey, nullptr, takenOut);
}

bool StageTextRecordsInStoredForms(DBObj& db, const ImportRun& run, const ImportForm& form,
                                   const QList<QStringList>& records, const TextRowsTakenOut* takenOut)
{
    if (!storedFormsFitText(form))
        return false;
    const TextRowForms stored(form);
    stageRecords(db, form.stagingTable(), records, run.payer.key, &stored, takenOut);
    return true;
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
    const QString staging = form.stagingTable();
    const QString empty = QStringLiteral("DELETE FROM ") + staging;
    const ImportPageCache cache(db);
    try {
        Transaction tx(db);
        DeleteImportTransmittal(db, run, form);
        ImportExec(db, empty, {}, QStringLiteral("Delete Payer's tax info"));
        const ImportStagingCopy copy(db, staging);
        // A line that holds a control character, and a record a bare line end cut in
        // two, leave alone.
        QList<StagedRowTakenOut> leaving;
        const TextRowsTakenOut checks{&leaving, TextImportTextColumns(form), records.firstLineValues};
        run.stagedInStoredForms = StageTextRecordsInStoredForms(db, run, form, records.records, &checks);
        // Every row takes the payer's key as it is staged: a staging table whose key may
        // not be empty (W-2C's) takes no row without it.
        if (!run.stagedInStoredForms)
            StageTextRecords(db, staging, records.records, run.payer.key, &checks);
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
    return outcome;
}
