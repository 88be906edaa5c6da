#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Template.h"

struct Tuning;

// Every template the scenes make, by a stable name, so a scene or a layout file can ask for one
// by name. Each domain fills it with its own Register function. A registry is made per scene
// build: templates count their copies to vary them, and each scene starts that count afresh.
class TemplateRegistry {
public:
    // Every template of the game: the strip's, the starting area's, the player's, the modules', the
    // hexagonal prototypes', the story's, survival's, the enemies' and the traps', with the enemies'
    // and traps' numbers from the tuning.
    static TemplateRegistry Game(std::shared_ptr<const Tuning> tuning);

    // The numbers the templates were made with, for the rigs that place them.
    const Tuning& Numbers() const { return *tuning_; }

    // A name is registered once; registering it again is a mistake in the game's code.
    void Add(const std::string& name, Template source);
    // Null for a name the registry does not hold.
    const Template* Find(std::string_view name) const;
    // For names the game's own code asks for: a missing one stops the program with a message
    // naming it, since no scene can be built without it.
    const Template& Require(std::string_view name) const;
    // Sorted by name.
    std::vector<std::string> Names() const;
    // A sentence naming the missing name and every name there is.
    std::string MissingNameError(std::string_view name) const;

private:
    std::map<std::string, Template, std::less<>> templates_;
    std::shared_ptr<const Tuning> tuning_;
};
