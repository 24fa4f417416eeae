/*
 * Holds the base generator's own work. It owns the package and footprint records and fills them
 * with start values or with values imported under a prefix. Outside batch mode it writes them back
 * once at the end. Around these records it keeps the helpers families call: pin numbering through
 * the record's pin order and absent pins, messages passed to a message manager without duplicates,
 * and conversion between length texts and millimetres through host coordinates. Its virtual
 * operations are base defaults, and drawing the footprint and its thermal pad is handed to free
 * functions.
 */
#include "core/FootprintGenerator_BaseTypes.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/ThermalPad.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"

namespace tessaly {

// These are the values a record starts from for layers, line widths, switches and pad shape. The
// constructor applies them first, so that start values or an import can replace them.
void SetDrawingDefaults(TFootprintDefinition& Def) {
    Def.AssemblyLayer = eV6_Mechanical13;
    Def.AssemblyWidth = 0.1L;
    Def.AssemblyEnabled = true;
    Def.CourtyardLayer = eV6_Mechanical15;
    Def.CourtyardWidth = 0.05L;
    Def.CourtyardEnabled = true;
    Def.SilkscreenWidth = 0.2L;
    Def.SilkscreenEnabled = true;
    Def.ComponentBodyEnabled = true;
    Def.ComponentBodyLayer = eV6_Mechanical13;
    Def.PadShape = host::eRounded;
}

TFootprintGenerator::TFootprintGenerator(const std::string& ADefsPrefix,
                                         const host::HostRef<host::IExternalForm>& AModelPainter,
                                         TExternalFormComponent* AModelPainterComponent,
                                         bool /*CreateFrames*/,
                                         std::unique_ptr<TPackageDefinition> APackageDef,
                                         std::unique_ptr<TFootprintDefinition> AFootprintDef,
                                         TStoreMode AStoreMode, bool ARecordsAtBatchStart)
    : FPackageDef(std::move(APackageDef)), FFootprintDef(std::move(AFootprintDef)), FStoreMode(AStoreMode) {
    // Every other member dereferences both records without a check, so a missing one is refused
    // here.
    if (!FPackageDef || !FFootprintDef)
        throw std::invalid_argument("A generator needs both definition records");

    // In batch mode, records given as already filled (ARecordsAtBatchStart) are left exactly as
    // they are. Otherwise they get drawing defaults and then their start values, and nothing is
    // imported.
    if (FStoreMode == eStoreMode_Batch) {
        if (!ARecordsAtBatchStart) {
            SetDrawingDefaults(*FFootprintDef);
            FPackageDef->Reset_ToStartValues();
            FFootprintDef->Reset_ToStartValues();
        }
    } else {
        // Drawing defaults first: the import replaces the ones the family stores.
        SetDrawingDefaults(*FFootprintDef);
        FPackageDef->Import_FromOptionsManager(ADefsPrefix);
        FFootprintDef->Import_FromOptionsManager(ADefsPrefix);
    }

    // FSaveValues starts true, so outside batch mode the records are exported on destruction
    // unless it is cleared.
    FSaveValues = true;
    FDefsPrefix = ADefsPrefix;
    FModelPainter = AModelPainter;
    FModelPainterComponent = AModelPainterComponent;
}

TFootprintGenerator::~TFootprintGenerator() {
    try {
        ExportDefinitions();
    } catch (...) {
        // The host failed to store the values; a destructor has no one to tell.
    }
}

void TFootprintGenerator::ExportDefinitions() {
    // Runs at most once per generator, not in batch mode, and only while FSaveValues holds.
    if (FExported || !FSaveValues || FStoreMode == eStoreMode_Batch) return;
    // The flag is set before exporting, so an export that throws is not attempted again by the
    // destructor.
    FExported = true;
    PackageDef()->Export_ToOptionsManager(FDefsPrefix);
    FootprintDef()->Export_ToOptionsManager(FDefsPrefix);
}

// ---- Virtual operations ----

void TFootprintGenerator::Calc_DefaultTolerances() {
    // With the switch on, F and P are set to 0.1 whatever values they held before.
    if (!FFootprintDef->CalculateDefaultTolerances) return;
    FPackageDef->F = 0.1L;
    FPackageDef->P = 0.1L;
}

void TFootprintGenerator::Calc_CourtyardExcess() {
    // The excess follows the density level only when the switch is on and no excess was given.
    if (!FFootprintDef->CalculateCourtyardExcess || FFootprintDef->CYExcessGiven) return;
    FFootprintDef->CYExcess = GetCourtyardExcessForDensityLevel(FPackageDef->DensityLevel);
}

std::string TFootprintGenerator::GetModelParameters() { return {}; }

void TFootprintGenerator::CalculateEverything() {}

// The base has no naming rule, so the name is left empty.
void TFootprintGenerator::CalculateFootprintName() { FFootprintDef->Footprint.clear(); }

void TFootprintGenerator::CalculateFootprintDescription() {}

std::string TFootprintGenerator::GetGeneratorName() { return {}; }
std::string TFootprintGenerator::GetGeneratorDescription() { return {}; }
std::string TFootprintGenerator::GetIncludedPackages() { return {}; }
std::string TFootprintGenerator::GetIncludedPackagesAddendum() { return {}; }

// The family's constructor sizes FFrames to its page count; without pages both stay empty.
int32_t TFootprintGenerator::GetFrameCount() { return static_cast<int32_t>(FFrames.size()); }

TFrameInfo TFootprintGenerator::GetFrameInformation(int32_t Index) {
    // An index outside the frame list gives a default TFrameInfo rather than reading past FFrames.
    if (Index < 0 || Index >= GetFrameCount()) return {};
    return FFrames[static_cast<size_t>(Index)];
}

bool TFootprintGenerator::GetState_FrameControls(TFrame*) { return true; }

bool TFootprintGenerator::SetState_FrameControls(TFrame*) { return false; }

bool TFootprintGenerator::GetState_FilletValues(int32_t) { return false; }

long double TFootprintGenerator::GetCourtyardExcessForDensityLevel(int32_t DensityLevel) {
    // Example: level A gives 0.5 and level C gives 0.1, while every other value, including one
    // outside the known levels, gives 0.25.
    switch (DensityLevel) {
        case eDensityLevelA:
            return 0.5L;
        case eDensityLevelC:
            return 0.1L;
        default:
            return 0.25L;
    }
}

std::string TFootprintGenerator::GetFrameCaption(int32_t) { return {}; }
std::string TFootprintGenerator::GetFrameInstructions(int32_t) { return {}; }

int32_t TFootprintGenerator::GetNewPageIndex(int32_t NewPage, int32_t) { return NewPage; }

std::unique_ptr<QImage> TFootprintGenerator::GetState_PackageBitmap() { return nullptr; }

void TFootprintGenerator::Frame_DrawModel(TFrame*) {}

void TFootprintGenerator::GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>&) {}

