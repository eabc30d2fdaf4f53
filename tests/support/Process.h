// A child process that never outlives its test, and waiting with a deadline.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Polls the condition. False when it has not come true by the deadline.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

class Process {
public:
    // Its standard output goes to a file in the working directory.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    // The whole lines written so far.
    std::vector<std::string> console() const;
    // Waits for the end. Nothing when it does not come, or comes through a signal.
    std::optional<int> exitStatus();
    // Holds the process still during the action, so that all of its events arrive at once.
    void whileStopped(const std::function<void()>& action);

private:
    std::filesystem::path output;
    pid_t pid;
    bool ended = false;
};
