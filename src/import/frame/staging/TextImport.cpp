#include "TextImport.h"

#include "ImportCleanUp.h"
#include "ImportFieldFit.h"
#include "ImportForm.h"
#include "ImportRowsTakenOut.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "ImportStoredForms.h"
#include "ImportTemplateRows.h"

#include "AmountKind.h"
#include "ImportBlanks.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"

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
    return std::any_of(line.begin(), line.end(), [](const QString& value) { return ImportHoldsText(value); });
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

// The count of a record's values up to its last that holds text: trailing empty values
// hold nothing, and a file may write fewer of them than the layout has fields (a
// spreadsheet saves its rows in chunks, each without the delimiters of the columns empty
// in all its rows; a hand-typed line stops at its last value; another is padded to the
// layout). Past the layout they show a value moved on, unless the file's lines end with
// such delimiters of their own (TextLineEvidence).
qsizetype heldValues(const QStringList& values)
{
    qsizetype held = values.size();
    while (held > 0 && !ImportHoldsText(values[held - 1]))
        --held;
    return held;
}

// Whether a value stands where an amount does: an amount or a whole number.
bool amountField(const ImportFieldFits& fits, qsizetype k)
{
    const ImportFieldKind kind = fits.kind(k);
    return kind == ImportFieldKind::Amount || kind == ImportFieldKind::WholeNumber;
}

// The records a list names, by their places, the list walked in order as the records
// are: whether the record at `index` is one of them.
class ListedRecords {
public:
    explicit ListedRecords(const QList<qsizetype>* list) : m_list(list) {}
    bool holds(qsizetype index)
    {
        if (!m_list)
            return false;
        while (m_next < m_list->size() && (*m_list)[m_next] < index)
            ++m_next;
        return m_next < m_list->size() && (*m_list)[m_next] == index;
    }

private:
    const QList<qsizetype>* m_list;
    qsizetype m_next = 0;
};

// What the lines of a text file show of a delimiter inside a value, judged by the file's
// lines, the one rule of every text file the import reads: the lines that show no sign
// say how the file was written, and a line that shows one is judged by them.
// - A line's count is its values up to its last that holds text where that is past the
//   layout, else all but the file's own trailing delimiters after them. The file's own
//   trailing delimiters are the empty values most of its lines that reach the layout write
//   past it, a line of exactly the layout's count writing none, the fewer where as many
//   lines write one count as another; none where no line reaches the layout. A line that
//   holds text past the layout writes values there, no delimiters of its own, and a line
//   that shows a sign below may be one a delimiter moved on, to the layout's count or past
//   it: neither decides for the others, so a file of such lines alone has none. A line whose
//   last value fills the layout's last field may end with one final delimiter of its own
//   where two lines without a sign fill it, one of them with a final delimiter (a single line
//   whose last value lands there may be one a delimiter moved on). A line that writes more
//   than the layout's count without a sign is named by its count.
//   Where the lines without a sign write counts of their own (three counts at least, or two
//   of two lines each: any one left out, the others still differ), a line's empty values
//   past the layout are its own final delimiters, and a line without a sign whose values
//   past the layout are all empty is sound; a single line that writes one more than all the
//   others may be one a delimiter moved on, and is named by its count.
// - The signs a line shows: a value led by a blank on a line that writes a delimiter
//   without a blank after it besides (TextImportRecords::blankLed), where the value before
//   it is text in a text field ("12 ELM ST, APT 4", "AB, CD" in a postal code), whatever
//   field the part after the blank lands in and whatever it reads as there; two values on
//   either side of a comma written right against them (TextImportRecords::commas), the
//   first in an amount, where the amount kind reads them as one amount: every writing it
//   reads ("1,234.56", "+1,234.56", "$ 1,234.56", "-$1,234.50" with a minus sign of any
//   kind, "1,234.500", "1,234.", a zero-width character after it) and no other ("12,34",
//   "1,2345"), the groups after it that the kind reads with it the amount's
//   ("12,345,678.90"). A value with a blank on each side (" $500.00 ") shows none.
// - The lines that say how the file was written are those that hold a value and show no
//   sign, but for a line judged alone (its encoding, a qualifier that does not close) and
//   one read without a qualifier that holds a quote, whose values a delimiter may have
//   split. Consecutive such lines that write one count are a run: a spreadsheet writes its
//   rows in runs (every row of its used range, or of a chunk), each to a count one of its
//   rows fills with a value. A line's trailing delimiters are a person's typing where no
//   line without a sign of its run fills that count, short of the layout: one final
//   delimiter (a line's own style, line by line), or several where no line of the run fills
//   the count at all. By the number of values each writes:
//   - where they show a person's typing so, the file is typed by hand: a line that shows a
//     sign is named whatever its count;
//   - where they write one count, two lines at least, the file is a spreadsheet's save and
//     the count its own: a line that shows a sign is taken as written where it writes that
//     count (two amounts side by side unquoted, "500,250"; a text saved with a blank before
//     it) and named by its value where it writes another (a delimiter inside a value writes
//     one more);
//   - where they write counts of their own, each stopping at its last value (none or one
//     final delimiter after it), the file is typed by hand: a line that shows a sign is named
//     whatever its count, the layout's included;
//   - else the file was saved in chunks, each chunk without the delimiters of its columns
//     empty in all its rows: a line that shows a sign is taken as written where it writes
//     the count of the nearest such line before or after it, that line in a run of two lines
//     at least, and not one value more than either (where two chunks meet, the line of one
//     the other's split would write), and named otherwise. A run of one line is no chunk,
//     whatever it fills and whatever the lines that show a sign beside it write, and a line
//     that ends with one final delimiter counts for no run's length (a person's own style as
//     well as a row one short of its chunk): a slip's split may bring it to the count of the one line
//     a person typed beside it, and a spreadsheet's chunk whose rows all show a sign but one
//     is named row by row rather than stored one box on;
//   - where every line shows a sign, each is judged alone: one of the layout's count is
//     taken as written, any other named by its sign.
// - Whatever the file's lines write, a line that shows a sign is named where its split puts
//   a number's text into a mark of the layout at the value it moves or after it ("234.56"
//   from "1,234.56" into the 1098-E's box 2): a mark takes any text, but neither a person nor
//   a spreadsheet's cell of a mark writes one. A mark that holds a number on a line without
//   a sign is taken as its kind reads it. A split amount is seen with the minus sign an
//   account writes after it too ("1,234.56-").
// - The mirror of the blank-led sign: on a line whose own style is a blank after every
//   delimiter a value follows (at least two), a comma without one between two values the
//   amount kind reads as one amount ("ANN, LEE, 1,234.56") names the line whatever its count
//   and whatever the file's other lines write, before any other sign: no spreadsheet writes
//   a blank after its delimiters, and a person who types one after each does not leave it
//   out between two values of one amount's digits. A line with blanks after only some
//   delimiters has no such style.
class TextLineEvidence {
public:
    TextLineEvidence(const QList<QStringList>& records, const ImportFieldFits& fits, qsizetype fields,
                     const TextRowsTakenOut* signs)
        : m_fields(fields)
    {
        readTrailingDelimiters(records, fits, signs);
        if (signs && (!signs->blankLed.isEmpty() || !signs->commas.isEmpty()))
            judgeSigns(records, fits, *signs);
    }

