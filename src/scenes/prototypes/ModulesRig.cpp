/*
 * Prepares a ModulesStitcher with its list of module templates and its start point. No module is
 * placed here; that is left to the stitcher.
 */
#include "scenes/prototypes/ModulesRig.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "scenes/templates/ModuleTemplates.h"
#include "scenes/templates/TemplateRegistry.h"
#include "world/ModulesStitcher.h"

ModulesStitcher& ModulesRig::Build(Scene& scene, const TemplateRegistry& templates) {
    GameObject& start = scene.CreateObject("ModulesStart");
    start.transform().SetPosition({0.0f, 0.0f, -0.5f});
    ModulesStitcher& stitcher = scene.CreateObject("ModulesStitcher").AddComponent<ModulesStitcher>();
    // The list keeps the order of ModuleTemplates::Names(), and each of those names is required to
    // have a template in the registry.
    for (const std::string& name : ModuleTemplates::Names())
        stitcher.modulePrefabs.push_back(templates.Require(name));
    stitcher.startPoint = &start;
    return stitcher;
}
