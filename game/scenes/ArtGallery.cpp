/*
 * Builds a paged sheet of the game's art and registers it as a scene. Build makes the camera and
 * canvas, gives an ArtGalleryPages component its page list and handles to the grid, title and zoom
 * overlay, and then calls Show, which needs the pages and the grid in place. From there taps drive
 * it: the page buttons call Show with a step from the current page, a cell calls Zoom with its art
 * name, and a tap on the overlay hides it. The callbacks hold handles and check them at the time
 * of the tap.
 */
#include "game/scenes/ArtGallery.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

constexpr int kColumns = 5, kRows = 6;
// The grid comes to 1020 by 1512 (5 * 204 by 6 * 252), which is smaller than the 1060 by 1620
// board Build puts behind it. Larger or more cells need a larger board.
constexpr float kCellW = 204, kCellH = 252, kIconBox = 170;

const Color kNight = Color::FromHex("141A33");
const Color kGold = Color::FromHex("FFC94A");
const Color kText = Color::FromHex("F4F6FF");
const Color kMuted = Color::FromHex("9AA5D1");

// One screenful of art names. The number counts from 1 within the group, not over the whole
// gallery.
struct GalleryPage {
    std::string group;
    std::vector<std::string> names;
    int number = 0, of = 0;
};

// Cuts each art folder into runs of at most 30 names; a folder without files adds no page. The
// sliced page at the end carries no names because Preview draws it, and it keeps the list from
// ever being empty.
std::vector<GalleryPage> Pages() {
    std::vector<GalleryPage> pages;
    for (const char* group : {"icons", "ui", "maps"}) {
        std::vector<std::string> names;
        // Pieces are found by their .json files. The name is the folder and the file stem, such as
        // icons/coin, which is the form later given to SpriteLibrary::Get.
        for (const auto& file : engine::Resources::ListFiles(std::string("art/") + group, ".json"))
            names.push_back(std::string(group) + "/" + file.stem().string());
        const size_t per = kColumns * kRows;
        // Rounds up, so 30 names make one page and 31 make two: (31 + 29) / 30 = 2.
        const int count = static_cast<int>((names.size() + per - 1) / per);
        for (int i = 0; i < count; ++i) {
            GalleryPage p{group, {}, i + 1, count};
            const auto page = static_cast<size_t>(i);
            auto from = names.begin() + static_cast<long>(page * per);
            // The min stops the last page at the end of the list: with 31 names, page index 1
            // takes 30 up to 31, not up to 60.
            p.names.assign(from, names.begin() + static_cast<long>(std::min(names.size(), (page + 1) * per)));
            pages.push_back(std::move(p));
        }
    }
    pages.push_back({"sliced", {}, 1, 1});
    return pages;
}

// The cast relies on the object having been created with a RectTransform as its transform.
RectTransform* Box(const char* name, engine::Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos,
                   Vec2 size) {
    auto* rt =
        static_cast<RectTransform*>(engine::GameObject::Create<RectTransform>(name, parent)->transform());
    rt->Place(anchor, pivot, pos, size);
    return rt;
}

// Slices the sprite only when the caller allows it and the sprite has borders. A sprite that is
// not found leaves a faint white box, so missing art still shows its place.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, bool sliced = true) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->sprite = engine::SpriteLibrary::Get(sprite);
    img->type = sliced && img->sprite && img->sprite->hasBorder() ? engine::Image::Type::SLICED
                                                                  : engine::Image::Type::SIMPLE;
    img->color = img->sprite ? Color::White() : Color(1, 1, 1, 0.08f);
    return img;
}

// Returns the text so that callers can change the outline or keep a handle to it, as Build does
// for the title.
engine::Text* Label(RectTransform* rt, const std::string& s, float size, Color c) {
    auto* t = rt->gameObject()->AddComponent<engine::Text>();
    t->SetText(s);
    t->fontSize = size;
    t->color = c;
    t->font = engine::Font::Bold();
    t->outlineWidth = 2;
    t->outlineColor = Color::FromHex("0B0F24");
    return t;
}

// Art keeps its proportions inside a square box.
Vec2 Fitted(const std::string& name, float box) {
    auto sprite = engine::SpriteLibrary::Get(name);
    // An unknown sprite takes the whole box, which Picture then fills with its faint placeholder.
    if (!sprite) return {box, box};
    Vec2 s = sprite->size();
    // One factor for both sides, taken from the longer: 400 by 200 in a box of 170 gives k = 0.425
    // and a size of 170 by 85. Art smaller than the box is enlarged.
    float k = box / std::max(s.x, s.y);
    return {s.x * k, s.y * k};
}

