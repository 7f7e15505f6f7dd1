/*
 * Packs a castle into bytes and base64 text, and unpacks it again. Encode writes a four-byte
 * header, then each cell's type, character count and characters, then a checksum over what came
 * before. Decode reverses this in stages: find the code in the pasted text, turn it into bytes,
 * match the checksum, read the fields, and finally hand the model to Refusal, which holds the
 * rules for a castle as a whole. Encode does not call Refusal itself, so callers check first.
 */
#include "game/rules/CastleCode.h"

#include <cstdint>
#include <vector>

#include "game/data/CharID.h"
#include "game/rules/CastleDraft.h"
#include "game/rules/CellType.h"

namespace levels {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

uint32_t Checksum(const std::vector<uint8_t>& bytes, size_t count) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (size_t i = 0; i < count; ++i) {
        h ^= bytes[i];
        h *= 16777619u;
    }
    return h;
}

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
// Small ids and powers thus take one byte.
void PutVarint(std::vector<uint8_t>& out, uint32_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

// Interleaves the signs so that small negative powers stay short as varints: 0, -1, 1, -2 become
// 0, 1, 2, 3. The 64-bit step keeps the negation of the lowest int from overflowing.
uint32_t ZigZag(int v) {
    const int64_t w = v;
    return static_cast<uint32_t>(w < 0 ? ((-w) * 2 - 1) : w * 2);
}

// Odd values are the negatives: 3 gives -(4 / 2) = -2, and 4 gives 2.
int UnZigZag(uint32_t v) {
    const int64_t w = (v & 1u) ? -static_cast<int64_t>((v + 1u) / 2u) : static_cast<int64_t>(v / 2u);
    return static_cast<int>(w);
}

std::string Base64(const std::vector<uint8_t>& bytes) {
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (uint8_t b : bytes) {
        acc = (acc << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(ALPHABET[(acc >> bits) & 0x3F]);
        }
    }
    // Two or four bits can be left over; they are moved to the top of a last character, with zeros
    // below them. One byte thus makes two characters.
    if (bits > 0) out.push_back(ALPHABET[(acc << (6 - bits)) & 0x3F]);
    return out;
}

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

bool Unbase64(std::string_view text, std::vector<uint8_t>& out) {
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        const int v = Sextet(c);
        if (v < 0) return false;
        // Fewer than eight bits wait here between characters, so the mask drops only bits already
        // written out.
        acc = ((acc << 6) | static_cast<uint32_t>(v)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // Bits left over that do not fill a byte are the filler of the last character and are dropped.
    return true;
}

// Reads the bytes in order; any read past the end marks the code as cut short.
class Reader {
  public:
    // Keeps a reference, so the vector must outlive the reader. The end given is the start of the
    // checksum, which keeps the checksum from being read as castle data.
    explicit Reader(const std::vector<uint8_t>& b, size_t end) : bytes(b), size(end) {}
    uint8_t Byte() {
        if (at >= size) {
            shortRead = true;
            return 0;
        }
        return bytes[at++];
    }
    uint32_t Varint() {
        uint32_t v = 0;
        // Five groups of seven bits cover 32 bits. A fifth byte that still asks for more marks the
        // code as bad instead of reading on.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t b = Byte();
            if (shortRead) return 0;
            v |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        tooLong = true;
        return 0;
    }
    bool Bad() const { return shortRead || tooLong; }
    bool AtEnd() const { return at == size; }

  private:
    const std::vector<uint8_t>& bytes;
    size_t size;
    size_t at = 0;
    bool shortRead = false;
    bool tooLong = false;
};

std::string Trimmed(std::string_view code) {
    std::string out;
    for (char c : code)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out.push_back(c);
    return out;
}

}  // namespace

// Returns the first reason found, or an empty string. The order matters: the sides are bounded
// before they are multiplied, and the cell count is matched to the grid before cells are looked up
// by position.
std::string CastleCode::Refusal(const LevelModel& model) {
    if (model.cols < MIN_SIDE || model.rows < MIN_SIDE || model.cols > MAX_SIDE || model.rows > MAX_SIDE)
        return "a castle is 2x2 to 8x8 rooms";
    if (model.cells.size() != static_cast<size_t>(model.cols * model.rows)) return "the grid is ragged";
    if (model.codition < 0 || model.codition > 2) return "unknown win condition";
    int heroes = 0;
    for (const CellEntry& cell : model.cells) {
        if (cell.type < CELL_NONE || cell.type > BIG_BR) return "a room of unknown kind";
        if (cell.chars.size() > static_cast<size_t>(MAX_CHARS_IN_ROOM))
            return "a room holds too many characters";
        // Only a small room and a big room's bottom-right quarter hold a line.
        if (cell.type != CELL_NORMAL && cell.type != BIG_BR && !cell.chars.empty())
            return "characters stand where there is no room";
        for (const CharEntry& c : cell.chars) {
            if (!CharIDFromInt(c.charID) || c.charID == ToInt(CharID::NONE)) return "an unknown character";
            if (c.charID == ToInt(CharID::HERO)) ++heroes;
        }
    }
    for (int y = 0; y < model.rows; ++y)
        for (int x = 0; x < model.cols; ++x)
            if (model.CellType(x, y) >= BIG_TL && !CastleDraft::BigWhole(model, x, y))
                return "a big room is not whole";
    if (heroes != 1) return "a castle needs exactly one hero";
    return "";
}

// The sides, types and counts are cut to one byte each, which loses nothing for a model Refusal
// accepts. The level number is not written, so a decoded castle has the model's default one.
std::string CastleCode::Encode(const LevelModel& model) {
    std::vector<uint8_t> bytes;
    bytes.push_back(static_cast<uint8_t>(VERSION));
    bytes.push_back(static_cast<uint8_t>(model.cols));
    bytes.push_back(static_cast<uint8_t>(model.rows));
    bytes.push_back(static_cast<uint8_t>(model.codition));
    for (const CellEntry& cell : model.cells) {
        bytes.push_back(static_cast<uint8_t>(cell.type));
        bytes.push_back(static_cast<uint8_t>(cell.chars.size()));
        for (const CharEntry& c : cell.chars) {
            PutVarint(bytes, static_cast<uint32_t>(c.charID));
            PutVarint(bytes, ZigZag(c.power));
        }
    }
    const uint32_t sum = Checksum(bytes, bytes.size());
    // Lowest byte first, whatever the machine's own byte order; Decode puts it together the same
    // way.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(sum >> (8 * i)));
    return Base64(bytes);
}

std::string CastleCode::Link(const std::string& page, const std::string& code) {
    return page.empty() ? code : page + "?" + LINK_KEY + "=" + code;
}

std::optional<LevelModel> CastleCode::Decode(std::string_view raw, std::string& error) {
    // Twice the code's limit leaves room for a link and white space around it, while huge pastes
    // are turned away before they are copied.
    if (raw.size() > MAX_CODE_CHARS * 2) {
        error = "the code is too long to be a castle";
        return std::nullopt;
    }
    // A shared link pasted whole: its code is the link's castle= value.
    const std::string key = std::string(LINK_KEY) + "=";
    for (size_t at = raw.find(key); at != std::string_view::npos; at = raw.find(key, at + 1)) {
        // The key must start a query parameter or the whole text. In "page?mycastle=1&castle=AB"
        // the first match follows a "y" and is passed over, and the second yields "AB".
        if (at > 0 && raw[at - 1] != '?' && raw[at - 1] != '&') continue;
        raw.remove_prefix(at + key.size());
        raw = raw.substr(0, raw.find_first_of("&#"));
        break;
    }
    const std::string code = Trimmed(raw);
    if (code.empty()) {
        error = "the code is empty";
        return std::nullopt;
    }
    if (code.size() > MAX_CODE_CHARS) {
        error = "the code is too long to be a castle";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    if (!Unbase64(code, bytes)) {
        error = "the code holds characters a castle code never has";
        return std::nullopt;
    }
    // Four header bytes, four of checksum and at least one of cells; this also keeps the
    // subtraction below from wrapping.
    if (bytes.size() < 9) {
        error = "the code is cut short";
        return std::nullopt;
    }
    const size_t body = bytes.size() - 4;
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<uint32_t>(bytes[body + static_cast<size_t>(i)]) << (8 * i);
    if (stored != Checksum(bytes, body)) {
        error = "the code is damaged (its checksum does not match)";
        return std::nullopt;
    }
    Reader in(bytes, body);
    if (in.Byte() != VERSION) {
        error = "the code is not a castle of this version of the game";
        return std::nullopt;
    }
    LevelModel model;
    model.cols = in.Byte();
    model.rows = in.Byte();
    model.codition = in.Byte();
    // Checked before the cells are read, because the loop takes its length from these two values.
    if (model.cols < MIN_SIDE || model.rows < MIN_SIDE || model.cols > MAX_SIDE || model.rows > MAX_SIDE) {
        error = "not a castle: a castle is 2x2 to 8x8 rooms";
        return std::nullopt;
    }
    for (int i = 0; i < model.cols * model.rows && !in.Bad(); ++i) {
        CellEntry cell;
        cell.type = in.Byte();
        const int count = in.Byte();
        if (count > MAX_CHARS_IN_ROOM) {
            error = "not a castle: a room holds too many characters";
            return std::nullopt;
        }
        for (int k = 0; k < count && !in.Bad(); ++k) {
            const uint32_t id = in.Varint();
            const uint32_t power = in.Varint();
            // The bound keeps the cast to int in range; whether the id names a real character is
            // left to Refusal.
            if (id > 100000) {
                error = "not a castle: an unknown character";
                return std::nullopt;
            }
            cell.chars.push_back({static_cast<int>(id), UnZigZag(power)});
        }
        model.cells.push_back(std::move(cell));
    }
    // Must come after the loops, which stop early on a bad read and leave a partly filled model
    // behind.
    if (in.Bad()) {
        error = "the code is cut short";
        return std::nullopt;
    }
    if (!in.AtEnd()) {
        error = "the code has bytes after the castle";
        return std::nullopt;
    }
    // The checksum shows only that the text arrived as it was written; this call applies the
    // castle rules to what it says.
    if (std::string why = Refusal(model); !why.empty()) {
        error = "not a castle: " + why;
        return std::nullopt;
    }
    return model;
}

}  // namespace levels
