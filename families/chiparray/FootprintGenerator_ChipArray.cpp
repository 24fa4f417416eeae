#include "families/chiparray/FootprintGenerator_ChipArray.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/FamilyChecks.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/NameFigures.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"

namespace tessaly {

using host::HostRef;

namespace {

// Captions after "ChipArray", and the instructions, in page order; the mechanical page comes before
// the silkscreen page.
constexpr std::array<TPageText, 9> cPageTexts = {{
    {"Package Dimensions", "Enter the required package values."},
    {"Package Pin Dimension", "Enter the required pin dimensions."},
    cPage_HeelSpacing,
    cPage_SolderFillets,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_MechanicalInformation,
    cPage_SilkscreenDimensions,
    cPage_FootprintDescription,
}};

}  // namespace

// ---- Creation ----

TFootprintGenerator_ChipArray::TFootprintGenerator_ChipArray(
    const std::string& ADefsPrefix, const HostRef<host::IExternalForm>& AModelPainter,
    TExternalFormComponent* AModelPainterComponent, bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPadShape(host::eRectangular);
    SetComponentBodyWidth(RoundUpToGrid(PackageDef()->Emax, 0.01L));
    SetComponentBodyLength(RoundUpToGrid(PackageDef()->Dmax, 0.01L));
    SetUpPages(cPageTexts, "ChipArray", "CAF-80P160X100-8N", "ChipArray", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_ChipArray::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_ChipArray::GetGeneratorName() { return "Chip Array"; }

std::string TFootprintGenerator_ChipArray::GetGeneratorDescription() { return "Chip Array"; }

std::string TFootprintGenerator_ChipArray::GetIncludedPackages() { return "Chip Array"; }

std::unique_ptr<QImage> TFootprintGenerator_ChipArray::GetState_PackageBitmap() {
    return LoadPackageBitmap("CHIPARRAY_PACKAGE_BITMAP");
}

// ---- Checks ----

// Two equal rows need an even count; wide end terminations two lands a row.
bool TFootprintGenerator_ChipArray::CheckPackageValues() {
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    const int32_t Least = Pkg.HullType() == htConvexS ? 4 : 2;
    if (Pkg.PinCount < Least || Pkg.PinCount > cMaxChipArrayPinCount || Pkg.PinCount % 2 != 0)
        Checks.Refuse(Pkg.PinCount, "PinCount");
    Checks.DrawableSize(FootprintDef()->Pref, "Pitch");
    return Checks.Passed();
}

bool TFootprintGenerator_ChipArray::CheckLandValues() {
    const TChipArrayFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.DrawableSize(Fp.X, "X");
    Checks.DrawableSize(Fp.Y, "Y");
    if (PackageDef()->HullType() == htConvexS) Checks.DrawableSize(Fp.X1, "X1");
    Checks.HostLengths({{"Z", Fp.Zmax}, {"C", Fp.Cref}});
    // The row's length too: the pitch times the lands of a row.
    if (!IsHostLength(Fp.Pref * (PackageDef()->PinCount / 2 - 1))) Checks.Refuse(Fp.Pref, "Pitch");
    return Checks.Passed();
}

// ---- Calculation ----

void TFootprintGenerator_ChipArray::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;
    Calc_DefaultTolerances();
    // From the base record's level, which this family leaves at 1: stored, used by nothing.
    Calc_CourtyardExcess();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    CalculateFootprintName();
    CalculateFootprintDescription();
    Calc_FootprintValues();
    Calc_ComponentBodyValues();
    FinishChain();
}

void TFootprintGenerator_ChipArray::Calc_CompTolerances() {
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    Fp.Etol = Pkg.Emax - Pkg.Emin;
    Fp.Btol = Pkg.Bmax - Pkg.Bmin;
    if (Pkg.HullType() == htConvexS) Fp.B1tol = Pkg.B1max - Pkg.B1min;
    Fp.Ltol = Pkg.Lmax - Pkg.Lmin;
    Fp.Stol = 2 * Fp.Ltol + Fp.Etol;
    Fp.Stolcrms = std::sqrt(2 * Fp.Ltol * Fp.Ltol + Fp.Etol * Fp.Etol);
}

void TFootprintGenerator_ChipArray::Calc_HeelSpacings() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateHeelSpacings) return;
    Fp.Smax = PackageDef()->Emax - 2 * PackageDef()->Lmin;
}

