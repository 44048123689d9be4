#include "modAppendW2.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "Cents.h"
#include "DbError.h"
#include "DBObj.h"
#include "mod1096.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "TinFormats.h"
#include "W2Facts.h"

#include <QHash>

#include <algorithm>

#include <sqlite3.h>

namespace {

struct BoxAmount {
    const char* field;
    const char* label;
};

const BoxAmount kBoxes[] = {
    {"BOX1", "1"},   {"BOX2", "2"},   {"BOX3", "3"},          {"BOX4", "4"},          {"BOX5", "5"},
    {"BOX6", "6"},   {"BOX7", "7"},   {"BOX8", "8"},          {"BOX9", "9"},          {"BOX10", "10"},
    {"BOX11", "11"}, {"BOX12A_AMT", "12A"}, {"BOX12B_AMT", "12B"}, {"BOX12C_AMT", "12C"}, {"BOX12D_AMT", "12D"},
};

const char* const kStateAndLocalAmounts[] = {"STATE_WAGE_1", "STATE_WAGE_2", "STATE_TAX_1",  "STATE_TAX_2",
                                             "LOCAL_WAGE_1", "LOCAL_WAGE_2", "LOCAL_TAX_1", "LOCAL_TAX_2"};

// The longest box amount a W-2 holds as written: 999999999.99.
constexpr int kBoxTextLength = 12;

const QString kHouseholdEmployer = QStringLiteral("Household Employer");

// The marks a row's own faults leave, in the order the rows that hold them are deleted:
// a name refused its SSN, a box too long its own box, where its amount already stands.
QList<ImportRowMark> rowMarks()
{
    QList<ImportRowMark> marks;
    auto add = [&](const QString& code, const char* field, const char* label) {
        marks.append({code, QString::fromLatin1(field), QString::fromLatin1(label)});
    };
    add(QStringLiteral("SameSSN"), "SSN", "Delete Wrong TIN");
    add(QStringLiteral("HouseHold"), "BOX1", "Delete Wrong Date");
    add(QStringLiteral("Exceed1"), "BOX1", "Delete Wrong Amt");
    add(QStringLiteral("LessHHWages"), "BOX1", "Delete Wrong Date");
    add(QStringLiteral("37LessHHWages"), "BOX3", "Delete Wrong Amount");
    add(QStringLiteral("Exceed7347"), "BOX3", "Delete Wrong Amount");
    add(QStringLiteral("37MoreThan"), "BOX4", "Delete Wrong Amount");
    add(QStringLiteral("NeedZero4"), "BOX4", "Delete Wrong Amount");
    add(QStringLiteral("5LessHHWages"), "BOX5", "Delete Wrong Amount");
    add(QStringLiteral("5LessThan37"), "BOX5", "Delete Wrong Amount");
    add(QStringLiteral("NeedZero6"), "BOX6", "Delete Wrong Amount");
    for (const BoxAmount& box : kBoxes) {
        if (QLatin1String(box.label) != QLatin1String("1"))
            add(QStringLiteral("Exceed") + QLatin1String(box.label), box.field, "Delete Wrong Amt");
    }
    return marks;
}

// Text cells trimmed and cut. The names, address lines and city are staged with their
// apostrophes as double quotes; the other texts keep theirs until the append stores them
// so (the error list shows them as typed).
ImportColumn text(const char* field, int width)
{
    return ImportTextColumn(field, width);
}

ImportColumn quoted(const char* field, int width)
{
    return ImportQuotedTextColumn(field, width);
}

ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("W-2");
    form.formCode = QStringLiteral("W2");
    form.tableName = QStringLiteral("W2");
    form.worksheet = QStringLiteral("y15W2");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns << quoted("FIRSTNAME", 50) << text("MIDNAME", 1) << quoted("LASTNAME", 50) << text("SUFFIX", 3)
                 << text("SSN", 20) << quoted("ADDR_LN1", 40) << quoted("ADDR_LN2", 40) << quoted("CITY", 40)
                 << text("STATE", 2) << text("ZIP", 10) << text("CONTROL_NO", 20);
    for (const BoxAmount& box : kBoxes) {
        if (QLatin1String(box.field) == QLatin1String("BOX9"))
            continue;   // no sheet column
        if (QLatin1String(box.field) == QLatin1String("BOX12A_AMT"))
            break;
        form.columns << ImportAmountColumn(box.field);
    }
    for (const char* line : {"A", "B", "C", "D"}) {
        const QByteArray box = QByteArray("BOX12") + line;
        form.columns << text(QByteArray(box + "_CODE").constData(), 2) << text(QByteArray(box + "_YEAR").constData(), 2)
                     << ImportAmountColumn(QByteArray(box + "_AMT").constData());
    }
    form.columns << text("STAT_EMPLOYEE", 1) << text("RETIRE_PLAN", 1) << text("SICKPAY", 1) << text("BOX14_1", 16)
                 << text("BOX14_2", 16) << text("BOX14_3", 16) << text("BOX14_4", 16);
    for (const char* line : {"1", "2"}) {
        form.columns << text(line[0] == '1' ? "STATE_1" : "STATE_2", 2)
                     << text(line[0] == '1' ? "STATE_ID1" : "STATE_ID2", 20);
        for (const char* amount : {"STATE_WAGE_", "STATE_TAX_", "LOCAL_WAGE_", "LOCAL_TAX_"})
            form.columns << ImportAmountColumn(QByteArray(QByteArray(amount) + line).constData());
        form.columns << text(line[0] == '1' ? "LOCAL_NAME1" : "LOCAL_NAME2", 7);
    }
    form.emptyFields = QStringList{"BOX9"};
    for (const BoxAmount& box : kBoxes) {
        form.amountFields.append(QString::fromLatin1(box.field));
        form.ownCheckFields.append(QString::fromLatin1(box.field));
        form.ownLimitFields.append(QString::fromLatin1(box.field));
        const QString overLimit = QStringLiteral("Maximum amount allowed in Box ") + QLatin1String(box.label)
                                  + QStringLiteral(" is 999,999,999.99");
        form.messages.insert(QStringLiteral("Exceed") + QLatin1String(box.label), overLimit);
        // A number too large to be written out at all is refused with the same message.
        form.amountMessages.insert(QString::fromLatin1(box.field), overLimit);
    }
    for (const char* amount : kStateAndLocalAmounts)
        form.amountFields.append(QString::fromLatin1(amount));
    form.flagFields = QStringList{"STAT_EMPLOYEE", "RETIRE_PLAN", "SICKPAY"};
    form.appliedForTest = false;
    form.cleanUp.take(ImportCleanUpStep::LayOutEverySsn);
    form.tinRules = TinW2Error;
    form.ownRunChecks = [](const StagedValues& row, const ImportRun& run) { return CheckW2Boxes(row, run.payer.type); };
    form.ownCodeAsAccount = false;
    form.sameNameCode = QStringLiteral("SameSSN");
    // A row refused for its name is listed through the SSN's rows that stay, with the
    // name and address kept.
    form.sameNameListsKeptRows = true;
    form.cleanUp.instead(ImportCleanUpStep::RejectTins, ImportCleanUpStep::RejectRowsByTheirFaults);
    form.rowMarks = rowMarks();
    for (const char* code : {"HouseHold", "LessHHWages", "37LessHHWages", "5LessHHWages", "5LessThan37", "37MoreThan",
                             "Exceed7347", "NeedZero4", "NeedZero6"})
        form.recordLabels.insert(QString::fromLatin1(code), QStringLiteral("Record Wrong Box Used"));
    form.cleanUp.take(ImportCleanUpStep::PruneEarlierErrors);
    // An overwrite takes out the payer's W-2s before the checks: the error rows of the
    // employees whose W-2s it replaces stay.
    form.prunesByReplacedReturns = false;
    const QPair<const char*, const char*> messages[] = {
        {"Unformatted", "The SSN is not in proper format"},
        {"Incorrect", "The SSN is incorrect"},
        {"Invalid", "The SSN is invalid"},
        {"SameSSN", "Same SSN with different First and Last Name"},
        {"HouseHold", "Box 1 is required. Current year minimum is $1,900"},
        {"LessHHWages", "SS Wages, SS Tax, SS Tips, Medicare Wages and Medicare Tax should be zero"},
        {"37LessHHWages", "SS Wages, SS Tips and SS Tax should be zero"},
        {"5LessHHWages", "Medicare Wages and Medicare Tax should be zero"},
        {"5LessThan37", "Box 5 must be greater than or equal to Box 3 + Box 7"},
        {"37MoreThan", "Box 3 + Box 7 must not be more than $118,500"},
        {"Exceed7347", "Social security tax withheld (Box 4) cannot exceed $7,347.00"},
        {"NeedZero4", "Zero should be entered in Social Security Tax withheld (Box 4)"},
        {"NeedZero6", "Zero should be entered in Medicare Tax withheld (Box 6)"},
    };
    for (const auto& [code, message] : messages)
        form.messages.insert(QString::fromLatin1(code), QString::fromLatin1(message));

