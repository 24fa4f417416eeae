// The base of every family's footprint generator. A generator owns one package record and one
// footprint record, optionally the family's wizard pages, and knows how to calculate the footprint
// from the records and draw it into a PCB library. Its virtual operations are the contract between
// the front ends (the wizard and the batch) and the families.
//
// Lengths are millimetres as long double; host coordinates are 32-bit integers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Definitions_BaseTypes.h"
#include "core/FieldText.h"
#include "core/MessageManager.h"
#include "core/UiHooks.h"
#include "host/api/Pcb.h"
#include "host/api/PcbTypes.h"

class QImage;

namespace tessaly {

class TFamilyGeneratorBase;

// One wizard page of a generator.
struct TFrameInfo {
    TFrame* Frame = nullptr;  // null when the generator was created without pages
    std::string Caption;
    std::string Instructions;
};

// Where a generator's records start from and whether they are stored again.
enum TStoreMode : int32_t {
    // The wizard: the records are loaded from the options store under the generator's prefix when
    // it is created and stored there when it is destroyed with SaveValues set.
    eStoreMode_OptionsStore = 0,
    // The batch: the records start from the family's start values, and the options store is
    // neither read nor written (SaveValues has no effect), so every row starts alike and nothing
    // of a batch run reaches the wizard.
    eStoreMode_Batch = 1,
};

// The pads a footprint's name counts, as its family counts them: its leads, and its tab or thermal
// pad where the name counts one. Some leads it counts may be left out of the drawing by design
// (absent pins), and the drawing may add pads that the name does not count (power bars).
struct TNamedPads {
    int64_t Leads = 0;
    bool Pad = false;                    // a tab or thermal pad counted besides the leads
    int64_t LeftOut = 0;                 // of the leads, those not drawn
    int64_t Uncounted = 0;               // pads drawn besides
    std::string_view AbsentColumn = {};  // the column of the pins left out, named where it names any
    std::string_view Columns = {};       // the package list columns that give the count, comma-separated
    // What the name counts.
    int64_t Count() const { return Leads + (Pad ? 1 : 0); }
    // The pads drawn for it.
    int64_t Drawn() const { return Count() - LeftOut + Uncounted; }
};

// A package's pin list: the column that names the pins or leads the footprint leaves out
// ("AbsentPins", "TrimmedPins"), what it calls one ("pin", "lead"), and how many positions it names
// them among.
struct TPinList {
    int32_t Pins = 0;
    std::string_view Column;
    std::string_view Pin;
};

class TFootprintGenerator {
public:
    // The family hands over its two records, freshly created. Then, in this order: the drawing
    // defaults go into the footprint record, and the stored values (or, in batch mode, the start
    // values) replace them, so stored Enabled flags survive. CreateFrames is for the family: it
    // creates its pages only when it is set. Records that come ARecordsAtBatchStart (made by
    // NewBatchStartRecord, in batch mode) went through both steps already and are taken as they are.
    TFootprintGenerator(const std::string& ADefsPrefix,
                        const host::HostRef<host::IExternalForm>& AModelPainter,
                        TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                        std::unique_ptr<TPackageDefinition> APackageDef,
                        std::unique_ptr<TFootprintDefinition> AFootprintDef,
                        TStoreMode AStoreMode = eStoreMode_OptionsStore, bool ARecordsAtBatchStart = false);
    TFootprintGenerator(const TFootprintGenerator&) = delete;
    TFootprintGenerator& operator=(const TFootprintGenerator&) = delete;
    // Stores both records when SaveValues is set (not in batch mode). A failing store is not
    // allowed to escape a destructor; call ExportDefinitions first to see its failure.
    virtual ~TFootprintGenerator();

    // Stores both records now, when SaveValues is set and not in batch mode; the destructor then
    // stores nothing more. A failing host call raises the host's error.
    void ExportDefinitions();

    // ---- Properties ----
    bool SaveValues() const { return FSaveValues; }
    void SetSaveValues(bool Value) { FSaveValues = Value; }
    const std::string& Prefix() const { return FPrefix; }  // the family's footprint-name prefix
    void SetPrefix(const std::string& Value) { FPrefix = Value; }
    const std::string& DefsPrefix() const { return FDefsPrefix; }  // options-store key prefix
    void SetDefsPrefix(const std::string& Value) { FDefsPrefix = Value; }
    TStoreMode StoreMode() const { return FStoreMode; }
    TExternalFormComponent* ModelPainterComponent() const { return FModelPainterComponent; }
    const host::HostRef<host::IExternalForm>& ModelPainter() const { return FModelPainter; }
    TMessageManager* MessageManager() const { return FMessageManager; }
    long double OriginX() const { return FOriginX; }  // reference point, set by the family's drawing
    void SetOriginX(long double Value) { FOriginX = Value; }
    long double OriginY() const { return FOriginY; }
    void SetOriginY(long double Value) { FOriginY = Value; }

