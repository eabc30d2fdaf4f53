/*
 * Starts a child whose standard output goes to a log file, reads that log back and waits by
 * polling with a deadline. exitStatus collects the ended child and sets the flag that tells the
 * destructor whether there is still something to kill.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/Sandbox.h"

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command)
    : output(fs::absolute(fs::path(command[0]).filename().concat(".log"))) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Created before the fork, so console() finds a file at once and the child can open it without
    // creating it.
    writeText(output, "");

    pid = fork();
    if (pid < 0) throw std::runtime_error("Cannot start " + command[0]);
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(open(output.c_str(), O_WRONLY), STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        std::perror(arguments[0]);
        // Leaves without the exit handlers and buffered output that were copied from the parent.
        _exit(127);
    }
}

Process::~Process() {
    // Asked first, so that a display server removes its socket.
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (ended) return;
        kill(pid, signal);
        exitStatus();
    }
}

Lines Process::console() const {
    const std::string text = readText(output);
    // "a\nb" is cut to "a\n". With no line end, rfind gives npos, which plus 1 is 0, so nothing is
    // left.
    return splitLines(text.substr(0, text.rfind('\n') + 1));
}

std::optional<int> Process::exitStatus() {
    int status = 0;
    ended = eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

void Process::whileStopped(const std::function<void()>& action) {
    siginfo_t info;
    kill(pid, SIGSTOP);
    // The signal may take effect after kill returns, so wait for the stop. WNOWAIT leaves an exit
    // to be collected by exitStatus.
    waitid(P_PID, pid, &info, WSTOPPED | WEXITED | WNOWAIT);
    action();
    kill(pid, SIGCONT);
}
