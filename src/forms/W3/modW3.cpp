/*
 * Sums a payer's W-2s into the work table TempW3 and carries those totals into the payer's stored
 * W3 rows, or copies stored rows back to TempW3 for showing. Paper and e-file builds run
 * BuildTempW3 first, which empties and refills TempW3, and then KeepW3Row, which pairs its rows
 * with the stored ones and updates, inserts or deletes. CreateW3All and PrepareW3 stop at TempW3
 * and leave W3 alone. TempW3 is shared state: each build or copy begins by emptying it, so it
 * holds the result of the last one. Steps open their own Transaction inside their caller's, so
 * Transaction has to nest, and a failure is returned before the commit is reached.
 */
#include "modW3.h"

#include <QStringList>
#include <QVariantList>

#include "Cents.h"
#include "CopyByName.h"
#include "Prompter.h"
#include "JetErrors.h"

#include <algorithm>
#include <functional>
#include <utility>
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SqlScan.h"
#include "Transaction.h"

namespace {

// The W-3 total of a sum of cents: the empty text for zero, where the rule keeps zero
// totals empty.
QString w3Total(qint64 cents, bool zeroEmpty)
{
    // Zero becomes the empty text only under the rule; otherwise it is written as CentsText spells
    // zero. An amount that is not zero ignores the flag.
    return cents == 0 && zeroEmpty ? QString(QLatin1String("")) : CentsText(cents);
}

// The sum of amount columns of [W2] over the rows, in whole cents, rounded once; 0 over
// no amount.
QString sumCents(const QString& column)
{
    // SQL sums over no rows or over Nulls alone can be Null; ifnull turns that into 0 cents, so
    // the caller can read a plain integer.
    return QStringLiteral("ifnull(SumCents(") + column + QStringLiteral("), 0)");
}

// The exact sum of amounts over the rows as the aggregate's bytes, to go on adding.
ExactAmountSum sumOf(const QVariant& bytes)
{
    // Null counts as a sum with nothing in it. Bytes that do not decode throw, and the catch in
    // BuildTempW3 turns that into a failed build, so a wrong total is not written.
    if (bytes.isNull())
        return ExactAmountSum();
    const std::optional<ExactAmountSum> sum = ExactAmountSum::fromBytes(bytes.toByteArray());
    if (!sum)
        throw DbError(JetError::Overflow, QStringLiteral("Overflow"));
    return *sum;
}

// The SQL form of the ten codes IsDeferredCompensationCode lists; a change to one list belongs in
// the other too, or the summed total and the test of a single code will disagree.
QString deferredCodes()
{
    return QStringLiteral("('D', 'E', 'F', 'G', 'H', 'S', 'Y', 'AA', 'BB', 'EE')");
}

// The employer lines and payer facts a TempW3 row is grouped by, and the TempW3
// columns they fill.
const QStringList& groupSources()
{
    // Paired by position with groupTargets: the second entry, COMPANY.COMP_ID, fills E_FEDID, and
    // COMPANY.OFFICECODE fills ESTAB_NUM. BuildTempW3 also tells the table of an entry by whether
    // it starts with "W2.", so a new entry needs that prefix exactly when it comes from W2.
    static const QStringList sources = {
        QStringLiteral("W2.COMPFEDID"),      QStringLiteral("COMPANY.COMP_ID"),   QStringLiteral("W2.E_NAME"),
        QStringLiteral("W2.E_NAME2"),        QStringLiteral("W2.E_ADDRLN1"),      QStringLiteral("W2.E_ADDRLN2"),
        QStringLiteral("W2.E_CSZ"),          QStringLiteral("COMPANY.TELEPHONE"), QStringLiteral("COMPANY.FAX"),
        QStringLiteral("COMPANY.OFFICECODE"), QStringLiteral("COMPANY.CONTACTNAME"),
        // A payer without an e-mail address has the empty one.
        QStringLiteral("ifnull(COMPANY.EMAIL, '')")};
    return sources;
}

const QStringList& groupTargets()
{
    // Twelve names for the twelve entries of groupSources, in the same order; inserting into one
    // list alone would shift each later value into its neighbour's column.
    static const QStringList targets = {"COMPFEDID", "E_FEDID",   "E_NAME",    "E_NAME2",   "E_ADDRLN1",    "E_ADDRLN2",
                                        "E_CSZ",     "PHONE",     "FAX",       "ESTAB_NUM", "CONTACT_NAME", "EMAIL"};
    return targets;
}

// The summed boxes: [W2] column, TempW3 column.
const QList<std::pair<QString, QString>>& summedBoxes()
{
    // Two pairs differ in name: ALLOC_TIPS goes to ALLOC_TPS and NON_AMT to NON_PLAN. BuildTempW3
    // drops the ADV_EIC pair when the rule leaves box 9 out.
    static const QList<std::pair<QString, QString>> boxes = {
        {"WAGES", "WAGES"},         {"FEDTX_WH", "FEDTX_WH"},   {"SS_WAGES", "SS_WAGES"}, {"SSTX_WH", "SSTX_WH"},
        {"MED_WAGES", "MED_WAGES"}, {"MEDTX_WH", "MEDTX_WH"},   {"SS_TIPS", "SS_TIPS"},   {"ALLOC_TIPS", "ALLOC_TPS"},
        {"ADV_EIC", "ADV_EIC"},     {"DEP_BENF", "DEP_BENF"},   {"NON_AMT", "NON_PLAN"}};
    return boxes;
}

// The TempW3 columns the paper W3 row takes from it, in the order an update sets them.
const QStringList& paperColumns()
{
    // updateW3FromTemp uses this list for e-file rows as well as paper ones. A column missing
    // here, such as CTRL_NO or HIRE_WAGE, keeps what the stored row holds when the row is updated.
    static const QStringList columns = {"TOT_FORMS", "E_NAME",   "E_NAME2",   "E_ADDRLN1",    "E_ADDRLN2", "E_CSZ",
                                        "WAGES",     "FEDTX_WH", "SS_WAGES",  "SSTX_WH",      "MED_WAGES", "MEDTX_WH",
                                        "SS_TIPS",   "ALLOC_TPS", "ADV_EIC",  "DEP_BENF", "NON_PLAN",     "DEF_COMP",  "SICKPAYTX",
                                        "CONTACT_NAME", "EMAIL",  "PHONE",    "FAX",          "ESTAB_NUM", "NONEAPPLY"};
    return columns;
}

bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    // Execute reports success as 0, so the result is turned round here and callers can chain steps
    // with && and ||.
    return db.Execute(sql, params, description) == 0;
}

