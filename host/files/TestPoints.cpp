#include "host/files/TestPoints.h"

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
    std::ofstream(std::string(WaitFile) + ".reached").close();
    for (int Tick = 0; Tick < 6000 && !FileExists(WaitFile); ++Tick)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace tessaly
