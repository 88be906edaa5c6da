/*
 * Reads a Lab layout from JSON text and checks it, giving either a complete layout or a message
 * that says where the text is wrong. Each helper returns an error string, empty on success, and
 * the first error ends the reading. ReadLayout runs the helpers in a fixed order, because the
 * start and the objects are checked against the grid. CheckStory stands apart: it needs the size
 * of the story catalogue, so the caller runs it once both are read.
 */
#include "scenes/lab/LabLayoutReader.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/system/InputFile.h"
#include "platform/system/JsonChecks.h"
#include "scenes/templates/TemplateRegistry.h"

namespace {

using Json = JsonChecks::Json;

constexpr const char* kRowExample = "a row of cells as text, such as \"#.O#\"";

// Symbols are matched exactly, so a lower-case 'o' is unknown. The caller turns nullopt into an
// error that names the cell.
std::optional<LabLayout::Cell> CellOf(char symbol) {
    switch (symbol) {
        case '#':
            return LabLayout::Cell::Ground;
        case '.':
            return LabLayout::Cell::Gap;
        case 'O':
            return LabLayout::Cell::Hole;
        default:
            return std::nullopt;
    }
}

std::string CellKindName(LabLayout::Cell cell) {
    switch (cell) {
        case LabLayout::Cell::Ground:
            return "ground";
        case LabLayout::Cell::Gap:
            return "a gap";
        case LabLayout::Cell::Hole:
            return "a hole";
    }
    // The switch covers the three kinds; this return is for a value outside the enum.
    return {};
}

// The file lists the far row first, so that it reads like the screen.
std::string ReadRow(const Json& row, const std::string& where, size_t width,
                    std::vector<LabLayout::Cell>& cells) {
    if (!row.is_string()) return JsonChecks::Expected(where, kRowExample, row);
    const std::string& text = row.get_ref<const std::string&>();
    if (text.empty() || text.size() > static_cast<size_t>(LabLayoutReader::kMostCellsPerSide)) {
        return JsonChecks::Expected(where, "from 1 to 100 cells", row);
    }
    // A width of 0 means that this is the first row read, which sets the width for the rest. If
    // grid[0] has 5 cells, a later row of 4 or 6 is refused.
    if (width != 0 && text.size() != width) {
        return JsonChecks::Expected(where, std::to_string(width) + " cells, as many as grid[0]", row);
    }
    for (size_t column = 0; column < text.size(); ++column) {
        std::optional<LabLayout::Cell> cell = CellOf(text[column]);
        if (!cell) {
            return where + ", cell " + std::to_string(column) + ": unknown cell kind " +
                   InputFile::Quote(text.substr(column, 1)) +
                   "; expected '#' (ground), '.' (gap) or 'O' (hole)";
        }
        // Cells are added as they are read, so a bad symbol leaves a part-filled row; that does no
        // harm, since Parse drops the whole layout on an error.
        cells.push_back(*cell);
    }
    return {};
}

std::string ReadGrid(const Json& root, LabLayout& layout) {
    auto grid = root.find("grid");
    if (grid == root.end())
        return std::string("grid: missing; expected a list of rows, far row first, each ") + kRowExample;
    if (!grid->is_array() || grid->empty() ||
        grid->size() > static_cast<size_t>(LabLayoutReader::kMostCellsPerSide)) {
        return JsonChecks::Expected(
            "grid", "a list of 1 to 100 rows, far row first, each " + std::string(kRowExample), *grid);
    }
    // The rows are all made first, still empty, so that they can be filled from the back.
    layout.rows.assign(grid->size(), {});
    for (size_t i = 0; i < grid->size(); ++i) {
        // The order is turned round so that z counts from the near row: with 3 rows, grid[0] goes
        // to rows[2] and grid[2] to rows[0].
        std::vector<LabLayout::Cell>& cells = layout.rows[grid->size() - 1 - i];
        // grid[0], the far row, goes into rows.back() first; every later row must match its width.
        const size_t width = layout.rows.back().size();
        if (std::string error = ReadRow((*grid)[i], JsonChecks::Entry("grid", i), width, cells);
            !error.empty())
            return error;
    }
    return {};
}

// [x, z] of a cell inside the grid.
std::string ReadCell(const Json& value, const std::string& where, const LabLayout& layout, int& x, int& z) {
    const std::string what = "[x, z] of a cell inside the " + std::to_string(layout.Width()) + " by " +
                             std::to_string(layout.Depth()) +
                             " grid, x from the left and z from the near row";
    // The array and its size are tested first, so the elements are looked at only when there are
    // two of them. A number written as 2.0 is not an integer here and is refused.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer()) {
        return JsonChecks::Expected(where, what, value);
    }
    // The numbers are compared at full width before they are narrowed: 4294967296 cut to a 32-bit
    // int would become 0 and pass as a valid column.
    const long long column = value[0].get<long long>();
    const long long row = value[1].get<long long>();
    if (column < 0 || row < 0 || column >= layout.Width() || row >= layout.Depth()) {
        return JsonChecks::Expected(where, what, value);
    }
    x = static_cast<int>(column);
    z = static_cast<int>(row);
    return {};
}

