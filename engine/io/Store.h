#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The settings store. Reads come from memory, and a write that changes a value goes to the file at
/// once, or with the next write that can when the disk is full. The writes of one action (see
/// `Action`) are saved together and reach the disk before the action ends; a lone write may wait in
/// the system's cache, so a power cut can lose the last few of those, but a kill loses none.
class Store {
public:
    /// What keeps the store from saving, or what it did with the file it found.
    enum class Trouble {
        None,
        DiskFull,
        NotAllowed,  ///< The file or its folder may not be read or written.
        InUse,       ///< Another program holds the file.
        NotAFile,    ///< Something else has the file's name.
        Failed,      ///< Any other failure to read or write.
        SetAside,    ///< The file was damaged; it was renamed, and a new game starts.
    };

    /// While one lives, the store's writes wait; when the last of them ends, they are saved in one
    /// transaction, all or none, and are on the disk before it returns.
    class Action {
    public:
        explicit Action(Store& store);
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;
        ~Action();

    private:
        Store& store_;
    };

    /// Opens the store in `folder`, creating both if need be. Only a file that opens and fails its
    /// check is damaged: it is set aside as it was, and the store starts empty. A file that cannot be
    /// read or written for another reason is left where it is, and the game plays on in memory. Null,
    /// with the reason logged, when no folder is given or another copy of the game has it open.
    static std::unique_ptr<Store> open(const std::string& folder);
    ~Store();

    /// 0 or false for a key that was never set. A number in the file beyond an int reads as the nearest one.
    int getInt(std::string_view key) const;
    bool getBool(std::string_view key) const { return getInt(key) != 0; }
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }

    using Entries = std::map<std::string, int, std::less<>>;
    const Entries& entries() const;

    /// The trouble that the player has not yet been told of, and then `None` until another kind of
    /// trouble comes up.
    Trouble takeTrouble();

private:
    struct State;
    explicit Store(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

Store& store();

}  // namespace engine
