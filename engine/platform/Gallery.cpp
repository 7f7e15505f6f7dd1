/*
 * Builds a demo scene that shows the drawing and UI features side by side, with its art made in
 * code. Register hands Build to SceneManager; when run, Build makes the world objects first, then
 * a canvas, and fills it from top to bottom with one function per section. Small helpers do the
 * repeated work: Rect places an object, AddImage and Label put content on it, and Card frames a
 * section. Positions are fixed numbers, so moving or resizing one section means checking its
 * neighbours.
 */
#include "engine/platform/Gallery.h"

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// One palette for the whole gallery.
namespace palette {
const Color night = Color::FromHex("141A33");
const Color panel = Color::FromHex("232C56");
const Color panelEdge = Color::FromHex("3A4682");
const Color gold = Color::FromHex("FFC94A");
const Color goldDark = Color::FromHex("E08E1B");
const Color coral = Color::FromHex("FF6B6B");
const Color teal = Color::FromHex("3DD9C1");
const Color sky = Color::FromHex("5AA9FF");
const Color text = Color::FromHex("F4F6FF");
const Color muted = Color::FromHex("9AA5D1");
}  // namespace palette

// A two-colour gradient: a at the start, b at the end.
std::vector<GradientStop> Stops(Color a, Color b) { return {{0, a}, {1, b}}; }

// Art for a frame of any size. Radius 36 gives an 80 unit square with 38 unit borders, which
// leaves a 4 unit middle to stretch while the corners keep their shape.
std::shared_ptr<Sprite> Panel(Color top, Color bottom, Color edge, float radius = 36) {
    auto art = std::make_shared<VectorArt>();
    float s = radius * 2 + 8;
    art->size = {s, s};
    for (float& b : art->border) b = radius + 2;
    // The inset of 1.5 is half the edge width, so a stroke centred on the outline stays inside the
    // art.
    art->AddRoundedRect({1.5f, 1.5f, s - 3, s - 3}, radius, Paint::Linear({0, 0}, {0, s}, Stops(top, bottom)),
                        Paint::Solid(edge), 3);
    return Sprite::FromArt(art);
}

// Three layers, painted back to front: shadow, body and gloss. The shadow reaches y 120 and the
// body ends at 112, so 8 units of shadow show below. The 50 unit borders take in the 48 unit
// corners and leave 20 units to stretch.
std::shared_ptr<Sprite> Pill(Color top, Color bottom) {
    auto art = std::make_shared<VectorArt>();
    art->size = {120, 120};
    for (float& b : art->border) b = 50;
    art->AddRoundedRect({0, 6, 120, 114}, 48, Paint::Solid(Color(0, 0, 0, 0.35f)));
    art->AddRoundedRect({0, 0, 120, 112}, 48, Paint::Linear({0, 0}, {0, 112}, Stops(top, bottom)));
    art->AddRoundedRect({10, 8, 100, 40}, 20, Paint::Solid(Color(1, 1, 1, 0.18f)));
    return Sprite::FromArt(art);
}

