/*
 * Starts a child process with its output going to a scratch file, waits for it, and returns the
 * text or throws it as part of the error.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "Files.h"
#include "Text.h"

namespace bake {

std::string runProgram(std::vector<std::string> arguments, const Location& source) {
    std::vector<char*> argv;
    // The pointers lead into the strings, so the vector must not change from here on.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const ScratchPath log(fs::temp_directory_path(), ".log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.path().c_str(), O_WRONLY | O_CREAT | O_EXCL,
                                     0600);
    // This has to follow the opening of standard output, so that errors land in the same file.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error number is returned, not left in errno.
    const int error = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        throw BakeError(source, "cannot run " + arguments[0] + ": " + std::generic_category().message(error));
    }

    int status = 0;
    // A signal may interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw BakeError(source, "lost track of " + arguments[0]);
    }
    std::string printed = readFile(log.path());
    // A child killed by a signal has no exit code and counts as failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw BakeError(source, arguments[0] + " failed: " + trim(printed));
    }
    return printed;
}

}  // namespace bake
