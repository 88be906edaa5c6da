#pragma once

class Scene;
class Text;

// A line along the bottom of the screen while the store cannot save, so the player learns before
// a run ends that its gold will not be kept, and at once when a bank fails. Hidden while the store
// saves; its StoreNotice keeps it up to date.
class StoreNoticeBuilder {
public:
    static constexpr const char* kTextName = "TextStoreNotice";

    // The notice's text.
    static Text& Build(Scene& scene);
};
