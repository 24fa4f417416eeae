// A tiny family for the batch tests: a generator that draws one pad of a width read from the row,
// and its controller. Its calculation names and describes the footprint, so that a test can tell
// the calculated texts from the batch's.
#pragma once

#include <memory>
#include <string>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/base/NumberText.h"
#include "host/api/HostApi.h"

namespace tessaly::test {

inline constexpr char cCalculatedName[] = "TEST-CALC";
inline constexpr char cCalculatedDescription[] = "Calculated description";
inline constexpr long double cStartPadWidth = 0.6L;

class TTestGenerator : public TFootprintGenerator {
public:
    explicit TTestGenerator(TStoreMode AStoreMode = eStoreMode_Batch)
        : TFootprintGenerator("TEST", {}, nullptr, false, std::make_unique<TPackageDefinition>(),
                              std::make_unique<TFootprintDefinition>(), AStoreMode) {
        SetSilkscreenEnabled(false);  // it draws no silkscreen
    }

    void CalculateEverything() override {
        CalculateFootprintName();
        SetDesc(cCalculatedDescription);
        AddComment("Calculated", 14);
    }
    void CalculateFootprintName() override { SetFootprint(cCalculatedName); }
    std::string GetGeneratorName() override { return "TEST"; }

    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override {
        host::HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, 0, 0, PadWidth, 0.4L, 0, "1", 0, Pad);
        // The ways a drawing refuses a footprint, each with its reason as the checks give it.
        if (Fail == "True") throw host::HostError("drawing failed");
        if (Fail == "Body")
            throw EFootprintNotDrawnError(Footprint(),
                                          TFieldText("its 3D body has no height").Columns({"Width"}));
        if (Fail == "Lands")
            throw ELandFaultError(Footprint(), {eLandFault_Overlap, "1", "2", "the top layer", 0.2L},
                                  {"Width", "", ""});
        if (Fail == "Values")
            throw EFootprintOutputError(FootprintNotDrawnText(Footprint(), "its values are invalid"));
    }

    long double PadWidth = cStartPadWidth;
    std::string Fail;  // how the drawing fails: "True", "Body", "Lands", "Values"; empty: it does not

protected:
    std::string GetModelParameters() override { return "Width=" + FloatToStr(PadWidth); }
};

// Reads "Width" (required) and "Fail" (optional, as text) after the common columns.
class TGeneratorController_Test : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SOIC; }

    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override {
        bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
        TTestGenerator& Generator = FamilyGenerator<TTestGenerator>();
        Result =
            APackage.GetState_ValueAsDouble(AMessageManager, "Width", Generator.PadWidth, true) && Result;
        APackage.GetState_ValueAsString(AMessageManager, "Fail", Generator.Fail, false);
        return Result;
    }

    TTestGenerator& TestGenerator() { return FamilyGenerator<TTestGenerator>(); }

protected:
    void CreateGenerator() override { FGenerator = std::make_unique<TTestGenerator>(); }
};

// A second family, to tell which class the factory made.
class TGeneratorController_Other : public TGeneratorController_Test {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_ChipArray; }
};

}  // namespace tessaly::test
