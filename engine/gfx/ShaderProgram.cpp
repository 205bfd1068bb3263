/*
 * Compiles the shared vertex shader and a given fragment shader, links them and sets the result's
 * uniforms. `build` runs `attach` twice and then `link`, and the first step that fails leaves its
 * message in `problem`. The object owns its OpenGL program from construction, so a failed build is
 * cleaned up by the destructor.
 */
#include "engine/gfx/ShaderProgram.h"

#include <array>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Maps design units to clip space, with the origin at the lower left. In a view of 800 by 600, the
// point (400, 300) becomes (0, 0) and (800, 600) becomes (1, 1).
constexpr const char* kVertexSource = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform vec2 u_visibleSize;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = vec4(a_position / u_visibleSize * 2.0 - 1.0, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

// Medium precision cannot tell the texels of a large sheet apart.
constexpr const char* kFragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    #line 1
)";

std::string firstComplaint(GLuint object, PFNGLGETSHADERINFOLOGPROC readLog) {
    std::array<char, 512> text{};
    readLog(object, text.size(), nullptr, text.data());
    const std::string log = text.data();
    return log.substr(0, log.find('\n'));
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& fragmentSource, std::string& problem) {
    std::unique_ptr<ShaderProgram> program(new ShaderProgram);
    const bool built = program->attach(GL_VERTEX_SHADER, kVertexSource, problem) &&
                       program->attach(GL_FRAGMENT_SHADER, kFragmentPreamble + fragmentSource, problem) &&
                       program->link(problem);
    // An error here is only logged and does not change the result. It may stem from an earlier
    // call, as OpenGL keeps an error until someone asks.
    if (const GLenum error = glGetError()) {
        logError("OpenGL error 0x%04X in %s %s %d", error, "ShaderProgram.cpp", __func__, __LINE__);
    }
    return built ? std::move(program) : nullptr;
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

bool ShaderProgram::attach(GLenum stage, const std::string& source, std::string& problem) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) problem = firstComplaint(shader, glGetShaderInfoLog);
    glAttachShader(id_, shader);
    // Only marks the shader: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    return compiled;
}

bool ShaderProgram::link(std::string& problem) const {
    // Locations bound by name take effect at the next link, so these calls must precede it.
    glBindAttribLocation(id_, kPosition, "a_position");
    glBindAttribLocation(id_, kColor, "a_color");
    glBindAttribLocation(id_, kTexCoord, "a_texCoord");
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) problem = firstComplaint(id_, glGetProgramInfoLog);
    return linked;
}

void ShaderProgram::use() const {
    glUseProgram(id_);
}

void ShaderProgram::setUniform(const char* name, std::span<const float> values) const {
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // The number of values picks the setter, so two values go to glUniform2fv. None, or more than
    // four, sets nothing.
    if (values.empty() || values.size() > kSetters.size()) return;
    kSetters[values.size() - 1](glGetUniformLocation(id_, name), 1, values.data());
}

}  // namespace engine