TPackageDefinition* TFootprintGenerator::PackageDef() const { return FPackageDef.get(); }

TFootprintDefinition* TFootprintGenerator::FootprintDef() const { return FFootprintDef.get(); }

// ---- Pages, pins and messages ----

void TFootprintGenerator::ScaleFrames(TCustomForm* AForm) {
    for (const TFrameInfo& Info : FFrames) {
        // Frames without a control are skipped, and each remaining frame is scaled on its own.
        if (Info.Frame == nullptr) continue;
        TFrame* const Controls[] = {Info.Frame};
        ScaleControlsByFontHeight(AForm, Controls);
    }
}

int32_t TFootprintGenerator::GetPinNumber(int32_t APin) const {
    // Without a given pin order, a position and its pin number are the same.
    if (!FFootprintDef->PinOrderGiven()) return APin;
    const TPinNumberArray& Numbers = FFootprintDef->PinNumbers();
    // A position beyond the given order keeps its own number rather than reading past the array.
    if (APin < 1 || static_cast<size_t>(APin) > Numbers.size()) return APin;
    // Positions count from 1, so position N reads element N - 1. Example: the order {3, 1, 2}
    // makes position 2 pin 1.
    return Numbers[static_cast<size_t>(APin) - 1];
}

int32_t TFootprintGenerator::GetPin1Location(int32_t APinCount) const {
    if (!FFootprintDef->PinOrderGiven()) return 1;
    // The first position numbered 1 holds pin 1; with order {3, 1, 2} and 3 pins, that is position
    // 2. An order that names no pin 1 within APinCount positions falls back to position 1.
    for (int32_t Position = 1; Position <= APinCount; ++Position)
        if (GetPinNumber(Position) == 1) return Position;
    return 1;
}

