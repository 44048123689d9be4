/*
 * Works out a payer's W-3C totals for a corrected year from its W-2Cs, and loads, saves and
 * deletes the stored row. W3CTask sums the W2C rows in one select, puts the result in TempW3C,
 * then updates, creates or deletes the W3C row; SetW3CPayerKind marks the payer's boxes once that
 * row exists. W3CSavedColumns ties table columns to screen boxes and drives LoadW3C, UpdateW3C and
 * W3CIsAmountBox alike. W3CTask, UpdateW3C and DeleteW3C each write inside one Transaction, commit
 * as their last database step and turn a DbError into a return value. Small helpers hold the
 * message texts and the rules for leaving a box.
 */
#include "modW3C.h"

#include "AmountBox.h"
#include "SqlScan.h"
#include "TinFormats.h"

#include <QPair>

#include <array>
#include <QVariantList>

#include "Cents.h"
#include "CopyByName.h"
#include "DBObj.h"
#include "DateText.h"
#include "DbError.h"
#include "RecordSet.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

// Execute answers 0 for success; turning that into true lets callers chain writes with && and ||,
// so that the first failing statement stops those after it.
bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    return db.Execute(sql, params, description) == 0;
}

// The sum of amounts (each a column, or Null where it does not count) over the rows, in
// whole cents, rounded once; 0 over no amount.
QString sumCents(const QStringList& amounts)
{
    // All the amounts go into one SumCents call, so the four box 12 slots of a W-2C add into a
    // single total. The ifnull turns the Null of a sum without amounts into 0, which the reader
    // takes with toLongLong.
    return QStringLiteral("ifnull(SumCents(") + amounts.join(QStringLiteral(", ")) + QStringLiteral("), 0)");
}

// The box 12 codes that count as deferred compensation. The select in boxTwelveSums and
// IsW3CDeferredCode both read this list, so a code added here changes the totals and the test
// together; the number of parameter marks follows its size.
const QStringList& deferredCodes()
{
    static const QStringList codes = {"D", "E", "F", "G", "H", "S", "Y", "AA", "BB"};
    return codes;
}

// The summed boxes: [W2C] column, TempW3C column; previously reported first, then correct.
const QList<QPair<QString, QString>>& summedBoxes()
{
    // The names differ in places, such as DEPENDENT summed into DEP_CARE. W3CTask selects these in
    // list order and reads them back by position from the same list, so the order itself is free,
    // but each target must be a name W3CTotalPairs knows or its sum is not stored.
    static const QList<QPair<QString, QString>> boxes = {
        {"WAGES", "WAGES"},          {"FEDTX_WH", "FEDTX_WH"},     {"SS_WAGES", "SS_WAGES"},
        {"SSTX_WH", "SSTX_WH"},      {"MED_WAGES", "MED_WAGES"},   {"MEDTX_WH", "MEDTX_WH"},
        {"SS_TIPS", "SS_TIPS"},      {"ALLOC_TPS", "ALLOC_TPS"},   {"DEPENDENT", "DEP_CARE"},
        {"NONQUALIFIED", "NON_PLAN"}, {"CORR_WAGE", "CORR_WAGE"},  {"CORR_TXWH", "CORR_FDTX"},
        {"CORR_SSWG", "CORR_SSWG"},  {"CORR_SSTX", "CORR_SSTX"},   {"CORR_MED", "CORR_MED"},
        {"CORR_MTAX", "CORR_MTAX"},  {"CORR_SSTP", "CORR_SSTP"},   {"CORR_ALLO", "CORR_ALLO"},
        {"CORR_DEPEND", "CORR_DEP"}, {"CORR_NON", "CORR_NON"}};
    return boxes;
}

// The employer's lines and payer facts of the TempW3C row: source, TempW3C column.
const QList<QPair<QString, QString>>& employerLines()
{
    // The sources are plain columns beside aggregates in W3CTask's select, so their values come
    // from a single row of the join, the one its MAX picks. The targets name columns of both
    // TempW3C and W3C, since the update path writes them to W3C directly.
    static const QList<QPair<QString, QString>> lines = {
        {"W2C.FORM_CORR", "FORM_NAME"},   {"W2C.E_NAME", "E_NAME"},       {"W2C.E_NAME2", "E_NAME2"},
        {"W2C.E_ADDRLN1", "E_ADDRLN1"},   {"W2C.E_CSZ", "E_CSZ"},         {"W2C.E_FEDIDNO", "E_FEDIDNO"},
        {"COMPANY.TELEPHONE", "PHONE"},   {"COMPANY.FAX", "FAX"},         {"COMPANY.CONTACTNAME", "CONTACT"},
        {"COMPANY.EMAIL", "EMAIL"}};
    return lines;
}

