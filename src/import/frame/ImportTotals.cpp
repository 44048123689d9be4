/*
 * Recomputes a payer's 1096 and W3 summary rows from its stored returns, in whole cents. Both
 * builders fill a temporary table first, then update, insert or delete the stored summary
 * according to what that table and the stored one hold. The helpers read simple amounts and codes
 * straight from SQLite's bytes and go through QString otherwise. SetW3PayerBoxes comes last on the
 * W3 path because it updates rows that must already exist. Overflowing sums end in ImportFailure
 * with the name of the step; no transaction is opened here, so undoing earlier statements is up to
 * the caller.
 */
#include "ImportTotals.h"

#include "ImportRun.h"
#include "ImportStatements.h"

#include "Cents.h"
#include "DBObj.h"
#include "DbError.h"
#include "Latin1Names.h"
#include "SqlStatement.h"
#include "mod1096.h"
#include "modW3.h"

#include <QByteArrayView>
#include <QStringList>

#include <optional>

#include <sqlite3.h>

namespace {

// A sum of amount texts in cents; an amount or total too large to hold fails the import.
qint64 addAmount(qint64 total, const QString& text, const QString& step)
{
    const std::optional<qint64> cents = ValCents(text);
    const std::optional<qint64> sum = cents ? AddCents(total, *cents) : std::nullopt;
    if (!sum)
        throw ImportFailure(step);
    return *sum;
}

// The cents of a stored amount of the plain form an import writes ("1234.50", "-3",
// "" or no value): an optional minus, at most fifteen digits, and at most two after a
// point, read straight from the engine's bytes. Any other text gives none, and is read
// as a text instead.
std::optional<qint64> plainStoredCents(sqlite3_stmt* statement, int column)
{
    // The type is asked for before the text, since SQLite leaves it undefined after a conversion.
    // A value stored as a number gives none here and is read as text by the caller.
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return 0;
    if (type != SQLITE_TEXT)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    int i = 0;
    const bool negative = size > 0 && text[0] == '-';
    if (negative)
        ++i;
    qint64 whole = 0;
    int digits = 0;
    for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Fifteen digits keep whole * 100 + cents below 10^17, well inside a qint64, so the
        // arithmetic here needs no overflow check. Leading zeros count as digits too.
        if (++digits > 15)
            return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    int cents = 0;
    if (i < size && text[i] == '.') {
        ++i;
        int places = 0;
        for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (++places > 2)
                return std::nullopt;
            cents = cents * 10 + (text[i] - '0');
        }
        // A single place is tenths: "12.5" gives whole 12 and cents 5, made 50 here, so the result
        // is 1250. "12." and "12" both give 1200.
        if (places == 1)
            cents *= 10;
    }
    // Leftover characters such as a comma, a blank or an exponent mean the text is not plain:
    // "1,234" stops at the comma and gives none instead of 100 cents. A lone "-" has no leftovers
    // and counts as zero.
    if (i != size)
        return std::nullopt;
    const qint64 amount = whole * 100 + cents;
    return negative ? -amount : amount;
}

// Whether the code in `column` of the row read is "CC" but for blanks around it and the
// case of its letters. Most codes are a plain text of a letter or two, judged on the
// engine's bytes; any other value goes through its text.
bool isCodeCC(sqlite3_stmt* statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return false;
    if (type == SQLITE_TEXT) {
        const QByteArrayView bytes(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                   sqlite3_column_bytes(statement, column));
        // Bytes from 0x80 up belong to non-ASCII characters, which may be blanks that only
        // QString's trimming knows, so such a text is left to the comparison at the end.
        bool plain = true;
        for (char c : bytes)
            plain = plain && static_cast<unsigned char>(c) < 0x80;
        if (plain) {
            const QByteArrayView code = bytes.trimmed();
            return code.size() == 2 && (code[0] == 'C' || code[0] == 'c') && (code[1] == 'C' || code[1] == 'c');
        }
    }
    return SqlColumnValue(statement, column).toString().trimmed().compare(QLatin1String("CC"), Qt::CaseInsensitive) == 0;
}

