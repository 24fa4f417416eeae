// A whole batch run with the report, over generated SOIC, QFN, QFP and chip lists of 1,000, 10,000 and
// 100,000 rows: time per footprint and peak memory for each size, so that a cost growing faster than the rows
// shows in one run. Then BGA lists of large ball grids (16 x 16 to 100 x 100 balls a package): time per ball,
// so that a footprint's cost growing faster than its balls shows too.
//
// Each size runs in a fresh child process (this program again, with "--child"), so that its peak
// resident memory (from wait4) is that run's alone and no size inherits another's heap. The time
// is the child's own measure of GeneratePcbLibsFromFiles: both passes, the library saved and the
// report transformed and written; the list is generated beforehand and not timed. Run it pinned to
// one core (taskset -c 2 bench_batch) to compare with the one-core figures.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "batch/BatchManager.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/Coordinates.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/LandChecks.h"
#include "core/Layers.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "core/host/VFS.h"
#include "families/FamilyRegistry.h"
#include "families/bga/BallMap.h"
#include "host/src/HostClient.h"

namespace {

namespace fs = std::filesystem;

std::string Fixed(double Value, int Decimals) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.*f", Decimals, Value);
    return Text;
}

// A SOIC list's header, and a row of it: the package named Name (each its own) with Pins at Pitch, the
// lead span from Hmin, the body E from Emin and D from Dmin (each 0.4 or 0.2 wider at its maximum),
// up to Amax, and a thermal pad where Pad.
void WriteSoicHeader(std::ostream& Out) {
    Out << "SOIC\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,"
           "DensityLevel,PinCount,Pitch,Hmin,Hmax,Lmin,Lmax,Bmin,Bmax,Emin,Emax,Dmin,Dmax,Amax,A1min,"
           "E2min,E2max,D2min,D2max,AbsentPins\n";
}

void WriteSoicRow(std::ostream& Out, const std::string& Name, int I, int Pins, double Pitch, double Hmin,
                  double Emin, double Dmin, const char* Amax, bool Pad) {
    static const char* Densities[] = {"N", "M", "L"};
    Out << Name << ",,Acme,MPC" << I << ",QC" << I << ",Lib," << Densities[I % 3] << ',' << Pins << ','
        << Fixed(Pitch, 2) << ',' << Fixed(Hmin, 2) << ',' << Fixed(Hmin + 0.4, 2) << ",0.40,1.27,"
        << Fixed(Pitch * 0.24, 2) << ',' << Fixed(Pitch * 0.40, 2) << ',' << Fixed(Emin, 2) << ','
        << Fixed(Emin + 0.2, 2) << ',' << Fixed(Dmin, 2) << ',' << Fixed(Dmin + 0.2, 2) << ',' << Amax
        << ",0.10,";
    if (Pad)
        Out << Fixed(Emin * 0.5, 2) << ',' << Fixed(Emin * 0.5 + 0.2, 2) << ',' << Fixed(Dmin * 0.6, 2) << ','
            << Fixed(Dmin * 0.6 + 0.2, 2) << ',';
    else
        Out << ",,,,";
    Out << "\n";
}

// One SOIC package per row, varied so that neighbouring rows differ in pitch, pin count, body,
// density and thermal pad; every name is its own, so every row makes a footprint. Rows from First.
void WriteSoicList(const std::string& FileName, int First, int Rows) {
    std::ofstream Out(FileName, std::ios::binary);
    WriteSoicHeader(Out);
    static const double Pitches[] = {1.27, 1.00, 0.80, 0.65};
    for (int I = First; I < First + Rows; ++I) {
        const int Pins = 8 + 2 * (I % 13);
        const double Step = 0.01 * ((I / 104) % 10);
        const bool Wide = (I / 52) % 2 == 1;
        const double Pitch = Pitches[(I / 13) % 4];
        WriteSoicRow(Out, "SOIC-B" + std::to_string(I), I, Pins, Pitch, (Wide ? 10.00 : 5.80) + Step,
                     (Wide ? 7.40 : 3.80) + Step, Pins / 2 * Pitch + 0.3 + Step, "1.75", I % 5 == 0);
    }
}

