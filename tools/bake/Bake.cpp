/*
 * Runs a bake from start to end: it checks the folders, lets four steps work with one shared cache
 * and output, then tidies both and counts.
 */
#include "Bake.h"

#include "Assets.h"
#include "Levels.h"
#include "Pictures.h"
#include "Sounds.h"

namespace bake {

Summary bakeAll(const Folders& folders) {
    if (!fs::is_directory(folders.project / "content")) {
        throw BakeError("there is no content folder in " + fs::absolute(folders.project).string());
    }
    // Resolves links and dots first, and works for an output folder that does not exist yet.
    if (fs::weakly_canonical(folders.output) == fs::weakly_canonical(folders.project / "assets")) {
        throw BakeError("the bake would overwrite its sources: build in a folder of its own");
    }
    Cache cache(folders.cache);
    Output output(folders.output);
    const Bakery bakery{folders.project, cache, output};

    copyAssets(bakery);
    bakeLevels(bakery);
    bakePictures(bakery);
    bakeSounds(bakery);

    // Has to follow all four steps, as a file not yet written would look stale. It also precedes
    // the count, which includes removed files.
    output.removeStale();
    cache.trim();
    return {cache.madeCount(), output.changedCount()};
}

}  // namespace bake