// Needs the grid to be read already, both for the bounds in ReadCell and for the cell looked up
// afterwards.
std::string ReadStart(const Json& root, LabLayout& layout) {
    auto start = root.find("start");
    if (start == root.end()) return "start: missing; expected [x, z] of the ground cell the player starts on";
    if (std::string error = ReadCell(*start, "start", layout, layout.startX, layout.startZ); !error.empty()) {
        return error;
    }
    // At does no bounds check of its own; the index is valid because ReadCell has just accepted
    // it.
    const LabLayout::Cell cell = layout.At(layout.startX, layout.startZ);
    if (cell != LabLayout::Cell::Ground) {
        return JsonChecks::Expected("start", "[x, z] of a ground cell", *start) + ", which is " +
               CellKindName(cell);
    }
    return {};
}

// Adds one placement, and only after its fields have passed. Unlike the start, its cell may be a
// gap or a hole, and several objects may share a cell, as only the grid's bounds are tested.
std::string ReadObject(const Json& entry, const std::string& where, const TemplateRegistry& templates,
                       LabLayout& layout) {
    if (!entry.is_object()) return JsonChecks::Expected(where, "an object with template and cell", entry);
    if (std::string error = JsonChecks::CheckFields(entry, where, {"template", "cell", "height"});
        !error.empty())
        return error;
    auto name = entry.find("template");
    if (name == entry.end())
        return JsonChecks::Field(where, "template") + ": missing; expected the name of a template";
    if (!name->is_string())
        return JsonChecks::Expected(JsonChecks::Field(where, "template"), "the name of a template", *name);
    const std::string& templateName = name->get_ref<const std::string&>();
    // Looking the name up now lets the error point to the entry in the file that holds it.
    if (!templates.Find(templateName))
        return JsonChecks::Field(where, "template") + ": " + templates.MissingNameError(templateName);
    auto cell = entry.find("cell");
    if (cell == entry.end()) return JsonChecks::Field(where, "cell") + ": missing; expected [x, z] of a cell";
    // The height is left at its default of 0, which stands when the entry gives none.
    LabLayout::Placement placement{templateName, 0, 0};
    if (std::string error =
            ReadCell(*cell, JsonChecks::Field(where, "cell"), layout, placement.x, placement.z);
        !error.empty()) {
        return error;
    }
    if (auto height = entry.find("height"); height != entry.end()) {
        // The type test comes first because get<double> throws on a string. Both ends are allowed,
        // so -10 and 10 pass and 10.5 does not.
        const bool inRange =
            height->is_number() && std::abs(height->get<double>()) <= LabLayoutReader::kHighestObject;
        if (!inRange)
            return JsonChecks::Expected(JsonChecks::Field(where, "height"),
                                        "a number of units from -10 to 10", *height);
        placement.height = height->get<float>();
    }
    layout.objects.push_back(std::move(placement));
    return {};
}

std::string ReadObjects(const Json& root, const TemplateRegistry& templates, LabLayout& layout) {
    auto objects = root.find("objects");
    // The list is optional; a layout without it simply places nothing.
    if (objects == root.end()) return {};
    if (!objects->is_array())
        return JsonChecks::Expected("objects", "a list of objects with template and cell", *objects);
    // The count is tested before the entries are read, so a list that is too long is refused as a
    // whole.
    if (objects->size() > static_cast<size_t>(LabLayoutReader::kMostObjects)) {
        return "objects: " + std::to_string(objects->size()) + " objects, more than the " +
               std::to_string(LabLayoutReader::kMostObjects) + " a Lab layout may place";
    }
    for (size_t i = 0; i < objects->size(); ++i) {
        if (std::string error = ReadObject((*objects)[i], JsonChecks::Entry("objects", i), templates, layout);
            !error.empty()) {
            return error;
        }
    }
    return {};
}

