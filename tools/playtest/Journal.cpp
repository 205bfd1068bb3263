#include "tools/playtest/Journal.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef __SANITIZE_ADDRESS__
// A sanitizer reports the fault itself. These have it abort afterwards, which prints the journal.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
#endif

namespace playtest::journal {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kFatalSignals[] = {SIGABRT};
#else
constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif

// A signal handler can neither allocate nor format, so the lines lie ready.
using Line = std::array<char, 160>;
std::array<Line, 40> entries;
std::size_t oldest = 0;
Line closing;

void fill(Line& line, const std::string& text) {
    std::snprintf(line.data(), line.size(), "%s\n", text.c_str());
}

void put(const Line& line) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), std::strlen(line.data()));
}

void printAndDie(int signal) {
    print();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void begin(const std::string& closingLine) {
    entries = {};
    fill(closing, closingLine);
    for (const int signal : kFatalSignals) std::signal(signal, printAndDie);
}

void note(const std::string& entry) {
    fill(entries[oldest], entry);
    oldest = (oldest + 1) % entries.size();
}

void print() {
    for (std::size_t age = 0; age < entries.size(); ++age) put(entries[(oldest + age) % entries.size()]);
    put(closing);
}

}  // namespace playtest::journal
