#include "Record1096.h"

#include <QVariantList>

#include "AmountBox.h"
#include "AmountMessages.h"
#include "CopyByName.h"
#include "DBObj.h"
#include "DbError.h"
#include "JetErrors.h"
#include "Latin1Names.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "SaveOutcome.h"
#include "SqlScan.h"
#include "TextHelpers.h"
#include "Transaction.h"
#include "mod1096.h"

namespace {

bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& label)
{
    return db.Execute(sql, params, label) == 0;
}

qint64 tempRows(DBObj& db)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT COUNT(*) FROM Temp1096")))
        throw DbError(db.LastErrorNumber(), db.LastErrorDescription());
    const qint64 rows = snap.Value(0).toLongLong();
    db.CloseSnap(snap);
    return rows;
}

void noInformation(Prompter& prompter, const QString& formKey)
{
    prompter.msgBox(NoInformation1096Text(formKey), int(MsgIcon::Information), QStringLiteral("1096"));
}

QString box(const Boxes1096& boxes, const char* name)
{
    return boxes.value(QString::fromLatin1(name));
}

} // namespace

const QList<FormBox1096>& FormBoxes1096()
{
    static const QList<FormBox1096> boxes = {
        {"txtW2G", "W2G"},         {"txt1097BTC", "1097BTC", false, false, true, false}, {"txt1098", "1098"},
        {"txt1098C", "1098C", false, false, false},           {"txt1098E", "1098E", false, true},
        {"txt1098Q", nullptr},     {"txt1098T", "1098T", false, true},                 {"txt1099A", "1099A"},
        {"txt1099B", "1099B"},     {"txt1099C", "1099C"},     {"txt1099CAP", "1099CAP"}, {"txtDIV", "1099DIV"},
        {"txt1099G", "1099G"},     {"txtINT", "1099INT"},     {"txt1099K", nullptr},     {"txtLTC", "1099LTC", true},
        {"txtMISC", "1099MISC", true}, {"txt1099OID", "1099OID"}, {"txtPATR", "1099PATR", true},
        {"txt1099Q", "1099Q"},     {"txt1099R", "1099R"},     {"txt1099S", "1099S"},     {"txt1099MSA", "1099MSA"},
        {"txt3921", "3921"},       {"txt3922", "3922"},       {"txt5498", "5498"},       {"txt5498ESA", "5498ESA"},
        {"txt5498MSA", "5498MSA"}, {"txt1099H", nullptr},
    };
    return boxes;
}

const FormBox1096* FormBox1096ForKey(const QString& formKey)
{
    for (const FormBox1096& each : FormBoxes1096()) {
        if (each.key && formKey == QLatin1String(each.key))
            return &each;
    }
    return nullptr;
}

const QStringList& DeactivateOrder1096()
{
    static const QStringList keys = {"W2G",      "1099A",   "1099B",   "1099C", "1099CAP", "1099DIV", "1099G",
                                     "1099INT",  "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR", "1099Q",
                                     "1099R",    "1099S",   "1098",    "1098C", "1098E",   "1098T",   "3921",
                                     "3922",     "5498",    "5498ESA", "5498MSA"};
    return keys;
}

const QList<Bound1096Column>& Bound1096Columns()
{
    static const QList<Bound1096Column> columns = [] {
        QList<Bound1096Column> list = {
            {"COMPFEDID", "txtCompFedID", true}, {"P_NAME", "txtPayer"},     {"P_NAME2", "txtPayer2"},
            {"P_ADDRLN1", "txt_E_Address"},      {"P_ADDRLN2", "txt_E_Address2"}, {"P_CSZ", "txt_E_CSZ"},
            {"P_CONTACT", "txtContact"},         {"P_PHONE", "txtPhone"},   {"P_FAX", "txtFax"},
            {"P_EMAIL", "txtEmail"},             {"FEDERALID", "txtFedID"}, {"P_SSN", "txtSSN"},
            {"CHKFINAL", "chkFinal"},
        };
        for (const QString& mark : Marks1096()) {
            const FormBox1096* owner = FormBox1096ForKey(mark);
            list.append({mark, owner ? QString::fromLatin1(owner->control) : QStringLiteral("txt1099H")});
        }
        list.append({QStringLiteral("totCount"), QStringLiteral("txtForms"), true});
        list.append({QStringLiteral("FEDTAX"), QStringLiteral("txtFedTax")});
        list.append({QStringLiteral("TotalAmt"), QStringLiteral("txtAmount")});
        return list;
    }();
    return columns;
}

