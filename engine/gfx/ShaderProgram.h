#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <span>
#include <string>

namespace engine {

/// The standard vertex shader linked with a fragment shader, in the current context.
class ShaderProgram {
public:
    enum Attribute : GLuint { kPosition, kColor, kTexCoord };

    /// Null, with the compiler's complaint in `problem`, when the source is wrong.
    static std::unique_ptr<ShaderProgram> build(const std::string& fragmentSource, std::string& problem);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void use() const;
    /// Sets a float or a vector of the program in use. One that the shader lacks is ignored.
    void setUniform(const char* name, std::span<const float> values) const;

private:
    ShaderProgram() = default;
    bool attach(GLenum stage, const std::string& source, std::string& problem) const;
    bool link(std::string& problem) const;

    GLuint id_ = glCreateProgram();
};

}  // namespace engine
