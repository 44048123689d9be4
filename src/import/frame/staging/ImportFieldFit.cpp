#include "ImportFieldFit.h"
#include "ImportBlanks.h"

#include "ImportForm.h"
#include "ImportStoredForms.h"
#include "ImportStoredTexts.h"

#include "AmountKind.h"
#include "BoxTable.h"
#include "Cents.h"
#include "ControlCharacters.h"
#include "DateKind.h"
#include "DbError.h"
#include "DBObj.h"
#include "MarkKind.h"
#include "PhoneKind.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "SchemaRegistry.h"
#include "ShareCountKind.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "TextKind.h"
#include "TinKind.h"
#include "ValueSpelling.h"
#include "ZipKind.h"

#include <algorithm>

namespace {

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
        if (writesAsStaged(column.source) && column.field.compare(field, Qt::CaseInsensitive) == 0) {
            const int held = ColumnSize(form.tableName, column.column);
            width = narrower(width, held > 0 && ImportColumnKeepsOneTrailingBlank(form, column.column) ? held - 1 : held);
        }
    }
    return width;
}

int ImportStoredWidth(const ImportForm& form, const QString& field)
{
    if (field == form.staged.tin)
        return 0;
    int width = 0;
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

qsizetype ImportNotesRoom()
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

QString ImportMisfitMessage(const QString& what, qint64 number, const ImportMisfit& misfit)
{
    const QString before = what + QLatin1Char(' ') + QString::number(number) + QStringLiteral(": '");
    QString after = QStringLiteral("' does not fit ") + misfit.field + QStringLiteral(" (") + misfit.holds + QLatin1Char(')');
    // A long field name beside a long row number leaves no room for what the field holds:
    // the message names the field alone rather than not fitting the notes.
    if (before.size() + after.size() + 1 > ImportNotesRoom())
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
    const qsizetype room = std::max<qsizetype>(1, ImportNotesRoom() - before.size() - after.size());
    if (value.size() > room)
        value = value.left(room - 1) + QChar(0x2026);
    return before + value + after;
}

ImportFieldFits::ImportFieldFits(const QStringList& fields, const QList<int>& widths)
{
    m_fields.reserve(fields.size());
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const Field field = textField(fields[k], widths.value(k));
        if (field.width > 0)
            m_judged.append(k);
        m_fields.append(field);
    }
}

ImportFieldFits::ImportFieldFits(DBObj& db, const QStringList& fields, const QList<int>& widths, const QStringList& states,
                                 const QStringList& zips)
{
    if (!states.isEmpty())
        readStates(db);
    m_fields.reserve(fields.size());
    for (qsizetype k = 0; k < fields.size(); ++k) {
        Field field = textField(fields[k], widths.value(k));
        field.trimmed = true;
        if (states.contains(field.name)) {
            field.kind = ImportFieldKind::State;
            field.judged = m_states;
        } else if (zips.contains(field.name)) {
            field.kind = ImportFieldKind::Zip;
            field.judged = std::make_shared<ZipKind>();
        }
        if (field.width > 0 || field.kind != ImportFieldKind::Text)
            m_judged.append(k);
        m_fields.append(field);
    }
}

