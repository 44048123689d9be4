/*
 * Describes each e-file form as data and turns its work columns into SQL source expressions. The
 * list is built once, on first use, from small helpers that pair a work column with an expression
 * over the return table; the lookups then hand out pointers into it. A small scanner splits an
 * expression into column names and other text, so that columns whose text is kept in a stored,
 * quoted form can be converted one by one. The collecting code uses the result to write its
 * INSERT, its updates and its eligibility test.
 */
#include "EfileForms.h"

#include "FormTypes.h"
#include "PropagationLayout.h"

#include <utility>

namespace {

// Produces SQL text: R_FNAME and R_MNAME give R_FNAME || ' ' || R_MNAME. A first name "Ann" with
// an empty middle name therefore arrives as "Ann" and a trailing blank.
QString joined(std::initializer_list<const char*> parts)
{
    QStringList names;
    for (const char* part : parts)
        names.append(QString::fromLatin1(part));
    // A join keeps empty parts and is Null when a part is Null.
    return names.join(QStringLiteral(" || ' ' || "));
}

using Pairs = QList<QPair<QString, QString>>;

// The first text is the work table's column, the second an SQL expression over the return table.
// That may be a column name, a literal or several columns joined.
Pairs pairs(std::initializer_list<std::pair<const char*, const char*>> list)
{
    Pairs out;
    for (const auto& p : list)
        out.append({QString::fromLatin1(p.first), QString::fromLatin1(p.second)});
    return out;
}

// The source is the SQL literal for empty text, so the work row starts with '' and not Null. The
// width cut recognises exactly this literal and leaves it alone.
Pairs blanks(std::initializer_list<const char*> columns)
{
    Pairs out;
    for (const char* column : columns)
        out.append({QString::fromLatin1(column), QStringLiteral("''")});
    return out;
}

// The payer and recipient blocks every 1099 and 1098 member fills alike; the 1099-C
// fills them from the creditor and the debtor.
Pairs partyBlocks(bool creditorDebtor)
{
    // The creditor's columns start with C_ and the debtor's with D_, where the other forms use P_
    // and R_. The work columns are the same in both cases, which lets one set of updates serve
    // them.
    const bool c = creditorDebtor;
    Pairs out = {{QStringLiteral("pfin"), QStringLiteral("FEDERALID")},
                 {QStringLiteral("pname"), c ? joined({"C_NAME", "C_NAME2"}) : joined({"P_NAME", "P_NAME2"})},
                 {QStringLiteral("paddress1"), c ? QStringLiteral("C_ADDRLN1") : QStringLiteral("P_ADDRLN1")}};
    // These start empty because updatePayer fills them from COMPANY; it also replaces paddress1
    // when the payer has a COMPANY row.
    out += blanks({"paddress2", "pcity", "pstate", "pzip"});
    out.append({QStringLiteral("pphone"), c ? QStringLiteral("C_PHONE") : QStringLiteral("P_PHONE")});
    out += blanks({"pphoneext"});
    out.append({QStringLiteral("rfin"), c ? QStringLiteral("D_SSN") : QStringLiteral("R_SSN")});
    out.append({QStringLiteral("rname1"), c ? joined({"D_FNAME", "D_MNAME"}) : joined({"R_FNAME", "R_MNAME"})});
    out.append({QStringLiteral("rname2"), c ? joined({"D_LNAME", "D_SUFFIX"}) : joined({"R_LNAME", "R_SUFFIX"})});
    // The address columns are filled by updateRecipients from PERSON. For these forms that step
    // does not touch remail, rphone or rphoneext, so they stay empty.
    out += blanks({"remail", "raddress1", "raddress2", "rcity", "rstate", "rcountry", "rzip", "rphone", "rphoneext"});
    out.append({QStringLiteral("raccountno"), QStringLiteral("ACCT_NO")});
    return out;
}

// The later updates find their rows by these two columns: COMPFEDID selects the payer and PersID
// links a work row to its person.
Pairs keys()
{
    return pairs({{"PersID", "PERSID"}, {"COMPFEDID", "COMPFEDID"}});
}

// Skipping empty parts makes "" an empty list. A list holding one empty name would make setBits
// update a column called [].
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Derives the work table from the key, so 1099DIV fills IRS_1099DIV. The key 1099C selects the
// creditor and debtor columns. The names in bits must be work columns of this form, because
// setBits puts them straight into its updates.
EfileForm irsForm(const char* key, const char* name, const char* label, Pairs own, const char* bits)
{
    EfileForm form;
    form.Key = QString::fromLatin1(key);
    form.Name = QString::fromLatin1(name);
    form.WorkTable = QStringLiteral("IRS_") + form.Key;
    form.FormTypeText = form.Name;
    form.MarkLabel = QString::fromLatin1(label);
    form.Columns = partyBlocks(form.Key == QLatin1String("1099C")) + own + keys();
    form.BitColumns = words(bits);
    return form;
}

// Written out in full because the W-2 has its own party columns, a work table outside the IRS_
// naming and a form type that is not taken from irsForm.
EfileForm w2Form()
{
    EfileForm form;
    form.Key = QStringLiteral("W2");
    form.Name = QStringLiteral("W-2");
    form.WorkTable = QStringLiteral("SSA_W2");
    form.FormTypeText = QStringLiteral("W-2");
    form.MarkLabel = QStringLiteral("W2");
    // The '' entries for city, state, zip and phone are filled later from COMPANY and PERSON.
    // Since the address lines come from the return, they are the values that remain if no matching
    // company or person exists.
    form.Columns = pairs({{"pfin", "FEDERALID"}, {"pname", "E_NAME || ' ' || E_NAME2"}, {"paddress1", "E_ADDRLN1"},
                          {"paddress2", "E_ADDRLN2"}, {"pcity", "''"}, {"pstate", "''"}, {"pzip", "''"},
                          {"pphone", "''"}, {"pphoneext", "''"}, {"rfin", "EE_SSN"},
                          {"rname1", "EE_FNAME || ' ' || EE_MNAME"}, {"rname2", "EE_LNAME || ' ' || EE_SUFFIX"},
                          {"remail", "''"}, {"raddress1", "EE_ADDR1"}, {"raddress2", "EE_ADDR2"}, {"rcity", "''"},
                          {"rstate", "''"}, {"rcountry", "''"}, {"rzip", "''"}, {"rphone", "''"},
                          {"rphoneext", "''"}, {"raccountno", "CONTR_NO"}, {"f1", "WAGES"}, {"f2", "FEDTX_WH"},
                          {"f3", "SS_WAGES"}, {"f4", "SSTX_WH"}, {"f5", "MED_WAGES"}, {"f6", "MEDTX_WH"},
                          {"f7", "SS_TIPS"}, {"f8", "ALLOC_TIPS"}, {"f9", "ADV_EIC"}, {"f10", "DEP_BENF"},
                          {"f11", "NON_AMT"}, {"f12a1", "BX13_COD1"}, {"f12a2", "BX13_AMT1"},
                          {"f12b1", "BX13_COD2"}, {"f12b2", "BOX13_LN2"}, {"f12c1", "BX13_COD3"},
                          {"f12c2", "BOX13_LN3"}, {"f12d1", "BX13_COD4"}, {"f12d2", "BOX13_LN4"},
                          {"f13a_bit", "STAT_EE"}, {"f13b_bit", "RET_PLN"}, {"f13c_bit", "SICKPAY"},
                          {"f14a", "OTH_LN1"}, {"f14b", "OTH_LN2"}, {"f14c", "OTH_LN3"}, {"f15a", "STATE_LN1"},
                          {"f15aNum", "E_ID_LN1"}, {"f16a", "STWGS_LN1"}, {"f17a", "STTX_LN1"},
                          {"f18a", "LOCWG_LN1"}, {"f19a", "LOCTX_LN1"}, {"f20a", "LOC_LN1"},
                          {"f15b", "STATE_LN2"}, {"f15bNum", "E_ID_LN2"}, {"f16b", "STWGS_LN2"},
                          {"f17b", "STTX_LN2"}, {"f18b", "LOCWG_LN2"}, {"f19b", "LOCTX_LN2"}, {"f20b", "LOC_LN2"}});
    // updateW2Kinds later writes payerkind and employerkind; the others hold empty text after the
    // copy.
    form.Columns += blanks({"f15c", "f15cNum", "f16c", "f17c", "f18c", "f19c", "f20c", "f15d", "f15dNum", "f16d",
                            "f17d", "f18d", "f19d", "f20d", "payerkind", "employerkind", "plan457"});
    // A fixed literal, already in the TRUE and FALSE notation, so the column has no place in
    // BitColumns.
    form.Columns.append({QStringLiteral("IsTerminated"), QStringLiteral("'FALSE'")});
    form.Columns += keys();
    form.BitColumns = words("f13a_bit f13b_bit f13c_bit");
    // Drops the CORRECTED test from eligibleCondition, leaving the finished and EFILE tests for
    // the W-2.
    form.TestsCorrected = false;
    // This flag steers the shared steps: it adds the phone columns, runs the kind letters and
    // skips the second name line.
    form.W2 = true;
    return form;
}

// Collects the forms first and puts them into display order afterwards. A new form needs an entry
// in both places, since one missing from the order table does not reach the result.
QList<EfileForm> buildForms()
{
    QList<EfileForm> forms;
    forms.append(w2Form());
    // An empty bit list: the 1098 has no check marks to rewrite.
    forms.append(irsForm("1098", "1098", "98",
                         pairs({{"f1", "INTEREST"}, {"f2", "POINTPAID"}, {"f3", "OVERPAID"},
                                {"f4", "INSURANCE || ' ' || DESC1"}}),
                         ""));
    // Held in a variable because one setting differs from what irsForm returns; the change must
    // come before the append, which copies the form.
    EfileForm t = irsForm("1098T", "1098-T", "98T",
                          pairs({{"f1", "TUITION"}, {"f2", "RELATEDPAY"}, {"f3_bit", "METHOD2006"}, {"f4", "BOX3"},
                                 {"f5", "Grants"}, {"f6", "BOX5"}, {"f7_bit", "BOX6"}, {"f8_bit", "HALFTIME"},
                                 {"f9_bit", "GRADUATE"}, {"f10", "BOX7"}}),
                          "f3_bit f7_bit f8_bit f9_bit");
    // Keeps updateRecipients from replacing the first name in rname1 with the person's NAME2.
    t.SecondNameLine = false;
    forms.append(t);
    // The bit list is what makes a column a check mark, not the _bit ending: r2notice is converted
    // too. F13 differs in case from its neighbours, which columnOf allows for by ignoring case.
    forms.append(irsForm("1099B", "1099-B", "99B",
                         pairs({{"r2notice", "TIN_2"}, {"cusip", "CUSIP"}, {"f8949", "FORM8949_0"},
                                {"f1a", "PROPERTY_DISC"}, {"f1b_date", "BOX1B"}, {"f1c_date", "BOX1C"},
                                {"f1d", "BOX1D"}, {"f1e", "BOX1E"}, {"f1f", "BOX1F"}, {"f1g", "BOX1G"},
                                {"f2a_bit", "BOX2_1"}, {"f2b_bit", "BOX2_2"}, {"f3_bit", "BOX3"}, {"f4", "BOX4"},
                                {"f5_bit", "BOX5"}, {"f6a_bit", "BOX6_1"}, {"f6b_bit", "BOX6_2"}, {"f7_bit", "BOX7"},
                                {"f8", "BOX8"}, {"f9", "BOX9"}, {"f10", "BOX10"}, {"f11", "BOX11"}, {"F13", "BOX13"},
                                {"f14a", "BOX14_1"}, {"f15a", "BOX15_1"}, {"f16a", "BOX16_1"}}),
                         "r2notice f2a_bit f2b_bit f3_bit f5_bit f6a_bit f6b_bit f7_bit"));
    // This key makes partyBlocks read the C_ and D_ columns, so the name and address of both
    // parties come from there.
    forms.append(irsForm("1099C", "1099-C", "99C",
                         pairs({{"f1_date", "TXTDATE"}, {"f2", "DEBTAMT"}, {"f3", "INTEREST"},
                                {"f4", "DESC1 || ' ' || DESC2"}, {"f5_bit", "YESCHK"}, {"f6", "BOX6"},
                                {"f7", "FAIRMARKET"}}),
                         "f5_bit"));
    forms.append(irsForm("1099DIV", "1099-DIV", "99DIV",
                         pairs({{"r2notice", "TIN_2"}, {"rfatca", "FATCA"}, {"f1a", "ORD_DIV"}, {"f1b", "QUA_DIV"},
                                {"f2a", "CAP_GAIN"}, {"f2b", "UNS_12GN"}, {"f2c", "SECT_12GN"}, {"f2d", "GAIN_28RT"},
                                {"f3", "NONTX_DST"}, {"f4", "FEDTX_WH"}, {"f5", "EXPENSES"}, {"f6", "FORG_TXPD"},
                                {"f7", "FORUS_POS"}, {"f8", "CASH"}, {"f9", "NONCASH"}, {"f10", "EXEMPT_INT"},
                                {"f11", "BOND_INT"}, {"f12a", "STATE"}, {"f13a", "STATEID"}, {"f14a", "STATETAX"}}),
                         "r2notice rfatca"));
    forms.append(irsForm("1099INT", "1099-INT", "99INT",
                         pairs({{"r2notice", "TIN_2"}, {"rfatca", "FATCA"}, {"prtn", "P_RTN"}, {"f1", "INTEREST"},
                                {"f2", "PENALTY"}, {"f3", "INT_BOND"}, {"f4", "FEDTX_WH"}, {"f5", "EXPENSES"},
                                {"f6", "FORG_TXPD"}, {"f7", "POSSESSION"}, {"f8", "TAX_EXEMPT_INT"},
                                {"f9", "PRIVATE_BOND"}, {"f10", "MARKET_DISC"}, {"f11", "BOND_PREM"},
                                {"f13", "TAX_EXEMPT_BOND"}, {"f14", "CUSIP"}, {"f15a", "STATE"}, {"f16a", "STATEID"},
                                {"f17a", "STATETAX"}}),
                         "r2notice rfatca"));
    // Check marks and amounts are mixed here; f9_bit takes part in the TRUE and FALSE step because
    // the bit list names it.
    forms.append(irsForm("1099MISC", "1099-MISC", "99MISC",
                         pairs({{"r2notice", "TIN_2"}, {"rfatca", "FATCA"}, {"f1", "RENTS"}, {"f2", "ROYALTY"},
                                {"f3", "OTHER_INC"}, {"f4", "FEDTX_WH"}, {"f5", "FISH_BOAT"}, {"f6", "MED_PMTS"},
                                {"f7", "NONEE_COM"}, {"f8", "SUB_PMTS"}, {"f9_bit", "DIR_SALES"}, {"f10", "CROP_INS"},
                                {"f13", "PARACHUTE"}, {"f14", "ATTORNEYPAID"}, {"f15a", "Deferral409A"},
                                {"f15b", "Income409A"}, {"f16a", "STATETX1"}, {"f17a", "P_STATE1"},
                                {"f17aNum", "P_STATEID1"}, {"f18a", "STATEINC1"}, {"f16b", "STATETX2"},
                                {"f17b", "P_STATE2"}, {"f17bNum", "P_STATEID2"}, {"f18b", "STATEINC2"}}),
                         "r2notice rfatca f9_bit"));
    forms.append(irsForm("1099R", "1099-R", "99R",
                         pairs({{"f1", "TXTGROSSDIST"}, {"f2a", "TXT2a"}, {"f2b1_bit", "TXT2b_1"},
                                {"f2b2_bit", "TXT2b_2"}, {"f3", "TXT3"}, {"f4", "TXTFEDTAX"}, {"f5", "TXT5"},
                                {"f6", "TXT6"}, {"f7a", "TXT7"}, {"f7b_bit", "TXTIRA"}, {"f8a", "TXT8"},
                                {"F8b", "TXT8PERCENT"}, {"f9a", "TXT9aPERCENT"}, {"f9b", "TXT9b"}, {"f10", "BLANK2"},
                                {"f11", "Year_Roth"}, {"f12a", "TXT10_1"}, {"f13a", "TXTSTATE_1"},
                                {"f13aNum", "TXTSTATELN_1"}, {"f12b", "TXT10_2"}, {"f13b", "TXTSTATE_2"},
                                {"f13bNum", "TXTSTATELN_2"}, {"f14a", "TXT12_1"}, {"f15a", "TXT13_1"},
                                {"f16a", "TXT14_1"}, {"f17a", "TXT15_1"}, {"f14b", "TXT12_2"}, {"f15b", "TXT13_2"},
                                {"f16b", "TXT14_2"}, {"f17b", "TXT15_2"}}),
                         "f2b1_bit f2b2_bit f7b_bit"));
    // The four note lines share one work column, so the width cut applies to the joined text and
    // long notes lose their end.
    forms.append(irsForm("1099S", "1099-S", "99S",
                         pairs({{"f1_date", "TXTDATE"}, {"f2", "GROSS_PROC"},
                                {"f3", "TXT_NOTE1 || ' ' || TXT_NOTE2 || ' ' || TXT_NOTE3 || ' ' || TXT_NOTE4"},
                                {"f4_bit", "CHKBOX4"}, {"f5", "REAL_TAX"}}),
                         "f4_bit"));
    // The form choice's order, with the captions of the screen's option buttons.
    const std::pair<const char*, const char*> order[] = {
        {"1099MISC", "1099-MISC"}, {"W2", "W2"},         {"1099DIV", "1099-DIV"}, {"1099INT", "1099-INT"},
        {"1099B", "1099-B"},       {"1099C", "1099 C"},  {"1099R", "1099-R"},     {"1099S", "1099-S"},
        {"1098", "1098"},          {"1098T", "1098 T"},
    };
    // The caption is set on the copy in the new list, and the source entries stay unchanged. Keys
    // are unique, so each order entry adds one form.
    QList<EfileForm> ordered;
    for (const auto& [key, caption] : order) {
        for (const EfileForm& form : std::as_const(forms)) {
            if (form.Key == QLatin1String(key)) {
                ordered.append(form);
                ordered.last().OptionCaption = QString::fromLatin1(caption);
            }
        }
    }
    return ordered;
}

} // namespace

