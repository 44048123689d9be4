/*
 * Builds one fixed list of tax form types and answers lookups in it. Each entry is a row of names
 * (tables, columns, screen, clear member), most of them derived from the form key by fixed
 * patterns, so a key's spelling decides which database objects are addressed. The helpers in the
 * unnamed namespace fill a row with the common pattern, and buildFormTypes then overrides the
 * exceptions. The list is built on the first call of all() and stays constant afterwards; byKey
 * searches that same list.
 */
#include "FormTypes.h"

namespace {

// The print table of a 1099 or 1098 form drops the leading "10": Print99MISC, Print98T.
QString shortPrintTable(const QString& key)
{
    // Cuts two characters whatever they are, so it suits only keys that begin with "10":
    // "1099MISC" gives "Print99MISC", but "3921" would give "Print21".
    return QStringLiteral("Print") + key.mid(2);
}

// The key serves as the return table's name and as the PERSON flag column, and it completes the
// screen and clear names: "W2" with recipient prefix "EE_" gives frmW2, ClearW2, EE_SSN, EE_FNAME
// and EE_LNAME. The e-file and continuation tables stay empty, so a caller must set them for the
// forms that have them.
FormType returnForm(const QString& key, const QString& caption, const QString& printTable,
                    const QString& payerPrefix, const QString& recipientPrefix,
                    FinishedTest finished, const QString& summaryKey)
{
    FormType type;
    type.Key = key;
    type.Caption = caption;
    type.EntryScreen = QStringLiteral("frm") + key;
    type.Table = key;
    type.PrintTable = printTable;
    type.PersonFlagColumn = key;
    type.PayerPrefix = payerPrefix;
    type.RecipientPrefix = recipientPrefix;
    type.TinColumn = recipientPrefix + QStringLiteral("SSN");
    type.NameColumns = {recipientPrefix + QStringLiteral("FNAME"), recipientPrefix + QStringLiteral("LNAME")};
    type.Finished = finished;
    type.SummaryKey = summaryKey;
    type.ClearMember = QStringLiteral("Clear") + key;
    return type;
}

// A 1099, 1098, 3921, 3922 or 5498 form: totalled on the 1096, finished by its flag,
// named by first, last and second name line.
FormType informationReturn(const QString& key, const QString& caption, const QString& printTable,
                           const QString& payerPrefix = QStringLiteral("P_"),
                           const QString& recipientPrefix = QStringLiteral("R_"))
{
    FormType type = returnForm(key, caption, printTable, payerPrefix, recipientPrefix,
                               FinishedTest::FinishedFlag, QStringLiteral("1096"));
    // Appended last, so the list reads first name, last name, second line. Forms built by
    // returnForm directly list only the first two columns.
    type.NameColumns.append(recipientPrefix + QStringLiteral("NAME2"));
    return type;
}

// Fields that concern a recipient keep their empty defaults, and Finished stays None, which makes
// finishedCondition() return an empty text.
FormType summaryForm(const QString& key, const QString& caption, const QString& payerPrefix)
{
    FormType type;
    type.Key = key;
    type.Caption = caption;
    type.EntryScreen = QStringLiteral("frm") + key;
    type.Table = key;
    type.PrintTable = QStringLiteral("TempPrint") + key;
    type.PayerPrefix = payerPrefix;
    type.Summary = true;
    return type;
}

// The order of the appends is the order callers of all() see: returns first, then summaries. Each
// SummaryKey given to a return must match the key of a summary appended at the end.
QList<FormType> buildFormTypes()
{
    QList<FormType> types;

    FormType w2 = returnForm(QStringLiteral("W2"), QStringLiteral("W-2"), QStringLiteral("PrintW2"),
                             QStringLiteral("E_"), QStringLiteral("EE_"), FinishedTest::YearMark,
                             QStringLiteral("W3"));
    // Set before the append, because the list stores a copy and later changes to w2 would not
    // reach it.
    w2.EfileTable = QStringLiteral("SSA_W2");
    types.append(w2);
    types.append(returnForm(QStringLiteral("W2C"), QStringLiteral("W-2C"), QStringLiteral("PrintW2C"),
                            QStringLiteral("E_"), QStringLiteral("EE_"), FinishedTest::YearMark,
                            QStringLiteral("W3C")));
    // Mixes both families: the W-2 column prefixes, but the FINISHED flag and the 1096 total of
    // the information returns.
    types.append(returnForm(QStringLiteral("W2G"), QStringLiteral("W-2G"), QStringLiteral("PrintW2G"),
                            QStringLiteral("E_"), QStringLiteral("EE_"), FinishedTest::FinishedFlag,
                            QStringLiteral("1096")));

    FormType b = returnForm(QStringLiteral("1095B"), QStringLiteral("1095-B"), QStringLiteral("Print1095B"),
                            QStringLiteral("P_"), QStringLiteral("R_"), FinishedTest::FinishedFlag,
                            QStringLiteral("1094B"));
    // These names must match the continuation table and its print twin that HealthTables.cpp
    // defines.
    b.ContinuationTable = QStringLiteral("1095B2");
    b.ContinuationPrintTable = QStringLiteral("Print1095B2");
    // Replaces the derived "Clear1095B".
    b.ClearMember = QStringLiteral("Clear1095Bholder");
    b.ClearKeepsPayer = true;
    types.append(b);
    FormType c = returnForm(QStringLiteral("1095C"), QStringLiteral("1095-C"), QStringLiteral("Print1095C"),
                            QStringLiteral("P_"), QStringLiteral("R_"), FinishedTest::FinishedFlag,
                            QStringLiteral("1094C"));
    c.ContinuationTable = QStringLiteral("1095C2");
    c.ContinuationPrintTable = QStringLiteral("Print1095C2");
    // Its list filler empties the whole screen (Clear1095Cform), not only the employee.
    c.ClearMember = QStringLiteral("Clear1095Cform");
    types.append(c);

    FormType f1098 = informationReturn(QStringLiteral("1098"), QStringLiteral("1098"), QStringLiteral("Print98"));
    f1098.EfileTable = QStringLiteral("IRS_1098");
    types.append(f1098);
    types.append(informationReturn(QStringLiteral("1098E"), QStringLiteral("1098-E"), QStringLiteral("Print98E")));
    FormType f1098T = informationReturn(QStringLiteral("1098T"), QStringLiteral("1098-T"), QStringLiteral("Print98T"));
    f1098T.EfileTable = QStringLiteral("IRS_1098T");
    types.append(f1098T);

    struct Form1099 {
        const char* key;
        const char* caption;
        bool efiled;
        const char* payerPrefix;
        const char* recipientPrefix;
    };
    // The key, not the caption, drives the derived names: 1099-SA is stored under 1099MSA and
    // prints from Print99MSA. The prefixes differ for two forms, so the TIN column is D_SSN on the
    // 1099-C and PO_SSN on the 1099-LTC.
    const Form1099 forms1099[] = {
        {"1099A", "1099-A", false, "P_", "R_"},     {"1099B", "1099-B", true, "P_", "R_"},
        {"1099C", "1099-C", true, "C_", "D_"},      {"1099CAP", "1099-CAP", false, "P_", "R_"},
        {"1099DIV", "1099-DIV", true, "P_", "R_"},  {"1099G", "1099-G", false, "P_", "R_"},
        {"1099INT", "1099-INT", true, "P_", "R_"},  {"1099LTC", "1099-LTC", false, "PA_", "PO_"},
        {"1099MISC", "1099-MISC", true, "P_", "R_"}, {"1099MSA", "1099-SA", false, "P_", "R_"},
        {"1099OID", "1099-OID", false, "P_", "R_"}, {"1099PATR", "1099-PATR", false, "P_", "R_"},
        {"1099Q", "1099-Q", false, "P_", "R_"},     {"1099R", "1099-R", true, "P_", "R_"},
        {"1099S", "1099-S", true, "P_", "R_"},
    };
    for (const Form1099& form : forms1099) {
        const QString key = QString::fromLatin1(form.key);
        FormType type = informationReturn(key, QString::fromLatin1(form.caption), shortPrintTable(key),
                                          QString::fromLatin1(form.payerPrefix),
                                          QString::fromLatin1(form.recipientPrefix));
        // The other rows keep an empty EfileTable, which marks them as not e-filed.
        if (form.efiled)
            type.EfileTable = QStringLiteral("IRS_") + key;
        types.append(type);
    }

    // Print names are written out here because these keys keep all their digits in them.
    types.append(informationReturn(QStringLiteral("3921"), QStringLiteral("3921"), QStringLiteral("Print3921")));
    types.append(informationReturn(QStringLiteral("3922"), QStringLiteral("3922"), QStringLiteral("Print3922")));
    types.append(informationReturn(QStringLiteral("5498"), QStringLiteral("5498"), QStringLiteral("Print5498")));
    types.append(informationReturn(QStringLiteral("5498ESA"), QStringLiteral("5498-ESA"), QStringLiteral("Print5498ESA")));
    types.append(informationReturn(QStringLiteral("5498MSA"), QStringLiteral("5498-SA"), QStringLiteral("Print5498MSA")));

    types.append(summaryForm(QStringLiteral("W3"), QStringLiteral("W-3"), QStringLiteral("E_")));
    types.append(summaryForm(QStringLiteral("W3C"), QStringLiteral("W-3C"), QStringLiteral("E_")));
    types.append(summaryForm(QStringLiteral("1096"), QStringLiteral("1096"), QStringLiteral("P_")));
    types.append(summaryForm(QStringLiteral("1094B"), QStringLiteral("1094-B"), QStringLiteral("P_")));
    types.append(summaryForm(QStringLiteral("1094C"), QStringLiteral("1094-C"), QStringLiteral("P_")));
    return types;
}

} // namespace

// Callers must check for the empty result before joining it into a WHERE clause.
QString FormType::finishedCondition() const
{
    switch (Finished) {
    case FinishedTest::FinishedFlag:
        return QStringLiteral("FINISHED <> 0");
    case FinishedTest::YearMark:
        return QStringLiteral("YEAR = 'X'");
    case FinishedTest::None:
        break;
    }
    return QString();
}

// The local static is initialised once, on first use, even when several threads call it. Nothing
// changes the list afterwards, so references and pointers to its entries stay valid until the
// program shuts down.
const QList<FormType>& FormTypes::all()
{
    static const QList<FormType> types = buildFormTypes();
    return types;
}

// A linear, case-sensitive search: "1099misc" finds nothing. The pointer refers to an entry of the
// shared list, so the caller must not delete it and must test it for null.
const FormType* FormTypes::byKey(const QString& key)
{
    for (const FormType& type : all()) {
        if (type.Key == key)
            return &type;
    }
    return nullptr;
}
