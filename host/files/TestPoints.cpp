#include "host/files/TestPoints.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "host/files/FileSystem.h"

namespace tessaly {

void TestPoint(const char* APoint) {
    static const char* const KillAt = std::getenv("TESSALY_TEST_KILL_AT");
    static const char* const WaitAt = std::getenv("TESSALY_TEST_WAIT_AT");
    static const char* const WaitFile = std::getenv("TESSALY_TEST_WAIT_FILE");
    if (KillAt == nullptr && WaitAt == nullptr) return;
    if (KillAt != nullptr && std::strcmp(KillAt, APoint) == 0) std::raise(SIGKILL);
    if (WaitAt == nullptr || WaitFile == nullptr || std::strcmp(WaitAt, APoint) != 0) return;
    // Held until the test lets go or ends: a wait of fixed length could run out on a loaded
    // machine while the test still acts, and the program would go on under its hands. The
    // ten minutes only end a wait that nobody will end.
    const pid_t Starter = getppid();
    std::ofstream(std::string(WaitFile) + ".reached").close();
    for (int Tick = 0; Tick < 60000 && !FileExists(WaitFile) && getppid() == Starter; ++Tick)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace tessaly
