#include "ImportFieldFit.h"

#include "ImportForm.h"

#include "BoxTable.h"
#include "ControlCharacters.h"
#include "DBObj.h"
#include "DbError.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "TextHelpers.h"

#include "AmountKind.h"
#include "DateKind.h"
#include "MarkKind.h"
#include "TinKind.h"
#include "ZipKind.h"

namespace {

QString holdsText(ImportFieldKind kind)
{
    switch (kind) {
    case ImportFieldKind::Amount: return AmountKind().holds();
    case ImportFieldKind::Date: return DateKind().holds();
    case ImportFieldKind::Mark: return MarkKind().holds();
    case ImportFieldKind::Tin: return TinKind().holds();
    case ImportFieldKind::State: return StateCodeKind().holds();
    case ImportFieldKind::Zip: return ZipKind().holds();
    case ImportFieldKind::Text: break;
    }
    return QString();
}

// The room of the error list's notes, in characters.
qsizetype notesRoom()
{
    static const qsizetype room = [] {
        const SchemaTable* table = SchemaRegistry::instance().table(QStringLiteral("TempPayeeErr"));
        if (table) {
            for (const FieldDef& field : table->Def.Fields) {
                if (field.Name.compare(QLatin1String("NOTES"), Qt::CaseInsensitive) == 0 && field.Size > 0)
                    return qsizetype(field.Size);
            }
        }
        return qsizetype(255);
    }();
    return room;
}

// Whether a return column takes its staging field as it stands, or changed only in its
// apostrophes, blanks or letter case: such a column holds no more of it than its width.
bool writesAsStaged(ReturnColumn::Source source)
{
    using S = ReturnColumn::Source;
    switch (source) {
    case S::Staged:
    case S::StagedQuoted:
    case S::StagedQuotedAsIs:
    case S::StagedTrimmed:
    case S::StagedUpper:
    case S::StagedNoApostrophes: return true;
    default: return false;
    }
}

// The narrower of two widths, 0 standing for none.
int narrower(int a, int b)
{
    return a <= 0 ? b : b <= 0 ? a : std::min(a, b);
}

} // namespace

int ImportHeldWidth(const ImportForm& form, const QString& field)
{
    int width = ColumnSize(form.stagingTable(), field);
    // The TIN reaches its return column in the stored form the TIN rules pass, which judge
    // its length themselves ("Incorrect TIN").
    if (field == form.staged.tin)
        return width;
    for (const ReturnColumn& column : form.returnColumns) {
        if (writesAsStaged(column.source) && column.field.compare(field, Qt::CaseInsensitive) == 0)
            width = narrower(width, ColumnSize(form.tableName, column.column));
    }
    return width;
}

QStringList ImportStateCodeFields(const ImportForm& form)
{
    QStringList fields;
    if (!form.staged.state.isEmpty())
        fields.append(form.staged.state);
    QStringList columns = form.stateCodeColumns;
    for (const ReturnForm* screen : ReturnForms::all()) {
        if (screen->Table.compare(form.tableName, Qt::CaseInsensitive) != 0 || !screen->Boxes)
            continue;
        for (const Box* box : screen->Boxes->ofKind(BoxKind::StateCode))
            columns.append(box->Column);
        for (const StateLine& line : screen->Lines.States) {
            if (const Box* code = screen->Boxes->boundBox(line.CodeBox))
                columns.append(code->Column);
        }
    }
    for (const ReturnColumn& column : form.returnColumns) {
        if (writesAsStaged(column.source) && columns.contains(column.column, Qt::CaseInsensitive)
            && !fields.contains(column.field, Qt::CaseInsensitive))
            fields.append(column.field);
    }
    return fields;
}

QString ImportMisfitMessage(const QString& what, qint64 number, const ImportMisfit& misfit)
{
    const QString before = what + QLatin1Char(' ') + QString::number(number) + QStringLiteral(": '");
    QString after = QStringLiteral("' does not fit ") + misfit.field + QStringLiteral(" (") + misfit.holds + QLatin1Char(')');
    // A long field name beside a long row number leaves no room for what the field holds:
    // the message names the field alone rather than not fitting the notes.
    if (before.size() + after.size() + 1 > notesRoom())
        after = QStringLiteral("' does not fit ") + misfit.field;
    // The value as the error list can show it: each control character by its name
    // ("<U+0007>"), and cut short with an ellipsis where the whole message would not fit
    // the notes.
    QString value;
    if (HoldsControlCharacter(misfit.value)) {
        for (const QChar c : misfit.value)
            value += IsControlCharacter(c.unicode()) ? QLatin1Char('<') + ControlCharacterName(c.unicode()) + QLatin1Char('>')
                                                     : QString(c);
    } else {
        value = misfit.value;
    }
    const qsizetype room = std::max<qsizetype>(1, notesRoom() - before.size() - after.size());
    if (value.size() > room)
        value = value.left(room - 1) + QChar(0x2026);
    return before + value + after;
}

