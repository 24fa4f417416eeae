// The common output path of every footprint generator: one footprint written into a library
// component of the host (description, height, drawing note, reference point), the wizard's three
// destinations (a new library file, an existing library file, the library current in the host),
// the preview drawn into the painter, and the removal of components.
//
// A destination that cannot be opened, a library the PCB server does not know, a footprint the
// library does not take and a library that cannot be saved raise EFootprintOutputError naming the
// file: the wizard reports them instead of closing as if the footprint were written. A failing
// host call raises host::HostError, which passes to the caller.
//
// Everything runs on the host's user-interface thread, one footprint at a time.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/FieldText.h"
#include "core/LandChecks.h"
#include "host/api/Client.h"
#include "host/api/Pcb.h"

namespace tessaly {

class TFamilyGeneratorBase;
class TFootprintGenerator;

// "The footprint "<name>" was not drawn: <Reason>", with the reason kept beside it: a line that
// names the footprint already says the reason alone.
class TNotDrawnText : public TFieldText {
public:
    TNotDrawnText(const std::string& Footprint, const TFieldText& AReason);
    const TFieldText& Reason() const { return FReason; }

private:
    TFieldText FReason;
};

// A footprint that was not written, or a library that was not opened or saved. A refusal of the
// footprint's values keeps the fields it names as data (TFieldText), for the wizard to name them
// by their captions.
class EFootprintOutputError : public std::runtime_error {
public:
    explicit EFootprintOutputError(const std::string& AText) : std::runtime_error(AText), FText(AText) {}
    explicit EFootprintOutputError(const char* AText) : EFootprintOutputError(std::string(AText)) {}
    explicit EFootprintOutputError(const TFieldText& AText)
        : std::runtime_error(AText.Text()), FText(AText) {}
    explicit EFootprintOutputError(const TNotDrawnText& AText)
        : std::runtime_error(AText.Text()), FText(AText), FNotDrawnReason(AText.Reason()) {}
    const TFieldText& FieldText() const { return FText; }
    // Why the footprint was not drawn, without its name; none for a failure of another kind.
    const std::optional<TFieldText>& NotDrawnReason() const { return FNotDrawnReason; }

private:
    TFieldText FText;
    std::optional<TFieldText> FNotDrawnReason;
};

// A footprint refused for lands of different pins that overlap: its name and the fault beside
// the text, which names the package list columns to look at, so that the wizard can name its
// fields instead.
class ELandFaultError : public EFootprintOutputError {
public:
    ELandFaultError(const std::string& AFootprint, const TLandFault& AFault, const TLandColumns& Columns);
    const std::string& Footprint() const { return FFootprint; }
    const TLandFault& Fault() const { return FFault; }

private:
    std::string FFootprint;
    TLandFault FFault;
};

// "The footprint "<name>" was not drawn: <Reason>".
TNotDrawnText FootprintNotDrawnText(const std::string& Footprint, const TFieldText& Reason);

// A footprint its drawing refused (a 3D body that would stand upside down or has no height): the
// text of FootprintNotDrawnText, with the reason beside it, so that the wizard can say the reason
// alone where the footprint's name goes without saying.
class EFootprintNotDrawnError : public EFootprintOutputError {
public:
    EFootprintNotDrawnError(const std::string& AFootprint, const TFieldText& AReason)
        : EFootprintOutputError(FootprintNotDrawnText(AFootprint, AReason)), FReason(AReason) {}
    const TFieldText& Reason() const { return FReason; }

private:
    TFieldText FReason;
};

// The host's default component of a new library.
inline constexpr const char* cDefaultComponentName = "PCBComponent_1";

// Creates a component named by the footprint record in Lib, lets the generator draw into it and
// finishes it: description, height, drawing note on the top overlay at the origin, reference
// point, and the document's display name in single-component mode. Makes no duplicate-name test:
// the callers do. A component that the library does not take, or whose drawing fails, is taken
// out of the library again before the error passes on. The body of
// TFootprintGenerator::GenerateFootprint.
host::HostRef<host::IPCB_LibComponent> GenerateFootprint(TFootprintGenerator& Generator,
                                                         const host::HostRef<host::IPCB_Library>& Lib);

// Gives the open document of FileName the display name. Nothing when no such document is open.
void SetDocumentDisplayName(const std::string& FileName, const std::string& DisplayName);

// A warning a footprint written gets for what was drawn. Told: the drawing's own, a sentence of its
// own (a thermal pad of no size); otherwise the checks' words that follow "The footprint "<name>"
// was drawn, but".
struct TDrawnWarning {
    TFieldText Text;
    bool Told = false;
};

// Draws the generator's pattern (without the drawing note) into a free-standing component and
// hands it to the generator's painter; the component is destroyed afterwards, also when the
// drawing fails. With Lands, what its lands show, as a footprint written would be refused or warned
// for; with Warnings, every warning a footprint written would get for what was drawn (what the
// drawing tells of itself, then its lands, silkscreen over copper, a body or assembly outline past
// the courtyard, a thermal pad left out), each without the footprint's name, by the checks and in
// the words of the footprint written, its lands named by Named's columns (without it, the columns
// of the family's lands the row gave). False, drawing nothing, without a painter or a PCB server.
bool GenerateFootprintPreview(TFootprintGenerator& Generator, TLandFaults* Lands = nullptr,
                              std::vector<TDrawnWarning>* Warnings = nullptr,
                              const TLandColumns* Named = nullptr);

// The same without the painter: what the footprint the records make now would be refused or
// warned for, were it written. Raises as the drawing of a footprint written raises
// (EFootprintNotDrawnError for a 3D body that cannot be drawn). False, drawing nothing, without a
// PCB server.
bool CheckFootprintDrawing(TFootprintGenerator& Generator, TLandFaults* Lands = nullptr,
                           std::vector<TDrawnWarning>* Warnings = nullptr,
                           const TLandColumns* Named = nullptr);

// What the lands of the footprint that refused values would make show
// (TFamilyGeneratorBase::CheckLandsDespiteRefusal), found as GenerateFootprintPreview finds it: a
// second fault told with the first. Clean when there is no such footprint, without a PCB server, or
// when the drawing raises.
TLandFaults FindLandFaultsOfRefusedValues(TFamilyGeneratorBase& Generator);

// FileName with its extension replaced by ".PcbLib" ("abc.lib" and "abc" give "abc.PcbLib").
// Both "/" and "\" end a folder name.
std::string PcbLibFileName(const std::string& FileName);

// Opens (creating when there is no file) and shows the library FileName with the extension
// ".PcbLib", writes the footprint into it, removes the empty default component and saves the
// library when ANeedSave. A library that was not open before is closed again when the footprint
// is not written into it, and the library current before is current again: no library made for a
// refused footprint stays behind.
void GenerateFootprintInNewPcbLib(TFootprintGenerator& Generator, const std::string& FileName,
                                  bool ANeedSave);
// Opens and shows the library FileName and writes the footprint into it. Its other components
// stay; nothing is saved.
void GenerateFootprintInExistingPcbLib(TFootprintGenerator& Generator, const std::string& FileName);
// Writes the footprint into the host's current library, after removing the current component
// when AReplaceCurrentComponent; then removes the empty default component. Nothing is saved.
void GenerateFootprintInCurrentPcbLib(TFootprintGenerator& Generator, bool AReplaceCurrentComponent);

// Removes the library's current component, if any.
void DeleteCurrentComponent(const host::HostRef<host::IPCB_Library>& PcbLib);
// Removes "PCBComponent_1" when it holds no primitive.
void DeleteDefaultComponent(const host::HostRef<host::IPCB_Library>& PcbLib);
// "PCBComponent_1" of the library when it holds no primitive, else empty.
host::HostRef<host::IPCB_LibComponent> FindEmptyDefaultComponent(
    const host::HostRef<host::IPCB_Library>& Library);
// True when the component holds no primitive and no body.
bool IsComponentEmpty(const host::HostRef<host::IPCB_LibComponent>& Component);
// Removes and deregisters Component when both exist; Component is emptied.
void RemoveLibraryComponent(const host::HostRef<host::IPCB_Library>& Library,
                            host::HostRef<host::IPCB_LibComponent>& Component);

// Metric display, changed document, redrawn and zoomed view.
void RefreshLibraryView(const host::HostRef<host::IPCB_Library>& Library);
// Saves the library to its board's file. False when it has no board or no file name, or the
// host could not write it (the host reports why in the Messages panel).
bool SaveLibraryToFile(const host::HostRef<host::IPCB_Library>& Library);
// Saves the library to the file FileName; false when the host could not write it. With Failure,
// why (the file and the system's reason) is answered there for the caller to say, and the host
// does not say it on the Messages panel.
bool SaveLibraryToFile(const host::HostRef<host::IPCB_Library>& Library, const std::string& FileName,
                       std::string* Failure = nullptr);

}  // namespace tessaly
