#pragma once

class Application;

// Keeps the player's comfort settings (reduced motion, the palette, the text size) in the store:
// read into the application at every launch, written the moment the player changes one.
class ComfortPrefs {
public:
    static void Load(Application& app);
    static void Save(Application& app);
};