ImportFieldFits::ImportFieldFits(const QStringList& fields, const QList<int>& widths)
{
    m_fields.reserve(fields.size());
    for (qsizetype k = 0; k < fields.size(); ++k) {
        m_fields.append({fields[k], widths.value(k), ImportFieldKind::Text});
        if (m_fields.last().width > 0)
            m_judged.append(k);
    }
}

ImportFieldFits::ImportFieldFits(DBObj& db, const QStringList& fields, const QList<int>& widths, const QStringList& states,
                                 const QStringList& zips)
{
    m_fields.reserve(fields.size());
    for (qsizetype k = 0; k < fields.size(); ++k) {
        Field field{fields[k], widths.value(k), ImportFieldKind::Text};
        field.trimmed = true;
        if (states.contains(field.name))
            field.kind = ImportFieldKind::State;
        else if (zips.contains(field.name))
            field.kind = ImportFieldKind::Zip;
        if (field.width > 0 || field.kind != ImportFieldKind::Text)
            m_judged.append(k);
        m_fields.append(field);
    }
    if (!states.isEmpty())
        readStates(db);
}

ImportFieldFits::ImportFieldFits(DBObj& db, const ImportForm& form, const QStringList& fields, const QList<int>& widths,
                                 ImportFitRoute route)
{
    const bool textFile = route == ImportFitRoute::TextFile;
    // The dates no check of the form's own judges: a check that does names a value that
    // is no date with its own message.
    QStringList dates = form.dateFields;
    if (!form.tinStandIn.isEmpty())
        dates.append(form.tinStandIn);
    for (const ReturnColumn& column : form.returnColumns) {
        if (column.source == ReturnColumn::Source::StagedDate)
            dates.append(column.field);
    }
    const auto checked = [&form](const QString& field) {
        return form.ownCheckFields.contains(field) || form.rowCheckFields.contains(field);
    };
    m_marksTakeAnyText = form.flagsTakeAnyText;
    const QStringList states = ImportStateCodeFields(form);
    m_fields.reserve(fields.size());
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const QString& name = fields[k];
        Field field{name, narrower(ImportHeldWidth(form, name), widths.value(k)), ImportFieldKind::Text};
        if (!textFile) {
            // A sheet's cell is judged as its column keeps it.
            for (const ImportColumn& column : form.columns) {
                if (column.field != name)
                    continue;
                field.commasOut = column.commasOut;
                field.trimmed = column.trim && !column.commasOut;
                break;
            }
            field.storedAmount = form.amountFields.contains(name) || form.wholeNumberFields.contains(name);
        }
        for (const auto& [state, postal] : form.addressesWithoutCountry) {
            if (name == state || name == postal) {
                field.kind = name == state ? ImportFieldKind::State : ImportFieldKind::Zip;
                field.beside = fields.indexOf(name == state ? postal : state);
            }
        }
        if (field.beside >= 0)
            ;   // judged with the other field of its address
        else if (states.contains(name))
            field.kind = ImportFieldKind::State;
        else if (name == form.staged.zip)
            field.kind = ImportFieldKind::Zip;
        else if (form.tinShapedFields.contains(name))
            field.kind = ImportFieldKind::Tin;
        else if (dates.contains(name) && (!checked(name) || form.dateWordFields.contains(name))) {
            field.kind = ImportFieldKind::Date;
            field.takesWords = form.dateWordFields.contains(name);
        }
        else if (textFile && name == form.staged.tin)
            field.kind = ImportFieldKind::Tin;
        else if (textFile && (form.amountFields.contains(name) || form.wholeNumberFields.contains(name)))
            field.kind = ImportFieldKind::Amount;
        else if (form.flagFields.contains(name)) {
            // A mark is read whole ("TRUE"), and staged in its stored form.
            field.kind = ImportFieldKind::Mark;
            field.width = 0;
        }
        if (field.width > 0 || field.kind != ImportFieldKind::Text)
            m_judged.append(k);
        m_fields.append(field);
    }
    if (!states.isEmpty() || !form.addressesWithoutCountry.isEmpty())
        readStates(db);
}