// The section and both its fields are optional, and whatever is left out keeps the default from
// LabLayout.
std::string ReadFog(const Json& root, LabLayout& layout) {
    auto fog = root.find("fog");
    if (fog == root.end()) return {};
    if (!fog->is_object()) return JsonChecks::Expected("fog", "an object with chases and speed", *fog);
    if (std::string error = JsonChecks::CheckFields(*fog, "fog", {"chases", "speed"}); !error.empty())
        return error;
    if (auto chases = fog->find("chases"); chases != fog->end()) {
        if (!chases->is_boolean()) return JsonChecks::Expected("fog.chases", "true or false", *chases);
        layout.fogChases = chases->get<bool>();
    }
    if (auto speed = fog->find("speed"); speed != fog->end()) {
        // A speed of 0 is accepted. The range is tested on the double, before the value is
        // narrowed to float.
        const bool inRange = speed->is_number() && speed->get<double>() >= 0.0 &&
                             speed->get<double>() <= LabLayoutReader::kFastestFog;
        if (!inRange)
            return JsonChecks::Expected("fog.speed", "a number of units per second from 0 to 100", *speed);
        layout.fogSpeed = speed->get<float>();
    }
    return {};
}

std::string ReadStory(const Json& root, LabLayout& layout) {
    auto story = root.find("story");
    if (story == root.end()) return {};
    // The upper limit only makes sure that the index fits an int. Whether the catalogue has such
    // an event is left to CheckStory.
    if (!story->is_number_integer() || story->get<long long>() < 0 || story->get<long long>() > INT32_MAX)
        return JsonChecks::Expected("story", "the index of a story event in the catalogue, from 0", *story);
    layout.story = story->get<int>();
    return {};
}

std::string ReadLayout(const Json& root, const TemplateRegistry& templates, LabLayout& layout) {
    if (!root.is_object())
        return JsonChecks::Expected("the layout", "an object with grid, start, objects and fog", root);
    if (std::string error = JsonChecks::CheckFields(root, "", {"grid", "start", "objects", "fog", "story"});
        !error.empty())
        return error;
    // The grid has to come first: until it is read, Width and Depth are 0 and ReadCell would
    // refuse any cell.
    if (std::string error = ReadGrid(root, layout); !error.empty()) return error;
    if (std::string error = ReadStart(root, layout); !error.empty()) return error;
    if (std::string error = ReadObjects(root, templates, layout); !error.empty()) return error;
    if (std::string error = ReadStory(root, layout); !error.empty()) return error;
    return ReadFog(root, layout);
}

}  // namespace

// The path also serves as the file name in the messages that Parse makes.
LabLayoutReader::Result LabLayoutReader::Read(const std::string& path, const TemplateRegistry& templates) {
    std::string text;
    std::string error;
    if (!InputFile::Read(path, text, error)) return {nullptr, error + "; expected a Lab layout file"};
    return Parse(text, path, templates);
}

LabLayoutReader::Result LabLayoutReader::Parse(std::string_view text, const std::string& fileName,
                                               const TemplateRegistry& templates) {
    Json root;
    if (std::string error = JsonChecks::Parse(text, fileName, root); !error.empty()) return {nullptr, error};
    // The layout is filled in privately and handed out only when complete, so a caller gets a
    // whole layout or null, not a half-read one.
    auto layout = std::make_shared<LabLayout>();
    if (std::string error = ReadLayout(root, templates, *layout); !error.empty()) {
        // The helpers name only the place within the layout, so the file name is put in front
        // here. JsonChecks::Parse was given the name itself, and its error is passed on unchanged.
        return {nullptr, fileName + ": " + error};
    }
    return {layout, {}};
}

// Returns an empty string when the layout names no story or the index is in the catalogue. With 12
// events, story 11 passes, while story 12 gives an error that shows the range 0 to 11.
std::string LabLayoutReader::CheckStory(const LabLayout& layout, const std::string& layoutFile, size_t events,
                                        const std::string& catalogueFile) {
    // The cast to size_t relies on ReadStory having refused negative numbers; a -1 would turn into
    // a huge index.
    if (!layout.story || static_cast<size_t>(*layout.story) < events) return {};
    // An empty catalogue is handled apart because events - 1 would wrap round to the largest
    // size_t.
    const std::string range = events == 0 ? "none" : "0 to " + std::to_string(events - 1);
    return layoutFile + ": story: expected the index of a story event in the catalogue " + catalogueFile +
           " (" + range + "), got " + std::to_string(*layout.story);
}
