#include "modW3.h"

#include <QStringList>
#include <QVariantList>

#include "Cents.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "Transaction.h"

namespace {

// The W-3 total of a sum of cents: the empty text for zero.
QString w3Total(qint64 cents)
{
    return cents == 0 ? QString(QLatin1String("")) : CentsText(cents);
}

// An amount column of [W2] as whole cents, as VAL reads it.
QString centsOf(const QString& column)
{
    return QStringLiteral("CAST(round(Val(") + column + QStringLiteral(") * 100) AS INTEGER)");
}

QString deferredCodes()
{
    return QStringLiteral("('D', 'E', 'F', 'G', 'H', 'S', 'Y', 'AA', 'BB', 'EE')");
}

// The employer lines and payer facts a TempW3 row is grouped by, and the TempW3
// columns they fill.
const QStringList& groupSources()
{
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
    static const QStringList targets = {"COMPFEDID", "E_FEDID",   "E_NAME",    "E_NAME2",   "E_ADDRLN1",    "E_ADDRLN2",
                                        "E_CSZ",     "PHONE",     "FAX",       "ESTAB_NUM", "CONTACT_NAME", "EMAIL"};
    return targets;
}

// The summed boxes: [W2] column, TempW3 column.
const QList<std::pair<QString, QString>>& summedBoxes()
{
    static const QList<std::pair<QString, QString>> boxes = {
        {"WAGES", "WAGES"},         {"FEDTX_WH", "FEDTX_WH"},   {"SS_WAGES", "SS_WAGES"}, {"SSTX_WH", "SSTX_WH"},
        {"MED_WAGES", "MED_WAGES"}, {"MEDTX_WH", "MEDTX_WH"},   {"SS_TIPS", "SS_TIPS"},   {"ALLOC_TIPS", "ALLOC_TPS"},
        {"DEP_BENF", "DEP_BENF"},   {"NON_AMT", "NON_PLAN"}};
    return boxes;
}

// The TempW3 columns the paper W3 row takes from it, in the order an update sets them.
const QStringList& paperColumns()
{
    static const QStringList columns = {"TOT_FORMS", "E_NAME",   "E_NAME2",   "E_ADDRLN1",    "E_ADDRLN2", "E_CSZ",
                                        "WAGES",     "FEDTX_WH", "SS_WAGES",  "SSTX_WH",      "MED_WAGES", "MEDTX_WH",
                                        "SS_TIPS",   "ALLOC_TPS", "DEP_BENF", "NON_PLAN",     "DEF_COMP",  "SICKPAYTX",
                                        "CONTACT_NAME", "EMAIL",  "PHONE",    "FAX",          "ESTAB_NUM", "NONEAPPLY"};
    return columns;
}

QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    return db.Execute(sql, params, description) == 0;
}

QString marks(qsizetype count)
{
    QStringList list;
    for (qsizetype i = 0; i < count; ++i)
        list.append(QStringLiteral("?"));
    return list.join(QStringLiteral(", "));
}

// The kind-of-payer boxes and the COMPANY.TYPE each stands for; the first three by the
// form number the type begins with.
struct KindBox {
    const char* column;
    const char* text;
    bool prefix;
};
const KindBox kPayerTypes[] = {
    {"941_CHKBX", "941", true},
    {"943_CHKBX", "943", true},
    {"944_CHKBX", "944", true},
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

// One statement setting each box of the list "X" when the payer's text names it.
template <std::size_t N>
bool setKindBoxes(DBObj& db, qint64 payerKey, const KindBox (&boxes)[N], const QString& text,
                  const QString& description)
{
    QStringList assignments;
    QVariantList params;
    for (const KindBox& box : boxes) {
        const QString named = QString::fromLatin1(box.text);
        const bool marked = box.prefix ? text.left(3).compare(named, Qt::CaseInsensitive) == 0
                                       : text.compare(named, Qt::CaseInsensitive) == 0;
        assignments.append(bracketed(QString::fromLatin1(box.column)) + QStringLiteral(" = ?"));
        params.append(marked ? QStringLiteral("X") : QString(QLatin1String("")));
    }
    params.append(payerKey);
    return run(db, QStringLiteral("UPDATE W3 SET ") + assignments.join(QStringLiteral(", "))
                       + QStringLiteral(" WHERE COMPFEDID = ?"),
               params, description);
}

} // namespace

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