// A sum of the stored amount in `column` of the row read, as addAmount reads it.
qint64 addStoredAmount(qint64 total, sqlite3_stmt* statement, int column, const QString& step)
{
    if (const std::optional<qint64> cents = plainStoredCents(statement, column)) {
        // Once the cents are read, an overflow fails at once. The text route below is only for
        // values plainStoredCents would not read.
        const std::optional<qint64> sum = AddCents(total, *cents);
        if (!sum)
            throw ImportFailure(step);
        return *sum;
    }
    return addAmount(total, ImportColumnText(statement, column), step);
}

// A tie keeps `a`, so of two spellings that differ only in case the one already kept stays.
QString greater(const QString& a, const QString& b)
{
    return b.compare(a, Qt::CaseInsensitive) > 0 ? b : a;
}

} // namespace

// Works in two halves: the payer's finished returns are summed into one Temp1096 row, then that
// row decides what happens to the payer's paper row in [1096]. A table name without a 1096 rule
// returns before any statement runs.
void Build1096FromImport(DBObj& db, ImportRun& run, const QString& tableName)
{
    const Rule1096* rule = Find1096Rule(tableName);
    if (!rule)
        return;
    const qint64 payer = run.payer.key;
    const QString insertStep = QStringLiteral("Insert Temp1096");
    run.show(QStringLiteral(" Calculate 1096 tax..."));
    ImportExec(db, QStringLiteral("DELETE FROM Temp1096"), {}, QStringLiteral("Delete Temp1096"));
    // This touches every company, not the payer alone. It runs before the company row is copied
    // below, so P_EMAIL receives an empty text where EMAIL was null.
    ImportExec(db, QStringLiteral("UPDATE COMPANY SET EMAIL = '' WHERE EMAIL IS NULL"), {}, QStringLiteral("Update EMAIL"));

    const QString table = Bracket(rule->formKey);
    const QString mark = Bracket(rule->formKey);
    QStringList selected{QStringLiteral("t.") + rule->nameColumn, QStringLiteral("t.") + rule->cityColumn};
    for (const QString& column : rule->fedTaxColumns)
        selected.append(QStringLiteral("t.") + column);
    for (const QString& column : rule->totalColumns)
        selected.append(QStringLiteral("t.") + column);
    qint64 count = 0;
    qint64 fedTax = 0;
    qint64 total = 0;
    QString name;
    QString city;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "))
                                                                         + QStringLiteral(" FROM ") + table
                                                                         + QStringLiteral(" t WHERE t.COMPFEDID = ? AND t.FINISHED <> 0"));
        read.Bind({payer});
        // A text equal to the one of the row before cannot change the greatest, which
        // already took it in: the payer's name and city line repeat on every return.
        std::optional<QByteArray> nameSeen;
        std::optional<QByteArray> citySeen;
        auto fold = [&](QString& kept, std::optional<QByteArray>& seen, int column) {
            if (sqlite3_column_type(read.handle(), column) == SQLITE_TEXT) {
                const QByteArrayView bytes(reinterpret_cast<const char*>(sqlite3_column_text(read.handle(), column)),
                                           sqlite3_column_bytes(read.handle(), column));
                if (seen && bytes == QByteArrayView(*seen))
                    return;
                seen = bytes.toByteArray();
            } else {
                seen.reset();
            }
            const QString text = read.Column(column).toString();
            // count is still 0 while both columns of the first row are folded, because it goes up
            // only afterwards. The first value is thus taken as it is, even when empty, and later
            // rows compete with it.
            kept = count == 0 ? text : greater(kept, text);
        };
        while (read.Step()) {
            fold(name, nameSeen, 0);
            fold(city, citySeen, 1);
            ++count;
            int column = 2;
            for (qsizetype i = 0; i < rule->fedTaxColumns.size(); ++i)
                fedTax = addStoredAmount(fedTax, read.handle(), column++, insertStep);
            for (qsizetype i = 0; i < rule->totalColumns.size(); ++i)
                total = addStoredAmount(total, read.handle(), column++, insertStep);
        }
    } catch (const DbError&) {
        throw ImportFailure(insertStep);
    }

    if (count > 0) {
        QStringList columns = Latin1Names({"COMPFEDID", "FEDERALID", "P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ",
                                           "P_CONTACT", "P_EMAIL", "P_PHONE", "P_FAX", "P_SSN", "totCount", "FEDTAX",
                                           "TotalAmt", "CHKFINAL"});
        // Each entry feeds the column at the same position above. The question marks take params
        // in order: name, city line, count, federal tax, total, then one per mark, with the payer
        // last for the WHERE clause. A change to one list needs its partner in the others.
        QStringList sources = Latin1Names({"COMPANYID", "COMP_ID", "?", "NAME2", "ADDRESS1", "ADDRESS2", "?", "CONTACTNAME",
                                           "EMAIL", "TELEPHONE", "FAX", "E_SSN", "?", "?", "?", "''"});
        QVariantList params{name, city, count, CentsText(fedTax), CentsText(total)};
        for (const QString& each : Marks1096()) {
            columns.append(Bracket(each));
            sources.append(QStringLiteral("?"));
            params.append(each == rule->formKey ? QStringLiteral("X") : QString(QLatin1String("")));
        }
        params.append(payer);
        ImportExec(db, QStringLiteral("INSERT INTO Temp1096 (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ")
                           + sources.join(QStringLiteral(", ")) + QStringLiteral(" FROM COMPANY WHERE COMPANYID = ?"),
                   params, insertStep);
    }
    // The import's row is the payer's paper row of the form type: a row an earlier
    // import stored without a filing method becomes it, and an e-file row is left alone.
    if (!Adopt1096PaperRows(db, payer, rule->formKey))
        throw ImportFailure(QStringLiteral("Update 1096"));
    // The condition holds one question mark and starts with a blank, so it can follow the count,
    // UPDATE and DELETE below, each bound with the payer alone. It limits them to paper rows of
    // this form type.
    const QString paper = QStringLiteral(" WHERE COMPFEDID = ? AND ") + mark + QStringLiteral(" = 'X' AND FILING = 'P'");
    // The Temp1096 row is counted rather than the returns, because the INSERT selects from COMPANY
    // and adds nothing when the payer has no row there.
    const bool totalled =
        ImportScalar(db, QStringLiteral("SELECT count(*) FROM Temp1096"), {}, insertStep).toLongLong() > 0;
    const bool kept =
        ImportScalar(db, QStringLiteral("SELECT count(*) FROM [1096]") + paper, {payer}, QStringLiteral("Update 1096"))
            .toLongLong()
        > 0;
    if (totalled && kept) {
        run.showSummary(QStringLiteral("Update 1096 info"));
        // FEDERALID, P_SSN, CHKFINAL and the form marks are not in this list, so an update keeps
        // what the row already has. Only the insert branch writes them.
        const QStringList replaced = Latin1Names({"P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ", "P_CONTACT",
                                                  "P_EMAIL", "P_PHONE", "P_FAX", "TOTCOUNT", "FEDTAX", "TOTALAMT"});
        QStringList assignments;
        for (const QString& column : replaced)
            assignments.append(column + QStringLiteral(" = (SELECT Temp1096.") + column
                               + QStringLiteral(" FROM Temp1096 WHERE Temp1096.COMPFEDID = [1096].COMPFEDID)"));
        ImportExec(db, QStringLiteral("UPDATE [1096] SET ") + assignments.join(QStringLiteral(", ")) + paper, {payer},
                   QStringLiteral("Update 1096"));
    } else if (totalled) {
        run.showSummary(QStringLiteral("Create 1096 info"));
        QStringList columns = Latin1Names({"COMPFEDID", "FEDERALID", "P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ",
                                           "P_CONTACT", "P_EMAIL", "P_PHONE", "P_FAX", "P_SSN", "totCount", "FEDTAX",
                                           "TotalAmt", "CHKFINAL"});
        for (const QString& each : Marks1096())
            columns.append(Bracket(each));
        const QString list = columns.join(QStringLiteral(", "));
        ImportExec(db, QStringLiteral("INSERT INTO [1096] (") + list + QStringLiteral(", FILING) SELECT ") + list
                           + QStringLiteral(", 'P' FROM Temp1096"),
                   {}, QStringLiteral("Create 1096 record"));
    } else if (kept) {
        ImportExec(db, QStringLiteral("DELETE FROM [1096]") + paper, {payer}, QStringLiteral("Delete 1096 record"));
    }
    ImportExec(db, QStringLiteral("DELETE FROM Temp1096"), {}, QStringLiteral("Delete Temp1096"));
}