// A mock screen with the nine-slice pieces stretched to the sizes the screens use.
RectTransform* At(const char* name, engine::Transform* parent, Vec2 pos, Vec2 size, const std::string& sprite,
                  bool sliced = true) {
    // The position runs from the parent's top centre to the piece's own centre, so y is negative
    // going down: {0, -560} puts the centre 560 below the top edge.
    RectTransform* rt = Box(name, parent, {0.5f, 1}, {0.5f, 0.5f}, pos, size);
    Picture(rt, sprite, sliced);
    return rt;
}

// Lays the text over the parent at the parent's own size, so the parent must have been sized
// before. The pos shifts it from the centre, and the outline replaces the one Label set.
engine::Text* Caption(RectTransform* parent, const std::string& s, float size, Color c, Vec2 pos = {},
                      float outline = 4) {
    RectTransform* rt = Box("Text", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, parent->size());
    engine::Text* t = Label(rt, s, size, c);
    t->outlineWidth = outline;
    t->outlineColor = Color::FromHex("2B1D2E");
    return t;
}

// The pill is 300 by 88, so x of -140 and 140 puts the icon and the plus 10 inside its ends, and y
// of -44 puts them at half its height.
void Counter(engine::Transform* parent, Vec2 pos, const std::string& icon, const std::string& amount) {
    RectTransform* pill = At("Counter", parent, pos, {300, 88}, "ui/counter_pill");
    Caption(pill, amount, 40, kText, {20, 0}, 3);
    At("Icon", pill, {-140, -44}, {110, 110}, icon, false);
    At("Plus", pill, {140, -44}, {70, 70}, "ui/btn_plus", false);
}

// Draws pictures with sample amounts only: nothing here gets a Button, so the mock buttons do not
// react. The top pieces hang directly under the grid, so that Show clears them with the page.
void Preview(RectTransform* grid) {
    Counter(grid, {-250, -40}, "icons/coin", "12,500");
    Counter(grid, {190, -40}, "icons/gem", "340");
    RectTransform* board = At("Panel", grid, {0, -560}, {940, 700}, "ui/panel_gold");
    RectTransform* ribbon = At("Ribbon", grid, {0, -230}, {860, 200}, "ui/ribbon_victory");
    Caption(ribbon, "VICTORY", 84, Color::FromHex("FFF6C2"), {0, 18}, 6);
    // The stars stand at x -150, 0 and 150; the middle one is larger and 25 higher, and the third
    // is the empty one.
    for (int i = 0; i < 3; ++i)
        At("Star", board, {-150.0f + 150.0f * static_cast<float>(i), i == 1 ? -150.0f : -175.0f},
           i == 1 ? Vec2{170, 170} : Vec2{140, 140}, i < 2 ? "ui/star" : "ui/star_empty", false);
    const char* packs[] = {"ui/coin_pile", "ui/chest_open", "ui/gem_pile"};
    const char* counts[] = {"x250", "", "x12"};
    for (int i = 0; i < 3; ++i) {
        RectTransform* slot =
            At("Slot", board, {-290.0f + 290.0f * static_cast<float>(i), -400}, {250, 250}, "ui/panel_inner");
        At("Pack", slot, {0, -110}, {210, 170}, packs[i], false);
        if (*counts[i]) Caption(slot, counts[i], 44, kText, {0, -86});
    }
    RectTransform* go = At("Continue", board, {-150, -610}, {420, 140}, "ui/button_orange");
    Caption(go, "CONTINUE", 50, kText, {0, 8});
    RectTransform* twice = At("Double", board, {250, -610}, {300, 140}, "ui/button_teal");
    Caption(twice, "x2", 56, kText, {40, 8});
    At("Ad", twice, {-80, -62}, {110, 70}, "ui/ad_badge", false);
    RectTransform* back = At("BarBack", grid, {-140, -980}, {700, 50}, "ui/bar_bg");
    // Anchor and pivot are both at the left edge, so a change of width moves only the right end.
    // An inset of 8 on each side of the 700 wide bar leaves 684, of which 65 percent, 444.6, is
    // filled.
    RectTransform* fill = Box("BarFill", back, {0, 0.5f}, {0, 0.5f}, {8, 0}, {684 * 0.65f, 40});
    Picture(fill, "ui/bar_fill");
    RectTransform* defeat = At("Defeat", grid, {330, -980}, {330, 100}, "ui/ribbon_defeat");
    defeat->gameObject()->GetComponent<engine::Image>()->pixelsPerUnitMultiplier = 2;
    Caption(defeat, "DEFEAT", 34, kText, {0, 8}, 3);
    const char* tabs[] = {"SKINS", "WEAPONS", "ITEMS"};
    for (int i = 0; i < 3; ++i) {
        RectTransform* tab = At("Tab", grid, {-330.0f + 230.0f * static_cast<float>(i), -1090}, {220, 100},
                                i == 0 ? "ui/tab_on" : "ui/tab_off");
        Caption(tab, tabs[i], 30, i == 0 ? kGold : kMuted, {0, 6}, 2);
    }
    RectTransform* shop = At("Shop", grid, {-130, -1330}, {700, 340}, "ui/panel");
    for (int i = 0; i < 2; ++i) {
        RectTransform* row =
            At("Row", shop, {0, -110.0f - 120.0f * static_cast<float>(i)}, {620, 100}, "ui/panel_row");
        At("Icon", row, {-250, -50}, {84, 84}, i == 0 ? "icons/quest_kill" : "icons/quest_spin", false);
        Caption(row, i == 0 ? "Defeat 20 enemies" : "Spin the wheel 3 times", 30, kText, {-10, 0}, 2);
        At("Done", row, {260, -50}, {72, 72}, i == 0 ? "ui/check" : "ui/lock_badge", false);
    }
    RectTransform* mini = At("Minimap", grid, {370, -1330}, {240, 240}, "maps/minimap_frame");
    At("Map", mini, {0, -120}, {170, 130}, "maps/continent_grassland", false);
    At("Pin", mini, {20, -100}, {50, 64}, "maps/castle_marker", false);
    At("Close", grid, {450, -300}, {110, 110}, "ui/btn_close", false);
}

