#pragma once

class LabLayout;
class Scene;
class TemplateRegistry;

// The objects a Lab layout places by template name, each at its cell's centre at height 0.
class LabPropsRig {
public:
    static void Build(Scene& scene, const LabLayout& layout, const TemplateRegistry& templates);
};