    qsizetype fields() const { return m_fields; }
    // The line's count of values against the layout.
    qsizetype count(const QStringList& values) const
    {
        // A line that reaches no further than the layout, in a file without trailing
        // delimiters of its own, writes its count.
        if (m_ownDelimiters == 0 && values.size() <= m_fields)
            return values.size();
        const qsizetype held = heldValues(values);
        if (held > m_fields)
            return held;
        // A line whose last value fills the layout's last field may end with a final
        // delimiter of its own where the lines that fill it show that style.
        const qsizetype own =
            held == m_fields && m_finalDelimiterAfterTheLayout ? std::max<qsizetype>(m_ownDelimiters, 1) : m_ownDelimiters;
        return values.size() - std::min(own, values.size() - held);
    }
    // The values the line at `index` holds against the layout (-1 for lines joined into one
    // record): its count, but where the file's lines write counts of their own past the
    // layout (typed by hand, each line with the final delimiters its typist gave it), a line
    // without a sign whose values past the layout are all empty holds the layout's count:
    // nothing of it is lost. A line that shows a sign and is taken as written keeps its count.
    qsizetype held(const QStringList& values, qsizetype index) const
    {
        if (!m_countsOfTheirOwn || values.size() <= m_fields || m_signTakenAsWritten.contains(index))
            return count(values);
        const qsizetype held = heldValues(values);
        return held > m_fields ? held : m_fields;
    }
    // Where the line at `index` shows a delimiter inside a value: that value as the line
    // writes it ("12 ELM ST, APT 4"); empty for any other.
    QString delimiterInside(qsizetype index) const { return m_delimiterInside.value(index); }
    bool showsDelimiterInside(qsizetype index) const { return m_delimiterInside.contains(index); }

private:
    // A line's sign: the value it names as the line writes it, empty for none, and whether
    // it is a comma against the line's own style of blanks.
    struct Sign {
        QString written;
        bool styled = false;
        qsizetype from = 0;   // the first value its split moves on
    };

    // The sign each line shows, whatever its count. Asked of records in their order, it
    // walks the reader's signs once.
    class SignsShown {
    public:
        SignsShown(const QList<QStringList>& records, const ImportFieldFits& fits, qsizetype fields,
                   const TextRowsTakenOut* signs)
            : m_records(records), m_fits(fits), m_signs(signs)
        {
            for (qsizetype k = 0; k < fields; ++k) {
                if (fits.kind(k) == ImportFieldKind::Mark)
                    m_marks.append(k);
            }
        }
        bool any() const { return m_signs && (!m_signs->blankLed.isEmpty() || !m_signs->commas.isEmpty()); }
        // Whether the reader gave record `r` a value led by a blank or a run of commas to
        // judge, asked after the records before it, if at all.
        bool given(qsizetype r)
        {
            if (!any())
                return false;
            const QList<TextImportCommas>& commas = m_signs->commas;
            while (m_commas < commas.size() && commas[m_commas].record < r)
                ++m_commas;
            const QList<TextImportSplitValue>& blankLed = m_signs->blankLed;
            while (m_blankLed < blankLed.size() && blankLed[m_blankLed].record < r)
                ++m_blankLed;
            return (m_commas < commas.size() && commas[m_commas].record == r)
                   || (m_blankLed < blankLed.size() && blankLed[m_blankLed].record == r);
        }
        // The sign of record `r`, asked after those of the records before it, if at all;
        // with `styledOnly` only a comma against the line's own style of a blank after each
        // delimiter.
        Sign of(qsizetype r, bool styledOnly = false)
        {
            if (!given(r))
                return {};
            const QStringList& line = m_records[r];
            Sign styled = commaSign(line, r, true);
            if (!styled.written.isEmpty() || styledOnly) {
                styled.styled = !styled.written.isEmpty();
                return styled;
            }
            const QList<TextImportSplitValue>& blankLed = m_signs->blankLed;
            for (qsizetype j = m_blankLed; j < blankLed.size() && blankLed[j].record == r; ++j) {
                const qsizetype before = blankLed[j].value - 1;
                if (before < line.size() && m_fits.kind(before) == ImportFieldKind::Text
                    && std::any_of(line[before].begin(), line[before].end(), [](QChar c) { return c.isLetter(); }))
                    return {blankLed[j].written, false, blankLed[j].value};
            }
            return commaSign(line, r, false);
        }