QString NoInformation1096Text(const QString& formKey)
{
    return QStringLiteral("No information of ") + formKey + QStringLiteral(" for this payer.") + QStringLiteral("\r\n")
           + QStringLiteral("Please select the payer's proper tax form box to view its 1096 data.");
}

void Show1096Instructions(Prompter& prompter)
{
    prompter.msgBox(QStringLiteral("1. Select your Payer/Company from the list on the left.") + QStringLiteral("\r\n")
                        + QStringLiteral("2. Choose the Tax Form for which you want to view the 1096 Summary ")
                        + QStringLiteral("from the boxes below."),
                    int(MsgIcon::Information), QStringLiteral("1096"));
}

bool Create1096Totals(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, const QString& formKey)
{
    qint64 rows = 0;
    try {
        Transaction tx(db);
        if (!run(db, QStringLiteral("DELETE FROM Temp1096"), {}, QStringLiteral("Delete Temp1096"))
            || !run(db, QStringLiteral("UPDATE COMPANY SET EMAIL = '' WHERE EMAIL IS NULL"), {},
                    QStringLiteral("Update EMAIL")))
            return false;
        if (!payerKey) {
            tx.commit();
            return false;
        }
        // Keys the totals rule does not know (1097BTC, 1098C, 1096) run no statement.
        if (const Rule1096* rule = Find1096Rule(formKey)) {
            if (!Fill1096Temp(db, *payerKey, *rule, QString()) || !Format1096Totals(db))
                return false;
            RecordSet snap;
            if (!db.OpenSnap(snap, QStringLiteral("SELECT CHKFINAL FROM [1096] WHERE COMPFEDID = ? AND ")
                                       + Bracketed(formKey) + QStringLiteral(" = 'X' ORDER BY rowid LIMIT 1"),
                             {*payerKey}))
                return false;
            const QString mark = snap.IsEOF() ? QString() : snap.Value(0).toString();
            db.CloseSnap(snap);
            if (!run(db, QStringLiteral("UPDATE Temp1096 SET CHKFINAL = ?"), {mark}, QStringLiteral("Update 1096")))
                return false;
        }
        rows = tempRows(db);
        tx.commit();
    } catch (const DbError& error) {
        if (error.number() == JetError::Overflow)
            MsgTotalTooLarge(prompter);
        return false;
    }
    if (rows == 0)
        noInformation(prompter, formKey);
    return rows > 0;
}

