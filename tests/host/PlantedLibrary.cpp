// A library that leaves a mark in the current folder as it is loaded: planted there under the names
// of the libraries the host comes with, it shows whether a run took any of them from that folder.
#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void LeaveMark() {
    const int File = ::open("planted-library-loaded", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (File >= 0) ::close(File);
}
