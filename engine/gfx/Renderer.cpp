/*
 * Turns a DrawList into one OpenGL ES 2 frame, letterboxed within the surface. `create` builds the
 * two built-in programs first, and the constructor then binds one vertex and one index buffer,
 * which stay bound for all later calls. In a frame, `render` readies the textures, drops the
 * batches hidden under a backdrop, clears, uploads the vertices at once and lets State draw batch
 * by batch. The context must be current in each call, the destructor included, and `readPixels`
 * needs a `render` before it.
 */
#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "engine/base/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/GpuTextures.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr const char* kFlatSource = R"(
    varying vec4 v_color;
    void main() { gl_FragColor = v_color; })";

constexpr const char* kTexturedSource = R"(
    varying vec4 v_color;
    varying vec2 v_texCoord;
    uniform sampler2D u_texture;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// Corners run lower left, lower right, upper left, upper right; `fillsView` and `warmUp` count on
// this order.
constexpr int kVerticesPerQuad = 4;
// Two triangles that share the diagonal from corner 1 to corner 2. The second quad of a call gets
// the indices 4, 5, 6, 6, 5, 7.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
// Indices are 16 bits wide, so a call must stay within 65,536 vertices. 2048 quads use 8192 of
// them, and `draw` splits longer batches.
constexpr int kQuadsPerCall = 2048;

void fillIndexBuffer() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const GLushort corner : kQuadIndices) indices.push_back(quad * kVerticesPerQuad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

// Draws up to kQuadsPerCall quads from the bound vertex buffer. The indices count from quad 0 and
// OpenGL ES 2 has no base vertex, so the attribute pointers move instead: for a firstQuad of 2048
// they start 8192 vertices in.
void drawQuads(int firstQuad, int quadCount) {
    const auto point = [&](GLuint attribute, GLint size, GLenum type, std::size_t member) {
        const std::size_t offset = sizeof(Vertex) * kVerticesPerQuad * firstQuad + member;
        glEnableVertexAttribArray(attribute);
        // Whatever is not a float gets normalized, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    point(ShaderProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(ShaderProgram::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    glDrawElements(GL_TRIANGLES, quadCount * kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void clipTo(const std::optional<Rect>& clip, const Letterbox& box) {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // Edges are rounded, not widths, so that neighbouring clips meet without a gap or an overlap.
    // At 1.5 pixels per unit, units 1 to 2 become pixels 2 to 3, and units 2 to 3 become pixels 3
    // to 5.
    const auto pixels = [&](float units) {
        return static_cast<GLint>(std::lround(units * box.pixelsPerUnit));
    };
    const GLint left = pixels(clip->x);
    const GLint bottom = pixels(clip->y);
    // A clip turned inside out becomes an empty one: glScissor refuses a negative size and would
    // leave the previous box in force.
    glScissor(static_cast<GLint>(box.area.x) + left, static_cast<GLint>(box.area.y) + bottom,
              std::max(0, pixels(clip->right()) - left), std::max(0, pixels(clip->top()) - bottom));
}

/// Within the visible area: the bars beside it stay black.
void clearTo(Color color, const Letterbox& box) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(box.area.x), static_cast<GLint>(box.area.y),
              static_cast<GLsizei>(box.area.width), static_cast<GLsizei>(box.area.height));
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // `render` clears the whole surface, bars included, with the current clear colour, so black
    // has to be back before the next frame.
    glClearColor(0, 0, 0, 1);
}

std::span<const Vertex> verticesOf(const DrawList& list, const DrawList::Batch& batch) {
    return std::span(list.vertices())
        .subspan(batch.firstQuad * kVerticesPerQuad, batch.quadCount * kVerticesPerQuad);
}

/// Whether the batch begins with an upright quad that fills the view, as a backdrop does.
bool fillsView(const DrawList& list, const DrawList::Batch& batch) {
    constexpr float kRounding = 0.01f;
    const auto covers = [view = list.visibleSize()](Vec2 lowerLeft, Vec2 upperRight) {
        return std::max(lowerLeft.x, lowerLeft.y) < kRounding && upperRight.x > view.width - kRounding &&
               upperRight.y > view.height - kRounding;
    };
    const auto quad = verticesOf(list, batch);
    const bool isUpright =
        quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[2].position.x;
    return isUpright && covers(quad[0].position, quad[3].position) &&
           (!batch.clip || covers(batch.clip->origin(), {batch.clip->right(), batch.clip->top()}));
}

}  // namespace

