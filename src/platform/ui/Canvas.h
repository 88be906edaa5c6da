#pragma once

#include <cstdint>
#include <vector>

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/ui/UiRect.h"

class GameObject;
class LayoutGroup;
class RectTransform;
class Scene;
class Transform;

// The root of a user interface: a portrait reference resolution scaled to the window.
// By default the whole reference layout fits inside any window, portrait or landscape (the
// canvas then reaches beyond it on the longer side, where edge-anchored widgets go). Matching
// instead follows the window's width, its height, or a blend (matchWidthOrHeight: 0 width,
// 1 height, geometric blend between), and may push part of the layout off screen. The canvas's own local
// space is in reference pixels with its origin at the window's centre; its object's transform may be
// anything, UI positions are read relative to it. Canvases draw in sortingOrder (then in scene order), each
// its objects in hierarchy order, later on top. A canvas below another canvas lays out as part of that one.
class Canvas : public Component {
public:
    enum class ScaleMode { FitInside, MatchWidthOrHeight };

    // Every canvas of the game keeps this portrait layout, fitted inside the window.
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};
    ScaleMode scaleMode = ScaleMode::FitInside;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per reference pixel.
    float ScaleFactor() const;
    // The window in reference pixels.
    Vec2 Size() const;
    Vec2 ScreenSize() const;

    // Places every object of the canvas, switched off or not: layout groups first, then each
    // rectangle, top down. The objects and their layout components are looked up again only after
    // the scene's tree changed.
    void RefreshLayout() { RefreshLayout(Reach::Everything); }
    void OnEnable() override;
    // Every frame before drawing, the pass places only what is switched on: most of a game's UI
    // waits switched off, and an object coming on is placed by the pass of the frame it shows in.
    void LateUpdate() override { RefreshLayout(Reach::Shown); }
    void OnDisable() override;

    Mat4 WorldToCanvas() const;
    // World positions of the canvas's objects to screen pixels (z is not used).
    Mat4 WorldToScreen() const;
    Vec2 CanvasToScreen(const Vec2& canvasPoint) const;
    Vec2 ScreenToCanvas(const Vec2& screenPoint) const;

    // Active objects of the canvas, the canvas first, in drawing order.
    std::vector<GameObject*> ObjectsInDrawOrder() const;

    // The outermost canvas at or above this transform, or null.
    static Canvas* RootOf(const Transform& transform);
    // Active, enabled canvases with no canvas above them, first drawn first.
    static std::vector<Canvas*> RootCanvasesInDrawOrder(Scene& scene);

private:
    // One object of the canvas's tree, in depth-first order; its subtree ends before `end`.
    struct LayoutNode {
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        LayoutGroup* group = nullptr;
        uint32_t end = 0;
    };

    enum class Reach { Everything, Shown };

    void RefreshLayout(Reach reach);
    void ListNodes(Transform& node);
    void LayOut(uint32_t index, const UiRect& nodeRect, Reach reach);

    std::vector<LayoutNode> nodes_;
    uint64_t nodesVersion_ = UINT64_MAX;
};
