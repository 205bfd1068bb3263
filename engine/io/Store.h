#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The settings store. Reads come from memory; a write that changes a value reaches the disk before
/// it returns, and survives a kill at any moment.
class Store {
public:
    /// Opens the store in `folder`, creating both if need be. A file that cannot be read is set aside
    /// and the store starts empty; one that cannot be written is reported once and kept in memory.
    /// Null, with the reason logged, only when another copy of the game has it open.
    static std::unique_ptr<Store> open(const std::string& folder);
    ~Store();

    /// 0 or false for a key that was never set.
    int getInt(std::string_view key) const;
    bool getBool(std::string_view key) const { return getInt(key) != 0; }
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }

    using Entries = std::map<std::string, int, std::less<>>;
    const Entries& entries() const;

private:
    struct State;
    explicit Store(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

Store& store();

}  // namespace engine