namespace {

// One part of a Columns expression: a return column it reads, or the text between.
struct SourcePart {
    // The exact characters of the expression, so that joining the texts of all parts gives the
    // expression back.
    QString text;
    // True for a name that is read as a return column; literals, operators, blanks and function
    // names leave it false.
    bool column = false;
};

// The expression cut into the return columns it reads and the rest (literals between
// apostrophes, operators, blanks, function names).
QList<SourcePart> sourceParts(const QString& expression)
{
    QList<SourcePart> parts;
    // Adjacent text is merged into one part, while a column always gets its own. R_FNAME || ' ' ||
    // R_MNAME gives three parts: the column R_FNAME, the text between, and the column R_MNAME.
    const auto add = [&parts](const QString& text, bool column) {
        if (!column && !parts.isEmpty() && !parts.last().column)
            parts.last().text += text;
        else
            parts.append({text, column});
    };
    qsizetype i = 0;
    while (i < expression.size()) {
        const QChar c = expression.at(i);
        // Literals are handled before names, otherwise the word in 'FALSE' would count as a
        // column. For '' the second apostrophe ends the literal at once, as no third one follows
        // it.
        if (c == u'\'') {
            // A literal runs to the apostrophe that is not doubled.
            qsizetype end = i + 1;
            while (end < expression.size()) {
                if (expression.at(end) != u'\'') {
                    ++end;
                    continue;
                }
                // Two apostrophes in a row stand for one inside the literal, so both are stepped
                // over and the scan goes on.
                if (end + 1 < expression.size() && expression.at(end + 1) == u'\'') {
                    end += 2;
                    continue;
                }
                break;
            }
            add(expression.mid(i, end + 1 - i), false);
            i = end + 1;
        } else if (c.isLetter() || c == u'_') {
            // A name starts with a letter or underscore and may hold digits after that, so
            // P_ADDRLN1 stays whole while a bare number falls to the branch below.
            qsizetype end = i;
            while (end < expression.size() && (expression.at(end).isLetterOrNumber() || expression.at(end) == u'_'))
                ++end;
            // The parenthesis must follow the name directly. In replace(NAME the first word is a
            // function and the second a column; with a blank before the parenthesis the first
            // would count as a column too.
            const bool function = end < expression.size() && expression.at(end) == u'(';
            add(expression.mid(i, end - i), !function);
            i = end;
        } else {
            add(QString(c), false);
            ++i;
        }
    }
    return parts;
}

// Whether the form's return table keeps the column's text in the stored form of text.
bool storedQuoted(const EfileForm& form, const QString& column)
{
    // Probes with a single apostrophe: if it comes back as a double quote, this column's text is
    // kept in the stored form.
    return StoredCopyText(form.Key, column, QStringLiteral("'")).contains(u'"');
}

// Returns null for an unknown column. The pointer leads into form.Columns, so it holds only as
// long as that list exists and is not changed.
const QPair<QString, QString>* columnOf(const EfileForm& form, const QString& workColumn)
{
    for (const QPair<QString, QString>& column : form.Columns) {
        if (column.first.compare(workColumn, Qt::CaseInsensitive) == 0)
            return &column;
    }
    return nullptr;
}

} // namespace

