/*
 * Builds the fixed table that ties each twice-shown W-2C item to its two boxes and two [W2C]
 * columns, and the shorter list that gives the unpaired boxes one column each. buildPairs runs on
 * the first call of W2CPairs; later calls get the same list, which W2CPairOf searches by box name.
 * The names are plain keys: the screen's box table finds a pair by its previous column, and
 * LoadW2C makes its SELECT from both lists. A name changed here must therefore still match the
 * screen's box or the table's column exactly.
 */
#include "W2CPairs.h"

namespace {

// Boxes 1 to 11 are spelled out one by one because their correct columns follow no pattern: WAGES
// goes with CORR_WAGE, FEDTX_WH with CORR_TXWH.
W2CPair amount(const char* previousBox, const char* correctBox, const char* previousColumn,
               const char* correctColumn)
{
    return {QString::fromLatin1(previousBox), QString::fromLatin1(correctBox), QString::fromLatin1(previousColumn),
            QString::fromLatin1(correctColumn), W2CPairKind::Amount};
}

// The kind comes first here but last in W2CPair. The four names share one type, so two swapped by
// mistake would still compile and bind a box to the wrong side's column.
W2CPair pair(W2CPairKind kind, const QString& previousBox, const QString& correctBox, const QString& previousColumn,
             const QString& correctColumn)
{
    return {previousBox, correctBox, previousColumn, correctColumn, kind};
}

QList<W2CPair> buildPairs()
{
    QList<W2CPair> pairs = {
        amount("txt_1a", "txt_1b", "WAGES", "CORR_WAGE"),
        amount("txt_2a", "txt_2b", "FEDTX_WH", "CORR_TXWH"),
        amount("txt_3a", "txt_3b", "SS_WAGES", "CORR_SSWG"),
        amount("txt_4a", "txt_4b", "SSTX_WH", "CORR_SSTX"),
        amount("txt_5a", "txt_5b", "MED_WAGES", "CORR_MED"),
        amount("txt_6a", "txt_6b", "MEDTX_WH", "CORR_MTAX"),
        amount("txt_7a", "txt_7b", "SS_TIPS", "CORR_SSTP"),
        amount("txt_8a", "txt_8b", "ALLOC_TPS", "CORR_ALLO"),
        amount("txt_9a", "txt_9b", "ADV_PMT", "CORR_ADV"),
        amount("txt_10a", "txt_10b", "DEPENDENT", "CORR_DEPEND"),
        amount("txt_11a", "txt_11b", "NONQUALIFIED", "CORR_NON"),
    };
    // Box names carry the line letter in lower case, columns in upper case: line a gives
    // txt_12aCodeA and txt_12aCodeB with CODE12A and CORR_CODE12A. The closing A or B of a box
    // name is the side, not the line.
    for (const QChar line : QStringLiteral("abcd")) {
        const QString upper = line.toUpper();
        pairs.append(pair(W2CPairKind::Box12Code, QStringLiteral("txt_12") + line + QStringLiteral("CodeA"),
                          QStringLiteral("txt_12") + line + QStringLiteral("CodeB"), QStringLiteral("CODE12") + upper,
                          QStringLiteral("CORR_CODE12") + upper));
    }
    // A loop of its own keeps the four codes ahead of the four amounts in the list, whose order
    // the save follows.
    for (const QChar line : QStringLiteral("abcd")) {
        const QString upper = line.toUpper();
        pairs.append(pair(W2CPairKind::Amount, QStringLiteral("txt_12") + line + QStringLiteral("AmtA"),
                          QStringLiteral("txt_12") + line + QStringLiteral("AmtB"), QStringLiteral("AMT12") + upper,
                          QStringLiteral("CORR_AMT12") + upper));
    }
    // The side letter is lower case here (txt14_1a, txt14_1b), while boxes 12 and 15 to 20 end in
    // A and B. W2CPairOf compares names with case, so the difference matters.
    for (int line = 1; line <= 3; ++line) {
        const QString n = QString::number(line);
        pairs.append(pair(W2CPairKind::Box14Text, QStringLiteral("txt14_") + n + QLatin1Char('a'),
                          QStringLiteral("txt14_") + n + QLatin1Char('b'), QStringLiteral("OTHER") + n,
                          QStringLiteral("CORR_OTHER") + n));
    }
    for (int line = 1; line <= 2; ++line) {
        const QString n = QString::number(line);
        pairs.append(pair(W2CPairKind::StateCode, QStringLiteral("txt15_State") + n + QLatin1Char('A'),
                          QStringLiteral("txt15_State") + n + QLatin1Char('B'), QStringLiteral("STATE") + n,
                          QStringLiteral("CORR_STATE") + n));
    }
    for (int line = 1; line <= 2; ++line) {
        const QString n = QString::number(line);
        pairs.append(pair(W2CPairKind::StateNumber, QStringLiteral("txt15_StLn") + n + QLatin1Char('A'),
                          QStringLiteral("txt15_StLn") + n + QLatin1Char('B'), QStringLiteral("STATE_LN") + n,
                          QStringLiteral("CORR_STATE_LN") + n));
    }
    // Boxes 16 to 19: line 1 and line 2 of each.
    const struct {
        // Stems only: the box gets a line number and a side letter, the column just the line
        // number.
        const char* box;
        const char* column;
    } stateAmounts[] = {{"txt16_StWg", "STWG"}, {"txt17_StTx", "STTX"}, {"txt18_LcWg", "LCWG"}, {"txt19_LcTx", "LCTX"}};
    for (const auto& amountBox : stateAmounts) {
        for (int line = 1; line <= 2; ++line) {
            const QString box = QString::fromLatin1(amountBox.box) + QString::number(line);
            const QString column = QString::fromLatin1(amountBox.column) + QString::number(line);
            pairs.append(pair(W2CPairKind::Amount, box + QLatin1Char('A'), box + QLatin1Char('B'), column,
                              QStringLiteral("CORR_") + column));
        }
    }
    for (int line = 1; line <= 2; ++line) {
        const QString n = QString::number(line);
        pairs.append(pair(W2CPairKind::Locality, QStringLiteral("txt20_LcNm") + n + QLatin1Char('A'),
                          QStringLiteral("txt20_LcNm") + n + QLatin1Char('B'), QStringLiteral("LCNAME") + n,
                          QStringLiteral("CORR_LCNAME") + n));
    }
    // The box 13 pairs are written out since their correct columns are not CORR_ plus the previous
    // name: STAT_EE goes with CORR_STAT, THIRD_PARTY with CORR_3RD_PARTY.
    pairs.append(pair(W2CPairKind::Mark, QStringLiteral("txtPre_Stat_E"), QStringLiteral("txtCorr_Stat_E"),
                      QStringLiteral("STAT_EE"), QStringLiteral("CORR_STAT")));
    pairs.append(pair(W2CPairKind::Mark, QStringLiteral("txtPre_Retire"), QStringLiteral("txtCorr_Retire"),
                      QStringLiteral("RETIRE_PLAN"), QStringLiteral("CORR_RETIRE")));
    pairs.append(pair(W2CPairKind::Mark, QStringLiteral("txtPre_Sickpay"), QStringLiteral("txtCorr_Sickpay"),
                      QStringLiteral("THIRD_PARTY"), QStringLiteral("CORR_3RD_PARTY")));
    return pairs;
}

} // namespace

