// Footprints per second of the SOIC family: the calculation chain alone, and the chain with the
// footprint drawn into a component of the substitute host and checked as a footprint written is
// (its lands, silkscreen and outlines).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/LandChecks.h"
#include "core/host/HostUtil.h"
#include "families/soic/FootprintGenerator_SOIC.h"
#include "host/src/HostClient.h"

namespace {

using tessaly::TFootprintGenerator_SOIC;

// A different package on each call, so that nothing is computed once and reused.
void VaryPackage(TFootprintGenerator_SOIC& Generator, int64_t Iteration) {
    auto& Package = *Generator.PackageDef();
    Package.Nref = 8 + 2 * static_cast<int32_t>(Iteration % 20);
    Package.DensityLevel = static_cast<int32_t>(Iteration % 3);
    Package.ThermalPadExists = Iteration % 2 == 0;
    Package.E2max = 3.0L;
    Package.D2max = 4.0L;
    Generator.FootprintDef()->Nref = Package.Nref;
}

void BM_SOICCalculate(benchmark::State& state) {
    TFootprintGenerator_SOIC Generator("SOIC", {}, nullptr, false, tessaly::eStoreMode_Batch);
    int64_t Iteration = 0;
    for (auto _ : state) {
        VaryPackage(Generator, Iteration++);
        Generator.CalculateEverything();
        benchmark::DoNotOptimize(Generator.Footprint().data());
    }
    state.counters["footprints"] =
        benchmark::Counter(static_cast<double>(Iteration), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SOICCalculate);

void BM_SOICCalculateAndDraw(benchmark::State& state) {
    const std::string Folder = (std::filesystem::temp_directory_path() / "tessaly-bench-soic").string();
    std::filesystem::create_directories(Folder);
    auto Client = std::make_shared<tessaly::hostimpl::THostClient>(
        tessaly::hostimpl::THostSettings{Folder, Folder, Folder});
    Client->StartServer("PCB");
    tessaly::SetHostClient(
        tessaly::host::HostRef<tessaly::host::IClient>(std::shared_ptr<tessaly::host::IClient>(Client)));
    {
        TFootprintGenerator_SOIC Generator("SOIC", {}, nullptr, false, tessaly::eStoreMode_Batch);
        int64_t Iteration = 0;
        tessaly::TLandFaults Lands;
        std::vector<tessaly::TDrawnWarning> Warnings;
        for (auto _ : state) {
            VaryPackage(Generator, Iteration++);
            Generator.CalculateEverything();
            tessaly::CheckFootprintDrawing(Generator, &Lands, &Warnings);
            benchmark::DoNotOptimize(Warnings.data());
        }
        state.counters["footprints"] =
            benchmark::Counter(static_cast<double>(Iteration), benchmark::Counter::kIsRate);
    }
    tessaly::SetHostClient(nullptr);
    std::filesystem::remove_all(Folder);
}
BENCHMARK(BM_SOICCalculateAndDraw);

}  // namespace
