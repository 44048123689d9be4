#include <gtest/gtest.h>

#include <QString>

#include <sqlite3.h>

#include "PrintSqlFunctions.h"

namespace {

// One value of a query on a bare in-memory connection, written "<null>", "text:...",
// "integer:..." or "error: ..." so that the empty text and Null stay apart.
QString evaluate(sqlite3* db, const char* expression)
{
    const QByteArray sql = QByteArray("SELECT ") + expression;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
    QString value = QStringLiteral("no row");
    const int stepped = sqlite3_step(statement);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
        value = QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
    if (stepped == SQLITE_ROW) {
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_NULL:
            value = QStringLiteral("<null>");
            break;
        case SQLITE_INTEGER:
            value = QStringLiteral("integer:") + QString::number(sqlite3_column_int64(statement, 0));
            break;
        default:
            value = QStringLiteral("text:")
                + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
    }
    sqlite3_finalize(statement);
    return value;
}

TEST(PrintSqlFunctionsTest, ConvertAsTheRowByRowRulesDoWithNullAsTheEmptyText)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(RegisterPrintSqlFunctions(db), SQLITE_OK);
    const struct {
        const char* expression;
        const char* value;
    } cases[] = {
        {"TinMask('123-45-6789')", "text:***-**-6789"},
        {"TinMask('12-3456789')", "text:12-3456789"},
        {"TinMaskW2('000-12-3456')", "text: "},
        {"TinMask(NULL)", "text: "},   // a blank first slot prints blank
        {"TinMaskW2(NULL)", "text: "},
        {"PrintedAmount('0')", "text:-0-"},
        {"PrintedAmount('0', '')", "text:"},
        {"PrintedAmount('1,234.5')", "text:1234.50"},
        {"PrintedAmount(12.5)", "text:12.50"},   // a number reads as its text
        {"PrintedAmount(NULL)", "text:"},         // Null is written as the empty text
        {"PrintedAmount('abc')", "text:abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(db, c.expression), QString::fromUtf8(c.value)) << c.expression;
    sqlite3_close(db);
}

} // namespace