        // Whether a mark of the layout at value `from` of record `r` or after it holds a
        // number's text (one the amount kind reads, a digit in it: "234.56", "1"): what a
        // split puts there from the value before it. A mark takes any text, but neither a
        // person nor a spreadsheet's cell of a mark writes a number's digits into it.
        bool numberInAMark(qsizetype r, qsizetype from = 0) const
        {
            const QStringList& line = m_records[r];
            for (const qsizetype m : m_marks) {
                if (m < from || m >= line.size())
                    continue;
                const QString& value = line[m];
                if (std::any_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); }) && readsAsAmount(value))
                    return true;
            }
            return false;
        }
        // Whether the split the sign of record `r` shows puts a number's text into a mark.
        bool movesANumberIntoAMark(qsizetype r, const Sign& sign) const
        {
            return !sign.written.isEmpty() && numberInAMark(r, sign.from);
        }

    private:
        // The amount a run of commas of record `r` split, as the line writes it, of the
        // runs against the line's style or of the others; none where the kind reads none.
        Sign commaSign(const QStringList& line, qsizetype r, bool styled)
        {
            const QList<TextImportCommas>& commas = m_signs->commas;
            for (qsizetype j = m_commas; j < commas.size() && commas[j].record == r; ++j) {
                if (commas[j].styled != styled)
                    continue;
                const qsizetype end = std::min(commas[j].value + commas[j].commas, line.size());
                for (qsizetype k = commas[j].value; k < end; ++k) {
                    if (!amountField(m_fits, k - 1) || !readsAsOne(line[k - 1], line[k], m_written))
                        continue;
                    const qsizetype from = k;
                    // The groups of a larger amount after the first ("12,345,678.90").
                    for (; k + 1 < end && readsAsOne(m_written, line[k + 1], m_longer); ++k)
                        std::swap(m_written, m_longer);
                    return {m_written, false, from};
                }
            }
            return {};
        }

        // Whether the amount kind reads `before`, a comma and `after` as one amount, the
        // text it reads laid out in `written`.
        bool readsAsOne(const QString& before, const QString& after, QString& written) const
        {
            written.resize(0);
            written.append(before).append(QLatin1Char(',')).append(after);
            return readsAsAmount(written);
        }
        // Whether a text is an amount's: one the amount kind reads, or one it reads with the
        // minus sign an account writes after the amount ("1,234.56-") put before it. No
        // amount of the import is stored so; a split one shows its sign all the same.
        bool readsAsAmount(const QString& text) const
        {
            if (m_amount.reads(text))
                return true;
            if (!text.endsWith(QLatin1Char('-')) && !text.endsWith(QChar(0x2212)))
                return false;
            m_minusFirst.resize(0);
            m_minusFirst.append(text.back()).append(QStringView(text).chopped(1));
            return m_amount.reads(m_minusFirst);
        }

        const QList<QStringList>& m_records;
        const ImportFieldFits& m_fits;
        const TextRowsTakenOut* m_signs;
        const AmountKind m_amount;
        // The marks of the layout, in order.
        QList<qsizetype> m_marks;
        qsizetype m_blankLed = 0;
        qsizetype m_commas = 0;
        QString m_written;
        QString m_longer;
        mutable QString m_minusFirst;
    };

    // How a line stands in the evidence: it says nothing (it holds no value, or it is judged
    // alone: a line the file's encoding could not read, one that opens a qualifier that does
    // not close, one read with a quote), it says how the file was written (no sign), it shows
    // a sign to judge, one that writes the layout's count shows one to judge but for the mirror
    // sign, or it is named by the mirror sign.
    enum class Witness : quint8 { None, Clean, Signed, SignedAtTheLayout, Named };

    // The lines that show a sign, judged by those that do not (the class comment says how).
    void judgeSigns(const QList<QStringList>& records, const ImportFieldFits& fits, const TextRowsTakenOut& signs)
    {
        QList<Witness> witnesses(records.size(), Witness::None);
        // Whether every line that says anything writes one count, and one of them the
        // reader gave nothing to judge.
        bool oneCount = true;
        bool cleanGiven = false;
        qsizetype written = -1;
        {
            const auto listed = [](const QList<qsizetype>& list) { return list.isEmpty() ? nullptr : &list; };
            ListedRecords unclosed(listed(signs.unclosed));
            ListedRecords undecoded(listed(signs.undecoded));
            ListedRecords quoted(listed(signs.quoted));
            // A line judged alone is judged as it stands, and the mirror sign names a line
            // whatever the others write: both are asked here, once.
            SignsShown given(records, fits, m_fields, &signs);
            for (qsizetype r = 0; r < records.size(); ++r) {
                const QStringList& line = records[r];
                const bool toJudge = given.given(r);
                const bool atTheLayout = toJudge && count(line) == m_fields;
                if (!holdsValues(line) || unclosed.holds(r) || undecoded.holds(r) || quoted.holds(r)) {
                    if (toJudge)
                        name(r, given.of(r, atTheLayout));
                    continue;
                }
                if (!toJudge)
                    witnesses[r] = Witness::Clean;
                else if (!atTheLayout)
                    witnesses[r] = Witness::Signed;
                else
                    witnesses[r] = name(r, given.of(r, true)) ? Witness::Named : Witness::SignedAtTheLayout;
                cleanGiven = cleanGiven || !toJudge;
                oneCount = oneCount && (written < 0 || line.size() == written);
                written = line.size();
            }
        }
        SignsShown shown(records, fits, m_fields, &signs);
        if (oneCount)
            judgeOneCount(records, witnesses, cleanGiven, written, shown);
        else
            judgeByRuns(records, witnesses, shown);
    }

    // The trailing delimiters of the lines without a sign, against the runs of one count they
    // stand in: whether a line's trailing delimiters are the way a person typed it rather than
    // the width of a spreadsheet's rows. A spreadsheet writes each row of a chunk (its used
    // range) to the chunk's count, which one of its rows fills with a value: a line that writes
    // delimiters after its last value where no line without a sign of its run fills that
    // count, one final delimiter (a person's own style, line by line), or several where no
    // line of the run fills it at all, shows a person's typing.
    struct RunFill {
        bool byClean = false;   // a line without a sign fills the run's count
        bool byAny = false;     // a line fills it, a line that shows a sign included
    };
    bool typedTrailingDelimiters(qsizetype written, qsizetype held, const RunFill& fill) const
    {
        return written < m_fields && written > held && !fill.byClean && (written == held + 1 || !fill.byAny);
    }

    // Every line that says anything writes one count (`written`, on every line as a
    // spreadsheet's used range, or every line typed alike): a line that shows a sign is taken
    // as written where a line without one says so, and so, judged alone, where it writes the
    // layout's count; named where the lines without a sign show a person's typing, or where
    // its split puts a number's text into a mark. The lines are asked for their signs in full
    // only until one shows none, and where a mark holds a number's text.
    void judgeOneCount(const QList<QStringList>& records, const QList<Witness>& witnesses, bool cleanGiven,
                       qsizetype written, SignsShown& shown)
    {
        // Whether a line the reader gave nothing fills the count, and what the others write
        // after their last values.
        RunFill fill;
        bool finalDelimiter = false;
        bool trailing = false;
        for (qsizetype r = 0; r < records.size() && !fill.byClean; ++r) {
            if (witnesses[r] != Witness::Clean)
                continue;
            const qsizetype held = heldValues(records[r]);
            fill.byClean = held == written;
            finalDelimiter = finalDelimiter || held + 1 == written;
            trailing = true;
        }
        fill.byAny = fill.byClean;
        // A line the reader gave something that shows no sign in full is one without a sign.
        if (trailing && !fill.byClean) {
            // A walk of its own, before the judge's.
            SignsShown asked = shown;
            for (qsizetype r = 0; r < records.size() && !fill.byClean; ++r) {
                if ((witnesses[r] == Witness::Signed || witnesses[r] == Witness::SignedAtTheLayout)
                    && heldValues(records[r]) == written) {
                    fill.byAny = true;
                    fill.byClean = asked.of(r).written.isEmpty();
                }
            }
        }
        const bool typed = written < m_fields && trailing && !fill.byClean && (finalDelimiter || !fill.byAny);
        bool clean = cleanGiven;
        QList<std::pair<qsizetype, Sign>> pending;
        for (qsizetype r = 0; r < records.size(); ++r) {
            if (witnesses[r] != Witness::Signed && witnesses[r] != Witness::SignedAtTheLayout)
                continue;
            if (typed) {
                name(r, shown.of(r));
                continue;
            }
            // A line of the layout's count was asked for the mirror sign already.
            const bool atTheLayout = witnesses[r] == Witness::SignedAtTheLayout;
            if (clean || atTheLayout) {
                if (!atTheLayout && name(r, shown.of(r, true)))
                    continue;
                if (shown.numberInAMark(r)) {
                    const Sign full = shown.of(r);
                    if (shown.movesANumberIntoAMark(r, full))
                        name(r, full);
                }
                continue;
            }
            Sign sign = shown.of(r);
            if (sign.written.isEmpty())
                clean = true;
            else
                pending.append({r, std::move(sign)});
        }
        for (const auto& [r, sign] : std::as_const(pending)) {
            if (!clean || sign.styled || shown.movesANumberIntoAMark(r, sign))
                name(r, sign);
        }
    }

    // The lines that write counts of their own or in runs: every line asked in full, those
    // that show no sign say how the file was written (the class comment says how).
    void judgeByRuns(const QList<QStringList>& records, QList<Witness>& witnesses, SignsShown& shown)
    {
        QList<std::pair<qsizetype, Sign>> signsShown;
        for (qsizetype r = 0; r < records.size(); ++r) {
            if (witnesses[r] != Witness::Signed && witnesses[r] != Witness::SignedAtTheLayout)
                continue;
            Sign sign = shown.of(r);
            if (sign.written.isEmpty())
                witnesses[r] = Witness::Clean;
            else
                signsShown.append({r, std::move(sign)});
        }
        // The lines without a sign in order, each with its count, the values it holds, and
        // the run of lines of one count it stands in.
        struct CleanLine {
            qsizetype r;
            qsizetype written;
            qsizetype held;
            qsizetype run;
        };
        struct Run {
            qsizetype written;
            qsizetype lines;   // but those that end with one final delimiter, a line's own style
            RunFill fill;
        };
        QList<CleanLine> clean;
        QList<Run> runs;
        for (qsizetype r = 0; r < records.size(); ++r) {
            if (witnesses[r] != Witness::Clean)
                continue;
            const qsizetype written = records[r].size();
            const qsizetype held = heldValues(records[r]);
            if (runs.isEmpty() || runs.last().written != written)
                runs.append({written, 0, {}});
            Run& run = runs.last();
            run.lines += written - held != 1;
            run.fill.byClean = run.fill.byClean || held == written;
            run.fill.byAny = run.fill.byAny || held == written;
            clean.append({r, written, held, runs.size() - 1});
        }
        // A line that shows a sign fills the run it stands in or beside where it writes and
        // holds that run's count.
        qsizetype next = 0;
        for (const auto& [r, sign] : std::as_const(signsShown)) {
            while (next < clean.size() && clean[next].r < r)
                ++next;
            const qsizetype written = records[r].size();
            if (heldValues(records[r]) != written)
                continue;
            for (const qsizetype k : {next - 1, next}) {
                if (k >= 0 && k < clean.size() && runs[clean[k].run].written == written)
                    runs[clean[k].run].fill.byAny = true;
            }
        }
        bool typed = false;
        // Whether every line stops at its last value, with or without one final delimiter:
        // the lines of a person who types counts of their own.
        bool ownCounts = true;
        for (const CleanLine& line : std::as_const(clean)) {
            typed = typed || typedTrailingDelimiters(line.written, line.held, runs[line.run].fill);
            ownCounts = ownCounts && line.written - line.held <= 1;
        }
        next = 0;
        for (const auto& [r, sign] : std::as_const(signsShown)) {
            const qsizetype written = records[r].size();
            bool asWritten = false;
            if (sign.styled || typed || shown.movesANumberIntoAMark(r, sign)) {
                asWritten = false;
            } else if (clean.isEmpty()) {
                asWritten = count(records[r]) == m_fields;
            } else if (runs.size() == 1) {
                asWritten = written == runs.first().written && runs.first().lines > 1;
            } else if (!ownCounts) {
                // The chunk the line stands in: the nearest lines without a sign before and
                // after it, a run of at least two lines of that count.
                while (next < clean.size() && clean[next].r < r)
                    ++next;
                const auto chunk = [&](qsizetype k) {
                    return k >= 0 && k < clean.size() && runs[clean[k].run].lines > 1 ? clean[k].written : qsizetype(-1);
                };
                const qsizetype before = next > 0 ? clean[next - 1].written : -1;
                const qsizetype after = next < clean.size() ? clean[next].written : -1;
                asWritten = (written == chunk(next - 1) || written == chunk(next)) && written - 1 != before
                            && written - 1 != after;
            }
            if (!asWritten)
                m_delimiterInside.insert(r, sign.written);
            else if (written > m_fields)
                m_signTakenAsWritten.insert(r);
        }
    }

    // Names the line at `r` by its sign, where it shows one.
    bool name(qsizetype r, const Sign& sign)
    {
        if (sign.written.isEmpty())
            return false;
        m_delimiterInside.insert(r, sign.written);
        return true;
    }

    // The file's own trailing delimiters (the class comment says how), and whether lines
    // that fill the layout's last field end with a final delimiter of their own: two lines
    // without a sign fill it at least, one of them with one delimiter after it (typed by hand,
    // a final delimiter on some lines), where a single line whose last value lands there may
    // be one a delimiter moved on.
    void readTrailingDelimiters(const QList<QStringList>& records, const ImportFieldFits& fits,
                                const TextRowsTakenOut* signs)
    {
        // A line that shows a sign may be one a delimiter moved on, to the layout's count or
        // past it: it counts for none, so that a file whose every line is such a line, a
        // single line typed by hand among them, allows no trailing delimiters.
        struct Reaching {
            qsizetype r;
            qsizetype past;   // the values it writes past the layout
            bool fills;       // its last value in the layout's last field
        };
        QHash<qsizetype, qsizetype> linesByPast;
        // The lines without a sign that hold values, by the count each writes.
        QHash<qsizetype, qsizetype> linesByCount;
        qsizetype filling = 0;
        bool finalDelimiter = false;
        const auto vote = [&](const Reaching& line) {
            ++linesByPast[line.past];
            ++linesByCount[m_fields + line.past];
            if (line.fills) {
                ++filling;
                finalDelimiter = finalDelimiter || line.past == 1;
            }
        };
        SignsShown shown(records, fits, m_fields, signs);
        // A walk of its own for the lines the reader gave something to judge.
        SignsShown asked = shown;
        QList<Reaching> given;
        for (qsizetype r = 0; r < records.size(); ++r) {
            const QStringList& line = records[r];
            if (line.size() < m_fields) {
                if (holdsValues(line) && !shown.given(r))
                    ++linesByCount[line.size()];
                continue;
            }
            const qsizetype held = heldValues(line);
            if (held > m_fields)
                continue;
            const Reaching reaching{r, line.size() - m_fields, held == m_fields};
            if (shown.given(r))
                given.append(reaching);
            else
                vote(reaching);
        }
        // Those lines are asked for their signs only where their votes could change what the
        // others decide: a vote for another count, or the final delimiter after the layout.
        const qsizetype most = mostVoted(linesByPast);
        const bool byTheOthers = filling > 1 && finalDelimiter;
        qsizetype withGiven = filling;
        bool finalWithGiven = finalDelimiter;
        bool ask = false;
        for (const Reaching& line : std::as_const(given)) {
            ask = ask || line.past != most;
            withGiven += line.fills;
            finalWithGiven = finalWithGiven || (line.fills && line.past == 1);
        }
        if (ask || (withGiven > 1 && finalWithGiven) != byTheOthers) {
            for (const Reaching& line : std::as_const(given)) {
                if (asked.of(line.r).written.isEmpty())
                    vote(line);
            }
        } else {
            // They write the count most lines write past the layout.
            for (const Reaching& line : std::as_const(given))
                ++linesByCount[m_fields + line.past];
        }
        m_finalDelimiterAfterTheLayout = filling > 1 && finalDelimiter;
        m_ownDelimiters = mostVoted(linesByPast);
        // The lines write counts of their own where any one of them left out, the others
        // still write more than one: a single line of another count than all the others may
        // be one a delimiter moved on.
        qsizetype fewest = records.size();
        for (auto it = linesByCount.cbegin(); it != linesByCount.cend(); ++it)
            fewest = std::min(fewest, it.value());
        m_countsOfTheirOwn = linesByCount.size() > 2 || (linesByCount.size() == 2 && fewest > 1);
    }

    // The count most lines vote for, the fewer where as many vote for one as for another;
    // none without a vote.
    static qsizetype mostVoted(const QHash<qsizetype, qsizetype>& linesByPast)
    {
        qsizetype most = 0;
        qsizetype lines = 0;
        for (auto it = linesByPast.cbegin(); it != linesByPast.cend(); ++it) {
            if (it.value() > lines || (it.value() == lines && it.key() < most)) {
                most = it.key();
                lines = it.value();
            }
        }
        return most;
    }

    qsizetype m_fields;
    qsizetype m_ownDelimiters = 0;
    bool m_finalDelimiterAfterTheLayout = false;
    // Whether the lines without a sign write counts of their own (readTrailingDelimiters).
    bool m_countsOfTheirOwn = false;
    QHash<qsizetype, QString> m_delimiterInside;
    // The lines past the layout that show a sign and are taken as written.
    QSet<qsizetype> m_signTakenAsWritten;
};