    // Forwarded to the footprint record's fields of the same names.
    const std::string& Footprint() const { return FFootprintDef->Footprint; }
    void SetFootprint(const std::string& Value) { FFootprintDef->Footprint = Value; }
    const std::string& Desc() const { return FFootprintDef->Description; }
    void SetDesc(const std::string& Value) { FFootprintDef->Description = Value; }
    TV6_Layer AssemblyLayer() const { return FFootprintDef->AssemblyLayer; }
    void SetAssemblyLayer(TV6_Layer Value) { FFootprintDef->AssemblyLayer = Value; }
    long double AssemblyWidth() const { return FFootprintDef->AssemblyWidth; }
    void SetAssemblyWidth(long double Value) { FFootprintDef->AssemblyWidth = Value; }
    bool AssemblyEnabled() const { return FFootprintDef->AssemblyEnabled; }
    void SetAssemblyEnabled(bool Value) { FFootprintDef->AssemblyEnabled = Value; }
    TV6_Layer CourtyardLayer() const { return FFootprintDef->CourtyardLayer; }
    void SetCourtyardLayer(TV6_Layer Value) { FFootprintDef->CourtyardLayer = Value; }
    long double CourtyardWidth() const { return FFootprintDef->CourtyardWidth; }
    void SetCourtyardWidth(long double Value) { FFootprintDef->CourtyardWidth = Value; }
    bool CourtyardEnabled() const { return FFootprintDef->CourtyardEnabled; }
    void SetCourtyardEnabled(bool Value) { FFootprintDef->CourtyardEnabled = Value; }
    long double SilkscreenWidth() const { return FFootprintDef->SilkscreenWidth; }
    void SetSilkscreenWidth(long double Value) { FFootprintDef->SilkscreenWidth = Value; }
    bool SilkscreenEnabled() const { return FFootprintDef->SilkscreenEnabled; }
    void SetSilkscreenEnabled(bool Value) { FFootprintDef->SilkscreenEnabled = Value; }
    bool ComponentBodyEnabled() const { return FFootprintDef->ComponentBodyEnabled; }
    void SetComponentBodyEnabled(bool Value) { FFootprintDef->ComponentBodyEnabled = Value; }
    bool ComponentBodySTEPEnabled() const { return FFootprintDef->ComponentBodySTEPEnabled; }
    void SetComponentBodySTEPEnabled(bool Value) { FFootprintDef->ComponentBodySTEPEnabled = Value; }
    long double ComponentBodyWidth() const { return FFootprintDef->ComponentBodyWidth; }
    void SetComponentBodyWidth(long double Value) { FFootprintDef->ComponentBodyWidth = Value; }
    long double ComponentBodyLength() const { return FFootprintDef->ComponentBodyLength; }
    void SetComponentBodyLength(long double Value) { FFootprintDef->ComponentBodyLength = Value; }
    TV6_Layer ComponentBodyLayer() const { return FFootprintDef->ComponentBodyLayer; }
    void SetComponentBodyLayer(TV6_Layer Value) { FFootprintDef->ComponentBodyLayer = Value; }
    host::TShape PadShape() const { return FFootprintDef->PadShape; }
    void SetPadShape(host::TShape Value) { FFootprintDef->PadShape = Value; }

    // ---- Virtual operations (base behaviour in the comments) ----