// Every land, outline and courtyard value at once, under the one switch.
void TFootprintGenerator_ChipArray::Calc_FootprintValues() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint) return;
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    const auto T = [&](long double Tolerance) { return ToleranceRMS(Tolerance, Pkg.F, Pkg.P); };
    Fp.Zmax = T(Fp.Etol) + 2 * Pkg.JTMin + Pkg.Emin;
    // The gap shapes Y only.
    const long double G = Fp.Smax - (Fp.Stol - Fp.Stolcrms) / 2 - 2 * Pkg.JHMin - T(Fp.Stolcrms);
    Fp.Y = RoundToGrid((Fp.Zmax - G) / 2, 0.05L);
    Fp.X = RoundToGrid(T(Fp.Btol) + 2 * Pkg.JSMin + Pkg.Bmin, 0.05L);
    if (Pkg.HullType() == htConvexS) Fp.X1 = RoundToGrid(T(Fp.B1tol) + 2 * Pkg.JSMin + Pkg.B1min, 0.05L);
    Fp.Cref = RoundToGrid(Fp.Zmax - Fp.Y, 0.1L);
    Calc_CourtyardValues();
}

void TFootprintGenerator_ChipArray::Calc_AssemblyValues() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundUpToGrid(PackageDef()->Emax, 0.01L);
    Fp.Bref = RoundUpToGrid(PackageDef()->Dmax, 0.01L);
}

// Lines along the rows beyond the terminations of the wide-ended shape would cross its end lands:
// none there. The ends across the rows only with the largest courtyard excess.
void TFootprintGenerator_ChipArray::Calc_SilkscreenValues() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen) return;
    if (PackageDef()->HullType() == htConvexS) {
        Fp.R1ref = 0;
        Fp.R2ref = 0;
        return;
    }
    Fp.R1ref = Fp.Aref;
    Fp.R2ref = Fp.Bref + 0.5L < 2 * PackageDef()->CYExcess + Fp.Bref ? Fp.Bref : 0;
}

// From the package's own courtyard excess.
void TFootprintGenerator_ChipArray::Calc_CourtyardValues() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard) return;
    const long double Excess = PackageDef()->CYExcess;
    Fp.V1ref = RoundToGrid(std::max(Fp.Aref, Fp.Zmax) + 2 * Excess, 0.01L);
    Fp.V2ref = RoundToGrid(2 * Excess + Fp.Bref, 0.01L);
}

void TFootprintGenerator_ChipArray::Calc_ComponentBodyValues() {
    if (!FootprintDef()->CalculateComponentBody) return;
    SetComponentBodyWidth(RoundUpToGrid(PackageDef()->Emax, 0.01L));
    SetComponentBodyLength(RoundUpToGrid(PackageDef()->Dmax, 0.01L));
}

// The figures are taken from the decimal values: the flat preset's mean sizes, a hair below 3.2
// and 1.6 in binary, give 320 and 160.
void TFootprintGenerator_ChipArray::CalculateFootprintName() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    const std::string Prefix = Pkg.HullType() == htFlat ? "CAF" : "CAC";
    Fp.Footprint = Prefix + "-" + IntToStr(DecimalHundredths(Fp.Pref)) + "P" +
                   IntToStr(DecimalHundredths(Mean(Pkg.Dmin, Pkg.Dmax))) + "X" +
                   IntToStr(DecimalHundredths(Mean(Pkg.Emin, Pkg.Emax))) + "-" + IntToStr(Pkg.PinCount) +
                   Pkg.DensityLevel;
}

// Two blanks after each comma that follows "mm".
void TFootprintGenerator_ChipArray::CalculateFootprintDescription() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    Fp.Description = Prefix() + ", " + Pkg.Package + ", " + IntToStr(Pkg.PinCount) + "-Leads, Pitch " +
                     FormatFixed(Fp.Pref, 2) + "mm,  Body " + FormatFixed(Mean(Pkg.Dmin, Pkg.Dmax), 2) + "x" +
                     FormatFixed(Mean(Pkg.Emin, Pkg.Emax), 2) + "mm,  " +
                     std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevelID())]);
}

