// Fuzz target: parameter texts ("Name=value|Name=value", "||" for a "|" in a value). Whatever a
// text holds, the list the plug-in reads from it writes a text that reads back to the same list,
// and the host reads that text into the same pairs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "core/base/ParameterList.h"
#include "host/src/HostSupport.h"

using namespace tessaly;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    TParameterList List;
    List.SetState(Text);
    const std::string Written = List.GetState();

    TParameterList Again;
    Again.SetState(Written);
    Check(Again.GetState() == Written, "a written parameter text does not read back to itself");
    Check(Again.Count() == List.Count(), "parameters lost or gained on the way through the text");
    std::vector<std::pair<std::string, std::string>> Items;
    for (int I = 0; I < List.Count(); ++I) {
        Check(
            Again.Items(I).Name() == List.Items(I).Name() && Again.Items(I).Value() == List.Items(I).Value(),
            "a parameter changes on the way through the text");
        // An empty value is written as one blank, which only the plug-in's reader trims away.
        Items.emplace_back(List.Items(I).Name(), List.Items(I).Value().empty() ? " " : List.Items(I).Value());
    }
    Check(hostimpl::ParameterTextPairs(Written) == Items,
          "the host reads other pairs than the plug-in wrote");

    if (List.Count() > 0) {
        std::string Value;
        Check(GetParameterFromString(Text, List.Items(0).Name(), Value),
              "a parameter of the text is not found");
        Check(Value == List.GetState_ParameterByName(List.Items(0).Name())->Value(),
              "two readers of one text disagree");
    }
    return 0;
}
