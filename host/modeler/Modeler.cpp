/*
 * Carries out the modeler's requests. A generator name picks the first family whose name matches
 * ignoring ASCII case, its builder turns the parsed parameters into a TPackageModel, and that
 * model is written as STEP. STEP files and texts are read back either as a summary or as plan
 * rectangles, one per part placement, which process-wide maps remember so that unchanged input is
 * not read again. Footprint bodies of three kinds are assembled into one model and written to one
 * file. Kernel steps run inside Guarded, so kernel failures reach callers as EModelerError.
 */
#include "host/modeler/Modeler.h"

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Bnd_Box.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gp_Ax1.hxx>
#include <map>
#include <numbers>
#include <system_error>

#include "host/modeler/FamilyModels.h"
#include "host/modeler/StepFiles.h"

namespace tessaly::modeler {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

bool SameNameAscii(const std::string& A, const std::string& B) {
    // Lengths are compared first so std::equal never reads past B; bytes pass through unsigned
    // char because std::tolower is undefined for other negative values.
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::tolower(static_cast<unsigned char>(X)) ==
                      std::tolower(static_cast<unsigned char>(Y));
           });
}

// Runs Work, turning the kernel's own failures into modeler errors with Context.
template <class TWork>
auto Guarded(const std::string& Context, TWork Work) {
    // Only Standard_Failure is caught: an EModelerError thrown by Work passes through without
    // Context. The kernel's text is added in brackets only when not empty.
    try {
        return Work();
    } catch (const Standard_Failure& Failure) {
        const char* Text = Failure.GetMessageString();
        throw EModelerError(Context + ": the kernel failed" +
                            (Text && *Text ? std::string(" (") + Text + ")" : ""));
    }
}

void Include(Bnd_Box& Box, const TopoDS_Shape& Shape, const gp_Trsf& Placement) {
    // The shape is moved to its placement and bounded from its exact geometry, without
    // triangulation or shape tolerances.
    BRepBndLib::AddOptimal(Shape.Moved(TopLoc_Location(Placement)), Box, false, false);
}

TExtent ExtentOf(const Bnd_Box& Box) {
    TExtent Extent;
    if (Box.IsVoid()) return Extent;
    Box.Get(Extent.XMin, Extent.YMin, Extent.ZMin, Extent.XMax, Extent.YMax, Extent.ZMax);
    return Extent;
}

// ---- The plan cache of model files ----

struct TPlanEntry {
    // Size and write time when the plan was taken; a lookup uses the plan only while both still
    // match.
    std::uintmax_t Size = 0;
    fs::file_time_type Time;
    std::vector<TPlanRect> Rects;
};

std::map<std::string, TPlanEntry>& PlanCache() {
    // Keyed by the absolute, lexically normalised path, so spellings such as a/./b and a/b share
    // an entry.
    static std::map<std::string, TPlanEntry> Cache;
    return Cache;
}

// Plans of STEP texts by their hash and size.
std::map<std::pair<size_t, size_t>, std::vector<TPlanRect>>& TextPlanCache() {
    static std::map<std::pair<size_t, size_t>, std::vector<TPlanRect>> Cache;
    return Cache;
}

std::vector<TPlanRect> PlanOf(const TPackageModel& Model) {
    // One rectangle per placement, not per part: the x-y sides of the placed shape's bounding box.
    std::vector<TPlanRect> Rects;
    for (const TModelPart& Part : Model.Parts)
        for (const gp_Trsf& Placement : Part.Placements) {
            Bnd_Box Box;
            Include(Box, Part.Shape, Placement);
            const TExtent E = ExtentOf(Box);
            Rects.push_back({E.XMin, E.YMin, E.XMax, E.YMax});
        }
    return Rects;
}

