/*
 * Supplies the table of TotalsMember values that steers CreatePrintTotals; no SQL runs here.
 * member() fills in the columns shared by most forms, and prefixed, without and yearInTin each
 * take a member by value and return an altered copy, so they can be nested around it. makeMembers
 * appends the results in list order and sets the W-2G and W-2 fields by hand, because their
 * columns do not follow the common pattern. TotalsMembers builds the list once, and
 * TotalsMemberByKey returns pointers into it. The column names end up in SQL text, so they must
 * match the database tables.
 */
#include "PayerTotals.h"

namespace {

using F = TotalsFormat;

// The label is bound as a value and stored in countLabelColumn, next to the count itself. member()
// sets this one, and the forms that count employees replace it afterwards.
const QString kPayees = QStringLiteral("Total number of payees: ");
const QString kEmployees = QStringLiteral("Total number of employees: ");

// A member with the 1098 run's columns: P_ payer, R_ recipient, "YEAR-15" in R_FULLNAME.
TotalsMember member(const char* key, const char* printTable, const char* query, QList<TotalsAmount> amounts)
{
    // Fields not set here keep the struct's defaults: the four steps on, VOID and NAME2 marked,
    // ACCT_NO as account column and seven columns in the quote pass.
    TotalsMember m;
    m.key = QString::fromLatin1(key);
    // The key doubles as the name of the return table, so "1099MISC" is both what callers look up
    // and what the insert reads.
    m.table = m.key;
    m.printTable = QString::fromLatin1(printTable);
    m.query = QString::fromLatin1(query);
    m.payerPrefix = QStringLiteral("P_");
    m.recipientPrefix = QStringLiteral("R_");
    m.countLabel = kPayees;
    m.countLabelColumn = QStringLiteral("P_CSZ");
    m.countColumn = QStringLiteral("P_PHONE");
    m.yearColumn = QStringLiteral("R_FULLNAME");
    // R_NAME2 works as the test column because nameLine2Mark is on by default, which makes the
    // insert write 'ZZZ' there.
    m.sortKeyTest = QStringLiteral("R_NAME2");
    m.amounts = std::move(amounts);
    return m;
}

// The payer and recipient columns under other prefixes (1099-C, 1099-LTC).
TotalsMember prefixed(TotalsMember m, const char* payer, const char* recipient)
{
    // The four column names below are derived again because member() wrote them out for P_ and R_;
    // changing the prefixes alone would leave P_CSZ and R_FULLNAME behind. With "C_" and "D_" they
    // become C_CSZ, C_PHONE, D_FULLNAME and D_NAME2, and tinColumn() follows to D_SSN.
    m.payerPrefix = QString::fromLatin1(payer);
    m.recipientPrefix = QString::fromLatin1(recipient);
    m.countLabelColumn = m.payerPrefix + QStringLiteral("CSZ");
    m.countColumn = m.payerPrefix + QStringLiteral("PHONE");
    m.yearColumn = m.recipientPrefix + QStringLiteral("FULLNAME");
    m.sortKeyTest = m.recipientPrefix + QStringLiteral("NAME2");
    return m;
}

// Clears the given bits and leaves the others: the default 15 without DropQuery | ClearTable (3)
// is 12, which is SortKeys | FillTin. A bit that is already clear stays clear.
TotalsMember without(TotalsMember m, unsigned steps)
{
    m.steps &= ~steps;
    return m;
}

// "YEAR-15" straight into the TIN column: no full name, no copy step.
TotalsMember yearInTin(TotalsMember m)
{
    // tinColumn() is worked out from the recipient prefix at this moment, so a change of prefix
    // has to come first; prefixed applied afterwards would set the year column back to the full
    // name.
    m.yearColumn = m.tinColumn();
    // The year column and the TIN column are now the same, so FillTin would copy the column onto
    // itself.
    m.steps &= ~unsigned(FillTin);
    return m;
}

QList<TotalsMember> makeMembers()
{
    QList<TotalsMember> members;
    // In each amount the first text is the column, used under the same name in the return table
    // and the print table, so a misspelled one breaks the insert. The second is the caption, which
    // CreatePrintTotals does not read. An entry with no third value is printed as Money.
    members.append(member("1098", "Print98", "98_Info",
                          {{"INTEREST", "1 Mortgage interest"}, {"POINTPAID", "2 Points paid"},
                           {"OVERPAID", "3 Refund of interest"}}));
    // Without DropQuery the old query is dropped just before the new one is saved, and without
    // ClearTable the run deletes nothing, so the print table must not hold already formatted
    // totals when it starts.
    members.append(without(member("1098E", "Print98E", "98E_Info", {{"INTEREST", "1 Student loan interest"}}),
                           DropQuery | ClearTable));
    // Mixed case as in "Grants" makes no difference to the SQL, because SQLite compares column
    // names without regard to case.
    members.append(member("1098T", "Print98T", "98T_Info",
                          {{"TUITION", "1 Payments received"}, {"RELATEDPAY", "2 Amounts billed"},
                           {"BOX3", "4 Prior-year adjustments"}, {"Grants", "5 Scholarships"},
                           {"BOX5", "6 Scholarship adjustments"}, {"BOX7", "10 Insurance refund"}}));
    // With FillTin off and the year column still R_FULLNAME, "YEAR-15" stands in the full name
    // alone; the run writes nothing to R_SSN.
    members.append(without(member("1099A", "Print99A", "99A_Info",
                                  {{"BALANCE", "2 Principal balance"}, {"MARKET", "4 Fair market value"}}),
                           FillTin));
    // The run puts "YEAR-15" into R_SSN during the insert and does not fill R_FULLNAME. BOX16_1
    // and BOX16_2 are separate amounts, each with its own total, and are not added together.
    members.append(yearInTin(member("1099B", "Print99B", "99B_Info",
                                    {{"BOX1D", "1d Proceeds"}, {"BOX1E", "1e Cost basis"},
                                     {"BOX1G", "1g Wash sale loss"}, {"BOX4", "4 Tax withheld"},
                                     {"BOX8", "8 Profit or loss"}, {"BOX9", "9 Unrealized prior"},
                                     {"BOX10", "10 Unrealized current"}, {"BOX11", "11 Aggregate profit"},
                                     {"BOX13", "13 Bartering"}, {"BOX16_1", "16 State tax"},
                                     {"BOX16_2", "16 State tax 2"}})));
    // The four steps stay on, so FillTin copies D_FULLNAME into D_SSN for the rows marked in VOID.
    members.append(prefixed(member("1099C", "Print99C", "99C_Info",
                                   {{"DEBTAMT", "2 Debt discharged"}, {"INTEREST", "3 Interest"},
                                    {"FAIRMARKET", "7 Fair market value"}}),
                            "C_", "D_"));
    // Whole makes BOX3 a plain number: a sum of 1500 prints as "1500", where the Money format of
    // BOX2 gives "1,500.00".
    members.append(without(member("1099CAP", "Print99CAP", "99CAP_Info",
                                  {{"BOX2", "2 Aggregate amount"}, {"BOX3", "3 Shares exchanged", F::Whole}}),
                           DropQuery | ClearTable));
    // The amounts need not follow box order. insertTotals pairs each source with its target by
    // name, and formatAmounts builds its SELECT, its SET list and its parameters from this same
    // list.
    members.append(member("1099DIV", "Print99DIV", "99DIV_Info",
                          {{"ORD_DIV", "1a Ordinary dividends"}, {"QUA_DIV", "1b Qualified dividends"},
                           {"CAP_GAIN", "2a Capital gain"}, {"FEDTX_WH", "4 Tax withheld"},
                           {"NONTX_DST", "3 Nondividend"}, {"FORG_TXPD", "6 Foreign tax"},
                           {"EXPENSES", "5 Investment expenses"}, {"CASH", "8 Cash liquidation"},
                           {"NONCASH", "9 Noncash liquidation"}, {"GAIN_28RT", "2d Collectibles"},
                           {"UNS_12GN", "2b Unrecap. 1250"}, {"SECT_12GN", "2c Section 1202"},
                           {"EXEMPT_INT", "10 Exempt-interest"}, {"BOND_INT", "11 Private bond"},
                           {"STATETAX", "14 State tax"}, {"STATETAX2", "14 State tax 2"}}));
    members.append(without(member("1099G", "Print99G", "99G_Info",
                                  {{"UNEMPLOY", "1 Unemployment"}, {"LOCALTAX", "2 Tax refunds"},
                                   {"FEDTAX", "4 Tax withheld"}, {"ATAA", "5 RTAA payments"},
                                   {"GRANTS", "6 Taxable grants"}, {"AGRICULTURE", "7 Agriculture"},
                                   {"MARKETGAIN", "9 Market gain"}, {"STATE_TAX", "11 State tax"},
                                   {"STATETAX2", "11 State tax 2"}}),
                           FillTin));
    members.append(member("1099INT", "Print99INT", "99INT_Info",
                          {{"INTEREST", "1 Interest income"}, {"INT_BOND", "3 Savings bonds"},
                           {"PENALTY", "2 Early withdrawal"}, {"FEDTX_WH", "4 Tax withheld"},
                           {"FORG_TXPD", "6 Foreign tax"}, {"EXPENSES", "5 Investment expenses"},
                           {"TAX_EXEMPT_INT", "8 Tax-exempt"}, {"PRIVATE_BOND", "9 Private bond"},
                           {"MARKET_DISC", "10 Market discount"}, {"BOND_PREM", "11 Bond premium"},
                           {"TAX_EXEMPT_BOND", "13 Tax-exempt premium"}, {"STATETAX", "17 State tax"},
                           {"STATETAX2", "17 State tax 2"}}));
    // The calls work from the inside out: member() sets the common columns, prefixed moves them to
    // PA_ and PO_, and without then clears two steps. The year goes to PO_FULLNAME, and FillTin
    // copies it to PO_SSN.
    members.append(without(prefixed(member("1099LTC", "Print99LTC", "99LTC_Info",
                                           {{"GROSS_LTC", "1 Gross LTC benefits"}, {"DEATHPAID", "2 Death benefits"}}),
                                    "PA_", "PO_"),
                           DropQuery | ClearTable));
    members.append(member("1099MISC", "Print99MISC", "99MISC_Info",
                          {{"RENTS", "1 Rents"}, {"ROYALTY", "2 Royalties"}, {"OTHER_INC", "3 Other income"},
                           {"FEDTX_WH", "4 Tax withheld"}, {"FISH_BOAT", "5 Fishing boat"},
                           {"MED_PMTS", "6 Medical payments"}, {"NONEE_COM", "7 Nonemployee comp."},
                           {"SUB_PMTS", "8 Substitute payments"}, {"CROP_INS", "10 Crop insurance"},
                           {"PARACHUTE", "13 Golden parachute"}, {"ATTORNEYPAID", "14 Attorney"},
                           {"STATETX1", "16 State tax"}, {"STATETX2", "16 State tax 2"},
                           {"STATEINC1", "18 State income"}, {"STATEINC2", "18 State income 2"},
                           {"Deferral409A", "15a 409A deferrals"}, {"Income409A", "15b 409A income"}}));
    // last() is the member appended just above, so this line must stay directly behind it. The
    // flag makes the run call updatePayerKey; with all payers chosen that call ends before the
    // FederalId statement, and the TIN from the insert stays.
    members.last().payerKeyUpdate = true;
    members.append(without(member("1099OID", "Print99OID", "99OID_Info",
                                  {{"ORIGINAL_ISSUE", "1 Original issue disc."}, {"OTHER_INTEREST", "2 Other interest"},
                                   {"PENALTY", "3 Early withdrawal"}, {"FEDTAX", "4 Tax withheld"},
                                   {"DISCOUNT", "8 OID on Treasury"}, {"EXPENSES", "9 Investment expenses"},
                                   {"MARKET_DISC", "5 Market discount"}, {"ACQUISITION", "6 Acquisition premium"},
                                   {"STATETAX", "13 State tax"}, {"STATETAX2", "13 State tax 2"}}),
                           FillTin));
    members.append(without(member("1099PATR", "Print99PATR", "99PATR_Info",
                                  {{"DIVIDENDS", "1 Patronage dividends"}, {"DISTRIBUTIONS", "2 Nonpatronage"},
                                   {"ALLOC", "3 Per-unit retain"}, {"FEDTAX", "4 Tax withheld"},
                                   {"REDEMPTION", "5 Redemption"}, {"BLANKBOX", "6 Domestic production"},
                                   {"INVESTMENT", "7 Investment credit"}, {"WORKCRED", "8 Work opportunity"},
                                   {"AMTADJUST", "9 AMT adjustment"}, {"BLANKLINE", "10 Other"}}),
                           FillTin));
    // "FMV" is both column and caption here; the caption has no box number in front.
    members.append(without(member("1099Q", "Print99Q", "99Q_Info",
                                  {{"DISTRIBUTION", "1 Gross distribution"}, {"EARNINGS", "2 Earnings"},
                                   {"BASIS", "3 Basis"}, {"FMV", "FMV"}}),
                           DropQuery | ClearTable));
    // Entries such as TXT10_1 and TXT10_2 are two columns of the return table, so each gets its
    // own sum and its own print column.
    members.append(member("1099R", "Print99R", "99R_Info",
                          {{"TXTGROSSDIST", "1 Gross distribution"}, {"TXT2a", "2a Taxable amount"},
                           {"TXT3", "3 Capital gain"}, {"TXTFEDTAX", "4 Tax withheld"},
                           {"TXT5", "5 Employee contrib."}, {"TXT6", "6 Appreciation"},
                           {"TXT8", "8 Other"}, {"TXT9b", "9b Employee contrib."},
                           {"TXT10_1", "12 State tax"}, {"TXT10_2", "12 State tax 2"},
                           {"TXT12_1", "14 State distrib."}, {"TXT12_2", "14 State distrib. 2"},
                           {"TXT13_1", "15 Local tax"}, {"TXT13_2", "15 Local tax 2"},
                           {"TXT15_1", "17 Local distrib."}, {"TXT15_2", "17 Local distrib. 2"},
                           {"BLANK2", "10 IRR allocable"}}));
    members.append(member("1099S", "Print99S", "99S_Info",
                          {{"GROSS_PROC", "2 Gross proceeds"}, {"REAL_TAX", "5 Real estate tax"}}));
    members.append(without(member("1099MSA", "Print99MSA", "99MSA_Info",
                                  {{"DISTRIBUTION", "1 Gross distribution"}, {"EXCESS_EARN", "2 Earnings on excess"},
                                   {"FMV", "4 FMV on date of death"}}),
                           DropQuery | ClearTable));
    // yearInTin clears FillTin and without clears two more steps, which takes 15 to 7 and then to
    // 4, so SortKeys alone remains. Shares prints a nonzero sum unrounded: 0.25 stays "0.25",
    // where Money would round to cents.
    members.append(without(yearInTin(member("3921", "Print3921", "3921_Info",
                                            {{"BOX3", "3 Exercise price"}, {"BOX4", "4 FMV at exercise"},
                                             {"BOX5", "5 Shares", F::Shares}})),
                           DropQuery | ClearTable));
    // Replaces the payees label that member() set, and must directly follow the append it belongs
    // to.
    members.last().countLabel = kEmployees;
    members.append(without(yearInTin(member("3922", "Print3922", "3922_Info",
                                            {{"BOX3", "3 FMV on grant"}, {"BOX4", "4 FMV on exercise"},
                                             {"BOX5", "5 Price paid"}, {"BOX6", "6 Shares", F::Shares},
                                             {"BOX8", "8 Price if exercised"}})),
                           DropQuery | ClearTable));
    members.last().countLabel = kEmployees;
    // Clearing just FillTin leaves 7 of the default 15, so this run still drops its query first,
    // empties the table and sets the sort keys.
    members.append(without(member("5498", "Print5498", "5498_Info",
                                  {{"IRA_CONTRI", "1 IRA contributions"}, {"ROLLOVER", "2 Rollovers"},
                                   {"ROTHAMT", "3 Roth conversion"}, {"Re_Contrib", "4 Recharacterized"},
                                   {"MARKET", "5 Fair market value"}, {"INSURANCE", "6 Life insurance"},
                                   {"SEP_CONTRI", "8 SEP"}, {"SIMPLE_CONTRI", "9 SIMPLE"},
                                   {"ROTH_CONTRI", "10 Roth IRA"}, {"RMDAMOUNT", "12b RMD amount"},
                                   {"TXT13A", "13a Postponed"}, {"TXT14A", "14a Repayments"},
                                   {"TXT15A", "15a FMV of assets"}}),
                           FillTin));
    members.append(without(member("5498ESA", "Print5498ESA", "5498ESA_Info",
                                  {{"ESA_CONTRI", "1 Coverdell contrib."}, {"ROLLOVER", "2 Rollover"}}),
                           DropQuery | ClearTable));
    members.append(without(member("5498MSA", "Print5498MSA", "5498MSA_Info",
                                  {{"MSA_CONTRI", "1 Contributions"}, {"TOTAL_2000", "2 Total in 2015"},
                                   {"TOTAL_2001", "3 Total in 2016"}, {"ROLLOVER", "4 Rollover"},
                                   {"MARKET", "5 Fair market value"}}),
                           DropQuery | ClearTable));

    // W-2G: the employer's columns, no void mark, "YEAR-15" in the full name only. The
    // sort-key step is left out: its statement sets ACCT_NO, a column the W-2G print
    // table does not have (the return has no account number to copy, and its void row
    // writes none), so it could only fail; the "99" it would also set in ID_CLIENT is
    // already there from the insert.
    TotalsMember w2g = member("W2G", "PrintW2G", "W2G_Info",
                              {{"Box1", "1 Winnings"}, {"Box2", "4 Tax withheld"}, {"Box7", "7 Identical wagers"},
                               {"Box14", "14 State winnings"}, {"Box15", "15 State tax"},
                               {"Box16", "16 Local winnings"}, {"Box17", "17 Local tax"}});
    // The fields are set one by one because prefixed would derive E_CSZ for the label and E_PHONE
    // for the count. Here the label goes into E_ADDRLN2 and the count into E_CSZ.
    w2g.payerPrefix = QStringLiteral("E_");
    w2g.recipientPrefix = QStringLiteral("EE_");
    w2g.countLabelColumn = QStringLiteral("E_ADDRLN2");
    w2g.countColumn = QStringLiteral("E_CSZ");
    w2g.yearColumn = QStringLiteral("EE_FULLNAME");
    w2g.sortKeyTest = QStringLiteral("EE_LNAME");
    // Goes together with dropping FillTin below, since that step finds its rows by VOID = 'X'.
    w2g.voidMark = false;
    // The insert leaves out EE_NAME2, while EE_FNAME and EE_LNAME still receive 'ZZZ'.
    w2g.nameLine2Mark = false;
    // 15 without FillTin (8) and SortKeys (4) leaves 3, which is DropQuery | ClearTable. While
    // SortKeys is off, the sortKeyTest set above is not read.
    w2g.steps &= ~unsigned(FillTin | SortKeys);
    members.append(w2g);

    // W-2: counted by YEAR, the employer's names in order, the payer key of the choice.
    TotalsMember w2 = member("W2", "PrintW2", "W3_Info", {});
    // The captions are left empty in this loop and filled from the array below. W2Money prints a
    // zero sum as "0.00", unlike the "-0-" of the other formats.
    for (const char* column : {"WAGES", "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS",
                               "ALLOC_TIPS", "ADV_EIC", "DEP_BENF", "NON_AMT", "BX13_AMT1", "BOX13_LN2", "BOX13_LN3",
                               "BOX13_LN4", "STWGS_LN1", "STWGS_LN2", "STTX_LN1", "STTX_LN2", "LOCWG_LN1",
                               "LOCWG_LN2", "LOCTX_LN1", "LOCTX_LN2"})
        w2.amounts.append({QString::fromLatin1(column), QString(), F::W2Money});
    // Matched to the columns by position, 23 of each: index 0 pairs WAGES with "1 Wages", and
    // index 11 pairs BX13_AMT1 with "12a Amount".
    const char* captions[] = {"1 Wages", "2 Federal tax", "3 SS wages", "4 SS tax", "5 Medicare wages",
                              "6 Medicare tax", "7 SS tips", "8 Allocated tips", "9 Verification", "10 Dependent care",
                              "11 Nonqualified", "12a Amount", "12b Amount", "12c Amount", "12d Amount",
                              "16 State wages", "16 State wages 2", "17 State tax", "17 State tax 2",
                              "18 Local wages", "18 Local wages 2", "19 Local tax", "19 Local tax 2"};
    // The bound comes from the amounts and not from the array, so a column added above needs a
    // caption at the same position; otherwise later captions shift and the last read goes past the
    // array's end.
    for (qsizetype i = 0; i < w2.amounts.size(); ++i)
        w2.amounts[i].caption = QString::fromLatin1(captions[i]);
    w2.payerPrefix = QStringLiteral("E_");
    w2.recipientPrefix = QStringLiteral("EE_");
    w2.countLabel = kEmployees;
    w2.countLabelColumn = QStringLiteral("E_ADDRLN2");
    w2.countColumn = QStringLiteral("E_CSZ");
    // EE_SSN is what tinColumn() gives for the prefix "EE_", so the insert puts the year straight
    // into the TIN column and FillTin, cleared below, has nothing to copy.
    w2.yearColumn = QStringLiteral("EE_SSN");
    // With nameLine2Mark off, EE_NAME2 gets no 'ZZZ', so the sort-key update finds its rows by the
    // last name, which the insert does mark.
    w2.sortKeyTest = QStringLiteral("EE_LNAME");
    // The sort-key step writes "ZZZZZZZ" into this column in place of the default ACCT_NO.
    w2.accountColumn = QStringLiteral("CONTR_NO");
    w2.nameLine2Mark = false;
    w2.steps &= ~unsigned(FillTin);
    w2.payerKeyUpdate = true;
    // Besides the filter and the order, this flag keeps ID_CLIENT out of the sort-key update and
    // lets updatePayerKey go on to FederalId even when all payers are chosen. The ORDER BY it adds
    // spells out E_NAME and E_NAME2, so the payer prefix has to remain "E_".
    w2.w2 = true;
    // The quote pass counts columns in the print table's schema order, so 5 means its first five
    // fields, of which the text ones are changed.
    w2.quoteColumns = 5;
    members.append(w2);
    return members;
}

} // namespace

const QList<TotalsMember>& TotalsMembers()
{
    // Built on the first call and kept for the life of the program. A static initializer in
    // another source file should not call this, because kPayees and kEmployees are set up during
    // static initialization too and the order between files is not fixed.
    static const QList<TotalsMember> members = makeMembers();
    return members;
}

// The match is exact and case-sensitive: "W2" is found, "W-2" and "w2" give nullptr, so callers
// must test the result. A returned pointer stays valid, because the list is constant once built.
const TotalsMember* TotalsMemberByKey(const QString& key)
{
    for (const TotalsMember& member : TotalsMembers()) {
        if (member.key == key)
            return &member;
    }
    return nullptr;
}
