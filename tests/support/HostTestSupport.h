// Helpers of the host's tests: scratch folders, file bytes, and running the tessaly-host program.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tessaly::hostimpl::testing {

// A new empty folder under the system's temporary folder, removed when the object goes.
class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    const std::string& Path() const { return FPath; }
    std::string File(const std::string& Name) const { return FPath + "/" + Name; }

private:
    std::string FPath;
};

std::string FileBytes(const std::string& Path);
void WriteBytes(const std::string& Path, const std::string& Bytes);

struct TProgramResult {
    int ExitCode = -1;       // 128 + the signal for a program killed by one
    std::string Output;      // stdout and stderr together, or stdout alone when stderr is kept apart
    std::string Errors;      // stderr, when kept apart
    long PeakKilobytes = 0;  // the largest resident size of the program or any child it waited for
};

// A program started with arguments (each passed as is) and extra environment variables, its
// stdout and stderr going to one file (or stderr to its own). Wait waits for its end; one not
// waited for is killed.
class TRunningProgram {
public:
    TRunningProgram(const std::string& Program, const std::vector<std::string>& Args,
                    const std::map<std::string, std::string>& Environment, bool ErrorsApart = false);
    ~TRunningProgram();
    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;

    int Pid() const { return FPid; }
    // Waits until the program makes the file Path (true) or ends without it (false): never for a
    // fixed time, which a loaded machine could outlast. Ten minutes end a wait for a program that
    // hangs.
    bool Makes(const std::string& Path) const;
    TProgramResult Wait();

private:
    TScratchFolder FScratch;
    std::string FOutputFile;
    std::string FErrorsFile;  // empty when stderr goes with stdout
    int FPid = -1;
};

// Runs a program with arguments (each passed as is) and extra environment variables.
TProgramResult RunProgram(const std::string& Program, const std::vector<std::string>& Args,
                          const std::map<std::string, std::string>& Environment, bool ErrorsApart = false);

}  // namespace tessaly::hostimpl::testing

#include <memory>

#include "host/src/PcbObjects.h"
#include "host/src/PcbServer.h"

namespace tessaly::hostimpl::testing {

// A library holding every primitive kind with every property set away from its default, in a
// footprint "SOIC127P600X175-8N", followed by an empty "PCBComponent_1". ModelFile names a
// readable file for the model body.
std::shared_ptr<TLibrary> MakeSampleLibrary(TPcbServer& Server, const std::string& ModelFile);

// Checks, through the host interfaces, that Library holds what MakeSampleLibrary put in it.
void ExpectSampleLibrary(TLibrary& Library, const std::string& ModelFile);

}  // namespace tessaly::hostimpl::testing
