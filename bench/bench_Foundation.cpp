// Throughput of the conversions and parsing that every footprint and every command goes through.
#include <benchmark/benchmark.h>

#include "core/Coordinates.h"
#include "core/Layers.h"
#include "core/base/ParameterList.h"

namespace {

void BM_MillimetresToCoord(benchmark::State& state) {
    long double mm = 0.0L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tessaly::MillimetresToCoord(mm));
        // Steps by 0.001 mm and wraps back to zero past 100 mm, so each call gets a different
        // input within a bounded range: after about 100000 iterations it starts over.
        mm += 0.001L;
        if (mm > 100.0L) mm = 0.0L;
    }
}
BENCHMARK(BM_MillimetresToCoord);

void BM_CoordToUnitStr(benchmark::State& state) {
    int32_t coord = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tessaly::CoordToUnitStr(coord, false));
        // Adds 12345 and wraps below 40000000, so each value differs from the last; the sum stays
        // far below the int32_t limit, so it cannot overflow.
        coord = (coord + 12345) % 40000000;
    }
}
BENCHMARK(BM_CoordToUnitStr);

void BM_ParameterListRoundTrip(benchmark::State& state) {
    const std::string text =
        "FileName=examples/soic.csv|OutputFolder=out|FootprintMode=0|NamingMethod=1|ReportEnabled=True|"
        "OpenReport=False|ConfirmPcbLibDeletion=False|OpenGeneratedPcbLibs=False";
    tessaly::TParameterList list;
    for (auto _ : state) {
        // One list is reused, so each pass parses all eight Name=Value pairs and then writes them
        // back out as text.
        list.SetState(text);
        benchmark::DoNotOptimize(list.GetState());
    }
}
BENCHMARK(BM_ParameterListRoundTrip);

void BM_LayerNames(benchmark::State& state) {
    for (auto _ : state) {
        // Converts each value 0 through 82 to a layer, giving 83 name lookups per iteration.
        for (int layer = 0; layer <= 82; ++layer)
            benchmark::DoNotOptimize(tessaly::GetLayerName(static_cast<tessaly::TV6_Layer>(layer)));
    }
}
BENCHMARK(BM_LayerNames);

}  // namespace
