/*
 * Builds the definitions of eight tax return tables in memory and appends them to the caller's
 * list. Each form has its own builder, which starts from a shared helper for the settings common
 * to returns, adds its columns in a fixed order, adds the key indexes last and hands the table
 * back by value. The width constants are shared between builders, so changing one can resize
 * columns in several forms at once. Column names and order differ slightly from form to form, so
 * code that serves several of them cannot assume one layout. Nothing is kept between calls.
 */
#include "SchemaTables.h"

// The 1099-A, B, C, CAP, DIV, G, H and INT return tables.
//
// Every column but the keys and the two Yes/No flags is text: amounts are stored as
// text without thousands separators, marks hold "X" or nothing. Each table ends with
// columns whose values hold no quote character (keys, flags, EFILE, YEAR), because
// the report quote passes convert every column but the last five by position.

namespace {

// Both the ddd-dd-dddd form and the words "APPLIED FOR" (7 + 1 + 3) fill all eleven characters,
// and the dd-ddddddd form takes ten. There is no room for a longer placeholder or an extra
// separator.
constexpr int kTin = 11;              // ddd-dd-dddd, dd-ddddddd or "APPLIED FOR"
// An imported name of fifty characters leaves ten for whatever is joined to it, any separator
// included.
constexpr int kName = 60;             // imported names keep 50; last name and suffix joined
constexpr int kMiddleName = 20;
constexpr int kSuffix = 10;           // the W-2C import keeps ten characters
constexpr int kStreet = 50;
constexpr int kJoinedStreet = 100;    // both recipient street lines joined by a blank
constexpr int kCityLine = 120;        // city, province, postal code and country name
constexpr int kPhone = 20;
constexpr int kAccount = 20;
// The record number is kept as text, so a plain sort puts "10" before "2". Ten characters are
// enough for the largest signed 32-bit number, 2147483647.
constexpr int kRecordNumber = 10;
// Besides the "X" marks this width also serves EFILE, which holds a letter such as its default
// "N". Code that treats every one-character column as an "X" or blank mark would therefore misread
// EFILE.
constexpr int kMark = 1;
// Same width as a mark but kept apart because the value is a code letter or digit, not "X" or
// nothing. It is used for FORM8949_0 and BOX1F of the 1099B table.
constexpr int kCode = 1;
// Even with all fifteen digits before the point, the text needs 15 + 3 for ".00" + 1 for the sign
// = 19 characters, so it fits with one to spare. Thousands separators would add four more and make
// 23, which is why they must be stripped before storing. As text, "9.00" sorts after "10.00", so
// totals and ordering need a numeric conversion first.
constexpr int kAmount = 20;           // "#########0.00" of a fifteen-digit import, signed
// The pattern fills the width exactly: 2 + 1 + 2 + 1 + 4 = 10. Being text with the month first,
// dates do not sort by time: "01/05/2021" comes before "12/31/2020".
constexpr int kDate = 10;             // mm/dd/yyyy
constexpr int kStateCode = 2;
constexpr int kStateId = 20;
// Used for free text generally, not just the DESC columns: the 1099B table also gives this width
// to FORM8949_1 to FORM8949_3, PROPERTY_DISC, BOX8A and BOX8B.
constexpr int kDescription = 40;
// Applies to the YEAR column of every table and also to BOX2AMT in the 1099G table, so it cannot
// be widened for one without the other.
constexpr int kYear = 4;
constexpr int kCusip = 15;
constexpr int kCountryText = 16;       // foreign country or U.S. possession
constexpr int kRoutingNumber = 14;
constexpr int kEventCode = 5;
constexpr int kStockClasses = 10;

// The default set of uses for a return table: deletes and propagations, each for payer and
// recipient. A builder that needs fewer has to assign its own set after calling returnTable, as
// table1099H does.
constexpr TableUses kReturnUses = TableUse::PayerDelete | TableUse::PayerPropagation
                                  | TableUse::RecipientDelete | TableUse::RecipientPropagation;

// Differs from ReturnTable, which it wraps, only in the case of the first letter. It fills in what
// most of the forms here share, and a builder may overwrite any of it afterwards. The taxpayer
// number column defaults to R_SSN; a form that names that column differently must pass its own
// name, because the default would point at a column the table does not have.
SchemaTable returnTable(const QString& name, const QString& tinColumn = QStringLiteral("R_SSN"))
{
    SchemaTable table = ReturnTable(name, name, TableKind::Return, tinColumn);
    // The prefixes have to agree with the column names a builder appends, such as P_NAME and
    // R_FNAME. Nothing here checks that they do, so renaming a column group means changing its
    // prefix as well.
    table.PayerPrefix = QStringLiteral("P_");
    table.RecipientPrefix = QStringLiteral("R_");
    table.Uses = kReturnUses;
    return table;
}

// The payer and recipient block that opens this table recurs in the 1099B and 1099CAP tables with
// the same names, widths and order up to ACCT_NO. A change to that block in one of them usually
// needs repeating in the other two, since the lists are written out separately.
SchemaTable table1099A()
{
    SchemaTable table = returnTable(QStringLiteral("1099A"));
    // This must stay a reference. With a plain TableDef the columns would go into a copy, and the
    // returned table would have none of them.
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    // The payer's taxpayer number carries no P_ prefix, unlike the name, address and phone that
    // follow, so a column name built from PayerPrefix will not find it.
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kMiddleName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kSuffix, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    // The recipient has one street column where the payer has two, P_ADDRLN1 and P_ADDRLN2. Code
    // that handles both sides by swapping the prefix therefore has to treat the street separately.
    d.AppendTextField(QStringLiteral("R_ADDR"), kJoinedStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("DATE_ACQUISITION"), kDate, false, true);
    d.AppendTextField(QStringLiteral("BALANCE"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("MARKET"), kAmount, false, true);
    // One question is stored as two independent marks. The schema allows both or neither to hold
    // "X", so a reader must handle an unanswered question, and a writer must clear one mark when
    // it sets the other.
    d.AppendTextField(QStringLiteral("YESCHK"), kMark, false, true);
    d.AppendTextField(QStringLiteral("NOCHK"), kMark, false, true);
    d.AppendTextField(QStringLiteral("DESC1"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("DESC2"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("DESC3"), kDescription, false, true);
    // The last five columns are PERSID, FINISHED, PRINTED, EFILE and YEAR, which the quote passes
    // leave alone. New text columns belong above this line. A description added after YEAR, for
    // example, would become one of the last five, and its quotes would go unconverted while PERSID
    // moved into the converted range.
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    // FINISHED and PRINTED are real Boolean columns, unlike the "X" marks above, so the two kinds
    // must not be compared or written in the same way.
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    // EFILE is given a default of "N", whereas the other text columns of this table are added
    // without one.
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kYear, false, true);
    // Comes after the last column so that the indexes are added to a table whose key columns
    // already exist. A new column goes above this call.
    AddKeyIndexes(table);
    return table;
}

// Opens with the same payer and recipient block as 1099A, then holds the boxes, mostly under their
// numbers rather than descriptive names. Column order follows storage needs and not strictly the
// box numbers, so look columns up by name when adding code for a box.
SchemaTable table1099B()
{
    SchemaTable table = returnTable(QStringLiteral("1099B"));
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kMiddleName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kSuffix, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kJoinedStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    // This form has TIN_2 without a FATCA column, while the 1099DIV and 1099INT tables have both,
    // FATCA first.
    d.AppendTextField(QStringLiteral("TIN_2"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CUSIP"), kCusip, false, true);
    // One value is split over four columns: FORM8949_0 holds a single character and the three that
    // follow hold up to forty each. Only the suffix tells them apart, so a loop over 0 to 3 must
    // not assume equal widths.
    d.AppendTextField(QStringLiteral("FORM8949_0"), kCode, false, true);
    d.AppendTextField(QStringLiteral("FORM8949_1"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("FORM8949_2"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("FORM8949_3"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("PROPERTY_DISC"), kDescription, false, true);
    // BOX1B and BOX1C are dates, while BOX1D, BOX1E and BOX1G are amounts and BOX1F is a
    // one-character code. The names give no hint of this, so the width constant is the guide to
    // what a box may hold.
    d.AppendTextField(QStringLiteral("BOX1B"), kDate, false, true);
    d.AppendTextField(QStringLiteral("BOX1C"), kDate, false, true);
    d.AppendTextField(QStringLiteral("BOX1D"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX1E"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX1F"), kCode, false, true);
    d.AppendTextField(QStringLiteral("BOX1G"), kAmount, false, true);
    // BOX2_1 and BOX2_2 are separate marks under one box number, as are BOX6_1 and BOX6_2 below.
    // The schema does not stop both marks of a pair from being set.
    d.AppendTextField(QStringLiteral("BOX2_1"), kMark, false, true);
    d.AppendTextField(QStringLiteral("BOX2_2"), kMark, false, true);
    d.AppendTextField(QStringLiteral("BOX3"), kMark, false, true);
    d.AppendTextField(QStringLiteral("BOX4"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX5"), kMark, false, true);
    d.AppendTextField(QStringLiteral("BOX6_1"), kMark, false, true);
    d.AppendTextField(QStringLiteral("BOX6_2"), kMark, false, true);
    d.AppendTextField(QStringLiteral("BOX7"), kMark, false, true);
    d.AppendTextField(QStringLiteral("BOX8"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX9"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX10"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX11"), kAmount, false, true);
    // The names jump from BOX11 to BOX13 because this table has no BOX12 column. Code that builds
    // box names from a counter must skip that number.
    d.AppendTextField(QStringLiteral("BOX13"), kAmount, false, true);
    // Two state entries, told apart by the suffixes _1 and _2, each a code, an identifier and an
    // amount in that order. The second group repeats the widths of the first, so one routine can
    // serve both by changing the suffix.
    d.AppendTextField(QStringLiteral("BOX14_1"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("BOX15_1"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("BOX16_1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX14_2"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("BOX15_2"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("BOX16_2"), kAmount, false, true);
    // BOX8A and BOX8B are free text of up to forty characters and stand apart from BOX8, which is
    // an amount. Being free text, they may hold quotes and so must stay above the closing columns.
    d.AppendTextField(QStringLiteral("BOX8A"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("BOX8B"), kDescription, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kYear, false, true);
    AddKeyIndexes(table);
    return table;
}

// The same pattern as the other builders, but the two parties use the prefixes C_ and D_ in place
// of P_ and R_. Queries written with literal P_ or R_ names fail on this table, so shared code has
// to take the names from the table's prefixes and taxpayer number column.
SchemaTable table1099C()
{
    SchemaTable table = returnTable(QStringLiteral("1099C"), QStringLiteral("D_SSN"));
    // Replaces the P_ and R_ that returnTable has just set, so these two lines must follow that
    // call. Together with the D_SSN argument they keep the table's settings in step with its
    // columns: C_ + NAME gives C_NAME, and D_ + FNAME gives D_FNAME.
    table.PayerPrefix = QStringLiteral("C_");
    table.RecipientPrefix = QStringLiteral("D_");
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("C_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("C_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("C_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("C_ADDRLN2"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("C_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("C_PHONE"), kPhone, false, true);
    // ACCT_NO stands between the two parties here, not after the recipient block as in the other
    // tables. Copying rows by position between this table and another would shift every column
    // from this point on.
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("D_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("D_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("D_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("D_MNAME"), kMiddleName, false, true);
    d.AppendTextField(QStringLiteral("D_SUFFIX"), kSuffix, false, true);
    d.AppendTextField(QStringLiteral("D_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("D_ADDR"), kJoinedStreet, false, true);
    d.AppendTextField(QStringLiteral("D_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("TXTDATE"), kDate, false, true);
    d.AppendTextField(QStringLiteral("DEBTAMT"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("INTEREST"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("FAIRMARKET"), kAmount, false, true);
    // Five characters wide, unlike the one-character BOX6_1 and BOX6_2 marks of the 1099B table.
    d.AppendTextField(QStringLiteral("BOX6"), kEventCode, false, true);
    d.AppendTextField(QStringLiteral("DESC1"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("DESC2"), kDescription, false, true);
    // The Yes and No marks follow the same two-column scheme as in 1099A, but here they come after
    // the description columns instead of before them.
    d.AppendTextField(QStringLiteral("YESCHK"), kMark, false, true);
    d.AppendTextField(QStringLiteral("NOCHK"), kMark, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kYear, false, true);
    AddKeyIndexes(table);
    return table;
}

// Uses plain box numbers for its first four values. The same names mean other things in the 1099B
// table, where BOX3 is a mark and BOX4 an amount, so box columns cannot be handled alike across
// forms.
SchemaTable table1099CAP()
{
    SchemaTable table = returnTable(QStringLiteral("1099CAP"));
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kMiddleName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kSuffix, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kJoinedStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("BOX1"), kDate, false, true);
    d.AppendTextField(QStringLiteral("BOX2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX3"), kAmount, false, true);
    // Ten characters, so a full amount does not fit in this box although BOX2 and BOX3 above it
    // are amounts.
    d.AppendTextField(QStringLiteral("BOX4"), kStockClasses, false, true);
    d.AppendTextField(QStringLiteral("DESC1"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("DESC2"), kDescription, false, true);
    // A single mark, with no companion column for the opposite answer: blank is the only other
    // state.
    d.AppendTextField(QStringLiteral("CHKLOSS"), kMark, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kYear, false, true);
    AddKeyIndexes(table);
    return table;
}

// Starts with VOID and then CORRECTED, the reverse of the 1099A, 1099B, 1099C and 1099CAP tables.
// Since both are one-character marks, a positional copy between the two layouts would swap them
// without raising a width error.
SchemaTable table1099DIV()
{
    SchemaTable table = returnTable(QStringLiteral("1099DIV"));
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kMiddleName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kSuffix, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kJoinedStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("FATCA"), kMark, false, true);
    d.AppendTextField(QStringLiteral("TIN_2"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FORUS_POS"), kCountryText, false, true);
    d.AppendTextField(QStringLiteral("ORD_DIV"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("QUA_DIV"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CAP_GAIN"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("GAIN_28RT"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("UNS_12GN"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("SECT_12GN"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("NONTX_DST"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("FEDTX_WH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("EXPENSES"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("FORG_TXPD"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CASH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("NONCASH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("EXEMPT_INT"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOND_INT"), kAmount, false, true);
    // The first state entry has no number and the second ends in 2, so the pairs are STATE and
    // STATE2, STATEID and STATEID2, STATETAX and STATETAX2. The 1099INT table uses the same six
    // names.
    d.AppendTextField(QStringLiteral("STATE"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("STATEID"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STATETAX"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STATE2"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("STATEID2"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STATETAX2"), kAmount, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kYear, false, true);
    AddKeyIndexes(table);
    return table;
}

// The layout departs from the earlier tables in three ways: the keys come first, the middle name
// precedes the last name, and the CORRECTED and VOID marks stand near the end.
SchemaTable table1099G()
{
    SchemaTable table = returnTable(QStringLiteral("1099G"));
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    // The one table here whose ID_CLIENT has a default. A row inserted without a record number
    // gets the text "1" in this table, so such rows can share a number, and the column alone does
    // not identify a row.
    d.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, QStringLiteral("1"), false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kMiddleName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kSuffix, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kJoinedStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("UNEMPLOY"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LOCALTAX"), kAmount, false, true);
    // Sized for a four-character year despite its name. An amount such as "125.00" needs six
    // characters and does not fit; amounts on this form belong in columns such as LOCALTAX above.
    d.AppendTextField(QStringLiteral("BOX2AMT"), kYear, false, true);
    d.AppendTextField(QStringLiteral("FEDTAX"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ATAA"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("GRANTS"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("AGRICULTURE"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CHKBOX"), kMark, false, true);
    d.AppendTextField(QStringLiteral("MARKETGAIN"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STATE"), kStateCode, false, true);
    // The first state's columns are spelled STATE_ID and STATE_TAX, but the second's are STATEID2
    // and STATETAX2. Adding a 2 to the first pair of names does not give the second, and the
    // 1099DIV names do not work here either.
    d.AppendTextField(QStringLiteral("STATE_ID"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STATE_TAX"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STATE2"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("STATEID2"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STATETAX2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    // With the keys at the front, VOID is the fifth column from the end and so escapes quote
    // conversion. That is harmless because a mark never holds a quote, but a free text column must
    // not take this place.
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kYear, false, true);
    AddKeyIndexes(table);
    return table;
}

// 1099-H has no entry screen: its table carries the columns of the 1098 table, which
// the payer cascade, the propagations and the print screen's lists reach.
SchemaTable table1099H()
{
    SchemaTable table = returnTable(QStringLiteral("1099H"));
    // This is an assignment, so it discards the four uses set by returnTable and leaves payer
    // deletion alone. Joining it with the existing value would bring the other three back.
    table.Uses = TableUse::PayerDelete;
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    // The middle name comes before the last name here and in the 1099G and 1099INT tables, and
    // after it in the other five. A positional copy between the two orders would put a
    // sixty-character last name into a twenty-character column.
    d.AppendTextField(QStringLiteral("R_MNAME"), kMiddleName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kSuffix, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kJoinedStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("INTEREST"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("POINTPAID"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("OVERPAID"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("INSURANCE"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("DESC1"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("DESC2"), kDescription, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kYear, false, true);
    AddKeyIndexes(table);
    return table;
}

// Begins with the two keys and the record number, so the first form column is the fourth in the
// table. Like 1099G it closes with just the flags, EFILE and YEAR.
SchemaTable table1099INT()
{
    SchemaTable table = returnTable(QStringLiteral("1099INT"));
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    // FEDERALID follows the payer's phone in this table, while the other seven place it directly
    // before the payer's name.
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kMiddleName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kSuffix, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kJoinedStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("FATCA"), kMark, false, true);
    d.AppendTextField(QStringLiteral("TIN_2"), kMark, false, true);
    // Shares the P_ prefix with the payer's name and address columns but stands apart from them. A
    // routine that gathers payer columns by prefix will pick it up here and in no other table of
    // this group.
    d.AppendTextField(QStringLiteral("P_RTN"), kRoutingNumber, false, true);
    d.AppendTextField(QStringLiteral("INTEREST"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("PENALTY"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("INT_BOND"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("FEDTX_WH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("EXPENSES"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("FORG_TXPD"), kAmount, false, true);
    // A country or possession name in the middle of a run of amounts, so the columns from INTEREST
    // to TAX_EXEMPT_BOND cannot be summed or formatted as one block.
    d.AppendTextField(QStringLiteral("POSSESSION"), kCountryText, false, true);
    d.AppendTextField(QStringLiteral("TAX_EXEMPT_INT"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("PRIVATE_BOND"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("MARKET_DISC"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOND_PREM"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("TAX_EXEMPT_BOND"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CUSIP"), kCusip, false, true);
    d.AppendTextField(QStringLiteral("STATE"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("STATEID"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STATETAX"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STATE2"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("STATEID2"), kStateId, false, true);
    // The fifth column from the end, and so outside the quote conversion. An amount holds no quote
    // character, which is what makes this a suitable last form column; text such as a description
    // would have to go higher up.
    d.AppendTextField(QStringLiteral("STATETAX2"), kAmount, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kYear, false, true);
    AddKeyIndexes(table);
    return table;
}

} // namespace

// Adds to whatever the list already holds and neither clears it nor looks for tables present
// before. A second call on the same list would add all eight definitions again. Each builder
// returns a fresh table, so changing one entry afterwards does not affect the others.
void Add1099TablesAToI(QList<SchemaTable>& tables)
{
    // A builder takes effect only through its line here, so a new form needs both the function and
    // an append.
    tables.append(table1099A());
    tables.append(table1099B());
    tables.append(table1099C());
    tables.append(table1099CAP());
    tables.append(table1099DIV());
    tables.append(table1099G());
    tables.append(table1099H());
    tables.append(table1099INT());
}
