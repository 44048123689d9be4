#include "PrintSqlFunctions.h"

#include <QByteArray>


#include <sqlite3.h>

#include "DBObj.h"
#include "PrintAmount.h"

namespace {

// An argument as the row-by-row conversions saw it: Null as the empty text.
QString argumentText(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return QString();
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return bytes ? QString::fromUtf8(bytes, sqlite3_value_bytes(value)) : QString();
}

void resultText(sqlite3_context* context, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // A null pointer would make the result Null; the empty text stays the empty text.
    sqlite3_result_text(context, bytes.isNull() ? "" : bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void tinMaskFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    resultText(context, TinMask(argumentText(args[0]), TinMaskRules::AllFive));
}

void tinMaskW2Function(sqlite3_context* context, int, sqlite3_value** args)
{
    resultText(context, TinMask(argumentText(args[0]), TinMaskRules::W2Family));
}

void printedAmountFunction(sqlite3_context* context, int count, sqlite3_value** args)
{
    const QString text = argumentText(args[0]);
    resultText(context, count > 1 ? PrintedAmount(text, argumentText(args[1])) : PrintedAmount(text));
}

void printedWholeAmountFunction(sqlite3_context* context, int count, sqlite3_value** args)
{
    const QString text = argumentText(args[0]);
    resultText(context, count > 1 ? PrintedWholeAmount(text, argumentText(args[1])) : PrintedWholeAmount(text));
}

void printedStoredCountFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    resultText(context, PrintedStoredCount(argumentText(args[0])));
}

struct FunctionDef {
    const char* name;
    int arguments;
    void (*function)(sqlite3_context*, int, sqlite3_value**);
};

constexpr FunctionDef kFunctions[] = {
    {"TinMask", 1, tinMaskFunction},
    {"TinMaskW2", 1, tinMaskW2Function},
    {"PrintedAmount", 1, printedAmountFunction},
    {"PrintedAmount", 2, printedAmountFunction},
    {"PrintedWholeAmount", 1, printedWholeAmountFunction},
    {"PrintedStoredCount", 1, printedStoredCountFunction},
};

// Whether the connection knows the functions: a statement calling the last of them
// prepares only then. Preparing runs nothing and leaves the connection as it was.
bool registered(sqlite3* handle)
{
    sqlite3_stmt* probe = nullptr;
    const int rc = sqlite3_prepare_v2(handle, "SELECT PrintedStoredCount(NULL)", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    return rc == SQLITE_OK;
}

} // namespace

int RegisterPrintSqlFunctions(sqlite3* db)
{
    for (const FunctionDef& def : kFunctions) {
        const int rc = sqlite3_create_function_v2(db, def.name, def.arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                  nullptr, def.function, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

bool UsePrintSqlFunctions(DBObj& db)
{
    sqlite3* handle = db.GetDBHandle();
    if (!handle)
        return false;
    // Registering again would expire every statement the connection holds prepared.
    return registered(handle) || RegisterPrintSqlFunctions(handle) == SQLITE_OK;
}

QString TinMaskFunction(TinMaskRules rules)
{
    return rules == TinMaskRules::W2Family ? QStringLiteral("TinMaskW2") : QStringLiteral("TinMask");
}