void RememberPlan(const std::string& FileName, std::vector<TPlanRect> Rects) {
    std::error_code Error;
    TPlanEntry Entry;
    // A file that cannot be measured is not cached, and no error is raised.
    Entry.Size = fs::file_size(FileName, Error);
    if (Error) return;
    Entry.Time = fs::last_write_time(FileName, Error);
    if (Error) return;
    Entry.Rects = std::move(Rects);
    // A long session draws many models; the oldest entries are not worth keeping.
    if (PlanCache().size() > 1000) PlanCache().clear();
    PlanCache()[fs::absolute(FileName, Error).lexically_normal().string()] = std::move(Entry);
}

// The schema line of a STEP file's header, read as text.
std::string FileSchema(const std::string& FileName) {
    std::ifstream File(FileName, std::ios::binary);
    // Only the first 8192 bytes are searched; gcount trims the buffer to what was read, so a short
    // or missing file just finds nothing.
    std::string Head(8192, '\0');
    File.read(Head.data(), static_cast<std::streamsize>(Head.size()));
    Head.resize(static_cast<size_t>(File.gcount()));
    const size_t At = Head.find("FILE_SCHEMA");
    if (At == std::string::npos) return "";
    // The text between the first two single quotes after FILE_SCHEMA: FILE_SCHEMA(('X')) gives X;
    // no keyword or no closing quote gives "".
    const size_t Open = Head.find('\'', At);
    const size_t Close = Open == std::string::npos ? Open : Head.find('\'', Open + 1);
    return Close == std::string::npos ? "" : Head.substr(Open + 1, Close - Open - 1);
}

gp_Trsf Rotation(double RotX, double RotY, double RotZ) {
    const double Degree = std::numbers::pi / 180;
    gp_Trsf X, Y, Z;
    X.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), RotX * Degree);
    Y.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), RotY * Degree);
    Z.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), RotZ * Degree);
    // The right-hand factor acts first: the turn about x, then y, then z, all about axes through
    // the origin.
    return Z * Y * X;
}

TColour ColourOf(int Value) {
    // Low byte red, next green, third blue, each scaled to 0..1; e.g. 255 gives (1, 0, 0).
    return {(Value & 0xFF) / 255.0, ((Value >> 8) & 0xFF) / 255.0, ((Value >> 16) & 0xFF) / 255.0};
}

// Every placement of Parts turned by Turn, then moved so that the lowest point is at LowestZ and
// the plan extent's lower-left corner (when Corner) or the origin (otherwise) is at (X, Y).
void PlaceParts(std::vector<TModelPart>& Parts, const gp_Trsf& Turn, double X, double Y, double LowestZ,
                bool Corner) {
    Bnd_Box Box;
    for (TModelPart& Part : Parts)
        for (gp_Trsf& Placement : Part.Placements) {
            // Turn acts after each part's own placement, and the box is taken of the turned parts.
            Placement = Turn * Placement;
            Include(Box, Part.Shape, Placement);
        }
    const TExtent E = ExtentOf(Box);
    // The lowest point always lands on LowestZ; with Corner the box's lower-left corner moves to
    // (X, Y), otherwise the turned origin moves by (X, Y).
    const gp_Trsf Move = Moved(Corner ? X - E.XMin : X, Corner ? Y - E.YMin : Y, LowestZ - E.ZMin);
    for (TModelPart& Part : Parts)
        for (gp_Trsf& Placement : Part.Placements) Placement = Move * Placement;
}

}  // namespace

const std::vector<std::string>& ModelGeneratorNames() {
    static const std::vector<std::string> Names = [] {
        std::vector<std::string> Result;
        for (const TFamilyModel& Family : FamilyModels()) Result.push_back(Family.GeneratorName);
        return Result;
    }();
    return Names;
}

bool IsModelGenerator(const std::string& GeneratorName) {
    for (const std::string& Name : ModelGeneratorNames())
        if (SameNameAscii(Name, GeneratorName)) return true;
    return false;
}