bool TFootprintGenerator::IsAbsentPin(int32_t APin) const {
    const std::vector<std::string>& Absent = FFootprintDef->AbsentPins();
    // Asked for every pad drawn; nearly always no pin is absent.
    if (Absent.empty()) return false;
    // Entries are compared as text with IntToStr of the number, so an entry matches only when it
    // is written exactly that way.
    return std::find(Absent.begin(), Absent.end(), IntToStr(APin)) != Absent.end();
}

int32_t TFootprintGenerator::AbsentPadCount(int32_t APinCount) const {
    if (FFootprintDef->AbsentPins().empty()) return 0;
    int32_t Count = 0;
    // Counts positions whose pin number is listed as absent. An entry naming no pin adds nothing,
    // and an entry listed twice still counts its position once.
    for (int32_t Position = 1; Position <= APinCount; ++Position)
        if (IsAbsentPin(GetPinNumber(Position))) ++Count;
    return Count;
}

void TFootprintGenerator::WarnAbsentPinsNamingNoPad() {
    const std::vector<std::string>& Absent = FFootprintDef->AbsentPins();
    if (Absent.empty()) return;
    // Without a pin list from the family, there is nothing to check the entries against.
    const std::optional<TPinList> List = PinList();
    if (!List) return;
    const std::string Pin(List->Pin);
    std::vector<std::string> Names;
    Names.reserve(static_cast<size_t>(std::max(List->Pins, 0)));
    // Names holds every position's pin number as text, the same form IsAbsentPin compares with.
    for (int32_t Position = 1; Position <= List->Pins; ++Position)
        Names.push_back(IntToStr(GetPinNumber(Position)));
    for (const std::string& Entry : Absent) {
        // Empty entries, and entries naming some position's pin, are passed over. Every other
        // entry gives one warning that names the list's column, quoted, after a capital lead word.
        if (Entry.empty() || std::find(Names.begin(), Names.end(), Entry) != Names.end()) continue;
        AddWarning(TFieldText()
                       .Field(List->Column, TFieldsLead::eCapitalField, true)
                       .Words(": " + QuotedValue(Entry) + " names no " + Pin + " of the " +
                              IntToStr(List->Pins) + "-" + Pin + " package, so it leaves no pad out"),
                   cMessageID_CalculationProblem);
    }
}

bool TFootprintGenerator::PinListLeavesNoPin() const {
    if (FFootprintDef->AbsentPins().empty()) return false;
    const std::optional<TPinList> List = PinList();
    // True only when the list has pins and every one of them is absent; an empty absent list
    // answers false at once.
    return List && List->Pins > 0 && AbsentPadCount(List->Pins) == List->Pins;
}

TNamedPads TFootprintGenerator::LeadsWithAbsentPins(int32_t ALeads, bool AThermalPad) const {
    // LeftOut counts the leads whose pins are absent, using the same position-to-number mapping as
    // the pads.
    return TNamedPads{.Leads = ALeads,
                      .Pad = AThermalPad,
                      .LeftOut = AbsentPadCount(ALeads),
                      .AbsentColumn = "AbsentPins",
                      .Columns = "PinCount"};
}

void TFootprintGenerator::MessageReported(TMessageType, const TFieldText&) {}

