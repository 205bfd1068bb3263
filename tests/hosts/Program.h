#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

/// Another program, running beside the test with no display and no sound device. It is killed if it
/// outlives this object.
class Program {
public:
    /// `command` may start with NAME=value words, as in a shell. What it prints goes to `outputFile`.
    Program(std::vector<std::string> command, std::string outputFile);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void send(int signal) const;
    /// Waits for the end. The exit code, or -1 when a signal killed it.
    int wait();
    /// As `wait`, but kills it once this much real time has passed.
    int wait(std::chrono::milliseconds limit);
    std::vector<std::string> lines() const;
    /// The files that it has mapped into its memory, such as the libraries that it has loaded.
    std::vector<std::string> mappedFiles() const;

private:
    std::string outputFile_;
    pid_t id_ = 0;
};