TPackageModel BuildPackageModel(const std::string& GeneratorName, const std::string& Parameters) {
    // The kernel is initialised before the parameters are parsed and the builder runs.
    for (const TFamilyModel& Family : FamilyModels())
        if (SameNameAscii(Family.GeneratorName, GeneratorName)) {
            InitKernel();
            const TModelParameters Values(Parameters);
            // A builder's own EModelerError, naming its parameter, reaches the caller unchanged;
            // only kernel failures get this context.
            return Guarded("the model of " + Quoted(GeneratorName) + " could not be built",
                           [&] { return Family.Builder(Values); });
        }
    throw EModelerError("there is no model for the generator " + Quoted(GeneratorName));
}

void WriteStepModel(const std::string& GeneratorName, const std::string& Parameters,
                    const std::string& OutputFile) {
    const TPackageModel Model = BuildPackageModel(GeneratorName, Parameters);
    // The model is named after the output file's stem, or after the generator when the stem is
    // empty.
    const std::string Name = fs::path(OutputFile).stem().string();
    Guarded("the STEP file " + Quoted(OutputFile) + " could not be written",
            [&] { WriteModelStepFile(Model, Name.empty() ? GeneratorName : Name, OutputFile); });
    // The plan is cached under the file just written, so a later StepFilePlan of it needs no
    // reading.
    RememberPlan(OutputFile, Guarded("the STEP file " + Quoted(OutputFile) + " could not be measured",
                                     [&] { return PlanOf(Model); }));
}

TStepFileSummary ReadStepFileSummary(const std::string& FileName) {
    InitKernel();
    std::error_code Error;
    if (!fs::is_regular_file(FileName, Error))
        throw EModelerError("the STEP file " + Quoted(FileName) + " does not exist");
    return Guarded("the STEP file " + Quoted(FileName) + " could not be read", [&] {
        STEPControl_Reader Reader;
        if (Reader.ReadFile(FileName.c_str()) != IFSelect_RetDone)
            throw EModelerError("the file " + Quoted(FileName) + " is not a STEP file the kernel can read");
        Reader.TransferRoots();
        const TopoDS_Shape Shape = Reader.OneShape();
        TStepFileSummary Summary;
        Summary.Schema = FileSchema(FileName);
        // Valid only with a non-null shape, at least one solid and every solid passing the
        // kernel's check; the extent covers all solids.
        Summary.Valid = !Shape.IsNull();
        Bnd_Box Box;
        for (TopExp_Explorer Solids(Shape, TopAbs_SOLID); Solids.More(); Solids.Next()) {
            ++Summary.Solids;
            if (!BRepCheck_Analyzer(Solids.Current()).IsValid()) Summary.Valid = false;
            BRepBndLib::AddOptimal(Solids.Current(), Box, false, false);
        }
        Summary.Extent = ExtentOf(Box);
        if (Summary.Solids == 0) Summary.Valid = false;
        return Summary;
    });
}

std::vector<TPlanRect> StepFilePlan(const std::string& FileName) {
    std::error_code Error;
    // Any file-system error gives an empty plan; a cached plan is used only while size and write
    // time match.
    const std::string Key = fs::absolute(FileName, Error).lexically_normal().string();
    const std::uintmax_t Size = fs::file_size(FileName, Error);
    if (Error) return {};
    const fs::file_time_type Time = fs::last_write_time(FileName, Error);
    if (Error) return {};
    const auto Found = PlanCache().find(Key);
    if (Found != PlanCache().end() && Found->second.Size == Size && Found->second.Time == Time)
        return Found->second.Rects;
    // A file the kernel cannot read gives an empty plan and is not cached, so it is read again
    // next time.
    try {
        std::vector<TPlanRect> Rects = Guarded("", [&] { return PlanOf(ReadModelStepFile(FileName)); });
        RememberPlan(FileName, Rects);
        return Rects;
    } catch (const EModelerError&) {
        return {};
    }
}