// One SOIC package per row over the whole range a library of them holds: 8 to 64 pins, pitches of
// 1.27, 1.0 and 0.8 mm, bodies 3.9 to 12.6 mm wide, each density, every fifth with a thermal pad;
// every name is its own. Rows from First.
void WriteVariedSoicList(const std::string& FileName, int First, int Rows) {
    std::ofstream Out(FileName, std::ios::binary);
    WriteSoicHeader(Out);
    static const double Pitches[] = {1.27, 1.00, 0.80};
    for (int I = First; I < First + Rows; ++I) {
        const int Pins = 8 + 2 * (I % 29);
        const double Pitch = Pitches[(I / 29) % 3];
        const double Emin = 3.80 + 0.30 * ((I / 87) % 30);
        WriteSoicRow(Out, "SOICV-B" + std::to_string(I), I, Pins, Pitch, Emin + 1.90, Emin,
                     Pins / 2 * Pitch + 0.3 + 0.01 * ((I / 2610) % 10), "2.65", I % 5 == 0);
    }
}

// One QFN package per row, varied so that neighbouring rows differ in body, pin counts, pitch,
// density, pin-1 location and thermal pad (from its range or given as a land); every name is its
// own. Rows from First.
void WriteQfnList(const std::string& FileName, int First, int Rows) {
    std::ofstream Out(FileName, std::ios::binary);
    Out << "QFN\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,"
           "DensityLevel,PinCountE,PinCountD,PitchE,PitchD,Emin,Emax,Dmin,Dmax,Lmin,Lmax,Bmin,Bmax,Amax,"
           "A1min,"
           "E2min,E2max,D2min,D2max,E2t,D2t,Pin1\n";
    static const double Bodies[] = {3.0, 4.0, 5.0, 6.0, 7.0, 9.0};
    static const double Pitches[] = {0.5, 0.4, 0.65};
    static const char* Densities[] = {"N", "M", "L"};
    for (int I = First; I < First + Rows; ++I) {
        const double Body = Bodies[I % 6] + 0.01 * ((I / 18) % 10);
        const double Pitch = Pitches[(I / 6) % 3];
        // As many pins as fit a side with a pad's width to spare at each end.
        const int PerSide = static_cast<int>((Body - 1.0) / Pitch) - (I / 54) % 2;
        const bool Land = I % 4 == 0;
        const double Pad = Body * 0.45;
        Out << "QFN-B" << I << ",,Acme,MPC" << I << ",QC" << I << ",Lib," << Densities[I % 3] << ','
            << PerSide << ',' << PerSide - (I / 108) % 2 << ',' << Fixed(Pitch, 2) << ',' << Fixed(Pitch, 2)
            << ',' << Fixed(Body - 0.1, 2) << ',' << Fixed(Body + 0.1, 2) << ',' << Fixed(Body - 0.1, 2)
            << ',' << Fixed(Body + 0.1, 2) << ",0.30,0.50," << Fixed(Pitch * 0.36, 2) << ','
            << Fixed(Pitch * 0.6, 2) << ",0.90,0.00,";
        if (Land)
            Out << ",,,," << Fixed(Pad, 2) << ',' << Fixed(Pad, 2) << ',';
        else
            Out << Fixed(Pad - 0.1, 2) << ',' << Fixed(Pad + 0.1, 2) << ',' << Fixed(Pad - 0.1, 2) << ','
                << Fixed(Pad + 0.1, 2) << ",,,";
        Out << (PerSide % 2 == 1 && I % 7 == 0 ? "C1" : "S2") << "\n";
    }
}

double CpuSeconds() {
    timespec Now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
    return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
}

