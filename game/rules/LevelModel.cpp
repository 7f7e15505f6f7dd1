/*
 * Turns level JSON into a LevelModel and back. Load reads a file's bytes and hands them to Parse,
 * which walks the rows and cells through small helpers. The helpers throw on a wrong type, and
 * Parse turns that into a reason and an empty result, so callers see no exception from them. A
 * missing field takes a default and is no error. ToJson writes the field names Parse reads, and
 * the accessors rely on cells holding rows times cols entries.
 */
#include "game/rules/LevelModel.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace levels {
namespace {

using nlohmann::json;

// The fallback covers an absent key alone: a null, a string or 3.0 under that key throws.
int IntField(const json& obj, const char* key, int fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number_integer())
        throw std::runtime_error(std::string("field \"") + key + "\" is not an integer");
    return it->get<int>();
}

// Returns a reference into obj, so obj must outlive it. The empty list is static because a local
// one would be gone by the time the caller loops over it.
const json& ArrayField(const json& obj, const char* key) {
    static const json empty = json::array();
    auto it = obj.find(key);
    if (it == obj.end()) return empty;
    if (!it->is_array()) throw std::runtime_error(std::string("field \"") + key + "\" is not a list");
    return *it;
}

// An empty object is a valid cell: type 1 with nobody in it.
CellEntry ParseCell(const json& cell) {
    if (!cell.is_object()) throw std::runtime_error("a cell is not an object");
    CellEntry out;
    out.type = IntField(cell, "type", 1);
    for (const json& ch : ArrayField(cell, "lstCharData")) {
        if (!ch.is_object()) throw std::runtime_error("a character entry is not an object");
        out.chars.push_back({IntField(ch, "charID", 0), IntField(ch, "power", 0)});
    }
    return out;
}

// Stricter on type than on position: "type": "3" rejects the whole level, while "x": "3" leaves x
// at 0.
void ParseSlots(const json& root, LevelModel& model) {
    for (const json& slot : ArrayField(root, "lstNativeAdsSlot")) {
        if (!slot.is_object()) throw std::runtime_error("an ads slot is not an object");
        AdsSlotEntry s;
        s.type = IntField(slot, "type", 0);
        if (slot.contains("x") && slot["x"].is_number()) s.x = slot["x"].get<float>();
        if (slot.contains("y") && slot["y"].is_number()) s.y = slot["y"].get<float>();
        model.adsSlots.push_back(s);
    }
}

}  // namespace

std::optional<LevelModel> LevelModel::Parse(const std::string& text, std::string& error) {
    // The false turns the parser's exceptions off; bad text comes back as a discarded value,
    // tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "malformed JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the level is not a JSON object";
        return std::nullopt;
    }
    // The model is local to the try, so a failure halfway drops it and the caller gets no partly
    // filled level.
    try {
        LevelModel model;
        model.level = IntField(root, "level", 0);
        model.codition = IntField(root, "codition", 0);
        const json& rowList = ArrayField(root, "lstLevelRow");
        model.rows = static_cast<int>(rowList.size());
        for (const json& row : rowList) {
            if (!row.is_object()) throw std::runtime_error("a row is not an object");
            const json& cellList = ArrayField(row, "lstCellLevel");
            // The first row sets the width for the rest. Comparing addresses works because the
            // loop walks the list by reference. Rows of 3, 3 and 2 cells fail at the third; with
            // no rows at all, cols stays 0.
            if (&row == &rowList.front()) model.cols = static_cast<int>(cellList.size());
            if (static_cast<int>(cellList.size()) != model.cols)
                throw std::runtime_error("grid is not rectangular");
            for (const json& cell : cellList) model.cells.push_back(ParseCell(cell));
        }
        ParseSlots(root, model);
        return model;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<LevelModel> LevelModel::Load(const std::filesystem::path& path, std::string& error) {
    // Binary mode hands the bytes over unchanged on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

// With 4 columns, cell (1, 2) is entry 2 * 4 + 1 = 9. The pointer is good until cells is resized.
const CellEntry* LevelModel::Cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= cols || y >= rows) return nullptr;
    return &cells[static_cast<size_t>(y * cols + x)];
}

// Casting const away is legal here because this method is called on a model that is not const.
CellEntry* LevelModel::MutableCell(int x, int y) {
    return const_cast<CellEntry*>(static_cast<const LevelModel*>(this)->Cell(x, y));
}

int LevelModel::CellType(int x, int y) const {
    const CellEntry* cell = Cell(x, y);
    return cell ? cell->type : 0;
}

std::string LevelModel::ToJson() const {
    // One row a line keeps the files readable and their diffs small.
    std::ostringstream out;
    out << "{\"level\": " << level << ", \"codition\": " << codition << ", \"lstLevelRow\": [\n";
    for (int y = 0; y < rows; ++y) {
        out << "  {\"lstCellLevel\": [";
        for (int x = 0; x < cols; ++x) {
            // Dereferenced without a null test: the loops stay inside the grid, where Cell gives
            // an entry.
            const CellEntry& cell = *Cell(x, y);
            out << (x ? ", " : "") << "{\"type\": " << cell.type << ", \"lstCharData\": [";
            for (size_t i = 0; i < cell.chars.size(); ++i) {
                out << (i ? ", " : "") << "{\"charID\": " << cell.chars[i].charID
                    << ", \"power\": " << cell.chars[i].power << "}";
            }
            out << "]}";
        }
        out << "]}" << (y + 1 < rows ? "," : "") << "\n";
    }
    out << "], \"lstNativeAdsSlot\": [";
    for (size_t i = 0; i < adsSlots.size(); ++i) {
        // The JSON library writes the floats with enough digits to read back as the same values.
        json slot = {{"type", adsSlots[i].type}, {"x", adsSlots[i].x}, {"y", adsSlots[i].y}};
        out << (i ? ", " : "") << slot.dump();
    }
    out << "]}\n";
    return out.str();
}

}  // namespace levels