bool IsDeferredCompensationCode(const QString& code)
{
    static const QStringList codes = {"D", "E", "F", "G", "H", "S", "Y", "AA", "BB", "EE"};
    return codes.contains(code.trimmed(), Qt::CaseInsensitive);
}

std::optional<int> BuildTempW3(DBObj& db, qint64 payerKey, W3Filing filing)
{
    try {
        Transaction tx(db);
        if (!run(db, QStringLiteral("DELETE FROM TempW3"), {}, QStringLiteral("Delete TempW3")))
            return std::nullopt;

        QStringList selected = groupSources();
        selected << QStringLiteral("COUNT(W2.WAGES)");
        for (const auto& [column, target] : summedBoxes())
            selected << QStringLiteral("ifnull(SUM(") + centsOf(QStringLiteral("W2.") + column) + QStringLiteral("), 0)");
        QStringList deferred;
        const QStringList codeColumns = {"BX13_COD1", "BX13_COD2", "BX13_COD3", "BX13_COD4"};
        const QStringList amountColumns = {"BX13_AMT1", "BOX13_LN2", "BOX13_LN3", "BOX13_LN4"};
        for (qsizetype n = 0; n < codeColumns.size(); ++n)
            deferred << QStringLiteral("CASE WHEN W2.") + codeColumns.at(n) + QStringLiteral(" IN ") + deferredCodes()
                            + QStringLiteral(" THEN ifnull(") + centsOf(QStringLiteral("W2.") + amountColumns.at(n))
                            + QStringLiteral(", 0) ELSE 0 END");
        selected << QStringLiteral("SUM(") + deferred.join(QStringLiteral(" + ")) + QLatin1Char(')');
        selected << QStringLiteral("SUM(CASE WHEN W2.SICKPAY = 'X' THEN ifnull(") + centsOf(QStringLiteral("W2.FEDTX_WH"))
                        + QStringLiteral(", 0) ELSE 0 END)");
        QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "))
                      + QStringLiteral(" FROM COMPANY INNER JOIN W2 ON COMPANY.COMPANYID = W2.COMPFEDID "
                                       "WHERE W2.COMPFEDID = ? AND W2.YEAR = 'X'");
        QVariantList params{payerKey};
        if (filing != W3Filing::All) {
            sql += QStringLiteral(" AND W2.EFILE = ?");
            params << (filing == W3Filing::Paper ? QStringLiteral("N") : QStringLiteral("Y"));
        }
        sql += QStringLiteral(" GROUP BY ") + groupSources().join(QStringLiteral(", "))
               + QStringLiteral(" ORDER BY MIN(W2.rowid)");

        QList<QVariantList> groups;
        qint64 deferredTotal = 0;
        qint64 sickPayTotal = 0;
        RecordSet snap;
        if (!db.OpenSnap(snap, sql, params))
            return std::nullopt;
        const int sums = int(summedBoxes().size());
        const int first = int(groupSources().size());
        for (; !snap.IsEOF(); snap.MoveNext()) {
            QVariantList row;
            for (int i = 0; i < first; ++i)
                row << snap.Value(i);
            row << snap.Value(first).toLongLong();
            for (int i = 0; i < sums; ++i)
                row << w3Total(snap.Value(first + 1 + i).toLongLong());
            deferredTotal += snap.Value(first + 1 + sums).toLongLong();
            sickPayTotal += snap.Value(first + 2 + sums).toLongLong();
            groups << row;
        }
        db.CloseSnap(snap);

        QStringList targets = groupTargets();
        targets << QStringLiteral("TOT_FORMS");
        for (const auto& [column, target] : summedBoxes())
            targets << target;
        targets << QStringLiteral("DEF_COMP") << QStringLiteral("HIRE_WAGE") << QStringLiteral("SICKPAYTX")
                << QStringLiteral("NONEAPPLY") << QStringLiteral("FILING");
        for (QVariantList row : groups) {
            row << w3Total(deferredTotal) << QString(QLatin1String("")) << w3Total(sickPayTotal) << QStringLiteral("X")
                << W3FilingLetter(filing);
            if (!run(db, QStringLiteral("INSERT INTO TempW3 (") + targets.join(QStringLiteral(", "))
                             + QStringLiteral(") VALUES (") + marks(targets.size()) + QLatin1Char(')'),
                     row, QStringLiteral("Insert TempW3")))
                return std::nullopt;
        }
        tx.commit();
        return int(groups.size());
    } catch (const DbError&) {
        return std::nullopt;
    }
}

