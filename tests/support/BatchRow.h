// One package row through a family's batch controller into a library, as the batch writes it, and
// what came of it. The families' tables of rows hold their expectations against it.
#pragma once

#include <string>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "support/DrawingProbe.h"
#include "support/MessageTexts.h"

namespace tessaly::test {

// What the batch made of a row: whether it was read, whether its footprint was written, its
// messages as the batch prints them, and what was drawn.
struct TWrittenRow {
    bool Filled = false;
    bool Written = false;
    std::vector<std::string> Messages;
    TDrawing Drawing;
};

// Row through a new controller of TController into Library under Name.
template <class TController>
TWrittenRow WriteBatchRow(const host::HostRef<host::IPCB_Library>& Library, const TPackage& Row,
                          const std::string& Name, TPadKind Pads = eSurfacePads) {
    TWrittenRow Out;
    TMessageManager Messages;
    auto Controller = TGeneratorController::Make<TController>();
    Out.Filled = Controller->FillGeneratorFromPackage(&Messages, Row);
    Out.Written = Out.Filled && Library &&
                  Controller->CreateFootprintFromPackage(&Messages, Name, Library, Row, false, "");
    Controller->Generator()->SetMessageManager(nullptr);
    if (Out.Written) {
        const auto Component = Library->GetComponentByName(Name);
        Out.Written = static_cast<bool>(Component);
        if (Component) Out.Drawing = Inspect(Component, Pads);
    }
    Out.Messages = MessageTexts(Messages);
    return Out;
}

// The name Row's calculation gives its footprint, before the batch names it as the list says (""
// where the row is not read); what reading the row says goes to Reading, the calculation's
// messages to Calculation.
template <class TController>
std::string ChainNameOf(const TPackage& Row, TMessageManager* Calculation = nullptr,
                        TMessageManager* Reading = nullptr) {
    TMessageManager Unread;
    auto Controller = TGeneratorController::Make<TController>();
    if (!Controller->FillGeneratorFromPackage(Reading != nullptr ? Reading : &Unread, Row)) return {};
    Controller->Generator()->SetMessageManager(Calculation);
    Controller->Generator()->CalculateEverything();
    Controller->Generator()->SetMessageManager(nullptr);
    return Controller->Generator()->Footprint();
}

}  // namespace tessaly::test