void SetW3PayerBoxes(DBObj& db, qint64 payerKey)
{
    struct Box {
        const char* column;
        const char* text;
    };
    static const Box types[] = {{"941_CHKBX", "941 (Regular)"},        {"943_CHKBX", "943 (Agricultural)"},
                                {"944_CHKBX", "944 (Annual)"},         {"MIL_CHKBX", "Military"},
                                {"CT1_CHKBX", "Railroad (CT-1)"},      {"942_CHKBX", "Household Employer"},
                                {"MDGVT_CHKBX", "Medicare Govt. Emp."}, {"SICK_CHKBX", "Third-party sick pay"}};
    static const Box kinds[] = {{"NONEAPPLY", "None Apply"},
                                {"501cNonGovt", "501c non-govt."},
                                {"StateNon501c", "State/local non-501c"},
                                {"State501c", "State/local 501c"},
                                {"FederalGovt", "Federal govt."}};
    const QVariantList facts = [&] {
        try {
            SqlStatement read =
                SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT TYPE, KIND FROM COMPANY WHERE COMPANYID = ?"));
            read.Bind({payerKey});
            return read.Step() ? QVariantList{read.Column(0), read.Column(1)} : QVariantList{};
        } catch (const DbError&) {
            throw ImportFailure(QStringLiteral("TYPE"));
        }
    }();
    // Without a company row there is nothing to judge by, and the boxes stay as they are.
    if (facts.isEmpty())
        return;
    auto set = [&](const auto& boxes, const QString& text, const QString& description) {
        QStringList assignments;
        QVariantList params;
        for (const Box& box : boxes) {
            assignments.append(Bracket(QString::fromLatin1(box.column)) + QStringLiteral(" = ?"));
            // Every box of the group gets a value, which clears a mark left from an earlier type.
            // "944 (Annual)" puts X in 944_CHKBX and an empty text in the other seven. The match
            // is case-sensitive, and a null or unknown text empties the whole group.
            params.append(text == QLatin1String(box.text) ? QStringLiteral("X") : QString(QLatin1String("")));
        }
        params.append(payerKey);
        ImportExec(db, QStringLiteral("UPDATE W3 SET ") + assignments.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE COMPFEDID = ?"),
                   params, description);
    };
    set(types, facts[0].toString(), QStringLiteral("TYPE"));
    set(kinds, facts[1].toString(), QStringLiteral("KIND"));
}

