#include "engine/ui/Templates.h"

#include <cctype>
#include <set>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Deeper than any sane layout; it stops a template that refers to itself.
constexpr int kMaxDepth = 24;

Json takeOut(Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    Json value = std::move(*found);
    object.erase(found);
    return value;
}

/// A text that is only a `$name` becomes the value; in a longer text the value is written out.
Json filledText(const std::string& text, const Json& values) {
    std::string filled;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        end = start + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string piece = text.substr(start, end - start);
        const auto value = piece.starts_with('$') ? values.find(piece.substr(1)) : values.end();
        if (value == values.end()) {
            filled += piece;
        } else if (piece == text) {
            return *value;
        } else {
            filled += value->is_string() ? value->get<std::string>() : value->dump();
        }
    }
    return filled;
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
    void collectTemplates(Json& root) {
        for (const Json& name : takeOut(root, "import")) {
            if (!name.is_string() || name.get<std::string>() == file_)
                return logBadAsset(file_, "an import cannot be followed");
            if (!imported_.insert(name.get<std::string>()).second) continue;
            if (auto other = readJsonAsset(name.get<std::string>())) collectTemplates(*other);
        }
        if (const Json own = takeOut(root, "templates"); own.is_object()) templates_.update(own);
    }

    void expand(Json& widget, int depth = 0) {
        if (!widget.is_object()) return;
        while (widget.contains("use")) {
            const Json name = takeOut(widget, "use");
            const auto found = name.is_string() ? templates_.find(name.get<std::string>()) : templates_.end();
            if (++depth > kMaxDepth) runaway_ = true;
            if (found == templates_.end() || !found->is_object() || runaway_) {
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
    std::set<std::string> imported_;
    /// No template is used after one has run away: with several children it would take for ever.
    bool runaway_ = false;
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
