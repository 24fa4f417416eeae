#include "host/modeler/StepFiles.h"

#include <unistd.h>

#include <APIHeaderSection_MakeHeader.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Controller.hxx>
#include <StepData_StepModel.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <StepRepr_RepresentationContext.hxx>
#include <StepVisual_Colour.hxx>
#include <StepVisual_ColourRgb.hxx>
#include <StepVisual_MechanicalDesignGeometricPresentationRepresentation.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

namespace {

namespace fs = std::filesystem;

// A kernel document, closed when it goes.
class TDocument {
public:
    TDocument() { XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", FDocument); }
    ~TDocument() {
        if (!FDocument.IsNull()) XCAFApp_Application::GetApplication()->Close(FDocument);
    }
    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;
    Handle(TDocStd_Document) Get() const { return FDocument; }

private:
    Handle(TDocStd_Document) FDocument;
};

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

// A new file name in the folder of Path that no other writer of this process or another uses.
std::string TemporaryBeside(const fs::path& Path) {
    static std::atomic<unsigned> Counter{0};
    return (Path.parent_path() / ("." + Path.filename().string() + ".part-" + std::to_string(getpid()) + "-" +
                                  std::to_string(Counter++)))
        .string();
}

// A colour's place among the colours: by its components, or its name for a named one.
std::string ColourKey(const Handle(StepVisual_Colour) & Colour) {
    if (const auto Rgb = Handle(StepVisual_ColourRgb)::DownCast(Colour))
        return std::to_string(Rgb->Red()) + " " + std::to_string(Rgb->Green()) + " " +
               std::to_string(Rgb->Blue());
    return Colour->DynamicType()->Name();
}

// Puts the STEP model's entities in an order that depends on the model alone. The kernel numbers
// the placements across the process, and lists the colour groups (each the presentation of one
// part's representation, with its styles after it) in the order of its shapes' addresses, with a
// colour that several parts share in the first group that uses it. Here the placements are
// numbered from 1, the groups follow their parts, and the colours come after them.
void InStableOrder(StepData_StepModel& StepModel) {
    int Placement = 0;
    std::vector<Handle(Standard_Transient)> Before;  // everything up to the first group
    struct TGroup {
        Standard_Integer Part = 0;
        std::vector<Handle(Standard_Transient)> Entities;
    };
    std::vector<TGroup> Groups;
    std::vector<std::pair<std::string, Handle(Standard_Transient)>> Colours;
    for (Standard_Integer I = 1; I <= StepModel.NbEntities(); ++I) {
        const Handle(Standard_Transient)& Entity = StepModel.Value(I);
        if (const auto Usage = Handle(StepRepr_NextAssemblyUsageOccurrence)::DownCast(Entity))
            Usage->SetId(new TCollection_HAsciiString(++Placement));
        if (const auto Head =
                Handle(StepVisual_MechanicalDesignGeometricPresentationRepresentation)::DownCast(Entity))
            Groups.push_back({StepModel.Number(Head->ContextOfItems()), {}});
        if (Groups.empty())
            Before.push_back(Entity);
        else if (const auto Colour = Handle(StepVisual_Colour)::DownCast(Entity))
            Colours.emplace_back(ColourKey(Colour), Entity);
        else
            Groups.back().Entities.push_back(Entity);
    }
    if (Groups.empty()) return;
    std::stable_sort(Groups.begin(), Groups.end(),
                     [](const TGroup& A, const TGroup& B) { return A.Part < B.Part; });
    std::stable_sort(Colours.begin(), Colours.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    StepModel.ClearEntities();
    for (const Handle(Standard_Transient) & Entity : Before) StepModel.AddEntity(Entity);
    for (const TGroup& Group : Groups)
        for (const Handle(Standard_Transient) & Entity : Group.Entities) StepModel.AddEntity(Entity);
    for (const auto& Colour : Colours) StepModel.AddEntity(Colour.second);
}

}  // namespace

void InitKernel() {
    static const bool Done = [] {
        // The kernel reports every transfer on the console; the host has its own messages.
        const Handle(Message_Messenger)& Messenger = Message::DefaultMessenger();
        Messenger->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
        STEPControl_Controller::Init();
        Interface_Static::SetCVal("write.step.schema", "AP214IS");
        Interface_Static::SetCVal("write.step.unit", "MM");
        Interface_Static::SetIVal("write.step.nonmanifold", 0);
        return true;
    }();
    (void)Done;
}

void WriteModelStepFile(const TPackageModel& Model, const std::string& Name, const std::string& OutputFile) {
    InitKernel();
    const fs::path Path(OutputFile);
    std::error_code Error;
    if (OutputFile.empty() || Path.filename().empty())
        throw EModelerError("the STEP file name " + Quoted(OutputFile) + " names no file");
    const fs::path Folder = Path.has_parent_path() ? Path.parent_path() : fs::path(".");
    if (!fs::is_directory(Folder, Error))
        throw EModelerError("the folder of the STEP file " + Quoted(OutputFile) + " does not exist");

    TDocument Document;
    const Handle(XCAFDoc_ShapeTool) Shapes = XCAFDoc_DocumentTool::ShapeTool(Document.Get()->Main());
    const Handle(XCAFDoc_ColorTool) Colours = XCAFDoc_DocumentTool::ColorTool(Document.Get()->Main());
    const TDF_Label Top = Shapes->NewShape();
    TDataStd_Name::Set(Top, Name.c_str());
    for (const TModelPart& Part : Model.Parts) {
        const TDF_Label Label = Shapes->AddShape(Part.Shape, false);
        TDataStd_Name::Set(Label, Part.Name.c_str());
        Colours->SetColor(Label,
                          Quantity_Color(Part.Colour.R, Part.Colour.G, Part.Colour.B, Quantity_TOC_sRGB),
                          XCAFDoc_ColorSurf);
        for (const gp_Trsf& Placement : Part.Placements)
            Shapes->AddComponent(Top, Label, TopLoc_Location(Placement));
    }
    Shapes->UpdateAssemblies();

    STEPCAFControl_Writer Writer;
    Writer.SetColorMode(true);
    Writer.SetNameMode(true);
    if (!Writer.Transfer(Document.Get(), STEPControl_AsIs))
        throw EModelerError("the model for " + Quoted(OutputFile) + " could not be turned into STEP");
    APIHeaderSection_MakeHeader Header(Writer.ChangeWriter().Model());
    Header.SetName(new TCollection_HAsciiString(Path.filename().string().c_str()));
    Header.SetAuthorValue(1, new TCollection_HAsciiString("Tessaly"));
    Header.SetOrganizationValue(1, new TCollection_HAsciiString("Tessaly"));
    Header.SetOriginatingSystem(new TCollection_HAsciiString("Tessaly modeler"));
    Header.SetDescriptionValue(1, new TCollection_HAsciiString(Name.c_str()));
    // The same model gives the same bytes, so libraries that hold their models come out the same
    // from the same package lists: a fixed time stamp, and the entities in a stable order.
    Header.SetTimeStamp(new TCollection_HAsciiString("2000-01-01T00:00:00"));
    InStableOrder(*Writer.ChangeWriter().Model());

    const std::string Temporary = TemporaryBeside(Path);
    if (Writer.Write(Temporary.c_str()) != IFSelect_RetDone) {
        fs::remove(Temporary, Error);
        throw EModelerError("the STEP file " + Quoted(OutputFile) + " could not be written");
    }
    fs::rename(Temporary, Path, Error);
    if (Error) {
        fs::remove(Temporary, Error);
        throw EModelerError("the STEP file " + Quoted(OutputFile) + " could not replace the file there");
    }
}

namespace {

// The parts of the document a reader has read, with their colours (grey where the file gives
// none) and placements; FileName names the file in messages.
TPackageModel ReadModel(STEPCAFControl_Reader& Reader, const std::string& FileName) {
    Reader.SetColorMode(true);
    Reader.SetNameMode(true);
    TDocument Document;
    Handle(TDocStd_Document) Target = Document.Get();
    if (!Reader.Transfer(Target))
        throw EModelerError("the STEP file " + Quoted(FileName) + " holds no shape the kernel can use");

    // Every leaf of the file's assembly tree with its placement and colour; the placements of one
    // shape stay together.
    TPackageModel Model;
    std::map<std::string, size_t> PartOfLabel;
    for (XCAFPrs_DocumentExplorer Explorer(Document.Get(), XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes);
         Explorer.More(); Explorer.Next()) {
        const XCAFPrs_DocumentNode& Node = Explorer.Current();
        const TopoDS_Shape Shape = XCAFDoc_ShapeTool::GetShape(Node.RefLabel);
        if (Shape.IsNull()) continue;
        TColour Colour{0.6, 0.6, 0.6};
        if (Node.Style.IsSetColorSurf()) {
            const Quantity_Color& C = Node.Style.GetColorSurf();
            double R = 0, G = 0, B = 0;
            C.Values(R, G, B, Quantity_TOC_sRGB);
            Colour = {R, G, B};
        }
        const gp_Trsf Placement = Node.Location.Transformation();
        const TopoDS_Shape Unplaced = Shape.Located(TopLoc_Location());
        const gp_Trsf Own = Shape.Location().Transformation();
        // One part per referenced shape and colour.
        std::string PartKey = std::to_string(reinterpret_cast<std::uintptr_t>(Unplaced.TShape().get())) +
                              ":" + std::to_string(Colour.R) + std::to_string(Colour.G) +
                              std::to_string(Colour.B);
        auto Found = PartOfLabel.find(PartKey);
        if (Found == PartOfLabel.end()) {
            TCollection_AsciiString Name;
            Handle(TDataStd_Name) NameAttribute;
            if (Node.RefLabel.FindAttribute(TDataStd_Name::GetID(), NameAttribute))
                Name = TCollection_AsciiString(NameAttribute->Get());
            Model.Parts.push_back({Name.ToCString(), Unplaced, Colour, {}});
            Found = PartOfLabel.emplace(PartKey, Model.Parts.size() - 1).first;
        }
        Model.Parts[Found->second].Placements.push_back(Placement * Own);
    }
    if (Model.Parts.empty())
        throw EModelerError("the STEP file " + Quoted(FileName) + " holds no shape the kernel can use");
    return Model;
}

}  // namespace

TPackageModel ReadModelStepFile(const std::string& FileName) {
    InitKernel();
    std::error_code Error;
    if (!fs::is_regular_file(FileName, Error))
        throw EModelerError("the STEP file " + Quoted(FileName) + " does not exist");
    STEPCAFControl_Reader Reader;
    if (Reader.ReadFile(FileName.c_str()) != IFSelect_RetDone)
        throw EModelerError("the file " + Quoted(FileName) + " is not a STEP file the kernel can read");
    return ReadModel(Reader, FileName);
}

TPackageModel ReadModelStepText(const std::string& Text, const std::string& Name) {
    InitKernel();
    std::istringstream Stream(Text);
    STEPCAFControl_Reader Reader;
    if (Reader.ChangeReader().ReadStream(Name.c_str(), Stream) != IFSelect_RetDone)
        throw EModelerError("the model " + Quoted(Name) + " is not STEP the kernel can read");
    return ReadModel(Reader, Name);
}

}  // namespace tessaly::modeler