// ---- Drawing ----

std::string TFootprintGenerator_ChipArray::GetModelParameters() {
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    const TChipArrayFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Integer(cStepParameter_HullSideType, Pkg.HullType())
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadWidth1, Mean(Pkg.B1min, Pkg.B1max))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadThickness, 0.05L)
        .Length(cStepParameter_Pitch, Fp.Pref)
        .Integer(cStepParameter_PinCount, Pkg.PinCount)
        .Str();
}

// Down the first row from pin 1; up the second, so that pin N faces pin 1.
long double TFootprintGenerator_ChipArray::LandY(int32_t Position) const {
    const int32_t N = PackageDef()->PinCount;
    const int32_t H = N / 2;
    const long double Pitch = FootprintDef()->Pref;
    return Position <= H ? -(Position - 1) * Pitch : -(N - Position) * Pitch;
}

std::vector<TPoint2f> TFootprintGenerator_ChipArray::HullOutline(
    const HostRef<host::IPCB_LibComponent>& Component, const TOutline& Box, bool Draw) {
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    const TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const bool Drawn = Draw && Fp.AssemblyEnabled;
    const auto Track = [&](long double X1, long double Y1, long double X2, long double Y2) {
        if (Drawn) CreateTrackInComponent(Component, Fp.AssemblyLayer, X1, Y1, X2, Y2, Fp.AssemblyWidth);
    };
    const long double L = Box.Left, R = Box.Right, T = Box.Top, B = Box.Bottom;
    const long double Lm = Pkg.Lmax;
    const long double Li = L + Lm, Ri = R - Lm;
    const long double Radius = Pkg.Bmax / 2;
    const long double B1 = Pkg.B1max;
    const int32_t N = Pkg.PinCount;
    const int32_t H = N / 2;
    std::vector<TPoint2f> Points;
    const auto Point = [&](long double X, long double Y) { Points.push_back(Point2f(X, Y)); };

    // One block of a convex termination on the side at Outer, the body's side at Inner, centred on
    // Y; the body's side runs down to it from C, which then moves below it.
    const auto Block = [&](long double Outer, long double Inner, long double Y, long double& C) {
        Track(Inner, C, Inner, Y + Radius);
        Track(Outer, Y + Radius, Inner, Y + Radius);
        Track(Outer, Y + Radius, Outer, Y - Radius);
        Track(Outer, Y - Radius, Inner, Y - Radius);
        C = Y - Radius;
    };

    switch (Pkg.HullType()) {
        case htFlat:
            if (Drawn) CreateRectangleInComponent(Component, Fp.AssemblyLayer, L, T, R, B, Fp.AssemblyWidth);
            Point(L, T);
            Point(R, T);
            Point(R, B);
            Point(L, B);
            break;
        case htConcave: {
            // Half circles cut into the body at each termination.
            Track(L, T, R, T);
            long double C = T;
            for (int32_t I = 1; I <= H; ++I) {
                const long double Y = LandY(I);
                if (Drawn)
                    CreateArcInComponent(Component, Fp.AssemblyLayer, L, Y, Radius, -90, 90,
                                         Fp.AssemblyWidth);
                Track(L, C, L, Y + Radius);
                C = Y - Radius;
            }
            Track(L, C, L, B);
            Track(L, B, R, B);
            C = T;
            for (int32_t I = N; I >= H + 1; --I) {
                const long double Y = LandY(I);
                if (Drawn)
                    CreateArcInComponent(Component, Fp.AssemblyLayer, R, Y, Radius, 90, -90,
                                         Fp.AssemblyWidth);
                Track(R, C, R, Y + Radius);
                C = Y - Radius;
            }
            Track(R, C, R, B);
            Point(L, B);
            Point(R, B);
            Point(R, T);
            Point(L, T);
            break;
        }
        case htConvexE: {
            Track(Li, T, Ri, T);
            long double C = T;
            for (int32_t I = 1; I <= H; ++I) Block(L, Li, LandY(I), C);
            Track(Li, C, Li, B);
            Track(Li, B, Ri, B);
            C = T;
            for (int32_t I = N; I >= H + 1; --I) Block(R, Ri, LandY(I), C);
            Track(Ri, C, Ri, B);
            for (int32_t I = 1; I <= H; ++I) {
                const long double Y = LandY(I);
                Point(Li, Y + Radius);
                Point(L, Y + Radius);
                Point(L, Y - Radius);
                Point(Li, Y - Radius);
            }
            Point(Li, B);
            Point(Ri, B);
            for (int32_t I = H + 1; I <= N; ++I) {
                const long double Y = LandY(I);
                Point(Ri, Y - Radius);
                Point(R, Y - Radius);
                Point(R, Y + Radius);
                Point(Ri, Y + Radius);
            }
            Point(Ri, T);
            Point(Li, T);
            break;
        }
        case htConvexS: {
            // The end blocks B1 high, flush with the ends of the body.
            Track(L, T, R, T);
            Track(L, T, L, T - B1);
            Track(L, T - B1, Li, T - B1);
            long double C = T - B1;
            for (int32_t I = 2; I <= H - 1; ++I) Block(L, Li, LandY(I), C);
            Track(Li, C, Li, B + B1);
            Track(L, B + B1, Li, B + B1);
            Track(L, B + B1, L, B);
            Track(L, B, R, B);
            Track(R, T, R, T - B1);
            Track(R, T - B1, Ri, T - B1);
            C = T - B1;
            for (int32_t I = N - 1; I >= H + 2; --I) Block(R, Ri, LandY(I), C);
            Track(Ri, C, Ri, B + B1);
            Track(R, B + B1, Ri, B + B1);
            Track(R, B + B1, R, B);
            Point(L, T);
            Point(L, T - B1);
            Point(Li, T - B1);
            for (int32_t I = 2; I <= H - 1; ++I) {
                const long double Y = LandY(I);
                Point(Li, Y + Radius);
                Point(L, Y + Radius);
                Point(L, Y - Radius);
                Point(Li, Y - Radius);
            }
            // The corners come twice, and the first point again at the end, as the outline is traced.
            Point(Li, B + B1);
            Point(L, B + B1);
            Point(L, B);
            Point(L, B);
            Point(R, B);
            Point(R, B);
            Point(R, B);
            Point(R, B + B1);
            Point(Ri, B + B1);
            for (int32_t I = H + 2; I <= N - 1; ++I) {
                const long double Y = LandY(I);
                Point(Ri, Y - Radius);
                Point(R, Y - Radius);
                Point(R, Y + Radius);
                Point(Ri, Y + Radius);
            }
            Point(Ri, T - B1);
            Point(Ri, T - B1);
            Point(R, T - B1);
            Point(R, T);
            Point(R, T);
            Point(L, T);
            break;
        }
    }
    return Points;
}