void TFootprintGenerator::AddMessage(TMessageType AType, std::string_view APrefix,
                                     const TFieldText& AFieldMessage, int32_t AMessageID) {
    // The hook sees every message, including one found below to be a duplicate.
    MessageReported(AType, AFieldMessage);
    // When a collection is attached, each calculation-problem warning is collected once; equality
    // compares only the list-form text.
    if (AType == eWarning && AMessageID == cMessageID_CalculationProblem && FWarningsTold != nullptr &&
        std::find(FWarningsTold->begin(), FWarningsTold->end(), AFieldMessage) == FWarningsTold->end())
        FWarningsTold->push_back(AFieldMessage);
    const std::string_view AMessage = AFieldMessage.Text();
    // Without a manager, the message goes no further than the hook and the collected warnings.
    if (FMessageManager == nullptr) return;
    // The list stores APrefix + AMessage; compared in its two parts, without joining them.
    const auto IsStored = [&](std::string_view Text) {
        return Text.size() == APrefix.size() + AMessage.size() && Text.starts_with(APrefix) &&
               Text.ends_with(AMessage);
    };
    // A message already listed with the same type, ID and full text is not added again, so a step
    // reached twice reports once.
    for (int32_t I = 0; I < FMessageManager->MessageItemCount(); ++I) {
        const TMessageItem* Item = FMessageManager->GetMessageItem(I);
        if (Item->MessageType() == AType && Item->MessageID() == AMessageID && IsStored(Item->MessageStr()))
            return;
    }
    // APrefix serves only the comparison above; the manager is handed the message text alone.
    switch (AType) {
        case eError:
            FMessageManager->AddError(AMessage, AMessageID);
            break;
        case eWarning:
            FMessageManager->AddWarning(AMessage, AMessageID);
            break;
        case eFatalError:
            FMessageManager->AddFatalError(AMessage, AMessageID);
            break;
        case eComment:
            FMessageManager->AddComment(AMessage, AMessageID);
            break;
    }
}

void TFootprintGenerator::AddError(const TFieldText& AMessage, int32_t AMessageID) {
    AddMessage(eError, "Error: ", AMessage, AMessageID);
}

void TFootprintGenerator::AddWarning(const TFieldText& AMessage, int32_t AMessageID) {
    AddMessage(eWarning, "Warning: ", AMessage, AMessageID);
}

void TFootprintGenerator::AddFatalError(const TFieldText& AMessage, int32_t AMessageID) {
    AddMessage(eFatalError, "Fatal Error: ", AMessage, AMessageID);
}

void TFootprintGenerator::AddComment(const TFieldText& AMessage, int32_t AMessageID) {
    // Comments carry an empty prefix, so their stored text is compared as the message alone.
    AddMessage(eComment, "", AMessage, AMessageID);
}

// ---- Length texts ----

std::string LengthToStr(long double Value, bool Imperial) {
    // The value passes through host coordinates, so the text shows it at the host's resolution in
    // the chosen units.
    return CoordToUnitStr(MillimetresToCoord(Value), Imperial);
}

long double StrToLength(const std::string& Text, bool DefaultImperial) {
    const auto Invalid = [&Text] { return EInvalidLengthText("Invalid String Value " + QuotedValue(Text)); };
    std::string S = Text;
    // StripUnitSuffix leaves the number in S, and its answer chooses below between millimetres and
    // mils.
    const bool Metric = StripUnitSuffix(S, DefaultImperial);
    // Leading blanks are part of a number, trailing ones are not ("1.27 mm").
    if (S.empty() || static_cast<unsigned char>(S.back()) <= ' ') throw Invalid();
    const std::optional<long double> Number = ParseDecimal(S);
    // An unparsable text, or a number that is infinite or NaN, is refused with EInvalidLengthText.
    if (!Number || !std::isfinite(*Number)) throw Invalid();
    int32_t Coord;
    try {
        // A number beyond the host's coordinate range throws out_of_range, which is reported as
        // ELengthBeyondHost with the original text.
        Coord = Metric ? MMToCoord(static_cast<double>(*Number)) : MilsToCoord(static_cast<double>(*Number));
    } catch (const std::out_of_range&) {
        throw ELengthBeyondHost("Invalid String Value " + QuotedValue(Text));
    }
    // The host coordinate is turned back into millimetres, so a parsed length already lies on the
    // host's grid.
    return CoordToMillimetres(Coord);
}

// ---- Output: drawn by the output and thermal-pad units of the core ----

host::HostRef<host::IPCB_LibComponent> TFootprintGenerator::GenerateFootprint(
    const host::HostRef<host::IPCB_Library>& DestinationPcbLib) {
    // The output unit's free function does the work, given this generator.
    return tessaly::GenerateFootprint(*this, DestinationPcbLib);
}

void TFootprintGenerator::GenerateThermalPad(const host::HostRef<host::IPCB_LibComponent>& Component,
                                             int32_t PadNumber, bool SwapED, bool UseDefinitionSettings) {
    // The thermal-pad unit's free function draws the pad, given this generator and the same
    // arguments.
    tessaly::GenerateThermalPad(*this, Component, PadNumber, SwapED, UseDefinitionSettings);
}

}  // namespace tessaly