    form.staged.tin = QStringLiteral("SSN");
    for (QString* none : {&form.staged.name2, &form.staged.province, &form.staged.postalCode, &form.staged.countryCode,
                          &form.staged.phone, &form.staged.accountNo})
        none->clear();
    form.recipientByTin = true;
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("EE_"));
    form.recipient.name2.clear();
    form.recipient.accountNo = QStringLiteral("CONTR_NO");
    auto payer = [](const char* column, S source) { return ReturnColumn{QString::fromLatin1(column), source, QString()}; };
    auto staged = [](const char* column, const char* field, S source = S::Staged) {
        return ImportStagedReturnColumn(column, field, source);
    };
    form.returnColumns << payer("COMPFEDID", S::PayerKey) << payer("FEDERALID", S::PayerTin)
                       << payer("E_NAME", S::PayerName1) << payer("E_NAME2", S::PayerName2)
                       << payer("E_ADDRLN1", S::PayerAddress1) << payer("E_ADDRLN2", S::PayerAddress2)
                       << payer("E_CSZ", S::PayerCityLine) << staged("EE_SSN", "SSN") << staged("CONTR_NO", "CONTROL_NO")
                       << staged("EE_FNAME", "FIRSTNAME", S::StagedQuoted) << staged("EE_MNAME", "MIDNAME", S::StagedTrimmed)
                       << staged("EE_LNAME", "LASTNAME", S::StagedQuoted) << staged("EE_SUFFIX", "SUFFIX", S::StagedTrimmed)
                       << staged("EE_ADDR1", "ADDR_LN1", S::StagedQuoted) << staged("EE_ADDR2", "ADDR_LN2", S::StagedQuoted)
                       << staged("EMP_CITY", "", S::RecipientCityLine);
    const char* const boxColumns[] = {"WAGES",    "FEDTX_WH", "SS_WAGES",   "SSTX_WH", "MED_WAGES",
                                      "MEDTX_WH", "SS_TIPS",  "ALLOC_TIPS", "ADV_EIC", "DEP_BENF", "NON_AMT"};
    for (int i = 0; i < 11; ++i)
        form.returnColumns << staged(boxColumns[i], kBoxes[i].field);
    const char* const box12[][3] = {{"BX13_COD1", "BX13_YR1", "BX13_AMT1"},
                                    {"BX13_COD2", "BX13_YR2", "BOX13_LN2"},
                                    {"BX13_COD3", "BX13_YR3", "BOX13_LN3"},
                                    {"BX13_COD4", "BX13_YR4", "BOX13_LN4"}};
    const char* const box12Fields[][3] = {{"BOX12A_CODE", "BOX12A_YEAR", "BOX12A_AMT"},
                                          {"BOX12B_CODE", "BOX12B_YEAR", "BOX12B_AMT"},
                                          {"BOX12C_CODE", "BOX12C_YEAR", "BOX12C_AMT"},
                                          {"BOX12D_CODE", "BOX12D_YEAR", "BOX12D_AMT"}};
    for (int i = 0; i < 4; ++i)
        form.returnColumns << staged(box12[i][0], box12Fields[i][0], S::StagedUpper)
                           << staged(box12[i][1], box12Fields[i][1], S::StagedUpper) << staged(box12[i][2], box12Fields[i][2]);
    form.returnColumns << staged("STAT_EE", "STAT_EMPLOYEE") << staged("RET_PLN", "RETIRE_PLAN")
                       << staged("SICKPAY", "SICKPAY") << staged("OTH_LN1", "BOX14_1", S::StagedUpper)
                       << staged("OTH_LN2", "BOX14_2", S::StagedUpper) << staged("OTH_LN3", "BOX14_3", S::StagedUpper)
                       << staged("OTH_LN4", "BOX14_4", S::StagedUpper) << staged("STATE_LN1", "STATE_1", S::StagedUpper)
                       << staged("E_ID_LN1", "STATE_ID1", S::StagedUpper) << staged("STATE_LN2", "STATE_2", S::StagedUpper)
                       << staged("E_ID_LN2", "STATE_ID2", S::StagedUpper) << staged("STWGS_LN1", "STATE_WAGE_1")
                       << staged("STWGS_LN2", "STATE_WAGE_2") << staged("STTX_LN1", "STATE_TAX_1")
                       << staged("STTX_LN2", "STATE_TAX_2") << staged("LOCWG_LN1", "LOCAL_WAGE_1")
                       << staged("LOCWG_LN2", "LOCAL_WAGE_2") << staged("LOCTX_LN1", "LOCAL_TAX_1")
                       << staged("LOCTX_LN2", "LOCAL_TAX_2") << staged("LOC_LN1", "LOCAL_NAME1", S::StagedUpper)
                       << staged("LOC_LN2", "LOCAL_NAME2", S::StagedUpper);
    form.returnStatus = {{QStringLiteral("VOID"), QString()},
                         {QStringLiteral("BEN_BX1"), QString()},
                         {QStringLiteral("EE_FNAM"), QString()},
                         {QStringLiteral("YEAR"), QStringLiteral("X")}};
    // Every text the append writes keeps its apostrophes as double quotes.
    form.quoteAppendedTexts = true;
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    form.efileAgency = QStringLiteral("SSA");
    form.totals = ImportTotalsKind::W3;
    form.afterTotals = CreateStateIDW2;
    // The name list puts the last name first, and a recipient on file takes the one of
    // its imported names.
    form.nameListStyle = ImportNameListStyle::LastFirst;
    form.appendSteps.take(ImportAppendStep::RenameRecipientsOnFile);
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    // The recipients on file keep their TIN kinds: the new ones are written with theirs.
    form.appendSteps.without(ImportAppendStep::SetTinKindsOnFile);
    form.captions = {ImportStepCaption(ImportStage::Copying, "Copying W-2 Tax..."),
                     ImportStepCaption(ImportStage::CleanUp, "Clean up W-2 Tax..."),
                     ImportStepCaption(ImportStage::Format, "Format W-2 Tax..."),
                     ImportStepCaption(ImportStage::Passes, "Check SSN format . . ."),
                     ImportRowsCaption(ImportStage::Passes, "Check SSN Format: ", form.staged.tin, ImportCaptionRows::Every),
                     ImportStepCaption(ImportStage::Checks, "Check SSN errors..."),
                     ImportStepCaption(ImportStage::Checks, "Check SSN and Name errors...")};
    return form;
}

