#include "TextHelpers.h"
#include "TinFormats.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// Nine-digit numbers as typed, some already formatted, some with stray characters.
QStringList typedNumbers(int count)
{
    QStringList numbers;
    numbers.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString digits = QStringLiteral("%1").arg(100000000 + i * 7919 % 899999999, 9,
                                                        10, QLatin1Char('0'));
        switch (i % 3) {
        case 0:
            numbers.append(digits);
            break;
        case 1:
            numbers.append(digits.left(3) + QLatin1Char('-') + digits.mid(3, 2)
                           + QLatin1Char('-') + digits.mid(5));
            break;
        default:
            numbers.append(QLatin1Char(' ') + digits.left(5) + QLatin1String(" x") + digits.mid(5));
        }
    }
    return numbers;
}

void BM_FormatSSN(benchmark::State& state)
{
    const QStringList numbers = typedNumbers(1000);
    for (auto _ : state) {
        for (const QString& number : numbers)
            benchmark::DoNotOptimize(FormatSSN(number));
    }
    state.SetItemsProcessed(state.iterations() * numbers.size());
}
BENCHMARK(BM_FormatSSN);

void BM_IsValidSSN(benchmark::State& state)
{
    QStringList formatted;
    for (const QString& number : typedNumbers(1000))
        formatted.append(FormatSSN(number));
    for (auto _ : state) {
        for (const QString& ssn : formatted)
            benchmark::DoNotOptimize(IsValidSSN(ssn, true));
    }
    state.SetItemsProcessed(state.iterations() * formatted.size());
}
BENCHMARK(BM_IsValidSSN);

void BM_QuoteForSql(benchmark::State& state)
{
    QStringList names;
    for (int i = 0; i < 1000; ++i)
        names.append(QStringLiteral("O'Neil's Hardware & Supply, Store #%1").arg(i));
    for (auto _ : state) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(UnquoteFromSql(QuoteForSql(name)));
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_QuoteForSql);

void BM_IncrementNumString(benchmark::State& state)
{
    for (auto _ : state) {
        QString number = QStringLiteral("R00000");
        for (int i = 0; i < 1000; ++i)
            number = IncrementNumString(number);
        benchmark::DoNotOptimize(number);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_IncrementNumString);

} // namespace