namespace {

// An EIN beside the recipient's TIN that no check of the form's own judges: it reads as an
// EIN lays out, or is "APPLIED FOR"; a masked one ("XX-XXX6789") names its record, as any
// other text that is no TIN does.
class FurtherEinKind : public ValueKind {
public:
    bool reads(QStringView raw) const override
    {
        const ValueSpelling spelled(raw);
        return EinKind().reads(raw) || spelled.view().trimmed().compare(u"APPLIED FOR", Qt::CaseInsensitive) == 0;
    }
    QString stored(const QString& raw) const override { return TinKind().stored(raw); }
    qsizetype longest(qsizetype size) const override { return TinKind().longest(size); }
    QString holds() const override { return TinKind().holds(); }
};

// An amount the form carries as typed: a value every total reads as an amount, as it
// stands (ExactAmountSum), or nothing.
class AmountAsTypedKind : public ValueKind {
public:
    bool reads(QStringView raw) const override { return ExactAmountSum::read(raw).has_value(); }
    QString stored(const QString& raw) const override { return raw; }
    QString holds() const override { return AmountKind().holds(); }
};

// The kind of a form's field, as a route holds the field to it.
ImportFieldKind kindOf(const ImportForm& form, const QString& name, bool textFile, const QStringList& states)
{
    // The dates no check of the form's own judges: a check that does names a value that
    // is no date with its own message.
    const bool checked = form.ownCheckFields.contains(name) || form.rowCheckFields.contains(name);
    bool date = form.dateFields.contains(name) || name == form.tinStandIn;
    for (const ReturnColumn& column : form.returnColumns)
        date = date || (column.source == ReturnColumn::Source::StagedDate && column.field == name);
    if (states.contains(name))
        return ImportFieldKind::State;
    if (name == form.staged.zip)
        return ImportFieldKind::Zip;
    if (form.tinShapedFields.contains(name))
        return ImportFieldKind::Tin;
    if (date && (!checked || form.dateWordFields.contains(name)))
        return ImportFieldKind::Date;
    if (textFile && name == form.staged.tin)
        return ImportFieldKind::Tin;
    if (form.wholeNumberFields.contains(name) || form.shareCountFields.contains(name))
        return ImportFieldKind::WholeNumber;
    // A sheet's amounts are judged by the clean-up's amount rules, but where the form's own
    // clean-up judges an amount only beside the box that asks for one (the 1095-C's line
    // 15 beside its line 14 code): there the fit judges it on both routes.
    if ((textFile || form.ownCleanUp) && form.amountFields.contains(name))
        return ImportFieldKind::Amount;
    if (form.flagFields.contains(name))
        return ImportFieldKind::Mark;
    return ImportFieldKind::Text;
}

// How the form reads the date of `field`.
std::shared_ptr<const ValueKind> dateKindOf(const ImportForm& form, const QString& field)
{
    return std::make_shared<DateKind>(form.dateWordFields.contains(field), form.dateKind.fromDigits());
}

// The kind that gives the form of a field the staging table holds: the stage and the
// clean-up lay out amounts, dates, the TIN and the telephone, and read a mark whole; a text
// is staged as kept, its capitals the same length.
std::shared_ptr<const ValueKind> stagedKind(const ImportForm& form, const QString& name)
{
    if (const auto own = form.stagedKinds.constFind(name); own != form.stagedKinds.constEnd())
        return *own;
    if (form.flagFields.contains(name))
        return std::make_shared<MarkKind>(form.flagsTakeAnyText);
    if (form.amountFields.contains(name))
        return std::make_shared<AmountKind>();
    if (form.wholeNumberFields.contains(name))
        return std::make_shared<WholeNumberKind>();
    if (form.shareCountFields.contains(name))
        return std::make_shared<ShareCountKind>();
    if (form.dateFields.contains(name))
        return dateKindOf(form, name);
    if (name == form.staged.tin)
        return form.cleanUp.has(ImportCleanUpStep::LayOutEverySsn) ? std::shared_ptr<const ValueKind>(std::make_shared<SsnKind>())
                                                                  : std::make_shared<TinKind>(form.appliedForTest);
    if (!form.staged.phone.isEmpty() && name == form.staged.phone)
        return std::make_shared<PhoneKind>();
    if (!form.staged.zip.isEmpty() && name == form.staged.zip)
        return std::make_shared<ZipKind>(false);
    // A further TIN keeps its digits and groups as it spells, its slashes as dashes.
    if (form.slashFields.contains(name) || form.tinShapedFields.contains(name))
        return std::make_shared<TinKind>();
    // A state code as it spells.
    if (ImportStateCodeFields(form).contains(name))
        return std::make_shared<StateCodeKind>();
    return nullptr;
}

// What the staged form of a field keeps of the digits its value spells.
ImportKeptDigits digitsKeptOf(const ImportForm& form, const QString& name)
{
    using D = ImportKeptDigits;
    if (form.flagFields.contains(name) || form.wholeNumberFields.contains(name) || form.shareCountFields.contains(name))
        return D::None;
    // An amount's staged form is laid out from the cents it reads as (AmountKind::stored):
    // it keeps them, and is not read again to show it.
    if (form.amountFields.contains(name))
        return D::None;
    if (form.dateFields.contains(name))
        return D::Date;
    // A kind whose own code keeps every digit (the TIN, the telephone, the ZIP code as
    // staged, a state code) needs no stored form made to show it: each row's value would
    // be laid out twice, once here and once by the stage.
    const std::shared_ptr<const ValueKind> staged = stagedKind(form, name);
    return staged && !staged->keepsDigits() ? D::Same : D::None;
}

// The kind that gives a field's stored form in its return columns: its staged form's, the
// ZIP with its leading zero, a text in capitals or with its trailing blank; none for a
// field stored as the stage keeps it.
std::shared_ptr<const ValueKind> storedKind(const ImportForm& form, const QString& name)
{
    if (!form.staged.zip.isEmpty() && name == form.staged.zip)
        return std::make_shared<ZipKind>();
    if (std::shared_ptr<const ValueKind> staged = stagedKind(form, name))
        return staged;
    const TextKind::Rules rules = ImportStoredTextRules(form, name);
    if (rules.upper || rules.oneTrailingBlank)
        return std::make_shared<TextKind>(rules);
    return nullptr;
}

} // namespace

