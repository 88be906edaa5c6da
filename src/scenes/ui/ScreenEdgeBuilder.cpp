/*
 * Draws a soft glow from flat strips: every edge gets the same number of bands, stacked from the
 * border inwards with falling alpha. One routine serves all four sides, with a small table of
 * anchors and directions telling it where to start and which way to step.
 */
#include "scenes/ui/ScreenEdgeBuilder.h"

#include "core/Types.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UiKit.h"

namespace {

// One edge of the screen: where it lies and which way its bands step inwards.
struct Edge {
    // Goes into the strip's name between the caller's prefix and the band's number, as in
    // "HurtBandLeft0".
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    // A unit step towards the middle; its non-zero axis also tells whether the strips stand or
    // lie.
    Vec2 inward;
};

constexpr Edge kLeft{"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
constexpr Edge kRight{"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {-1.0f, 0.0f}};
constexpr Edge kBottom{"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
constexpr Edge kTop{"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -1.0f}};

// Full strength at the screen's edge, falling off quickly towards the middle.
float BandAlpha(int band, int bands) {
    // With 12 bands, band 0 gets 1, band 6 gets 0.5 squared, or 0.25, and band 11 about 0.007. The
    // last band never quite reaches zero.
    const float outside = 1.0f - static_cast<float>(band) / static_cast<float>(bands);
    return outside * outside;
}

void AddEdgeBands(Scene& scene, Transform& parent, const std::string& name, const Edge& edge,
                  const ScreenEdgeBuilder::Look& look, float depth) {
    const bool vertical = edge.inward.x != 0.0f;
    // A depth of 264 over 12 bands gives strips 22 units wide. A depth of 0 still creates the
    // strips, only without width.
    const float width = depth / static_cast<float>(look.bands);
    for (int band = 0; band < look.bands; ++band) {
        RectTransform& strip = RectTransform::Create(scene, name + edge.name + std::to_string(band), &parent);
        strip.anchorMin = edge.anchorMin;
        strip.anchorMax = edge.anchorMax;
        // The pivot sits on the edge the band grows from.
        strip.pivot = {edge.inward.x < 0.0f ? 1.0f : 0.0f, edge.inward.y < 0.0f ? 1.0f : 0.0f};
        if (vertical)
            strip.pivot.y = 0.5f;
        else
            strip.pivot.x = 0.5f;
        // On the right edge inward.x is -1, so with strips of 22 units band 3 sits at x = -66,
        // flush against band 2.
        strip.anchoredPosition = edge.inward * (width * static_cast<float>(band));
        // The anchors already span the edge's full length, so the size along it is 0 extra and
        // only the thickness is given.
        strip.sizeDelta = vertical ? Vec2{width, 0.0f} : Vec2{0.0f, width};
        // The falloff scales the colour's own alpha: a colour at 0.8 gives band 6 of 12 an alpha
        // of 0.2.
        const float alpha = look.color.a * BandAlpha(band, look.bands);
        UiKit::AddImage(strip.gameObject(), look.color.WithAlpha(alpha)).raycastTarget = false;
    }
}

}  // namespace

void ScreenEdgeBuilder::Build(Scene& scene, Transform& parent, const std::string& name, const Look& look) {
    AddEdgeBands(scene, parent, name, kLeft, look, look.left);
    AddEdgeBands(scene, parent, name, kRight, look, look.right);
    AddEdgeBands(scene, parent, name, kBottom, look, look.bottom);
    AddEdgeBands(scene, parent, name, kTop, look, look.top);
}
