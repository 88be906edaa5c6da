#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "story/StoryEvent.h"

// Reads the story catalogue from its JSON file and checks it against the presentation: a card
// event holds exactly one unit per card, a choice event one per choice button. A bad file gets an
// error naming the file, the event by index and name, the field, and what was expected there.
//
// The file is {"events": [EVENT, ...]}, each EVENT
//   {"name": TEXT, "kind": "card" or "choice", "narration": [TEXT, ...], "units": [UNIT, ...]}
// and each UNIT
//   {"title": TEXT, "face": FACE, "effects": [{"effect": NAME, "argument": VALUE}, ...],
//    "outcome": TEXT}
// where a choice's unit needs its title and a card's its face (one of CardFace's faces).
class StoryCatalogueReader {
public:
    struct Result {
        std::shared_ptr<const std::vector<StoryEvent>> events;
        // Empty when the catalogue was read.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    // How many cards and choice buttons the presentation has.
    struct Presentation {
        size_t cards = 4;
        size_t choices = 2;
    };

    static Result Read(const std::string& path, Presentation presentation);
    // The same for a file's text; fileName only goes into the messages.
    static Result Parse(std::string_view text, const std::string& fileName, Presentation presentation);
};