std::shared_ptr<const ValueKind> ImportFieldFits::judgedKind(const ImportForm& form, const QString& field,
                                                             ImportFieldKind kind) const
{
    switch (kind) {
    case ImportFieldKind::Text: break;
    case ImportFieldKind::Amount: return std::make_shared<AmountKind>();
    case ImportFieldKind::WholeNumber: return std::make_shared<WholeNumberKind>();
    case ImportFieldKind::Date: return dateKindOf(form, field);
    case ImportFieldKind::Mark: return std::make_shared<MarkKind>(form.flagsTakeAnyText);
    case ImportFieldKind::Tin:
        if (form.einShapedFields.contains(field))
            return std::make_shared<FurtherEinKind>();
        return std::make_shared<TinKind>(form.appliedForTest && field == form.staged.tin);
    case ImportFieldKind::State: return m_states;
    case ImportFieldKind::Zip: return std::make_shared<ZipKind>();
    }
    return nullptr;
}

ImportFieldFits::ImportFieldFits(DBObj& db, const ImportForm& form, const QStringList& fields, const QList<int>& widths,
                                 ImportFitRoute route)
{
    const bool textFile = route == ImportFitRoute::TextFile;
    m_marksTakeAnyText = form.flagsTakeAnyText;
    m_appliedFor = form.appliedForTest;
    const QStringList states = ImportStateCodeFields(form);
    if (!states.isEmpty() || !form.addressesWithoutCountry.isEmpty())
        readStates(db);
    const QStringList commasRemoved = ImportCommasRemovedFields(form);
    m_fields.reserve(fields.size());
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const QString& name = fields[k];
        Field field;
        field.name = name;
        field.width = field.room = narrower(ColumnSize(form.stagingTable(), name), widths.value(k));
        field.storedWidth = ImportStoredWidth(form, name);
        if (commasRemoved.contains(name)) {
            // Kept without its commas and the blanks at its ends on both routes.
            field.withoutCommas = true;
        } else if (!textFile) {
            // A sheet's cell is judged as its column keeps it.
            for (const ImportColumn& column : form.columns) {
                if (column.field != name)
                    continue;
                field.trimmed = column.trim && !column.commasOut;
                break;
            }
        }
        field.kind = kindOf(form, name, textFile, states);
        for (const auto& [state, postal] : form.addressesWithoutCountry) {
            if (name == state || name == postal) {
                // Judged with the other field of its address.
                field.kind = name == state ? ImportFieldKind::State : ImportFieldKind::Zip;
                field.beside = fields.indexOf(name == state ? postal : state);
            }
        }
        for (const ImportForm::DateAskedFor& asked : form.datesAskedFor) {
            if (asked.field != name)
                continue;
            field.askedBy = fields.indexOf(asked.askedBy);
            field.tin = fields.indexOf(form.staged.tin);
            field.unlessTicked = asked.unlessTicked.isEmpty() ? -1 : fields.indexOf(asked.unlessTicked);
            field.askedName = ImportBoxName(form, name);
            field.askedHolds = QStringLiteral("a date, which ") + ImportBoxName(form, asked.askedBy) + QStringLiteral(" asks for");
        }
        field.judged = judgedKind(form, name, field.kind);
        // A share count is judged by its kind on both routes, and so is a text the append
        // writes into an amount's column as typed, as every total reads it (an amount the
        // form stages as an amount its rules judge).
        if (form.shareCountFields.contains(name))
            field.judged = std::make_shared<ShareCountKind>();
        else if (!field.judged && !form.amountFields.contains(name) && !form.wholeNumberFields.contains(name)
                 && ImportFieldReachesAmountColumn(form, name))
            field.judged = std::make_shared<AmountAsTypedKind>();
        field.staged = stagedKind(form, name);
        field.stored = storedKind(form, name);
        field.digits = digitsKeptOf(form, name);
        // A mark is read whole ("TRUE"), and staged in its stored form.
        if (field.kind == ImportFieldKind::Mark)
            field.width = field.storedWidth = 0;
        field.alwaysFits = alwaysFitting(field);
        if (field.width > 0 || field.storedWidth > 0 || field.kind != ImportFieldKind::Text
            || field.digits != ImportKeptDigits::None)
            m_judged.append(k);
        m_fields.append(field);
    }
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
    *m_states = StateCodeKind(codes);
}

