#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "scenes/LabLayout.h"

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

    // A lab is a bench, not a level: enough room for any test, small enough to build at once.
    static constexpr int kMostCellsPerSide = 100;
    static constexpr double kFastestFog = 100.0;
    static constexpr double kHighestObject = 10.0;
};