    // Nothing.
    virtual void CalculateEverything();
    // Footprint := empty.
    virtual void CalculateFootprintName();
    // Nothing: every family that is asked for a description overrides it.
    virtual void CalculateFootprintDescription();
    virtual std::string GetGeneratorName();  // the rest answer empty
    virtual std::string GetGeneratorDescription();
    virtual std::string GetIncludedPackages();
    virtual std::string GetIncludedPackagesAddendum();
    virtual int32_t GetFrameCount();                        // the length of FFrames (0 without pages)
    virtual TFrameInfo GetFrameInformation(int32_t Index);  // FFrames[Index], or an empty record
    // Reads the page into the records; false when the page does not parse. True here.
    virtual bool GetState_FrameControls(TFrame* AFrame);
    // Loads the page from the records. False here.
    virtual bool SetState_FrameControls(TFrame* AFrame);
    // Copies the family's fillet goals for the level into the package record. False here.
    virtual bool GetState_FilletValues(int32_t DensityLevel);
    // 0 gives 0.5, 2 gives 0.1, any other level 0.25 (mm).
    virtual long double GetCourtyardExcessForDensityLevel(int32_t DensityLevel);
    virtual std::string GetFrameCaption(int32_t Index);
    virtual std::string GetFrameInstructions(int32_t Index);
    // The page to show; a family may skip pages. NewPage here.
    virtual int32_t GetNewPageIndex(int32_t NewPage, int32_t OldPage);
    // The family's picture, owned by the caller; null here.
    virtual std::unique_ptr<QImage> GetState_PackageBitmap();
    // Nothing.
    virtual void Frame_DrawModel(TFrame* AFrame);
    // Nothing; every family draws its land pattern here.
    virtual void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp);
    // Creates one component in the library, lets the family draw into it and finishes it. The
    // common output path; not overridden.
    virtual host::HostRef<host::IPCB_LibComponent> GenerateFootprint(
        const host::HostRef<host::IPCB_Library>& DestinationPcbLib);
    virtual TPackageDefinition* PackageDef() const;
    virtual TFootprintDefinition* FootprintDef() const;
    // The generator as a family generator, or null: what a dynamic_cast answers, without its
    // search of the class tree on every row's checks.
    virtual TFamilyGeneratorBase* AsFamilyGenerator() { return nullptr; }

    // The STEP model file for the current footprint name and model parameters, made by the host's
    // modeler or kept from the last call with the same parameters; empty when there is none.
    // Defined with the modeler bridge (RunModeler.cpp).
    std::string GenerateStepModel();

    // ---- Pages, pins and messages ----

    // Scales each page, in page order, to the form's font; nothing when AForm is null.
    void ScaleFrames(TCustomForm* AForm);

    // The pin number of pad position APin (1-based): from the given pin order, else APin itself.
    int32_t GetPinNumber(int32_t APin) const;
    // The first position in 1..APinCount whose pin number is 1; 1 without a pin order or such a position.
    int32_t GetPin1Location(int32_t APinCount) const;
    // True when the decimal text of APin is one of the footprint record's absent pins.
    bool IsAbsentPin(int32_t APin) const;
    // The absent pins (a package's "AbsentPins" or "TrimmedPins", from a list, the options store
    // or a page) name pads by their pin numbers as exact text ("05" names no pin 5). Of the pads of
    // positions 1..APinCount, each named by GetPinNumber, how many the list leaves out.
    int32_t AbsentPadCount(int32_t APinCount) const;
    // The family's pin list, where it has one; none here. The drawing warns of its entries that
    // name no pad, and the chain refuses it where it leaves out every pin.
    virtual std::optional<TPinList> PinList() const { return std::nullopt; }
    // Warns of each entry of the pin list that names none of its pads and so counts for nothing,
    // naming its column, the entry and the package's count of pins ("pin", "lead"). A calculation
    // problem (code 13), so that the pages show it beside the drawing's own warnings; an empty
    // entry (a trailing comma) says nothing. Nothing without a pin list.
    void WarnAbsentPinsNamingNoPad();
    // The pin list leaves out every one of its pins: a footprint of none of them is no package's.
    bool PinListLeavesNoPin() const;

    // Links the message list that calculation messages go to; null unlinks. Not owned.
    void SetMessageManager(TMessageManager* AMessageManager) { FMessageManager = AMessageManager; }
    // While set, each warning of a calculation problem (cMessageID_CalculationProblem) reported is
    // also added to AInto, once: what a drawing told of what it drew, for the wizard's pages, which
    // have no list. Null stops it. Not owned.
    void SetWarningsTold(std::vector<TFieldText>* AInto) { FWarningsTold = AInto; }
    // Forward a calculation message to the linked list, unless the same kind, text and code is
    // already listed there (a family's chain may repeat a step). Dropped without a linked list.
    // A message that names fields keeps them as data (TFieldText) for the pages; the list gets its
    // text as a package list names them.
    void AddError(const TFieldText& AMessage, int32_t AMessageID);
    void AddWarning(const TFieldText& AMessage, int32_t AMessageID);
    void AddFatalError(const TFieldText& AMessage, int32_t AMessageID);
    void AddComment(const TFieldText& AMessage, int32_t AMessageID);

    // Whether the drawing drew the thermal land of a package that has a thermal pad: set by the
    // thermal pad's drawing, told by the drawing's own warning, reset before each drawing. A land
    // missing and not told is warned once the footprint is drawn: its name counts one.
    enum TThermalLand {
        eThermalLand_NotDrawn,
        eThermalLand_Drawn,
        eThermalLand_Missing,
        eThermalLand_MissingTold
    };
    TThermalLand ThermalLand() const { return FThermalLand; }
    void SetThermalLand(TThermalLand AState) { FThermalLand = AState; }

