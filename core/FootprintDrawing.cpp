/*
 * Turns footprint-record values into host primitives for shapes centred on a reference point.
 * CentredOutline gives the rectangle sides from which the track, courtyard, assembly and box-body
 * helpers draw. The body helpers form one chain: DrawCentredComponentBody builds a four-corner
 * outline, and DrawComponentBodyOverOutline tries DrawStepModelBody first and extrudes the outline
 * only when no model body was placed. The courtyard, assembly and body helpers each check their
 * own switch in the footprint record before drawing anything.
 */
#include "core/FootprintDrawing.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/ComponentBodies.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintPrimitives.h"
#include "core/Geometry.h"

namespace tessaly {

using host::HostRef;

TOutline CentredOutline(long double CX, long double CY, long double Width, long double Length) {
    // Half the width goes each way in x and half the length each way in y, with Top above the
    // centre. Example: centre (1, 2), Width 4 and Length 6 give Left -1, Top 5, Right 3, Bottom
    // -1.
    return {CX - Width / 2, CY + Length / 2, CX + Width / 2, CY - Length / 2};
}

void CreateOutlineTracksInComponent(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                                    const TOutline& Outline, long double Width) {
    const TOutline& O = Outline;
    // Each side runs corner to corner, so the four tracks meet at the rectangle's corners.
    CreateTrackInComponent(Component, Layer, O.Left, O.Top, O.Right, O.Top, Width);
    CreateTrackInComponent(Component, Layer, O.Left, O.Bottom, O.Right, O.Bottom, Width);
    CreateTrackInComponent(Component, Layer, O.Left, O.Top, O.Left, O.Bottom, Width);
    CreateTrackInComponent(Component, Layer, O.Right, O.Top, O.Right, O.Bottom, Width);
}

void CreateSideCornerStubsInComponent(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                                      const TOutline& Outline, long double Length, long double Width) {
    // Written as not-above so that a NaN length draws nothing, as zero or a negative length does.
    if (!(Length > 0)) return;
    const TOutline& O = Outline;
    // Top stubs run down by Length and bottom stubs up by Length, each starting at its corner on a
    // vertical side.
    CreateTrackInComponent(Component, Layer, O.Left, O.Top, O.Left, O.Top - Length, Width);
    CreateTrackInComponent(Component, Layer, O.Left, O.Bottom, O.Left, O.Bottom + Length, Width);
    CreateTrackInComponent(Component, Layer, O.Right, O.Top, O.Right, O.Top - Length, Width);
    CreateTrackInComponent(Component, Layer, O.Right, O.Bottom, O.Right, O.Bottom + Length, Width);
}

void DrawCentredCourtyard(const HostRef<host::IPCB_LibComponent>& Component,
                          const TFootprintDefinition& Footprint, long double CX, long double CY) {
    if (!Footprint.CourtyardEnabled) return;
    // V1ref is the x extent and V2ref the y extent, because CentredOutline takes width before
    // length.
    const TOutline V = CentredOutline(CX, CY, Footprint.V1ref, Footprint.V2ref);
    CreateRectangleInComponent(Component, Footprint.CourtyardLayer, V.Left, V.Top, V.Right, V.Bottom,
                               Footprint.CourtyardWidth);
    // The centre cross goes on the courtyard layer at (CX, CY).
    CreateCrossInComponent(Component, Footprint.CourtyardLayer, CX, CY, 1.0L, 0.1L);
}

void DrawCentredAssemblyOutline(const HostRef<host::IPCB_LibComponent>& Component,
                                const TFootprintDefinition& Footprint, long double CX, long double CY,
                                long double Width, long double Length) {
    if (!Footprint.AssemblyEnabled) return;
    const TOutline A = CentredOutline(CX, CY, Width, Length);
    CreateRectangleInComponent(Component, Footprint.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom,
                               Footprint.AssemblyWidth);
}

bool DrawStepModelBody(TFootprintGenerator& Generator, const HostRef<host::IPCB_LibComponent>& Component,
                       long double CX, long double CY) {
    const TFootprintDefinition& Fp = *Generator.FootprintDef();
    // Without the record's STEP switch, no model is made or requested, and the caller draws its
    // own body.
    if (!Fp.ComponentBodySTEPEnabled) return false;
    // A check of the lands of refused values asks the modeler for nothing: a model of them is of
    // no use, slow to make, and its failure would remove the model of the footprint's name.
    if (const TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
        Family != nullptr && Family->CheckingLands())
        return false;
    // An empty file name, or a path that does not exist, gives false without any attempt to load.
    // Otherwise the answer is the host's, with the centre narrowed to double for the call.
    const std::string ModelFile = Generator.GenerateStepModel();
    // The error_code overload of exists reports a failing check as false instead of throwing.
    std::error_code Error;
    // A model that does not load leaves no body: the family's own stands alone.
    return !ModelFile.empty() && std::filesystem::exists(ModelFile, Error) &&
           CreateModelBodyInComponent(Component, host::eBoardSide_Top, Fp.ComponentBodyLayer,
                                      static_cast<double>(CX), static_cast<double>(CY), 0, 0, 0, 0,
                                      ModelFile);
}

void DrawComponentBodyOverOutline(TFootprintGenerator& Generator,
                                  const HostRef<host::IPCB_LibComponent>& Component, long double CX,
                                  long double CY, const std::vector<TPoint2f>& Outline,
                                  long double StandoffHeight, long double Height) {
    const TFootprintDefinition& Fp = *Generator.FootprintDef();
    // The body switch gates both the model and the extrusion; the STEP switch alone decides
    // whether the model is tried first.
    if (!Fp.ComponentBodyEnabled) return;
    if (DrawStepModelBody(Generator, Component, CX, CY)) return;
    // Reached only when no model body stands: the outline is extruded on the top side from
    // StandoffHeight to Height.
    CreateExtrudedBodyInComponent(Component, Outline, StandoffHeight, Height, host::eBoardSide_Top,
                                  Fp.ComponentBodyLayer, 0, 0, 0);
}

void DrawCentredComponentBody(TFootprintGenerator& Generator,
                              const HostRef<host::IPCB_LibComponent>& Component, long double CX,
                              long double CY, long double StandoffHeight, long double Height) {
    const TFootprintDefinition& Fp = *Generator.FootprintDef();
    // The body's width lies along x and its length along y, both taken from the record's
    // ComponentBody values.
    const TOutline B = CentredOutline(CX, CY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength);
    // The corners run left-top, left-bottom, right-bottom, right-top, going once around the box
    // for the extrusion.
    DrawComponentBodyOverOutline(Generator, Component, CX, CY,
                                 {Point2f(B.Left, B.Top), Point2f(B.Left, B.Bottom),
                                  Point2f(B.Right, B.Bottom), Point2f(B.Right, B.Top)},
                                 StandoffHeight, Height);
}

}  // namespace tessaly
