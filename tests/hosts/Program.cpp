/*
 * Starts a command as a child process with its output in a file, and ends and reaps it at the
 * latest on destruction. `id_` is positive only while there is a child to signal or wait for.
 */
#include "tests/hosts/Program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

Program::Program(std::vector<std::string> command, std::string outputFile)
    : outputFile_(std::move(outputFile)) {
    // `env` reads leading NAME=value words as settings, and later ones win, so a command may
    // override these defaults with its own.
    command.insert(command.begin(), {"/usr/bin/env", "--chdir=/", "--default-signal", "DISPLAY=",
                                     "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy"});
    std::vector<char*> words;
    // These point into `command`, which must not change until `execv` has read them.
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    const int output = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    id_ = fork();
    if (id_ == 0) {
        // Takes the child down even if the test dies without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        _exit(execv(words[0], words.data()));
    }
    close(output);
}

Program::~Program() {
    send(SIGKILL);
    wait();
}

void Program::send(int signal) const {
    // An id of 0 or -1 would signal a whole group of processes instead of one.
    if (id_ > 0) kill(id_, signal);
}

int Program::wait() {
    int status = 0;
    // Clearing the id first makes a second wait return -1 and keeps later signals off a reused id.
    if (id_ <= 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Program::wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (siginfo_t ended{}; id_ > 0 && std::chrono::steady_clock::now() < end;) {
        // WNOWAIT leaves the ended child unreaped, so that `wait` can still collect its exit code.
        if (waitid(P_PID, id_, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Killing what has already ended leaves its exit code as it was.
    send(SIGKILL);
    return wait();
}

std::vector<std::string> Program::lines() const {
    std::vector<std::string> lines;
    std::ifstream output(outputFile_);
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Program::mappedFiles() const {
    std::vector<std::string> files;
    std::ifstream maps("/proc/" + std::to_string(id_) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (const std::size_t path = line.find('/'); path != std::string::npos)
            files.push_back(line.substr(path));
    }
    return files;
}