// A box's amount as the checks read it: commas out, the number it begins with, in cents
// (StoredAmountCents); 0 for an empty text or one that begins with no number. A box too
// long for its mark's checks counts as 0 in the others.
qint64 cents(const StagedValues& row, const QString& field)
{
    const QString& text = row.value(field);
    return text.size() > kBoxTextLength ? 0 : StoredAmountCents(text).value_or(0);
}

// The fields of the W-2's box amounts, as the checks look them up row after row.
const QStringList& boxFields()
{
    static const QStringList fields = [] {
        QStringList list;
        for (const BoxAmount& box : kBoxes)
            list.append(QString::fromLatin1(box.field));
        return list;
    }();
    return fields;
}

} // namespace

const ImportForm& ImportW2Form()
{
    static const ImportForm form = make();
    return form;
}

QString TinW2Error(const QString& ssn)
{
    if (ssn.size() < 4 || ssn[3] != QLatin1Char('-'))
        return QStringLiteral("Unformatted");
    if (ssn.size() != 11)
        return QStringLiteral("Incorrect");
    return IsValidSSN(ssn, true) ? QString() : QStringLiteral("Invalid");
}

QStringList CheckW2Boxes(const StagedValues& row, const QString& kindOfEmployer)
{
    using namespace W2Facts;
    QStringList codes;
    const QStringList& fields = boxFields();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (row.value(fields[i]).size() > kBoxTextLength)
            codes.append(QStringLiteral("Exceed") + QLatin1String(kBoxes[i].label));
    }
    const qint64 box1 = cents(row, QStringLiteral("BOX1"));
    const qint64 box3 = cents(row, QStringLiteral("BOX3"));
    const qint64 box4 = cents(row, QStringLiteral("BOX4"));
    const qint64 box5 = cents(row, QStringLiteral("BOX5"));
    const qint64 box6 = cents(row, QStringLiteral("BOX6"));
    const qint64 box7 = cents(row, QStringLiteral("BOX7"));
    if (kindOfEmployer == kHouseholdEmployer) {
        if (row.value(QStringLiteral("BOX1")).isEmpty()) {
            codes.append(QStringLiteral("HouseHold"));
        } else if (box1 < kHouseholdMinimumCents) {
            if (box3 > 0 || box5 > 0 || box7 > 0)
                codes.append(QStringLiteral("LessHHWages"));
        } else {
            if (box3 + box7 > 0 && box3 + box7 < kHouseholdMinimumCents)
                codes.append(QStringLiteral("37LessHHWages"));
            if (box5 > 0 && box5 < kHouseholdMinimumCents)
                codes.append(QStringLiteral("5LessHHWages"));
        }
    }
    if ((box5 == 0 && box3 > 0) || box3 + box7 - box5 > 0 || box3 - box5 > 0)
        codes.append(QStringLiteral("5LessThan37"));
    if (box3 + box7 > kWageBaseCents)
        codes.append(QStringLiteral("37MoreThan"));
    if (box4 > kSocialSecurityTaxMaxCents)
        codes.append(QStringLiteral("Exceed7347"));
    if (box4 > 0 && box3 == 0 && box7 == 0)
        codes.append(QStringLiteral("NeedZero4"));
    if (box6 > 0 && box5 == 0)
        codes.append(QStringLiteral("NeedZero6"));
    return codes;
}