std::vector<std::shared_ptr<Sprite>> Icons() {
    std::vector<std::shared_ptr<Sprite>> out;
    // Wraps the shared steps: each call gets a fresh 160 by 160 art, lets the given function draw
    // on it and appends the sprite. The order of calls is the order on the card.
    auto make = [&](auto fill) {
        auto art = std::make_shared<VectorArt>();
        art->size = {160, 160};
        fill(*art);
        out.push_back(Sprite::FromArt(art));
    };
    make([](VectorArt& a) {  // gem: a cut polygon with a linear gradient
        a.AddPolygon({{40, 30}, {120, 30}, {150, 70}, {80, 140}, {10, 70}},
                     Paint::Linear({0, 30}, {0, 140}, Stops(palette::teal, Color::FromHex("1C7FA6"))),
                     Paint::Solid(Color(1, 1, 1, 0.8f)), 4);
        // Two points with no fill make a single line across the widest part of the gem, from x 10
        // to 150.
        a.AddPolygon({{10, 70}, {150, 70}}, {}, Paint::Solid(Color(1, 1, 1, 0.6f)), 3);
    });
    make([](VectorArt& a) {  // coin: radial gradient disc with a ring
        a.AddEllipse({12, 12, 136, 136},
                     Paint::Radial({64, 56}, 90, Stops(Color::FromHex("FFF1A8"), palette::goldDark)),
                     Paint::Solid(Color::FromHex("B86E12")), 6);
        a.AddEllipse({42, 42, 76, 76}, {}, Paint::Solid(Color(1, 1, 1, 0.55f)), 5);
    });
    make([](VectorArt& a) {  // heart: cubic curves
        // Each cubic lists two control points and an end point. The outline starts at the bottom
        // tip (80, 140), passes the notch at (80, 52) and returns to the tip.
        a.AddPath({{PathCommand::Op::MOVE, {80, 140}},
                   {PathCommand::Op::CUBIC, {10, 95, 10, 35, 50, 30}},
                   {PathCommand::Op::CUBIC, {68, 28, 78, 40, 80, 52}},
                   {PathCommand::Op::CUBIC, {82, 40, 92, 28, 110, 30}},
                   {PathCommand::Op::CUBIC, {150, 35, 150, 95, 80, 140}},
                   {PathCommand::Op::CLOSE, {}}},
                  Paint::Linear({0, 30}, {0, 140}, Stops(Color::FromHex("FF8A8A"), Color::FromHex("D93A4A"))),
                  Paint::Solid(Color(1, 1, 1, 0.7f)), 4);
    });
    make([](VectorArt& a) {  // star
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
            // Even points lie on the outer radius 68, odd ones on the inner 30, 36 degrees apart.
            // The -90 puts the first at the top: i=0 gives (80, 16), and i=1 gives about (97.6,
            // 59.7).
            float r = i % 2 ? 30 : 68, ang = static_cast<float>(i * 36 - 90) * Mathf::Deg2Rad;
            pts.push_back({80 + r * std::cos(ang), 84 + r * std::sin(ang)});
        }
        a.AddPolygon(pts, Paint::Radial({80, 84}, 70, Stops(Color::FromHex("FFF6C2"), palette::gold)),
                     Paint::Solid(palette::goldDark), 5);
    });
    make([](VectorArt& a) {  // ring: stroke only with a quadratic swoosh
        a.AddEllipse({22, 22, 116, 116}, {}, Paint::Solid(palette::sky), 14);
        a.AddPath({{PathCommand::Op::MOVE, {40, 110}}, {PathCommand::Op::QUAD, {80, 20, 125, 60}}}, {},
                  Paint::Solid(palette::text), 8);
    });
    return out;
}

// Makes a UI object and places it. Anchor and pivot run from 0 to 1 with y upward, so {0.5, 1} for
// both with position {0, -40} hangs it from the parent's top centre, 40 units down.
RectTransform* Rect(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    // The cast relies on Create<RectTransform> having given the object that kind of transform.
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->Place(anchor, pivot, pos, size);
    return rt;
}

Image* AddImage(RectTransform* rt, std::shared_ptr<Sprite> sprite, Color c = Color::White()) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = std::move(sprite);
    // Only sprites with a border are sliced, such as those from Panel and Pill. A null sprite or
    // an icon is SIMPLE; callers that want another type set it after this call.
    img->type = img->sprite && img->sprite->hasBorder() ? Image::Type::SLICED : Image::Type::SIMPLE;
    img->color = c;
    return img;
}

Text* Label(Transform* parent, const std::string& s, float size, Color c,
            TextAnchor align = TextAnchor::MIDDLE_CENTER, bool bold = true) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Text", parent)->transform());
    // The text box follows its parent's size, with 24 units kept free at the left and right.
    rt->Stretch(24, 0, 24, 0);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->fontSize = size;
    t->color = c;
    t->alignment = align;
    t->font = bold ? Font::Bold() : Font::Default();
    return t;
}

