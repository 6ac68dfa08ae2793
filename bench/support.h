#pragma once

#include "core/store/session.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

/// Registers `void Name(benchmark::State&)` as Name/5000 and Name/50000.
#define TOWN_BENCHMARK(Name) BENCHMARK(Name)->Apply(zumiro::bench::forBothTowns)

namespace zumiro::bench {

void forBothTowns(benchmark::internal::Benchmark* benchmark);

/// A private copy of the sample town of the benchmark's size, with its settings loaded, ADMIN
/// logged in, and the clock on 15 November of the fiscal year. Documents are not opened.
class Town {
    QTemporaryDir folder_;

public:
    explicit Town(const benchmark::State& state);

    const int taxpayers;
    Session session;
    dbase::Database& db = session.db;

    /// A path outside the program folder that is deleted with it.
    QString scratch(const QString& name) const { return folder_.filePath(name); }
};

} // namespace zumiro::bench
