/*
 * Turns a footprint's component bodies into the modeler's export bodies and hands them to the
 * loaded 3D modeler, which writes one STEP file. It also asks the modeler for the plan-view boxes
 * of a body's STEP model so the host can draw it. Both paths reach the modeler through
 * LoadedModeler. Without a modeler, export fails with a message and outlines come back empty.
 * Lengths cross to the modeler in millimetres, converted from host coordinates by
 * CoordToMillimetres, and come back through cCoordPerMillimetre.
 */
#include "host/src/ModelExport.h"

#include <cmath>
#include <filesystem>
#include <numbers>

#include "host/src/HostSupport.h"
#include "host/src/ModelStore.h"
#include "host/src/ModelerLibrary.h"

namespace tessaly::hostimpl {

namespace {

// Host coordinates per millimetre: a mil is 0.0254 mm and holds 10000 coordinates. So 1 mm is
// about 393700.8 coordinates, and 1000000 coordinates (100 mil) are 2.54 mm.
constexpr double cCoordPerMillimetre = 10000 / 0.0254;

bool HasExtension(const std::string& FileName, const char* Extension) {
    return SameTextAscii(std::filesystem::path(FileName).extension().string(), Extension);
}

modeler::TExportBody ExportBody(TComponentBody& Body) {
    modeler::TExportBody Result;
    const std::shared_ptr<TModel>& Model = Body.ModelObject();
    Result.X = CoordToMillimetres(Body.Location().X);
    Result.Y = CoordToMillimetres(Body.Location().Y);
    Result.Colour = Body.GetBodyColor3D();
    // A body without a model, or with an extruded one, becomes a prism: its outline in
    // millimetres, raised from the standoff height to the overall height. Its rotation and LowestZ
    // stay as a default-made TExportBody holds them.
    if (!Model || Model->Data().Type == host::e3DModelType_Extruded) {
        Result.Kind = modeler::TExportBody::ePrism;
        for (const TPoint& P : Body.Outline())
            Result.Outline.emplace_back(CoordToMillimetres(P.X), CoordToMillimetres(P.Y));
        Result.Bottom = CoordToMillimetres(Body.GetStandoffHeight());
        Result.Top = CoordToMillimetres(Body.GetOverallHeight());
        return Result;
    }
    const TModelData& Data = Model->Data();
    Result.RotX = Data.RotationX;
    Result.RotY = Data.RotationY;
    Result.RotZ = Data.RotationZ;
    Result.LowestZ = CoordToMillimetres(Data.Dz);
    if (Data.Type == host::e3DModelType_Cylinder) {
        Result.Kind = modeler::TExportBody::eCylinder;
        Result.Radius = CoordToMillimetres(Data.Radius);
        Result.Height = CoordToMillimetres(Data.Height);
    } else {
        // Every other model type is written from a STEP file named by FileName. A packed copy,
        // when the body holds one, goes along as text. UnpackModel raises HostError when that copy
        // is damaged or too large, and the error passes to the caller.
        Result.Kind = modeler::TExportBody::eStepFile;
        Result.FileName = Data.FileName;
        // A library of format 1 names the file only.
        if (Data.Packed) Result.StepText = UnpackModel(*Data.Packed);
    }
    return Result;
}

}  // namespace

double CoordToMillimetres(int64_t Coord) { return static_cast<double>(Coord) / cCoordPerMillimetre; }

bool ExportFootprintModel(TLibComponent& Footprint, const std::string& FileName, TMessagesPanel& Messages) {
    const std::string path = NormalisePath(FileName);
    const std::string what =
        "Cannot export the 3D model of \"" + Footprint.GetState_Pattern() + "\" to \"" + path + "\": ";
    // Extensions are compared with SameTextAscii, so "model.STEP" passes as "model.step" does.
    if (HasExtension(path, ".x_t")) {
        Messages.AddHostLine("[Error]",
                             what +
                                 "Parasolid text files (.x_t) cannot be written, as no open writer of "
                                 "that format exists; choose a .step file",
                             path, cErrorImage);
        return false;
    }
    if (!HasExtension(path, ".step")) {
        Messages.AddHostLine("[Error]", what + "only .step files are written", path, cErrorImage);
        return false;
    }
    // A failure to find the modeler, to unpack a model or to write the file ends in one error line
    // naming the pattern and the file.
    try {
        const modeler::TModelerFunctions* functions = LoadedModeler();
        if (!functions) throw host::HostError(ModelerUnavailableText());
        std::vector<modeler::TExportBody> bodies;
        // Only component bodies are exported: pads, tracks and other primitives fail the cast and
        // are skipped.
        for (const auto& primitive : Footprint.Primitives())
            if (auto body = std::dynamic_pointer_cast<TComponentBody>(primitive))
                bodies.push_back(ExportBody(*body));
        functions->WriteBodiesStepFile(bodies, Footprint.GetState_Pattern(), path);
        return true;
    } catch (const std::exception& e) {
        Messages.AddHostLine("[Error]", what + e.what(), path, cErrorImage);
        return false;
    }
}

std::vector<std::vector<TPoint>> ModelPlanOutlines(TComponentBody& Body) {
    std::vector<std::vector<TPoint>> outlines;
    const std::shared_ptr<TModel>& model = Body.ModelObject();
    // Only generic models give outlines; a missing model or any other type answers empty.
    if (!model || model->Data().Type != host::e3DModelType_Generic) return outlines;
    const TModelData& data = model->Data();
    // The X and Y turns must be whole multiples of 360 degrees so the model lies flat: -360 and
    // 720 pass, 90 does not. fmod keeps the sign, and -0.0 compares equal to 0.
    if (std::fmod(data.RotationX, 360) != 0 || std::fmod(data.RotationY, 360) != 0) return outlines;
    const double turn = data.RotationZ * std::numbers::pi / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    // Maps a plan point in model millimetres to host coordinates: turned by RotationZ about the
    // body's location, then scaled and rounded. With RotationZ 90 (c 0, s 1), the point (1, 0) mm
    // becomes (0, 1) mm, which is Location plus (0, 393701).
    const auto at = [&](double X, double Y) {
        return TPoint{
            static_cast<TCoord>(std::lround(Body.Location().X + (X * c - Y * s) * cCoordPerMillimetre)),
            static_cast<TCoord>(std::lround(Body.Location().Y + (X * s + Y * c) * cCoordPerMillimetre))};
    };
    // Without the modeler a model is drawn as nothing, as a file that cannot be read.
    const modeler::TModelerFunctions* functions = LoadedModeler();
    if (!functions) return outlines;
    std::vector<modeler::TPlanRect> plan;
    // A packed copy is used before the file name; with neither, plan stays empty.
    if (data.Packed) {
        try {
            plan = functions->StepTextPlan(UnpackModel(*data.Packed));
        } catch (const host::HostError&) {
            // A damaged model is drawn as nothing, as a file that cannot be read.
        }
    } else if (!data.FileName.empty()) {
        plan = functions->StepFilePlan(data.FileName);
    }
    // Each box becomes four corners taken in turn around it, each placed through at(), so a turned
    // model gives a turned rectangle.
    for (const modeler::TPlanRect& r : plan)
        outlines.push_back({at(r.XMin, r.YMin), at(r.XMax, r.YMin), at(r.XMax, r.YMax), at(r.XMin, r.YMax)});
    return outlines;
}

}  // namespace tessaly::hostimpl