struct Renderer::State {
    explicit State(std::unique_ptr<TexturesAhead> ahead) : textures(std::move(ahead)) {}

    std::unique_ptr<ShaderProgram> flat;
    std::unique_ptr<ShaderProgram> textured;
    /// By file; null for one that cannot be built.
    std::map<std::string, std::unique_ptr<ShaderProgram>> effects;
    GpuTextures textures;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    Size surface;

    bool isOpaque(const DrawList& list, const DrawList::Batch& batch);
    /// A single opaque fill of the whole view, such as the black before a fade: a clear, which needs no
    /// program. In software the first use of a program takes longer than painting the frame.
    bool isClear(const DrawList& list, const DrawList::Batch& batch) {
        return !batch.texture && batch.quadCount == 1 && fillsView(list, batch) && isOpaque(list, batch);
    }
    /// Leaves out all that lies under a backdrop. In software, a frame costs as much as it paints.
    std::span<const DrawList::Batch> batchesInSight(const DrawList& list);
    const ShaderProgram& programOf(const DrawList::Batch& batch);
    void useProgram(const DrawList::Batch& batch, Size visibleSize);
    /// The driver builds a program anew for each blend and kind of texture at its first draw with them,
    /// which in software takes longer than painting a frame. A frame that needs no program draws a pixel
    /// in each way that a screen draws the textures in the context, and a blended fill, as a fade is, under
    /// the clear that follows.
    bool warm = false;
    void warmUp(const Letterbox& box, Size visibleSize);
    /// Whether it drew a picture.
    bool draw(const DrawList& list, const DrawList::Batch& batch, const Letterbox& box);
};

// An effect counts as see-through whatever it draws, since its shader may put out any alpha.
// Otherwise the texture, if there is one, and every vertex of the batch must be opaque.
bool Renderer::State::isOpaque(const DrawList& list, const DrawList::Batch& batch) {
    if (batch.effect || (batch.texture && !textures.fetch(batch.texture).opaque)) return false;
    return std::ranges::all_of(verticesOf(list, batch),
                               [](const Vertex& vertex) { return vertex.color.a == 255; });
}

std::span<const DrawList::Batch> Renderer::State::batchesInSight(const DrawList& list) {
    const std::span batches(list.batches());
    // Goes from the last batch back, so that the topmost backdrop wins: with one at index 3 of 5,
    // batches 3 and 4 remain. An empty list skips the loop.
    for (std::size_t index = batches.size(); index-- > 0;) {
        if (fillsView(list, batches[index]) && isOpaque(list, batches[index])) return batches.subspan(index);
    }
    return batches;
}

const ShaderProgram& Renderer::State::programOf(const DrawList::Batch& batch) {
    if (!batch.texture) return *flat;
    if (!batch.effect) return *textured;
    // The entry is made before the file is read, so a file that fails leaves a null behind: it is
    // logged once, not read again, and its batches get the textured program.
    const auto [entry, isNew] = effects.try_emplace(batch.effect->fragmentFile);
    auto& [file, program] = *entry;
    if (isNew) {
        std::string problem = "no such file";
        if (const auto source = files().read(file)) program = ShaderProgram::build(*source, problem);
        if (!program) logBadAsset(file, problem);
    }
    return program ? *program : *textured;
}

// Uniforms go to the program in use, so `use` has to come first. Effect values are set for each
// batch, because batches can share a program and differ in them.
void Renderer::State::useProgram(const DrawList::Batch& batch, Size visibleSize) {
    const ShaderProgram& program = programOf(batch);
    program.use();
    program.setUniform("u_visibleSize", std::array{visibleSize.width, visibleSize.height});
    if (!batch.effect) return;
    for (const auto& [name, values] : batch.effect->uniforms) program.setUniform(name.c_str(), values);
}

// Needs the viewport set, and must run before the frame's clear and vertex upload: it paints into
// the visible area and overwrites the vertex buffer.
void Renderer::State::warmUp(const Letterbox& box, Size visibleSize) {
    warm = true;
    std::array<Vertex, kVerticesPerQuad> quad{};
    quad[1].position = {1, 0};
    quad[2].position = {0, 1};
    quad[3].position = {1, 1};
    glBufferData(GL_ARRAY_BUFFER, std::span(quad).size_bytes(), quad.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(box.area.x), static_cast<GLint>(box.area.y), 1, 1);
    const auto drawWith = [&](const ShaderProgram& program, bool blends) {
        program.use();
        program.setUniform("u_visibleSize", std::array{visibleSize.width, visibleSize.height});
        setEnabled(GL_BLEND, blends);
        drawQuads(0, 1);
    };
    drawWith(*flat, true);
    for (const GpuTextures::Entry& entry : textures.inContext()) {
        glBindTexture(GL_TEXTURE_2D, entry.id);
        drawWith(*textured, true);
        // An opaque texture is drawn both ways, since `draw` blends it or not depending on the
        // alpha of the vertices.
        if (entry.opaque) drawWith(*textured, false);
    }
}

