/*
 * Checks that a castle survives being written as a short text code and read back, and that damaged
 * or invalid codes are refused with a reason. Most tests encode a model, change the text or the
 * model, decode it and compare JSON or look for words in the error. Encode also accepts castles
 * that break the rules, which is what lets the tests carry such a castle as far as the checks in
 * Decode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/CastleCode.h"
#include "game/rules/CastleDraft.h"
#include "tests/game/rules/LevelNotation.h"

using levels::CastleCode;
using levels::LevelModel;

namespace {

LevelModel Sample() {
    // Every kind of cell the workshop makes and characters with large and negative powers.
    LevelModel m = Castle(2, {{".", "|E5 A-3 K", "|P"}, {"|H10", "|M2 D2 T-2147483647", "|B2147483647 C"}});
    // A decoded castle comes back with level 0, so the sample must have the same number or the
    // JSON comparison would fail.
    m.level = 0;
    return m;
}

void ExpectSame(const LevelModel& a, const LevelModel& b) { EXPECT_EQ(a.ToJson(), b.ToJson()); }

// Changes the letter at the given index in any case: an 'A' becomes 'B' and anything else becomes
// 'A'. Both belong to the code's alphabet, so a refusal cannot be due to a strange character. The
// index must lie inside the code.
std::string Flip(std::string code, size_t at) {
    code[at] = code[at] == 'A' ? 'B' : 'A';
    return code;
}

TEST(CastleCode, RoundTripsEveryCellAndPower) {
    const LevelModel m = Sample();
    const std::string code = CastleCode::Encode(m);
    // Letters, digits, '-' and '_' can stand in a link's query without escaping. The cast is
    // needed because isalnum is undefined for negative char values.
    for (char c : code)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << code;
    std::string error;
    std::optional<LevelModel> back = CastleCode::Decode(code, error);
    ASSERT_TRUE(back) << error;
    ExpectSame(m, *back);
    // Spaces and line breaks a chat program adds around a pasted code do not matter.
    back = CastleCode::Decode("  " + code.substr(0, 5) + "\n" + code.substr(5) + " \r\n", error);
    ASSERT_TRUE(back) << error;
    ExpectSame(m, *back);
    // A big room: four quarters, its line in the bottom-right one.
    LevelModel big = Castle(0, {{"[", "]", "|"}, {"{", "}E5 K", "|H10"}});
    big.level = 0;
    back = CastleCode::Decode(CastleCode::Encode(big), error);
    ASSERT_TRUE(back) << error;
    ExpectSame(big, *back);
}

// The browser shares a link to its page; pasted whole, the link is as good as its code. A text that
// only mentions the key holds no code.
TEST(CastleCode, ASharedLinkOpensItsCode) {
    const LevelModel m = Sample();
    const std::string code = CastleCode::Encode(m);
    // With no page address there is nothing to build a link from, and the code is returned as it
    // is.
    EXPECT_EQ(CastleCode::Link("", code), code);
    const std::string link = CastleCode::Link("https://example.org/parapet/", code);
    EXPECT_EQ(link, "https://example.org/parapet/?castle=" + code);
    struct Case {
        std::string pasted;
        bool opens;
    };
    // The key counts at the start of the text or after '?' or '&', so "mycastle=" is not taken for
    // it and the search goes on to a later, real key. The code ends where '#' begins, and a key
    // with nothing after it is refused.
    const std::vector<Case> cases = {
        {link, true},
        {" " + link + "\n", true},
        {"https://example.org/?v=3&castle=" + code + "#top", true},
        {"castle=" + code, true},
        {"https://example.org/?mycastle=" + code, false},
        {"https://example.org/?mycastle=AAAA&castle=" + code, true},
        {"https://example.org/?castle=", false},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<LevelModel> back = CastleCode::Decode(c.pasted, error);
        EXPECT_EQ(back.has_value(), c.opens) << c.pasted << ": " << error;
        if (back) ExpectSame(m, *back);
    }
}

TEST(CastleCode, LargestCastleStaysShort) {
    LevelModel m = levels::CastleDraft::Blank(8, 8);
    // Fills the 63 rooms without the hero to 15 characters each, 945 in total, for the longest
    // code a valid castle should need. The hero stands alone, so its room is skipped, and the test
    // for an empty line keeps chars[0] from being read when there is none.
    for (levels::CellEntry& cell : m.cells)
        while (cell.chars.size() < 15 && (cell.chars.empty() || cell.chars[0].charID != 1))
            cell.chars.push_back({100, 1000});
    const std::string code = CastleCode::Encode(m);
    EXPECT_LE(code.size(), CastleCode::MAX_CODE_CHARS);
    std::string error;
    ASSERT_TRUE(CastleCode::Decode(code, error)) << error;
}

TEST(CastleCode, RefusesHostileCodesWithAReason) {
    // Each broken model differs from an accepted castle in one respect, so the reason given can be
    // tied to that rule.
    const std::string good = CastleCode::Encode(Sample());
    LevelModel noHero = Sample();
    noHero.MutableCell(0, 1)->chars.clear();
    LevelModel twoHeroes = Sample();
    twoHeroes.MutableCell(2, 0)->chars = {{1, 5}};
    LevelModel tooWide = levels::CastleDraft::Blank(8, 8);
    tooWide.cols = 9;
    // A ninth column needs eight more cells, 72 in all. The list then matches the stated size, and
    // the width itself is what gets refused.
    for (int i = 0; i < 8; ++i) tooWide.cells.push_back({});
    LevelModel unknown = Sample();
    unknown.MutableCell(2, 0)->chars = {{999, 1}};
    LevelModel crowded = Sample();
    // One more than the 15 a room may hold.
    crowded.MutableCell(1, 0)->chars.assign(16, {100, 1});
    LevelModel charsWithoutRoom = Sample();
    charsWithoutRoom.MutableCell(0, 0)->chars = {{100, 1}};
    // The first castle has only the upper two quarters. The second has all four, but with left and
    // right swapped. The third is whole but holds a character in a quarter other than the
    // bottom-right one.
    const LevelModel halfBig = Castle(0, {{"[", "]", "|"}, {"|H10", "|", "|"}});
    const LevelModel bigOutOfPlace = Castle(0, {{"]", "[", "|"}, {"}", "{", "|H10"}});
    LevelModel lineInAQuarter = Castle(0, {{"[", "]", "|"}, {"{", "}", "|H10"}});
    lineInAQuarter.MutableCell(0, 0)->chars = {{100, 1}};
    struct Case {
        std::string code;
        std::string reason;
    } cases[] = {
        {"", "the code is empty"},
        {"   \n", "the code is empty"},
        {good + "!", "characters a castle code never has"},
        {"abc=def", "characters a castle code never has"},
        {good.substr(0, good.size() - 1), "damaged"},
        {Flip(good, 10), "damaged"},
        {good.substr(0, 6), "cut short"},
        {std::string(CastleCode::MAX_CODE_CHARS + 1, 'A'), "too long"},
        {std::string(100000, 'A'), "too long"},
        {CastleCode::Encode(noHero), "exactly one hero"},
        {CastleCode::Encode(twoHeroes), "exactly one hero"},
        {CastleCode::Encode(tooWide), "2x2 to 8x8"},
        {CastleCode::Encode(unknown), "unknown character"},
        {CastleCode::Encode(crowded), "too many characters"},
        {CastleCode::Encode(charsWithoutRoom), "no room"},
        {CastleCode::Encode(halfBig), "big room is not whole"},
        {CastleCode::Encode(bigOutOfPlace), "big room is not whole"},
        {CastleCode::Encode(lineInAQuarter), "no room"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(CastleCode::Decode(c.code, error)) << c.code.substr(0, 40);
        // The reason is only a part of the message, so the wording around it may change. The code
        // is cut to 40 letters to keep a failure on the very long ones readable.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.code.substr(0, 40) << " -> " << error;
    }
}

TEST(CastleCode, EverySingleLetterChangeIsCaught) {
    const LevelModel m = Sample();
    std::string error;
    std::string code = CastleCode::Encode(m);
    ASSERT_TRUE(CastleCode::Decode(code, error));
    // By the checksum, the alphabet or the castle's own checks.
    for (size_t i = 0; i < code.size(); ++i) {
        // Starts again from the intact code, so exactly one letter differs. The replacement is
        // 'z', or 'y' where a 'z' already stood, so the text really changes at each position.
        std::string bad = code;
        bad[i] = bad[i] == 'z' ? 'y' : 'z';
        std::optional<LevelModel> out = CastleCode::Decode(bad, error);
        // Only a change in the last letter's padding bits can leave the castle as it was.
        if (out) {
            EXPECT_EQ(out->ToJson(), m.ToJson()) << "position " << i;
        }
    }
}

}  // namespace