// A titled card at a vertical place on the canvas (from the top).
RectTransform* Card(Transform* canvas, const char* title, float top, float height) {
    // Cards share a width of 1000 and hang from the top, so top plus height gives the lower edge:
    // SHAPES runs from 600 to 870, and TEXT starts 20 units lower at 890.
    RectTransform* card = Rect(title, canvas, {0.5f, 1}, {0.5f, 1}, {0, -top}, {1000, height});
    AddImage(card, Panel(palette::panel, Color::FromHex("1D2550"), palette::panelEdge));
    // The title strip takes the top 64 units; content placed by the callers has to stay below it.
    RectTransform* head = Rect("Title", card, {0, 1}, {0, 1}, {0, 0}, {1000, 64});
    Label(head, title, 30, palette::muted, TextAnchor::MIDDLE_LEFT);
    return card;
}

void Shapes(Transform* canvas) {
    RectTransform* card = Card(canvas, "SHAPES", 600, 270);
    auto icons = Icons();
    for (size_t i = 0; i < icons.size(); ++i) {
        RectTransform* r =
            Rect("Icon", card, {0, 0}, {0.5f, 0}, {120 + 190.0f * static_cast<float>(i), 24}, {170, 170});
        AddImage(r, icons[i]);
    }
}

void Texts(Transform* canvas) {
    RectTransform* card = Card(canvas, "TEXT", 890, 300);
    const float sizes[] = {26, 36, 50, 68};
    // Starts just below the 64 unit title strip. Each line takes 1.2 times its font size, 216
    // units for the four, so the last ends at -286 inside the 300 unit card.
    float y = -70;
    for (float s : sizes) {
        RectTransform* line = Rect("Line", card, {0, 1}, {0, 1}, {0, y}, {1000, s * 1.2f});
        // Sizes above 40 use the bold font, here 50 and 68.
        Label(line, "Sample " + std::to_string(static_cast<int>(s)) + " px", s, palette::text,
              TextAnchor::MIDDLE_LEFT, s > 40);
        y -= s * 1.2f;
    }
    RectTransform* outlined = Rect("Outlined", card, {1, 0.5f}, {1, 0.5f}, {-30, -20}, {400, 120});
    Text* t = Label(outlined, "x2", 96, palette::gold, TextAnchor::MIDDLE_RIGHT);
    t->outlineWidth = 6;
    t->outlineColor = Color::FromHex("6B3A00");
}

void Buttons(Transform* canvas) {
    RectTransform* card = Card(canvas, "BUTTONS", 1210, 250);
    struct Spec {
        const char* label;
        Color top, bottom;
        int state;  // 0 normal, 1 pressed, 2 disabled
    };
    const Spec specs[] = {{"PLAY", palette::gold, palette::goldDark, 0},
                          {"PRESSED", palette::teal, Color::FromHex("1E9E8A"), 1},
                          {"LOCKED", palette::coral, Color::FromHex("C23B4A"), 2}};
    for (int i = 0; i < 3; ++i) {
        // Centres at 180, 500 and 820 with a width of 290 leave 30 units between buttons.
        RectTransform* r = Rect(specs[i].label, card, {0, 0}, {0.5f, 0},
                                {180 + 320.0f * static_cast<float>(i), 34}, {290, 120});
        AddImage(r, Pill(specs[i].top, specs[i].bottom));
        auto* b = r->gameObject()->AddComponent<Button>();
        Label(r, specs[i].label, 40, palette::text)->outlineWidth = 2;
        // Shows the pressed look without input by making it the resting colour.
        if (specs[i].state == 1) b->colors.normalColor = b->colors.pressedColor;
        if (specs[i].state == 2) b->SetInteractable(false);
        // The listener keeps a Handle rather than a pointer and tests it at click time, so it does
        // nothing once Get yields null.
        Handle<RectTransform> self(r);
        b->onClick.AddListener([self] {
            // Sets a fixed scale instead of multiplying, so more clicks do not grow the button
            // further.
            if (RectTransform* t = self.Get()) t->SetLocalScale({1.04f, 1.04f, 1});
        });
    }
}

