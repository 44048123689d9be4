#include "W3Record.h"

#include <algorithm>

#include <QVariantList>

#include "AmountBox.h"
#include "AmountMessages.h"
#include "Cents.h"
#include "DBObj.h"
#include "DbError.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "SaveOutcome.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

QString box(const W3BoxTexts& boxes, const char* name)
{
    return boxes.value(QString::fromLatin1(name));
}

bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& label)
{
    return db.Execute(sql, params, label) == 0;
}

// The W-2s of a filing method: paper, e-filed or all.
QString efileCondition(const QString& method, QVariantList& params)
{
    if (method == QLatin1String("A"))
        return QString();
    params << (method == QLatin1String("P") ? QStringLiteral("N")
                                            : method == QLatin1String("E") ? QStringLiteral("Y") : QString());
    return QStringLiteral(" AND W2.EFILE = ?");
}

// The exact sum of amount columns of [W2] over the rows, as the aggregate's bytes.
QString amountSum(const QStringList& columns)
{
    QStringList named;
    for (const QString& column : columns)
        named << QStringLiteral("W2.") + column;
    return QStringLiteral("AmountSum(") + named.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

const QList<W3BoundColumn>& W3BoundColumns()
{
    static const QList<W3BoundColumn> columns = {
        {"CTRL_NO", "txtControl"},      {"941_CHKBX", "txt941"},          {"943_CHKBX", "txt943"},
        {"MIL_CHKBX", "txtMilitary"},   {"944_CHKBX", "txt944"},          {"CT1_CHKBX", "txtCT1"},
        {"942_CHKBX", "txtHouseHold"},  {"MDGVT_CHKBX", "txtMedicare"},   {"SICK_CHKBX", "txtSickPayCheck"},
        {"NONEAPPLY", "txtNoneApply"},  {"501cNonGovt", "txt501cNonGovt"}, {"StateNon501c", "txtStateNon501c"},
        {"State501c", "txtState501c"},  {"FederalGovt", "txtFederalGovt"}, {"TOT_FORMS", "txtC", true},
        {"ESTAB_NUM", "txtD"},          {"E_FEDID", "txtE"},              {"E_NAME", "Label66"},
        {"E_NAME2", "txtComp2"},        {"E_ADDRLN1", "Label67"},         {"E_ADDRLN2", "Label68"},
        {"E_CSZ", "Label69"},           {"OTHER_EIN", "txtH"},            {"WAGES", "txt1"},
        {"FEDTX_WH", "txt2"},           {"SS_WAGES", "txt3"},             {"SSTX_WH", "txt4"},
        {"MED_WAGES", "txt5"},          {"MEDTX_WH", "txt6"},             {"SS_TIPS", "txt7"},
        {"ALLOC_TPS", "txt8"},          {"ADV_EIC", "txt9"},              {"DEP_BENF", "txt10"},
        {"NON_PLAN", "txt11"},          {"DEF_COMP", "txt12a"},           {"BOX13", "txt13"},
        {"HIRE_WAGE", "txt12b"},        {"SICKPAYTX", "txt14"},           {"CONTACT_NAME", "txtContact"},
        {"PHONE", "txtPhone"},          {"FAX", "txtFax"},                {"EMAIL", "txtEmail"},
    };
    return columns;
}

const QStringList& W3PayerTypeBoxes()
{
    static const QStringList boxes = {"txt941", "txt943", "txtMilitary", "txt944",
                                      "txtCT1", "txtHouseHold", "txtMedicare", "txtSickPayCheck"};
    return boxes;
}

const QList<std::pair<QString, QString>>& W3EmployerKindBoxes()
{
    static const QList<std::pair<QString, QString>> boxes = {
        {"txtNoneApply", "None Apply"},
        {"txt501cNonGovt", "501c non-govt."},
        {"txtStateNon501c", "State/local non-501c"},
        {"txtState501c", "State/local 501c"},
        {"txtFederalGovt", "Federal govt."},
    };
    return boxes;
}

const QList<std::pair<QString, QString>>& W3PhoneColumns()
{
    static const QList<std::pair<QString, QString>> columns = {
        {"1098", "P_PHONE"},    {"1098E", "P_PHONE"},   {"1098T", "P_PHONE"},    {"1099A", "P_PHONE"},
        {"1099B", "P_PHONE"},   {"1099C", "C_PHONE"},   {"1099CAP", "P_PHONE"},  {"1099DIV", "P_PHONE"},
        {"1099G", "P_PHONE"},   {"1099H", "P_PHONE"},   {"1099INT", "P_PHONE"},  {"1099LTC", "PA_PHONE"},
        {"1099MISC", "P_PHONE"}, {"1099MSA", "P_PHONE"}, {"1099OID", "P_PHONE"}, {"1099PATR", "P_PHONE"},
        {"1099Q", "P_PHONE"},   {"1099R", "P_PHONE"},   {"1099S", "P_PHONE"},    {"3921", "P_PHONE"},
        {"3922", "P_PHONE"},    {"5498", "P_PHONE"},    {"5498ESA", "P_PHONE"},  {"5498MSA", "P_PHONE"},
        {"W2G", "E_PHONE"},
    };
    return columns;
}

namespace {

// The W-3 row's columns the save writes, with the box each comes from; amounts lose
// their separators, texts are stored with apostrophes as double quotes.
struct SavedColumn {
    const char* column;
    const char* control;
    bool amount = false;
};
const SavedColumn kSaved[] = {
    {"CTRL_NO", "txtControl"},      {"ESTAB_NUM", "txtD"},          {"E_FEDID", "txtE"},
    {"E_NAME", "Label66"},          {"E_NAME2", "txtComp2"},        {"E_ADDRLN1", "Label67"},
    {"E_ADDRLN2", "Label68"},       {"E_CSZ", "Label69"},           {"941_CHKBX", "txt941"},
    {"943_CHKBX", "txt943"},        {"944_CHKBX", "txt944"},        {"MIL_CHKBX", "txtMilitary"},
    {"CT1_CHKBX", "txtCT1"},        {"942_CHKBX", "txtHouseHold"},  {"MDGVT_CHKBX", "txtMedicare"},
    {"SICK_CHKBX", "txtSickPayCheck"}, {"NONEAPPLY", "txtNoneApply"}, {"501cNonGovt", "txt501cNonGovt"},
    {"StateNon501c", "txtStateNon501c"}, {"State501c", "txtState501c"}, {"FederalGovt", "txtFederalGovt"},
    {"OTHER_EIN", "txtH"},          {"BOX13", "txt13"},             {"HIRE_WAGE", "txt12b", true},
    {"SICKPAYTX", "txt14", true},   {"CONTACT_NAME", "txtContact"}, {"PHONE", "txtPhone"},
    {"FAX", "txtFax"},              {"EMAIL", "txtEmail"},
};

// The first box the save stores as an amount whose text is no amount, or has more digits
// before the point than a W-3 box takes, with the message that refuses it. A minus sign
// is an amount's; "-0-" is none here.
std::optional<std::pair<QString, Message>> refusedAmount(const W3BoxTexts& boxes)
{
    for (const SavedColumn& saved : kSaved) {
        if (!saved.amount)
            continue;
        switch (SavedAmountFault(box(boxes, saved.control))) {
        case AmountLeave::Fault::None: break;
        case AmountLeave::Fault::TooLarge: return std::make_pair(QString::fromLatin1(saved.control), MaxAmountMessage());
        case AmountLeave::Fault::NotAnAmount:
            return std::make_pair(QString::fromLatin1(saved.control), NotAnAmountMessage(MaxAmountMessage().title));
        }
    }
    return std::nullopt;
}

// The statements of the save after its checks; throws nothing, false at the first failure.
bool writeW3(DBObj& db, qint64 payerKey, const QString& method, const W3BoxTexts& boxes, W3SaveResult& result)
{
    const QString contact = QuoteForSql(box(boxes, "txtContact"));
    const QString phone = QuoteForSql(box(boxes, "txtPhone"));
    const QString fax = QuoteForSql(box(boxes, "txtFax"));
    const QString email = QuoteForSql(box(boxes, "txtEmail"));
    if (!box(boxes, "txtE").isEmpty()) {
        QStringList assignments;
        QVariantList params;
        for (const SavedColumn& saved : kSaved) {
            assignments << QLatin1Char('[') + QString::fromLatin1(saved.column) + QStringLiteral("] = ?");
            const QString text = box(boxes, saved.control);
            params << QuoteForSql(saved.amount ? StoredAmount(text) : text);
        }
        params << payerKey;
        QString sql = QStringLiteral("UPDATE W3 SET ") + assignments.join(QStringLiteral(", "))
                      + QStringLiteral(" WHERE COMPFEDID = ?");
        if (method != QLatin1String("A")) {
            sql += QStringLiteral(" AND FILING = ?");
            params << method;
        }
        if (!run(db, sql, params, QStringLiteral("Update W3")))
            return false;
        // A save that reaches no W-3 row has saved nothing.
        if (db.GetNumberOfRowsAffected() == 0)
            return false;
        result.headerWritten = true;

        const std::pair<const char*, const char*> names[] = {{"1", "941 (Regular)"},   {"2", "943 (Agricultural)"},
                                                             {"4", "944 (Annual)"},    {"5", "Railroad (CT-1)"},
                                                             {"6", "Household Employer"}};
        for (const auto& [number, name] : names) {
            if (!run(db, QStringLiteral("UPDATE PayerType SET TypeName = ? WHERE TypeNumber = ?"),
                     {QString::fromLatin1(name), QString::fromLatin1(number)}, QStringLiteral("Update PayerType")))
                return false;
        }
        // The last marked box of each group decides; none leaves the payer's text.
        static const char* typeNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
        std::optional<QString> typeNumber;
        for (qsizetype i = 0; i < W3PayerTypeBoxes().size(); ++i) {
            if (boxes.value(W3PayerTypeBoxes().at(i)) == QLatin1String("X"))
                typeNumber = QString::fromLatin1(typeNumbers[i]);
        }
        if (typeNumber
            && !run(db, QStringLiteral("UPDATE COMPANY SET TYPE = ifnull((SELECT TypeName FROM PayerType "
                                       "WHERE TypeNumber = ? LIMIT 1), '') WHERE COMPANYID = ?"),
                    {*typeNumber, payerKey}, QStringLiteral("Update W3")))
            return false;
        std::optional<QString> kind;
        for (const auto& [control, text] : W3EmployerKindBoxes()) {
            if (boxes.value(control) == QLatin1String("X"))
                kind = text;
        }
        if (kind && !run(db, QStringLiteral("UPDATE COMPANY SET KIND = ? WHERE COMPANYID = ?"), {*kind, payerKey},
                         QStringLiteral("Update W3")))
            return false;
        if (!run(db, QStringLiteral("UPDATE COMPANY SET FAX = ?, TELEPHONE = ?, CONTACTNAME = ? WHERE COMPANYID = ?"),
                 {fax, phone, contact, payerKey}, QStringLiteral("Update Company Phone"))
            || !run(db, QStringLiteral("UPDATE [1096] SET P_CONTACT = ?, P_PHONE = ?, P_FAX = ?, P_EMAIL = ? "
                                       "WHERE COMPFEDID = ?"),
                    {contact, phone, fax, email, payerKey}, QStringLiteral("Update [1096]")))
            return false;
        for (const auto& [table, column] : W3PhoneColumns()) {
            if (!run(db, QStringLiteral("UPDATE [") + table + QStringLiteral("] SET ") + column
                             + QStringLiteral(" = ? WHERE COMPFEDID = ?"),
                     {phone, payerKey}, QStringLiteral("Update Phone")))
                return false;
        }
        const QString typedEmail = box(boxes, "txtEmail").trimmed();
        if (!typedEmail.isEmpty()
            && !run(db, QStringLiteral("UPDATE COMPANY SET EMAIL = ? WHERE COMPANYID = ?"),
                    {QuoteForSql(typedEmail), payerKey}, QStringLiteral("Company EMAIL")))
            return false;
    }
    for (const char* column : {"ADV_EIC", "HIRE_WAGE", "STATEWAGE", "STATETAX", "LOCALWAGE", "LOCALTAX", "SICKPAYTX"}) {
        const QString name = QString::fromLatin1(column);
        if (!run(db, QStringLiteral("UPDATE W3 SET ") + name + QStringLiteral(" = '' WHERE ") + name
                         + QStringLiteral(" IS NULL"),
                 {}, QStringLiteral("Update ") + name))
            return false;
    }
    return true;
}

} // namespace

W3SaveResult SaveW3(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, const QString& method,
                    const W3BoxTexts& boxes)
{
    W3SaveResult result;
    if (box(boxes, "Label66").isEmpty())
        return result;
    // Whoever calls the save, no box stores what is no amount.
    if (const std::optional<std::pair<QString, Message>> refused = refusedAmount(boxes)) {
        prompter.show(refused->second);
        result.outcome = W3SaveResult::Outcome::AmountRefused;
        result.refusedBox = refused->first;
        return result;
    }
    const int information = int(MsgIcon::Information);
    if (box(boxes, "txtContact").isEmpty()) {
        prompter.msgBox(QStringLiteral("Please enter Contact name for this employer."), information, QStringLiteral("W-3"));
        result.outcome = W3SaveResult::Outcome::MissingContact;
        return result;
    }
    if (box(boxes, "txtPhone").isEmpty()) {
        prompter.msgBox(QStringLiteral("Please enter phone number for this employer."), information, QStringLiteral("W-3"));
        result.outcome = W3SaveResult::Outcome::MissingPhone;
        return result;
    }
    bool saved = false;
    try {
        Transaction tx(db);
        if (payerKey && writeW3(db, *payerKey, method, boxes, result)) {
            tx.commit();
            saved = true;
        }
    } catch (const DbError&) {
        saved = false;
    }
    if (!saved) {
        result.headerWritten = false;
        result.outcome = W3SaveResult::Outcome::Failed;
        TellNotSaved(db, prompter, QStringLiteral("W-3"));
        return result;
    }
    result.outcome = W3SaveResult::Outcome::Saved;
    TellWhenSaved(db, [&prompter, information] {
        prompter.msgBox(QStringLiteral("Tax form has been saved."), information, QStringLiteral("W-3"));
    });
    return result;
}

QStringList StateListW3(DBObj& db, const QString& ein, const QString& method)
{
    QStringList states;
    if (ein.isEmpty())
        return states;
    for (const char* column : {"STATE_LN1", "STATE_LN2"}) {
        const QString name = QStringLiteral("W2.") + QString::fromLatin1(column);
        QVariantList params{QuoteForSql(ein)};
        const QString filter = efileCondition(method, params);
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT DISTINCT ") + name + QStringLiteral(" FROM W2 WHERE W2.FEDERALID = ?")
                                   + filter + QStringLiteral(" ORDER BY ") + name,
                         params))
            return states;
        for (; !snap.IsEOF(); snap.MoveNext()) {
            const QString code = snap.Value(0).toString();
            if (!code.isEmpty())
                states << code;
        }
        db.CloseSnap(snap);
    }
    // One list in text order, letters compared without regard to case, after the empty
    // entry; of codes alike but for case the first read stays first.
    std::stable_sort(states.begin(), states.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    states.prepend(QString());
    return states;
}