// One QFP package per row, varied so that neighbouring rows differ in pitch, leads per side, body,
// density, pin-1 location and thermal pad; every name is its own. Rows from First.
void WriteQfpList(const std::string& FileName, int First, int Rows) {
    std::ofstream Out(FileName, std::ios::binary);
    Out << "QFP\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,"
           "DensityLevel,PinCountE,PinCountD,Pitch,Emin,Emax,Dmin,Dmax,Lmin,Lmax,Bmin,Bmax,E1min,E1max,"
           "D1min,D1max,Amax,A1min,E2min,E2max,D2min,D2max,Pin1\n";
    static const double Pitches[] = {0.80, 0.65, 0.50, 0.40};
    static const char* Densities[] = {"N", "M", "L"};
    for (int I = First; I < First + Rows; ++I) {
        const double Pitch = Pitches[(I / 7) % 4];
        const int NE = 8 + 4 * (I % 7);
        const int ND = NE + 2 * ((I / 28) % 3);
        const double Step = 0.01 * ((I / 84) % 10);
        const double E1 = NE * Pitch + 1.0 + Step;
        const double D1 = ND * Pitch + 1.0 + Step;
        const bool Pad = I % 5 == 0;
        Out << "QFP-B" << I << ",,Acme,MPC" << I << ",QC" << I << ",Lib," << Densities[I % 3] << ',' << NE
            << ',' << ND << ',' << Fixed(Pitch, 2) << ',' << Fixed(E1 + 1.8, 2) << ',' << Fixed(E1 + 2.2, 2)
            << ',' << Fixed(D1 + 1.8, 2) << ',' << Fixed(D1 + 2.2, 2) << ",0.45,0.75,"
            << Fixed(Pitch * 0.34, 2) << ',' << Fixed(Pitch * 0.54, 2) << ',' << Fixed(E1 - 0.1, 2) << ','
            << Fixed(E1 + 0.1, 2) << ',' << Fixed(D1 - 0.1, 2) << ',' << Fixed(D1 + 0.1, 2) << ",1.60,0.05,";
        if (Pad)
            Out << Fixed(E1 * 0.5, 2) << ',' << Fixed(E1 * 0.5 + 0.2, 2) << ',' << Fixed(D1 * 0.5, 2) << ','
                << Fixed(D1 * 0.5 + 0.2, 2) << ',';
        else
            Out << ",,,,";
        Out << (I % 2 == 1 && NE % 2 == 1 ? "C1" : "S2") << "\n";
    }
}

// One chip resistor, capacitor, inductor or diode per row, sizes from 0201 to 2512 with their
// ranges and terminations, kinds, polarities and densities varied so that neighbouring rows differ;
// every name is its own. Rows from First.
void WriteChipList(const std::string& FileName, int First, int Rows) {
    struct TSize {
        double L, W, T, A;  // nominal length, width, termination band, height
    };
    static const TSize Sizes[] = {{0.60, 0.30, 0.15, 0.26}, {1.00, 0.50, 0.25, 0.40},
                                  {1.60, 0.80, 0.35, 0.55}, {2.00, 1.25, 0.40, 0.60},
                                  {3.20, 1.60, 0.45, 0.65}, {3.20, 2.50, 0.50, 0.65},
                                  {5.00, 2.50, 0.60, 0.70}, {6.35, 3.20, 0.65, 0.70}};
    static const char* Kinds[] = {"R", "C", "I", "D"};
    static const char* Densities[] = {"N", "M", "L"};
    std::ofstream Out(FileName, std::ios::binary);
    Out << "Chip2PinSM\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,"
           "DensityLevel,PackageType,PolarityPin,Lmin,Lmax,Wmin,Wmax,Tmin,Tmax,Amax\n";
    for (int I = First; I < First + Rows; ++I) {
        const TSize& Size = Sizes[I % 8];
        const char* Kind = Kinds[(I / 8) % 4];
        const char* Pin = Kind[0] == 'D' || (Kind[0] == 'C' && (I / 32) % 2 == 1) ? "1" : "";
        const double Step = 0.01 * ((I / 32) % 10);
        const double Tolerance = Size.L < 1.5 ? 0.05 : 0.1;
        Out << "CHIP-B" << I << ",,Acme,MPC" << I << ",QC" << I << ",Lib," << Densities[I % 3] << ',' << Kind
            << ',' << Pin << ',' << Fixed(Size.L - Tolerance + Step, 2) << ','
            << Fixed(Size.L + Tolerance + Step, 2) << ',' << Fixed(Size.W - Tolerance, 2) << ','
            << Fixed(Size.W + Tolerance, 2) << ',' << Fixed(Size.T - 0.1, 2) << ',' << Fixed(Size.T + 0.1, 2)
            << ',' << Fixed(Size.A, 2) << "\n";
    }
}