// The kind-of-payer boxes and the COMPANY.TYPE each stands for; the first three by the
// form number the type begins with.
struct KindBox {
    const char* column;
    const char* text;
    bool prefix;
    // Null for the rows not matched by prefix; kindMarks reads it only where prefix is true.
    const char* fullText = nullptr;   // the whole type of a box matched by prefix
};
// The order matters: kindMarks gives its marks in the order of this table followed by the next
// one, and markKinds reads them back by position.
const KindBox kPayerTypes[] = {
    {"941_CHKBX", "941", true, "941 (Regular)"},
    {"943_CHKBX", "943", true, "943 (Agricultural)"},
    {"944_CHKBX", "944", true, "944 (Annual)"},
    {"MIL_CHKBX", "Military", false},
    {"CT1_CHKBX", "Railroad (CT-1)", false},
    {"942_CHKBX", "Household Employer", false},
    {"MDGVT_CHKBX", "Medicare Govt. Emp.", false},
    {"SICK_CHKBX", "Third-party sick pay", false},
};
const KindBox kEmployerKinds[] = {
    {"NONEAPPLY", "None Apply", false},
    {"501cNonGovt", "501c non-govt.", false},
    {"StateNon501c", "State/local non-501c", false},
    {"State501c", "State/local 501c", false},
    {"FederalGovt", "Federal govt.", false},
};

} // namespace

// Gives the letter stored in the FILING column. All leaves the switch and takes the final return,
// "A". W3FilingOf is the way back, and reads any letter other than P and E as All.
QString W3FilingLetter(W3Filing filing)
{
    switch (filing) {
    case W3Filing::Paper:
        return QStringLiteral("P");
    case W3Filing::Efile:
        return QStringLiteral("E");
    case W3Filing::All:
        break;
    }
    return QStringLiteral("A");
}

// Blanks around the code and its case do not count: " aa " matches AA, while "C" matches nothing.
bool IsDeferredCompensationCode(const QString& code)
{
    static const QStringList codes = {"D", "E", "F", "G", "H", "S", "Y", "AA", "BB", "EE"};
    return codes.contains(code.trimmed(), Qt::CaseInsensitive);
}

