#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// The borders of a picture that do not stretch, in design units.
struct Slices {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Slices&) const = default;
};

/// A part of a texture, with its size in design units. It keeps the texture alive.
struct Picture {
    std::string name;
    std::shared_ptr<const Texture> texture;  ///< Null for a picture that is missing.
    Rect region{0, 0, 1, 1};                 ///< In shares of the texture, from its top left.
    Size size;
    Slices slices;
};

/// Finds pictures by name, in a sheet or in a file of their own, and caches their textures.
class Pictures {
public:
    /// An unknown name is logged and gives a picture without a texture; an empty one is not logged.
    Picture find(std::string_view name);
    std::vector<std::string> names();

    /// Loads a sheet ahead of its first use and keeps it through every purge.
    void keepSheet(std::string_view plist);
    /// Lets go of the cached textures. Those in use live on, and are found again.
    void purge() { cached_.clear(); }
    /// The file textures that are alive, for a renderer to fetch before they are first drawn.
    std::vector<std::shared_ptr<const Texture>> liveTextures() const;

private:
    struct Entry {
        std::string file;
        bool repeats = false;
        Rect region{0, 0, 1, 1};
        Size size;
        Slices slices;
    };

    void readIndex();
    void readSheet(const std::string& plist);
    std::shared_ptr<const Texture> textureOf(const std::string& file, bool repeats);

    bool indexRead_ = false;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::string, std::less<>> sheetFiles_;
    std::map<std::string, std::weak_ptr<const Texture>> textures_;
    std::map<std::string, std::shared_ptr<const Texture>> cached_;
    std::map<std::string, std::shared_ptr<const Texture>> kept_;
};

Pictures& pictures();

}  // namespace engine