namespace {

// The state codes and numbers of one state line of a payer's W-2s, compared as the engine
// compares these columns: ASCII letters without regard to case (its NOCASE collation).
struct StateLineCodes {
    QList<QByteArray> codes;                // the codes that are not empty, each as its last W-2 spells it
    QList<QByteArray> states;               // the codes beside a number, each as first met
    QList<QByteArray> highest;              // the highest number beside each of `states`
    QHash<QByteArray, qsizetype> codeAt;    // a code folded to lower case, and its place in `codes`
    QHash<QByteArray, qsizetype> stateAt;   // the same for `states`

    static QByteArray folded(const QByteArray& text)
    {
        QByteArray key = text;
        for (char& c : key)
            c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        return key;
    }
    void add(const QByteArray& code, const QByteArray& number)
    {
        const QByteArray key = folded(code);
        if (!code.isEmpty()) {
            // A code spelled in other letter cases keeps the last spelling, as the engine's
            // grouping of the column gives it.
            const auto at = codeAt.constFind(key);
            if (at == codeAt.cend()) {
                codeAt.insert(key, codes.size());
                codes.append(code);
            } else {
                codes[*at] = code;
            }
        }
        if (number.isEmpty())
            return;
        const auto found = stateAt.constFind(key);
        if (found == stateAt.cend()) {
            stateAt.insert(key, states.size());
            states.append(code);
            highest.append(number);
        } else if (sqlite3_stricmp(number.constData(), highest[*found].constData()) > 0) {
            highest[*found] = number;
        }
    }
    // The codes in ascending order, as the engine sorts them.
    QList<QByteArray> sortedCodes() const
    {
        QList<QByteArray> sorted = codes;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QByteArray& a, const QByteArray& b) { return sqlite3_stricmp(a.constData(), b.constData()) < 0; });
        return sorted;
    }
};

} // namespace