// How a file's lines make its records, each line judged by its own values and by their
// fit to the fields of the form's layout; only a sign of a delimiter inside a value is
// judged by the file's other lines (TextLineEvidence). A line that holds every field is a
// record of its own. Lines are joined into one record, a
// line end having cut it, only where the joined record holds no values past the layout and
// its TIN in the TIN's place, its values fit the layout field by field (holding every
// field, the values the line ends cut; short of it, every one), and the lines are no
// records of their own each (the second with a TIN where a record holds one, both fitting
// alone); a record that fits alone takes no lines at the file's end that only lengthen its
// last value (a footer). Any other line is judged alone, so a sound record is never
// refused for its neighbour's fault, and a footer is named on its own. A line whose own
// values show a delimiter inside a value (TextLineEvidence) is neither the rest of the
// record before it nor the start of one the next line ends.
class TextRecordShape {
public:
    // `alone`: the lines judged alone whatever their neighbours hold (a line the file's
    // encoding could not read, one that opens a value that does not close); `signs`: the
    // values the reader found led by a blank and the commas after an amount it found
    // written right against the values beside them.
    TextRecordShape(const QList<QStringList>& records, const ImportFieldFits& fits, qsizetype fields,
                    qsizetype tinColumn, qsizetype standInColumn, const QSet<qsizetype>& alone,
                    const TextRowsTakenOut* signs)
        : m_records(records), m_fits(fits), m_fields(fields), m_tinColumn(tinColumn), m_standInColumn(standInColumn),
          m_alone(alone), m_lastWithValues(lastLineWithValues(records)), m_evidence(records, fits, fields, signs)
    {
    }