    // The pads the footprint's name and description count, where the family makes them; none for
    // a family whose names count no pads. The family's naming counts with it, and the check of what
    // was drawn holds the pads drawn to it. None here.
    virtual std::optional<TNamedPads> NamedPads() const { return std::nullopt; }
    // The pads of a name that counts ALeads by the column "PinCount", the absent pins among them
    // (listed by "AbsentPins", as AbsentPadCount counts them), and a thermal pad where AThermalPad.
    TNamedPads LeadsWithAbsentPins(int32_t ALeads, bool AThermalPad) const;
    // The family draws its silkscreen outline: SilkscreenEnabled here. An outline drawn with lines
    // of no length is warned.
    virtual bool SilkscreenOutlineWanted() const { return FFootprintDef->SilkscreenEnabled; }
    // The calculation left out an outline the family draws, for want of room. Where the lands leave
    // no room most families leave the outline out by design (small chips, arrays): none here.
    virtual bool SilkscreenOutlineLeftOutForRoom() const { return false; }

protected:
    // When CalculateDefaultTolerances is set: F := 0.1 and P := 0.1.
    virtual void Calc_DefaultTolerances();
    // When CalculateCourtyardExcess is set and CYExcessGiven is clear: CYExcess from the density level.
    virtual void Calc_CourtyardExcess();
    // Draws the thermal pad, its vias and paste windows into the component being drawn.
    virtual void GenerateThermalPad(const host::HostRef<host::IPCB_LibComponent>& Component,
                                    int32_t PadNumber, bool SwapED, bool UseDefinitionSettings);
    // The parameter string of the family's STEP model; empty means no model.
    virtual std::string GetModelParameters();
    // Sees every message the generator reports, also without a linked list. Nothing here.
    virtual void MessageReported(TMessageType AType, const TFieldText& AMessage);

    // The wizard pages in page order; the family sizes it to its page count, also without pages.
    std::vector<TFrameInfo> FFrames;
    std::unique_ptr<TPackageDefinition> FPackageDef;
    std::unique_ptr<TFootprintDefinition> FFootprintDef;

private:
    void AddMessage(TMessageType AType, std::string_view APrefix, const TFieldText& AMessage,
                    int32_t AMessageID);

    bool FSaveValues = false;
    TThermalLand FThermalLand = eThermalLand_NotDrawn;
    std::string FPrefix;
    std::string FDefsPrefix;
    host::HostRef<host::IExternalForm> FModelPainter;
    TExternalFormComponent* FModelPainterComponent = nullptr;
    long double FOriginX = 0;
    long double FOriginY = 0;
    TMessageManager* FMessageManager = nullptr;
    std::vector<TFieldText>* FWarningsTold = nullptr;
    std::string FSavedModelParamters;  // parameters of the last STEP model made
    TStoreMode FStoreMode = eStoreMode_OptionsStore;
    bool FExported = false;
};

// The drawing defaults that a generator gives its footprint record before the stored (or start)
// values replace them: the layers, widths and Enabled flags of the outlines, and the pad shape.
void SetDrawingDefaults(TFootprintDefinition& Def);

// A new record of class TRecord as a batch generator starts it: made, given the drawing defaults
// when it is a footprint record, and reset to its start values. The reset walks the record's whole
// field table, so it is done once per class and every generator of a batch row gets a copy.
template <class TRecord>
std::unique_ptr<TRecord> NewBatchStartRecord() {
    static const std::unique_ptr<const TRecord> Start = [] {
        auto Record = std::make_unique<TRecord>();
        if constexpr (std::is_base_of_v<TFootprintDefinition, TRecord>) SetDrawingDefaults(*Record);
        Record->Reset_ToStartValues();
        return Record;
    }();
    return std::make_unique<TRecord>(*Start);
}

// A length typed by the user that is no number.
class EInvalidLengthText : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
// One that is a number, but a length without a host coordinate.
class ELengthBeyondHost : public EInvalidLengthText {
public:
    using EInvalidLengthText::EInvalidLengthText;
};

// A length as the text of a page edit: "1.27mm", "50mil".
std::string LengthToStr(long double Value, bool Imperial);
// Reads a length typed by the user: a number with "." as decimal separator, optionally followed by
// "mm" or "mil" (any letter case); without a unit the number is in mils when DefaultImperial.
// The result is millimetres quantised to host units and rounded to 5 decimals. Text that is no
// such number raises EInvalidLengthText, and a length without a host coordinate ELengthBeyondHost,
// with the message Invalid String Value "<Text>".
long double StrToLength(const std::string& Text, bool DefaultImperial);

}  // namespace tessaly