// The kind-of-payer and kind-of-employer boxes of W3C and the COMPANY text each stands for.
struct KindBox {
    const char* column;
    const char* text;
};
// The texts are compared exactly with COMPANY.TYPE, case and punctuation included. A payer text
// equal to none of them leaves the whole group unmarked.
const KindBox kPayerTypes[] = {
    {"CHK941", "941 (Regular)"},          {"CHK943", "943 (Agricultural)"},
    {"CHKSEC218", "944 (Annual)"},        {"CHKMILITARY", "Military"},
    {"CHKCT1", "Railroad (CT-1)"},        {"CHKHSHLD", "Household Employer"},
    {"CHKMEDICARE", "Medicare Govt. Emp."}, {"CHKTHIRDPARTY", "Third-party sick pay"},
};
// Matched with COMPANY.KIND in the same way. Names such as 501cNonGovt begin with a digit, so the
// SQL must take them through Bracketed.
const KindBox kEmployerKinds[] = {
    {"NONEAPPLY", "None Apply"},          {"501cNonGovt", "501c non-govt."},
    {"StateNon501c", "State/local non-501c"}, {"State501c", "State/local 501c"},
    {"FederalGovt", "Federal govt."},
};

QString mark(bool on)
{
    return on ? QStringLiteral("X") : QString(QLatin1String(""));
}

// The four box 12 totals over every W-2C of the payer and year, as sums a select over
// them takes: previously reported deferred compensation and HIRE amounts, then the
// correct ones, in cents. The codes they compare with go to `params`.
QStringList boxTwelveSums(QVariantList& params)
{
    // W-2C box 12 has four slots, so each total adds four CASE terms, for instance W2C.CODE12A
    // with W2C.AMT12A up to slot D, or W2C.CORR_CODE12A with W2C.CORR_AMT12A for the correct side.
    const QString letters = QStringLiteral("ABCD");
    QStringList codeMarks;
    for (qsizetype i = 0; i < deferredCodes().size(); ++i)
        codeMarks << QStringLiteral("?");
    const QString inDeferred = QStringLiteral(" IN (") + codeMarks.join(QStringLiteral(", ")) + QLatin1Char(')');
    QStringList sums;
    // The loops fix the order of the four results: previous deferred, previous HIRE, correct
    // deferred, correct HIRE. W3CTask picks them out by index 0 to 3, so a change of order here
    // must be made there too.
    for (const QString& prefix : {QStringLiteral(""), QStringLiteral("CORR_")}) {
        for (const bool deferred : {true, false}) {
            QStringList lines;
            for (const QChar letter : letters) {
                const QString code = QStringLiteral("W2C.") + prefix + QStringLiteral("CODE12") + letter;
                const QString amount = QStringLiteral("W2C.") + prefix + QStringLiteral("AMT12") + letter;
                lines << QStringLiteral("CASE WHEN ") + code + (deferred ? inDeferred : QStringLiteral(" = 'CC'"))
                             + QStringLiteral(" THEN ") + amount + QStringLiteral(" END");
                // Marks are bound by position, so the codes are added once for each CASE that
                // holds an IN list, in the order the terms are written. With nine codes, four
                // slots and two prefixes that makes 72 values, all ahead of the payer and year of
                // the WHERE clause. The HIRE terms compare with a literal and add none.
                if (deferred)
                    for (const QString& c : deferredCodes())
                        params << c;
            }
            sums << sumCents(lines);
        }
    }
    return sums;
}

// A pair of totals as W3C stores them: two empty texts for two zeros, else two amounts.
QPair<QString, QString> pairTexts(qint64 previous, qint64 correct)
{
    // Only a pair that is zero on both sides is left blank. With 0 previously and 150000 cents
    // correct, both sides are written through CentsText, so the zero stays visible beside the
    // amount it was corrected to. The blanks are empty texts rather than null strings, which a
    // database layer can store as Null.
    if (previous == 0 && correct == 0)
        return {QString(QLatin1String("")), QString(QLatin1String(""))};
    return {CentsText(previous), CentsText(correct)};
}

// An empty std::function is allowed, so callers that show no status can pass none; calling it
// without this test would throw std::bad_function_call.
void show(const std::function<void(const QString&)>& status, const QString& text)
{
    if (status)
        status(text);
}

