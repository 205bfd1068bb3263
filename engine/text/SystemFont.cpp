/*
 * Lays text out in design units and paints it through SDL_ttf. Measuring and painting share
 * layOut, so the bitmap matches the measured size; painting then renders the lines into one
 * coverage mask and colours it, outline first. State holds the font file's bytes and a font for
 * each em asked for.
 */
#include "engine/text/SystemFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/gfx/Surface.h"
#include "engine/io/Files.h"
#include "engine/text/Coverage.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "fonts/Dosis-ExtraBold.otf";
/// Text is measured at this one size and scaled, so it is as large on every surface.
constexpr int kMeasuringEm = 256;
constexpr float kLinePitch = 1.25f;
/// Room around the text for its soft edge, in design units.
constexpr float kBleed = 1;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct Paragraph {
    std::vector<std::string> lines;
    float margin = 0;
    Size size;
};

// The part of a line's spare width that goes to its left: of 40 units, 0, 20 or 40.
float shareLeftOfLine(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

// Empty pixels are skipped, so that one line's box cannot wipe out another's letters where they
// overlap. Pixels outside the mask are dropped.
void stamp(Coverage& letters, const SDL_Surface& line, int left, int top) {
    for (int y = 0; y < line.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(line.pixels) + y * line.pitch;
        for (int x = 0; x < line.w; ++x) {
            if (row[x] && letters.contains(left + x, top + y)) letters.at(left + x, top + y) = row[x];
        }
    }
}

// The result has its channels multiplied by alpha: a red of 200 at alpha 128 over an empty pixel
// is stored as 100, with an alpha of 128.
void paintOver(Bitmap& bitmap, const Coverage& shape, Color color) {
    std::uint8_t* pixel = bitmap.pixels.data();
    for (const std::uint8_t covered : shape.values) {
        if (const int alpha = covered * color.a / 255) {
            const int channels[] = {color.r, color.g, color.b, 255};
            for (int i = 0; i < 4; ++i) pixel[i] = (channels[i] * alpha + pixel[i] * (255 - alpha)) / 255;
        }
        pixel += 4;
    }
}

}  // namespace

struct SystemFont::State {
    // Open fonts read these bytes in place. Members are destroyed in reverse order, so this has to
    // stay declared before the fonts.
    std::optional<std::string> fileBytes;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fonts;

    /// Null when the font file is missing or malformed.
    TTF_Font* fontOf(int em);
    float widthOf(const std::string& line, float fontSize);
    float capitalHeight(float fontSize);
    void wrap(const std::string& text, const TextStyle& style, std::vector<std::string>& lines);
    Paragraph layOut(const std::string& text, const TextStyle& style);
};

TTF_Font* SystemFont::State::fontOf(int em) {
    // An em that failed keeps its null entry, so it is logged once and not tried again.
    const auto [entry, isNew] = fonts.try_emplace(em);
    auto& font = entry->second;
    if (!isNew) return font.get();

    if (!fileBytes) fileBytes = files().read(kFontFile).value_or("");
    font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(fileBytes->data(), std::ssize(*fileBytes)), SDL_TRUE, em));
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    } else {
        logBadAsset(kFontFile, "missing, or not a font");
    }
    return font.get();
}

float SystemFont::State::widthOf(const std::string& line, float fontSize) {
    int width = 0;
    if (TTF_Font* font = fontOf(kMeasuringEm)) TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    // 512 pixels at the measuring em are 48 units at a font size of 24.
    return width * fontSize / kMeasuringEm;
}