    // Where the line at `index` shows a delimiter inside a value: that value as the line
    // writes it ("12 ELM ST, APT 4"); empty for any other.
    QString delimiterInside(qsizetype index) const { return m_evidence.delimiterInside(index); }

    qsizetype fields() const { return m_fields; }
    // Whether a record holds more values than the layout has fields: text past them, or
    // any value, empty ones included, past those the file's lines end with as delimiters
    // of their own (TextLineEvidence). A delimiter inside a value has moved the values after
    // it on, its last one past the layout. `index` is the record's line, -1 for lines joined
    // into one record.
    bool textPast(const QStringList& values, qsizetype index = -1) const { return valuesIn(values, index) > m_fields; }
    // The values a record holds as the layout counts them (TextLineEvidence).
    qsizetype valuesIn(const QStringList& values, qsizetype index = -1) const { return m_evidence.held(values, index); }
    // Whether the values fit the layout field by field.
    bool fitsLayout(const QStringList& values, qsizetype index = -1) const
    {
        return !textPast(values, index) && m_fits.firstMisfit(values) < 0;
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
        // A line whose own values show a delimiter inside a value is named for it alone:
        // the line after it is never taken for the rest of its record.
        if (m_tinColumn < 0 || full(line) || !holdsValues(line) || m_alone.contains(first)
            || m_evidence.showsDelimiterInside(first))
            return first + 1;
        const bool withTin = holdsTin(line);
        qsizetype end = first + 1;
        const QStringList* record = &line;
        while (end < m_records.size()) {
            const QStringList& next = m_records[end];
            // A line that holds every field is a record of its own, unless it follows
            // the start of a record that ends before its TIN; so is a line whose own values
            // show a delimiter inside a value.
            if (!holdsValues(next) || m_alone.contains(end) || m_evidence.showsDelimiterInside(end)
                || (full(next) && (withTin || end > first + 1)))
                break;
            if (!joins(*record, next, first, end, withTin))
                break;
            joined = joinedLines(m_records, first, end + 1);
            record = &joined;
            ++end;
        }
        // A record that fits alone, whose next lines only lengthen its last value and are
        // the file's last lines with a value, ends there: those lines are a footer.
        if (end > first + 1 && withTin && joined.size() == line.size() && fitsLayout(line, first) && lastWithValues(end - 1))
            return first + 1;
        return end;
    }

private:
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
    // `end`: the record they make fits the layout field by field, with no text past it
    // and its TIN in the TIN's place once it reaches it.
    bool joins(const QStringList& record, const QStringList& next, qsizetype first, qsizetype end, bool withTin) const
    {
        // The values the line ends cut, joined again, fit where they stand.
        if (!cutValuesFit(first, end, next))
            return false;
        // Two lines that are each a record that fits on its own are two records, however
        // many values they hold together.
        if (withTin && holdsTin(next) && fitsLayout(record, end == first + 1 ? first : -1) && fitsLayout(next, end))
            return false;
        QStringList joined = record;
        joined.last() += next.first();
        joined.append(next.mid(1));
        if (textPast(joined) || (joined.size() > m_tinColumn && !holdsTin(joined)))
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
    qsizetype m_lastWithValues;
    TextLineEvidence m_evidence;
};

// Why a record of a text file cannot be imported as it stands, with the message that names
// its lines where it stands for several and the value that does not fit its field; all
// empty for a record that can (a control character of its own is the stage's to find).
struct TextRecordVerdict {
    QString reason;
    QString message;
    ImportMisfit misfit;
};

// The judge of each record of a text file: the lines its reader names (a line the file's
// encoding could not read, one that opens a value that does not close, one read without a
// qualifier that holds a quote, a value led by a blank), the record's shape, the fit of its
// values, its TIN and its recipient's name.
class TextRecordJudge {
public:
    TextRecordJudge(const QList<QStringList>& records, const TextStagingFields& staging, const ImportFieldFits& fits,
                    const TextRowsTakenOut* takenOut, const ImportForm* form);

