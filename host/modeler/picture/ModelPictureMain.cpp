// tessaly-model-picture: draws a package model into a PNG file, for the pictures of docs/modeler.md.
//   tessaly-model-picture GENERATOR "PARAMETERS" OUT.png [WIDTHxHEIGHT [below]]
//   tessaly-model-picture --step FILE.step OUT.png [WIDTHxHEIGHT [below]]
// "below" shows the underside (balls, lands, terminals).
#include <cstdio>
#include <string>

#include "host/modeler/Modeler.h"
#include "host/modeler/StepFiles.h"
#include "host/modeler/picture/ModelPicture.h"

int main(int argc, char** argv) {
    using namespace tessaly::modeler;
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s GENERATOR PARAMETERS OUT.png [WIDTHxHEIGHT [below]]\n"
                     "       %s --step FILE.step OUT.png [WIDTHxHEIGHT [below]]\n",
                     argv[0], argv[0]);
        return 2;
    }
    int Width = 640, Height = 480;
    if (argc > 4 && std::sscanf(argv[4], "%dx%d", &Width, &Height) != 2) {
        std::fprintf(stderr, "%s: the size \"%s\" is not WIDTHxHEIGHT\n", argv[0], argv[4]);
        return 2;
    }
    try {
        const std::string First = argv[1];
        const TPackageModel Model =
            First == "--step" ? ReadModelStepFile(argv[2]) : BuildPackageModel(First, argv[2]);
        const bool Below = argc > 5 && std::string(argv[5]) == "below";
        if (!RenderModelPicture(Model, QSize(Width, Height), Below).save(argv[3], "PNG")) {
            std::fprintf(stderr, "%s: cannot write \"%s\"\n", argv[0], argv[3]);
            return 1;
        }
    } catch (const EModelerError& Error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], Error.what());
        return 1;
    }
    return 0;
}