// One column kept in plain form is enough to make the answer false. An expression that reads no
// column, such as '', answers true, and so does an unknown work column.
bool EfileColumnInStoredForm(const EfileForm& form, const QString& workColumn)
{
    const QPair<QString, QString>* column = columnOf(form, workColumn);
    if (!column)
        return true;
    for (const SourcePart& part : sourceParts(column->second)) {
        if (part.column && !storedQuoted(form, part.text))
            return false;
    }
    return true;
}

// Makes a joined value uniform. If all its columns are in the stored form, the expression is
// returned as it stands and the value stays in that form. If they are mixed, the stored ones are
// converted: with R_FNAME stored and R_MNAME plain, the result is replace(R_FNAME, '"', '''') || '
// ' || R_MNAME. An unknown column gives an empty string.
QString EfileColumnSource(const EfileForm& form, const QString& workColumn)
{
    const QPair<QString, QString>* column = columnOf(form, workColumn);
    if (!column)
        return QString();
    if (EfileColumnInStoredForm(form, workColumn))
        return column->second;
    QString source;
    for (const SourcePart& part : sourceParts(column->second)) {
        // In SQL the four apostrophes are a literal holding one apostrophe, so a double quote in
        // the stored text turns back into that.
        source += part.column && storedQuoted(form, part.text)
                      ? QStringLiteral("replace(%1, '\"', '''')").arg(part.text)
                      : part.text;
    }
    return source;
}