// BuildTempW3 supplies the totals, and this method adds the code CC wages itself. HIRE_WAGE must
// be in TempW3 before the copy to W3, so that update cannot move further down.
void BuildW3FromImport(DBObj& db, ImportRun& run)
{
    const qint64 payer = run.payer.key;
    ImportExec(db, QStringLiteral("UPDATE Company SET EMAIL = '' WHERE EMAIL IS NULL"), {},
               QStringLiteral("UPDATE Company's EMAIL"));
    // No value fails the import. Zero rows is a normal result, after which an existing W3 is
    // deleted.
    const std::optional<int> rows = BuildTempW3(db, payer, W3Filing::All);
    if (!rows)
        throw ImportFailure(QStringLiteral("Insert TempW3"));

    // Box 12 code CC over the completed W-2s.
    qint64 hired = 0;
    try {
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT BX13_COD1, BX13_AMT1, BX13_COD2, BOX13_LN2, BX13_COD3, BOX13_LN3, "
                                             "BX13_COD4, BOX13_LN4 FROM W2 WHERE COMPFEDID = ? AND YEAR = 'X'"));
        read.Bind({payer});
        while (read.Step()) {
            for (int line = 0; line < 4; ++line) {
                if (isCodeCC(read.handle(), line * 2))
                    hired = addAmount(hired, read.Column(line * 2 + 1).toString(), QStringLiteral("Update TempW3"));
            }
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Update TempW3"));
    }
    // There is no WHERE, so every TempW3 row gets the same value. A sum of zero is written as an
    // empty text, also when positive and negative amounts cancel out.
    ImportExec(db, QStringLiteral("UPDATE TempW3 SET HIRE_WAGE = ?, FILING = NULL"),
               {hired == 0 ? QString(QLatin1String("")) : CentsText(hired)}, QStringLiteral("Update TempW3"));

    const QStringList copied = Latin1Names({"TOT_FORMS", "E_NAME", "E_NAME2", "E_ADDRLN1", "E_ADDRLN2", "E_CSZ", "WAGES",
                                            "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS",
                                            "ALLOC_TPS", "ADV_EIC", "DEP_BENF", "NON_PLAN", "DEF_COMP", "HIRE_WAGE",
                                            "CONTACT_NAME", "EMAIL", "PHONE", "FAX"});
    const bool kept =
        ImportScalar(db, QStringLiteral("SELECT count(*) FROM W3 WHERE COMPFEDID = ?"), {payer}, QStringLiteral("Update W3"))
            .toLongLong()
        > 0;
    if (*rows > 0 && kept) {
        run.show(QStringLiteral("Update W3 info"));
        QStringList assignments;
        // The subselect takes the row with the lowest rowid, which gives one definite source
        // should TempW3 hold several for the payer.
        for (const QString& column : copied)
            assignments.append(column + QStringLiteral(" = (SELECT TempW3.") + column
                               + QStringLiteral(" FROM TempW3 WHERE TempW3.COMPFEDID = W3.COMPFEDID ORDER BY TempW3.rowid LIMIT 1)"));
        ImportExec(db, QStringLiteral("UPDATE W3 SET ") + assignments.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE COMPFEDID = ?"),
                   {payer}, QStringLiteral("Update W3"));
        SetW3PayerBoxes(db, payer);
    } else if (*rows > 0) {
        run.show(QStringLiteral("Create W3 info"));
        QStringList columns{QStringLiteral("COMPFEDID"), QStringLiteral("CTRL_NO"), QStringLiteral("E_FEDID")};
        columns << copied;
        const QString list = columns.join(QStringLiteral(", "));
        ImportExec(db, QStringLiteral("INSERT INTO W3 (") + list + QStringLiteral(") SELECT ") + list
                           + QStringLiteral(" FROM TempW3"),
                   {}, QStringLiteral("Insert Into W3"));
        // The boxes come after the insert because SetW3PayerBoxes only updates and would find no
        // row before it.
        SetW3PayerBoxes(db, payer);
    } else if (kept) {
        ImportExec(db, QStringLiteral("DELETE FROM W3 WHERE COMPFEDID = ?"), {payer}, QStringLiteral("Delete W3 record"));
    }
}