// Returns the number of TempW3 rows written, or nullopt on failure. A payer without matching W-2s
// gives 0, which is a success: callers that test the optional itself go on with an empty TempW3,
// and KeepW3Row then deletes the stored rows.
std::optional<int> BuildTempW3(DBObj& db, qint64 payerKey, const W3TotalsRule& rule)
{
    const W3Filing filing = rule.filing;
    try {
        // The DELETE and the inserts share this transaction, so a build that fails midway does not
        // commit an emptied or half-filled table.
        Transaction tx(db);
        if (!run(db, QStringLiteral("DELETE FROM TempW3"), {}, QStringLiteral("Delete TempW3")))
            return std::nullopt;

        // Without box 9, ADV_EIC is neither summed nor named in the INSERT. Updating a W3 row must
        // leave it out under the same flag, or the stored amount would be replaced by a value that
        // was never computed.
        QList<std::pair<QString, QString>> summed;
        for (const auto& [column, target] : summedBoxes()) {
            if (rule.totalsBox9 || target != QLatin1String("ADV_EIC"))
                summed.append({column, target});
        }
        QStringList selected = groupSources();
        // COUNT of a column skips Nulls, so TOT_FORMS is the number of W-2s whose WAGES is not
        // Null.
        selected << QStringLiteral("COUNT(W2.WAGES)");
        for (const auto& [column, target] : summed)
            selected << sumCents(QStringLiteral("W2.") + column);
        QStringList deferred;
        const QStringList codeColumns = {"BX13_COD1", "BX13_COD2", "BX13_COD3", "BX13_COD4"};
        const QStringList amountColumns = {"BX13_AMT1", "BOX13_LN2", "BOX13_LN3", "BOX13_LN4"};
        // Each of the four code boxes is tested with its own amount box. A CASE without ELSE gives
        // Null for other codes: with D 100.00 in the first box and C 50.00 in the second, the
        // aggregate receives 100.00 and three Nulls when the last two boxes are empty.
        for (qsizetype n = 0; n < codeColumns.size(); ++n)
            deferred << QStringLiteral("CASE WHEN W2.") + codeColumns.at(n) + QStringLiteral(" IN ") + deferredCodes()
                            + QStringLiteral(" THEN W2.") + amountColumns.at(n) + QStringLiteral(" END");
        selected << QStringLiteral("AmountSum(") + deferred.join(QStringLiteral(", ")) + QLatin1Char(')');
        // This total is the federal tax withheld on the W-2s marked as sick pay, not their wages.
        selected << QStringLiteral("AmountSum(CASE WHEN W2.SICKPAY = 'X' THEN W2.FEDTX_WH END)");
        QString where = QStringLiteral(" WHERE W2.COMPFEDID = ? AND W2.YEAR = 'X'");
        QVariantList params{payerKey};
        // Paper takes the W-2s with EFILE 'N' and e-file those with 'Y'. All adds no test, so a
        // row with some other value is counted there alone. The extra parameter must follow the
        // payer key, as its mark comes second.
        if (filing != W3Filing::All) {
            where += QStringLiteral(" AND W2.EFILE = ?");
            params << (filing == W3Filing::Paper ? QStringLiteral("N") : QStringLiteral("Y"));
        }
        const QString from = QStringLiteral(" FROM COMPANY INNER JOIN W2 ON COMPANY.COMPANYID = W2.COMPFEDID") + where;

        QList<QVariantList> groups;
        // Both run on across the groups, and each TempW3 row gets the payer's whole figure in
        // DEF_COMP and SICKPAYTX, while the other boxes hold the group's own sums. The inserts
        // therefore have to wait until the last group has been read.
        ExactAmountSum deferredTotal;
        ExactAmountSum sickPayTotal;
        const int sums = int(summed.size());
        const int first = int(groupSources().size());
        // One group's row from the values of `selected`, `value` giving each by its place;
        // false when a total does not hold.
        const auto takeGroup = [&](const std::function<QVariant(int)>& value) {
            // The places follow `selected`: with twelve grouping values and eleven boxes, 0 to 11
            // are the grouping values, 12 the count, 13 to 23 the boxes, 24 the deferred total and
            // 25 the sick pay total. Without box 9 the last two move down to 23 and 24.
            QVariantList row;
            for (int i = 0; i < first; ++i)
                row << value(i);
            row << value(first).toLongLong();
            for (int i = 0; i < sums; ++i)
                row << w3Total(value(first + 1 + i).toLongLong(), rule.zeroTotalsEmpty);
            // The running totals are tested for a value in cents after each group, so the later
            // dereference of cents() has been checked for the same sums.
            if (!deferredTotal.add(sumOf(value(first + 1 + sums))) || !sickPayTotal.add(sumOf(value(first + 2 + sums)))
                || !deferredTotal.cents() || !sickPayTotal.cents())
                return false;
            groups << row;
            return true;
        };

        // A payer's W-2s nearly always carry one employer block, and the payer is one
        // COMPANY row. One pass over the W-2s alone sums them and reads each of their
        // grouping values' least and greatest form, byte for byte, and how many rows hold
        // it: where every row holds the same value, or none does, and the payer's row is
        // the one row of its key, the rows are one group, of that pass and that row.
        // Otherwise they are joined, grouped and summed.
        QStringList totals = selected.mid(first);
        // W2 sources become three columns each in the pass (least, greatest, count); the COMPANY
        // ones, the ifnull expression among them, are read from the payer's row. COLLATE BINARY
        // keeps texts that differ only in case from passing as one value.
        QStringList spread;
        QStringList company;
        for (const QString& source : groupSources()) {
            if (source.startsWith(QLatin1String("W2.")))
                spread << QStringLiteral("MIN(") + source + QStringLiteral(" COLLATE BINARY), MAX(") + source
                              + QStringLiteral(" COLLATE BINARY), COUNT(") + source + QLatin1Char(')');
            else
                company << source;
        }
        const QString w2Only = QStringLiteral(" FROM W2") + where;
        RecordSet pass;
        if (!db.OpenSnap(pass, QStringLiteral("SELECT count(*), ") + spread.join(QStringLiteral(", ")) + QStringLiteral(", ")
                                   + totals.join(QStringLiteral(", ")) + w2Only,
                         params))
            return std::nullopt;
        // LIMIT 2 is enough to tell one payer row from several without reading them all.
        RecordSet payerRows;
        if (!db.OpenSnap(payerRows, QStringLiteral("SELECT ") + company.join(QStringLiteral(", "))
                                        + QStringLiteral(" FROM COMPANY WHERE COMPANYID = ? LIMIT 2"),
                         {payerKey})) {
            db.CloseSnap(pass);
            return std::nullopt;
        }
        const qint64 rows = pass.Value(0).toLongLong();
        const qint64 payers = payerRows.RecordCount();
        // With no payer row this stays true unless the W-2s differ, and the build ends with no
        // groups, just as the inner join would. No W-2s at all also ends here with none, since
        // each count is 0.
        bool oneGroup = payers <= 1;
        for (int w2 = 0; oneGroup && w2 < spread.size(); ++w2) {
            const qint64 holding = pass.Value(3 + 3 * w2).toLongLong();
            // Column 0 is the row count, so source number w2 has its least value at 1 + 3 * w2,
            // its greatest one further and its count after that. Five W-2s of which three hold the
            // same E_NAME2 and two hold Null give a count of 3, not 5, and so are not one group.
            oneGroup = holding == 0 || (holding == rows && pass.Value(1 + 3 * w2) == pass.Value(2 + 3 * w2));
        }
        bool held = true;
        if (rows > 0 && payers == 1 && oneGroup) {
            // Each grouping value from the pass or the payer's row, in the grouping's order.
            QVariantList values;
            int w2 = 0;
            int payerColumn = 0;
            for (const QString& source : groupSources())
                values << (source.startsWith(QLatin1String("W2.")) ? pass.Value(1 + 3 * w2++) : payerRows.Value(payerColumn++));
            // Places below `first` come from the list just built; the rest are moved to where the
            // totals start in the pass. Six W2 sources fill columns 1 to 18, so place 12, the
            // count, is read from column 19. The pass must still be open here, as it is read
            // through this function.
            held = takeGroup([&](int i) { return i < first ? values.value(i) : pass.Value(1 + 3 * int(spread.size()) + i - first); });
        }
        db.CloseSnap(payerRows);
        db.CloseSnap(pass);
        if (!held)
            return std::nullopt;
        if (!oneGroup) {
            // The general case, with the same filter and parameters as the pass. Ordering by the
            // least W-2 rowid makes the order of TempW3 rows repeatable, and KeepW3Row relies on
            // that order when it gives leftover rows to groups.
            RecordSet snap;
            if (!db.OpenSnap(snap, QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + from
                                       + QStringLiteral(" GROUP BY ") + groupSources().join(QStringLiteral(", "))
                                       + QStringLiteral(" ORDER BY MIN(W2.rowid)"),
                             params))
                return std::nullopt;
            for (; held && !snap.IsEOF(); snap.MoveNext())
                held = takeGroup([&](int i) { return snap.Value(i); });
            db.CloseSnap(snap);
            if (!held)
                return std::nullopt;
        }

        // The names must be added in the order the values are: grouping values, count, boxes, then
        // DEF_COMP, HIRE_WAGE and SICKPAYTX, then the optional columns under the same flags as
        // below. HIRE_WAGE has no W-2 sum and is written empty.
        QStringList targets = groupTargets();
        targets << QStringLiteral("TOT_FORMS");
        for (const auto& [column, target] : summed)
            targets << target;
        targets << QStringLiteral("DEF_COMP") << QStringLiteral("HIRE_WAGE") << QStringLiteral("SICKPAYTX");
        if (rule.presetNoneApply)
            targets << QStringLiteral("NONEAPPLY");
        if (rule.writeFiling)
            targets << QStringLiteral("FILING");
        for (QVariantList row : groups) {
            row << w3Total(*deferredTotal.cents(), rule.zeroTotalsEmpty) << QString(QLatin1String(""))
                << w3Total(*sickPayTotal.cents(), rule.zeroTotalsEmpty);
            if (rule.presetNoneApply)
                row << QStringLiteral("X");
            if (rule.writeFiling)
                row << W3FilingLetter(filing);
            if (!run(db, QStringLiteral("INSERT INTO TempW3 (") + targets.join(QStringLiteral(", "))
                             + QStringLiteral(") VALUES (") + ParameterMarks(targets.size()) + QLatin1Char(')'),
                     row, QStringLiteral("Insert TempW3")))
                return std::nullopt;
        }
        tx.commit();
        return int(groups.size());
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<int> BuildTempW3(DBObj& db, qint64 payerKey, W3Filing filing)
{
    // Uses the rule's default settings for everything but the filing.
    return BuildTempW3(db, payerKey, W3TotalsRule{filing});
}

W3Filing W3FilingOf(const QString& letter)
{
    if (letter == QLatin1String("P"))
        return W3Filing::Paper;
    if (letter == QLatin1String("E"))
        return W3Filing::Efile;
    return W3Filing::All;
}

const QStringList& W3MoneyColumns()
{
    // ReadTempW3 selects and updates by this order, one place after the rowid. HIRE_WAGE is not
    // among them, so it is not reformatted.
    static const QStringList columns = {"WAGES",   "FEDTX_WH", "SS_WAGES", "SSTX_WH",  "MED_WAGES", "MEDTX_WH", "SS_TIPS",
                                        "ALLOC_TPS", "ADV_EIC", "DEP_BENF", "NON_PLAN", "DEF_COMP",  "SICKPAYTX"};
    return columns;
}

// Rewrites the money columns of each TempW3 row as CentsText spells them. It needs the rows to be
// there already, and has to run before KeepW3Row, which copies the text as it stands.
bool ReadTempW3(DBObj& db)
{
    try {
        Transaction tx(db);
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT rowid, ") + W3MoneyColumns().join(QStringLiteral(", "))
                                   + QStringLiteral(" FROM TempW3")))
            return false;
        // The new values are collected first and written after the recordset is closed, so the
        // table is not changed while it is being read.
        QList<QVariantList> updates;
        for (; !snap.IsEOF(); snap.MoveNext()) {
            QVariantList values;
            for (int i = 0; i < int(W3MoneyColumns().size()); ++i) {
                const QString text = snap.Value(i + 1).toString().trimmed();
                const std::optional<qint64> cents = StoredAmountCents(text);
                // Empty text, a bare "0" and text that StoredAmountCents cannot read all become
                // empty. A zero spelled another way is not caught by the "0" test and is written
                // as CentsText gives it if it can be read.
                values << (text.isEmpty() || text == QLatin1String("0") || !cents ? QString(QLatin1String(""))
                                                                                   : CentsText(*cents));
            }
            // The rowid goes last because its mark stands in the WHERE, after the assignments.
            values << snap.Value(0);
            updates << values;
        }
        db.CloseSnap(snap);
        QStringList assignments;
        for (const QString& column : W3MoneyColumns())
            assignments << column + QStringLiteral(" = ?");
        for (const QVariantList& values : updates) {
            if (!run(db, QStringLiteral("UPDATE TempW3 SET ") + assignments.join(QStringLiteral(", "))
                             + QStringLiteral(" WHERE rowid = ?"),
                     values, QStringLiteral("Format TempW3")))
                return false;
        }
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

namespace {

// The marks of a payer's type and kind, one per box of the two groups, in their order.
QVariantList kindMarks(const QString& type, const QString& kind, W3KindMatch match)
{
    // Gives thirteen marks, eight for the types and then five for the kinds, each "X" or empty.
    QVariantList marks;
    for (const KindBox& box : kPayerTypes) {
        const QString named = QString::fromLatin1(box.text);
        // With Prefix, "941" and "941 (Regular)" both mark the 941 box, as only the first three
        // characters count. With FullText the bare "941" marks nothing. Boxes without a prefix
        // compare the whole text in both modes, and case is ignored throughout.
        const bool marked = box.prefix && match == W3KindMatch::Prefix
                                ? type.left(3).compare(named, Qt::CaseInsensitive) == 0
                                : type.compare(box.prefix ? QString::fromLatin1(box.fullText) : named,
                                               Qt::CaseInsensitive)
                                      == 0;
        marks << (marked ? QStringLiteral("X") : QString(QLatin1String("")));
    }
    for (const KindBox& box : kEmployerKinds)
        marks << (kind.compare(QString::fromLatin1(box.text), Qt::CaseInsensitive) == 0 ? QStringLiteral("X")
                                                                                       : QString(QLatin1String("")));
    return marks;
}

// The kind boxes of a table's rows of the payer (W3 or TempW3) from its COMPANY row.
bool markKinds(DBObj& db, const QString& table, qint64 payerKey, W3KindMatch match)
{
    // TYPE and KIND are copied out before the recordset is closed, so the updates below run with
    // no reader open.
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT TYPE, KIND FROM COMPANY WHERE COMPANYID = ?"), {payerKey}))
        return false;
    const bool found = !snap.IsEOF();
    const QString type = found ? snap.Value(0).toString() : QString();
    const QString kind = found ? snap.Value(1).toString() : QString();
    db.CloseSnap(snap);
    // Rows without their payer keep their marks.
    if (!found)
        return true;
    // Each group's boxes emptied, then the one its text names marked, each statement
    // under its own label.
    const QVariantList marked = kindMarks(type, kind, match);
    // One counter runs through both calls of `group`: the types use marks 0 to 7 and the kinds 8
    // to 12. The calls must stay in that order, and && guarantees it by evaluating the left side
    // first.
    qsizetype at = 0;
    auto group = [&](const auto& boxes, const QString& reset, const QString& description) {
        QStringList assignments;
        QString named;
        for (const KindBox& box : boxes) {
            // The brackets are needed because names such as 941_CHKBX begin with a digit, which
            // plain SQL does not accept as a name.
            assignments << Bracketed(QString::fromLatin1(box.column)) + QStringLiteral(" = ''");
            if (marked.value(at++).toString() == QLatin1String("X"))
                named = QString::fromLatin1(box.column);
        }
        if (!run(db, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
                         + QStringLiteral(" WHERE COMPFEDID = ?"),
                 {payerKey}, reset))
            return false;
        // A text that matches no box leaves the whole group empty, and that counts as success.
        return named.isEmpty()
               || run(db, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + Bracketed(named)
                              + QStringLiteral(" = 'X' WHERE COMPFEDID = ?"),
                      {payerKey}, description);
    };
    return group(kPayerTypes, QStringLiteral("Reset Payer Type"), QStringLiteral("TYPE"))
           && group(kEmployerKinds, QStringLiteral("Reset Payer Kind"), QStringLiteral("KIND"));
}

bool emptyTempW3(DBObj& db)
{
    return run(db, QStringLiteral("DELETE FROM TempW3"), {}, QStringLiteral("Delete TempW3"));
}

// `rows` is set only on success; on failure it keeps the caller's value.
bool tempW3Rows(DBObj& db, qint64& rows)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT COUNT(*) FROM TempW3")))
        return false;
    rows = snap.Value(0).toLongLong();
    db.CloseSnap(snap);
    return true;
}

using Status = std::function<void(const QString&)>;

void show(const Status& status, const QString& text)
{
    // Callers may pass no status function, and calling an empty std::function would throw.
    if (status)
        status(text);
}

// The e-file and paper builders and the e-file rebuild: one totals rule, varied.
struct W3Builder {
    W3TotalsRule rule;
    bool nullCleanUps = true;
    W3KindMatch kindMatch = W3KindMatch::FullText;
};

// Runs the whole chain in one transaction: clean up Nulls, sum, format, then store. Without a
// payer it only empties TempW3 and reports success; the stored W3 rows are not touched.
bool buildAndKeep(DBObj& db, std::optional<qint64> payerKey, const W3Builder& builder, const Status& status)
{
    try {
        Transaction tx(db);
        if (!payerKey) {
            if (!emptyTempW3(db))
                return false;
            tx.commit();
            return true;
        }
        if (builder.nullCleanUps && !W3GroupColumnsNotNull(db))
            return false;
        // BuildTempW3 and KeepW3Row return optionals, and only whether they hold a value is
        // tested. A count of 0 or the step Unchanged therefore passes as success.
        const bool kept = BuildTempW3(db, *payerKey, builder.rule) && ReadTempW3(db)
                          && KeepW3Row(db, *payerKey, builder.rule, builder.kindMatch, status);
        // Clears the status text whether or not the chain worked, so a message from KeepW3Row does
        // not stay behind; the catch does the same.
        show(status, QString());
        if (!kept)
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        show(status, QString());
        return false;
    }
}

} // namespace

// Replaces Nulls in all rows of COMPANY and W2, not just one payer's. It opens no transaction and
// catches nothing, so it relies on its caller for both, as buildAndKeep and W3Task provide.
// `failedStep` is written only when a statement fails.
bool W3GroupColumnsNotNull(DBObj& db, QString* failedStep)
{
    for (const auto& [sql, step] : {std::pair{"UPDATE COMPANY SET EMAIL = '' WHERE EMAIL IS NULL", "UPDATE Company's EMAIL"},
                                    std::pair{"UPDATE W2 SET VOID = '' WHERE VOID IS NULL", "UPDATE W2 NULL"}}) {
        if (!run(db, QString::fromLatin1(sql), {}, QString::fromLatin1(step))) {
            if (failedStep)
                *failedStep = QString::fromLatin1(step);
            return false;
        }
    }
    return true;
}

// Marks the payer's W3 rows of every filing, since the update goes by COMPFEDID alone. It runs up
// to four statements without a transaction of its own; inside KeepW3Row they belong to that one's.
bool SetW3PayerKind(DBObj& db, qint64 payerKey, W3KindMatch match)
{
    try {
        return markKinds(db, QStringLiteral("W3"), payerKey, match);
    } catch (const DbError&) {
        return false;
    }
}

bool RefreshW3PayerKind(DBObj& db, qint64 payerKey)
{
    return SetW3PayerKind(db, payerKey, W3KindMatch::Prefix);
}

// Handles each payer found in TempW3, so it must come after the table is filled. An empty table is
// a success with nothing done.
bool SetTempW3PayerKind(DBObj& db)
{
    try {
        Transaction tx(db);
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT DISTINCT COMPFEDID FROM TempW3 WHERE COMPFEDID IS NOT NULL")))
            return false;
        // The payers are listed first and the recordset closed, because the loop below updates the
        // table being read.
        QList<qint64> payers;
        for (; !snap.IsEOF(); snap.MoveNext())
            payers << snap.Value(0).toLongLong();
        db.CloseSnap(snap);
        for (qint64 payer : payers) {
            if (!markKinds(db, QStringLiteral("TempW3"), payer, W3KindMatch::Prefix))
                return false;
        }
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

namespace {

// The employer's lines the W-2s are grouped by: one TempW3 row, and one paper row,
// for each way the payer's W-2s spell them.
const QStringList& employerLineColumns()
{
    // These five names are also the columns groupRows expects after the rowid, so both SELECTs in
    // KeepW3Row are built from them.
    static const QStringList columns = {"E_NAME", "E_NAME2", "E_ADDRLN1", "E_ADDRLN2", "E_CSZ"};
    return columns;
}

// Stands for a row of either table, TempW3 or W3, so that the two can be compared by their lines.
struct GroupRow {
    qint64 rowId = 0;
    QVariantList lines;
};

// The rows of `sql` (rowid first, then the employer's lines) in rowid order.
std::optional<QList<GroupRow>> groupRows(DBObj& db, const QString& sql, const QVariantList& params)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, params))
        return std::nullopt;
    QList<GroupRow> found;
    for (; !snap.IsEOF(); snap.MoveNext()) {
        GroupRow row;
        row.rowId = snap.Value(0).toLongLong();
        for (int i = 0; i < employerLineColumns().size(); ++i)
            row.lines << snap.Value(i + 1);
        found << row;
    }
    db.CloseSnap(snap);
    return found;
}

// Two spellings of the employer's lines are one when every line is the same text; a
// Null and an empty line are the same.
bool sameLines(const QVariantList& a, const QVariantList& b)
{
    // Goes by the length of `a`; both lists come from groupRows and so have one entry per employer
    // line. The comparison is exact, so a difference in case or spacing makes two spellings.
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].toString() != b[i].toString())
            return false;
    }
    return true;
}

} // namespace

