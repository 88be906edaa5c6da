#pragma once

#include <string>

#include "core/Types.h"
#include "gl/GlApi.h"

// A linked vertex + fragment shader program and its uniforms by name.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles each stage's body after the preamble of the current context's GLSL dialect.
    // False, with the compiler's words in `error`, when either stage does not build.
    bool Build(const char* vertexBody, const char* fragmentBody, std::string& error);
    void Use() const { glUseProgram(program_); }

    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, const Vec3& value) const;
    void Set(const char* name, const Vec2& value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;

private:
    GLint Location(const char* name) const { return glGetUniformLocation(program_, name); }

    GLuint program_ = 0;
};