// One DIP package per row, 8 to 40 pins at 300 and 600 mil, varied so that neighbouring rows differ in
// pins, row spacing, body and absent pins; every name is its own (the family calculates none). Rows
// from First.
void WriteDipList(const std::string& FileName, int First, int Rows) {
    std::ofstream Out(FileName, std::ios::binary);
    Out << "DIP\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,"
           "PinCount,"
           "Pitch,RowSpacing,Emin,Emax,Dmin,Dmax,Bmin,Bmax,cmin,cmax,Amax,A1min,AbsentPins\n";
    for (int I = First; I < First + Rows; ++I) {
        const int Pins = 8 + 2 * (I % 17);
        const bool Wide = (I / 17) % 2 == 1;
        const double Spacing = Wide ? 15.24 : 7.62;
        const double Step = 0.01 * ((I / 34) % 10);
        const double Emin = (Wide ? 12.95 : 6.10) + Step;
        const double Dmin = Pins / 2 * 2.54 - 1.0 + Step;
        Out << "DIP-B" << I << ",,Acme,MPC" << I << ",QC" << I << ",Lib," << Pins << ",2.54,"
            << Fixed(Spacing, 2) << ',' << Fixed(Emin, 2) << ',' << Fixed(Emin + 1.0, 2) << ','
            << Fixed(Dmin, 2) << ',' << Fixed(Dmin + 1.5, 2) << ",0.36,0.56,0.20,0.36,"
            << (Wide ? "6.35" : "5.33") << ",0.38," << (I % 7 == 0 ? "\"2,3\"" : "") << "\n";
    }
}

// One BGA package per row on a grid of about Side x Side balls, varied so that neighbouring rows differ
// in grid, pitch, layout and density: every third a perimeter with its middle ninth removed, every
// fifth staggered. Every name is its own. Answers the balls written.
long WriteBgaList(const std::string& FileName, int First, int Rows, int Side) {
    std::ofstream Out(FileName, std::ios::binary);
    Out << "BGA\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,"
           "DensityLevel,Rows,Columns,Nmax,PinCount,Pitch,Dmin,Dmax,Emin,Emax,D1ave,E1ave,Bnom,Amax,A1min,"
           "GridType,MatrixType,DepopulateBalls\n";
    static const char* Densities[] = {"N", "M", "L"};
    long Balls = 0;
    for (int I = First; I < First + Rows; ++I) {
        const int Lines = std::max(3, Side - I % 3);
        const double Pitch = I % 2 == 0 ? 1.0 : 0.8;
        const double Grid = (Lines - 1) * Pitch;
        const bool Staggered = I % 5 == 0;
        const bool Perimeter = !Staggered && I % 3 == 0;
        // The middle ninth: a third of the lines each way, by ball names.
        const int Cavity = Lines / 3;
        const int CavityFirst = (Lines - Cavity) / 2 + 1;
        int Count = Staggered ? (Lines * Lines + 1) / 2 : Lines * Lines;
        std::string Depopulate;
        if (Perimeter && Cavity > 0) {
            Count -= Cavity * Cavity;
            Depopulate = tessaly::BallName(CavityFirst, CavityFirst) + "-" +
                         tessaly::BallName(CavityFirst + Cavity - 1, CavityFirst + Cavity - 1);
        }
        Balls += Count;
        Out << "BGA-B" << I << ",,Acme,MPC" << I << ",QC" << I << ",Lib," << Densities[I % 3] << ',' << Lines
            << ',' << Lines << ',' << Lines * Lines << ',' << Count << ',' << Fixed(Pitch, 2) << ','
            << Fixed(Grid + 0.9, 2) << ',' << Fixed(Grid + 1.1, 2) << ',' << Fixed(Grid + 0.9, 2) << ','
            << Fixed(Grid + 1.1, 2) << ',' << Fixed(Grid, 2) << ',' << Fixed(Grid, 2) << ','
            << Fixed(Pitch * 0.5, 2) << ",1.60,0.25," << (Staggered ? 'S' : 'P') << ','
            << (Perimeter ? 'P' : 'F') << ',' << Depopulate << "\n";
    }
    return Balls;
}

