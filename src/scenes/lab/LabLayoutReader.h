#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "scenes/lab/LabLayout.h"

class TemplateRegistry;

// Reads a Lab layout from its JSON file (the format is told in assets/layouts/README.md). A bad
// file gets an error naming the file, the entry and field, and what was expected there.
class LabLayoutReader {
public:
    struct Result {
        std::shared_ptr<const LabLayout> layout;
        // Empty when the layout was read.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    // Object names are checked against the templates.
    static Result Read(const std::string& path, const TemplateRegistry& templates);
    // The same for a file's text; fileName only goes into the messages.
    static Result Parse(std::string_view text, const std::string& fileName,
                        const TemplateRegistry& templates);

    // A layout's story index must name an event of the catalogue the Lab plays; known only once
    // both are read. Empty when it does, or when the layout opens no event.
    static std::string CheckStory(const LabLayout& layout, const std::string& layoutFile, size_t events,
                                  const std::string& catalogueFile);

    // A lab is a bench, not a level: enough room for any test, small enough to build at once.
    static constexpr int kMostCellsPerSide = 100;
    // Enough for any scenario: 500 arrow towers in view still run in a frame, 20,000 took minutes.
    static constexpr int kMostObjects = 500;
    static constexpr double kFastestFog = 100.0;
    static constexpr double kHighestObject = 10.0;
};
