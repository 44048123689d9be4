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

// A sum of amount texts held exactly; an amount or total too large to hold fails the
// import.
void addAmount(ExactAmountSum& total, const QString& text, const QString& step)
{
    if (!total.add(text) || !total.cents())
        throw ImportFailure(step);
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

} // namespace

namespace {

// The payer's [1096] row of the form type and filing ("P" or "E") kept in step with its
// finished, not void returns of that filing, as the 1096 rebuild keeps it. The caption
// of what it writes stays on the main window's progress panel. The returns are read
// once for both filing methods, when the first row needs them, into `totals`.
void keep1096Row(DBObj& db, ImportRun& run, const Rule1096& rule, const QString& filing,
                 std::optional<Totals1096ByFiling>& totals)
{
    const qint64 payer = run.payer.key;
    const QString insertStep = QStringLiteral("Insert Temp1096");
    ImportExec(db, QStringLiteral("DELETE FROM Temp1096"), {}, QStringLiteral("Delete Temp1096"));
    try {
        if (!totals)
            totals = Total1096Returns(db, payer, rule, Returns1096::PaperAndEfile);
        if (!totals || !Write1096Temp(db, rule, totals->of(filing), filing) || !Format1096Totals(db))
            throw ImportFailure(insertStep);
    } catch (const DbError&) {
        // A total too large to hold, or a statement that failed.
        throw ImportFailure(insertStep);
    }
    const QString ofFiling = QStringLiteral(" WHERE COMPFEDID = ? AND ") + Bracket(rule.formKey)
                             + QStringLiteral(" = 'X' AND FILING = ?");
    const bool totalled =
        ImportScalar(db, QStringLiteral("SELECT count(*) FROM Temp1096"), {}, insertStep).toLongLong() > 0;
    const bool kept =
        ImportScalar(db, QStringLiteral("SELECT count(*) FROM [1096]") + ofFiling, {payer, filing},
                     QStringLiteral("Update 1096"))
            .toLongLong()
        > 0;
    if (totalled && kept) {
        run.showSummary(QStringLiteral("Update 1096 info"));
        if (!Update1096FromTemp(db, rule.formKey, filing))
            throw ImportFailure(QStringLiteral("Update 1096"));
    } else if (totalled) {
        run.showSummary(QStringLiteral("Create 1096 info"));
        if (!Create1096Record(db))
            throw ImportFailure(QStringLiteral("Create 1096 record"));
    } else if (kept) {
        if (!Delete1096Record(db, payer, rule.formKey, filing))
            throw ImportFailure(QStringLiteral("Delete 1096 record"));
    }
    ImportExec(db, QStringLiteral("DELETE FROM Temp1096"), {}, QStringLiteral("Delete Temp1096"));
}

} // namespace

void Build1096FromImport(DBObj& db, ImportRun& run, const QString& tableName)
{
    const Rule1096* rule = Find1096Rule(tableName);
    if (!rule)
        return;
    run.show(QStringLiteral(" Calculate 1096 tax..."));
    ImportExec(db, QStringLiteral("DELETE FROM Temp1096"), {}, QStringLiteral("Delete Temp1096"));
    ImportExec(db, QStringLiteral("UPDATE COMPANY SET EMAIL = '' WHERE EMAIL IS NULL"), {}, QStringLiteral("Update EMAIL"));
    // A row an earlier import stored without a filing method is the paper row.
    if (!Adopt1096PaperRows(db, run.payer.key, rule->formKey))
        throw ImportFailure(QStringLiteral("Update 1096"));
    // The e-file row first: the caption left on the panel is the paper row's, the one
    // the import's returns make.
    std::optional<Totals1096ByFiling> totals;
    keep1096Row(db, run, *rule, QStringLiteral("E"), totals);
    keep1096Row(db, run, *rule, QStringLiteral("P"), totals);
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
    if (facts.isEmpty())
        return;
    // The boxes of a group emptied, then the one the payer's text names marked, in any
    // letter case as the W-3 rebuild reads it.
    auto set = [&](const auto& boxes, const QString& text, const QString& reset, const QString& description) {
        QStringList assignments;
        const char* named = nullptr;
        for (const Box& box : boxes) {
            assignments.append(Bracket(QString::fromLatin1(box.column)) + QStringLiteral(" = ''"));
            if (text.compare(QLatin1String(box.text), Qt::CaseInsensitive) == 0)
                named = box.column;
        }
        ImportExec(db, QStringLiteral("UPDATE W3 SET ") + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE COMPFEDID = ?"),
                   {payerKey}, reset);
        if (named)
            ImportExec(db, QStringLiteral("UPDATE W3 SET ") + Bracket(QString::fromLatin1(named)) + QStringLiteral(" = 'X' WHERE COMPFEDID = ?"),
                       {payerKey}, description);
    };
    set(types, facts[0].toString(), QStringLiteral("Reset Payer Type"), QStringLiteral("TYPE"));
    set(kinds, facts[1].toString(), QStringLiteral("Reset Payer Kind"), QStringLiteral("KIND"));
}