// A list file holds at most 65,536 packages and a million values, so larger sizes come as several
// lists of 25,000 rows (one library each).
constexpr int cRowsPerList = 25000;

using TListWriter = void (*)(const std::string&, int, int);

std::vector<std::string> WriteLists(TListWriter AWriter, const std::string& AName, const fs::path& AFolder,
                                    int ARows) {
    std::vector<std::string> Lists;
    for (int First = 0; First < ARows; First += cRowsPerList) {
        Lists.push_back(
            (AFolder / (AName + std::to_string(ARows) + "-" + std::to_string(Lists.size() + 1) + ".csv"))
                .string());
        AWriter(Lists.back(), First, std::min(cRowsPerList, ARows - First));
        if (!fs::exists(Lists.back())) throw std::runtime_error("could not write " + Lists.back());
    }
    return Lists;
}

std::vector<std::string> WriteSoicLists(const fs::path& AFolder, int ARows) {
    return WriteLists(&WriteSoicList, "soic", AFolder, ARows);
}

std::vector<std::string> WriteVariedSoicLists(const fs::path& AFolder, int ARows) {
    return WriteLists(&WriteVariedSoicList, "soicvaried", AFolder, ARows);
}

std::vector<std::string> WriteQfnLists(const fs::path& AFolder, int ARows) {
    return WriteLists(&WriteQfnList, "qfn", AFolder, ARows);
}

std::vector<std::string> WriteQfpLists(const fs::path& AFolder, int ARows) {
    return WriteLists(&WriteQfpList, "qfp", AFolder, ARows);
}

std::vector<std::string> WriteChipLists(const fs::path& AFolder, int ARows) {
    return WriteLists(&WriteChipList, "chip", AFolder, ARows);
}

std::vector<std::string> WriteDipLists(const fs::path& AFolder, int ARows) {
    return WriteLists(&WriteDipList, "dip", AFolder, ARows);
}

// ABalls receives the balls of all the lists.
std::vector<std::string> WriteBgaLists(const fs::path& AFolder, int ARows, int ASide, long& ABalls) {
    std::vector<std::string> Lists;
    ABalls = 0;
    for (int First = 0; First < ARows; First += cRowsPerList) {
        Lists.push_back((AFolder / ("bga" + std::to_string(ARows) + "x" + std::to_string(ASide) + "-" +
                                    std::to_string(Lists.size() + 1) + ".csv"))
                            .string());
        ABalls += WriteBgaList(Lists.back(), First, std::min(cRowsPerList, ARows - First), ASide);
    }
    return Lists;
}

