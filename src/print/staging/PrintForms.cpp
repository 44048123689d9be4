/*
 * Builds the fixed descriptions of how each form is staged for printing: its tables, column names,
 * amounts to total, labels and texts that print with apostrophes. A chain of helpers sets shared
 * defaults first, and buildForms() then overrides what differs for each form. withScreenLines()
 * finally adjusts the list to the entry screens and the print table schema. The result is built
 * once, on the first call of PrintForms::all(), and byKey() hands out pointers into it. The steps
 * for emptying the print tables are a separate list, because they cover tables that have no
 * description here.
 */
#include "PrintForms.h"

#include "ReturnForm.h"
#include "ReturnForms.h"
#include "ReturnStatements.h"
#include "SchemaRegistry.h"

namespace {

// A row whose FINISHED is Null does not meet this condition, since in SQL a comparison with Null
// is not true.
const QString kFinished = QStringLiteral("FINISHED <> 0");
const QString kPayees = QStringLiteral("Total number of payees: ");
const QString kEmployees = QStringLiteral("Total number of employees: ");

// Long lists are written as adjacent literals that the compiler joins, so each piece but the last
// must end in a space: "STWGS_LN2 " and "STTX_LN1" stay two names, while without the space they
// would become one unknown column. Doubled spaces do no harm, as empty parts are skipped.
QStringList words(const char* text)
{
    QStringList list;
    for (const QString& word : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list.append(word);
    return list;
}

// Derives every prefixed column in one go: R_ and P_ give R_SSN, R_FULLNAME, P_NAME, P_CSZ and
// P_PHONE. It overwrites whatever these fields held, so a form's own choice, such as another year
// mark column, must be set after this call.
void usePrefixes(PrintForm& form, const QString& recipient, const QString& payer)
{
    form.recipientPrefix = recipient;
    form.payerPrefix = payer;
    form.tinColumn = recipient + QStringLiteral("SSN");
    form.maskColumn = recipient + QStringLiteral("FULLNAME");
    form.yearMarkColumn = form.maskColumn;
    form.totalsNameColumn = payer + QStringLiteral("NAME");
    form.totalsCountTextColumn = payer + QStringLiteral("CSZ");
    form.totalsCountColumn = payer + QStringLiteral("PHONE");
}

// A form staged from its own table into a print table, its columns named after the
// recipient and payer prefixes.
PrintForm prefixedForm(const char* key, const char* printTable, const QString& recipient, const QString& payer)
{
    PrintForm form;
    form.key = QString::fromLatin1(key);
    // The key doubles as the name of the form table, so a key must match its table: "1099MISC" is
    // read from the table 1099MISC although it prints through Print99MISC.
    form.formTable = form.key;
    form.printTable = QString::fromLatin1(printTable);
    usePrefixes(form, recipient, payer);
    form.copyLabel = QStringLiteral("Create ") + form.printTable;
    form.maskLabel = QStringLiteral("Update ") + form.printTable;
    // The label is copied at this moment; a caller that changes copyLabel later must change
    // totalsLabel too.
    form.totalsLabel = form.copyLabel;
    return form;
}

// A 1099, 1098, 3921, 3922 or 5498 form with the usual prefixes and markers; the
// callers adjust what differs.
PrintForm informationForm(const char* key, const char* printTable, const char* amounts,
                          PseudoKeys pseudoKeys, const char* maskLabel = nullptr)
{
    PrintForm form = prefixedForm(key, printTable, QStringLiteral("R_"), QStringLiteral("P_"));
    form.finishedCondition = kFinished;
    if (maskLabel)
        form.maskLabel = QString::fromLatin1(maskLabel);
    form.pseudoKeys = pseudoKeys;
    // Follows the argument, not the field: a caller that changes pseudoKeys afterwards must set
    // twoWayVoidRow itself. Only forms built with NinetyNine get the two-way row here.
    form.twoWayVoidRow = pseudoKeys == PseudoKeys::NinetyNine;
    // Drops the five letters of "Print", so Print99A gives "Insert Void99A". The print table's
    // name must therefore start with "Print", and forms whose label does not follow this pattern
    // overwrite it after the call.
    form.voidLabel = QStringLiteral("Insert Void") + form.printTable.mid(5);
    form.accountColumn = QStringLiteral("ACCT_NO");
    form.totalAmounts = words(amounts);
    form.countText = kPayees;
    form.tinFromMaskOnVoid = true;
    return form;
}

// The forms whose totals also mark the filler rows' account number and record number.
void marksAccount(PrintForm& form)
{
    form.markAccountOnSecondName = true;
}

StateLineRule stateLine(const char* cleared, const char* tax)
{
    return StateLineRule{words(cleared), QString::fromLatin1(tax)};
}

// A W-2 family form: employee and employer prefixes, the totals row's count in the
// employer's address columns, and no year mark unless the form names one.
PrintForm employeeForm(const char* key, const char* printTable)
{
    // The changes below must come after prefixedForm(), which has already put the count text in
    // E_CSZ and the count in E_PHONE. Here both move one place up, to E_ADDRLN2 and E_CSZ. The
    // year mark column starts empty; the W-2 and W-2G name one, the W-2C does not.
    PrintForm form = prefixedForm(key, printTable, QStringLiteral("EE_"), QStringLiteral("E_"));
    form.maskRules = TinMaskRules::W2Family;
    form.hasSecondNameLine = false;
    form.totalsCountTextColumn = QStringLiteral("E_ADDRLN2");
    form.totalsCountColumn = QStringLiteral("E_CSZ");
    form.yearMarkColumn.clear();
    return form;
}

// The labels of the print commands' emptying of the print tables; "Clear off" where a
// form has none of its own. A preview empties the table under the first label before it
// stages and under the second once its forms came out.
void useClearLabels(QList<PrintForm>& forms)
{
    // Each row holds the form key, the label before staging and the label after the forms came
    // out. The W-2, W-2C and 1099-R have no row, so their preview labels stay as PrintForm sets
    // them.
    const char* previews[][3] = {
        {"W2G", "Clear off W2G", "Clear off W2G"},
        {"1099A", "Clear off Print1099A", "Clear off Print1099A"},
        {"1099B", "Clear off Print99B", "Clear off"},
        {"1099C", "Clear off Print99C", "Clear off Print99C"},
        {"1099CAP", "Clear off Print1099CAP", "Clear off Print1099CAP"},
        {"1099DIV", "Clear off Print99DIV", "Clear off"},
        {"1099G", "Clear off Print1099G", "Clear off Print1099G"},
        {"1099INT", "Clear off Print99INT", "Clear off"},
        {"1099LTC", "Clear off Print1099LTC", "Clear off Print1099LTC"},
        {"1099MISC", "Clear off Print1099MISC", "Clear off"},
        {"1099MSA", "Clear off Print1099MSA", "Clear off Print1099MSA"},
        {"1099OID", "Clear off Print1099OID", "Clear off Print1099OID"},
        {"1099PATR", "Clear off Print1099PATR", "Clear off Print1099PATR"},
        {"1099Q", "Clear off Print1099Q", "Clear off Print1099Q"},
        {"1099S", "Clear off Print99S", "Clear off Print99S"},
        {"1098", "Clear off Print1098", "Clear off Print1098"},
        {"1098E", "Clear off Print1098E", "Clear off Print1098E"},
        {"1098T", "Clear off Print1098T", "Clear off Print1098T"},
        {"3921", "Clear off Print3921", "Clear off Print3921"},
        {"3922", "Clear off Print3922", "Clear off Print3922"},
        {"5498", "Clear off Print5498", "Clear off Print5498"},
        {"5498ESA", "Clear off Print5498ESA", "Clear off Print5498ESA"},
        {"5498MSA", "Clear off Print5498MSA", "Clear off Print5498MSA"},
    };
    for (PrintForm& form : forms) {
        for (const auto& preview : previews) {
            // The comparison is exact and case-sensitive; a row whose key fits no form has no
            // effect and gives no warning.
            if (form.key == QLatin1String(preview[0])) {
                form.previewStartLabel = QString::fromLatin1(preview[1]);
                form.previewEndLabel = QString::fromLatin1(preview[2]);
            }
        }
        // The print command's labels are separate from the preview's and need not agree: a 1099-B
        // preview starts under "Clear off Print99B", while its print run ends under "Clear off
        // Print1099B".
        if (form.key == QLatin1String("1099MISC"))
            form.printStartLabel = QStringLiteral("Clear off Print1099MISC");
        else if (form.key == QLatin1String("1099B"))
            form.printEndLabel = QStringLiteral("Clear off Print1099B");
        else if (form.key == QLatin1String("1099C"))
            form.printEndLabel = QStringLiteral("Clear off Print1099C");
    }
}

// Each form is copied into the list by append(), so every setting has to be made before that line;
// a later change to the local variable would not reach the list. useClearLabels() is the
// exception, as it works on the list itself.
QList<PrintForm> buildForms()
{
    QList<PrintForm> forms;

    PrintForm w2 = employeeForm("W2", "PrintW2");
    // The W-2 picks its rows by the exact text X in YEAR, where the other forms with a condition
    // here use FINISHED.
    w2.finishedCondition = QStringLiteral("YEAR = 'X'");
    w2.twoWayVoidRow = true;
    w2.voidLabel = QStringLiteral("Insert PrintW2");
    w2.accountColumn = QStringLiteral("CONTR_NO");
    w2.blankRowHasRecordNumber = true;
    w2.totalAmounts = words("WAGES FEDTX_WH SS_WAGES SSTX_WH MED_WAGES MEDTX_WH SS_TIPS ALLOC_TIPS ADV_EIC "
                            "DEP_BENF NON_AMT BX13_AMT1 BOX13_LN2 BOX13_LN3 BOX13_LN4 STWGS_LN1 STWGS_LN2 "
                            "STTX_LN1 STTX_LN2 LOCWG_LN1 LOCWG_LN2 LOCTX_LN1 LOCTX_LN2");
    // Box 9 is summed like the others, but neither the copies nor the sum are put in
    // printed form.
    w2.keptAmounts = words("ADV_EIC");
    w2.countText = kEmployees;
    w2.yearMarkColumn = QStringLiteral("EE_SSN");
    w2.markControlNumber = true;
    w2.quotedColumns = words("E_NAME E_NAME2 E_ADDRLN1 E_ADDRLN2 E_CSZ EE_FNAME EE_LNAME EE_ADDR1 EE_ADDR2 EMP_CITY");
    forms.append(w2);

    PrintForm w2c = employeeForm("W2C", "PrintW2C");
    // The W-2C sets no row condition, amounts, void label or account column, so these keep what
    // PrintForm starts them with. Code that uses them has to allow for a form without them.
    w2c.pseudoKeys = PseudoKeys::None;
    w2c.quotedColumns = words("E_NAME E_NAME2 E_ADDRLN1 E_CSZ EE_FNAME EE_LNAME EE_ADDR1 EE_ADDR2 EE_CSZ");
    // The employer's second address line has no box on the screen; the payer screen's
    // saves keep it in the return.
    w2c.quotedTextColumns = words("E_ADDRLN2");
    forms.append(w2c);

    PrintForm w2g = employeeForm("W2G", "PrintW2G");
    w2g.finishedCondition = kFinished;
    w2g.twoWayVoidRow = true;
    w2g.voidLabel = QStringLiteral("Insert VoidW2G");
    w2g.totalAmounts = words("Box1 Box2 Box7 Box14 Box15 Box16 Box17");
    w2g.countText = kPayees;
    w2g.yearMarkColumn = QStringLiteral("EE_FULLNAME");
    w2g.totalsRecordNumber = QStringLiteral("9");
    w2g.totalsFederalId = QStringLiteral("XXXXXXXXX");
    w2g.totalsVoidMark = false;
    w2g.tinFromMaskOnFillerName = true;
    // This list is separate from stateLines. withScreenLines() replaces stateLines for a form with
    // an entry screen but leaves this one alone, so the rule has to be kept up to date here.
    w2g.copyOnlyStateLines = {stateLine("Box13a Box13b Box14", "Box15")};
    w2g.quotedColumns = words("E_NAME E_NAME2 E_ADDRLN1 E_ADDRLN2 E_CSZ EE_FNAME EE_LNAME EE_ADDR1 EE_CSZ");
    forms.append(w2g);

    // Besides naming the pseudo keys, the choice between these two decides in informationForm()
    // whether a form gets the two-way void row: `one` does, `two` does not.
    const PseudoKeys one = PseudoKeys::NinetyNine;
    const PseudoKeys two = PseudoKeys::NinetyEightAndNinetyNine;
    // The two state lines of the 1099-DIV and 1099-INT.
    const QList<StateLineRule> stateIdLines = {stateLine("STATE STATEID", "STATETAX"),
                                               stateLine("STATE2 STATEID2", "STATETAX2")};

    PrintForm a = informationForm("1099A", "Print99A", "BALANCE MARKET", two);
    a.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    a.quotedTextColumns = words("DESC1 DESC2 DESC3");
    forms.append(a);

    PrintForm b = informationForm("1099B", "Print99B",
                                  "BOX1D BOX1E BOX1G BOX4 BOX8 BOX9 BOX10 BOX11 BOX13 BOX16_1 BOX16_2", one);
    // Undoes the R_FULLNAME that usePrefixes() chose, so the year mark goes to the TIN column
    // here, as it does on the 3921 and 3922.
    b.yearMarkColumn = QStringLiteral("R_SSN");
    b.tinFromMaskOnVoid = false;
    marksAccount(b);
    b.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    forms.append(b);

    PrintForm c = informationForm("1099C", "Print99C", "DEBTAMT INTEREST FAIRMARKET", two);
    // informationForm() has already filled in the R_ and P_ names; this second call replaces all
    // of them together, giving D_SSN, D_FULLNAME and C_NAME. Leaving it out would name columns by
    // the wrong prefix in the mask, the filler rows and the totals. The 1099-LTC does the same
    // with PO_ and PA_.
    usePrefixes(c, QStringLiteral("D_"), QStringLiteral("C_"));
    c.quotedColumns = words("C_NAME C_NAME2 C_ADDRLN1 C_ADDRLN2 C_CSZ D_FNAME D_LNAME D_NAME2 D_ADDR D_CSZ");
    c.quotedTextColumns = words("DESC1 DESC2");
    forms.append(c);

    PrintForm cap = informationForm("1099CAP", "Print99CAP", "BOX2 BOX3", two);
    // BOX3 stands in totalAmounts as well: this list does not take the place of that one, so a
    // column renamed in one must be renamed in both.
    cap.wholeAmounts = words("BOX3");   // the number of shares
    cap.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_ADDR R_CSZ");
    // The screen has no recipient second name line, which the recipient screen and the
    // import write: its copies print it with apostrophes too.
    cap.quotedTextColumns = words("DESC1 DESC2 R_NAME2");
    forms.append(cap);

    PrintForm div = informationForm("1099DIV", "Print99DIV",
                                    "ORD_DIV QUA_DIV CAP_GAIN FEDTX_WH NONTX_DST FORG_TXPD EXPENSES CASH NONCASH "
                                    "GAIN_28RT UNS_12GN SECT_12GN EXEMPT_INT BOND_INT STATETAX STATETAX2",
                                    one, "Update Print99");
    // Without this line the label would be "Insert Void99DIV" by the pattern of informationForm().
    div.voidLabel = QStringLiteral("Insert Print99DIV");
    marksAccount(div);
    // If the form has an entry screen, withScreenLines() throws this list away and takes the
    // screen's own state lines, so a change made only here would then have no effect on printing.
    div.stateLines = stateIdLines;
    div.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    forms.append(div);

    PrintForm g = informationForm("1099G", "Print99G",
                                  "UNEMPLOY LOCALTAX FEDTAX GRANTS ATAA AGRICULTURE MARKETGAIN STATE_TAX STATETAX2",
                                  two, "Update Print99");
    // The first line's columns are spelled STATE_ID and STATE_TAX but the second's STATEID2 and
    // STATETAX2, so this form cannot share stateIdLines.
    g.stateLines = {stateLine("STATE STATE_ID", "STATE_TAX"), stateLine("STATE2 STATEID2", "STATETAX2")};
    g.quotedColumns = words("P_NAME P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    // The screen never shows the payer's second name line, which the payer screen keeps
    // in every row: its copies print it with apostrophes too.
    g.quotedTextColumns = words("P_NAME2");
    forms.append(g);

    PrintForm intr = informationForm("1099INT", "Print99INT",
                                     "INTEREST INT_BOND PENALTY FEDTX_WH FORG_TXPD EXPENSES TAX_EXEMPT_INT "
                                     "PRIVATE_BOND MARKET_DISC BOND_PREM TAX_EXEMPT_BOND STATETAX STATETAX2",
                                     one, "Update Print99");
    intr.voidLabel = QStringLiteral("Insert Print99INT");
    marksAccount(intr);
    intr.stateLines = stateIdLines;
    intr.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    forms.append(intr);

    PrintForm ltc = informationForm("1099LTC", "Print99LTC", "GROSS_LTC DEATHPAID", two, "Update Print99");
    usePrefixes(ltc, QStringLiteral("PO_"), QStringLiteral("PA_"));
    ltc.quotedColumns =
        words("PA_NAME PA_NAME2 PA_ADDRLN1 PA_ADDRLN2 PA_CSZ PO_FNAME PO_LNAME PO_NAME2 PO_ADDR PO_CSZ");
    // The insured's name and address lines print with apostrophes too; the insured's TIN
    // is left as it stands.
    ltc.quotedTextColumns = words("INS_NAME INS_NAME2 INS_ADDR INS_CITYSTATE");
    forms.append(ltc);

    PrintForm misc = informationForm("1099MISC", "Print99MISC",
                                     "RENTS ROYALTY OTHER_INC FEDTX_WH FISH_BOAT MED_PMTS NONEE_COM SUB_PMTS "
                                     "CROP_INS PARACHUTE ATTORNEYPAID STATETX1 STATETX2 STATEINC1 STATEINC2 "
                                     "Deferral409A Income409A",
                                     one, "Update Print99");
    marksAccount(misc);
    misc.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    forms.append(misc);

    PrintForm msa = informationForm("1099MSA", "Print99MSA", "DISTRIBUTION EXCESS_EARN FMV", two, "Update Print99");
    msa.quotedColumns = words("P_NAME P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    // The screen never shows the payer's second name line, which the payer screen and the
    // import write: its copies print it with apostrophes too.
    msa.quotedTextColumns = words("P_NAME2");
    forms.append(msa);

    PrintForm oid = informationForm("1099OID", "Print99OID",
                                    "ORIGINAL_ISSUE OTHER_INTEREST PENALTY FEDTAX DISCOUNT EXPENSES MARKET_DISC "
                                    "ACQUISITION STATETAX STATETAX2",
                                    one, "Update Print99");
    marksAccount(oid);
    oid.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    oid.quotedTextColumns = words("DESC1 DESC2");
    // The totals row is the one step of this form that runs under a label of its own; the copy
    // keeps "Create Print99OID".
    oid.totalsLabel = QStringLiteral("Create TempPrint99OID");
    forms.append(oid);

    PrintForm patr = informationForm("1099PATR", "Print99PATR",
                                     "DIVIDENDS DISTRIBUTIONS ALLOC FEDTAX REDEMPTION BLANKBOX INVESTMENT WORKCRED "
                                     "AMTADJUST BLANKLINE",
                                     two, "Update Print99");
    patr.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    forms.append(patr);
    PrintForm q = informationForm("1099Q", "Print99Q", "DISTRIBUTION EARNINGS BASIS FMV", two, "Update Print99");
    q.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    forms.append(q);

    PrintForm r = informationForm("1099R", "Print99R",
                                  "TXTGROSSDIST TXT2a TXT3 TXTFEDTAX TXT5 TXT6 TXT8 TXT9b TXT10_1 TXT10_2 TXT12_1 "
                                  "TXT12_2 TXT13_1 TXT13_2 TXT15_1 TXT15_2 BLANK2",
                                  one, "Update Print99");
    r.voidLabel = QStringLiteral("Insert Print99R");
    marksAccount(r);
    // TXT12_1 and TXT12_2 are both summed for the totals and cleared with their state line, while
    // TXT10_1 and TXT10_2 are the tax columns the two lines are tied to.
    r.stateLines = {stateLine("TXTSTATE_1 TXTSTATELN_1 TXTSTATELN_1B TXT12_1", "TXT10_1"),
                    stateLine("TXTSTATE_2 TXTSTATELN_2 TXTSTATELN_2B TXT12_2", "TXT10_2")};
    r.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR1 R_CSZ");
    // BLANK2 is also among the amounts above, so the same column is handled both as text with
    // apostrophes and as a summed amount.
    r.quotedTextColumns = words("BLANK1 BLANK2");
    forms.append(r);

    PrintForm sale = informationForm("1099S", "Print99S", "GROSS_PROC REAL_TAX", two, "Update Print99");
    sale.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    sale.quotedTextColumns = words("TXT_NOTE1 TXT_NOTE2 TXT_NOTE3 TXT_NOTE4");
    forms.append(sale);

    PrintForm f1098 = informationForm("1098", "Print98", "INTEREST POINTPAID OVERPAID", two);
    // The print table is Print98 while the form is 1098, so the derived label would read "Insert
    // Void98". The 1098-E and 1098-T need the same correction.
    f1098.voidLabel = QStringLiteral("Insert Void1098");
    f1098.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    f1098.quotedTextColumns = words("DESC1 DESC2");
    forms.append(f1098);
    PrintForm f1098e = informationForm("1098E", "Print98E", "INTEREST", two);
    f1098e.voidLabel = QStringLiteral("Insert Void1098E");
    // No second name line on the 1098-E screen; an imported one prints with its apostrophes.
    f1098e.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_ADDR R_CSZ");
    f1098e.quotedTextColumns = words("R_NAME2");
    forms.append(f1098e);
    PrintForm f1098t = informationForm("1098T", "Print98T", "TUITION RELATEDPAY BOX3 Grants BOX5 BOX7", two);
    f1098t.voidLabel = QStringLiteral("Insert Void1098T");
    f1098t.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_ADDR R_CSZ");
    f1098t.quotedTextColumns = words("R_NAME2 ServiceProvider");
    forms.append(f1098t);

    for (const char* key : {"3921", "3922"}) {
        const QString name = QString::fromLatin1(key);
        PrintForm form = informationForm(key, name == QLatin1String("3921") ? "Print3921" : "Print3922",
                                         name == QLatin1String("3921") ? "BOX5" : "BOX6", two);
        form.countText = kEmployees;
        // Taken from totalAmounts rather than written out, so that the one column, BOX5 on the
        // 3921 and BOX6 on the 3922, is named in a single place. It must follow informationForm(),
        // which fills that list.
        form.storedCounts = form.totalAmounts;   // the number of shares, as the return holds it
        // The 3921's Box 6 lines join these through its screen's unquoted boxes.
        form.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
        form.yearMarkColumn = QStringLiteral("R_SSN");
        form.tinFromMaskOnVoid = false;
        forms.append(form);
    }

    PrintForm f5498 = informationForm("5498", "Print5498",
                                      "IRA_CONTRI ROLLOVER ROTHAMT Re_Contrib MARKET INSURANCE SEP_CONTRI "
                                      "SIMPLE_CONTRI ROTH_CONTRI RMDAMOUNT TXT13A TXT14A TXT15A",
                                      one);
    f5498.voidLabel = QStringLiteral("Insert Print5498");
    f5498.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_NAME2 R_ADDR R_CSZ");
    marksAccount(f5498);
    forms.append(f5498);
    // Neither 5498-ESA nor 5498-SA shows a second name line; an imported one prints with
    // its apostrophes all the same.
    PrintForm esa = informationForm("5498ESA", "Print5498ESA", "ESA_CONTRI ROLLOVER", two);
    esa.quotedColumns = words("P_NAME P_NAME2 P_ADDRLN1 P_ADDRLN2 P_CSZ R_FNAME R_LNAME R_ADDR R_CSZ");
    esa.quotedTextColumns = words("R_NAME2");
    forms.append(esa);
    PrintForm sa5498 = informationForm("5498MSA", "Print5498MSA", "MSA_CONTRI TOTAL_2000 TOTAL_2001 ROLLOVER MARKET",
                                       two);
    // Both lists are read from the 5498-ESA's description, so a change to its names or address
    // lines reaches this form as well.
    sa5498.quotedColumns = esa.quotedColumns;
    sa5498.quotedTextColumns = esa.quotedTextColumns;
    forms.append(sa5498);
    // Has to run after the last append(), because it walks the list; a form added below it would
    // get no labels of its own.
    useClearLabels(forms);
    return forms;
}

QList<PrintForms::ResetStep> buildResetSteps()
{
    // Pairs a print table with the start of its label: PrintW2 is emptied under "W2.Delete". The
    // list is written out instead of being taken from buildForms(), because Print99H and the four
    // 1095 tables have no form there. A new print table has to be added here by hand.
    const char* steps[][2] = {
        {"PrintW2", "W2"},         {"PrintW2C", "W2C"},         {"PrintW2G", "W2G"},
        {"Print99A", "1099A"},     {"Print99B", "1099B"},       {"Print99C", "1099C"},
        {"Print99CAP", "1099CAP"}, {"Print99DIV", "1099DIV"},   {"Print99G", "1099G"},
        {"Print99H", "1099H"},     {"Print99INT", "1099INT"},   {"Print99LTC", "1099LTC"},
        {"Print99MISC", "1099MISC"}, {"Print99MSA", "1099MSA"}, {"Print99OID", "1099OID"},
        {"Print99PATR", "1099PATR"}, {"Print99Q", "1099Q"},     {"Print99R", "1099R"},
        {"Print99S", "1099S"},     {"Print98", "1098"},         {"Print98E", "1098E"},
        {"Print98T", "1098T"},     {"Print3921", "3921"},       {"Print3922", "3922"},
        {"Print5498", "5498"},     {"Print5498ESA", "5498ESA"}, {"Print5498MSA", "5498MSA"},
        {"Print1095B", "1095B"},   {"Print1095C", "1095C"},     {"Print1095B2", "1095B2"},
        {"Print1095C2", "1095C2"},
    };
    QList<PrintForms::ResetStep> list;
    for (const auto& step : steps)
        list.append({QString::fromLatin1(step[0]), QString::fromLatin1(step[1]) + QStringLiteral(".Delete")});
    return list;
}

} // namespace

namespace {

// Boxes of any other kind, such as amounts or dates, join the printed texts only when their screen
// lists them in UnquotedBoxes.
bool isFreeText(const Box& box)
{
    return box.Kind == BoxKind::Text || box.Kind == BoxKind::UpperText || box.Kind == BoxKind::StateNumber;
}

// A form with an entry screen clears the state lines its screen declares, and prints as
// typed every text its screen's save stores quoted and its print table copies: the
// names and addresses, descriptions, localities and notes alike. A box the save keeps as
// typed (a double quote typed there is one) is never turned, a name or address line
// neither.
QList<PrintForm> withScreenLines(QList<PrintForm> forms)
{
    for (PrintForm& form : forms) {
        const ReturnForm* screen = ReturnForms::byKey(form.key);
        // A form without an entry screen keeps the state lines and quoted columns exactly as
        // buildForms() wrote them.
        if (!screen)
            continue;
        // The screen's list replaces the built one completely: a screen that declares no state
        // line leaves the form with none.
        form.stateLines.clear();
        for (const StateLine& line : screen->Lines.States)
            form.stateLines.append(StateLineRule{line.BlankedColumns, line.TaxColumn});
        // When the registry does not know the print table this is null; the state lines are still
        // replaced and columns can still be removed below, but none is added.
        const SchemaTable* printTable = SchemaRegistry::instance().table(form.printTable);
        for (const Box& box : screen->Boxes->boxes()) {
            const bool unquoted = screen->UnquotedBoxes.contains(box.Name);
            if (box.Column.isEmpty())
                continue;
            if (!StoresQuotedText(*screen, box)) {
                // The column is taken out whatever its case, so a box on p_name2 removes P_NAME2.
                // The `continue` then keeps the same box from being added again below.
                form.quotedColumns.removeIf(
                    [&box](const QString& column) { return column.compare(box.Column, Qt::CaseInsensitive) == 0; });
                continue;
            }
            // A column is added only if its box is free text or listed as unquoted, the print
            // table has the column and it is not in allQuotedColumns() yet. The null test must
            // stay ahead of Def.Field(). Comparing without case keeps BOX6 and Box6 from being
            // listed as two columns.
            if ((!unquoted && !isFreeText(box)) || !printTable || !printTable->Def.Field(box.Column)
                || form.allQuotedColumns().contains(box.Column, Qt::CaseInsensitive))
                continue;
            form.quotedTextColumns.append(box.Column);
        }
    }
    return forms;
}

} // namespace

const QList<PrintForm>& PrintForms::all()
{
    // Built on the first call and kept for the life of the program, so the screens and the schema
    // registry must be ready by then; later changes to them are not picked up. Do not call this
    // from a static initialiser in another source file: the constants above, such as kFinished,
    // might not be constructed yet.
    static const QList<PrintForm> forms = withScreenLines(buildForms());
    return forms;
}

// The key must match exactly, including case: "1099misc" finds nothing and gives null, which the
// caller has to check. The pointer leads into the static list, so it stays valid and must not be
// deleted.
const PrintForm* PrintForms::byKey(const QString& key)
{
    for (const PrintForm& form : all()) {
        if (form.key == key)
            return &form;
    }
    return nullptr;
}

const QList<PrintForms::ResetStep>& PrintForms::resetSteps()
{
    static const QList<ResetStep> steps = buildResetSteps();
    return steps;
}
