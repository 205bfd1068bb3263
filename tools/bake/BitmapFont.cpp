/*
 * Turns an SVG text element into a bitmap font: one picture for each distinct letter in it, and a
 * JSON description with the height and each letter's advance. FontReader takes size and stroke
 * from the element's properties and measures letters in ems, which it scales by the size. Each
 * glyph is drawn round the origin in a box symmetric about it, so that all glyphs of a font share
 * one baseline relative to their centres.
 */
#include "BitmapFont.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "SvgExtractor.h"
#include "Text.h"

namespace bake {
namespace {

/// Units kept clear round a glyph's outline, and the ems added to that for a filter's shadow or glow.
constexpr double kMargin = 1;
constexpr double kFilterMargin = 0.15;
/// The share of the stroke's width by which glyphs move apart, so that no outline covers its neighbour's
/// fill.
constexpr double kStrokeSpacing = 0.25;

/// The letters of UTF-8 text, blanks left out, each with its bytes.
std::map<char32_t, std::string> lettersOf(std::string_view text) {
    // The map drops repeated letters and sorts the rest by code, so the order in the source does
    // not matter.
    std::map<char32_t, std::string> letters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        // The leading ones of the first byte give the length of the letter: none for ASCII, two to
        // four otherwise. For "×", bytes c3 97, there are two. The mask 1f leaves 3 of the first
        // byte, and 3 * 64 + 23 is 215.
        const int marks = std::countl_one(lead);
        const std::string_view bytes = text.substr(0, std::max(1, marks));
        char32_t letter = lead & (0x7f >> marks);
        for (const char next : bytes.substr(1)) letter = letter << 6 | (next & 0x3f);
        // Control characters such as line breaks have codes below the blank's and are left out
        // too.
        if (letter > ' ') letters.emplace(letter, bytes);
        text.remove_prefix(bytes.size());
    }
    return letters;
}

double hundredths(double value) {
    return std::round(value * 100) / 100;
}

class FontReader {
public:
    FontReader(const SvgLibrary& library, const Typeface& typeface, const SvgNode& text)
        : library_(library), typeface_(typeface), text_(text), name_(attribute(*text.element, "id")) {
        // The size was read when the members were set up. A missing font-size comes out as 0 and
        // is caught here.
        if (size_ <= 0) throw BakeError(text.location(), "a bitmap font needs a font-size");
        if (text.file->folder == kLooseFolder)
            throw BakeError(text.location(), "a bitmap font needs a sheet");
    }

    BitmapFont read() const {
        BitmapFont font{name_, text_.location(), {}, {}};
        // The blank is always there, with an advance but no picture.
        nlohmann::json glyphs = {{" ", {{"advance", advance(' ')}}}};
        const char* content = text_.element->GetText();
        for (const auto& [letter, bytes] : lettersOf(content ? content : "")) {
            font.glyphs.push_back(draw(letter, bytes));
            glyphs[bytes] = {{"picture", font.glyphs.back().name}, {"advance", advance(letter)}};
        }
        font.description =
            nlohmann::json{{"height", hundredths(size_ + stroke_ / 2)}, {"glyphs", glyphs}}.dump(1);
        return font;
    }

private:
    double length(const std::string& property) const {
        std::string value = library_.property(text_, property);
        if (value.ends_with("px")) value.resize(value.size() - 2);
        const auto numbers = parseNumbers(value);
        if (!numbers) throw BakeError(text_.location(), property + " has to be a plain number");
        // A property that is not set counts as 0, so text without a stroke needs no stroke-width.
        return numbers->empty() ? 0 : numbers->front();
    }

    GlyphMetrics measure(char32_t letter) const {
        if (const auto metrics = typeface_.measure(letter)) return *metrics;
        throw BakeError(text_.location(), "the typeface has no letter with code " + std::to_string(letter));
    }

    double advance(char32_t letter) const {
        double ems = measure(letter).advance;
        // All digits take the room of the widest, so that counters do not jitter.
        if (letter >= '0' && letter <= '9') {
            for (char32_t digit = '0'; digit <= '9'; ++digit) ems = std::max(ems, measure(digit).advance);
        }
        // With a size of 28, a stroke of 4 and an advance of half an em, this gives 14 + 1 = 15,
        // plus any letter-spacing.
        return hundredths(ems * size_ + stroke_ * kStrokeSpacing + length("letter-spacing"));
    }

    Picture draw(char32_t letter, const std::string& bytes) const {
        const GlyphMetrics glyph = measure(letter);
        const GlyphMetrics zero = measure('0');
        // The centre is the middle of the advance across, but the middle of the zero upwards for
        // every letter. Centring each letter on its own height would make the baseline jump from
        // glyph to glyph.
        const double centreX = glyph.advance / 2;
        const double centreY = (zero.bottom + zero.top) / 2;
        const bool filtered = !library_.property(text_, "filter").empty();
        const double margin = stroke_ / 2 + kMargin + (filtered ? kFilterMargin * size_ : 0);
        // The farther side decides, as the box reaches equally far both ways. If the zero spans 0
        // to 0.7 em at size 20, its centre is at 0.35, so it reaches 7 units up and down. With the
        // margin of 1 the box is 16 high.
        const double reachX =
            std::ceil(std::max(centreX - glyph.left, glyph.right - centreX) * size_ + margin);
        const double reachY =
            std::ceil(std::max(centreY - glyph.bottom, glyph.top - centreY) * size_ + margin);
        // SVG's y grows downwards, so the baseline lies this far below the origin.
        const double baseline = centreY * size_;
        return {.name = name_ + "#" + std::to_string(letter),
                .folder = text_.file->folder,
                .source = text_.location(),
                .box = {-reachX, -reachY, 2 * reachX, 2 * reachY},
                .markup = letter == '0' ? plainZero(baseline) : centred(letter, bytes, baseline),
                .shown = readShownScale(text_)};
    }

    std::string centred(char32_t letter, std::string_view bytes, double baseline) const {
        // Starting half an advance to the left puts the middle of the letter at x = 0.
        return SvgExtractor(library_).extractLetter(text_, bytes, -measure(letter).advance / 2 * size_,
                                                    baseline);
    }

    /// The typeface's zero has a dot in it, and reads as an 8 when small. This is its O, made as narrow.
    std::string plainZero(double baseline) const {
        const GlyphMetrics zero = measure('0');
        const GlyphMetrics oh = measure('O');
        // The scaling is about x = 0, where the O is centred, so it stays in the middle, and its
        // height is kept. A zero 0.5 em wide and an O of 0.7 give a factor of about 0.71.
        const double narrowing = (zero.right - zero.left) / (oh.right - oh.left);
        return "<g transform=\"scale(" + formatNumbers({narrowing, 1}) + ")\">" +
               centred('O', "O", baseline) + "</g>";
    }

    const SvgLibrary& library_;
    const Typeface& typeface_;
    SvgNode text_;
    std::string name_;
    // These two call length, which uses the library and the text element, so they have to stay
    // declared after those members.
    double size_ = length("font-size");
    double stroke_ = length("stroke-width");
};

}  // namespace

BitmapFont readBitmapFont(const SvgLibrary& library, const Typeface& typeface, const SvgNode& text) {
    return FontReader(library, typeface, text).read();
}

}  // namespace bake
