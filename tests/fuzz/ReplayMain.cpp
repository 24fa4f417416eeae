// The driver that replays a fuzz target's inputs with any compiler: every file named on the command
// line, and every file in a folder named there, goes once through LLVMFuzzerTestOneInput. A crash
// or a broken property ends the program, and the test with it; the file being replayed is printed
// first so that the failing input is known.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> Inputs;
    for (int I = 1; I < argc; ++I) {
        const std::filesystem::path Path(argv[I]);
        if (std::filesystem::is_directory(Path)) {
            for (const auto& Entry : std::filesystem::recursive_directory_iterator(Path))
                if (Entry.is_regular_file()) Inputs.push_back(Entry.path());
        } else if (std::filesystem::exists(Path)) {
            Inputs.push_back(Path);
        }
    }
    std::sort(Inputs.begin(), Inputs.end());
    for (const auto& Input : Inputs) {
        std::fprintf(stderr, "replaying %s\n", Input.c_str());
        std::ifstream In(Input, std::ios::binary);
        const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
    }
    std::printf("%zu input(s) replayed\n", Inputs.size());
    return Inputs.empty() ? 1 : 0;
}
