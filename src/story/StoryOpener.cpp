/*
 * Opens the event at storyIndex when the component starts, or reports that it cannot and opens
 * nothing.
 */
#include "story/StoryOpener.h"

#include <string>

#include "platform/object/Scene.h"
#include "platform/system/Diagnostics.h"
#include "story/StoryEventPooler.h"
#include "story/TileEventUIHandler.h"

void StoryOpener::Start() {
    TileEventUIHandler* presenter = scene().FindObjectOfType<TileEventUIHandler>();
    StoryEventPooler* catalogue = scene().FindObjectOfType<StoryEventPooler>();
    // The order matters: EventAt is called only once a catalogue is found. All three failures
    // share one message, in which a missing catalogue counts as 0 events.
    if (!presenter || !catalogue || !catalogue->EventAt(storyIndex)) {
        const size_t count = catalogue ? catalogue->eventPool.size() : 0;
        diagnostics().Report("no story event " + std::to_string(storyIndex) +
                                 " to open; the catalogue holds " + std::to_string(count),
                             gameObject().name);
        return;
    }
    presenter->StartEventUI(storyIndex);
}
