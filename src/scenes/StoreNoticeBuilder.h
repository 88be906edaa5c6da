#pragma once

class Scene;
class Text;

// A line along the bottom of the screen while the store cannot save, so the player learns before
// a run ends that its gold will not be kept. Builds nothing while the store saves.
class StoreNoticeBuilder {
public:
    static constexpr const char* kTextName = "TextStoreNotice";

    // The notice's text, or null when there is nothing to tell.
    static Text* Build(Scene& scene);
};