// Both the copy and the marking append this text after an AND. A key without a registered form
// type falls back to FINISHED <> 0. EFILE must equal 'N', so returns already marked 'Y' and those
// with a Null mark are left out.
QString EfileForm::eligibleCondition() const
{
    const FormType* type = FormTypes::byKey(Key);
    QString condition = type ? type->finishedCondition() : QStringLiteral("FINISHED <> 0");
    if (TestsCorrected)
        condition += QStringLiteral(" AND CORRECTED = ''");
    return condition + QStringLiteral(" AND EFILE = 'N'");
}

const QList<EfileForm>& EfileForms()
{
    // Built at the first call and kept until the program ends, which is why the lookups below may
    // return plain pointers into it.
    static const QList<EfileForm> forms = buildForms();
    return forms;
}

// The comparison is exact, including case, and an unknown key gives null.
const EfileForm* EfileFormByKey(const QString& key)
{
    for (const EfileForm& form : EfileForms()) {
        if (form.Key == key)
            return &form;
    }
    return nullptr;
}

// Searches the printed name and not the key: "1099-MISC" is found here and "1099MISC" by the key
// lookup. Screen captions such as "1099 C" match neither.
const EfileForm* EfileFormByName(const QString& name)
{
    for (const EfileForm& form : EfileForms()) {
        if (form.Name == name)
            return &form;
    }
    return nullptr;
}
