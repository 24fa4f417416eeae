// A program that the tests of the file routines run as a process of their own:
//   stage FOLDER     stages a complete file that has no name in FOLDER (StageWorkingFile, as a copy:
//                    the file cannot be linked), prints the name it took and holds it, as a writer
//                    does, until its input ends
//   program-folder   leaves the folder it was started in for "/", then prints ProgramFolder, or
//                    "problem: " and why it has none
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/files/FileSystem.h"

int main(int argc, char** argv) {
    using namespace tessaly;
    if (argc == 3 && std::strcmp(argv[1], "stage") == 0) {
        const int Folder = ::open(argv[2], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int File = ::open(argv[2], O_TMPFILE | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
        std::string Name;
        if (Folder < 0 || File < 0 || ::write(File, "whole", 5) != 5 ||
            StageWorkingFile(File, Folder, Name) < 0)
            return 1;
        std::printf("%s\n", Name.c_str());
        std::fflush(stdout);
        char Byte = 0;
        while (::read(STDIN_FILENO, &Byte, 1) > 0) {
        }
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "program-folder") == 0) {
        if (::chdir("/") != 0) return 1;
        std::string Problem;
        const std::string Folder = ProgramFolder(Problem);
        std::printf("%s\n", Folder.empty() ? ("problem: " + Problem).c_str() : Folder.c_str());
        return 0;
    }
    return 2;
}