void CreateStateIDW2(DBObj& db, ImportRun& run)
{
    const qint64 payer = run.payer.key;
    const QString tin = run.payer.tin;
    const QString recording = QStringLiteral("Recording State ID");
    run.show(QStringLiteral(" Create State ID..."));
    ImportExec(db, QStringLiteral("DELETE FROM StateID WHERE Comp_ID = ?"), {tin}, QStringLiteral("Reset State ID"));

    // One pass over the payer's W-2s in the order they were stored reads both state lines:
    // each line's codes, and the highest number each code carries on that line.
    StateLineCodes lines[2];
    try {
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT STATE_LN1, E_ID_LN1, STATE_LN2, E_ID_LN2 FROM W2 WHERE COMPFEDID = ? "
                                             "ORDER BY rowid"));
        read.Bind({payer});
        const auto text = [&read](int column) {
            if (sqlite3_column_type(read.handle(), column) == SQLITE_NULL)
                return QByteArray();
            return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(read.handle(), column)),
                              sqlite3_column_bytes(read.handle(), column));
        };
        while (read.Step()) {
            for (int line = 0; line < 2; ++line) {
                if (sqlite3_column_type(read.handle(), 2 * line) != SQLITE_NULL)
                    lines[line].add(text(2 * line), text(2 * line + 1));
            }
        }
    } catch (const DbError&) {
        throw ImportFailure(recording);
    }

    // The codes of the first lines, then of the second, each ascending; a code met before
    // (case aside) is left out.
    QStringList codes;
    for (const StateLineCodes& line : lines) {
        for (const QByteArray& code : line.sortedCodes()) {
            const QString spelled = QString::fromUtf8(code);
            if (!codes.contains(spelled, Qt::CaseInsensitive))
                codes.append(spelled);
        }
    }
    const QString name = QuoteForSql(run.payer.name1).trimmed();
    ImportRows insert(db, QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, ?, ?, '')"),
                      recording);
    for (const QString& code : codes)
        insert.run({tin, name, code});

    // Each state takes the highest number the payer's W-2s carry for it on a line; the
    // second line's wins.
    ImportRows number(db, QStringLiteral("UPDATE StateID SET StateID = ? WHERE Comp_ID = ? AND State = ?"), recording);
    for (const StateLineCodes& line : lines) {
        for (qsizetype i = 0; i < line.states.size(); ++i)
            number.run({QString::fromUtf8(line.highest[i]), tin, QString::fromUtf8(line.states[i])});
    }
    ImportExec(db, QStringLiteral("DELETE FROM StateID WHERE State = ''"), {}, QStringLiteral("Delete Blank State ID"));
}

ImportSheet ReadExcelW2(const QString& path, qint64 count)
{
    return ReadImportSheet(ImportW2Form(), path, count);
}

void CopyW2ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, ImportW2Form(), rows);
}

void CleanUpW2Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, ImportW2Form(), prefixes);
}

void AppendW2Import(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, ImportW2Form());
    AppendImportReturns(db, run, ImportW2Form(), recipients);
}

QString NextImportPersIDW2(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientIDW2(DBObj& db, qint64 payerKey, const QString& employeeSsn)
{
    return NextImportClientID(db, ImportW2Form(), payerKey, employeeSsn);
}