ImportFieldFits::Field ImportFieldFits::textField(const QString& name, int width)
{
    Field field;
    field.name = name;
    field.width = field.room = width;
    field.alwaysFits = alwaysFitting(field);
    return field;
}

qsizetype ImportFieldFits::alwaysFitting(const Field& field)
{
    const int narrowest = narrower(field.width, field.storedWidth);
    if (narrowest <= 0)
        return -1;
    // The longest stored forms grow with the value: the longest value that fits is found
    // from the narrower width down.
    const auto longest = [](const std::shared_ptr<const ValueKind>& kind, qsizetype size) {
        return kind ? kind->longest(size) : size;
    };
    qsizetype size = narrowest;
    while (size > 0 && std::max(longest(field.staged, size), longest(field.stored, size)) > narrowest)
        --size;
    return size;
}

QString ImportFieldFits::kept(const Field& field, QStringView value)
{
    if (field.withoutCommas)
        return ImportWithoutCommas(value);
    return (field.trimmed ? TrimImportBlanks(value) : value).toString();
}

int ImportFieldFits::tooWide(const Field& field, QStringView value) const
{
    if (field.alwaysFits < 0 || value.size() <= field.alwaysFits)
        return 0;
    // The value goes in as the stored forms its kinds give it (read as it spells, an amount
    // without its blanks and separators, a date laid out, a text in capitals, a line with
    // its trailing blank), each judged by the kind's own width rule: never as written, so a
    // value the user's tools wrote wider than its field fits where its stored form does.
    static const TextKind asKept;
    const QString text = kept(field, value);
    const ValueKind& staged = field.staged ? *field.staged : asKept;
    if (staged.outgrows(text, field.width))
        return field.width;
    const ValueKind& stored = field.stored ? *field.stored : staged;
    return stored.outgrows(text, field.storedWidth) ? field.storedWidth : 0;
}

bool ImportFieldFits::fits(qsizetype k, QStringView value) const
{
    return k < 0 || k >= m_fields.size() || fitsField(m_fields[k], value);
}

bool ImportFieldFits::fitsField(const Field& field, QStringView value) const
{
    // Most values of a large import are short enough for their field whatever they hold.
    if (field.alwaysFits >= 0 && value.size() > field.alwaysFits && tooWide(field, value) > 0)
        return false;
    // A field of an address without a country is judged beside the other (fitsBeside):
    // a foreign address's province may be two letters too ("ON" beside "K1A 0B1").
    if (field.digits != ImportKeptDigits::None && !keepsDigits(field, value))
        return false;
    if (field.beside >= 0 || !field.judged)
        return true;
    const QStringView text = TrimImportBlanks(value);
    return text.isEmpty() || field.judged->reads(text);
}

