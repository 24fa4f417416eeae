#include "core/FootprintOutput.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/ColumnList.h"
#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/FootprintPrimitives.h"
#include "core/LandChecks.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"

namespace tessaly {

using host::HostRef;

namespace {

constexpr const char* cPcbLibKind = "PCBLIB";
constexpr const char* cPcbLibExtension = ".PcbLib";

// The drawing note: stroke width and character height (mm).
constexpr long double cNoteWidth = 0.15L;
constexpr long double cNoteSize = 1.5L;

// The library's file for messages; a library without one is described as such.
std::string LibraryFileText(const HostRef<host::IPCB_Library>& Library) {
    const HostRef<host::IPCB_Board> Board = Library ? Library->Board() : nullptr;
    const std::string FileName = Board ? Board->GetState_FileName() : std::string();
    return FileName.empty() ? "a library without a file" : QuotedPath(FileName);
}

// The file of the PCB server's current library; empty without one.
std::string CurrentLibraryFileName() {
    const HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    const HostRef<host::IPCB_Library> Current = Server ? Server->GetCurrentPCBLibrary() : nullptr;
    const HostRef<host::IPCB_Board> Board = Current ? Current->Board() : nullptr;
    return Board ? Board->GetState_FileName() : std::string();
}

HostRef<host::IClient> RequireClient(const std::string& FileName) {
    HostRef<host::IClient> Client = HostClient();
    if (!Client)
        throw EFootprintOutputError("The library " + QuotedPath(FileName) +
                                    " cannot be opened without the host");
    return Client;
}

// The library of the document opened on FileName; raises naming the file when there is none.
HostRef<host::IPCB_Library> LibraryByPath(const std::string& FileName) {
    const HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    HostRef<host::IPCB_Library> Lib = Server ? Server->GetPCBLibraryByPath(FileName) : nullptr;
    if (!Lib) throw EFootprintOutputError("The PCB server has no library for " + QuotedPath(FileName));
    return Lib;
}

void EnableGeneratorLayers(TFootprintGenerator& Generator, const HostRef<host::IPCB_Library>& Lib) {
    EnableLibraryMechanicalLayers(Lib, Generator.AssemblyLayer(), Generator.CourtyardLayer(),
                                  Generator.ComponentBodyLayer());
}

// The faults of what was drawn, and the strokes of no length its drawing left out.
struct TDrawnCheck : TDrawnFaults {
    TStrokesOfNoLength LeftOut;
};

// The faults of what was drawn into Component: its lands, with the courtyard when it is drawn, and
// its outlines; beside them what the drawing left out (DrawInto).
TDrawnCheck CheckDrawing(TFootprintGenerator& Generator, const HostRef<host::IPCB_LibComponent>& Component,
                         const TStrokesOfNoLength& LeftOut) {
    const TFootprintDefinition& Footprint = *Generator.FootprintDef();
    TDrawnCheck Check{
        FindDrawnFaults(
            Component,
            Footprint.CourtyardEnabled ? std::optional(ToV7Layer(Footprint.CourtyardLayer)) : std::nullopt,
            Footprint.AssemblyEnabled ? std::optional(ToV7Layer(Footprint.AssemblyLayer)) : std::nullopt),
        LeftOut};
    return Check;
}

// The row that filled the generator's records gave Column.
bool RowGave(TFootprintGenerator& Generator, std::string_view Column) {
    const TPackageDefinition* Package = Generator.PackageDef();
    const TFootprintDefinition* Footprint = Generator.FootprintDef();
    return (Package != nullptr && Package->RowValues.FromRow() && Package->RowValues.Source(Column)) ||
           (Footprint != nullptr && Footprint->RowValues.FromRow() && Footprint->RowValues.Source(Column));
}

// A row filled the generator's records (not the pages).
bool FilledFromRow(TFootprintGenerator& Generator) {
    const TPackageDefinition* Package = Generator.PackageDef();
    return Package != nullptr && Package->RowValues.FromRow();
}

// Of Columns, those the row gave: a message names no column the row did not give. All of them
// where no row filled the records (the pages name the fields they show).
std::vector<std::string> ColumnsTheRowGave(TFootprintGenerator& Generator, std::vector<std::string> Columns) {
    if (!FilledFromRow(Generator)) return Columns;
    std::erase_if(Columns, [&](const std::string& Column) { return !RowGave(Generator, Column); });
    return Columns;
}

// The same of a comma-separated list of columns.
std::string ColumnsTheRowGave(TFootprintGenerator& Generator, const std::string& Columns) {
    const bool FromRow = FilledFromRow(Generator);
    std::string Given;
    AnyColumn(Columns, [&](std::string_view Column) {
        if (!FromRow || RowGave(Generator, Column)) AppendColumn(Given, Column);
        return false;
    });
    return Given;
}

// The columns of the package's thermal pad that the row gave; where no row filled the records, its
// ranges, from which the pages calculate its size, or its size where it has none.
std::vector<std::string> ThermalPadColumns(TFootprintGenerator& Generator) {
    std::vector<std::string> Columns;
    if (const TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator()) {
        const std::vector<std::string>& All = Family->FamilyColumns().All;
        const auto Add = [&](std::initializer_list<const char*> Names) {
            for (const char* Column : Names)
                if (std::find(All.begin(), All.end(), Column) != All.end()) Columns.emplace_back(Column);
        };
        Add({"E2min", "E2max", "D2min", "D2max"});
        if (FilledFromRow(Generator) || Columns.empty()) Add({"E2t", "D2t"});
    }
    return ColumnsTheRowGave(Generator, std::move(Columns));
}

// A package with a thermal pad whose land the drawing did not draw, and did not say so: its name
// counts the pad.
std::optional<TFieldText> ThermalLandMissingText(TFootprintGenerator& Generator) {
    if (Generator.ThermalLand() != TFootprintGenerator::eThermalLand_Missing) return std::nullopt;
    return TFieldText("it has no thermal pad, although its name counts one")
        .Columns(ThermalPadColumns(Generator));
}

// A footprint whose pads drawn are not those its name and description count (TNamedPads), where the
// family made them: named by the columns that give the count, the thermal pad's where the name
// counts one, and the pins left out where there are any. A thermal pad left out has its own warning.
std::optional<TFieldText> PadCountText(TFootprintGenerator& Generator, size_t Drawn) {
    if (!Generator.FootprintDef()->CalculateFootprintNameAndDescription) return std::nullopt;
    const std::optional<TNamedPads> Named = Generator.NamedPads();
    if (!Named) return std::nullopt;
    const TFootprintGenerator::TThermalLand Thermal = Generator.ThermalLand();
    const bool ThermalToldApart = Named->Pad && (Thermal == TFootprintGenerator::eThermalLand_Missing ||
                                                 Thermal == TFootprintGenerator::eThermalLand_MissingTold);
    if (static_cast<int64_t>(Drawn) == Named->Drawn() - (ThermalToldApart ? 1 : 0)) return std::nullopt;
    std::string Text = "it has " + IntToStr(static_cast<int64_t>(Drawn)) + (Drawn == 1 ? " pad" : " pads") +
                       ", although its name counts " + IntToStr(Named->Count() - (ThermalToldApart ? 1 : 0));
    if (ThermalToldApart) Text += " besides its thermal pad";
    if (Named->LeftOut > 0) Text += ", " + IntToStr(Named->LeftOut) + " of them left out";
    if (Named->Uncounted > 0) Text += ", with " + IntToStr(Named->Uncounted) + " more that it does not count";
    std::vector<std::string> Columns = SplitColumns(Named->Columns);
    if (Named->Pad && Generator.PackageDef()->ThermalPadExists)
        for (std::string& Column : ThermalPadColumns(Generator)) Columns.push_back(std::move(Column));
    if (!Named->AbsentColumn.empty() && !Generator.FootprintDef()->AbsentPins().empty())
        Columns.emplace_back(Named->AbsentColumn);
    return TFieldText(Text).Columns(std::move(Columns));
}

// The columns that count a footprint's pads, as the row gave them: those its name counts them
// by, else the family's pin counts, and its pin list where it leaves pins out.
std::vector<std::string> PadCountColumns(TFootprintGenerator& Generator) {
    std::vector<std::string> Columns;
    std::string_view Absent;
    if (const std::optional<TNamedPads> Named = Generator.NamedPads()) {
        Columns = SplitColumns(Named->Columns);
        Absent = Named->AbsentColumn;
    } else if (const TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator()) {
        for (const std::string& Column : Family->FamilyColumns().All)
            if (Column.starts_with("PinCount")) Columns.push_back(Column);
    }
    if (const std::optional<TPinList> List = Generator.PinList()) Absent = List->Column;
    if (!Absent.empty() && !Generator.FootprintDef()->AbsentPins().empty()) Columns.emplace_back(Absent);
    return ColumnsTheRowGave(Generator, std::move(Columns));
}

// The family wants a silkscreen outline and lines of it had no length, or there is none where the
// calculation left it out for want of room.
bool SilkscreenOutlineWithoutRoom(TFootprintGenerator& Generator, const TDrawnCheck& Faults) {
    if (Faults.LeftOut.Silkscreen) return Generator.SilkscreenOutlineWanted();
    switch (Faults.SilkscreenOutline) {
        case eSilkscreenOutline_Collapsed:
            return Generator.SilkscreenOutlineWanted();
        case eSilkscreenOutline_None:
            return Generator.SilkscreenOutlineLeftOutForRoom();
        case eSilkscreenOutline_Drawn:
            break;
    }
    return false;
}

// Of the silkscreen outline's sizes the row gave (typed on the pages), those of no length.
std::vector<std::string> SilkscreenSizesOfNoLength(TFootprintGenerator& Generator) {
    const TFootprintDefinition& Footprint = *Generator.FootprintDef();
    if (!Footprint.SilkscreenGiven) return {};
    const auto NoLength = [](long double Size) {
        int32_t Coord = 0;
        return MillimetresToCoordIfAny(static_cast<double>(Size), Coord) && Coord == 0;
    };
    std::vector<std::string> Sizes;
    if (NoLength(Footprint.R1ref)) Sizes.emplace_back("R1");
    if (NoLength(Footprint.R2ref)) Sizes.emplace_back("R2");
    return ColumnsTheRowGave(Generator, std::move(Sizes));
}

// "its silkscreen outline has no length: fields "R1" and "R2" are 0" where nothing of it was drawn,
// else "its silkscreen outline leaves out lines of no length: field "R1" is 0".
TFieldText SilkscreenOfNoLengthText(const TDrawnCheck& Faults, std::vector<std::string> Sizes) {
    const bool One = Sizes.size() == 1;
    return TFieldText(Faults.SilkscreenOutline == eSilkscreenOutline_None
                          ? "its silkscreen outline has no length: "
                          : "its silkscreen outline leaves out lines of no length: ")
        .Fields(std::move(Sizes), TFieldsLead::eField, TFieldsJoin::eAnd, true)
        .Words(One ? " is 0" : " are 0");
}

// The columns of the family's lands that the row gave (all of them where no row filled the
// records): those a footprint written names. Only the lists of Named are found; the others stay
// empty.
TLandColumns LandColumnsGiven(TFootprintGenerator& Generator, const TLandListsNamed& Named) {
    const TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
    const TLandColumns Columns = Family != nullptr ? Family->LandColumns() : TLandColumns{};
    const auto Given = [&](bool Wanted, const std::string& List) {
        return Wanted ? ColumnsTheRowGave(Generator, List) : std::string();
    };
    return {Given(Named.Spacing, Columns.Spacing), Given(Named.Courtyard, Columns.Courtyard),
            Given(Named.Silkscreen, Columns.Silkscreen)};
}

// Overlapping lands, which no value check could see, refuse the drawn footprint, naming the columns
// to look at. What is drawn otherwise than its name or row says is warned: lands past the
// courtyard and lands that only graze at a corner, silkscreen over copper, a body or an assembly
// outline past the courtyard, a silkscreen outline left out for want of room or with lines of no
// length that the row's own sizes gave, a thermal pad its name counts and the drawing left out, pads
// other than its name counts. The lands' and outlines' warnings name the columns Named gives
// (Named(true) with the silkscreen's), asked for only when there is one to name.
template <class TNamed>
std::vector<TFieldText> DrawnWarnings(TFootprintGenerator& Generator, const TDrawnCheck& Faults,
                                      TNamed&& Named) {
    std::vector<TFieldText> Texts;
    const bool OfNoLength = Faults.LeftOut.Silkscreen && Generator.SilkscreenOutlineWanted();
    std::vector<std::string> SizesOfNoLength =
        OfNoLength ? SilkscreenSizesOfNoLength(Generator) : std::vector<std::string>{};
    const bool NoRoom = SizesOfNoLength.empty() && SilkscreenOutlineWithoutRoom(Generator, Faults);
    if (!Faults.Lands.Clean() || !Faults.Outlines.Clean() || NoRoom) {
        const TLandColumns Columns = Named(NoRoom);
        Texts = LandWarningTexts(Faults.Lands, Columns);
        for (TFieldText& Text : OutlineWarningTexts(Faults.Outlines, Columns))
            Texts.push_back(std::move(Text));
        if (NoRoom)
            Texts.push_back(TFieldText("there was no room for its silkscreen outline")
                                .Columns(SplitColumns(Columns.Silkscreen)));
    }
    if (!SizesOfNoLength.empty())
        Texts.push_back(SilkscreenOfNoLengthText(Faults, std::move(SizesOfNoLength)));
    if (std::optional<TFieldText> Thermal = ThermalLandMissingText(Generator))
        Texts.push_back(std::move(*Thermal));
    if (std::optional<TFieldText> Pads = PadCountText(Generator, Faults.NamedLands))
        Texts.push_back(std::move(*Pads));
    return Texts;
}

// The lists of the family's columns that the warnings of Faults name, the silkscreen's too where
// Silkscreen, as the row gave them.
TLandColumns LandColumnsNamed(TFootprintGenerator& Generator, const TDrawnFaults& Faults, bool Silkscreen) {
    TLandListsNamed Lists = LandListsNamed(Faults);
    Lists.Silkscreen = Lists.Silkscreen || Silkscreen;
    return LandColumnsGiven(Generator, Lists);
}

void RefuseFaultyLands(TFootprintGenerator& Generator, const HostRef<host::IPCB_LibComponent>& Component,
                       const TStrokesOfNoLength& LeftOut) {
    const TDrawnCheck Faults = CheckDrawing(Generator, Component, LeftOut);
    const std::string& Name = Generator.FootprintDef()->Footprint;
    // Whatever its values let through, a footprint without a pad is none.
    if (Faults.Pads == 0)
        throw EFootprintNotDrawnError(Name, TFieldText("it has no pad").Columns(PadCountColumns(Generator)));
    // A refusal names what the row gave to mend.
    if (Faults.Lands.Refusal) {
        const TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
        const TLandColumns Columns =
            Family != nullptr ? Family->LandColumnsOf(*Faults.Lands.Refusal) : TLandColumns{};
        throw ELandFaultError(Name, *Faults.Lands.Refusal,
                              {ColumnsTheRowGave(Generator, Columns.Spacing),
                               ColumnsTheRowGave(Generator, Columns.Courtyard), ""});
    }
    for (TFieldText& Text : DrawnWarnings(Generator, Faults, [&](bool Silkscreen) {
             return LandColumnsNamed(Generator, Faults, Silkscreen);
         }))
        Generator.AddWarning(
            TFieldText("The footprint " + Quoted(Name) + " was drawn, but ").Append(std::move(Text)),
            cMessageID_CalculationProblem);
}

// The columns a body fault names: those the drawing named, else the family's, each as the row gave
// it; all of them when the row gave none.
std::vector<std::string> BodyFaultColumns(TFootprintGenerator& Generator, const EBodyFault& Fault) {
    std::vector<std::string> Columns = Fault.Columns();
    if (Columns.empty())
        if (const TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator())
            Columns = Family->BodyColumns();
    return ColumnsTheRowGave(Generator, std::move(Columns));
}

// The family draws its pattern into Component; the answer is what it left out for having no length.
// What it reports after the drawing's checks is forgotten once it is drawn, also when the drawing
// raises (ForgetDrawingMessages).
TStrokesOfNoLength DrawInto(TFootprintGenerator& Generator,
                            const HostRef<host::IPCB_LibComponent>& Component) {
    struct TForget {
        TFamilyGeneratorBase* Family;
        ~TForget() {
            if (Family != nullptr) Family->ForgetDrawingMessages();
        }
    } Forget{Generator.AsFamilyGenerator()};
    Generator.SetThermalLand(TFootprintGenerator::eThermalLand_NotDrawn);
    TakeStrokesOfNoLength();
    try {
        Generator.GenerateFootprintInPcbLibComponent(Component);
    } catch (const EBodyFault& Fault) {
        // A body that would stand upside down, or has no size, is no footprint to write.
        throw EFootprintNotDrawnError(Generator.FootprintDef()->Footprint,
                                      TFieldText(Fault.Reason()).Columns(BodyFaultColumns(Generator, Fault)));
    }
    return TakeStrokesOfNoLength();
}

// Draws the generator's pattern into a component of no library, hands it to Use with what the
// drawing left out, and destroys it, also when the drawing or Use raises. False, drawing nothing,
// without a PCB server.
bool DrawFreeStanding(
    TFootprintGenerator& Generator,
    const std::function<void(const HostRef<host::IPCB_LibComponent>&, const TStrokesOfNoLength&)>& Use) {
    const HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    if (!Server) return false;
    const HostRef<host::IPCB_LibComponent> Component = Server->CreatePCBLibComp();
    if (!Component) return false;
    try {
        Use(Component, DrawInto(Generator, Component));
    } catch (...) {
        Server->DestroyPCBLibComp(Component);
        throw;
    }
    Server->DestroyPCBLibComp(Component);
    return true;
}

// Draws as DrawFreeStanding does, then finds what was drawn would be refused or warned for when
// written, into Lands and Warnings, each where given, before Use.
bool DrawAndCheck(TFootprintGenerator& Generator, TLandFaults* Lands, std::vector<TDrawnWarning>* Warnings,
                  const TLandColumns* Named,
                  const std::function<void(const HostRef<host::IPCB_LibComponent>&)>& Use) {
    std::vector<TFieldText> Told;
    struct TListening {
        TFootprintGenerator& Generator;
        ~TListening() { Generator.SetWarningsTold(nullptr); }
    } Listening{Generator};
    if (Warnings != nullptr) Generator.SetWarningsTold(&Told);
    return DrawFreeStanding(Generator, [&](const HostRef<host::IPCB_LibComponent>& Component,
                                           const TStrokesOfNoLength& LeftOut) {
        Generator.SetWarningsTold(nullptr);
        if (Lands != nullptr || Warnings != nullptr) {
            const TDrawnCheck Faults = CheckDrawing(Generator, Component, LeftOut);
            if (Warnings != nullptr) {
                Warnings->clear();
                for (TFieldText& Text : Told) Warnings->push_back({std::move(Text), true});
                for (TFieldText& Text : DrawnWarnings(Generator, Faults, [&](bool Silkscreen) {
                         return Named != nullptr ? *Named : LandColumnsNamed(Generator, Faults, Silkscreen);
                     }))
                    Warnings->push_back({std::move(Text), false});
            }
            if (Lands != nullptr) *Lands = Faults.Lands;
        }
        if (Use) Use(Component);
    });
}

}  // namespace

ELandFaultError::ELandFaultError(const std::string& AFootprint, const TLandFault& AFault,
                                 const TLandColumns& Columns)
    : EFootprintOutputError(FootprintNotDrawnText(AFootprint, LandFaultText(AFault, Columns))),
      FFootprint(AFootprint),
      FFault(AFault) {}

TNotDrawnText::TNotDrawnText(const std::string& Footprint, const TFieldText& AReason)
    : TFieldText(TFieldText("The footprint " + Quoted(Footprint) + " was not drawn: ").Append(AReason)),
      FReason(AReason) {}

TNotDrawnText FootprintNotDrawnText(const std::string& Footprint, const TFieldText& Reason) {
    return TNotDrawnText(Footprint, Reason);
}

HostRef<host::IPCB_LibComponent> GenerateFootprint(TFootprintGenerator& Generator,
                                                   const HostRef<host::IPCB_Library>& Lib) {
    TFootprintDefinition& Footprint = *Generator.FootprintDef();
    if (!Lib)
        throw EFootprintOutputError("The footprint " + Quoted(Footprint.Footprint) +
                                    " has no library to go to");

    HostRef<host::IPCB_LibComponent> Component;
    BeginLibraryComponent(Lib, Footprint.Footprint, Component);
    bool Registered = false;
    try {
        Component->SetState_Description(Footprint.Description);
        Component->SetState_Height(LengthToCoord(Footprint.MaxHeight(), "MaxHeight"));
        Registered = RegisterLibraryComponent();
        if (!Registered)
            throw EFootprintOutputError("The footprint " + Quoted(Footprint.Footprint) +
                                        " was not added to " + LibraryFileText(Lib));
        RefuseFaultyLands(Generator, Component, DrawInto(Generator, Component));
        if (!Footprint.DrawingNote().empty())
            CreateTextInComponent(Component, Footprint.DrawingNote(), eV6_TopOverlay, Generator.OriginX(),
                                  Generator.OriginY(), cNoteWidth, cNoteSize);
        EndLibraryComponent();
        SetComponentReference(Lib, Generator.OriginX(), Generator.OriginY());
    } catch (...) {
        // Nothing drawn next may use the server or the library of this footprint.
        AbandonLibraryComponent();
        // A half-drawn footprint must not stay in the library, where a later save would keep it.
        if (Registered) {
            HostRef<host::IPCB_LibComponent> Unfinished = Component;
            RemoveLibraryComponent(Lib, Unfinished);
        } else if (const HostRef<host::IPCB_ServerInterface> Server = GetPcbServer()) {
            Server->DestroyPCBLibComp(Component);
        }
        throw;
    }

    if (Lib->GetState_IsSingleComponentMode())
        if (const HostRef<host::IPCB_Board> Board = Lib->Board())
            SetDocumentDisplayName(Board->GetState_FileName(), Component->GetState_Pattern());
    return Component;
}

void SetDocumentDisplayName(const std::string& FileName, const std::string& DisplayName) {
    const HostRef<host::IClient> Client = HostClient();
    if (!Client) return;
    const HostRef<host::IServerDocument> Document = Client->GetDocumentByPath(FileName);
    if (const HostRef<host::IServerDocument2> Document2 = Document.As<host::IServerDocument2>())
        Document2->SetDisplayName(DisplayName);
}

bool GenerateFootprintPreview(TFootprintGenerator& Generator, TLandFaults* Lands,
                              std::vector<TDrawnWarning>* Warnings, const TLandColumns* Named) {
    const HostRef<host::IPCB_ComponentPainterView> Painter =
        Generator.ModelPainter().As<host::IPCB_ComponentPainterView>();
    if (!Painter) return false;
    return DrawAndCheck(Generator, Lands, Warnings, Named,
                        [&](const HostRef<host::IPCB_LibComponent>& Component) {
                            Painter->SetComponentByHandle_1(Component);
                        });
}

bool CheckFootprintDrawing(TFootprintGenerator& Generator, TLandFaults* Lands,
                           std::vector<TDrawnWarning>* Warnings, const TLandColumns* Named) {
    return DrawAndCheck(Generator, Lands, Warnings, Named, nullptr);
}

TLandFaults FindLandFaultsOfRefusedValues(TFamilyGeneratorBase& Generator) {
    TLandFaults Lands;
    try {
        Generator.CheckLandsDespiteRefusal([&] {
            DrawFreeStanding(Generator, [&](const HostRef<host::IPCB_LibComponent>& Component,
                                            const TStrokesOfNoLength& LeftOut) {
                Lands = CheckDrawing(Generator, Component, LeftOut).Lands;
            });
        });
    } catch (const std::exception&) {
        // The drawing refuses the values for reasons of its own, which its checks report.
    }
    return Lands;
}

std::string PcbLibFileName(const std::string& FileName) {
    const size_t Dot = FileName.rfind('.');
    const size_t Folder = FileName.find_last_of("/\\");
    if (Dot == std::string::npos || (Folder != std::string::npos && Dot < Folder))
        return FileName + cPcbLibExtension;
    return FileName.substr(0, Dot) + cPcbLibExtension;
}

void GenerateFootprintInNewPcbLib(TFootprintGenerator& Generator, const std::string& FileName,
                                  bool ANeedSave) {
    if (FileName.empty()) throw EFootprintOutputError("No file name was given for the new library");
    const std::string LibFileName = PcbLibFileName(FileName);
    const HostRef<host::IClient> Client = RequireClient(LibFileName);
    const bool WasOpen = static_cast<bool>(Client->GetDocumentByPath(LibFileName));
    const std::string Current = CurrentLibraryFileName();
    const HostRef<host::IServerDocument> Document = Client->OpenDocument(cPcbLibKind, LibFileName);
    if (!Document)
        throw EFootprintOutputError("The library " + QuotedPath(LibFileName) +
                                    " could not be opened or created");
    Client->ShowDocument(Document);
    const HostRef<host::IPCB_Library> Lib = LibraryByPath(LibFileName);
    try {
        EnableGeneratorLayers(Generator, Lib);
        Generator.GenerateFootprint(Lib);
    } catch (...) {
        // A library opened for a footprint that is not written is no destination: closed again
        // (its lock file goes with it), the library current before is current again.
        if (!WasOpen) {
            try {
                Client->CloseDocument(Document);
                if (const HostRef<host::IServerDocument> Before =
                        Current.empty() ? nullptr : Client->GetDocumentByPath(Current))
                    Client->ShowDocument(Before);
            } catch (const std::exception&) {
                // The footprint's own failure is the one to tell.
            }
        }
        throw;
    }
    DeleteDefaultComponent(Lib);
    RefreshLibraryView(Lib);
    if (ANeedSave && !SaveLibraryToFile(Lib))
        throw EFootprintOutputError("The library " + QuotedPath(LibFileName) + " could not be saved");
}

void GenerateFootprintInExistingPcbLib(TFootprintGenerator& Generator, const std::string& FileName) {
    if (FileName.empty()) throw EFootprintOutputError("No file name was given for the existing library");
    const HostRef<host::IClient> Client = RequireClient(FileName);
    const HostRef<host::IServerDocument> Document = Client->OpenDocument(cPcbLibKind, FileName);
    if (!Document)
        throw EFootprintOutputError("The library " + QuotedPath(FileName) + " could not be opened");
    const HostRef<host::IPCB_Library> Lib = LibraryByPath(FileName);
    Client->ShowDocument(Document);
    EnableGeneratorLayers(Generator, Lib);
    Generator.GenerateFootprint(Lib);
    RefreshLibraryView(Lib);
}

void GenerateFootprintInCurrentPcbLib(TFootprintGenerator& Generator, bool AReplaceCurrentComponent) {
    const HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    const HostRef<host::IPCB_Library> Lib = Server ? Server->GetCurrentPCBLibrary() : nullptr;
    if (!Lib) throw EFootprintOutputError("There is no current PCB library to write the footprint into");
    EnableGeneratorLayers(Generator, Lib);
    if (AReplaceCurrentComponent) DeleteCurrentComponent(Lib);
    Generator.GenerateFootprint(Lib);
    DeleteDefaultComponent(Lib);
    RefreshLibraryView(Lib);
}

void DeleteCurrentComponent(const HostRef<host::IPCB_Library>& PcbLib) {
    if (!PcbLib) return;
    HostRef<host::IPCB_LibComponent> Component = PcbLib->GetState_CurrentComponent();
    if (Component) RemoveLibraryComponent(PcbLib, Component);
}

void DeleteDefaultComponent(const HostRef<host::IPCB_Library>& PcbLib) {
    HostRef<host::IPCB_LibComponent> Component = FindEmptyDefaultComponent(PcbLib);
    if (Component) RemoveLibraryComponent(PcbLib, Component);
}

HostRef<host::IPCB_LibComponent> FindEmptyDefaultComponent(const HostRef<host::IPCB_Library>& Library) {
    if (!Library) return nullptr;
    HostRef<host::IPCB_LibComponent> Component = Library->GetComponentByName(cDefaultComponentName);
    return Component && IsComponentEmpty(Component) ? Component : nullptr;
}

bool IsComponentEmpty(const HostRef<host::IPCB_LibComponent>& Component) {
    const HostRef<host::IPCB_GroupIterator> Iterator = Component->GroupIterator_Create();
    if (!Iterator) return true;
    bool Empty;
    try {
        Empty = !Iterator->FirstPCBObject();
    } catch (...) {
        Component->GroupIterator_Destroy(Iterator);
        throw;
    }
    Component->GroupIterator_Destroy(Iterator);
    return Empty;
}

void RemoveLibraryComponent(const HostRef<host::IPCB_Library>& Library,
                            HostRef<host::IPCB_LibComponent>& Component) {
    if (!Library || !Component) return;
    Library->RemoveComponent(Component);
    Library->DeRegisterComponent(Component);  // its answer tells nothing more than the removal
    Component.Reset();
}

void RefreshLibraryView(const HostRef<host::IPCB_Library>& Library) {
    const HostRef<host::IPCB_Board> Board = Library ? Library->Board() : nullptr;
    if (!Board) return;
    Board->SetState_DisplayUnit(host::eMetric);
    Board->SetState_DocumentHasChanged();
    Board->ViewManager_FullUpdate();
    Board->GraphicallyInvalidate();
    if (const HostRef<host::IPCB_GraphicalView> View = Board->GetState_GraphicalView()) View->ZoomBoard();
}

bool SaveLibraryToFile(const HostRef<host::IPCB_Library>& Library) {
    const HostRef<host::IPCB_Board> Board = Library ? Library->Board() : nullptr;
    return SaveLibraryToFile(Library, Board ? Board->GetState_FileName() : std::string());
}

bool SaveLibraryToFile(const HostRef<host::IPCB_Library>& Library, const std::string& FileName,
                       std::string* Failure) {
    if (!Library || FileName.empty()) return false;
    const HostRef<host::IPCB_LibraryLoaderSaver> Saver = Library->LibraryLoaderSaver_Create();
    if (!Saver) return false;
    bool Saved;
    try {
        Saved = Failure ? Saver->TrySaveLibrary(Library, FileName, *Failure)
                        : Saver->SaveLibrary(Library, FileName);
    } catch (...) {
        Library->LibraryLoaderSaver_Destroy(Saver);
        throw;
    }
    Library->LibraryLoaderSaver_Destroy(Saver);
    return Saved;
}

}  // namespace tessaly