// The child: one batch over ALists into AOutput with the report; prints "<seconds> <cpu seconds>
// <footprints>".
int RunChild(const std::string& AOutput, const std::vector<std::string>& ALists) {
    tessaly::LoadVFSEntryPoints();
    const std::string Scratch = AOutput + "/host";
    fs::create_directories(Scratch);
    auto Client = std::make_shared<tessaly::hostimpl::THostClient>(
        tessaly::hostimpl::THostSettings{Scratch, std::string(TESSALY_SOURCE_DIR) + "/resources", Scratch});
    tessaly::SetHostClient(
        tessaly::host::HostRef<tessaly::host::IClient>(std::shared_ptr<tessaly::host::IClient>(Client)));
    tessaly::RegisterGeneratorControllerClasses();

    const double Cpu = CpuSeconds();
    const auto Start = std::chrono::steady_clock::now();
    const tessaly::TBatchRunSummary Summary = tessaly::GeneratePcbLibsFromFiles(
        ALists, AOutput + "/", true, false, tessaly::eNamingMethod_InputFile_FootprintName, nullptr, nullptr,
        nullptr, nullptr, false, false, false, "");
    const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - Start;
    const double CpuUsed = CpuSeconds() - Cpu;

    if (Summary.ReportFileName.empty() || Summary.PcbLibFiles.size() != ALists.size()) {
        std::cerr << "bench_batch: the run wrote " << Summary.PcbLibFiles.size() << " libraries and "
                  << (Summary.ReportFileName.empty() ? "no report" : "the report") << "\n";
        for (const auto& Line : Client->Messages()->Lines()) std::cerr << Line.ToText() << "\n";
        return 1;
    }
    std::cout << Elapsed.count() << ' ' << CpuUsed << ' ' << Summary.FootprintCount << std::endl;
    tessaly::SetHostClient(nullptr);
    return 0;
}

struct TChildResult {
    double Seconds = 0, CpuSeconds = 0;
    long Footprints = 0;
    long PeakKiB = 0;
};