// The status texts of a task's steps: once the task is under way, the status is emptied
// when it ends, however it ends (a failed write too, or with no step shown).
class StepStatus {
public:
    explicit StepStatus(const std::function<void(const QString&)>& status) : m_status(status) {}
    // Runs on each way out of the task, early returns and caught exceptions included. Without
    // arm() or step() beforehand it leaves the status as the caller had it.
    ~StepStatus()
    {
        if (m_armed)
            show(m_status, QString());
    }
    // A copy would empty the status a second time when it went out of scope, perhaps while the
    // task was still running.
    StepStatus(const StepStatus&) = delete;
    StepStatus& operator=(const StepStatus&) = delete;

    // From here on the status is emptied at the end.
    void arm() { m_armed = true; }

    // Arms as well, so arm() is needed just for the stretch before the first step, or for a task
    // that ends without showing one.
    void step(const QString& text)
    {
        show(m_status, text);
        m_armed = true;
    }

private:
    // Held by reference: the function passed in must outlive this object, so it must not be a
    // temporary made in the constructor call.
    const std::function<void(const QString&)>& m_status;
    bool m_armed = false;
};

} // namespace

// The code is trimmed and upper-cased before the lookup, so " aa " counts as AA. An empty code is
// not in the list and gives false.
bool IsW3CDeferredCode(const QString& code)
{
    return deferredCodes().contains(code.trimmed().toUpper());
}

// Each pair is a previously reported column with its correct one, and the two are blanked or
// filled together by pairTexts. ADV_EIC and CORR_EIC have no summed source, so W3CTask finds no
// entry for them, reads both as 0 and stores two empty texts.
const QList<QPair<QString, QString>>& W3CTotalPairs()
{
    static const QList<QPair<QString, QString>> pairs = {
        {"WAGES", "CORR_WAGE"}, {"FEDTX_WH", "CORR_FDTX"}, {"SS_WAGES", "CORR_SSWG"}, {"SSTX_WH", "CORR_SSTX"},
        {"MED_WAGES", "CORR_MED"}, {"MEDTX_WH", "CORR_MTAX"}, {"SS_TIPS", "CORR_SSTP"}, {"ALLOC_TPS", "CORR_ALLO"},
        {"ADV_EIC", "CORR_EIC"}, {"DEP_CARE", "CORR_DEP"}, {"NON_PLAN", "CORR_NON"}, {"CODE1", "CORR_CODE1"},
        {"HIRE_WAGE", "CORR_HIRE_WAGE"}};
    return pairs;
}

// Works on the payer's W3C rows of every year, not just the one being built. It opens no
// Transaction of its own and may run up to four updates; W3CTask calls it inside its transaction,
// before the commit, so a failure part way is not committed there.
bool SetW3CPayerKind(DBObj& db, qint64 payerKey)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT TYPE, KIND FROM COMPANY WHERE COMPANYID = ?"), {payerKey}))
        return false;
    // The values are copied out before the snapshot is closed, because the updates below still
    // need them.
    const bool found = !snap.IsEOF();
    const QString type = found ? snap.Value(0).toString() : QString();
    const QString kind = found ? snap.Value(1).toString() : QString();
    db.CloseSnap(snap);
    // Rows without a payer on file keep their marks.
    if (!found)
        return true;
    // One group of boxes: first every box the payer's text does not stand for is cleared,
    // then the box it stands for, if any, is marked. Rows already marked so are left alone.
    const auto setGroup = [&](const auto& boxes, const QString& payerText, const QString& resetLabel,
                              const QString& setLabel) {
        QStringList assignments;
        QStringList unchanged;
        QString marked;
        for (const KindBox& box : boxes) {
            const QString column = Bracketed(QString::fromLatin1(box.column));
            // The box that stands for the payer's text is kept out of the reset, so a row already
            // marked correctly is not cleared and marked again. With the type "943
            // (Agricultural)", the reset covers the other seven boxes and CHK943 is marked by the
            // second update.
            if (payerText == QString::fromLatin1(box.text)) {
                marked = column;
                continue;
            }
            assignments << column + QStringLiteral(" = ''");
            // IS, unlike =, gives false rather than Null for a Null column, so a row with a Null
            // box still passes the NOT test and gets its empty text. One box that is not empty is
            // enough for the row to be rewritten.
            unchanged << column + QStringLiteral(" IS '' COLLATE BINARY");
        }
        if (!run(db, QStringLiteral("UPDATE W3C SET ") + assignments.join(QStringLiteral(", "))
                         + QStringLiteral(" WHERE COMPFEDID = ? AND NOT (") + unchanged.join(QStringLiteral(" AND "))
                         + u')',
                 {payerKey}, resetLabel))
            return false;
        // No box for the payer's text means the reset was all there was to do, and that counts as
        // success.
        return marked.isEmpty()
               || run(db, QStringLiteral("UPDATE W3C SET ") + marked + QStringLiteral(" = ? WHERE COMPFEDID = ? AND ")
                              + marked + QStringLiteral(" IS NOT ? COLLATE BINARY"),
                      {mark(true), payerKey, mark(true)}, setLabel);
    };
    return setGroup(kPayerTypes, type, QStringLiteral("Reset Payer Type"), QStringLiteral("TYPE"))
           && setGroup(kEmployerKinds, kind, QStringLiteral("Reset Payer Kind"), QStringLiteral("KIND"));
}