bool Renderer::State::draw(const DrawList& list, const DrawList::Batch& batch, const Letterbox& box) {
    if (batch.texture) {
        const GpuTextures::Entry& texture = textures.fetch(batch.texture);
        if (!texture.id) return false;
        glBindTexture(GL_TEXTURE_2D, texture.id);
    }
    useProgram(batch, list.visibleSize());
    clipTo(batch.clip, box);
    // Drawing in software, a backdrop that is not blended costs far less.
    setEnabled(GL_BLEND, !isOpaque(list, batch));
    // A batch of 5000 quads goes out in calls of 2048, 2048 and 904.
    for (int done = 0; done < batch.quadCount; done += kQuadsPerCall) {
        drawQuads(batch.firstQuad + done, std::min(kQuadsPerCall, batch.quadCount - done));
    }
    return batch.texture != nullptr;
}

std::unique_ptr<Renderer> Renderer::create() {
    return create(nullptr);
}

std::unique_ptr<Renderer> Renderer::create(std::unique_ptr<TexturesAhead> ahead) {
    auto state = std::make_unique<State>(std::move(ahead));
    std::string problem;
    state->flat = ShaderProgram::build(kFlatSource, problem);
    state->textured = ShaderProgram::build(kTexturedSource, problem);
    if (!state->flat || !state->textured) {
        logError("Cannot draw with OpenGL ES 2: %s", problem.c_str());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(state)));
}

Renderer::Renderer(std::unique_ptr<State> state) : state_(std::move(state)) {
    glGenBuffers(1, &state_->vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, state_->vertexBuffer);
    glGenBuffers(1, &state_->indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state_->indexBuffer);
    fillIndexBuffer();
    // For premultiplied colours, the source is added as it is. A red of 128 with alpha 128 over a
    // red of 255 gives 128 + 255 * (127 / 255) = 255.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &state_->vertexBuffer);
    glDeleteBuffers(1, &state_->indexBuffer);
}

void Renderer::render(const DrawList& list, Size surfacePixels) {
    const Letterbox box(surfacePixels, list.visibleSize());
    state_->surface = surfacePixels;
    state_->textures.beginFrame(box.pixelsPerUnit);
    // Behind the fade of the scene that asked for them, and not in the middle of play.
    state_->textures.fetchAll(pictures().liveTextures());

    std::span<const DrawList::Batch> batches = state_->batchesInSight(list);
    const bool clears = !batches.empty() && state_->isClear(list, batches.front());
    glViewport(static_cast<GLint>(box.area.x), static_cast<GLint>(box.area.y),
               static_cast<GLsizei>(box.area.width), static_cast<GLsizei>(box.area.height));
    // The sizes match when nothing is left for a program: no batch at all, or a lone one that the
    // clear takes care of. The `warm` flag limits this to once per renderer.
    if (batches.size() == (clears ? 1 : 0) && !state_->warm) state_->warmUp(box, list.visibleSize());
    // A scissor left on by the previous frame or by `warmUp` would keep this clear from the bars
    // and from most of the area.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices()).size_bytes(), list.vertices().data(),
                 GL_STREAM_DRAW);
    if (clears) {
        clearTo(verticesOf(list, batches.front()).front().color, box);
        batches = batches.subspan(1);
    }
    bool showsAPicture = false;
    for (const DrawList::Batch& batch : batches) showsAPicture |= state_->draw(list, batch, box);
    if (showsAPicture) state_->textures.pictureShown();
}

Bitmap Renderer::readPixels() const {
    Bitmap bitmap{static_cast<int>(state_->surface.width), static_cast<int>(state_->surface.height), {}};
    const std::ptrdiff_t rowBytes = 4 * bitmap.width;
    bitmap.pixels.resize(rowBytes * bitmap.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * rowBytes; };
    // OpenGL hands over the bottom row first, while a Bitmap starts at the top. Of 5 rows, 0 and 4
    // trade places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    return bitmap;
}

}  // namespace engine
