#pragma once

// The lines that open every shader. The shader bodies are written once, in what GLSL 3.30 and
// GLSL ES 3.00 have in common; the preamble names the version the context compiles and, for
// GLSL ES, the precisions it has no default for.
class ShaderPreamble {
public:
    enum class Dialect { Glsl330, GlslEs300 };

    // GlslEs300 when the current context is OpenGL ES or WebGL 2, else Glsl330.
    static Dialect OfCurrentContext();
    static const char* Text(Dialect dialect);
};
