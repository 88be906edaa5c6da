#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Types.h"
#include "gl/FontFace.h"
#include "gl/GlApi.h"
#include "gl/GlProgram.h"
#include "gl/GlyphAtlas.h"
#include "gl/RenderStats.h"
#include "gl/TextLayout.h"

class GameObject;
class Image;
class Scene;
class Selectable;
class Text;

// Draws every canvas of a scene over the 3D picture: images as solid, rounded or shaped
// quads with their fill, texts through the glyph atlas, in one draw call.
class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // False, with the reason in `error`, when the shaders do not build or no font at all loads.
    // A font asked for that cannot be loaded gives way to the default one, and `fontWarning` says so.
    bool Initialize(const std::string& fontPath, std::string& error, std::string& fontWarning);

    void Begin(int width, int height);
    void AddScene(Scene& scene);
    // Overlays in screen pixels, y up: a filled rounded box and a text whose top-left is given.
    void AddScreenBox(const Vec2& min, const Vec2& max, const Color& color, float radius);
    void AddScreenText(const std::string& text, const Vec2& topLeft, int pixelSize, const Color& color);
    void Finish(RenderStats& stats);

    // Where an upright text's glyphs land on the screen this frame, in pixels with y up, and the
    // pixel size they are drawn at (0 when the text draws nothing).
    struct PlacedText {
        int pixelSize = 0;
        Vec2 min{0.0f};
        Vec2 max{0.0f};
    };
    PlacedText Place(const Text& text);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec2 local;
        Vec2 halfSize;
        Color color;
        glm::vec4 shape;
    };
    // A quad in screen space: its corners bottom-left, bottom-right, top-right, top-left.
    using Corners = std::array<Vec2, 4>;

    void AddObject(GameObject& object);
    void AddImage(const Image& image, const Corners& corners, const Vec2& localSize);
    void AddFocusRim(const Selectable& control, const Corners& corners, const Vec2& localSize);
    void AddText(const Text& text, const Corners& corners, const Vec2& localSize);
    void AddQuad(const Corners& corners, Vec2 fromFraction, Vec2 toFraction, Vec2 uvMin, Vec2 uvMax,
                 const Color& color, const glm::vec4& shape);
    void AddTextGlyphs(const std::string& text, bool bold, const Corners& corners,
                       const TextLayout::Settings& settings, const Color& color);
    // A rounded plate a little larger than the laid-out lines of the text.
    void AddTextBacking(const Text& text, const Corners& corners, const TextLayout::Settings& settings,
                        const Color& color);
    // How a text is laid out in its box at pixelsPerUnit screen pixels to its reference pixels.
    TextLayout::Settings SettingsFor(const Text& text, float pixelsPerUnit, const Vec2& localSize);
    // The text's own pixel size grown by the player's text scale, but only as far as its lines
    // still fit its box.
    int GrownPixelSize(const Text& text, TextLayout::Settings settings, float scale);
    static Corners PressedCorners(const GameObject& object, Corners corners);

    // Quads next to each other that one shader draws, in the order they were added.
    struct Run {
        size_t shader;
        size_t first;
        size_t count;
    };

    // Indexed by the shapes each draws: text, plain shapes, every shape.
    std::array<GlProgram, 3> programs_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::array<FontFace, 2> faces_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    Vec2 screen_{1.0f};
    // The control the keys' focus is drawn on in the scene being added, or null.
    const Selectable* focused_ = nullptr;
};
