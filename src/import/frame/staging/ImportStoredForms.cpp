/*
 * Brings import values into their stored forms on two routes: as SQL functions that statements on
 * a connection can call, and as C++ objects that work on a row's cells by column. Both lean on the
 * same value kinds, so a change to how one route prepares a value has to be matched on the other.
 * ImportRowForms settles the kind of a column once, in its constructor, and then goes by position
 * alone. Amounts have a shortcut past QString: ImportStoredAmounts::take keeps their bytes and run
 * binds them beside the texts. Where the shortcut gives -1, the text path decides.
 */
#include "ImportStoredForms.h"

#include "ImportBlanks.h"
#include "ImportFieldFit.h"
#include "ImportForm.h"
#include "ImportStatements.h"

#include "DBObj.h"
#include "StateCodeKind.h"
#include "TextHelpers.h"
#include "TextKind.h"
#include "ValueSpelling.h"

#include <optional>

#include <sqlite3.h>

namespace {

// The text of a function's argument; a null stays null.
std::optional<QString> argumentText(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return std::nullopt;
    // The text is asked for before its size: sqlite3_value_text may convert the value to UTF-8,
    // and sqlite3_value_bytes then counts the bytes of that form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

void resultText(sqlite3_context* context, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT has the engine copy the bytes before the call returns; `bytes` is gone once
    // this function ends.
    sqlite3_result_text64(context, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The rule is a template argument, not a parameter, so that an instance has the plain signature
// SQLite takes as a callback and needs no user data.
template <QString (*rule)(const QString&)>
void storedForm(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const std::optional<QString> text = argumentText(arguments[0]);
    if (!text)
        sqlite3_result_null(context);
    else
        resultText(context, rule(*text));
}

QString amountRule(const QString& text)
{
    return AmountKind().stored(text);
}

// The amount rule straight on the engine's text when it is ASCII alone (most amounts):
// no conversion to and from UTF-16.
void storedAmount(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const int size = sqlite3_value_bytes(arguments[0]);
    // One byte of 0x80 or above ends the scan and sends the whole value to the text path, since a
    // multi-byte character cannot be read byte by byte.
    bool ascii = true;
    for (int i = 0; ascii && i < size; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (!ascii)
        return storedForm<amountRule>(context, count, arguments);
    char formatted[48];
    const int length = AmountKind().storedBytes(QLatin1StringView(text, size), formatted);
    if (length < 0)   // the text path reads what the bytes cannot
        return storedForm<amountRule>(context, count, arguments);
    // A length of 0 means nothing was laid out in `formatted`, so the argument itself is the
    // result.
    if (length == 0)
        return sqlite3_result_value(context, arguments[0]);
    sqlite3_result_text(context, formatted, length, SQLITE_TRANSIENT);
}

QString wholeRule(const QString& text)
{
    return WholeNumberKind().stored(text);
}

QString upperRule(const QString& text)
{
    return TextKind::upper(text);
}

QString phoneRule(const QString& text)
{
    return PhoneKind().stored(text);
}

QString dateRule(const QString& text)
{
    return DateKind().stored(text);
}

QString zipRule(const QString& text)
{
    return ZipKind(false).stored(text);
}

QString stateRule(const QString& text)
{
    return StateCodeKind::spelled(text);
}

QString withoutCommasRule(const QString& text)
{
    return ImportWithoutCommas(text);
}

// A TIN's digits as it spells, with the dashes, slashes, points and blanks of any writing
// of it left out.
QString tinKeyRule(const QString& text)
{
    // The spelling comes first because it makes a plain dash of an en dash, which the removal
    // below does not list. "12-3456789" and "123-45-6789" both give "123456789": the key tells
    // digits apart, not the way they are grouped.
    QString key = ValueSpelling::of(text);
    key.removeIf([](QChar c) { return c == u'-' || c == u'/' || c == u'.' || c == u' '; });
    return key;
}

// The stored form by a kind the second argument switches: whether any text ticks a mark,
// whether a TIN may be applied for. A null stays null.
template <typename Kind>
void storedBySwitch(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // Null is kept for the text alone: a null switch reads as 0 in sqlite3_value_int, the same as
    // off.
    const std::optional<QString> text = argumentText(arguments[0]);
    if (!text)
        sqlite3_result_null(context);
    else
        resultText(context, Kind(sqlite3_value_int(arguments[1]) != 0).stored(*text));
}

} // namespace

// The functions belong to this one connection, so another connection that runs statements using
// them needs its own call. Once the engine refuses one, those after it in the table are not tried,
// while those before it stay registered.
bool RegisterImportFormFunctions(DBObj& db)
{
    struct Function {
        const char* name;
        int arguments;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    // The argument count is what the engine checks calls against, and the callbacks index their
    // arguments without a check of their own: a storedBySwitch entry has to say 2, since it reads
    // arguments[1]. As the functions are registered as deterministic, a rule added here must
    // depend on its arguments alone.
    static const Function functions[] = {
        {"tallyform_import_amount", 1, storedAmount},
        {"tallyform_import_whole", 1, storedForm<wholeRule>},
        {"tallyform_import_mark", 2, storedBySwitch<MarkKind>},
        {"tallyform_import_upper", 1, storedForm<upperRule>},
        {"tallyform_import_phone", 1, storedForm<phoneRule>},
        {"tallyform_import_date", 1, storedForm<dateRule>},
        {"tallyform_import_zip", 1, storedForm<zipRule>},
        {"tallyform_import_state", 1, storedForm<stateRule>},
        {"tallyform_import_without_commas", 1, storedForm<withoutCommasRule>},
        {"tallyform_import_tin", 2, storedBySwitch<TinKind>},
        {"tallyform_import_tin_key", 1, storedForm<tinKeyRule>},
    };
    bool all = true;
    for (const Function& function : functions)
        all = all
              && sqlite3_create_function_v2(db.GetDBHandle(), function.name, function.arguments,
                                            SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, function.call, nullptr, nullptr,
                                            nullptr)
                     == SQLITE_OK;
    return all;
}

QStringList ImportCommasRemovedFields(const ImportForm& form)
{
    QStringList fields;
    for (const ImportColumn& column : form.columns) {
        if (ImportCommasRemoved(form, column))
            fields.append(column.field);
    }
    return fields;
}

// The amount and whole-number lists outrank `commasOut`: a column marked so that is also an amount
// field keeps its commas, and "12,34" reaches its kind as typed.
bool ImportCommasRemoved(const ImportForm& form, const ImportColumn& column)
{
    return column.commasOut && !form.amountFields.contains(column.field) && !form.wholeNumberFields.contains(column.field);
}

// Commas go before the blanks are trimmed, so that a blank next to an outer comma goes too: "AB ,"
// becomes "AB " and then "AB". The other order would leave the blank at the end.
QString ImportWithoutCommas(QStringView value)
{
    return TrimImportBlanks(value.contains(u',') ? RemoveCommas(value.toString()) : value.toString());
}

QStringView ImportSheetAmountCell(QStringView cell)
{
    return TrimImportBlanks(cell);
}

// The lists filled here run parallel to form.columns, one entry in each per column, and the other
// methods index them by that position. A row must therefore give its cells in the same order.
ImportRowForms::ImportRowForms(const ImportForm& form)
    : m_amount(!form.zeroAmountsStay), m_mark(form.flagsTakeAnyText), m_tin(form.appliedForTest)
{
    const QStringList commasRemoved = ImportCommasRemovedFields(form);
    const QStringList states = ImportStateCodeFields(form);
    for (const ImportColumn& column : form.columns) {
        // The first match wins, so the order of these tests ranks the kinds: a field listed both
        // as an amount and as a date is an amount. The telephone and ZIP names are tested for
        // being empty first, as a form that names none must not match a column whose field is
        // empty.
        if (form.amountFields.contains(column.field))
            m_kinds.append(Kind::Amount);
        else if (form.dateFields.contains(column.field))
            m_kinds.append(Kind::Date);
        else if (form.wholeNumberFields.contains(column.field))
            m_kinds.append(Kind::Whole);
        else if (form.shareCountFields.contains(column.field))
            m_kinds.append(Kind::Shares);
        else if (form.flagFields.contains(column.field))
            m_kinds.append(Kind::Flag);
        else if (column.field == form.staged.tin)
            m_kinds.append(Kind::Tin);
        else if (!form.staged.phone.isEmpty() && column.field == form.staged.phone)
            m_kinds.append(Kind::Phone);
        else if (!form.staged.zip.isEmpty() && column.field == form.staged.zip)
            m_kinds.append(Kind::Zip);
        else if (form.slashFields.contains(column.field))
            m_kinds.append(Kind::Slash);
        else if (states.contains(column.field))
            m_kinds.append(Kind::State);
        else
            m_kinds.append(Kind::Other);
        m_commasRemoved.append(commasRemoved.contains(column.field));
        m_quoted.append(ImportStagesQuoted(form, column));
        // The column's kind is already appended, so its position is the size less one. Where a
        // field has several placeholders, the last one stays.
        for (const ImportPlaceholder& placeholder : form.placeholders) {
            if (placeholder.field == column.field)
                m_placeholders.insert(int(m_kinds.size()) - 1, placeholder.text);
        }
    }
}

void ImportRowForms::apply(QStringList& row) const
{
    // The shorter of the two bounds the loop: cells past the form's columns stay as they are, and
    // a short row gains none.
    for (qsizetype i = 0; i < m_kinds.size() && i < row.size(); ++i)
        applyTo(i, row[i]);
}

int ImportRowForms::storedAmountBytes(qsizetype column, QStringView cell, char (&out)[48]) const
{
    if (column >= m_kinds.size() || m_kinds[column] != Kind::Amount)
        return -1;
    // The cell's ASCII characters.
    char plain[40];
    int size = 0;
    for (const QChar c : cell) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || u == 0)
            return -1;
        // A cell of more than 40 characters is left to the text path instead of being cut, since
        // its first 40 could read as a different amount.
        if (size == int(sizeof plain))
            return -1;
        plain[size++] = char(u);
    }
    // This is the same AmountKind that storedOf uses, so the form's rule on zero amounts holds on
    // both paths.
    return m_amount.storedBytes(QLatin1StringView(plain, size), out);
}

QString ImportRowForms::storedOf(Kind kind, const QString& value) const
{
    // Without a default branch, a Kind added to the enum but not here would have its values
    // returned unchanged, as Other does.
    switch (kind) {
    case Kind::Amount: return m_amount.stored(value);
    case Kind::Whole: return m_whole.stored(value);
    case Kind::Shares: return m_shares.stored(value);
    case Kind::Flag: return m_mark.stored(value);
    case Kind::Tin: return m_tin.stored(value);
    case Kind::Phone: return m_phone.stored(value);
    case Kind::Zip: return m_zip.stored(value);
    case Kind::Date: return m_date.stored(value);
    case Kind::Slash: return m_otherTin.stored(value);
    case Kind::State: return StateCodeKind::spelled(value);
    case Kind::Other: break;
    }
    return value;
}

void ImportRowForms::applyTo(qsizetype i, QString& value) const
{
    if (i >= m_kinds.size())
        return;
    if (m_commasRemoved[i])
        value = ImportWithoutCommas(value);
    const Kind kind = m_kinds[i];
    if (kind == Kind::Other) {
        if (value.isEmpty() && m_placeholders.contains(int(i)))
            value = m_placeholders.value(int(i));
        return;
    }
    // A column that stages its apostrophes as double quotes has quoted the value already:
    // its kind reads it as the file gives it (an apostrophe before a TIN is a spreadsheet's
    // text marker), and what the kind keeps as it stands goes back in that form.
    if (kind != Kind::Flag && m_quoted[i] && value.contains(u'"'))
        value = QuoteForSql(storedOf(kind, UnquoteFromSql(value)));
    else
        value = storedOf(kind, value);
}

ImportStoredAmounts::ImportStoredAmounts(qsizetype columns) : m_laid(size_t(columns)), m_sizes(size_t(columns), -1) {}

bool ImportStoredAmounts::take(const ImportRowForms& forms, qsizetype column, QStringView cell)
{
    if (size_t(column) >= m_sizes.size())
        return false;
    // The size is written even when it is -1. Otherwise a column taken on the previous row would
    // still count as taken, and that row's amount would be bound again. For the same reason an
    // amount column needs its `take` on every row before `run`.
    int& size = m_sizes[size_t(column)];
    size = forms.storedAmountBytes(column, cell, m_laid[size_t(column)].bytes);
    return size >= 0;
}

// For a column taken as bytes the entry in `texts` is not read, but it must be there, as the
// position in `texts` is the parameter's index.
bool ImportStoredAmounts::bind(ImportRows& rows, const QStringList& texts) const
{
    bool bound = true;
    for (int i = 0; bound && i < texts.size(); ++i) {
        if (taken(i))
            bound = rows.bindUtf8(i, QByteArrayView(m_laid[size_t(i)].bytes, m_sizes[size_t(i)]));
        else
            bound = rows.bindText(i, texts.at(i));
    }
    return bound;
}

void ImportStoredAmounts::run(ImportRows& rows, const QStringList& texts, const QVariantList& more)
{
    // With 12 texts and 2 further values the statement must have 14 parameters, and the further
    // ones go to 12 and 13; any other count binds nothing.
    bool bound = rows.parameters() == texts.size() + more.size() && bind(rows, texts);
    for (qsizetype i = 0; bound && !m_moreBound && i < more.size(); ++i)
        bound = rows.bindValue(int(texts.size() + i), more[i]);
    // A failed binding clears the mark, so the next row binds `more` again. While it is set,
    // `more` is not looked at for binding, so one object serves one statement with one set of
    // further values.
    m_moreBound = bound;
    // The values are put together inside the lambda, so that texts are made from the bytes only if
    // step calls it.
    rows.step(bound, [&] {
        QVariantList values;
        for (const QString& text : this->texts(texts))
            values.append(text);
        return values + more;
    });
}

QStringList ImportStoredAmounts::texts(QStringList texts) const
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (taken(i))
            texts[i] = QString::fromLatin1(m_laid[size_t(i)].bytes, m_sizes[size_t(i)]);
    }
    return texts;
}
