/*
 * Creates the story pooler and fills it from a catalogue read beforehand, or from the shipped one
 * when the caller passes none. A failed read is reported but does not stop the scene from being
 * built.
 */
#include "scenes/game/StoryRig.h"

#include <cstdio>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/system/AssetDirectory.h"
#include "platform/system/DebugLog.h"
#include "scenes/ui/StoryPanelBuilder.h"
#include "story/StoryEventPooler.h"

StoryEventPooler& StoryRig::Build(Scene& scene, const StoryCatalogue& catalogue) {
    StoryEventPooler& pooler = scene.CreateObject("StoryEventPooler").AddComponent<StoryEventPooler>();
    // Read returns a pointer from make_shared, so read is not null below even when reading failed;
    // the failure is in its error.
    const StoryCatalogue read = catalogue ? catalogue : Read({});
    if (read->ok()) {
        pooler.eventPool = *read->events;
        return pooler;
    }
    const std::string notice = read->error + "; the story events are off";
    std::fprintf(stderr, "fogstep: %s\n", notice.c_str());
    scene.app().log().Log(notice);
    return pooler;
}

StoryCatalogue StoryRig::Read(const std::string& catalogueFile) {
    // The reader checks events against the story panel's presentation, so a change to that panel
    // can change which catalogues pass.
    return std::make_shared<const StoryCatalogueReader::Result>(StoryCatalogueReader::Read(
        catalogueFile.empty() ? DefaultCatalogueFile() : catalogueFile, StoryPanelBuilder::kPresentation));
}

std::string StoryRig::DefaultCatalogueFile() {
    return AssetDirectory::File("story/events.json");
}