// Show draws cells and a cell calls back into Zoom, so both names are declared ahead and Cell is
// defined after the class.
class ArtGalleryPages;
void Cell(engine::Transform* grid, const std::string& name, int i, engine::Handle<ArtGalleryPages> pages);

// Holds the pages and redraws the grid when the page changes; a tapped cell shows its art large.
class ArtGalleryPages : public engine::Component {
  public:
    std::vector<GalleryPage> pages;
    // Index into pages. Show keeps it in range, and the page buttons step from it.
    int current = 0;
    engine::Handle<RectTransform> grid, zoom;
    engine::Handle<engine::Text> title;

    // Takes any index, also one past either end, and redraws the grid from nothing. It does
    // nothing without pages or a grid.
    void Show(int page) {
        if (pages.empty()) return;
        const int count = static_cast<int>(pages.size());
        // The remainder of a negative number is negative, hence the second step: with 7 pages, -1
        // gives (-1 + 7) % 7 = 6, and 7 gives 0.
        current = (page % count + count) % count;
        RectTransform* g = grid.Get();
        if (!g) return;
        // Runs from the last child down, so the index stays valid whether or not Destroy takes a
        // child out of the list at once.
        for (int i = g->childCount() - 1; i >= 0; --i) engine::Object::Destroy(g->GetChild(i)->gameObject());
        const GalleryPage& p = pages[static_cast<size_t>(current)];
        // This page has no names, so the loop below adds no cells over the mock screens.
        if (p.group == "sliced") Preview(g);
        for (size_t i = 0; i < p.names.size(); ++i)
            Cell(g, p.names[i], static_cast<int>(i), engine::Handle<ArtGalleryPages>(this));
        if (engine::Text* t = title.Get()) {
            std::string group = p.group;
            // The parameter is an unsigned char because toupper is undefined for negative values
            // other than EOF.
            std::transform(group.begin(), group.end(), group.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            t->SetText("ART  " + group + "  " + std::to_string(p.number) + "/" + std::to_string(p.of));
        }
    }

    void Zoom(const std::string& artName) {
        RectTransform* z = zoom.Get();
        if (!z) return;
        // Closing the overlay only hides it, so the art and caption of the last zoom are still
        // there and must go first.
        for (int i = z->childCount() - 1; i >= 0; --i) engine::Object::Destroy(z->GetChild(i)->gameObject());
        z->gameObject()->SetActive(true);
        RectTransform* art = Box("Art", z, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, Fitted(artName, 1000));
        // Not sliced, so that a bordered piece is seen whole and in its own proportions.
        Picture(art, artName, false);
        RectTransform* caption = Box("Name", z, {0.5f, 1}, {0.5f, 1}, {0, -60}, {1000, 80});
        Label(caption, artName, 48, kGold);
    }
};

void Cell(engine::Transform* grid, const std::string& name, int i, engine::Handle<ArtGalleryPages> pages) {
    // Centres the five columns and fills row by row: i = 0 gives (0 - 2) * 204 = -408, i = 2 gives
    // 0 and i = 4 gives 408. With i = 5 x is back at -408 and y is -252, one row down.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCellW;
    const float y = -static_cast<float>(i / kColumns) * kCellH;
    // The cell is 12 smaller than its step each way, which leaves the gap between neighbours.
    RectTransform* cell = Box("Cell", grid, {0.5f, 1}, {0.5f, 1}, {x, y}, {kCellW - 12, kCellH - 12});
    Picture(cell, "ui/panel_inner");
    // Places the centre of a 170 box whose top is 14 below the cell's top: -14 - 85 = -99. Wide or
    // flat art stays centred in that box.
    RectTransform* art =
        Box("Art", cell, {0.5f, 1}, {0.5f, 0.5f}, {0, -14 - kIconBox / 2}, Fitted(name, kIconBox));
    Picture(art, name, false);
    // Drops the group, so icons/coin is shown as coin. A name without a slash is kept whole,
    // because npos + 1 wraps to 0.
    const std::string shown = name.substr(name.find('/') + 1);
    // Long names shrink: 10 letters keep size 24, since 260 / 10 = 26 is above it, and 20 letters
    // get 13. The max keeps an empty name from dividing by zero.
    const float size = std::min(24.0f, 260.0f / static_cast<float>(std::max<size_t>(1, shown.size())));
    RectTransform* caption = Box("Name", cell, {0.5f, 0}, {0.5f, 0}, {0, 8}, {kCellW - 16, 48});
    Label(caption, shown, size, kText);
    // The name is captured by value because the tap comes after this call has returned.
    cell->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([pages, name] {
        if (ArtGalleryPages* p = pages.Get()) p->Zoom(name);
    });
}

void PageButton(engine::Transform* canvas, const char* label, float x, const char* sprite,
                engine::Handle<ArtGalleryPages> pages, int step) {
    RectTransform* rt = Box(label, canvas, {0.5f, 0}, {0.5f, 0}, {x, 50}, {330, 130});
    Picture(rt, sprite);
    RectTransform* text = Box("Label", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {300, 100});
    Label(text, label, 48, kText)->outlineWidth = 3;
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    // The step is added to the page shown when the tap comes, not when the button was made. Show
    // wraps the sum, so PREV on the first page leads to the last.
    button->onClick.AddListener([pages, step] {
        if (ArtGalleryPages* p = pages.Get()) p->Show(p->current + step);
    });
}

void Build(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<engine::Camera>()->backgroundColor = kNight;

    engine::GameObject* canvasGo = engine::GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    canvasGo->AddComponent<engine::GraphicRaycaster>();
    canvasGo->GetComponent<engine::Canvas>()->UpdateRootLayout();
    engine::Transform* canvas = canvasGo->transform();

    RectTransform* board = Box("Board", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {1060, 1620});
    Picture(board, "ui/panel");
    RectTransform* header = Box("Header", canvas, {0.5f, 1}, {0.5f, 1}, {0, -36}, {760, 120});
    Picture(header, "ui/ribbon_victory");
    auto* pages = canvasGo->AddComponent<ArtGalleryPages>();
    RectTransform* titleRt = Box("Title", header, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {700, 90});
    pages->title = engine::Handle<engine::Text>(Label(titleRt, "ART", 46, kGold));
    RectTransform* grid =
        Box("Grid", canvas, {0.5f, 1}, {0.5f, 1}, {0, -190}, {kColumns * kCellW, kRows * kCellH});
    pages->grid = engine::Handle<RectTransform>(grid);
    pages->pages = Pages();

    RectTransform* zoom = Box("Zoom", canvas, {0, 0}, {0, 0}, {}, {});
    zoom->Stretch();
    auto* shade = zoom->gameObject()->AddComponent<engine::Image>();
    shade->color = Color::FromHex("0B0F24F0");
    engine::Handle<RectTransform> zoomHandle(zoom);
    zoom->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([zoomHandle] {
        if (RectTransform* z = zoomHandle.Get()) z->gameObject()->SetActive(false);
    });
    // Hidden until Zoom activates it, so that it does not lie over the first page.
    zoom->gameObject()->SetActive(false);
    pages->zoom = zoomHandle;

    engine::Handle<ArtGalleryPages> handle(pages);
    PageButton(canvas, "PREV", -200, "ui/button_teal", handle, -1);
    PageButton(canvas, "NEXT", 200, "ui/button_orange", handle, 1);
    RectTransform* hint = Box("Hint", canvas, {0.5f, 0}, {0.5f, 0}, {0, 8}, {600, 40});
    Label(hint, "assets/art", 24, kMuted);
    // Comes last because Show uses the pages, grid and title set above; it also replaces the first
    // title text.
    pages->Show(0);
}

}  // namespace

void ArtGallery::Register() {
    // Makes a repeated call harmless: a scene name already registered is not added again.
    if (!engine::SceneManager::HasScene(SCENE))
        engine::SceneManager::RegisterScene(SCENE, BUILD_INDEX, Build);
}
