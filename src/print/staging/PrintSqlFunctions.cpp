#include "PrintSqlFunctions.h"

#include <QByteArray>

#include <cstring>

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

// An amount too large to hold in cents fails the statement (Overflow) rather than
// counting as nothing in a sum.
void amountCentsFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    const std::optional<qint64> cents = AmountValueCents(argumentText(args[0]));
    if (!cents) {
        sqlite3_result_error(context, "Overflow", -1);
        return;
    }
    sqlite3_result_int64(context, *cents);
}

// sum() over amount texts held exactly (ExactAmountSum), its result the sum's bytes; Null
// over no row. An amount too large to read, or a sum past what it holds, fails the
// statement (Overflow).
struct AmountSumState {
    char bytes[16];
    bool started;
    bool failed;
};

void amountSumStep(sqlite3_context* context, int, sqlite3_value** args)
{
    auto* state = static_cast<AmountSumState*>(sqlite3_aggregate_context(context, sizeof(AmountSumState)));
    if (!state) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (state->failed)
        return;
    ExactAmountSum sum;
    if (state->started)
        sum = ExactAmountSum::fromBytes(QByteArray::fromRawData(state->bytes, sizeof state->bytes)).value_or(sum);
    if (!sum.add(argumentText(args[0]))) {
        state->failed = true;
        sqlite3_result_error(context, "Overflow", -1);
        return;
    }
    const QByteArray bytes = sum.bytes();
    std::memcpy(state->bytes, bytes.constData(), sizeof state->bytes);
    state->started = true;
}

void amountSumFinal(sqlite3_context* context)
{
    auto* state = static_cast<AmountSumState*>(sqlite3_aggregate_context(context, 0));
    if (!state || !state->started || state->failed) {
        if (state && state->failed)
            sqlite3_result_error(context, "Overflow", -1);
        else
            sqlite3_result_null(context);
        return;
    }
    sqlite3_result_blob(context, state->bytes, int(sizeof state->bytes), SQLITE_TRANSIENT);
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
    {"AmountCents", 1, amountCentsFunction},
};

struct AggregateDef {
    const char* name;
    void (*step)(sqlite3_context*, int, sqlite3_value**);
    void (*final)(sqlite3_context*);
};

constexpr AggregateDef kAggregates[] = {
    {"AmountSum", amountSumStep, amountSumFinal},
};

// Whether the connection knows the functions: a statement calling the last of them
// prepares only then. Preparing runs nothing and leaves the connection as it was.
bool registered(sqlite3* handle)
{
    sqlite3_stmt* probe = nullptr;
    const int rc = sqlite3_prepare_v2(handle, "SELECT AmountSum(NULL)", -1, &probe, nullptr);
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
    for (const AggregateDef& def : kAggregates) {
        const int rc = sqlite3_create_function_v2(db, def.name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                                                  def.step, def.final, nullptr);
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
