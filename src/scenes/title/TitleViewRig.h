#pragma once

class Scene;
class TemplateRegistry;

// The little scene behind the title: the traveller on a pad of paving, turned to a camera that
// looks at it out of a night-blue fog.
class TitleViewRig {
public:
    static void Build(Scene& scene, const TemplateRegistry& templates);
};