void Meters(Transform* canvas) {
    // The bar spans -500 to 320 around the canvas centre, which lines its left edge up with the
    // cards and leaves room for the dial at 375 to 465.
    RectTransform* bar = Rect("Progress", canvas, {0.5f, 1}, {0.5f, 1}, {-90, -1480}, {820, 46});
    AddImage(bar, Panel(Color::FromHex("0E1330"), Color::FromHex("0E1330"), palette::panelEdge, 20));
    RectTransform* fillRt = Rect("Fill", bar, {0, 0}, {0, 0}, {}, {});
    fillRt->Stretch(6, 6, 6, 6);
    Image* fill = AddImage(fillRt, nullptr, palette::teal);
    // Has to follow AddImage, which has just set SIMPLE for the null sprite.
    fill->type = Image::Type::FILLED;
    fill->SetFillAmount(0.68f);
    // The pivot is the dial's middle, and 1503 is the bar's top at 1480 plus half its height of
    // 46, so both share a centre line.
    RectTransform* dial = Rect("Cooldown", canvas, {0.5f, 1}, {0.5f, 0.5f}, {420, -1503}, {90, 90});
    auto disc = std::make_shared<VectorArt>();
    disc->size = {100, 100};
    disc->AddEllipse({2, 2, 96, 96}, Paint::Solid(Color::FromHex("0E1330")), Paint::Solid(palette::panelEdge),
                     4);
    AddImage(dial, Sprite::FromArt(disc));
    // From here dial is the sweep, a child of the disc. At 78 units inside 90 it leaves a 6 unit
    // rim of the disc visible.
    dial = Rect("Sweep", dial, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {78, 78});
    auto ring = std::make_shared<VectorArt>();
    ring->size = {100, 100};
    ring->AddEllipse({4, 4, 92, 92}, Paint::Solid(palette::gold));
    Image* radial = AddImage(dial, Sprite::FromArt(ring));
    radial->type = Image::Type::FILLED;
    radial->fillMethod = Image::FillMethod::RADIAL_360;
    radial->fillOrigin = 2;
    radial->SetFillAmount(0.7f);
}

// Keeps handles to the parts that differ between rows, so a reused cell can be refilled without
// searching its children.
class GalleryRow : public RecyclingListCell {
  public:
    Handle<Text> title;
    Handle<Image> badge;
};

// Supplies the scroll list with 40 rows. Both sprites must be set before the list loads, because
// they are handed to each cell as it is built.
class GalleryRows : public Component, public IRecyclingListDataSource {
  public:
    std::shared_ptr<Sprite> rowSprite, badgeSprite;
    int GetNumberOfCells(RecyclingList&) override { return 40; }
    // Rows are 100 units tall, so a step of 110 leaves a gap of 10.
    float GetCellViewSize(RecyclingList&, int) override { return 110; }
    RecyclingListCell* GetCellView(RecyclingList& list, int dataIndex, int) override {
        // The function passed in only builds the parts of a cell; whatever depends on the row is
        // written below, since a reused cell still shows its former row. The cast holds because
        // cells under "row" are built here as GalleryRow.
        auto* row = static_cast<GalleryRow*>(list.GetCellView("row", [this](RectTransform* content) {
            auto* rt = Rect("Row", content, {0.5f, 1}, {0.5f, 1}, {}, {900, 100});
            auto* cell = rt->gameObject()->AddComponent<GalleryRow>();
            RectTransform* bg = Rect("Bg", rt, {0, 0}, {0, 0}, {}, {});
            bg->Stretch(8, 6, 8, 6);
            AddImage(bg, rowSprite);
            RectTransform* icon = Rect("Badge", rt, {0, 0.5f}, {0, 0.5f}, {30, 0}, {70, 70});
            cell->badge = Handle<Image>(AddImage(icon, badgeSprite));
            RectTransform* label = Rect("Label", rt, {0, 0}, {0, 0}, {}, {});
            // The badge covers 30 to 100, so the text starts at 120.
            label->Stretch(120, 0, 20, 0);
            cell->title = Handle<Text>(Label(label, "", 36, palette::text, TextAnchor::MIDDLE_LEFT, false));
            return cell;
        }));
        if (!row) return nullptr;
        if (Text* t = row->title.Get())
            t->SetText("Row " + std::to_string(dataIndex + 1) + "  -  " + std::to_string(3 + dataIndex * 2) +
                       " items");
        // Every third row from the first is gold: indices 0, 3, 6 and so on. Both colours are
        // assigned, so a reused badge does not keep the old one.
        if (Image* b = row->badge.Get()) b->color = dataIndex % 3 == 0 ? palette::gold : palette::teal;
        return row;
    }
};