void TFootprintGenerator_ChipArray::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    const TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const int32_t N = Pkg.PinCount;
    const int32_t H = N / 2;
    const long double Pitch = Fp.Pref;
    const long double RowLength = (H - 1) * Pitch;
    const long double C = Fp.Cref;
    SetSilkscreenWidth(Fp.LineWidth);
    const long double SW = Fp.LineWidth;
    const long double OX = C / 2;
    const long double OY = -RowLength / 2;
    SetOriginX(OX);
    SetOriginY(OY);
    const bool WideEnds = Pkg.HullType() == htConvexS;
    // The assembly outline spans the two rows' centres across and the assembly length along them.
    const TOutline Assembly{0, OY + Fp.Bref / 2, C, OY - Fp.Bref / 2};

    // ---- Lands ----
    HostRef<host::IPCB_Pad> Pad;
    const auto Land = [&](int32_t Position, long double X, long double Y, long double Width) {
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, X, Y, Width, Fp.Y, 90,
                             IntToStr(GetPinNumber(Position)), 0, Pad);
    };
    const long double EndTop = Assembly.Top - Pkg.B1max / 2;
    const long double EndBottom = Assembly.Bottom + Pkg.B1max / 2;
    if (WideEnds) {
        Land(1, 0, EndTop, Fp.X1);
        Land(H, 0, EndBottom, Fp.X1);
    }
    for (int32_t I = WideEnds ? 2 : 1; I <= (WideEnds ? H - 1 : H); ++I) Land(I, 0, LandY(I), Fp.X);
    if (WideEnds) {
        Land(N, C, EndTop, Fp.X1);
        Land(H + 1, C, EndBottom, Fp.X1);
    }
    for (int32_t I = WideEnds ? N - 1 : N; I >= (WideEnds ? H + 2 : H + 1); --I) Land(I, C, LandY(I), Fp.X);

    // ---- Silkscreen ----
    const int32_t Pin1 = GetPin1Location(N);
    if (Fp.SilkscreenEnabled) {
        const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
        const auto Track = [&](long double X1, long double Y1, long double X2, long double Y2) {
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, SW);
        };
        if (Fp.R1ref > 0 && Fp.R2ref > 0) {
            // Corner stubs along the rows, 0.3 short of the end lands.
            const long double Stub = Fp.R2ref / 2 - Fp.X / 2 - RowLength / 2 - SW / 2 - 0.3L;
            if (Stub > 0) {
                Track(S.Left, S.Top, S.Left, S.Top - Stub);
                Track(S.Left, S.Bottom, S.Left, S.Bottom + Stub);
                Track(S.Right, S.Top, S.Right, S.Top - Stub);
                Track(S.Right, S.Bottom, S.Right, S.Bottom + Stub);
            }
            if (Fp.R2ref / 2 - Fp.Y / 2 - RowLength / 2 - SW / 2 - 0.3L > 0) {
                Track(S.Left, S.Top, S.Right, S.Top);
                Track(S.Left, S.Bottom, S.Right, S.Bottom);
            }
        }
        // The dot off the outer corner of the pin's land (by the outline's corner when there are
        // ends across the rows), the gap away from it.
        long double Radius, DotWidth, Gap;
        GetPin1DotDimensions(Radius, DotWidth, Gap, true);
        const long double K = Gap + Radius + DotWidth / 2;
        const long double D = std::sqrt(K * K / 2);
        const long double Beside = SW / 2 + K;
        long double DotX, DotY;
        if (Fp.R2ref != 0) {
            DotX = S.Left - Beside;
            DotY = S.Top;
        } else if (WideEnds) {
            DotX = -(Fp.Y / 2 + D);
            DotY = EndTop + Fp.X1 / 2 + D;
        } else {
            DotX = -(Fp.Y / 2 + D);
            DotY = Fp.X / 2 + D;
        }
        if (Pin1 > 1 && Pin1 < H) {
            DotX = -Fp.Y / 2 - K;
            DotY = LandY(Pin1);
        } else if (Pin1 == H && H > 1) {
            DotY = Fp.R2ref != 0 ? S.Bottom : -Fp.X / 2 - (Pin1 - 1) * Pitch - D;
        } else if (Pin1 == N) {
            DotX = Fp.R2ref != 0 ? S.Right + Beside : D + Fp.Y / 2 + C;
        } else if (Pin1 == H + 1) {
            if (Fp.R2ref != 0) {
                DotX = S.Right + Beside;
                DotY = S.Bottom;
            } else {
                DotX = D + Fp.Y / 2 + C;
                DotY = -Fp.X / 2 - (N - Pin1) * Pitch - D;
            }
        } else if (Pin1 > H + 1 && Pin1 < N) {
            DotX = Fp.Y / 2 + C + K;
            DotY = LandY(Pin1);
        }
        CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, Radius, 0, 360, DotWidth);
    }

    DrawCentredCourtyard(PcbComp, Fp, OX, OY);

    // ---- Outlines: the assembly drawn, the body's collected ----
    HullOutline(PcbComp, Assembly, true);
    const std::vector<TPoint2f> Body =
        HullOutline(PcbComp, CentredOutline(OX, OY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength), false);
    DrawComponentBodyOverOutline(*this, PcbComp, OX, OY, Body, Pkg.Amin, Pkg.Amax);
}

void TFootprintGenerator_ChipArray::AdoptPackageValues() { FootprintDef()->SetMaxHeight(PackageDef()->Amax); }

}  // namespace tessaly