bool RefreshW3PayerKind(DBObj& db, qint64 payerKey)
{
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, QStringLiteral("SELECT TYPE, KIND FROM COMPANY WHERE COMPANYID = ?"), {payerKey}))
            return false;
        const bool found = !snap.IsEOF();
        const QString type = found ? snap.Value(0).toString() : QString();
        const QString kind = found ? snap.Value(1).toString() : QString();
        db.CloseSnap(snap);
        // A W-3 row without its payer keeps its marks.
        if (!found)
            return true;
        return setKindBoxes(db, payerKey, kPayerTypes, type, QStringLiteral("TYPE"))
               && setKindBoxes(db, payerKey, kEmployerKinds, kind, QStringLiteral("KIND"));
    } catch (const DbError&) {
        return false;
    }
}

bool W3Task(DBObj& db, std::optional<qint64> payerKey, const QString& employerName)
{
    try {
        Transaction tx(db);
        if (employerName.isEmpty()) {
            if (!run(db, QStringLiteral("DELETE FROM TempW3"), {}, QStringLiteral("Delete TempW3")))
                return false;
        } else {
            if (!payerKey)
                return false;
            const std::optional<int> rows = BuildTempW3(db, *payerKey, W3Filing::Paper);
            if (!rows)
                return false;
            RecordSet snap;
            if (!db.OpenSnap(snap, QStringLiteral("SELECT COMPFEDID FROM W3 WHERE COMPFEDID = ? AND FILING = 'P' LIMIT 1"),
                             {*payerKey}))
                return false;
            const bool paperRow = !snap.IsEOF();
            db.CloseSnap(snap);
            const QStringList& columns = paperColumns();
            if (*rows > 0 && paperRow) {
                // The first set of W-2s when several disagree on the employer's lines.
                QStringList assignments;
                for (const QString& column : columns)
                    assignments.append(bracketed(column) + QStringLiteral(" = (SELECT t.") + bracketed(column)
                                       + QStringLiteral(" FROM TempW3 t WHERE t.COMPFEDID = W3.COMPFEDID "
                                                        "ORDER BY t.rowid LIMIT 1)"));
                if (!run(db, QStringLiteral("UPDATE W3 SET ") + assignments.join(QStringLiteral(", "))
                                 + QStringLiteral(" WHERE COMPFEDID = ? AND FILING = 'P'"),
                         {*payerKey}, QStringLiteral("Update W3")))
                    return false;
            } else if (*rows > 0) {
                const QString list = QStringLiteral("COMPFEDID, CTRL_NO, TOT_FORMS, E_FEDID, E_NAME, E_NAME2, E_ADDRLN1, "
                                                    "E_ADDRLN2, E_CSZ, WAGES, FEDTX_WH, SS_WAGES, SSTX_WH, MED_WAGES, "
                                                    "MEDTX_WH, SS_TIPS, ALLOC_TPS, ADV_EIC, DEP_BENF, NON_PLAN, DEF_COMP, "
                                                    "SICKPAYTX, CONTACT_NAME, EMAIL, PHONE, FAX, ESTAB_NUM, NONEAPPLY, "
                                                    "FILING");
                if (!run(db, QStringLiteral("INSERT INTO W3 (") + list + QStringLiteral(") SELECT ") + list
                                 + QStringLiteral(" FROM TempW3 ORDER BY rowid"),
                         {}, QStringLiteral("Insert Into W3")))
                    return false;
            } else if (paperRow) {
                if (!run(db, QStringLiteral("DELETE FROM W3 WHERE COMPFEDID = ? AND FILING = 'P'"), {*payerKey},
                         QStringLiteral("Delete W3 record")))
                    return false;
            }
            if (*rows > 0 && !RefreshW3PayerKind(db, *payerKey))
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
        return false;
    }
}

bool CreateW3All(DBObj&, Prompter&, std::optional<qint64>)
{
    // Totals of the payer's finished W-2s into TempW3 come with the W-3 module.
    return false;
}
