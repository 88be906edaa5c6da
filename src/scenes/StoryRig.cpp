/*
 * Puts a story pooler into the scene and fills it from a catalogue file read during the build. The
 * pooler is created before the read, so the caller gets a valid reference even when reading fails.
 */
#include "scenes/StoryRig.h"

#include <cstdio>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/system/AssetDirectory.h"
#include "platform/system/DebugLog.h"
#include "scenes/StoryPanelBuilder.h"
#include "story/StoryCatalogueReader.h"
#include "story/StoryEventPooler.h"

StoryEventPooler& StoryRig::Build(Scene& scene, const std::string& catalogueFile) {
    StoryEventPooler& pooler = scene.CreateObject("StoryEventPooler").AddComponent<StoryEventPooler>();
    const StoryCatalogueReader::Result read = StoryCatalogueReader::Read(
        catalogueFile.empty() ? DefaultCatalogueFile() : catalogueFile, StoryPanelBuilder::kPresentation);
    if (read.ok()) {
        pooler.eventPool = *read.events;
        return pooler;
    }
    // The same notice goes to stderr, with the program's name in front, and to the application's
    // log without it.
    const std::string notice = read.error + "; the story events are off";
    std::fprintf(stderr, "fogstep: %s\n", notice.c_str());
    scene.app().log().Log(notice);
    return pooler;
}

std::string StoryRig::DefaultCatalogueFile() {
    return AssetDirectory::File("story/events.json");
}