void ImportFieldFits::readStates(DBObj& db)
{
    // A file without the States table judges no state code.
    QStringList codes;
    try {
        SqlStatement states = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT State FROM States"));
        while (states.Step())
            codes.append(states.Column(0).toString());
    } catch (const DbError&) {
        codes.clear();
    }
    m_states = StateCodeKind(codes);
}

bool ImportFieldFits::fitsKind(ImportFieldKind kind, QStringView value) const
{
    switch (kind) {
    case ImportFieldKind::Text: return true;
    case ImportFieldKind::Amount: return AmountKind().reads(value);
    case ImportFieldKind::Date: return DateKind::date(value).isValid();
    case ImportFieldKind::Mark: return MarkKind(m_marksTakeAnyText).reads(value);
    case ImportFieldKind::Tin: return TinKind::shaped(value);
    case ImportFieldKind::State: return m_states.reads(value);
    case ImportFieldKind::Zip: return ZipKind().reads(value);
    }
    return true;
}

bool ImportFieldFits::tooWide(const Field& field, QStringView value) const
{
    if (field.width <= 0 || value.size() <= field.width)
        return false;
    QStringView kept = field.trimmed ? value.trimmed() : value;
    qsizetype size = StoredCharacters(kept);
    if (field.commasOut)
        size -= kept.count(QLatin1Char(','));
    if (size <= field.width)
        return false;
    // An amount goes in as the stored form the clean-up gives it, without its blanks and
    // separators; one that is no amount as its column keeps it.
    if (!field.storedAmount)
        return true;
    const QString amount = RemoveCommas(kept.toString()).trimmed();
    return !AmountKind().reads(amount) || AmountKind().stored(amount).size() > field.width;
}

bool ImportFieldFits::fits(qsizetype k, QStringView value) const
{
    if (k < 0 || k >= m_fields.size())
        return true;
    const Field& field = m_fields[k];
    if (tooWide(field, value))
        return false;
    const QStringView text = value.trimmed();
    if (field.takesWords && !DateKind::holdsDigit(text))
        return true;
    // A field of an address without a country is judged beside the other (fitsBeside):
    // a foreign address's province may be two letters too ("ON" beside "K1A 0B1").
    if (field.beside >= 0)
        return true;
    return text.isEmpty() || fitsKind(field.kind, text);
}

bool ImportFieldFits::fitsBeside(const Field& field, QStringView value, const QStringList& values) const
{
    const QStringView text = value.trimmed();
    if (field.beside < 0 || text.isEmpty())
        return true;
    const QStringView other = field.beside < values.size() ? QStringView(values[field.beside]).trimmed() : QStringView();
    // A file without the States table judges no state code.
    if (!m_states.knowsCodes())
        return true;
    const ZipKind zip;
    if (field.kind == ImportFieldKind::State)   // a US address: no postal code, or a ZIP
        return m_states.isCode(text) || (!other.isEmpty() && !zip.reads(other));
    return !m_states.isCode(other) || zip.reads(text);
}

qsizetype ImportFieldFits::firstMisfit(const QStringList& values) const
{
    for (const qsizetype k : m_judged) {
        if (k >= values.size())
            break;
        if (!fits(k, values[k]) || !fitsBeside(m_fields[k], values[k], values))
            return k;
    }
    return -1;
}

ImportMisfit ImportFieldFits::misfit(const QStringList& values, qsizetype k) const
{
    const Field& field = m_fields[k];
    // The value as the stage keeps it: blanks cut where they are, commas out of an amount.
    QString value = field.trimmed ? values[k].trimmed() : values[k];
    if (field.commasOut)
        value = RemoveCommas(value);
    return {value, field.name,
            tooWide(field, values[k]) ? CharactersText(field.width) : holdsText(field.kind)};
}

ImportMisfit ImportFieldFits::firstMisfitOf(const QStringList& values) const
{
    const qsizetype k = firstMisfit(values);
    return k < 0 ? ImportMisfit() : misfit(values, k);
}