    // Whether the record at `index` is judged alone, whatever the lines after it hold.
    bool alone(qsizetype index) { return m_undecoded.holds(index) || m_unclosed.holds(index); }
    // The end of the record that starts at `index`, `joined` holding it where it stands
    // for several lines (TextRecordShape::recordEnd).
    qsizetype recordEnd(qsizetype index, QStringList& joined) const { return m_shape.recordEnd(index, joined); }
    // The verdict on the record `whole` of the lines from `index` to before `end`; asked
    // once for each record, in order.
    TextRecordVerdict judge(qsizetype index, qsizetype end, const QStringList& whole);

private:
    // "Lines 2-3 may be one cut record, TIN on 2 only: not imported".
    TextRecordVerdict cutRecord(qsizetype index, qsizetype end) const;
    // Where a record read without a qualifier holds a quote: the value a program wrote in
    // quotes keeps them, and a delimiter inside it has split it.
    QString quoteIn(const QStringList& whole) const;
    // The rest of a line's faults: a control character outranks them all (the stage finds
    // it); then a line that stops before its TIN, a value that does not fit its field, a
    // line without a TIN or without a name of its recipient. Without the form the layout
    // does not say where the names stand.
    TextRecordVerdict valuesOf(const QStringList& whole) const;
    QString nameIn(const QStringList& record, int name) const;
    qint64 lineOf(qsizetype index) const
    {
        return m_takenOut ? m_takenOut->lines.value(index, index + 1) : qint64(index + 1);
    }