void List(Transform* canvas) {
    RectTransform* card = Card(canvas, "SCROLL LIST", 1550, 340);
    RectTransform* view = Rect("Viewport", card, {0, 0}, {0, 0}, {}, {});
    // The insets leave a window of 940 by 250 units, a little over two rows of 110. The 70 is more
    // than the title strip's 64.
    view->Stretch(30, 20, 30, 70);
    view->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    AddImage(view, nullptr, Color(0, 0, 0, 0.01f));
    auto* list = view->gameObject()->AddComponent<RecyclingList>();
    // The data source sits on the same object as the list that calls it, so the two share a
    // lifetime.
    auto* rows = view->gameObject()->AddComponent<GalleryRows>();
    rows->rowSprite = Panel(Color::FromHex("2E3A72"), Color::FromHex("283266"), palette::panelEdge, 24);
    auto coin = std::make_shared<VectorArt>();
    coin->size = {70, 70};
    // Drawn in white so that the colour set for each row decides how the badge looks.
    coin->AddEllipse({4, 4, 62, 62}, Paint::Solid(Color::White()), Paint::Solid(Color(0, 0, 0, 0.3f)), 4);
    rows->badgeSprite = Sprite::FromArt(coin);
    // The source and its sprites must be in place before ReloadData asks for cells.
    list->SetDataSource(rows);
    list->ReloadData();
}

// Makes the objects that live outside the canvas: main camera, panel, and a figure with a label.
// Apart from the label they have no parent, so they become roots.
void World() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = palette::night;

    auto panel = std::make_shared<VectorArt>();
    panel->size = {420, 240};
    // At 125 art units per world unit, the 420 by 240 panel is 3.36 by 1.92 in the world.
    panel->pixelsPerUnit = 125;
    panel->AddRoundedRect(
        {3, 3, 414, 234}, 28,
        Paint::Linear({0, 0}, {0, 240}, Stops(Color::FromHex("6C4A8E"), Color::FromHex("3B2A5A"))),
        Paint::Solid(Color::FromHex("C9A2FF")), 6);
    panel->AddRoundedRect({20, 190, 380, 30}, 12, Paint::Solid(Color::FromHex("2A1D44")));
    // The gradient's centre (335, 65) and radius 35 match the ellipse, so the glow reaches zero
    // alpha exactly at its edge.
    panel->AddEllipse({300, 30, 70, 70},
                      Paint::Radial({335, 65}, 35, Stops(Color::FromHex("FFF3B0"), Color(1, 0.8f, 0.3f, 0))));
    GameObject* panelGo = GameObject::Create("Panel");
    panelGo->transform()->SetPosition({0, 2.95f, 0});
    auto* sr = panelGo->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromArt(panel);

    auto figure = std::make_shared<VectorArt>();
    figure->size = {100, 120};
    figure->AddEllipse({10, 30, 80, 88},
                       Paint::Linear({0, 30}, {0, 118}, Stops(palette::sky, Color::FromHex("2D5FB8"))),
                       Paint::Solid(Color::White()), 4);
    figure->AddEllipse({30, 55, 14, 18}, Paint::Solid(Color::White()));
    figure->AddEllipse({56, 55, 14, 18}, Paint::Solid(Color::White()));
    figure->AddPolygon({{20, 34}, {50, 0}, {80, 34}}, Paint::Solid(palette::gold));
    GameObject* figureGo = GameObject::Create("Figure");
    figureGo->transform()->SetPosition({-0.5f, 2.62f, -1});
    auto* hr = figureGo->AddComponent<SpriteRenderer>();
    hr->sprite = Sprite::FromArt(figure);
    // Sorting orders stack the scene: the figure at 1 and its label at 5.
    hr->sortingOrder = 1;

    GameObject* labelGo = GameObject::Create("Label", figureGo->transform());
    // A local offset from the figure, which puts the label at (-0.5, 3.57) in the world and makes
    // it follow when the figure moves.
    labelGo->transform()->SetLocalPosition({0, 0.95f, 0});
    auto* label = labelGo->AddComponent<TextMesh>();
    label->text = "25";
    label->fontSize = 5.5f;
    label->color = palette::text;
    label->outlineWidth = 0.12f;
    label->outlineColor = Color::FromHex("1B1030");
    label->sortingOrder = 5;
}