// Needs TempW3 filled for this payer and filing beforehand. Returns nullopt on failure and
// otherwise what became of the stored rows. Only W3 rows with the payer's key and the filing's
// letter are considered, so storing paper totals leaves the e-file row's totals alone.
std::optional<W3RowStep> KeepW3Row(DBObj& db, qint64 payerKey, const W3TotalsRule& rule, W3KindMatch match,
                                   const std::function<void(const QString&)>& status)
{
    try {
        Transaction tx(db);
        const QString letter = W3FilingLetter(rule.filing);
        const QString lines = employerLineColumns().join(QStringLiteral(", "));
        const std::optional<QList<GroupRow>> groups =
            groupRows(db, QStringLiteral("SELECT rowid, ") + lines + QStringLiteral(" FROM TempW3 ORDER BY rowid"), {});
        const std::optional<QList<GroupRow>> stored =
            groupRows(db,
                      QStringLiteral("SELECT rowid, ") + lines
                          + QStringLiteral(" FROM W3 WHERE COMPFEDID = ? AND FILING = ? ORDER BY rowid"),
                      {payerKey, letter});
        if (!groups || !stored)
            return std::nullopt;

        // Each group's totals go to its own row: the row that spells the employer's lines
        // as the group does, else the first row left over (the payer's lines were edited
        // since), so that what the W-3 screen keeps in the row stays. Groups without a row
        // get a new one; rows without a group go.
        QList<W3RowFromTemp> updates;
        // Exact matches are settled for all groups before leftovers are given out. With groups C
        // and B and one stored row B, a single pass would hand row B to C; this way B keeps its
        // row and C is inserted.
        QList<qint64> unmatchedGroups;
        QList<GroupRow> leftRows = *stored;
        for (const GroupRow& group : *groups) {
            const auto same = std::find_if(leftRows.begin(), leftRows.end(),
                                           [&](const GroupRow& row) { return sameLines(row.lines, group.lines); });
            if (same != leftRows.end()) {
                updates.append({same->rowId, group.rowId});
                // A row once taken leaves the list, so no two groups can be written to the same
                // stored row.
                leftRows.erase(same);
            } else {
                unmatchedGroups.append(group.rowId);
            }
        }
        QList<qint64> inserts;
        for (qint64 group : unmatchedGroups) {
            if (leftRows.isEmpty()) {
                inserts.append(group);
            } else {
                // Leftover rows go out in rowid order. Stored A and B against groups B and C: B
                // updates its own row, and C takes over A's row along with what only the screen
                // fills in there.
                updates.append({leftRows.takeFirst().rowId, group});
            }
        }

        // The step describes the filing as a whole, not each row: with both groups and stored rows
        // it is Updated, even if some rows are also inserted or deleted. Deleted means the W-2s
        // are gone and the stored rows follow them.
        W3RowStep step = W3RowStep::Unchanged;
        if (!groups->isEmpty()) {
            show(status, stored->isEmpty() ? QStringLiteral("Create W3 info") : QStringLiteral("Update W3 info"));
            step = stored->isEmpty() ? W3RowStep::Created : W3RowStep::Updated;
        } else if (!stored->isEmpty()) {
            step = W3RowStep::Deleted;
        }
        const bool efile = rule.filing == W3Filing::Efile;
        QList<qint64> gone;
        for (const GroupRow& row : leftRows)
            gone.append(row.rowId);
        // The rows that nobody took are deleted last. Any failure returns before the commit, so
        // updates are not committed without the inserts and deletes that belong to them.
        if (!updates.isEmpty()
            && !(efile ? UpdateW3FromTempEfile : UpdateW3FromTempPaper)(db, payerKey, updates, rule.totalsBox9, match))
            return std::nullopt;
        if (!inserts.isEmpty() && !(efile ? InsertW3FromTempEfile : InsertW3FromTempPaper)(db, payerKey, inserts, match))
            return std::nullopt;
        if (!gone.isEmpty() && !(efile ? DeleteW3RowEfile : DeleteW3RowPaper)(db, payerKey, gone))
            return std::nullopt;
        tx.commit();
        return step;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

namespace {

bool updateW3FromTemp(DBObj& db, qint64 payerKey, const QString& letter, const QList<W3RowFromTemp>& rows,
                      bool totalsBox9, W3KindMatch match)
{
    // Each column has its own subselect and so its own mark. Twenty-five columns need the TempW3
    // rowid bound twenty-five times, followed by the W3 rowid, the payer and the letter; without
    // box 9 it is twenty-four times.
    QStringList assignments;
    for (const QString& column : paperColumns()) {
        if (!totalsBox9 && column == QLatin1String("ADV_EIC"))
            continue;
        assignments.append(Bracketed(column) + QStringLiteral(" = (SELECT t.") + Bracketed(column)
                           + QStringLiteral(" FROM TempW3 t WHERE t.rowid = ?)"));
    }
    for (const W3RowFromTemp& each : rows) {
        QVariantList params;
        for (qsizetype i = 0; i < assignments.size(); ++i)
            params << each.tempRow;
        // The payer and letter are tested besides the rowid, so a rowid belonging to another payer
        // or filing changes nothing.
        params << each.w3Row << payerKey << letter;
        if (!run(db, QStringLiteral("UPDATE W3 SET ") + assignments.join(QStringLiteral(", "))
                         + QStringLiteral(" WHERE rowid = ? AND COMPFEDID = ? AND FILING = ?"),
                 params, QStringLiteral("Update W3")))
            return false;
    }
    // The copy overwrites NONEAPPLY with TempW3's value, so the kind boxes have to be marked again
    // after it.
    return SetW3PayerKind(db, payerKey, match);
}

bool insertW3FromTemp(DBObj& db, qint64 payerKey, const QString& letter, const QList<qint64>& tempRows,
                      W3KindMatch match)
{
    // The same list serves as target and as source, which keeps the two in step. FILING is left
    // out of it and added from the parameter, because the TempW3 row need not carry the letter.
    const QString list = QStringLiteral("COMPFEDID, CTRL_NO, TOT_FORMS, E_FEDID, E_NAME, E_NAME2, E_ADDRLN1, "
                                        "E_ADDRLN2, E_CSZ, WAGES, FEDTX_WH, SS_WAGES, SSTX_WH, MED_WAGES, "
                                        "MEDTX_WH, SS_TIPS, ALLOC_TPS, ADV_EIC, DEP_BENF, NON_PLAN, DEF_COMP, "
                                        "SICKPAYTX, CONTACT_NAME, EMAIL, PHONE, FAX, ESTAB_NUM, NONEAPPLY");
    for (qint64 group : tempRows) {
        if (!run(db, QStringLiteral("INSERT INTO W3 (") + list + QStringLiteral(", FILING) SELECT ") + list
                         + QStringLiteral(", ? FROM TempW3 WHERE rowid = ? AND COMPFEDID = ?"),
                 {letter, group, payerKey}, QStringLiteral("Insert Into W3")))
            return false;
    }
    // A new row gets its type and kind boxes here; apart from NONEAPPLY they are not in the copied
    // list.
    return SetW3PayerKind(db, payerKey, match);
}

bool deleteW3Rows(DBObj& db, qint64 payerKey, const QString& letter, const QList<qint64>& w3Rows)
{
    // Goes row by row, and an empty list is a success.
    for (qint64 row : w3Rows) {
        if (!run(db, QStringLiteral("DELETE FROM W3 WHERE rowid = ? AND COMPFEDID = ? AND FILING = ?"),
                 {row, payerKey, letter}, QStringLiteral("Delete W3 record")))
            return false;
    }
    return true;
}

} // namespace

// This and the five functions below only fix the filing letter. KeepW3Row picks between the e-file
// and paper function of each pair in one conditional expression, so the two must keep the same
// signature.
bool UpdateW3FromTempEfile(DBObj& db, qint64 payerKey, const QList<W3RowFromTemp>& rows, bool totalsBox9,
                           W3KindMatch match)
{
    return updateW3FromTemp(db, payerKey, QStringLiteral("E"), rows, totalsBox9, match);
}

bool UpdateW3FromTempPaper(DBObj& db, qint64 payerKey, const QList<W3RowFromTemp>& rows, bool totalsBox9,
                           W3KindMatch match)
{
    return updateW3FromTemp(db, payerKey, QStringLiteral("P"), rows, totalsBox9, match);
}

bool InsertW3FromTempEfile(DBObj& db, qint64 payerKey, const QList<qint64>& tempRows, W3KindMatch match)
{
    return insertW3FromTemp(db, payerKey, QStringLiteral("E"), tempRows, match);
}

bool InsertW3FromTempPaper(DBObj& db, qint64 payerKey, const QList<qint64>& tempRows, W3KindMatch match)
{
    return insertW3FromTemp(db, payerKey, QStringLiteral("P"), tempRows, match);
}

bool DeleteW3RowEfile(DBObj& db, qint64 payerKey, const QList<qint64>& w3Rows)
{
    return deleteW3Rows(db, payerKey, QStringLiteral("E"), w3Rows);
}

bool DeleteW3RowPaper(DBObj& db, qint64 payerKey, const QList<qint64>& w3Rows)
{
    return deleteW3Rows(db, payerKey, QStringLiteral("P"), w3Rows);
}

// Refreshes the paper W-3 for the employer named. An empty name only empties TempW3, while a name
// without a payer key fails. In both successful cases the Nulls in W3 are then cleaned up before
// the one commit.
bool W3Task(DBObj& db, std::optional<qint64> payerKey, const QString& employerName, const Status& status)
{
    try {
        Transaction tx(db);
        if (employerName.isEmpty()) {
            if (!emptyTempW3(db))
                return false;
        } else {
            // The W-2 screen's paper totals leave box 9 to what the row holds.
            W3TotalsRule paper{W3Filing::Paper};
            paper.totalsBox9 = false;
            // The key is tested first because the later steps dereference it. ReadTempW3 is not
            // part of this chain, so the amounts are stored as w3Total wrote them.
            const bool kept = payerKey && W3GroupColumnsNotNull(db) && BuildTempW3(db, *payerKey, paper)
                              && KeepW3Row(db, *payerKey, paper, W3KindMatch::Prefix, status);
            show(status, QString());
            if (!kept)
                return false;
        }
        // The totals a W-3 row may still hold as Null, in every W-3 row.
        for (const char* column : {"ADV_EIC", "HIRE_WAGE", "STATEWAGE", "STATETAX", "LOCALWAGE", "LOCALTAX", "SICKPAYTX"}) {
            const QString name = QString::fromLatin1(column);
            if (!run(db, QStringLiteral("UPDATE W3 SET ") + name + QStringLiteral(" = '' WHERE ") + name
                             + QStringLiteral(" IS NULL"),
                     {}, QStringLiteral("Update ") + name))
                return false;
        }
        tx.commit();
        return true;
    } catch (const DbError&) {
        show(status, QString());
        return false;
    }
}

bool CreateW3Efile(DBObj& db, std::optional<qint64> payerKey, const std::function<void(const QString&)>& status)
{
    // The builder's defaults apply: Nulls are cleaned up first and the payer's type must match in
    // full.
    return buildAndKeep(db, payerKey, W3Builder{W3TotalsRule{W3Filing::Efile}}, status);
}

bool CreateW3Paper(DBObj& db, std::optional<qint64> payerKey, const std::function<void(const QString&)>& status)
{
    return buildAndKeep(db, payerKey, W3Builder{W3TotalsRule{W3Filing::Paper}}, status);
}

bool RebuildW3Efile(DBObj& db, std::optional<qint64> payerKey, const std::function<void(const QString&)>& status)
{
    // Differs from CreateW3Efile in skipping the Null clean-up and in matching the type by its
    // first three characters, besides its own totals settings.
    const W3Builder builder{W3TotalsRule{W3Filing::Efile, true, false}, false, W3KindMatch::Prefix};
    return buildAndKeep(db, payerKey, builder, status);
}

const QStringList& W3ScreenOnlyColumns()
{
    // BuildTempW3 writes HIRE_WAGE empty and does not name the other three, so without
    // keepScreenOnlyColumns the All view would lack what was typed into them.
    static const QStringList columns = {"CTRL_NO", "OTHER_EIN", "BOX13", "HIRE_WAGE"};
    return columns;
}

namespace {

// The boxes no W-2 total fills take what the payer's stored W-3 holds: the paper row's
// text, else the e-file row's.
bool keepScreenOnlyColumns(DBObj& db)
{
    // Each column is looked up on its own. Descending order puts "P" before "E", and rows with an
    // empty value are passed over: an empty CTRL_NO on paper and "12" on the e-file row give "12".
    // Where no stored row has a text, the column keeps its value.
    for (const QString& column : W3ScreenOnlyColumns()) {
        if (!run(db,
                 QStringLiteral("UPDATE TempW3 SET ") + column + QStringLiteral(" = ifnull((SELECT W3.") + column
                     + QStringLiteral(" FROM W3 WHERE W3.COMPFEDID = TempW3.COMPFEDID AND ifnull(W3.") + column
                     + QStringLiteral(", '') <> '' ORDER BY W3.FILING DESC LIMIT 1), ") + column + u')',
                 {}, QStringLiteral("Keep W3 ") + column))
            return false;
    }
    return true;
}

} // namespace

// Builds the combined view in TempW3 and returns true only when there is something to show.
// Without a payer it still commits the emptied table but returns false with no message, as it does
// on an error.
bool CreateW3All(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    qint64 rows = 0;
    try {
        Transaction tx(db);
        if (!emptyTempW3(db))
            return false;
        if (!payerKey) {
            tx.commit();
            return false;
        }
        // The order counts: the kinds and the kept columns need the rows BuildTempW3 writes, and
        // the rows are counted once all steps have passed. A build of no rows passes too and is
        // caught by the count.
        if (!BuildTempW3(db, *payerKey, W3TotalsRule{W3Filing::All, false, false}) || !SetTempW3PayerKind(db)
            || !ReadTempW3(db) || !keepScreenOnlyColumns(db) || !tempW3Rows(db, rows))
            return false;
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    // The message waits until the transaction is over, so nothing is held open while the user
    // reads it.
    if (rows == 0)
        prompter.msgBox(QStringLiteral("No W3 information for this company."), int(MsgIcon::Information),
                        QStringLiteral("W-3"));
    return rows > 0;
}

// Loads the stored W-3 of one filing into TempW3 without summing any W-2. Unlike CreateW3All, a
// missing payer is treated like a payer without rows: the screen is emptied and the message shown.
// A database error returns false with neither.
bool PrepareW3(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, W3Filing filing,
               const std::function<void()>& emptyScreen)
{
    qint64 rows = 0;
    try {
        Transaction tx(db);
        if (!emptyTempW3(db))
            return false;
        if (payerKey) {
            // Only columns both tables have are copied, taken from the database itself, so a
            // column added to both needs no change here. The same list names target and source,
            // which keeps the values in their columns.
            QStringList columns;
            for (const QString& column : SharedColumnNames(db, QStringLiteral("W3"), QStringLiteral("TempW3")))
                columns << Bracketed(column);
            const QString list = columns.join(QStringLiteral(", "));
            if (!run(db, QStringLiteral("INSERT INTO TempW3 (") + list + QStringLiteral(") SELECT ") + list
                             + QStringLiteral(" FROM W3 WHERE FILING = ? AND COMPFEDID = ?"),
                     {W3FilingLetter(filing), *payerKey}, QStringLiteral("Prepare W3 record"))
                || !tempW3Rows(db, rows))
                return false;
        }
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    if (rows == 0) {
        // Runs before the message opens, and may be left out by the caller.
        if (emptyScreen)
            emptyScreen();
        prompter.msgBox(QStringLiteral("No W-3 information for this company."), int(MsgIcon::Information),
                        QStringLiteral("W-3"));
    }
    return rows > 0;
}
