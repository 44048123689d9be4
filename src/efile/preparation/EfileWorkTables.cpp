/*
 * Drops the e-file work tables and rebuilds the postal table IRS_Postal. The rebuild depends on
 * its order: drop, create, insert the full list, then delete a fixed set of names, so what remains
 * is the difference between two lists. Results of the statements are not looked at, so one that
 * answers with an error does not hold up the next. An optional callback runs between steps and
 * lets the caller handle its events meanwhile.
 */
#include "EfileWorkTables.h"

#include <QStringList>

#include "DBObj.h"
#include "TableBuilders.h"

namespace {

// These names are put into the DROP TABLE text itself, because SQL cannot bind a table name as a
// parameter, so the list should hold nothing but plain constant names. A work table that is not
// listed here survives the clean-up. SSA_W2 is the one entry without an Efile_ partner.
const char* const kWorkTables[] = {
    "SSA_RA",        "SSA_RE",           "SSA_RF",       "SSA_RO",          "SSA_RS",       "SSA_RT",
    "SSA_RU",        "SSA_RV",           "SSA_RW",       "Efile_SSA_RA",    "Efile_SSA_RE", "Efile_SSA_RF",
    "Efile_SSA_RO",  "Efile_SSA_RS",     "Efile_SSA_RT", "Efile_SSA_RU",    "Efile_SSA_RV", "Efile_SSA_RW",
    "Efile_IRS_A",   "Efile_IRS_C",      "Efile_IRS_F",  "Efile_IRS_K",     "Efile_IRS_T",  "IRS_T",
    "IRS_A",         "IRS_C",            "IRS_K",        "IRS_F",           "SSA_W2",       "IRS_1098",
    "Efile_IRS_1098", "IRS_1098T",       "Efile_IRS_1098T", "IRS_1099B",    "Efile_IRS_1099B", "IRS_1099C",
    "Efile_IRS_1099C", "IRS_1099DIV",    "Efile_IRS_1099DIV", "IRS_1099INT", "Efile_IRS_1099INT", "IRS_1099MISC",
    "Efile_IRS_1099MISC", "IRS_1099R",   "Efile_IRS_1099R", "IRS_1099S",    "Efile_IRS_1099S",
};

struct PostalRow {
    // Also the key by which kRemoved picks rows to delete. A spelling changed in only one of the
    // two lists would leave that row in the table.
    const char* name;
    const char* state;
    // Kept as text: as a number Alabama's "01" would lose its zero, and rows such as Guam carry
    // letters here.
    const char* code;
};

// The states and DC in name order with their codes, then the territories and military
// areas, whose code is their abbreviation.
const PostalRow kPostalRows[] = {
    {"Alabama", "AL", "01"},        {"Alaska", "AK", "02"},         {"Arizona", "AZ", "04"},
    {"Arkansas", "AR", "05"},       {"California", "CA", "06"},     {"Colorado", "CO", "07"},
    {"Connecticut", "CT", "08"},    {"Delaware", "DE", "10"},       {"District of Columbia", "DC", "11"},
    {"Florida", "FL", "12"},        {"Georgia", "GA", "13"},        {"Hawaii", "HI", "15"},
    {"Idaho", "ID", "16"},          {"Illinois", "IL", "17"},       {"Indiana", "IN", "18"},
    {"Iowa", "IA", "19"},           {"Kansas", "KS", "20"},         {"Kentucky", "KY", "21"},
    {"Louisiana", "LA", "22"},      {"Maine", "ME", "23"},          {"Maryland", "MD", "24"},
    {"Massachusetts", "MA", "25"},  {"Michigan", "MI", "26"},       {"Minnesota", "MN", "27"},
    {"Mississippi", "MS", "28"},    {"Missouri", "MO", "29"},       {"Montana", "MT", "30"},
    {"Nebraska", "NE", "31"},       {"Nevada", "NV", "32"},         {"New Hampshire", "NH", "33"},
    {"New Jersey", "NJ", "34"},     {"New Mexico", "NM", "35"},     {"New York", "NY", "36"},
    {"North Carolina", "NC", "37"}, {"North Dakota", "ND", "38"},   {"Ohio", "OH", "39"},
    {"Oklahoma", "OK", "40"},       {"Oregon", "OR", "41"},         {"Pennsylvania", "PA", "42"},
    {"Rhode Island", "RI", "44"},   {"South Carolina", "SC", "45"}, {"South Dakota", "SD", "46"},
    {"Tennessee", "TN", "47"},      {"Texas", "TX", "48"},          {"Utah", "UT", "49"},
    {"Vermont", "VT", "50"},        {"Virginia", "VA", "51"},       {"Washington", "WA", "53"},
    {"West Virginia", "WV", "54"},  {"Wisconsin", "WI", "55"},      {"Wyoming", "WY", "56"},
    {"American Samoa", "AS", "AS"}, {"Guam", "GU", "GU"},           {"Puerto Rico", "PR", "PR"},
    {"Virgin Islands", "VI", "VI"}, {"Nothern Mariana Islands", "MP", "MP"},
    {"CANADA, Europe, Africa and the Middle East", "AE", "AE"},
    {"Central and South America", "AA", "AA"},
    {"Alaska and the Pacific", "AP", "AP"},
    {"Contingency Operations", "AC", "AC"},
    {"Federated States of Micronesia", "FM", "FM"},
    {"Marshall Islands", "MH", "MH"},
};

// The rows the table does not keep, in the order they are deleted.
const char* const kRemoved[] = {
    "Alaska", "Florida", "Illinois", "Iowa", "Kentucky", "Nevada", "New Hampshire", "New York", "Oklahoma",
    "Oregon", "Pennsylvania", "Rhode Island", "South Dakota", "Tennessee", "Texas", "Washington", "West Virginia",
    "Wyoming", "American Samoa", "Guam", "Puerto Rico", "Virgin Islands", "Nothern Mariana Islands",
    "CANADA, Europe, Africa and the Middle East", "Central and South America", "Alaska and the Pacific",
    "Contingency Operations", "Federated States of Micronesia", "Marshall Islands",
};

void yield(const std::function<void()>& processEvents)
{
    // Calling an empty std::function throws, so this test is what allows a caller to pass no
    // callback.
    if (processEvents)
        processEvents();
}

void InsertIrsPostalStates(DBObj& db)
{
    // Rows are added without a look at what the table already holds, so this relies on the table
    // having just been dropped and created.
    const QString sql = QStringLiteral("INSERT INTO IRS_Postal (Name, State, StateCode) VALUES (?, ?, ?)");
    for (const PostalRow& row : kPostalRows)
        db.Execute(sql,
                   {QString::fromLatin1(row.name), QString::fromLatin1(row.state), QString::fromLatin1(row.code)},
                   QStringLiteral("Fillup States"));
}

void DeleteIrsPostalStates(DBObj& db)
{
    // Of the 62 rows inserted, these 29 names go and 33 stay: the District of Columbia and 32
    // states. The comparison takes the whole name, so deleting "Alaska" does not touch "Alaska and
    // the Pacific", which has its own entry.
    for (const char* name : kRemoved)
        db.Execute(QStringLiteral("DELETE FROM IRS_Postal WHERE Name = ?"), {QString::fromLatin1(name)},
                   QStringLiteral("Fillup States"));
}

} // namespace

void DropEfileWorkTables(DBObj& db, const std::function<void()>& processEvents)
{
    for (const char* table : kWorkTables) {
        // There is no IF EXISTS, so the statement fails for a table the data file lacks; the loop
        // goes on to the next name regardless of the result.
        db.Execute(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(table)), QStringLiteral("Delete Efile Table"));
        yield(processEvents);
    }
}

void RebuildIrsPostal(DBObj& db, const std::function<void()>& processEvents)
{
    db.Execute(QStringLiteral("DROP TABLE IRS_Postal"), QStringLiteral("Delete Postal Table"));
    yield(processEvents);
    CreateIRSPostal(db);
    InsertIrsPostalStates(db);
    yield(processEvents);
    DeleteIrsPostalStates(db);
    yield(processEvents);
    // Unlike the postal table, an existing register is kept, since dropping it would lose the
    // Filed marks of earlier submissions. A new one starts empty and gets its rows from
    // FillEfileLog.
    if (!db.TableExists(QStringLiteral("EfileLog")))
        CreateEfileLog(db);
}
