/*
 * Tells the context's GLSL dialect from its version string and supplies the matching opening
 * lines, which must come first in a shader because of #version.
 */
#include "gl/ShaderPreamble.h"

#include <cstring>

#include "gl/GlApi.h"

ShaderPreamble::Dialect ShaderPreamble::OfCurrentContext() {
    // ES contexts, and the browser's WebGL 2 through Emscripten, report "OpenGL ES 3.x ...".
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    constexpr char kEsPrefix[] = "OpenGL ES";
    // The array's size counts its terminating null, hence 10 - 1 = 9 characters compared. A null
    // version string yields Glsl330.
    const bool es = version && std::strncmp(version, kEsPrefix, sizeof kEsPrefix - 1) == 0;
    return es ? Dialect::GlslEs300 : Dialect::Glsl330;
}

const char* ShaderPreamble::Text(Dialect dialect) {
    switch (dialect) {
        case Dialect::GlslEs300:
            return "#version 300 es\n"
                   "precision highp float;\n"
                   "precision highp int;\n"
                   "precision highp sampler2DShadow;\n";
        case Dialect::Glsl330:
            break;
    }
    return "#version 330 core\n";
}