const QList<W2CPair>& W2CPairs()
{
    // The list is const and lives until the program ends, so the pointers W2CPairOf returns into
    // it stay valid and are not the caller's to delete.
    static const QList<W2CPair> pairs = buildPairs();
    return pairs;
}

const W2CPair* W2CPairOf(const QString& box)
{
    // Either side finds the same pair: txt_1a and txt_1b both give the WAGES entry. An identity
    // box such as txtEIN gives null, so callers must test the result.
    for (const W2CPair& pair : W2CPairs()) {
        if (pair.PreviousBox == box || pair.CorrectBox == box)
            return &pair;
    }
    return nullptr;
}

const QList<W2CField>& W2CIdentityFields()
{
    // No box or column here also occurs in a pair, so LoadW2C can append this list to the pairs
    // without selecting a column twice.
    static const QList<W2CField> fields = {
        {"txtFirst", "EE_FNAME"},          {"txtLast", "EE_LNAME"},          {"txtMI", "EE_MNAME"},
        {"txtSuffix", "EE_SUFFIX"},        {"txtEE_Address", "EE_ADDR1"},    {"txtEE_Address2", "EE_ADDR2"},
        {"txtEE_State_Zip", "EE_CSZ"},     {"txtE_Name1", "E_NAME"},         {"txtE_Name2", "E_NAME2"},
        {"txtE_Address", "E_ADDRLN1"},     {"txtE_State_Zip", "E_CSZ"},      {"txtCorrectSSN", "EE_SSN"},
        {"txtEIN", "E_FEDIDNO"},           {"txtIncorrect_SSN", "INCOR_SSN"}, {"txtIncorrectName", "INCOR_NAM"},
        {"txtACorrect", "FORM_CORR"},      {"txtAYear", "YR_CORR"},          {"txtAVoid", "VOID"},
        {"txtCorrect", "EE_CORR"}};
    return fields;
}
