/*
 * Loads the shipped vector art and checks that it parses, fits its canvas, shows pixels and agrees
 * with the item catalogues and the art index. The fixture walks the art folder once for the suite
 * and keeps the results in static stores, so its tests read the same parsed pieces under names
 * such as "icons/coin". Logged load messages are kept apart from the pieces, and a null load
 * result stays in the map. The last test does not use the fixture: it reads the top level of the
 * art folder in the source tree directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/render/ArtRasterizer.h"
#include "engine/render/VectorArt.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The shipped art, read once: name ("icons/coin") -> parsed art.
class ArtAssetsTest : public ::testing::Test {
  protected:
    // Runs once before the fixture's first test. If the folder is absent the map stays empty, and
    // the size check in the first test reports it.
    static void SetUpTestSuite() {
        LogCapture log;
        const fs::path root = Resources::AssetPath("art");
        if (fs::is_directory(root))
            for (const auto& e : fs::recursive_directory_iterator(root)) {
                if (!e.is_regular_file() || e.path().extension() != ".json") continue;
                // With the extension dropped and forward slashes on every platform,
                // root/icons/coin.json becomes "icons/coin", the form the catalogues and the index
                // use.
                std::string name = fs::relative(e.path(), root).replace_extension().generic_string();
                arts()[name] = VectorArt::Load(e.path());
            }
        for (const auto& entry : log.Entries()) loadErrors().push_back(entry.text);
    }
    // A static inside the function outlives the separate fixture object that GoogleTest makes for
    // each test.
    static std::map<std::string, std::shared_ptr<VectorArt>>& arts() {
        static std::map<std::string, std::shared_ptr<VectorArt>> m;
        return m;
    }
    static std::vector<std::string>& loadErrors() {
        static std::vector<std::string> v;
        return v;
    }
    // Pieces drawn over other art at many sizes: a part past their canvas edge is cut off on screen.
    static bool MustFitCanvas(const std::string& name) {
        return name.rfind("icons/", 0) == 0 || name.rfind("maps/", 0) == 0;
    }
};

void CollectIcons(const nlohmann::json& j, std::set<std::string>& out) {
    // Walks the whole tree depth first. A string counts only when it is the direct value of a key
    // starting with "icon"; other scalars end the recursion.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key().rfind("icon", 0) == 0 && it.value().is_string())
                out.insert(it.value().get<std::string>());
            CollectIcons(it.value(), out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) CollectIcons(v, out);
    }
}

TEST_F(ArtAssetsTest, EveryArtFileParsesWithShapes) {
    ASSERT_GT(arts().size(), 100u) << "art folder missing under " << Resources::AssetPath("art");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(loadErrors().empty()) << loadErrors().front();
    for (const auto& [name, art] : arts()) {
        ASSERT_TRUE(art) << name;
        EXPECT_FALSE(art->shapes.empty()) << name;
    }
}

TEST_F(ArtAssetsTest, EveryIconTheCataloguesNameExists) {
    std::set<std::string> wanted;
    for (const char* folder : {"Items", "Chars", "Quests"})
        for (const auto& file : Resources::ListFiles(folder, ".json")) {
            std::ifstream in(file);
            // The false argument turns off exceptions: malformed text gives a discarded value, and
            // the assertion can then name the file.
            auto j = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << file;
            CollectIcons(j, wanted);
        }
    ASSERT_GT(wanted.size(), 50u);
    std::vector<std::string> missing;
    // The count comes first because operator[] would insert a null entry for an unknown name into
    // the map the other tests share.
    for (const auto& name : wanted)
        if (!arts().count(name) || !arts()[name]) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

// Conservative bounds: curve control points and arc circles contain the curves.
Rect Bounds(const VectorShape& s) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto add = [&](float x, float y, float pad = 0) {
        x0 = std::min(x0, x - pad), y0 = std::min(y0, y - pad), x1 = std::max(x1, x + pad),
        y1 = std::max(y1, y + pad);
    };
    switch (s.kind) {
        case VectorShape::Kind::RECT:
        case VectorShape::Kind::ELLIPSE:
            add(s.rect.x, s.rect.y);
            add(s.rect.xMax(), s.rect.yMax());
            break;
        case VectorShape::Kind::POLYGON:
            for (const Vec2& p : s.points) add(p.x, p.y);
            break;
        case VectorShape::Kind::PATH:
            for (const PathCommand& c : s.path) {
                // The values are centre and radius, and the full circle is taken even for a short
                // arc: centre 10, radius 4 spans 6 to 14.
                if (c.op == PathCommand::Op::ARC) add(c.v[0], c.v[1], c.v[2]);
                // Number of x,y pairs to read from v. A curve lies inside the hull of its control
                // points and its start, which the command before has added; an arc gets 0 because
                // its third value is a radius.
                int pairs = c.op == PathCommand::Op::CUBIC                                     ? 3
                            : c.op == PathCommand::Op::QUAD                                    ? 2
                            : (c.op == PathCommand::Op::MOVE || c.op == PathCommand::Op::LINE) ? 1
                                                                                               : 0;
                for (int i = 0; i < pairs; ++i) add(c.v[2 * i], c.v[2 * i + 1]);
            }
            break;
    }
    // Half the stroke lies outside the outline, so a width of 4 turns a span of 0 to 10 into -2 to
    // 12.
    const float pad = s.stroke.visible() ? s.strokeWidth / 2 : 0;
    return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

TEST_F(ArtAssetsTest, IconsAndMapPiecesStayInsideTheirCanvas) {
    const float slack = 2;
    for (const auto& [name, art] : arts()) {
        if (!art || !MustFitCanvas(name)) continue;
        for (size_t i = 0; i < art->shapes.size(); ++i) {
            Rect b = Bounds(art->shapes[i]);
            EXPECT_TRUE(b.x >= -slack && b.y >= -slack && b.xMax() <= art->size.x + slack &&
                        b.yMax() <= art->size.y + slack)
                << name << " shape " << i << " spans " << b.x << "," << b.y << " to " << b.xMax() << ","
                << b.yMax();
        }
    }
}

TEST_F(ArtAssetsTest, NineSliceBordersLeaveACentreToStretch) {
    int sliced = 0;
    for (const auto& [name, art] : arts()) {
        if (!art) continue;
        const float* b = art->border;  // left, bottom, right, top
        if (b[0] + b[1] + b[2] + b[3] <= 0) continue;
        ++sliced;
        // Strictly less, since borders of 30 and 34 on a width of 64 would leave nothing to
        // stretch.
        EXPECT_LT(b[0] + b[2], art->size.x) << name;
        EXPECT_LT(b[1] + b[3], art->size.y) << name;
    }
    EXPECT_GT(sliced, 5);
}

// Every piece covers a fair part of its canvas once drawn: nothing invisible, nothing drawn off the canvas.
TEST_F(ArtAssetsTest, EveryPieceDrawsVisiblePixels) {
    for (const auto& [name, art] : arts()) {
        if (!art) continue;
        // Scales the longer side to 64 pixels: 128 by 32 art is drawn at 0.5, as 64 by 16.
        const float scale = 64.0f / std::max(art->size.x, art->size.y);
        SDL_Surface* s = ArtRasterizer::Rasterize(*art, scale, scale);
        ASSERT_NE(s, nullptr) << name;
        int seen = 0;
        for (int y = 0; y < s->h; ++y) {
            // The pitch is in bytes and may exceed the visible width, so the row is found before
            // the cast to pixels.
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) seen += (row[x] >> 24) > 128;
        }
        const int area = s->w * s->h;
        SDL_FreeSurface(s);
        EXPECT_GT(seen, area / 10) << name << " shows " << seen << " of " << area << " pixels";
    }
}

// INDEX.md is what the screens read to pick art: it must list each piece, and only pieces that exist.
TEST_F(ArtAssetsTest, IndexListsExactlyTheShippedPieces) {
    std::ifstream in(Resources::AssetPath("art/INDEX.md"));
    ASSERT_TRUE(in) << "INDEX.md missing";
    std::set<std::string> listed;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("| ", 0) != 0) continue;  // table rows only
        // For "| icons/coin | ..." the next " |" is at 12, so ten characters from 2 give
        // "icons/coin".
        std::string cell = line.substr(2, line.find(" |", 2) - 2);
        if (cell != "name" && cell.rfind("---", 0) != 0) listed.insert(cell);
    }
    std::set<std::string> shipped;
    for (const auto& [name, art] : arts()) shipped.insert(name);
    std::vector<std::string> onlyListed, onlyShipped;
    std::set_difference(listed.begin(), listed.end(), shipped.begin(), shipped.end(),
                        std::back_inserter(onlyListed));
    std::set_difference(shipped.begin(), shipped.end(), listed.begin(), listed.end(),
                        std::back_inserter(onlyShipped));
    EXPECT_TRUE(onlyListed.empty()) << "listed but missing: " << onlyListed.front();
    EXPECT_TRUE(onlyShipped.empty()) << "shipped but not listed: " << onlyShipped.front();
}

}  // namespace

TEST(ShippedArtTest, TopLevelArtFilesAllParse) {
    std::filesystem::path dir = std::filesystem::path(PARAPET_SOURCE_DIR) / "assets/art";
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no art folder";
    int count = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        if (f.path().extension() != ".json") continue;
        EXPECT_TRUE(VectorArt::Load(f.path())) << f.path();
        ++count;
    }
    EXPECT_GT(count, 0);
}