float SystemFont::State::capitalHeight(float fontSize) {
    int top = 0;
    if (TTF_Font* font = fontOf(kMeasuringEm)) {
        TTF_GlyphMetrics(font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    }
    return top * fontSize / kMeasuringEm;
}

// Fills each line with as many words as fit. A word wider than the limit is not broken but gets a
// line of its own, and an empty text still adds an empty line, which keeps blank lines in a
// paragraph.
void SystemFont::State::wrap(const std::string& text, const TextStyle& style,
                             std::vector<std::string>& lines) {
    if (style.wrapWidth <= 0) return lines.push_back(text);
    lines.emplace_back();
    std::istringstream words(text);
    for (std::string word; std::getline(words, word, ' ');) {
        std::string& line = lines.back();
        if (line.empty()) {
            line = word;
        } else if (widthOf(line + ' ' + word, style.fontSize) <= style.wrapWidth) {
            line += ' ' + word;
        } else {
            lines.push_back(word);
        }
    }
}

Paragraph SystemFont::State::layOut(const std::string& text, const TextStyle& style) {
    Paragraph paragraph;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) wrap(line, style, paragraph.lines);
    if (paragraph.lines.empty()) return paragraph;

    float widest = 0;
    for (const std::string& line : paragraph.lines) widest = std::max(widest, widthOf(line, style.fontSize));
    paragraph.margin = style.outlineWidth + kBleed;
    // Two lines at font size 24 with no outline are 2 * 1.25 * 24 + 2 * 1 = 62 units high.
    paragraph.size = {widest + 2 * paragraph.margin,
                      paragraph.lines.size() * kLinePitch * style.fontSize + 2 * paragraph.margin};
    return paragraph;
}

SystemFont::SystemFont() : state_(std::make_unique<State>()) {
    TTF_Init();
}

SystemFont::~SystemFont() {
    // The fonts have to be closed before SDL_ttf shuts down.
    state_.reset();
    TTF_Quit();
}

Size SystemFont::measure(const std::string& text, const TextStyle& style) {
    return state_->layOut(text, style).size;
}

Bitmap SystemFont::paint(const std::string& text, const TextStyle& style, float pixelsPerUnit) {
    const Paragraph paragraph = state_->layOut(text, style);
    if (paragraph.lines.empty()) return {};
    // The most pixels per unit at which the longer side still fits into a texture.
    const float fitting = kLargestTextureSide / std::max(paragraph.size.width, paragraph.size.height);
    // Fonts come in whole pixels to the em.
    const int em = static_cast<int>(style.fontSize * std::min(pixelsPerUnit, fitting));
    TTF_Font* font = em > 0 ? state_->fontOf(em) : nullptr;
    if (!font) return {};
    // Taken back from the truncated em, so that the layout matches the letters: a font size of 24
    // at 1.55 pixels per unit gives an em of 37 and a scale of 37 / 24.
    const float scale = em / style.fontSize;
    const auto pixels = [&](float units) { return static_cast<int>(std::lround(units * scale)); };

    Coverage letters(pixels(paragraph.size.width), pixels(paragraph.size.height));
    const float pitch = kLinePitch * style.fontSize;
    // Centres capitals in the line: with a margin of 1, a pitch of 30 and capitals 16 high, the
    // baseline is at 24, which leaves 7 units above and below them.
    float baseline = paragraph.margin + (pitch + state_->capitalHeight(style.fontSize)) / 2;
    for (const std::string& line : paragraph.lines) {
        // The pixels of a shaded line are its coverage.
        if (const Surface shaded{TTF_RenderUTF8_Shaded(font, line.c_str(), {255, 255, 255, 255}, {})}) {
            const float spare = paragraph.size.width - 2 * paragraph.margin - shaded->w / scale;
            stamp(letters, *shaded, pixels(paragraph.margin + spare * shareLeftOfLine(style.align)),
                  pixels(baseline) - TTF_FontAscent(font));
        }
        baseline += pitch;
    }

    Bitmap bitmap{letters.width, letters.height, std::vector<std::uint8_t>(4 * letters.values.size())};
    // The grown shape also covers the letters themselves, so it has to be painted before them.
    if (style.outlineWidth > 0) paintOver(bitmap, letters.grown(style.outlineWidth * scale), style.outline);
    paintOver(bitmap, letters, style.color);
    return bitmap;
}

}  // namespace engine