bool RunInChild(const std::vector<std::string>& ALists, const std::string& AOutput, TChildResult& AResult) {
    int Pipe[2];
    if (pipe(Pipe) != 0) return false;
    const pid_t Child = fork();
    if (Child < 0) return false;
    if (Child == 0) {
        dup2(Pipe[1], STDOUT_FILENO);
        close(Pipe[0]);
        close(Pipe[1]);
        std::vector<char*> Arguments{const_cast<char*>("bench_batch"), const_cast<char*>("--child"),
                                     const_cast<char*>(AOutput.c_str())};
        for (const std::string& List : ALists) Arguments.push_back(const_cast<char*>(List.c_str()));
        Arguments.push_back(nullptr);
        execv("/proc/self/exe", Arguments.data());
        _exit(127);
    }
    close(Pipe[1]);
    std::string Text;
    char Buffer[256];
    for (ssize_t Count; (Count = read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Text.append(Buffer, Count);
    close(Pipe[0]);
    int Status = 0;
    rusage Usage{};
    if (wait4(Child, &Status, 0, &Usage) != Child || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        return false;
    AResult.PeakKiB = Usage.ru_maxrss;
    return std::sscanf(Text.c_str(), "%lf %lf %ld", &AResult.Seconds, &AResult.CpuSeconds,
                       &AResult.Footprints) == 3;
}

// Runs the batch over ALists once per iteration, each in its own child; sets the counters per footprint
// and the peak memory, and answers the mean time (wall clock and CPU) of a run, 0 when none ran.
std::pair<double, double> RunBatchBenchmark(benchmark::State& state, const fs::path& AFolder,
                                            const std::vector<std::string>& ALists) {
    TChildResult Last;
    double WallTotal = 0, CpuTotal = 0;
    for (auto _ : state) {
        const std::string Output = (AFolder / "out").string();
        fs::remove_all(Output);
        fs::create_directories(Output);
        TChildResult Result;
        if (!RunInChild(ALists, Output, Result)) {
            state.SkipWithError("the batch child failed");
            break;
        }
        state.SetIterationTime(Result.Seconds);
        WallTotal += Result.Seconds;
        CpuTotal += Result.CpuSeconds;
        if (Result.PeakKiB > Last.PeakKiB) Last.PeakKiB = Result.PeakKiB;
        Last.Footprints = Result.Footprints;
    }
    fs::remove_all(AFolder);
    if (state.iterations() == 0 || Last.Footprints == 0) return {0, 0};
    const double Runs = static_cast<double>(state.iterations());
    state.counters["footprints"] = static_cast<double>(Last.Footprints);
    state.counters["cpu_us_per_fp"] = CpuTotal / Runs / static_cast<double>(Last.Footprints) * 1e6;
    state.counters["us_per_fp"] = WallTotal / Runs / static_cast<double>(Last.Footprints) * 1e6;
    state.counters["peak_MB"] = static_cast<double>(Last.PeakKiB) / 1024.0;
    return {WallTotal / Runs, CpuTotal / Runs};
}

fs::path BenchFolder() {
    const fs::path Folder = fs::temp_directory_path() / ("tessaly-bench-batch-" + std::to_string(getpid()));
    fs::create_directories(Folder);
    return Folder;
}

void BatchWithReport(benchmark::State& state, std::vector<std::string> (*AWriteLists)(const fs::path&, int)) {
    const fs::path Folder = BenchFolder();
    RunBatchBenchmark(state, Folder, AWriteLists(Folder, static_cast<int>(state.range(0))));
}

void BM_SOICBatchWithReport(benchmark::State& state) { BatchWithReport(state, &WriteSoicLists); }

void BM_QFNBatchWithReport(benchmark::State& state) { BatchWithReport(state, &WriteQfnLists); }

void BM_QFPBatchWithReport(benchmark::State& state) { BatchWithReport(state, &WriteQfpLists); }

void BM_ChipBatchWithReport(benchmark::State& state) { BatchWithReport(state, &WriteChipLists); }

// Rows of BGAs of about Side x Side balls; the time per ball stays flat while the footprints grow.
void BM_BGABatchWithReport(benchmark::State& state) {
    const fs::path Folder = BenchFolder();
    long Balls = 0;
    const std::vector<std::string> Lists =
        WriteBgaLists(Folder, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), Balls);
    const auto [Wall, Cpu] = RunBatchBenchmark(state, Folder, Lists);
    if (Wall <= 0 || Balls == 0) return;
    state.counters["balls"] = static_cast<double>(Balls);
    state.counters["us_per_ball"] = Wall / static_cast<double>(Balls) * 1e6;
    state.counters["cpu_us_per_ball"] = Cpu / static_cast<double>(Balls) * 1e6;
}

// The checks of what a wizard preview draws, for a grid array of Side x Side balls at 0.8 mm: the
// footprint drawn once, its lands, silkscreen and outlines checked at each iteration, as the
// preview checks them at every change of a page.
void BM_BGAPreviewChecks(benchmark::State& state) {
    const int Side = static_cast<int>(state.range(0));
    const fs::path Folder = BenchFolder();
    const std::string Scratch = (Folder / "host").string();
    fs::create_directories(Scratch);
    auto Client = std::make_shared<tessaly::hostimpl::THostClient>(
        tessaly::hostimpl::THostSettings{Scratch, std::string(TESSALY_SOURCE_DIR) + "/resources", Scratch});
    Client->StartServer("PCB");
    tessaly::SetHostClient(
        tessaly::host::HostRef<tessaly::host::IClient>(std::shared_ptr<tessaly::host::IClient>(Client)));
    tessaly::RegisterGeneratorControllerClasses();
    {
        const double Grid = (Side - 1) * 0.8;
        tessaly::TPackage Row(1);
        for (const auto& [Column, Value] :
             std::vector<std::pair<std::string, std::string>>{{"DensityLevel", "N"},
                                                              {"Rows", std::to_string(Side)},
                                                              {"Columns", std::to_string(Side)},
                                                              {"Nmax", std::to_string(Side * Side)},
                                                              {"PinCount", std::to_string(Side * Side)},
                                                              {"Pitch", "0.80"},
                                                              {"Dmin", Fixed(Grid + 0.9, 2)},
                                                              {"Dmax", Fixed(Grid + 1.1, 2)},
                                                              {"Emin", Fixed(Grid + 0.9, 2)},
                                                              {"Emax", Fixed(Grid + 1.1, 2)},
                                                              {"D1ave", Fixed(Grid, 2)},
                                                              {"E1ave", Fixed(Grid, 2)},
                                                              {"Bnom", "0.40"},
                                                              {"Amax", "1.60"},
                                                              {"A1min", "0.25"},
                                                              {"GridType", "P"},
                                                              {"MatrixType", "F"}})
            Row.SetState_Value(Column, Value);
        const std::unique_ptr<tessaly::TGeneratorController> Controller =
            tessaly::CreateGeneratorController(nullptr, "BGA");
        tessaly::TFootprintGenerator& Generator = *Controller->Generator();
        if (!Controller->FillGeneratorFromPackage(nullptr, Row)) {
            state.SkipWithError("the grid array's row does not fill its generator");
        } else {
            Generator.CalculateEverything();
            const auto Server = tessaly::GetPcbServer();
            const auto Component = Server->CreatePCBLibComp();
            Generator.GenerateFootprintInPcbLibComponent(Component);
            const tessaly::TFootprintDefinition& Footprint = *Generator.FootprintDef();
            for (auto _ : state) {
                const tessaly::TDrawnFaults Faults =
                    tessaly::FindDrawnFaults(Component, tessaly::ToV7Layer(Footprint.CourtyardLayer),
                                             tessaly::ToV7Layer(Footprint.AssemblyLayer));
                benchmark::DoNotOptimize(Faults.Lands.PastCourtyard.data());
            }
            Server->DestroyPCBLibComp(Component);
        }
    }
    tessaly::SetHostClient(nullptr);
    std::error_code Error;
    fs::remove_all(Folder, Error);
}

}  // namespace

BENCHMARK(BM_SOICBatchWithReport)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_QFNBatchWithReport)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_QFPBatchWithReport)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ChipBatchWithReport)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_BGAPreviewChecks)->Arg(50)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_BGABatchWithReport)
    ->Args({200, 16})
    ->Args({200, 34})
    ->Args({200, 100})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "--child OUTPUT LIST..." runs one batch as the child does (for profiling it alone); "--lists ROWS
// FOLDER [soicvaried|qfn|qfp|chip|dip|bgaSIDE]" writes the generated SOIC (or SOIC over its whole range,
// QFN, QFP, chip, DIP, or BGA of about SIDE x SIDE balls) lists, for scripts/bench.sh.
int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--child")
        return RunChild(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--lists") {
        const std::string Family = argc == 5 ? argv[4] : "soic";
        const int Rows = std::atoi(argv[2]);
        std::error_code Error;
        fs::create_directories(argv[3], Error);
        std::vector<std::string> Lists;
        if (Family.rfind("bga", 0) == 0) {
            long Balls = 0;
            Lists = WriteBgaLists(argv[3], Rows, std::atoi(Family.c_str() + 3), Balls);
        } else {
            const auto Writer = Family == "qfn"          ? WriteQfnLists
                                : Family == "qfp"        ? WriteQfpLists
                                : Family == "chip"       ? WriteChipLists
                                : Family == "dip"        ? WriteDipLists
                                : Family == "soicvaried" ? WriteVariedSoicLists
                                                         : WriteSoicLists;
            Lists = Writer(argv[3], Rows);
        }
        for (const std::string& List : Lists) std::cout << List << "\n";
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
