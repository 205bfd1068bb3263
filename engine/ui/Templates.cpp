#include "engine/ui/Templates.h"

#include <cctype>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Deeper than any sane layout; it stops a template or an import that refers to itself.
constexpr int kMaxDepth = 24;

Json takeOut(Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    Json value = std::move(*found);
    object.erase(found);
    return value;
}

/// A text that is only a `$name` becomes the value; in a longer text the value is written out.
Json filledText(std::string text, const Json& values) {
    for (std::size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start + 1)) {
        std::size_t end = start + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const auto value = values.find(text.substr(start + 1, end - start - 1));
        if (value == values.end()) continue;
        if (end - start == text.size()) return *value;
        text.replace(start, end - start, value->is_string() ? value->get<std::string>() : value->dump());
    }
    return text;
}

void fillIn(Json& target, const Json& values) {
    if (target.is_string()) {
        target = filledText(target.get<std::string>(), values);
    } else if (target.is_structured()) {
        for (Json& part : target) fillIn(part, values);
    }
}

/// The template with a widget's own keys laid over it. The template's `with` are its defaults.
Json applied(Json base, Json widget) {
    const Json values = takeOut(widget, "with");
    for (const Json& child : takeOut(widget, "children")) {
        if (!base["children"].is_array()) base["children"] = Json::array();
        base["children"].push_back(child);
    }
    base.update(widget);
    if (!values.is_object()) return base;

    fillIn(base, values);
    if (!base["with"].is_object()) base["with"] = Json::object();
    base["with"].update(values);
    return base;
}

class Expander {
public:
    explicit Expander(std::string_view file) : file_(file) {}

    /// Takes the imports and templates out of a file's root.
    void collectTemplates(Json& root, int depth = 0) {
        for (const Json& name : takeOut(root, "import")) {
            if (!name.is_string() || depth > kMaxDepth)
                return logBadAsset(file_, "an import cannot be followed");
            if (auto imported = readJsonAsset(name.get<std::string>()))
                collectTemplates(*imported, depth + 1);
        }
        if (const Json own = takeOut(root, "templates"); own.is_object()) templates_.update(own);
    }

    void expand(Json& widget, int depth = 0) {
        if (!widget.is_object()) return;
        while (widget.contains("use")) {
            const Json name = takeOut(widget, "use");
            const auto found = name.is_string() ? templates_.find(name.get<std::string>()) : templates_.end();
            if (found == templates_.end() || !found->is_object() || ++depth > kMaxDepth) {
                logBadAsset(file_, "cannot use the template " + name.dump());
                widget = {{"panel", 0}};
                return;
            }
            widget = applied(*found, std::move(widget));
        }
        if (const Json values = takeOut(widget, "with"); values.is_object()) fillIn(widget, values);
        if (const auto children = widget.find("children"); children != widget.end()) {
            for (Json& child : *children) expand(child, depth + 1);
        }
    }

private:
    std::string_view file_;
    Json templates_ = Json::object();
};

}  // namespace

std::optional<Json> readExpandedLayout(std::string_view file) {
    auto root = readJsonAsset(file);
    if (!root) return std::nullopt;
    Expander expander(file);
    expander.collectTemplates(*root);
    expander.expand(*root);
    return root;
}

}  // namespace engine
