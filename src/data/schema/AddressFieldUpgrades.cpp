/*
 * Adds the missing address columns to one import staging table at a time. One helper does the work
 * inside a transaction, and each public member merely binds it to a table name. A lookup table
 * ties the form type texts of the import screen to these members, and the dispatch at the end runs
 * the one that matches. Failures are swallowed in the helper, so callers learn nothing of them.
 */
#include "AddressFieldUpgrades.h"

#include <exception>

#include "CopyByName.h"
#include "DBObj.h"
#include "DbError.h"
#include "SchemaUpgrade.h"
#include "Transaction.h"

namespace {

// Reads the column names once, then adds what is missing in the order of the wanted list. The
// columns stand or fall together: if PROVINCE is added and POSTALCODE is then refused, the return
// leaves the transaction uncommitted and PROVINCE goes as well.
void addAddressFields(DBObj& db, const QString& table)
{
    if (!db.IsOpen())
        return;
    try {
        Transaction tx(db);
        QStringList columns = TableColumnNames(db, table);
        if (columns.isEmpty())
            return;    // no such table
        const FieldDef wanted[] = {
            OptionalTextField(QStringLiteral("PROVINCE"), 23),
            OptionalTextField(QStringLiteral("POSTALCODE"), 10),
            OptionalTextField(QStringLiteral("COUNTRYCODE"), 2),
        };
        bool changed = false;
        for (const FieldDef& field : wanted) {
            if (HasColumn(columns, field.Name))
                continue;
            if (!AddColumn(db, table, field))
                return;
            // Keeps the list in step with the table, so the next HasColumn test needs no second
            // query.
            columns.append(field.Name);
            changed = true;
        }
        // With nothing added there is nothing to keep, and the destructor ends the empty
        // transaction.
        if (changed)
            tx.commit();
    } catch (const DbError&) {
        // Quiet by design: the table stays as it was.
    } catch (const std::exception&) {
    }
}

// The table text serves only as the dispatch's answer; the member called through run carries its
// own table name. The two must agree in each row, or the caller would be told of a table that was
// not upgraded.
struct Member {
    const char* formType;
    const char* table;
    void (*run)(DBObj&);
};

// In the order the import screen tests the form type.
const Member kMembers[] = {
    {"Recipients List", "IMPORTPAYEES", AddAddressFieldsImportPayees},
    {"1098", "y151098", AddAddressFields1098},
    {"1098T", "y151098T", AddAddressFields1098T},
    {"1099A", "y151099A", AddAddressFields1099A},
    {"1099C", "y151099C", AddAddressFields1099C},
    {"1099CAP", "y151099CAP", AddAddressFields1099CAP},
    {"1099DIV", "y151099DIV", AddAddressFields1099DIV},
    {"1099G", "y151099G", AddAddressFields1099G},
    {"1099INT", "y151099INT", AddAddressFields1099INT},
    {"1099LTC", "y151099LTC", AddAddressFields1099LTC},
    {"1099MISC", "y151099MISC", AddAddressFields1099MISC},
    {"1099OID", "y151099OID", AddAddressFields1099OID},
    {"1099PATR", "y151099PATR", AddAddressFields1099PATR},
    {"1099Q", "y151099Q", AddAddressFields1099Q},
    {"1099R", "y151099R", AddAddressFields1099R},
    {"1099S", "y151099S", AddAddressFields1099S},
    {"1099SA", "y151099MSA", AddAddressFields1099MSA},
    {"5498", "y155498", AddAddressFields5498},
    {"5498ESA", "y155498ESA", AddAddressFields5498ESA},
    {"5498SA", "y155498MSA", AddAddressFields5498MSA},
    {"W2G", "y15W2G", AddAddressFieldsW2G},
};

} // namespace

// Each member has the same plain signature, so kMembers can hold it as a simple function pointer.
void AddAddressFieldsImportPayees(DBObj& db) { addAddressFields(db, QStringLiteral("IMPORTPAYEES")); }
void AddAddressFields1098(DBObj& db) { addAddressFields(db, QStringLiteral("y151098")); }
void AddAddressFields1098T(DBObj& db) { addAddressFields(db, QStringLiteral("y151098T")); }
void AddAddressFields1099A(DBObj& db) { addAddressFields(db, QStringLiteral("y151099A")); }
void AddAddressFields1099C(DBObj& db) { addAddressFields(db, QStringLiteral("y151099C")); }
void AddAddressFields1099CAP(DBObj& db) { addAddressFields(db, QStringLiteral("y151099CAP")); }
void AddAddressFields1099DIV(DBObj& db) { addAddressFields(db, QStringLiteral("y151099DIV")); }
void AddAddressFields1099G(DBObj& db) { addAddressFields(db, QStringLiteral("y151099G")); }
void AddAddressFields1099INT(DBObj& db) { addAddressFields(db, QStringLiteral("y151099INT")); }
void AddAddressFields1099LTC(DBObj& db) { addAddressFields(db, QStringLiteral("y151099LTC")); }
void AddAddressFields1099MISC(DBObj& db) { addAddressFields(db, QStringLiteral("y151099MISC")); }
void AddAddressFields1099OID(DBObj& db) { addAddressFields(db, QStringLiteral("y151099OID")); }
void AddAddressFields1099PATR(DBObj& db) { addAddressFields(db, QStringLiteral("y151099PATR")); }
void AddAddressFields1099Q(DBObj& db) { addAddressFields(db, QStringLiteral("y151099Q")); }
void AddAddressFields1099R(DBObj& db) { addAddressFields(db, QStringLiteral("y151099R")); }
void AddAddressFields1099S(DBObj& db) { addAddressFields(db, QStringLiteral("y151099S")); }
void AddAddressFields1099MSA(DBObj& db) { addAddressFields(db, QStringLiteral("y151099MSA")); }
void AddAddressFields5498(DBObj& db) { addAddressFields(db, QStringLiteral("y155498")); }
void AddAddressFields5498ESA(DBObj& db) { addAddressFields(db, QStringLiteral("y155498ESA")); }
void AddAddressFields5498MSA(DBObj& db) { addAddressFields(db, QStringLiteral("y155498MSA")); }
void AddAddressFieldsW2G(DBObj& db) { addAddressFields(db, QStringLiteral("y15W2G")); }

// For "1099SA" the row found calls AddAddressFields1099MSA and the answer is "y151099MSA";
// "1099sa" matches no row and gives the empty text.
QString AddAddressFieldsForFormType(DBObj& db, const QString& formType)
{
    if (formType.isEmpty())
        return QString();
    for (const Member& member : kMembers) {
        if (formType == QLatin1String(member.formType)) {
            member.run(db);
            // The member returns nothing, so a table name says that it ran, not that the columns
            // are there: a missing table or a refused column gives the same answer.
            return QString::fromLatin1(member.table);
        }
    }
    return QString();
}
