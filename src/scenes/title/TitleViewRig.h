#pragma once

class ChosenFigure;
class Scene;
class TemplateRegistry;

// The little scene behind the title: the chosen character on a pad of paving, turned to a camera
// that looks at it out of a night-blue fog.
class TitleViewRig {
public:
    static ChosenFigure& Build(Scene& scene, const TemplateRegistry& templates);
};
