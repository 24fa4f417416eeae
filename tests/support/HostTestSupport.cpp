/*
 * Runs helper programs for tests and handles their files: a scratch folder removed with all its
 * contents on destruction, whole-file reads and writes, and a child process whose output goes to
 * files in its own scratch folder. A TRunningProgram is started by its constructor and may be
 * polled with Makes for a file it writes. Wait reaps it and reads the output once the program has
 * ended. Destroying one that was never waited for kills and reaps it. RunProgram does the start
 * and the Wait in one call.
 */
#include "support/HostTestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace tessaly::hostimpl::testing {

TScratchFolder::TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-host-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, which the writable pattern.data() allows. A
    // failure throws rather than leaving FPath unset.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    FPath = pattern;
}

TScratchFolder::~TScratchFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(FPath, ec);
}

std::string FileBytes(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened yields no bytes, so the result is an empty string.
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& Path, const std::string& Bytes) {
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out << Bytes;
}

TRunningProgram::TRunningProgram(const std::string& Program, const std::vector<std::string>& Args,
                                 const std::map<std::string, std::string>& Environment, bool ErrorsApart) {
    FOutputFile = FScratch.File("output.txt");
    if (ErrorsApart) FErrorsFile = FScratch.File("errors.txt");
    std::vector<std::string> env;
    // Copies the inherited environment minus every variable that Environment overrides, then adds
    // the overrides, so no name is given twice.
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (!Environment.count(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : Environment) env.push_back(name + "=" + value);
    // envp and argv point into env and args, which stay alive until posix_spawn returns. Both
    // arrays end in null, and argv[0] is the program path.
    std::vector<char*> envp, argv;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = Args;
    args.insert(args.begin(), Program);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, FOutputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (ErrorsApart)
        posix_spawn_file_actions_addopen(&actions, 2, FErrorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    else
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // A spawned program's peak resident size starts from this process's own peak, which the kernel
    // carries over the exec: the memory an earlier test took and gave back would count as the
    // program's. Reset to what this process holds now.
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    // The stop signals at their defaults and none blocked, as a user's shell starts a program: a
    // test program run as a script's background job ignores SIGINT, which its programs would keep.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, stops;
    sigemptyset(&none);
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stops, signal);
    posix_spawnattr_setsigdefault(&attributes, &stops);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    // FPid is set only when the spawn succeeds.
    if (posix_spawn(&pid, Program.c_str(), &actions, &attributes, argv.data(), envp.data()) == 0) FPid = pid;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

TRunningProgram::~TRunningProgram() {
    // Kills and reaps a program that is still running, so no child outlives its object. After
    // Wait, FPid is -1 and nothing happens here.
    if (FPid <= 0) return;
    kill(FPid, SIGKILL);
    Wait();
}

bool TRunningProgram::Makes(const std::string& Path) const {
    // Polls every 10 ms up to 60000 times, about 600 s. Once the program has ended, the file gets
    // one last check, since it may have been written just before exit.
    for (int tick = 0; tick < 60000; ++tick) {
        if (std::filesystem::exists(Path)) return true;
        // Ended, but left for Wait to collect.
        siginfo_t ended{};
        if (FPid <= 0 || (waitid(P_PID, static_cast<id_t>(FPid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                          ended.si_pid == FPid))
            return std::filesystem::exists(Path);
        usleep(10000);
    }
    return false;
}

TProgramResult TRunningProgram::Wait() {
    TProgramResult result;
    if (FPid > 0) {
        int status = 0;
        rusage usage{};
        // wait4 blocks until the child ends and fills usage, whose ru_maxrss becomes
        // PeakKilobytes.
        wait4(FPid, &status, 0, &usage);
        FPid = -1;
        // A program killed by a signal reports 128 plus the signal number, so SIGKILL (9) gives
        // 137.
        result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.PeakKilobytes = usage.ru_maxrss;
    }
    // The output is read only after the program has ended, so it is complete. It is read even when
    // no program was started.
    result.Output = FileBytes(FOutputFile);
    if (!FErrorsFile.empty()) result.Errors = FileBytes(FErrorsFile);
    return result;
}

TProgramResult RunProgram(const std::string& Program, const std::vector<std::string>& Args,
                          const std::map<std::string, std::string>& Environment, bool ErrorsApart) {
    // The temporary's destructor runs after Wait has set FPid to -1, so it kills nothing.
    return TRunningProgram(Program, Args, Environment, ErrorsApart).Wait();
}

}  // namespace tessaly::hostimpl::testing