// The result is nullopt when a statement fails or a DbError is thrown, which is distinct from
// Unchanged, where the task ran and had nothing to store or remove. Updated is given for an
// existing row even when it already held the same totals.
std::optional<W3CRowStep> W3CTask(DBObj& db, qint64 payerKey, const QString& year, const QString& employerName,
                                  const std::function<void(const QString&)>& status)
{
    // Declared outside the try block so that it outlives the Transaction: the status is emptied
    // after the transaction has ended, on success and on failure.
    StepStatus steps(status);
    try {
        Transaction tx(db);
        // TempW3C must start empty, since the create path copies whatever it holds into W3C; a row
        // left there would become a W-3C of its own.
        if (!run(db, QStringLiteral("DELETE FROM TempW3C"), {}, QStringLiteral("Delete TempW3C")))
            return std::nullopt;
        // With no employer name just the temporary table is cleared. The W3C rows stay as they are
        // and the status is not touched, because the steps are armed below this point.
        if (employerName.isEmpty()) {
            tx.commit();
            return W3CRowStep::Unchanged;
        }
        steps.arm();
        // Both updates cover their whole tables, not just this payer, and turn Null into an empty
        // text.
        if (!run(db, QStringLiteral("UPDATE COMPANY SET EMAIL = '' WHERE EMAIL IS NULL"), {},
                 QStringLiteral("UPDATE Company's EMAIL"))
            || !run(db, QStringLiteral("UPDATE W2C SET VOID = '' WHERE VOID IS NULL"), {},
                    QStringLiteral("UPDATE W2C VOID")))
            return std::nullopt;

        // One row per payer and year: W-2Cs that differ in their employer's lines or the
        // form corrected still make one W-3C, which takes the lines of the latest one.
        // The completed W-2Cs (YEAR marked) make its totals, every W-2C of the year its
        // box 12 totals: both are read in one pass over the payer's W-2Cs, the employer's
        // lines from the row of the latest completed one.
        const QString completedOnly = QStringLiteral("CASE WHEN W2C.YEAR = 'X' THEN ");
        // The select list is read back by position: employer lines at 0 to 9, the form count at
        // 10, the summed boxes at 11 to 30, the row marker at 31 and the box 12 totals at 32 to
        // 35. A new column has to be added in the same place in the reading below.
        QStringList selected;
        for (const auto& [source, target] : employerLines())
            selected << source;
        selected << QStringLiteral("COUNT(") + completedOnly + QStringLiteral("W2C.PERSID END)");
        for (const auto& [column, target] : summedBoxes())
            selected << sumCents({completedOnly + QStringLiteral("W2C.") + column + QStringLiteral(" END")});
        // In SQLite, plain columns beside a single MAX take their values from the row that holds
        // the maximum; this is what makes the employer's lines those of the completed W-2C with
        // the highest rowid. A second MAX or a MIN in this select would take that guarantee away.
        selected << QStringLiteral("MAX(") + completedOnly + QStringLiteral("W2C.rowid END)");
        QVariantList params;
        selected += boxTwelveSums(params);
        // These go last because their marks stand in the WHERE clause, after the box 12 marks of
        // the select list.
        params << payerKey << year;
        RecordSet snap;
        if (!db.OpenSnap(snap,
                         QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "))
                             + QStringLiteral(" FROM COMPANY INNER JOIN W2C ON COMPANY.COMPANYID = W2C.COMPFEDID "
                                              "WHERE W2C.COMPFEDID = ? AND W2C.YR_CORR = ?"),
                         params))
            return std::nullopt;
        const int latest = int(employerLines().size() + 1 + summedBoxes().size());
        std::array<qint64, 4> boxTwelve{};
        for (int i = 0; i < 4 && !snap.IsEOF(); ++i)
            boxTwelve[size_t(i)] = snap.Value(latest + 1 + i).toLongLong();
        // An aggregate select without GROUP BY gives one row even when nothing matches, so the row
        // alone proves nothing. The marker is Null when no W-2C of the year is completed, and also
        // when the payer has no COMPANY row for the join; both then lead to the delete branch if a
        // W-3C is stored.
        const bool completed = !snap.IsEOF() && !snap.Value(latest).isNull();
        QStringList targets{QStringLiteral("COMPFEDID"), QStringLiteral("YR_CORR")};
        QVariantList row{payerKey, year};
        if (completed) {
            // Walks the columns in the order they were selected; each read moves it on by one, so
            // none can be skipped or swapped.
            int at = 0;
            for (const auto& [source, target] : employerLines()) {
                targets << target;
                row << snap.Value(at++).toString();
            }
            targets << QStringLiteral("FORMCOUNT");
            row << snap.Value(at++).toLongLong();
            QHash<QString, qint64> sums;
            for (const auto& [column, target] : summedBoxes())
                sums.insert(target, snap.Value(at++).toLongLong());
            sums.insert(QStringLiteral("CODE1"), boxTwelve[0]);
            sums.insert(QStringLiteral("HIRE_WAGE"), boxTwelve[1]);
            sums.insert(QStringLiteral("CORR_CODE1"), boxTwelve[2]);
            sums.insert(QStringLiteral("CORR_HIRE_WAGE"), boxTwelve[3]);
            // targets and row grow in step, one value to a column name, as the insert and the
            // update match them by index.
            for (const auto& [previous, correct] : W3CTotalPairs()) {
                const QPair<QString, QString> texts = pairTexts(sums.value(previous), sums.value(correct));
                targets << previous << correct;
                row << texts.first << texts.second;
            }
        }
        db.CloseSnap(snap);
        if (completed
            && !run(db, QStringLiteral("INSERT INTO TempW3C (") + targets.join(QStringLiteral(", "))
                            + QStringLiteral(") VALUES (") + ParameterMarks(targets.size()) + QLatin1Char(')'),
                    row, QStringLiteral("Insert TempW3C")))
            return std::nullopt;

        RecordSet existing;
        if (!db.OpenSnap(existing, QStringLiteral("SELECT COMPFEDID FROM W3C WHERE COMPFEDID = ? AND YR_CORR = ?"),
                         {payerKey, year}))
            return std::nullopt;
        // Together with completed this decides the outcome: completed and stored updates,
        // completed alone creates, stored alone deletes, and neither leaves the step Unchanged.
        const bool stored = !existing.IsEOF();
        db.CloseSnap(existing);

        W3CRowStep step = W3CRowStep::Unchanged;
        if (completed && stored) {
            steps.step(QStringLiteral("Update W3C info"));
            QStringList assignments;
            QStringList unchanged;
            QVariantList values;
            // Starts at 1 to leave out COMPFEDID, which is the row's key. The values are bound
            // twice, once for the assignments and once for the comparison, with payer and year
            // between them as the marks stand in the text. This overwrites totals the user saved
            // by hand in the same columns; columns outside targets, such as SICKPAYTX, keep
            // theirs.
            for (qsizetype i = 1; i < targets.size(); ++i) {
                assignments << targets.at(i) + QStringLiteral(" = ?");
                unchanged << targets.at(i) + QStringLiteral(" IS ? COLLATE BINARY");
                values << row.at(i);
            }
            // A row that already holds the totals is left alone.
            const QVariantList params = values + QVariantList{payerKey, year} + values;
            if (!run(db, QStringLiteral("UPDATE W3C SET ") + assignments.join(QStringLiteral(", "))
                             + QStringLiteral(" WHERE COMPFEDID = ? AND YR_CORR = ? AND NOT (")
                             + unchanged.join(QStringLiteral(" AND ")) + u')',
                     params, QStringLiteral("Update W3C"))
                || !SetW3CPayerKind(db, payerKey))
                return std::nullopt;
            step = W3CRowStep::Updated;
        } else if (completed) {
            steps.step(QStringLiteral("Create W3C info"));
            // CopyRowsByName answers 0 for success. The payer's boxes are not part of TempW3C, so
            // SetW3CPayerKind has to follow the copy: before it there would be no row of this year
            // to mark.
            if (CopyRowsByName(db, QStringLiteral("TempW3C"), QStringLiteral("W3C"), QString(), {},
                               QStringLiteral("Insert Into W3C"))
                    != 0
                || !SetW3CPayerKind(db, payerKey))
                return std::nullopt;
            step = W3CRowStep::Created;
        } else if (stored) {
            // The last completed W-2C of the year is gone, so a W-3C kept here would carry totals
            // with nothing behind them.
            if (!run(db, QStringLiteral("DELETE FROM W3C WHERE COMPFEDID = ? AND YR_CORR = ?"), {payerKey, year},
                     QStringLiteral("Delete W3C record")))
                return std::nullopt;
            step = W3CRowStep::Deleted;
        }
        // Emptied again within the same transaction, so the working row is not committed along
        // with the result.
        if (!run(db, QStringLiteral("DELETE FROM TempW3C"), {}, QStringLiteral("Delete TempW3C")))
            return std::nullopt;
        tx.commit();
        return step;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// The one list of what a W-3C screen saves and loads. Kind sets the conversion in both directions,
// so a column added here needs a box of that name and the kind that suits its stored form.
const QList<W3CColumn>& W3CSavedColumns()
{
    using As = W3CColumn::As;
    // Built on first use by the lambda and kept for the life of the program, so callers may hold
    // the reference.
    static const QList<W3CColumn> columns = [] {
        QList<W3CColumn> list;
        const QList<QPair<QString, QString>> amounts = {
            {"WAGES", "txt1a"},         {"FEDTX_WH", "txt2a"},      {"SS_WAGES", "txt3a"},
            {"SSTX_WH", "txt4a"},       {"MED_WAGES", "txt5a"},     {"MEDTX_WH", "txt6a"},
            {"SS_TIPS", "txt7a"},       {"ALLOC_TPS", "txt8a"},     {"ADV_EIC", "txt9a"},
            {"DEP_CARE", "txt10a"},     {"NON_PLAN", "txt11a"},     {"CODE1", "txt12a"},
            {"HIRE_WAGE", "txtHIREa"},  {"SICKPAYTX", "txt14a"},    {"STWGS_LN1", "txtStwg_a"},
            {"STTX_LN1", "txtStTx_a"},  {"LOCWG_LN1", "txtLocalWg_a"}, {"LOCTX_LN1", "txtLocalTx_a"},
            {"CORR_WAGE", "txt1b"},     {"CORR_FDTX", "txt2b"},     {"CORR_SSWG", "txt3b"},
            {"CORR_SSTX", "txt4b"},     {"CORR_MED", "txt5b"},      {"CORR_MTAX", "txt6b"},
            {"CORR_SSTP", "txt7b"},     {"CORR_ALLO", "txt8b"},     {"CORR_EIC", "txt9b"},
            {"CORR_DEP", "txt10b"},     {"CORR_NON", "txt11b"},     {"CORR_CODE1", "txt12b"},
            {"CORR_HIRE_WAGE", "txtHIREb"}, {"CORR_SICKPAY", "txt14b"}, {"CORR_STWG", "txtStWg_b"},
            {"CORR_STTX", "txtStTx_b"}, {"CORR_LCWG", "txtLocalWg_b"}, {"CORR_LCTX", "txtLocalTx_b"}};
        for (const auto& [column, box] : amounts)
            list.append({column, box, As::Amount});
        const QList<W3CColumn> rest = {
            {"YR_CORR", "txtYear", As::Text},         {"FORM_NAME", "txtForm", As::Text},
            {"E_NAME", "txtPayer", As::Quoted},       {"E_NAME2", "txtPayer2", As::Quoted},
            {"E_ADDRLN1", "txtAddress1", As::Quoted}, {"E_CSZ", "txtCSZ", As::Quoted},
            {"FORMCOUNT", "txtTotal", As::Count},     {"ESTN_NUMB", "txtEstablish", As::Text},
            {"E_FEDIDNO", "txtFedID", As::Text},      {"E_ID_LN1", "txtStateID", As::Text},
            {"E_INCOR_EIN", "txtIncorFedID", As::Text}, {"INCOR_STB_NUM", "txtIncorEstablish", As::Text},
            {"INCOR_STATE_ID", "txtIncorr_StateID", As::Text},
            {"CHK941", "chk941", As::Text},           {"CHKHSHLD", "chkHshld", As::Text},
            {"CHK943", "chk943", As::Text},           {"CHKCT1", "chkCT1", As::Text},
            {"CHKMILITARY", "chkMilitary", As::Text}, {"CHKMEDICARE", "chkMedGov", As::Text},
            {"CHKSEC218", "chk218", As::Text},        {"CHKTHIRDPARTY", "chkSickpay", As::Text},
            {"NONEAPPLY", "chkNoneApply", As::Text},  {"501cNonGovt", "chk501cNonGovt", As::Text},
            {"StateNon501c", "chkStateNon501c", As::Text}, {"State501c", "chkState501c", As::Text},
            {"FederalGovt", "chkFederalGovt", As::Text}, {"DESC1", "txtDesc1", As::Quoted},
            {"DESC2", "txtDesc2", As::Quoted},        {"CHKYES", "chkYes", As::Text},
            {"CHKNO", "chkNo", As::Text},             {"DATEFILED", "txtDate", As::Date},
            {"CONTACT", "txtContact", As::Quoted},    {"PHONE", "txtPhone", As::Text},
            {"FAX", "txtFax", As::Text},              {"EMAIL", "txtEmail", As::Text}};
        list.append(rest);
        return list;
    }();
    return columns;
}

// The boxes are checked and converted before the transaction opens, so NoYear, BadDate and a bad
// count return with nothing written. chosenYear serves as the check that a year is picked; the row
// itself is found by the text of txtYear.
W3CSave UpdateW3C(DBObj& db, qint64 payerKey, const QString& chosenYear, const W3CBoxes& boxes)
{
    if (chosenYear.isEmpty())
        return W3CSave::NoYear;
    const QString date = boxes.value(QStringLiteral("txtDate"));
    const std::optional<QDate> filed = ReadDate(date);
    // An empty date passes, while a text that ReadDate cannot read stops the save. Past this line
    // an unset filed therefore means the box was empty.
    if (!date.isEmpty() && !filed)
        return W3CSave::BadDate;

    QStringList assignments;
    QVariantList params;
    for (const W3CColumn& column : W3CSavedColumns()) {
        const QString text = boxes.value(column.Box);
        QVariant value;
        switch (column.Kind) {
        case W3CColumn::As::Amount:
            value = StoredAmount(text);
            break;
        case W3CColumn::As::Quoted:
            value = QuoteForSql(text);
            break;
        case W3CColumn::As::Count: {
            // A count that is no number fails the save as a whole.
            bool number = false;
            // An empty box counts as no number too, since toLongLong reports failure for an empty
            // text.
            const qint64 count = text.trimmed().toLongLong(&number);
            if (!number)
                return W3CSave::Failed;
            value = count;
            break;
        }
        case W3CColumn::As::Date:
            // The stored date stays unless the box holds a valid one.
            if (!filed)
                continue;
            value = *filed;
            break;
        case W3CColumn::As::Text:
            value = text;
            break;
        }
        // Reached only by columns that have a value; the continue for an empty date skips both
        // lists, which keeps marks and parameters in step.
        assignments << Bracketed(column.Column) + QStringLiteral(" = ?");
        params << value;
    }
    params << payerKey << boxes.value(QStringLiteral("txtYear"));
    try {
        Transaction tx(db);
        // The affected-row count belongs to the latest statement, so it is read right after the
        // update and before the clean-up delete. Zero means no row for this payer and year, which
        // is reported as Failed rather than passed over.
        if (!run(db, QStringLiteral("UPDATE W3C SET ") + assignments.join(QStringLiteral(", "))
                         + QStringLiteral(" WHERE COMPFEDID = ? AND YR_CORR = ?"),
                 params, QStringLiteral("Update W3C"))
            || db.GetNumberOfRowsAffected() == 0)
            return W3CSave::Failed;
        if (!run(db, QStringLiteral("DELETE FROM W3C WHERE COMPFEDID = ? AND YR_CORR = ''"), {payerKey},
                 QStringLiteral("Clean up W3C")))
            return W3CSave::Failed;
        tx.commit();
        return W3CSave::Saved;
    } catch (const DbError&) {
        return W3CSave::Failed;
    }
}

// Removes the year's W-2Cs under this EIN, completed or not, and the W-3C itself, in one
// transaction so that neither goes without the other. W-2Cs of the year under another EIN stay.
bool DeleteW3C(DBObj& db, qint64 payerKey, const QString& year, const QString& ein, const QString& count)
{
    // An empty year, EIN or count means there is no W-3C on the screen to delete. That is answered
    // with true, so true does not prove that a row was removed; count is used for this test alone.
    if (year.isEmpty() || ein.isEmpty() || count.isEmpty())
        return true;
    try {
        Transaction tx(db);
        if (!run(db, QStringLiteral("DELETE FROM W2C WHERE COMPFEDID = ? AND YR_CORR = ? AND E_FEDIDNO = ?"),
                 {payerKey, year, ein}, QStringLiteral("Delete Related W2C"))
            || !run(db, QStringLiteral("DELETE FROM W3C WHERE COMPFEDID = ? AND YR_CORR = ? AND E_FEDIDNO = ?"),
                    {payerKey, year, ein}, QStringLiteral("Delete Extra W3C")))
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

QString W3CNoYearText()
{
    return QStringLiteral("Please select a tax year in Box a to display W-3C.");
}

QString W3CBadDateText()
{
    return QStringLiteral("Please enter a valid date - XX/XX/XXXX.");
}

QString W3CLateYearText()
{
    return QStringLiteral("The year cannot be greater than current tax year.");
}

// The text is returned formatted even when the verdict is Invalid. An empty box returns at once
// with the verdict W3CDateLeave starts with.
W3CDateLeave W3CDateLeft(const QString& text)
{
    W3CDateLeave leave;
    leave.text = text;
    if (text.isEmpty())
        return leave;
    leave.text = FormatDate(text);
    // The save reads the date as ReadDate does; both take what the other takes.
    const std::optional<QDate> date = ReadDate(leave.text);
    if (!date)
        leave.verdict = W3CDateLeave::Verdict::Invalid;
    else if (date->year() > kTaxYear + 1)
        leave.verdict = W3CDateLeave::Verdict::TooLate;
    return leave;
}

QString W3CDeleteQuestionText()
{
    return QStringLiteral("Are you sure to delete this W3C record and its related W2C forms?");
}

// The first entry is a blank, standing for no year chosen. A payer without a W-3C gets a list of
// just that blank, while nullopt means the query failed.
std::optional<QStringList> W3CYears(DBObj& db, qint64 payerKey)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT YR_CORR FROM W3C WHERE COMPFEDID = ? ORDER BY YR_CORR"), {payerKey}))
        return std::nullopt;
    QStringList years{QString()};
    for (; !snap.IsEOF(); snap.MoveNext())
        years << snap.Value(0).toString();
    db.CloseSnap(snap);
    return years;
}

// Gives nullopt both when the query fails and when the payer has no row for the year, so a caller
// cannot tell the two apart.
std::optional<W3CBoxes> LoadW3C(DBObj& db, qint64 payerKey, const QString& year)
{
    QStringList columns;
    for (const W3CColumn& column : W3CSavedColumns())
        columns << Bracketed(column.Column);
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                         + QStringLiteral(" FROM W3C WHERE COMPFEDID = ? AND YR_CORR = ?"),
                     {payerKey, year}))
        return std::nullopt;
    if (snap.IsEOF()) {
        db.CloseSnap(snap);
        return std::nullopt;
    }
    W3CBoxes boxes;
    int at = 0;
    // Goes through the same list that built the select, so each position meets its own column and
    // kind.
    for (const W3CColumn& column : W3CSavedColumns()) {
        const QVariant value = snap.Value(at++);
        QString text = value.toString();
        switch (column.Kind) {
        case W3CColumn::As::Quoted:
            text = UnquoteFromSql(text);
            break;
        case W3CColumn::As::Amount:
            // Empty texts and the "-0-" mark are shown as stored, because formatting is meant for
            // amounts. The two box 12 totals also skip FormatAmount and appear just as the row
            // holds them.
            if (column.Box != QLatin1String("txt12a") && column.Box != QLatin1String("txt12b")
                && text.trimmed() != QLatin1String("-0-") && !text.isEmpty()) {
                text = FormatAmount(text);
            }
            break;
        case W3CColumn::As::Date:
            // A value that does not convert to a valid date keeps its stored text, so it still
            // shows in the box.
            if (const QDate date = value.toDate(); date.isValid())
                text = ShownDate(date);
            break;
        case W3CColumn::As::Count:
        case W3CColumn::As::Text:
            break;
        }
        boxes.insert(column.Box, text);
    }
    db.CloseSnap(snap);
    return boxes;
}

// A box name that is not in the list gives false, the same as a box of another kind.
bool W3CIsAmountBox(const QString& box)
{
    for (const W3CColumn& column : W3CSavedColumns()) {
        if (column.Box == box)
            return column.Kind == W3CColumn::As::Amount;
    }
    return false;
}

// Keeps the two sides of a box together: once one holds an amount, the other must say zero openly.
// "1,200.00" with an empty correct side becomes "1,200.00" and "-0-", and the reverse works alike.
// Two empty or "0.00" sides come back unchanged.
std::pair<QString, QString> W3CBox1Left(const QString& previous, const QString& correct)
{
    // Just an empty text and exactly "0.00" count as no amount; "-0-" does not, so a side already
    // marked is left as it is.
    const auto none = [](const QString& text) { return text.isEmpty() || text == QLatin1String("0.00"); };
    QString a = previous;
    QString b = correct;
    if (none(b) && !none(a))
        b = QStringLiteral("-0-");
    if (!none(b) && none(a))
        a = QStringLiteral("-0-");
    return {a, b};
}