bool Load1096Data(DBObj& db, std::optional<qint64> payerKey, const QString& formKey, const QString& filing)
{
    qint64 rows = 0;
    try {
        Transaction tx(db);
        if (!run(db, QStringLiteral("DELETE FROM Temp1096"), {}, QStringLiteral("Clear Temp1096")))
            return false;
        // Only the form types the 1096 keeps a mark column for have stored rows. A row
        // stored without a filing method is taken as the paper row first, so that a save
        // finds it.
        if (payerKey && Marks1096().contains(formKey)) {
            if (!Adopt1096PaperRows(db, *payerKey, formKey))
                return false;
            QStringList columns;
            for (const QString& column : SharedColumnNames(db, QStringLiteral("1096"), QStringLiteral("Temp1096")))
                columns << Bracketed(column);
            const QString list = columns.join(QStringLiteral(", "));
            if (!run(db, QStringLiteral("INSERT INTO Temp1096 (") + list + QStringLiteral(") SELECT ") + list
                             + QStringLiteral(" FROM [1096] WHERE COMPFEDID = ? AND ") + Bracketed(formKey)
                             + QStringLiteral(" = 'X' AND FILING = ? ORDER BY rowid"),
                     {*payerKey, filing}, QStringLiteral("Create TEMP1096")))
                return false;
        }
        rows = tempRows(db);
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    return rows > 0;
}

QString Update1096Email(DBObj& db, qint64 payerKey, const QString& shownEmail)
{
    if (!shownEmail.isEmpty())
        return shownEmail;
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT P_EMAIL FROM [1096] WHERE COMPFEDID = ? AND P_EMAIL <> '' "
                                          "ORDER BY P_EMAIL LIMIT 1"),
                     {payerKey}))
        return shownEmail;
    const QString email = snap.IsEOF() ? QString() : snap.Value(0).toString();
    db.CloseSnap(snap);
    if (email.isEmpty())
        return shownEmail;
    run(db, QStringLiteral("UPDATE [1096] SET P_EMAIL = ? WHERE COMPFEDID = ?"), {email, payerKey},
        QStringLiteral("Update Email"));
    return email;
}

namespace {

bool write1096(DBObj& db, qint64 payerKey, std::optional<qint64> navigatorPayer, const QString& formKey,
               const QString& method, const Boxes1096& boxes, Save1096Result& result)
{
    const QString contact = QuoteForSql(box(boxes, "txtContact"));
    const QString phone = QuoteForSql(box(boxes, "txtPhone"));
    const QString fax = QuoteForSql(box(boxes, "txtFax"));
    const QString email = QuoteForSql(box(boxes, "txtEmail"));
    if (!box(boxes, "txtForms").isEmpty() && Marks1096().contains(formKey)) {
        QStringList assignments;
        QVariantList params;
        auto set = [&](const QString& column, const QVariant& value) {
            assignments << column + QStringLiteral(" = ?");
            params << value;
        };
        const char* texts[][2] = {{"P_NAME", "txtPayer"},   {"P_NAME2", "txtPayer2"}, {"P_ADDRLN1", "txt_E_Address"},
                                  {"P_ADDRLN2", "txt_E_Address2"}, {"P_CSZ", "txt_E_CSZ"}};
        for (const auto& pair : texts)
            set(QString::fromLatin1(pair[0]), QuoteForSql(box(boxes, pair[1]).trimmed()));
        set(QStringLiteral("P_CONTACT"), contact);
        set(QStringLiteral("P_PHONE"), phone);
        set(QStringLiteral("P_FAX"), fax);
        set(QStringLiteral("P_EMAIL"), email);
        set(QStringLiteral("FEDERALID"), QuoteForSql(box(boxes, "txtFedID")));
        set(QStringLiteral("P_SSN"), QuoteForSql(box(boxes, "txtSSN")));
        // Under "All" the shown totals hold both filings together: each row keeps its own.
        if (method != QLatin1String("A")) {
            set(QStringLiteral("totCount"), RemoveCommas(box(boxes, "txtForms")).toLongLong());
            set(QStringLiteral("FEDTAX"), QuoteForSql(StoredAmount(box(boxes, "txtFedTax"))));
            set(QStringLiteral("TotalAmt"), QuoteForSql(StoredAmount(box(boxes, "txtAmount"))));
        }
        set(QStringLiteral("CHKFINAL"), QuoteForSql(box(boxes, "chkFinal")));
        for (const Bound1096Column& bound : Bound1096Columns()) {
            if (Marks1096().contains(bound.column))
                set(Bracketed(bound.column), QuoteForSql(boxes.value(bound.control)));
        }
        QString sql = QStringLiteral("UPDATE [1096] SET ") + assignments.join(QStringLiteral(", "))
                      + QStringLiteral(" WHERE COMPFEDID = ? AND ") + Bracketed(formKey) + QStringLiteral(" = 'X'");
        params << payerKey;
        if (method != QLatin1String("A")) {
            sql += QStringLiteral(" AND FILING = ?");
            params << method;
        }
        if (!run(db, sql, params, QStringLiteral("Update1096")))
            return false;
        // A paper or e-file view shows a stored row, which the save must find again. The
        // totals over every filing also stand for a payer without a stored row of the
        // type (its returns all e-filed, not prepared yet): its contact is still kept.
        result.rowWritten = db.GetNumberOfRowsAffected() > 0;
        if (!result.rowWritten && method != QLatin1String("A"))
            return false;
    }
    if (!run(db, QStringLiteral("UPDATE [1096] SET P_CONTACT = ?, P_PHONE = ?, P_FAX = ?, P_EMAIL = ? WHERE COMPFEDID = ?"),
             {contact, phone, fax, email, payerKey}, QStringLiteral("Update [1096]"))
        || !run(db, QStringLiteral("UPDATE W3 SET CONTACT_NAME = ?, PHONE = ?, FAX = ?, EMAIL = ? WHERE COMPFEDID = ?"),
                {contact, phone, fax, email, payerKey}, QStringLiteral("Update [W3]"))
        || !run(db, QStringLiteral("UPDATE COMPANY SET FAX = ?, TELEPHONE = ?, CONTACTNAME = ? WHERE COMPANYID = ?"),
                {fax, phone, contact, payerKey}, QStringLiteral("Update Company")))
        return false;
    if (navigatorPayer) {
        for (const char* table : {"[1098E]", "[1098T]"}) {
            if (!run(db, QStringLiteral("UPDATE ") + QString::fromLatin1(table) + QStringLiteral(" SET P_PHONE = ? WHERE COMPFEDID = ?"),
                     {phone, *navigatorPayer}, QStringLiteral("Update Phone")))
                return false;
        }
    }
    const QString typedEmail = box(boxes, "txtEmail").trimmed();
    return typedEmail.isEmpty()
           || run(db, QStringLiteral("UPDATE COMPANY SET EMAIL = ? WHERE COMPANYID = ?"), {QuoteForSql(typedEmail), payerKey},
                  QStringLiteral("Company.EMAIL"));
}

} // namespace

