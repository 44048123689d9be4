// Making a new, empty data file with every table of the schema: at most 1 s.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "DataFileMaker.h"
#include "SchemaRegistry.h"

static void BM_CreateDataFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(DataFile::FileName());
    const SchemaRegistry& registry = SchemaRegistry::instance();
    for (auto _ : state) {
        QString why;
        if (!DataFile::Create(path, "bench-key", registry, &why)) {
            state.SkipWithError(why.toUtf8().constData());
            break;
        }
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateDataFile)->Unit(benchmark::kMillisecond)->Iterations(5);