    const QList<QStringList>& m_records;
    const TextStagingFields& m_staging;
    const ImportFieldFits& m_fits;
    const TextRowsTakenOut* m_takenOut;
    ImportTextColumns m_textColumns;
    qsizetype m_tinColumn;
    QSet<qsizetype> m_alone;
    TextRecordShape m_shape;
    // Where a record gives its recipient's first name, last name and second name line.
    const StagedRecipientFields* m_recipient;
    qsizetype m_nameColumns[3];
    ListedRecords m_unclosed;
    ListedRecords m_undecoded;
    ListedRecords m_withQuote;
};

// The lines judged alone whatever their neighbours hold.
QSet<qsizetype> linesAlone(const TextRowsTakenOut* takenOut)
{
    QSet<qsizetype> alone;
    if (takenOut) {
        for (const QList<qsizetype>* listed : {&takenOut->unclosed, &takenOut->undecoded})
            alone.unite(QSet<qsizetype>(listed->begin(), listed->end()));
    }
    return alone;
}

// The place of the layout's field that holds a record's TIN, or of the form's stand-in
// for it; -1 without a list to take a record out on, which then judges no TIN.
qsizetype tinColumnOf(const TextStagingFields& staging, const ImportForm* form, const TextRowsTakenOut* takenOut)
{
    return takenOut ? staging.names.indexOf(textTinField(staging, form)) : -1;
}
qsizetype standInColumnOf(const TextStagingFields& staging, const ImportForm* form, const TextRowsTakenOut* takenOut)
{
    return takenOut && form && !form->tinStandIn.isEmpty() ? staging.names.indexOf(form->tinStandIn) : -1;
}

TextRecordJudge::TextRecordJudge(const QList<QStringList>& records, const TextStagingFields& staging,
                                 const ImportFieldFits& fits, const TextRowsTakenOut* takenOut, const ImportForm* form)
    : m_records(records), m_staging(staging), m_fits(fits), m_takenOut(takenOut),
      m_textColumns(takenOut ? takenOut->textColumns : ImportTextColumns()), m_tinColumn(tinColumnOf(staging, form, takenOut)),
      m_alone(linesAlone(takenOut)),
      m_shape(records, fits, staging.names.size(), m_tinColumn, standInColumnOf(staging, form, takenOut), m_alone,
              takenOut),
      m_recipient(form ? (form->errorListFields ? &*form->errorListFields : &form->staged) : nullptr),
      m_nameColumns{m_recipient ? staging.names.indexOf(m_recipient->firstName) : -1,
                    m_recipient ? staging.names.indexOf(m_recipient->lastName) : -1,
                    m_recipient ? staging.names.indexOf(m_recipient->name2) : -1},
      m_unclosed(takenOut ? &takenOut->unclosed : nullptr), m_undecoded(takenOut ? &takenOut->undecoded : nullptr),
      m_withQuote(takenOut ? &takenOut->quoted : nullptr)
{
}

TextRecordVerdict TextRecordJudge::judge(qsizetype index, qsizetype end, const QStringList& whole)
{
    TextRecordVerdict verdict;
    const bool unreadable = m_undecoded.holds(index);
    const bool opensUnclosed = m_unclosed.holds(index);
    const bool withQuote = m_withQuote.holds(index);
    const QString inside = m_shape.delimiterInside(index);
    if (unreadable)
        verdict.reason = QStringLiteral("holds bytes that are not text");
    else if (opensUnclosed)
        verdict.reason = QStringLiteral("opens a quote not closed on its line");
    else if (end > index + 1)
        verdict = cutRecord(index, end);
    else if (withQuote)
        verdict.reason = quoteIn(whole);
    else if (!inside.isEmpty())
        verdict.reason = QStringLiteral("may hold a delimiter in '") + inside + QLatin1Char('\'');
    else if (m_shape.textPast(whole, index))
        verdict.reason =
            QStringLiteral("holds %1 values for %2 fields").arg(m_shape.valuesIn(whole, index)).arg(m_shape.fields());
    else
        verdict = valuesOf(whole);
    return verdict;
}

TextRecordVerdict TextRecordJudge::cutRecord(qsizetype index, qsizetype end) const
{
    // That a line end cut the record is only likely: the message names every line it
    // leaves with and says what is known, where the TIN stands.
    TextRecordVerdict verdict;
    const QString first = QString::number(lineOf(index));
    verdict.reason = m_shape.holdsTin(m_records[index]) ? QStringLiteral("may be one cut record, TIN on %1 only").arg(first)
                                                        : QStringLiteral("may be one cut record, no TIN on %1").arg(first);
    verdict.message = QStringLiteral("Lines ") + first + QLatin1Char('-') + QString::number(lineOf(end - 1))
                      + QLatin1Char(' ') + verdict.reason + QStringLiteral(": not imported");
    return verdict;
}

QString TextRecordJudge::quoteIn(const QStringList& whole) const
{
    const auto at =
        std::find_if(whole.begin(), whole.end(), [](const QString& value) { return value.contains(kTextImportQuote); });
    const qsizetype k = at - whole.begin();
    return k < m_staging.names.size() ? QStringLiteral("holds a quote in ") + m_staging.names[k]
                                      : QStringLiteral("holds a quote");
}

TextRecordVerdict TextRecordJudge::valuesOf(const QStringList& whole) const
{
    TextRecordVerdict verdict;
    const bool holdsTin = m_tinColumn >= 0 && m_shape.holdsTin(whole);
    const bool judged = m_tinColumn >= 0 && (holdsTin || holdsValues(whole));
    if (judged && !holdsTin && m_shape.endsBeforeTin(whole))
        verdict.reason = QStringLiteral("holds only part of a record");
    else
        verdict.misfit = m_fits.firstMisfitOf(whole);
    if (judged && verdict.reason.isEmpty() && verdict.misfit.isEmpty() && (m_recipient || !holdsTin))
        verdict.reason = ImportRecipientRowFault(holdsTin, nameIn(whole, 0), nameIn(whole, 1), nameIn(whole, 2));
    if (!verdict.reason.isEmpty() && !ImportRowFault(whole, m_textColumns).isEmpty())
        verdict.reason.clear();
    return verdict;
}

QString TextRecordJudge::nameIn(const QStringList& record, int name) const
{
    const qsizetype k = m_nameColumns[name];
    return k >= 0 && k < record.size() ? record[k].trimmed() : QString();
}

// The statement that stages one record of a text file: the layout's fields bound in order,
// then the year and the payer's key where they are staged, the fields no file of the form
// carries as the empty text.
struct TextInsert {
    QString sql;
    QStringList bound;      // the fields bound, in order
    QVariantList more;      // the values every record is staged with after its own
};

TextInsert textInsert(const TextStagingFields& staging, const QString& stagingTable, std::optional<qint64> payerKey,
                      const QString& year)
{
    TextInsert insert;
    QStringList names;
    QStringList marks;
    for (const QString& name : staging.names) {
        names.append(Bracket(name));
        marks.append(QStringLiteral("?"));
    }
    if (!staging.yearField.isEmpty()) {
        names.append(Bracket(staging.yearField));
        marks.append(QStringLiteral("?"));
        insert.more.append(year);
    }
    if (payerKey) {
        if (staging.table->PayerKeyColumn.isEmpty())
            throw ImportFailure(QStringLiteral("Open ") + stagingTable);
        names.append(Bracket(staging.table->PayerKeyColumn));
        marks.append(QStringLiteral("?"));
        insert.more.append(*payerKey);
    }
    insert.bound = names;
    for (const QString& name : staging.notCarried) {
        names.append(Bracket(name));
        marks.append(QStringLiteral("''"));
    }
    insert.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(Bracket(staging.table->name()), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return insert;
}

// The values a record is staged with. A record that fits is staged as it stands, each
// mark in its stored form and a value written wider than its field in the form its kind
// gives it (ImportFieldFits::staged), and with `stored` every value of the form's columns
// in its stored form, a missing one as the empty text; no value of it is cut. A record
// taken out is cut to the fields' widths, to be read back for its error row, which shows
// the values as the line holds them, never in the stored forms the clean-up would make of
// them (a TIN "APPLIED FOR", a mark "X").
class TextRecordValues {
public:
    TextRecordValues(const TextStagingFields& staging, const ImportFieldFits& fits, const ImportForm* form,
                     const TextRowForms* stored, const QVariantList& more);

    // Stages `record` with `insert`; `asHeld` for a record taken out.
    void stage(ImportRows& insert, const QStringList& record, bool asHeld);

private:
    QString valueAt(const QStringList& record, qsizetype k, bool asHeld) const;
    QString plainAt(const QStringList& record, qsizetype k, bool asHeld) const
    {
        const QString value = valueAt(record, k, asHeld);
        return m_quoted[k] ? QuoteForSql(value) : value;
    }

    const TextStagingFields& m_staging;
    const ImportFieldFits& m_fits;
    const ImportForm* m_form;
    const TextRowForms* m_stored;
    qsizetype m_fields;
    qsizetype m_columns;
    // The fields whose apostrophes a sheet's rows of the form stage as double quotes, and
    // the marks, staged in their stored forms: a mark is read whole, never cut.
    QList<bool> m_quoted;
    QList<bool> m_marks;
    QVariantList m_values;
    QVariantList m_more;
    // Staged in stored forms, a record is bound as texts, its amounts as the bytes of
    // their stored forms, the year and the payer's key after them.
    QStringList m_kept;
    ImportStoredAmounts m_amounts;
};

TextRecordValues::TextRecordValues(const TextStagingFields& staging, const ImportFieldFits& fits, const ImportForm* form,
                                   const TextRowForms* stored, const QVariantList& more)
    : m_staging(staging), m_fits(fits), m_form(form), m_stored(stored), m_fields(staging.names.size()),
      m_columns(stored ? std::min(stored->columns, m_fields) : 0), m_quoted(m_fields, false), m_marks(m_fields, false),
      m_values(m_fields), m_more(more), m_amounts(m_columns)
{
    if (form) {
        for (const ImportColumn& column : form->columns) {
            const qsizetype k = staging.names.indexOf(column.field);
            if (k >= 0 && ImportStagesQuoted(*form, column))
                m_quoted[k] = true;
        }
        for (qsizetype k = 0; k < m_fields; ++k)
            m_marks[k] = form->flagFields.contains(staging.names[k]);
    }
    m_values.append(more);
}

QString TextRecordValues::valueAt(const QStringList& record, qsizetype k, bool asHeld) const
{
    if (asHeld)
        return FirstCharacters(record.at(k), m_staging.widths.at(k));
    if (m_marks[k])
        return MarkKind(m_form->flagsTakeAnyText).stored(record.at(k));
    // Staged in stored forms, the value's rule makes its stored form of it whole.
    return m_stored && k < m_columns ? record.at(k) : m_fits.staged(k, record.at(k));
}

void TextRecordValues::stage(ImportRows& insert, const QStringList& record, bool asHeld)
{
    if (m_stored && !asHeld) {
        m_kept.resize(m_columns);
        for (qsizetype k = 0; k < m_columns; ++k) {
            const QStringView cell = k < record.size() ? QStringView(record.at(k)) : QStringView();
            // An amount is laid out whole: the fit judged its stored form against its width.
            if (!m_amounts.take(m_stored->rules, k, cell))
                m_kept[k] = k >= record.size() ? QString(QLatin1String("")) : plainAt(record, k, asHeld);
        }
        for (qsizetype k = 0; k < m_columns; ++k) {
            if (!m_amounts.taken(k))
                m_stored->rules.applyTo(k, m_kept[k]);
        }
        // A field the record lacks is the empty text the clean-up's null pass would have
        // made of it, as a sheet's missing cell is.
        for (qsizetype k = m_columns; k < m_fields; ++k)
            m_kept.append(k < record.size() ? valueAt(record, k, asHeld) : QString(QLatin1String("")));
        m_amounts.run(insert, m_kept, m_more);
        return;
    }
    // A field the record lacks is null.
    for (qsizetype k = 0; k < m_fields; ++k)
        m_values[k] = k >= record.size() ? QVariant() : QVariant(plainAt(record, k, asHeld));
    insert.run(m_values);
}

// The fit of each field of the layout: with the form, its width and its kind as a text
// file's values are held to them; without, its width alone.
ImportFieldFits textFieldFits(DBObj& db, const TextStagingFields& staging, const ImportForm* form)
{
    return form ? ImportFieldFits(db, *form, staging.names, staging.widths, ImportFitRoute::TextFile)
                : ImportFieldFits(staging.names, staging.widths);
}

// One insert per record: value k to text field k, NULL where the record has no value k;
// a field no file of the form carries the empty text, the form's year field `year`. A
// value is staged only where it fits its field: a record holding one that does not, or
// that its lines show a delimiter inside a value moved on, named with `takenOut`, is
// staged cut to the fields' widths to be taken out again; without, it fails the stage.
// With `stored` the values of the form's columns take their stored forms. With `takenOut`
// the records it names are staged without their control characters and listed; without,
// the engine refuses a NUL. A record a line end cut short is staged once, whole, and
// leaves under its first line; any other line is judged alone.
void stageRecords(DBObj& db, const QString& stagingTable, const QList<QStringList>& records,
                  std::optional<qint64> payerKey, const TextRowForms* stored, const TextRowsTakenOut* takenOut,
                  const ImportForm* form, const QString& year)
{
    const TextStagingFields staging = textStagingFields(stagingTable, form);
    if (!staging.table)
        throw ImportFailure(QStringLiteral("Open ") + stagingTable);
    const ImportFieldFits fits = textFieldFits(db, staging, form);
    const TextInsert statement = textInsert(staging, stagingTable, payerKey, year);
    ImportRows insert(db, statement.sql, QStringLiteral("Import text row"));
    std::optional<ImportOwnChecks> ownChecks;
    if (insert.checkAs(staging.table->name(), statement.bound, staging.notCarried))
        ownChecks.emplace(db);
    TextRecordValues values(staging, fits, form, stored, statement.more);
    TextRecordJudge judge(records, staging, fits, takenOut, form);
    ImportRowsToStage toStage(db, takenOut ? takenOut->rows : nullptr,
                              takenOut ? takenOut->textColumns : ImportTextColumns());
    QStringList joined;
    for (qsizetype index = 0; index < records.size(); ++index) {
        const qsizetype end = judge.alone(index) ? index + 1 : judge.recordEnd(index, joined);
        const QStringList& whole = end > index + 1 ? joined : records[index];
        const TextRecordVerdict verdict = judge.judge(index, end, whole);
        const QStringList& record = toStage.row(whole, index, verdict.reason, verdict.message, verdict.misfit);
        values.stage(insert, record, toStage.takingOut());
        toStage.staged();
        index = end - 1;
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
    // The commas after an amount the reader keeps for the stage to judge (TextLineEvidence).
    options.amountFields.clear();
    for (qsizetype k = 0; k < staging.names.size(); ++k) {
        if (form.amountFields.contains(staging.names[k]) || form.wholeNumberFields.contains(staging.names[k])
            || form.shareCountFields.contains(staging.names[k]))
            options.amountFields.append(k);
    }
    // A template filled in and saved as text carries its notes and its headings again.
    options.ownRows = ImportTemplateUnreadRows(ImportTemplateHeadings(form), form.firstDataRow);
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
    ImportStaging staging;
    staging.stage = [&](QList<StagedRowTakenOut>& leaving) {
        // A line that holds a control character or opens a value that does not close, a
        // record a line end cut short and a line that holds only part of one leave alone.
        const TextRowsTakenOut checks{&leaving,      TextImportTextColumns(form), records.unclosed, records.undecoded,
                                      records.lines, records.quoted,              records.blankLed, records.commas};
        run.stagedInStoredForms = StageTextRecordsInStoredForms(db, run, form, records.records, &checks);
        // Every row takes the payer's key as it is staged: a staging table whose key may
        // not be empty (W-2C's) takes no row without it.
        if (!run.stagedInStoredForms)
            StageTextRecords(db, form.stagingTable(), records.records, run.payer.key, &checks, &form, run.year);
        run.stagedForPayerOnly = true;
    };
    staging.what = QStringLiteral("Line");
    staging.number = [&records](qsizetype index) { return records.lines.value(index, index + 1); };
    staging.step = QStringLiteral("Import text row");
    staging.errorsAreRecordsRefused = true;
    return RunStagedImport(db, run, form, staging, prefixes);
}
