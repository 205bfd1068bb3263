#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A line of a source file, counted from 1.
struct Location {
    std::filesystem::path file;
    int line = 1;

    std::string text() const { return file.lexically_normal().string() + ":" + std::to_string(line); }
};

/// Stops the bake. The message is for whoever edits the sources.
class BakeError : public std::runtime_error {
public:
    explicit BakeError(const std::string& message) : std::runtime_error(message) {}
    BakeError(const Location& where, const std::string& message)
        : std::runtime_error(where.text() + ": " + message) {}
};

}  // namespace bake
