#pragma once

class ModulesStitcher;
class Scene;
class TemplateRegistry;

// The Modules scene's level: a module stitcher chaining every premade module from a start point
// half a tile behind the origin, so the first module's first row lies at z 0 under the player.
class ModulesRig {
public:
    static ModulesStitcher& Build(Scene& scene, const TemplateRegistry& templates);
};