void BuildW3FromImport(DBObj& db, ImportRun& run)
{
    const qint64 payer = run.payer.key;
    // The Nulls the totals' grouping reads emptied first, as the W-3 rebuild empties them.
    QString failedStep;
    if (!W3GroupColumnsNotNull(db, &failedStep))
        throw ImportFailure(failedStep);
    // A row an earlier import stored without a filing method is the paper row.
    ImportExec(db, QStringLiteral("DELETE FROM W3 WHERE COMPFEDID = ? AND ifnull(FILING, '') = '' AND EXISTS "
                                  "(SELECT 1 FROM W3 AS paper WHERE paper.COMPFEDID = W3.COMPFEDID AND paper.FILING = 'P')"),
               {payer}, QStringLiteral("Delete W3 record"));
    ImportExec(db, QStringLiteral("UPDATE W3 SET FILING = 'P' WHERE COMPFEDID = ? AND ifnull(FILING, '') = ''"), {payer},
               QStringLiteral("Update W3"));

    // Each filing's row as the e-file screen's builders keep it, the e-file row first so
    // that TempW3 keeps the paper totals.
    auto keep = [&](W3Filing filing) {
        const W3TotalsRule rule{filing};
        std::optional<W3RowStep> step;
        if (BuildTempW3(db, payer, rule) && ReadTempW3(db))
            step = KeepW3Row(db, payer, rule, W3KindMatch::FullText, [&](const QString& text) {
                if (!text.isEmpty())
                    run.showSummary(text);
            });
        if (!step)
            throw ImportFailure(QStringLiteral("Update W3"));
        return *step;
    };
    keep(W3Filing::Efile);
    const W3RowStep paper = keep(W3Filing::Paper);
    if (paper != W3RowStep::Created && paper != W3RowStep::Updated)
        return;

    // The paper row's box 12b: the code CC amounts of the payer's completed paper W-2s.
    ExactAmountSum hired;
    try {
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT BX13_COD1, BX13_AMT1, BX13_COD2, BOX13_LN2, BX13_COD3, BOX13_LN3, "
                                             "BX13_COD4, BOX13_LN4 FROM W2 WHERE COMPFEDID = ? AND YEAR = 'X' "
                                             "AND EFILE = 'N'"));
        read.Bind({payer});
        while (read.Step()) {
            for (int line = 0; line < 4; ++line) {
                if (isCodeCC(read.handle(), line * 2))
                    addAmount(hired, read.Column(line * 2 + 1).toString(), QStringLiteral("Update TempW3"));
            }
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Update TempW3"));
    }
    const qint64 hiredCents = hired.cents().value_or(0);
    const QString hireWage = hiredCents == 0 ? QString(QLatin1String("")) : CentsText(hiredCents);
    ImportExec(db, QStringLiteral("UPDATE TempW3 SET HIRE_WAGE = ?"), {hireWage}, QStringLiteral("Update TempW3"));
    ImportExec(db, QStringLiteral("UPDATE W3 SET HIRE_WAGE = ? WHERE COMPFEDID = ? AND FILING = 'P'"), {hireWage, payer},
               QStringLiteral("Update W3"));
    SetW3PayerBoxes(db, payer);
}