QStringList StateDupeRemove(const QStringList& states)
{
    QStringList kept;
    for (qsizetype i = 0; i < states.size(); ++i) {
        const QString& code = states.at(i);
        bool earlier = false;
        for (qsizetype j = 1; j < kept.size() && !earlier; ++j)
            earlier = kept.at(j).compare(code, Qt::CaseInsensitive) == 0;
        if (i == 0 || !earlier)
            kept << code;
    }
    return kept;
}

std::optional<std::pair<QString, QString>> W3StateId(DBObj& db, const QString& ein, const QString& state)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT State, StateID FROM StateID WHERE State = ? AND Comp_ID = ? LIMIT 1"),
                     {QuoteForSql(state), QuoteForSql(ein)}))
        return std::nullopt;
    std::optional<std::pair<QString, QString>> found;
    if (!snap.IsEOF())
        found = std::make_pair(snap.Value(0).toString(), snap.Value(1).toString());
    db.CloseSnap(snap);
    return found;
}

W3StateBoxes StateTotalsW3(DBObj& db, qint64 payerKey, const QString& method, const QString& state)
{
    qint64 count = 0;
    ExactAmountSum sums[4];
    bool held = true;
    const bool chosen = !state.trimmed().isEmpty();
    const char* amounts[] = {"STWGS_LN", "STTX_LN", "LOCWG_LN", "LOCTX_LN"};
    // Line 1 and line 2 with the state chosen; otherwise one pass over both lines.
    for (int line = 1; line <= (chosen ? 2 : 1); ++line) {
        QStringList selected{QStringLiteral("COUNT(*)")};
        for (const char* amount : amounts) {
            QStringList columns{QString::fromLatin1(amount) + QString::number(line)};
            if (!chosen)
                columns << QString::fromLatin1(amount) + QLatin1Char('2');
            selected << amountSum(columns);
        }
        QVariantList params{payerKey};
        QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "))
                      + QStringLiteral(" FROM W2 WHERE W2.COMPFEDID = ? AND W2.YEAR = 'X'");
        if (chosen) {
            sql += QStringLiteral(" AND W2.STATE_LN") + QString::number(line) + QStringLiteral(" = ?");
            params << state;
        }
        sql += efileCondition(method, params);
        RecordSet snap;
        if (!db.OpenSnap(snap, sql, params))
            break;
        if (!snap.IsEOF()) {
            count += snap.Value(0).toLongLong();
            for (int i = 0; i < 4; ++i) {
                const QVariant bytes = snap.Value(i + 1);
                if (bytes.isNull())
                    continue;
                const std::optional<ExactAmountSum> sum = ExactAmountSum::fromBytes(bytes.toByteArray());
                held = held && sum && sums[i].add(*sum);
            }
        }
        db.CloseSnap(snap);
    }
    // A total too large to hold shows nothing rather than a wrong number.
    auto shown = [held](const ExactAmountSum& total) {
        const std::optional<qint64> cents = total.cents();
        return !held || !cents || *cents == 0 ? QString() : GroupedCentsText(*cents);
    };
    return W3StateBoxes{count == 0 ? QString() : QString::number(count), shown(sums[0]), shown(sums[1]), shown(sums[2]),
                        shown(sums[3])};
}

