/*
 * Turns imported cells into the form in which they are stored, by two routes.
 * RegisterImportFormFunctions puts the rules on a connection as SQL functions, for statements that
 * convert inside the engine, while ImportRowForms sorts a form's columns into kinds once and then
 * converts rows held in C++ by column index. For amounts, ImportStoredAmounts goes round QString:
 * take() lays a cell's formatted bytes in a buffer per column, and bind() or run() hands those to
 * the statement in place of the row's text. The buffers serve row after row, so a row's take()
 * calls come before its run().
 */
#include "ImportStoredForms.h"

#include "ImportForm.h"
#include "ImportStatements.h"

#include "DBObj.h"
#include "TextKind.h"

#include <optional>

#include <sqlite3.h>

namespace {

// The text of a function's argument; a null stays null.
std::optional<QString> argumentText(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return std::nullopt;
    // The text is asked for before its byte count: the first call may convert the value to UTF-8,
    // and the count then belongs to that converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

void resultText(sqlite3_context* context, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, which go away with the local array on
    // return.
    sqlite3_result_text64(context, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The rule is a template argument, so each instance is a plain function with the signature the
// engine calls and needs no user data to find its rule.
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
    bool ascii = true;
    for (int i = 0; ascii && i < size; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    // A byte from 0x80 up belongs to a multi-byte character, so the whole text takes the QString
    // route instead.
    if (!ascii)
        return storedForm<amountRule>(context, count, arguments);
    char formatted[48];
    const int length = AmountKind().storedBytes(QLatin1StringView(text, size), formatted);
    // Nothing was formatted, so the argument goes back as it came and the buffer is not read.
    if (length <= 0)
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

// The stored form by a kind the second argument switches: whether any text ticks a mark,
// whether a TIN may be applied for. A null stays null.
template <typename Kind>
void storedBySwitch(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // A NULL second argument reads as 0 and so leaves the switch off.
    const std::optional<QString> text = argumentText(arguments[0]);
    if (!text)
        sqlite3_result_null(context);
    else
        resultText(context, Kind(sqlite3_value_int(arguments[1]) != 0).stored(*text));
}

} // namespace

bool RegisterImportFormFunctions(DBObj& db)
{
    struct Function {
        const char* name;
        int arguments;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    // The count is the number of arguments the SQL call must give; the callbacks index their
    // arguments without checking it.
    static const Function functions[] = {
        {"tallyform_import_amount", 1, storedAmount},
        {"tallyform_import_whole", 1, storedForm<wholeRule>},
        {"tallyform_import_mark", 2, storedBySwitch<MarkKind>},
        {"tallyform_import_upper", 1, storedForm<upperRule>},
        {"tallyform_import_phone", 1, storedForm<phoneRule>},
        {"tallyform_import_date", 1, storedForm<dateRule>},
        {"tallyform_import_tin", 2, storedBySwitch<TinKind>},
    };
    bool all = true;
    // The first failure stops the registering: functions before it stay on the connection, those
    // after it are not tried.
    for (const Function& function : functions)
        all = all
              && sqlite3_create_function_v2(db.GetDBHandle(), function.name, function.arguments,
                                            SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, function.call, nullptr, nullptr,
                                            nullptr)
                     == SQLITE_OK;
    return all;
}

ImportRowForms::ImportRowForms(const ImportForm& form)
    : m_amount(!form.zeroAmountsStay), m_mark(form.flagsTakeAnyText), m_tin(form.appliedForTest)
{
    // One kind is appended per column, so a kind's index is the cell's index in a row. The first
    // match wins: a field listed under both amounts and dates is treated as an amount.
    for (const ImportColumn& column : form.columns) {
        if (form.amountFields.contains(column.field))
            m_kinds.append(Kind::Amount);
        else if (form.dateFields.contains(column.field))
            m_kinds.append(Kind::Date);
        else if (form.wholeNumberFields.contains(column.field))
            m_kinds.append(Kind::Whole);
        else if (form.flagFields.contains(column.field))
            m_kinds.append(Kind::Flag);
        else if (column.field == form.staged.tin)
            m_kinds.append(Kind::Tin);
        else if (!form.staged.phone.isEmpty() && column.field == form.staged.phone)
            m_kinds.append(Kind::Phone);
        else if (form.slashFields.contains(column.field))
            m_kinds.append(Kind::Slash);
        else
            m_kinds.append(Kind::Other);
        // Kept under the index of the kind just appended; applyTo reads it for columns of kind
        // Other alone.
        for (const ImportPlaceholder& placeholder : form.placeholders) {
            if (placeholder.field == column.field)
                m_placeholders.insert(int(m_kinds.size()) - 1, placeholder.text);
        }
    }
}

void ImportRowForms::apply(QStringList& row) const
{
    // The shorter of the two lists sets the end, so cells beyond the form's columns stay as they
    // are.
    for (qsizetype i = 0; i < m_kinds.size() && i < row.size(); ++i)
        applyTo(i, row[i]);
}

// Returns -1 where the cell must go by its text instead: no amount column, a character outside
// ASCII, a NUL, or more than 40 characters. The cuts run in the order commas, trim, width: "
// 1,234.50 " with all three and a width of 5 becomes " 1234.50 ", "1234.50", then "1234.".
int ImportRowForms::storedAmountBytes(qsizetype column, QStringView cell, ImportCellCut cut, char (&out)[48]) const
{
    if (column >= m_kinds.size() || m_kinds[column] != Kind::Amount)
        return -1;
    // The cell's ASCII characters, without its commas where they go.
    char plain[40];
    int size = 0;
    for (const QChar c : cell) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || u == 0)
            return -1;
        if (cut.commasOut && u == u',')
            continue;
        // Tested after the comma is skipped, so dropped commas take no room, though spaces still
        // to be trimmed do.
        if (size == int(sizeof plain))
            return -1;
        plain[size++] = char(u);
    }
    QLatin1StringView text(plain, size);
    if (cut.trim)
        text = text.trimmed();
    if (cut.width > 0 && text.size() > cut.width)
        text = text.first(cut.width);
    return m_amount.storedBytes(text, out);
}

void ImportRowForms::applyTo(qsizetype i, QString& value) const
{
    if (i >= m_kinds.size())
        return;
    switch (m_kinds[i]) {
    case Kind::Amount: value = m_amount.stored(value); break;
    case Kind::Whole: value = m_whole.stored(value); break;
    case Kind::Flag: value = m_mark.stored(value); break;
    case Kind::Tin: value = m_tin.stored(value); break;
    case Kind::Phone: value = m_phone.stored(value); break;
    case Kind::Date: value = m_date.stored(value); break;
    case Kind::Slash: value.replace(QLatin1Char('/'), QLatin1Char('-')); break;
    case Kind::Other:
        // A placeholder fills an empty cell and never replaces a value.
        if (value.isEmpty() && m_placeholders.contains(int(i)))
            value = m_placeholders.value(int(i));
        break;
    }
}

// A size of -1 marks a column whose buffer holds no amount.
ImportStoredAmounts::ImportStoredAmounts(qsizetype columns) : m_laid(size_t(columns)), m_sizes(size_t(columns), -1) {}

bool ImportStoredAmounts::take(const ImportRowForms& forms, qsizetype column, QStringView cell, ImportCellCut cut)
{
    if (size_t(column) >= m_sizes.size())
        return false;
    int& size = m_sizes[size_t(column)];
    // Written on refusal too, so a -1 wipes out the amount an earlier row left in this column.
    size = forms.storedAmountBytes(column, cell, cut, m_laid[size_t(column)].bytes);
    return size >= 0;
}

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

// With 12 texts and 2 further values the statement must have 14 parameters, and the further values
// go to 12 and 13. Any other count leaves the row unbound, and step() then treats it as failed.
void ImportStoredAmounts::run(ImportRows& rows, const QStringList& texts, const QVariantList& more)
{
    bool bound = rows.parameters() == texts.size() + more.size() && bind(rows, texts);
    // Bound parameters keep their values from one step to the next, so `more` is bound once and
    // skipped afterwards. Every run on this object must therefore pass the same `more` and the
    // same statement; a failed bind clears the mark.
    for (qsizetype i = 0; bound && !m_moreBound && i < more.size(); ++i)
        bound = rows.bindValue(int(texts.size() + i), more[i]);
    m_moreBound = bound;
    // Called on failure alone, so a row that goes in never builds this list.
    rows.step(bound, [&] {
        QVariantList values;
        for (const QString& text : this->texts(texts))
            values.append(text);
        return values + more;
    });
}

// Works on its own copy of the list and puts the laid amounts back in as text, so that a logged
// row shows what was bound. Reading the bytes as Latin-1 matches their binding as UTF-8 as long as
// they are ASCII.
QStringList ImportStoredAmounts::texts(QStringList texts) const
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (taken(i))
            texts[i] = QString::fromLatin1(m_laid[size_t(i)].bytes, m_sizes[size_t(i)]);
    }
    return texts;
}
