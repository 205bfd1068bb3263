/*
 * Copies the typeface and the asset files to the output folder under their relative paths. Each
 * JSON or XML file is parsed just before its copy, so a syntax error stops the bake before that
 * file is copied.
 */
#include "Assets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Typeface.h"
#include "Xml.h"

namespace bake {
namespace {

void checkJson(const fs::path& file) {
    const std::string text = readFile(file);
    try {
        [[maybe_unused]] const auto parsed =
            nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& error) {
        const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
        const int line = 1 + static_cast<int>(std::ranges::count(before, '\n'));
        // The text before the first colon is the library's own prefix and position, which the
        // location replaces.
        const std::string message = error.what();
        throw BakeError({file, line}, "malformed JSON" + message.substr(message.find(':')));
    } catch (const nlohmann::json::out_of_range&) {
        throw BakeError({file}, "malformed JSON: a number is too large");
    }
}

}  // namespace

void copyAssets(const Bakery& bakery) {
    const fs::path typeface = Typeface::file();
    bakery.output.copy("fonts/" + typeface.filename().string(), typeface, {typeface});

    const fs::path folder = bakery.project / "assets";
    for (const fs::path& file : listFiles(folder)) {
        if (file.extension() == ".ExportJson") checkJson(file);
        if (file.extension() == ".xml" || file.extension() == ".plist") loadXml(file);
        bakery.output.copy(file.lexically_relative(folder).generic_string(), file, {file});
    }
}

}  // namespace bake