std::vector<ListLine> SearchEmployeeW3(DBObj& db, qint64 payerKey, const QString& method)
{
    std::vector<ListLine> lines;
    // The navigator's hand-over table is emptied; an empty one is left alone.
    RecordSet any;
    if (db.OpenSnap(any, QStringLiteral("SELECT 1 FROM RecipientTemp LIMIT 1"))) {
        const bool filled = !any.IsEOF();
        db.CloseSnap(any);
        if (filled)
            db.Execute(QStringLiteral("DELETE FROM RecipientTemp"), {}, QStringLiteral("Clear off table"));
    }
    QVariantList params{payerKey, payerKey};
    const QString filter = efileCondition(method, params);
    const QString account = QStringLiteral(
        "ifnull((SELECT ControlID.AccountNumber FROM ControlID WHERE ControlID.PERSID = PERSON.PERSID "
        "AND ControlID.COMPANYID = PERSON.COMPANYID AND ControlID.TaxForm = 'W2' AND ControlID.CLIENTID = '1' "
        "LIMIT 1), '')");
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT PERSON.SSN, PERSON.LNAME, PERSON.FNAME, PERSON.PERSID, W2.ID_CLIENT "
                                          "FROM PERSON INNER JOIN W2 ON W2.COMPFEDID = PERSON.COMPANYID "
                                          "AND W2.PERSID = PERSON.PERSID WHERE PERSON.COMPANYID = ? "
                                          "AND W2.COMPFEDID = ? AND PERSON.W2 <> 0")
                               + filter + QStringLiteral(" ORDER BY ") + account
                               + QStringLiteral(", PERSON.SSN, W2.EFILE, W2.rowid"),
                     params))
        return lines;
    for (; !snap.IsEOF(); snap.MoveNext()) {
        ListLine line;
        line.tin = snap.Value(0).toString();
        line.persId = snap.Value(3).toLongLong();
        bool numbered = false;
        const qint64 clientId = snap.Value(4).toString().toLongLong(&numbered);
        if (numbered)
            line.clientId = clientId;
        line.payerKey = payerKey;
        const QString shown = QStringLiteral("  ") + line.tin + QStringLiteral(" :  ")
                              + UnquoteFromSql(snap.Value(1).toString()) + QStringLiteral(", ")
                              + UnquoteFromSql(snap.Value(2).toString());
        line.text = shown + QStringLiteral("\t\t\t\t") + QString::number(*line.persId);
        line.visible = ShownListText(shown);
        lines.push_back(std::move(line));
    }
    db.CloseSnap(snap);
    return lines;
}
