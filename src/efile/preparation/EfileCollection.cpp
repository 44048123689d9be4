/*
 * Moves returns of one form type into its e-file work table with generated SQL, in two phases. The
 * collect phase inserts the work rows, fills the recipients' addresses from PERSON and then sets
 * EFILE on the source returns. The completing phase fills the payer block from COMPANY, tidies
 * phones and TINs and rewrites check marks. Both phases take their column lists and table names
 * from an EfileForm and their row limits from an EfileScope, and the W-2 runs through the same
 * shared methods with its own entry. Statement text and bound values are built side by side, so
 * each added "?" needs its value appended at the same position.
 */
#include "EfileCollection.h"

#include "DBObj.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"

namespace {

// Form keys such as 1099MISC start with a digit, which SQL accepts as a table name only when it is
// quoted.
QString bracket(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// The source expression cut to the width of its work column, so a value too long for
// the column never reaches the workbook whole.
QString cut(const QString& expression, const QString& workTable, const QString& column)
{
    // Without a known table, field or positive size there is no width to cut to, and the
    // expression goes through unchanged. The literal '' needs no cut either. With a field size of
    // 40, P_ADDRLN1 becomes substr(P_ADDRLN1, 1, 40); a Null stays Null.
    const SchemaTable* table = SchemaRegistry::instance().table(workTable);
    const FieldDef* field = table ? table->Def.Field(column) : nullptr;
    if (!field || field->Size <= 0 || expression == QLatin1String("''"))
        return expression;
    return QStringLiteral("substr(%1, 1, %2)").arg(expression).arg(field->Size);
}

// Builds an SQL expression and not a value. Null becomes empty text first; then blanks and "(" are
// dropped and ")" turns into a hyphen, so "(555) 123-4567" passes through "(555)123-4567" and
// "555)123-4567" on its way to "555-123-4567".
QString cleanPhone(const QString& column)
{
    return QStringLiteral("replace(replace(replace(ifnull(%1, ''), ' ', ''), '(', ''), ')', '-')").arg(column);
}

// Pairs a check box column of W3 with the letter that is written to SSA_W2 when the box holds X.
struct KindLetter {
    const char* column;
    const char* letter;
};

// The order is the precedence: updateW2Kinds takes the first marked box and ignores the ones after
// it.
const KindLetter kPayerKinds[] = {{"941_CHKBX", "R"}, {"MIL_CHKBX", "M"}, {"943_CHKBX", "A"}, {"944_CHKBX", "F"},
                                  {"CT1_CHKBX", "X"}, {"942_CHKBX", "H"}, {"MDGVT_CHKBX", "Q"}};
// Searched in the same way as the payer kinds, with N as the result when none of these boxes is
// marked.
const KindLetter kEmployerKinds[] = {{"NONEAPPLY", "N"},    {"501cNonGovt", "T"}, {"StateNon501c", "S"},
                                     {"State501c", "Y"},    {"FederalGovt", "F"}};

// The W-2's entry of the e-file forms.
const EfileForm& w2Form()
{
    // Relies on buildForms keeping an entry with the key W2, since the pointer is dereferenced
    // without a test.
    return *EfileFormByKey(QStringLiteral("W2"));
}

} // namespace

// The database object is held by reference and must outlive this one. Either callback may be left
// empty; status and yield then do nothing.
EfileCollection::EfileCollection(DBObj& db, std::function<void(const QString&)> status,
                                 std::function<void()> processEvents)
    : m_db(db), m_status(std::move(status)), m_processEvents(std::move(processEvents))
{
}

bool EfileCollection::run(const QString& sql, const QVariantList& params, const QString& label)
{
    // Execute reports success as 0, which is turned here into the true that the callers chain with
    // && and ||.
    return m_db.Execute(sql, params, label) == 0;
}

void EfileCollection::status(const QString& text)
{
    if (m_status)
        m_status(text);
}

void EfileCollection::yield()
{
    if (m_processEvents)
        m_processEvents();
}

bool EfileCollection::CollectEfileData(const EfileForm& form, const EfileScope& scope)
{
    // Marking must come second. Both steps select returns with EFILE = 'N', so marking first would
    // leave the copy nothing to find, and a failed copy stops the marking.
    return CollectEfileRow(form, scope) && SetEfiled(form, scope);
}

// Appends its values to params in the order of the "?" signs in the returned text. Columns carry
// the work table's name because the text goes into updates whose subqueries read a table that has
// a PersID of its own.
QString EfileCollection::workScope(const EfileForm& form, const EfileScope& scope, QVariantList& params) const
{
    QString condition = form.WorkTable + QStringLiteral(".COMPFEDID = ?");
    params.append(scope.PayerId);
    if (scope.SinglePayer) {
        condition += QStringLiteral(" AND ") + form.WorkTable + QStringLiteral(".PersID = ?");
        params.append(scope.RecipientId);
    }
    // Row ids start at 1 in normal use, so 0 is free to mean no lower limit.
    if (scope.FirstRow > 0) {
        condition += QStringLiteral(" AND ") + form.WorkTable + QStringLiteral(".rowid >= ?");
        params.append(scope.FirstRow);
    }
    return condition;
}

bool EfileCollection::CollectEfileRow(const EfileForm& form, const EfileScope& scope)
{
    return form.W2 ? CollectEfileW2(scope) : collectRows(form, scope);
}

bool EfileCollection::CollectEfileW2(const EfileScope& scope)
{
    // Uses the listed W-2 entry, so a direct call needs no form argument and gives the same result
    // as going through CollectEfileRow.
    return collectRows(w2Form(), scope);
}

// Copies with a single INSERT ... SELECT, so the database does the row work and no return is
// loaded here. Finding no eligible return is not a failure: the insert adds nothing and the
// address step still runs.
bool EfileCollection::collectRows(const EfileForm& form, const EfileScope& scope)
{
    status(QStringLiteral("Collecting data ..."));
    QStringList columns;
    QStringList sources;
    // The two lists must stay in step, because the insert matches a target column to its source by
    // position. Targets are plain names and get brackets; sources are SQL expressions and must
    // not.
    for (const auto& column : form.Columns) {
        columns.append(bracket(column.first));
        sources.append(cut(EfileColumnSource(form, column.first), form.WorkTable, column.first));
    }
    // All four texts go into one arg call, which substitutes them in a single pass and does not
    // scan inserted text for further place markers.
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE COMPFEDID = ?")
                      .arg(form.WorkTable, columns.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")),
                           bracket(form.Key));
    QVariantList params{scope.PayerId};
    if (scope.SinglePayer) {
        sql += QStringLiteral(" AND PERSID = ? AND ID_CLIENT = ?");
        params << scope.RecipientId << scope.ReturnId;
    }
    // SetEfiled adds this same condition, which keeps the set of copied returns equal to the set
    // of marked ones.
    sql += QStringLiteral(" AND ") + form.eligibleCondition();
    if (!run(sql, params, QStringLiteral("Create %1 Record").arg(form.WorkTable)))
        return false;
    status(QStringLiteral("Update Recipient's info..."));
    return updateRecipients(form, scope);
}

// Fills addresses through a temporary table that outlives the call on its connection, so it is
// emptied before loading to drop another payer's people. OR IGNORE keeps the first of several
// persons with one number. Null numbers are left out because SQLite would give them a generated
// key in an INTEGER PRIMARY KEY column, which could then match an unrelated work row.
bool EfileCollection::updateRecipients(const EfileForm& form, const EfileScope& scope)
{
    const QString w = form.WorkTable;
    const QString label = QStringLiteral("Update Recipient Info");
    // The payer's recipients, keyed by their number, so each work row finds its own in
    // one look-up however many payers share recipient numbers.
    if (!run(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EfileRecipient (PersID INTEGER PRIMARY KEY, ADDRESS1, "
                            "ADDRESS2, CITY, STATE, COUNTRYCODE, POSTALCODE, ZIP, NAME2, PHONE)"),
             {}, label)
        || !run(QStringLiteral("DELETE FROM temp.EfileRecipient"), {}, label)
        || !run(QStringLiteral("INSERT OR IGNORE INTO temp.EfileRecipient SELECT PersID, ADDRESS1, ADDRESS2, CITY, "
                               "STATE, COUNTRYCODE, POSTALCODE, ZIP, NAME2, PHONE FROM PERSON WHERE COMPANYID = ? "
                               "AND PersID IS NOT NULL"),
                {scope.PayerId}, label))
        return false;
    // This tail serves twice, as the source of the new values and inside EXISTS. Without the
    // EXISTS test, a work row with no matching person would have its columns set to Null.
    const QString match = QStringLiteral(" FROM temp.EfileRecipient p WHERE p.PersID = %1.PersID").arg(w);
    QVariantList params;
    const QString where = workScope(form, scope, params);
    // The target and its source are added together, since the row assignment needs the same number
    // of columns on both sides.
    const QString phone = form.W2 ? QStringLiteral(", rphone") : QString();
    const QString phoneSource = form.W2 ? QStringLiteral(", p.PHONE") : QString();
    if (!run(QStringLiteral("UPDATE %1 SET (raddress1, raddress2, rcity, rstate, rcountry, rzip%2) = "
                            "(SELECT p.ADDRESS1, p.ADDRESS2, p.CITY, p.STATE, p.COUNTRYCODE, p.POSTALCODE%3%4) "
                            "WHERE %5 AND EXISTS (SELECT 1%4)")
                 .arg(w, phone, phoneSource, match, where),
             params, label))
        return false;
    // A non-empty NAME2 replaces what the copy step put into rname1. Empty and Null values both
    // fail the <> '' test and leave the name alone.
    if (form.SecondNameLine && !form.W2) {
        // The recipient's second name line, in the form the column holds its first name in.
        const QString name2 = EfileColumnInStoredForm(form, QStringLiteral("rname1"))
                                  ? QStringLiteral("p.NAME2")
                                  : QStringLiteral("replace(p.NAME2, '\"', '''')");
        if (!run(QStringLiteral("UPDATE %1 SET rname1 = (SELECT %4%2) WHERE %3 "
                                "AND EXISTS (SELECT 1%2 AND p.NAME2 <> '')")
                     .arg(w, match, where, name2),
                 params, label))
            return false;
    }
    // Has to follow the first update, which puts POSTALCODE into rzip: ZIP is a fallback for rows
    // where that left empty text. The people are removed from the temporary table at the end.
    return run(QStringLiteral("UPDATE %1 SET rzip = (SELECT p.ZIP%2) WHERE %3 AND %1.rzip = '' "
                              "AND EXISTS (SELECT 1%2)")
                   .arg(w, match, where),
               params, label)
        && run(QStringLiteral("DELETE FROM temp.EfileRecipient"), {}, label);
}

bool EfileCollection::UpdateEfilePayerInfo(const EfileForm& form, const EfileScope& scope)
{
    // The result is kept aside so that the status text is cleared after a failure as well as after
    // success.
    const bool ok = UpdateEfilePayer(form, scope);
    status(QString());
    return ok;
}

bool EfileCollection::UpdateEfilePayer(const EfileForm& form, const EfileScope& scope)
{
    return form.W2 ? UpdateEfilePayerW2(scope) : updatePayer(form, scope);
}

bool EfileCollection::UpdateEfilePayerW2(const EfileScope& scope)
{
    return updatePayer(w2Form(), scope);
}

// Order matters here: the payer's telephone must be in pphone before the phones are cleaned, and
// the kind letters are written before the bit step ends the work. The COMPANY update is limited to
// the payer, while the phone, form type and TIN updates are limited by FirstRow alone.
bool EfileCollection::updatePayer(const EfileForm& form, const EfileScope& scope)
{
    const QString w = form.WorkTable;
    status(QStringLiteral("Update Payer's info..."));
    // Rows before the payer's first one were completed with their own payer.
    const QString rows = scope.FirstRow > 0 ? QStringLiteral(" AND rowid >= ?") : QString();
    // Holds the value for the "?" in rows, so both are empty or both are filled. It is added last
    // to each parameter list because that condition ends the statement. The "1 = 1" in the phone
    // update gives the leading AND something to attach to.
    const QVariantList rowParams = scope.FirstRow > 0 ? QVariantList{scope.FirstRow} : QVariantList{};
    // For the other forms pphone keeps the number copied from the return itself.
    QString phone = form.W2 ? QStringLiteral(", pphone") : QString();
    QString phoneSource = form.W2 ? QStringLiteral(", COMPANY.TELEPHONE") : QString();
    if (!run(QStringLiteral("UPDATE %1 SET (paddress1, paddress2, pcity, pstate, pzip%2) = "
                            "(SELECT COMPANY.ADDRESS1, COMPANY.ADDRESS2, COMPANY.CITY, COMPANY.STATE, COMPANY.ZIP%3 "
                            "FROM COMPANY WHERE COMPANY.COMPANYID = %1.COMPFEDID) "
                            "WHERE %1.COMPFEDID = ?%4 AND EXISTS (SELECT 1 FROM COMPANY WHERE COMPANY.COMPANYID = %1.COMPFEDID)")
                 .arg(w, phone, phoneSource, rows),
             QVariantList{scope.PayerId} + rowParams, QStringLiteral("Update Payer Info")))
        return false;
    // Phones as digits and hyphens: "(555) 123-4567" becomes "555-123-4567". A second
    // pass over rows done before changes nothing.
    if (!run(QStringLiteral("UPDATE %1 SET pphone = %2, rphone = %3, FormType = ? WHERE 1 = 1%4")
                 .arg(w, cleanPhone(QStringLiteral("pphone")), cleanPhone(QStringLiteral("rphone")), rows),
             QVariantList{form.FormTypeText} + rowParams, QStringLiteral("Update Payer Phones")))
        return false;
    // The letters exist in SSA_W2 alone, so the other forms skip this step.
    if (form.W2 && !updateW2Kinds(scope))
        return false;
    // The column receives one blank, not empty text.
    if (!run(QStringLiteral("UPDATE %1 SET rfin = ' ' WHERE rfin = 'APPLIED FOR'%2").arg(w, rows), rowParams,
             QStringLiteral("Update %1 TIN").arg(form.W2 ? QStringLiteral("SSA_W2") : w)))
        return false;
    const bool ok = form.W2 ? SetEfileBitsW2(scope.FirstRow) : setBits(form, scope.FirstRow);
    yield();
    return ok;
}

// Reads the payer's first W3 row and writes one pair of letters to all of the payer's rows in
// SSA_W2, whatever FirstRow says. R and N stay in force when the query does not open, finds no row
// or shows no marked box.
bool EfileCollection::updateW2Kinds(const EfileScope& scope)
{
    QString payerKind = QStringLiteral("R");
    QString employerKind = QStringLiteral("N");
    RecordSet w3;
    if (m_db.OpenSnap(w3, QStringLiteral("SELECT * FROM W3 WHERE COMPFEDID = ?"), {scope.PayerId}) && !w3.IsEOF()) {
        // Leaves letter untouched when nothing matches, which is how the defaults survive. A
        // column absent from the table is passed over. With MIL_CHKBX and CT1_CHKBX both X and
        // 941_CHKBX blank, the payer letter is M.
        const auto first = [&w3](const KindLetter* kinds, int count, QString& letter) {
            for (int i = 0; i < count; ++i) {
                const int at = w3.FieldIndex(QString::fromLatin1(kinds[i].column));
                if (at >= 0 && w3.Value(at).toString() == QLatin1String("X")) {
                    letter = QString::fromLatin1(kinds[i].letter);
                    return;
                }
            }
        };
        first(kPayerKinds, int(std::size(kPayerKinds)), payerKind);
        first(kEmployerKinds, int(std::size(kEmployerKinds)), employerKind);
    }
    // An opened snapshot is closed even when it had no rows, and before the update runs.
    if (w3.IsSet())
        m_db.CloseDyn(w3);
    return run(QStringLiteral("UPDATE SSA_W2 SET payerkind = ?, employerkind = ? WHERE COMPFEDID = ?"),
               {payerKind, employerKind, scope.PayerId}, QStringLiteral("Update Payer Info"));
}

bool EfileCollection::SetEfileBits(const EfileForm& form, qint64 firstRow)
{
    return form.W2 ? SetEfileBitsW2(firstRow) : setBits(form, firstRow);
}

bool EfileCollection::SetEfileBitsW2(qint64 firstRow)
{
    return setBits(w2Form(), firstRow);
}

// Running it again over finished rows changes nothing, since TRUE and FALSE match neither
// condition. Values other than X and empty text, Null among them, stay as they are. A form without
// bit columns runs no statement and succeeds.
bool EfileCollection::setBits(const EfileForm& form, qint64 firstRow)
{
    const QString rows = firstRow > 0 ? QStringLiteral(" AND rowid >= ?") : QString();
    const QVariantList params = firstRow > 0 ? QVariantList{firstRow} : QVariantList{};
    for (const QString& column : form.BitColumns) {
        const QString label = QStringLiteral("Update %1 %2 info").arg(form.WorkTable, column);
        const QString c = bracket(column);
        if (!run(QStringLiteral("UPDATE %1 SET %2 = 'TRUE' WHERE %2 = 'X'%3").arg(form.WorkTable, c, rows), params, label)
            || !run(QStringLiteral("UPDATE %1 SET %2 = 'FALSE' WHERE %2 = ''%3").arg(form.WorkTable, c, rows), params,
                    label))
            return false;
    }
    return true;
}

// Repeats the collect step's payer, return and eligibility conditions without looking at the work
// table, so a change to the conditions in collectRows must be made here too.
bool EfileCollection::SetEfiled(const EfileForm& form, const EfileScope& scope)
{
    QString sql = QStringLiteral("UPDATE %1 SET EFILE = 'Y' WHERE COMPFEDID = ?").arg(bracket(form.Key));
    QVariantList params{scope.PayerId};
    if (scope.SinglePayer) {
        sql += QStringLiteral(" AND PERSID = ? AND ID_CLIENT = ?");
        params << scope.RecipientId << scope.ReturnId;
    }
    sql += QStringLiteral(" AND ") + form.eligibleCondition();
    return run(sql, params, QStringLiteral("SetEfiled ") + form.MarkLabel);
}

// Leaves out the eligibility condition on purpose: it demands EFILE = 'N' and would exclude the
// very returns that are to be reset.
bool EfileCollection::ResetEfiled(const EfileForm& form, const EfileScope& scope)
{
    QString sql = QStringLiteral("UPDATE %1 SET EFILE = 'N' WHERE COMPFEDID = ?").arg(bracket(form.Key));
    QVariantList params{scope.PayerId};
    if (scope.SinglePayer) {
        sql += QStringLiteral(" AND PERSID = ? AND ID_CLIENT = ?");
        params << scope.RecipientId << scope.ReturnId;
    }
    return run(sql, params, QStringLiteral("ResetEfiled ") + form.MarkLabel);
}