Save1096Result Save1096(DBObj& db, Prompter& prompter, std::optional<qint64> navigatorPayer, const QString& formKey,
                        const QString& method, const Boxes1096& boxes, const std::function<void()>& kept)
{
    Save1096Result result;
    if (box(boxes, "txtPayer").isEmpty())
        return result;
    const int information = int(MsgIcon::Information);
    if (box(boxes, "txtContact").isEmpty()) {
        prompter.msgBox(QStringLiteral("Please enter Payer's contact name."), information, QStringLiteral("1096"));
        result.outcome = Save1096Result::Outcome::MissingContact;
        return result;
    }
    if (box(boxes, "txtPhone").isEmpty()) {
        prompter.msgBox(QStringLiteral("Please enter Payer's phone number."), information, QStringLiteral("1096"));
        result.outcome = Save1096Result::Outcome::MissingPhone;
        return result;
    }
    bool numbered = false;
    const qint64 payerKey = box(boxes, "txtCompFedID").trimmed().toLongLong(&numbered);
    bool saved = false;
    try {
        Transaction tx(db);
        if (numbered && write1096(db, payerKey, navigatorPayer, formKey, method, boxes, result)) {
            tx.commit();
            saved = true;
        }
    } catch (const DbError&) {
        saved = false;
    }
    if (!saved) {
        result = Save1096Result{Save1096Result::Outcome::Failed, false};
        TellNotSaved(db, prompter, QStringLiteral("1096"));
        return result;
    }
    result.outcome = Save1096Result::Outcome::Saved;
    TellWhenSaved(db, [kept, &prompter, information] {
        if (kept)
            kept();
        prompter.msgBox(QStringLiteral("Tax form has been saved."), information, QStringLiteral("1096"));
    });
    return result;
}
