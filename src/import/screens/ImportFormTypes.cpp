/*
 * Keeps the fixed table of form types and finds an entry by its caption. The table is built once,
 * on first use, and the lookup returns a pointer into it, so callers can hold that pointer while
 * the program runs and must not delete it.
 */
#include "ImportFormTypes.h"

const QList<ImportFormType>& ImportFormTypes()
{
    static const QList<ImportFormType> types = [] {
        // Caption, form code, table name. The last two differ for "1099-SA" (1099SA, 1099MSA) and
        // "5498-SA" (5498SA, 5498MSA), so one can't stand in for the other.
        const char* const rows[][3] = {
            {"Recipients List", "", ""}, {"W-2", "W2", "W2"},          {"W-2C", "W2C", "W2C"},
            {"1098", "1098", "1098"},    {"1098-E", "1098E", "1098E"}, {"1098-T", "1098T", "1098T"},
            {"1099-A", "1099A", "1099A"}, {"1099-B", "1099B", "1099B"}, {"1099-C", "1099C", "1099C"},
            {"1099-CAP", "1099CAP", "1099CAP"}, {"1099-DIV", "1099DIV", "1099DIV"}, {"1099-G", "1099G", "1099G"},
            {"1099-INT", "1099INT", "1099INT"}, {"1099-LTC", "1099LTC", "1099LTC"}, {"1099-MISC", "1099MISC", "1099MISC"},
            {"1099-OID", "1099OID", "1099OID"}, {"1099-PATR", "1099PATR", "1099PATR"}, {"1099-Q", "1099Q", "1099Q"},
            {"1099-R", "1099R", "1099R"},  {"1099-S", "1099S", "1099S"},  {"1099-SA", "1099SA", "1099MSA"},
            {"3921", "3921", "3921"},      {"3922", "3922", "3922"},      {"5498", "5498", "5498"},
            {"5498-ESA", "5498ESA", "5498ESA"}, {"5498-SA", "5498SA", "5498MSA"}, {"W-2G", "W2G", "W2G"},
            {"1095-B", "1095B", "1095B"},  {"1095-C", "1095C", "1095C"},
        };
        QList<ImportFormType> list;
        for (const auto& row : rows)
            list.append({QString::fromLatin1(row[0]), QString::fromLatin1(row[1]), QString::fromLatin1(row[2])});
        return list;
    }();
    return types;
}

const ImportFormType* FindImportFormType(const QString& caption)
{
    // The loop variable has to be a reference: the address of a copy would dangle after the
    // return.
    for (const ImportFormType& type : ImportFormTypes()) {
        if (type.caption == caption)
            return &type;
    }
    return nullptr;
}