std::vector<TPlanRect> StepTextPlan(const std::string& Text) {
    // Keyed by the text's hash together with its length; the text is read under the name "model".
    const std::pair<size_t, size_t> Key{std::hash<std::string>{}(Text), Text.size()};
    const auto Found = TextPlanCache().find(Key);
    if (Found != TextPlanCache().end()) return Found->second;
    try {
        std::vector<TPlanRect> Rects = Guarded("", [&] { return PlanOf(ReadModelStepText(Text, "model")); });
        if (TextPlanCache().size() > 1000) TextPlanCache().clear();
        TextPlanCache()[Key] = Rects;
        return Rects;
    } catch (const EModelerError&) {
        return {};
    }
}

void WriteBodiesStepFile(const std::vector<TExportBody>& Bodies, const std::string& Name,
                         const std::string& OutputFile) {
    if (Bodies.empty()) throw EModelerError("the footprint has no 3D body to write to " + Quoted(OutputFile));
    TPackageModel Model;
    int Number = 0;
    for (const TExportBody& Body : Bodies) {
        ++Number;
        const std::string Context = "3D body " + std::to_string(Number) + " of the footprint";
        // A body that fails stops the whole write, with a message naming its number from 1.
        Guarded(Context + " could not be built", [&] {
            switch (Body.Kind) {
                case TExportBody::ePrism: {
                    std::vector<TPoint2> Outline;
                    for (const auto& [X, Y] : Body.Outline) Outline.push_back({X, Y});
                    // PlanPrism may still reject the outline once repeated points are removed.
                    if (Outline.size() < 3 || Body.Top <= Body.Bottom)
                        throw EModelerError(Context + " has no outline or no height");
                    Model.Add("Body " + std::to_string(Number), PlanPrism(Outline, Body.Bottom, Body.Top),
                              ColourOf(Body.Colour));
                    break;
                }
                case TExportBody::eCylinder: {
                    if (Body.Radius <= 0 || Body.Height <= 0)
                        throw EModelerError(Context + " is a cylinder without radius or height");
                    std::vector<TModelPart> Parts = {{"Body " + std::to_string(Number),
                                                      ZCylinder(Body.Radius, 0, 0, 0, Body.Height),
                                                      ColourOf(Body.Colour),
                                                      {gp_Trsf()}}};
                    // Putting the box's lower-left corner at (X - Radius, Y - Radius) puts an
                    // untilted axis at (X, Y): Radius 1 at (5, 3) puts the corner at (4, 2).
                    PlaceParts(Parts, Rotation(Body.RotX, Body.RotY, Body.RotZ), Body.X - Body.Radius,
                               Body.Y - Body.Radius, Body.LowestZ, true);
                    Model.Parts.insert(Model.Parts.end(), Parts.begin(), Parts.end());
                    break;
                }
                case TExportBody::eStepFile: {
                    // Embedded STEP text is used when present, under FileName as its name;
                    // otherwise the file is read. The parts' own origin is moved to (X, Y).
                    std::vector<TModelPart> Parts =
                        Body.StepText.empty() ? ReadModelStepFile(Body.FileName).Parts
                                              : ReadModelStepText(Body.StepText, Body.FileName).Parts;
                    PlaceParts(Parts, Rotation(Body.RotX, Body.RotY, Body.RotZ), Body.X, Body.Y, Body.LowestZ,
                               false);
                    Model.Parts.insert(Model.Parts.end(), Parts.begin(), Parts.end());
                    break;
                }
            }
        });
    }
    Guarded("the STEP file " + Quoted(OutputFile) + " could not be written",
            [&] { WriteModelStepFile(Model, Name, OutputFile); });
}

}  // namespace tessaly::modeler

const tessaly::modeler::TModelerFunctions* TessalyModelerFunctions() {
    using namespace tessaly::modeler;
    // A static constant, so the pointer stays valid for the program's life; the order is generated
    // model, footprint bodies, file plan, text plan.
    static constexpr TModelerFunctions Functions{&WriteStepModel, &WriteBodiesStepFile, &StepFilePlan,
                                                 &StepTextPlan};
    return &Functions;
}
