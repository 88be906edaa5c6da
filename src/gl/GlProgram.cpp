/*
 * Compiles two shader stages, links them into one program and sets its uniforms. Build needs a
 * current GL context and must succeed before Use, and Use must come before Set, because the
 * glUniform calls write to whichever program is in use. Uniform locations are looked up by name at
 * each Set.
 */
#include "gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "gl/ShaderPreamble.h"

namespace {

GLuint Compile(GLenum stage, const char* body, std::string& error) {
    // GL joins both strings into one source, preamble first; the null lengths below mean that each
    // ends at its terminator.
    const char* parts[] = {ShaderPreamble::Text(ShaderPreamble::OfCurrentContext()), body};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Deleting an attached shader only marks it: GL frees it once the program lets go of it, so
    // the program needs no shader handles kept.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return true;
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
    error = std::string("link: ") + log;
    // The program that failed to link stays in program_ and is deleted by the destructor.
    return false;
}

// A name the linked program does not use gives location -1, which GL ignores silently, here and in
// the other overloads.
void GlProgram::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const Vec3& value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}
void GlProgram::Set(const char* name, const Vec2& value) const {
    glUniform2f(Location(name), value.x, value.y);
}
void GlProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}
// The argument's type picks the GL call: a plain 1 comes here, and GL refuses an integer for a
// float uniform, which needs 1.0f. Samplers take their texture unit through this one.
void GlProgram::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}