// A second camera drawing the panel into a texture, shown on the canvas (render to texture).
void RenderTarget(Transform* canvas) {
    GameObject* camGo = GameObject::Create("Target Camera");
    // The same y as the panel made in World, so the two must be changed together.
    camGo->transform()->SetPosition({0, 2.95f, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 1.9f;
    cam->backgroundColor = Color::FromHex("0E1330");
    cam->targetTexture = Texture::CreateTarget(256, 256);
    RectTransform* frame = Rect("Target", canvas, {1, 1}, {1, 1}, {-14, -250}, {196, 196});
    AddImage(frame, Panel(palette::panelEdge, palette::panel, palette::gold, 20));
    RectTransform* view = Rect("View", frame, {0, 0}, {0, 0}, {}, {});
    view->Stretch(10, 10, 10, 10);
    // Camera and RawImage share one texture, so what the camera draws appears on the canvas
    // without a copy. The view is square like the 256 by 256 target, which avoids stretching.
    view->gameObject()->AddComponent<RawImage>()->texture = cam->targetTexture;
    // The frame ends at 250 + 196 = 446, so the caption at 452 sits 6 units below it.
    RectTransform* caption = Rect("Caption", canvas, {1, 1}, {1, 1}, {-14, -452}, {196, 40});
    Label(caption, "TEXTURE", 24, palette::muted);
}

void Build(Scene&) {
    World();
    GameObject* canvasGo = GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    // Lays out the canvas itself before any child is placed in it.
    canvasGo->GetComponent<Canvas>()->UpdateRootLayout();
    Transform* canvas = canvasGo->transform();
    RectTransform* title = Rect("Header", canvas, {0.5f, 1}, {0.5f, 1}, {0, -40}, {1000, 140});
    AddImage(title, Panel(Color::FromHex("33407A"), palette::panel, palette::gold, 40));
    Label(title, "ENGINE  GALLERY", 64, palette::gold)->outlineWidth = 3;
    // The sections hang from fixed heights. The header ends at 180 and SHAPES starts at 600; the
    // space between shows the world and, at the right, this texture view.
    RenderTarget(canvas);
    Shapes(canvas);
    Texts(canvas);
    Buttons(canvas);
    Meters(canvas);
    List(canvas);
}

}  // namespace

void Gallery::Register() {
    // The check makes repeated calls harmless. Build is only handed over here.
    if (!SceneManager::HasScene("gallery")) SceneManager::RegisterScene("gallery", 100, Build);
}

}  // namespace engine