bool ImportFieldFits::keepsDigits(const Field& field, QStringView value)
{
    if (field.digits == ImportKeptDigits::None || !field.staged || !ValueSpelling::holdsDigit(value))
        return true;
    const QString text = kept(field, value);
    const QString stored = field.staged->stored(text);
    if (stored == text)
        return true;
    switch (field.digits) {
    case ImportKeptDigits::None: break;
    case ImportKeptDigits::Same: return ValueSpelling::digits(stored) == ValueSpelling::digits(text);
    case ImportKeptDigits::Date: {
        const auto& date = static_cast<const DateKind&>(*field.staged);
        return date.read(stored) == date.read(text);
    }
    }
    return true;
}

bool ImportFieldFits::fitsBeside(const Field& field, QStringView value, const QStringList& values) const
{
    const QStringView text = TrimImportBlanks(value);
    if (field.beside < 0 || text.isEmpty())
        return true;
    const QStringView other = field.beside < values.size() ? TrimImportBlanks(QStringView(values[field.beside])) : QStringView();
    // A file without the States table judges no state code.
    if (!m_states->knowsCodes())
        return true;
    const ZipKind zip;
    if (field.kind == ImportFieldKind::State)   // a US address: no postal code, or a ZIP
        return m_states->isCode(text) || (!other.isEmpty() && !zip.reads(other));
    // Beside a state code stands a ZIP, beside a province (a state that is no code) a
    // foreign postal code. Without either, a postal code that is no ZIP stands for a
    // foreign one only where it shows it: digits among letters ("K1A 0B1"), or the country
    // the screens write before a foreign code ("CANADA, "); any other text ("HELLO") is a
    // ZIP code written wrong.
    if (m_states->isCode(other))
        return zip.reads(text);
    if (!other.isEmpty() || zip.reads(text))
        return true;
    return text.contains(u',') || std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

bool ImportFieldFits::wordFitsBeside(const Field& field, QStringView value, const QStringList& values) const
{
    if (field.askedBy < 0 || field.askedBy >= values.size() || TrimImportBlanks(values[field.askedBy]).isEmpty())
        return true;
    const QStringView text = TrimImportBlanks(value);
    if (text.isEmpty() || DateKind::holdsDigit(text))
        return true;
    // A row whose recipient applied for a TIN meets none of the checks that ask for a date.
    if (field.tin >= 0 && field.tin < values.size()
        && TinKind::appliedForText(TinKind(m_appliedFor).stored(TrimImportBlanks(values[field.tin]))))
        return true;
    const bool ticked = field.unlessTicked >= 0 && field.unlessTicked < values.size()
                        && MarkKind(m_marksTakeAnyText).stored(values[field.unlessTicked]) == QLatin1String("X");
    return ticked;
}

qsizetype ImportFieldFits::firstMisfit(const QStringList& values) const
{
    for (const qsizetype k : m_judged) {
        if (k >= values.size())
            break;
        const Field& field = m_fields[k];
        if (!fitsField(field, values[k]) || (field.beside >= 0 && !fitsBeside(field, values[k], values))
            || (field.askedBy >= 0 && !wordFitsBeside(field, values[k], values)))
            return k;
    }
    return -1;
}

ImportMisfit ImportFieldFits::misfit(const QStringList& values, qsizetype k) const
{
    const Field& field = m_fields[k];
    // A word where another box asks for the date is named by the boxes as a user reads them.
    if (tooWide(field, values[k]) == 0 && fits(k, values[k]) && !wordFitsBeside(field, values[k], values))
        return {TrimImportBlanks(values[k]), field.askedName, field.askedHolds};
    // The value as the stage keeps it: blanks cut where they are, commas out of an amount.
    return {kept(field, values[k]), field.name,
            tooWide(field, values[k]) > 0 ? CharactersText(tooWide(field, values[k]))
            : field.judged              ? field.judged->holds()
            : field.staged              ? field.staged->holds()
                                        : QString()};
}

ImportMisfit ImportFieldFits::firstMisfitOf(const QStringList& values) const
{
    const qsizetype k = firstMisfit(values);
    return k < 0 ? ImportMisfit() : misfit(values, k);
}

QString ImportFieldFits::staged(qsizetype k, const QString& value) const
{
    if (k < 0 || k >= m_fields.size())
        return value;
    const Field& field = m_fields[k];
    if (field.room <= 0 || StoredCharacters(value) <= field.room)
        return value;
    const QString text = kept(field, value);
    return field.staged ? field.staged->stored(text) : text;
}
