/*
 * Assembles the advertisement cards shown on the play board from sprites and text meshes. Shell()
 * makes a view with an empty card, a placeholder and a root; the part builders then hang the
 * badge, pictures, texts and button under that root, and Add() lists the display fields on the
 * view. TallView() and WideView() place these parts relative to the card's centre, and
 * InGameDisplay() collects both views under one display.
 */
#include "game/scenes/NativeAdTemplates.h"

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/VectorArt.h"
#include "game/play/level/NativeAdInGameDisplay.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "game/services/native/Advertiser_DisplayField.h"
#include "game/services/native/Body_DisplayField.h"
#include "game/services/native/CallToAction_DisplayField.h"
#include "game/services/native/Headline_DisplayField.h"
#include "game/services/native/Icon_DisplayField.h"
#include "game/services/native/ImageOne_DisplayField.h"
#include "game/services/native/Image_DisplayField.h"
#include "game/services/native/Price_DisplayField.h"
#include "game/services/native/Star_DisplayView.h"
#include "game/services/native/Store_DisplayField.h"
#include "game/services/native/UINativeAdView.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Lowest of the drawing orders used here: the card has -26, the fill -25, pictures, badge and
// button -24, and words -23.
constexpr int ORDER = -26;
const Color ink = Color::FromHex("F4F6FF");
const Color grey = Color::FromHex("B3BCE0");

std::shared_ptr<engine::Sprite> Card(Color fill, Color edge) {
    auto art = std::make_shared<engine::VectorArt>();
    art->size = {100, 100};
    // The slice border must cover the rounded corners: they start at 2 and have radius 26, so they
    // end at 28, inside the border of 32 that is not stretched.
    for (float& b : art->border) b = 32;
    art->AddRoundedRect({2, 2, 96, 96}, 26, engine::Paint::Solid(fill), engine::Paint::Solid(edge), 3);
    return engine::Sprite::FromArt(art);
}

GameObject* Node(const std::string& name, GameObject* parent, Vec2 at) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(Vec3(at.x, at.y, 0));
    return go;
}

engine::SpriteRenderer* Panel(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color fill,
                              Color edge, int order) {
    auto* sprite = Node(name, parent, at)->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = Card(fill, edge);
    sprite->drawMode = engine::SpriteRenderer::DrawMode::SLICED;
    sprite->size = size;
    sprite->sortingOrder = order;
    return sprite;
}

engine::TextMesh* Words(const std::string& name, GameObject* parent, Vec2 at, float size, Color color,
                        engine::TextAlign align, float wrap = 0, const std::string& text = "") {
    auto* t = Node(name, parent, at)->AddComponent<engine::TextMesh>();
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    t->wrapWidth = wrap;
    // Left-aligned text starts at the given point; other alignments are centred on it.
    t->pivot = align == engine::TextAlign::LEFT ? Vec2{0, 0.5f} : Vec2{0.5f, 0.5f};
    t->sortingOrder = ORDER + 3;
    t->text = text;
    return t;
}

// Puts the field on the text's own object, unlike price and store, whose fields point to a
// separate text object.
template <class Field>
Field* TextField(GameObject* parent, const char* name, Vec2 at, float size, Color color,
                 engine::TextAlign align, float wrap = 0) {
    engine::TextMesh* t = Words(name, parent, at, size, color, align, wrap);
    return t->gameObject()->AddComponent<Field>();
}

engine::SpriteRenderer* Picture(const char* name, GameObject* parent, Vec2 at, int order = ORDER + 2) {
    auto* sprite = Node(name, parent, at)->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = order;
    return sprite;
}

// The view's object with its empty card; the returned root carries the advertisement.
UINativeAdView* Shell(const char* name, Vec2 size, GameObject*& root) {
    GameObject* go = GameObject::Create(name);
    // Built inactive: the view asks for an advertisement when it is first shown, with its fields in place.
    go->SetActive(false);
    auto* view = go->AddComponent<UINativeAdView>();
    Panel("Card", go, {}, size, Color::FromHex("161B33").WithAlpha(0.9f), Color::FromHex("3A4270"), ORDER);
    // Shares order -23 with the words, so the fill at -25 does not cover it; drawing order alone
    // will not hide it when an advertisement shows.
    view->placeholder = Words("Placeholder", go, {0, 0}, 3.2f, Color::FromHex("56608F"),
                              engine::TextAlign::CENTER, 0, "Advertisement")
                            ->gameObject();
    // What belongs to an advertisement goes under this node, so it can be shown or hidden as one,
    // while the card and placeholder stay outside it.
    root = Node("root", go, {});
    Panel("Fill", root, {}, size, Color::FromHex("1E2547"), Color::FromHex("4A5694"), ORDER + 1);
    view->root = root;
    return view;
}

void Badge(GameObject* root, Vec2 at) {
    Panel("AdBadge", root, at, {0.62f, 0.38f}, Color::FromHex("E9A23B"), Color::FromHex("E9A23B"), ORDER + 2);
    Words("AdLabel", root, at, 2.6f, Color::White(), engine::TextAlign::CENTER, 0, "Ad");
}

template <class Field>
Field* Add(UINativeAdView* view, Field* field) {
    // The typed pointer is handed back so that callers can set the field's size or label after
    // listing it.
    view->displayFields.emplace_back(field);
    return field;
}

// Call to action: a blue pill with the text on it.
void CallToAction(UINativeAdView* view, GameObject* root, Vec2 at, Vec2 size) {
    Panel("CallToAction", root, at, size, Color::FromHex("2F7CF6"), Color::FromHex("2468D8"), ORDER + 2);
    Add(view, TextField<CallToAction_DisplayField>(root, "CallToActionText", at, 3.4f, Color::White(),
                                                   engine::TextAlign::CENTER));
}

void Header(UINativeAdView* view, GameObject* root, Vec2 iconAt, float iconSize) {
    auto* icon = Add(view, Picture("Icon", root, iconAt)->gameObject()->AddComponent<Icon_DisplayField>());
    icon->size = {iconSize, iconSize};
    // Texts begin 0.25 right of the icon: for a size of 1.1 that is 0.55 + 0.25 = 0.8 from its
    // centre.
    const float x = iconAt.x + iconSize * 0.5f + 0.25f;
    Add(view, TextField<Headline_DisplayField>(root, "Headline", {x, iconAt.y + 0.3f}, 3.3f, ink,
                                               engine::TextAlign::LEFT));
    Add(view, TextField<Advertiser_DisplayField>(root, "Advertiser", {x, iconAt.y - 0.1f}, 2.6f, grey,
                                                 engine::TextAlign::LEFT));
    // Stars are placed by their centre, so half their width of 1.6 is added to line their left
    // edge up with the texts.
    auto* stars = Add(
        view,
        Picture("Stars", root, {x + 0.8f, iconAt.y - 0.5f})->gameObject()->AddComponent<Star_DisplayView>());
    stars->size = {1.6f, 0.32f};
}

// Each field sits on its own node and has its text node as label; the two are siblings at the same
// spot, with the store 0.36 under the price.
void PriceAndStore(UINativeAdView* view, GameObject* root, Vec2 at) {
    auto* price = Add(view, Node("Price", root, at)->AddComponent<Price_DisplayField>());
    price->label =
        Words("PriceText", root, at, 2.6f, Color::FromHex("6EE0A0"), engine::TextAlign::LEFT)->gameObject();
    const Vec2 below{at.x, at.y - 0.36f};
    auto* store = Add(view, Node("Store", root, below)->AddComponent<Store_DisplayField>());
    store->label = Words("StoreText", root, below, 2.4f, grey, engine::TextAlign::LEFT)->gameObject();
}
}  // namespace

// One cell wide and two high, less 0.45 in both directions to leave a margin. The view is returned
// inactive, as Shell() left it.
UINativeAdView* NativeAdTemplates::TallView() {
    const float w = RoomDirectionSupport::WIDTH_CELL - 0.45f, h = RoomDirectionSupport::HIGH_CELL * 2 - 0.45f;
    GameObject* root = nullptr;
    UINativeAdView* view = Shell("NativeAd_00_01", {w, h}, root);
    // The 0.62 by 0.38 badge centred here keeps 0.11 from both edges: 0.42 - 0.31 and 0.3 - 0.19.
    Badge(root, {-w * 0.5f + 0.42f, h * 0.5f - 0.3f});
    Header(view, root, {-w * 0.5f + 0.8f, h * 0.5f - 1.08f}, 1.1f);
    auto* image = Add(view, Node("Image", root, {0, 0.3f})->AddComponent<ImageOne_DisplayField>());
    image->img = Picture("Picture", root, {0, 0.3f})->gameObject();
    image->lstImage = {image->img};
    // The picture is as wide as the card less 0.25 on each side, and its height is that width over
    // 1.91: a width of 3.82 gives 2.
    image->height = (w - 0.5f) / 1.91f;
    Add(view, TextField<Body_DisplayField>(root, "Body", {0, -1.2f}, 2.3f, grey, engine::TextAlign::CENTER,
                                           w - 0.4f));
    // Price and store lie 0.78 and 0.42 above the bottom edge, and the button's centre at 0.6 is
    // midway between them.
    PriceAndStore(view, root, {-w * 0.5f + 0.3f, -h * 0.5f + 0.78f});
    CallToAction(view, root, {w * 0.5f - 1.2f, -h * 0.5f + 0.6f}, {2.0f, 0.78f});
    return view;
}

UINativeAdView* NativeAdTemplates::WideView() {
    const float w = RoomDirectionSupport::WIDTH_CELL * 2 - 0.45f,
                h = RoomDirectionSupport::HIGH_CELL * 2 - 0.45f;
    GameObject* root = nullptr;
    UINativeAdView* view = Shell("NativeAd_00_10_01_11", {w, h}, root);
    Badge(root, {-w * 0.5f + 0.42f, h * 0.5f - 0.3f});
    // Left: the advertisement's two pictures; right: its texts and button.
    auto* images = Add(view, Node("Images", root, {})->AddComponent<Image_DisplayField>());
    const float imageW = w * 0.5f - 0.4f;
    images->size = {imageW, imageW / 1.91f};
    // Centres the pictures so that they span from 0.25 inside the left edge to 0.15 short of the
    // middle; the 0.1 offsets below leave a gap of 0.2 between the two.
    const float left = -w * 0.25f + 0.05f;
    images->imgs = {Picture("Picture0", root, {left, images->size.y * 0.5f + 0.1f})->gameObject(),
                    Picture("Picture1", root, {left, -images->size.y * 0.5f - 0.1f})->gameObject()};
    // Left limit of the text half. The icon's left edge, at 0.3 + 0.65 - 0.55 = 0.4, lines up with
    // the button's.
    const float column = 0.3f;
    Header(view, root, {column + 0.65f, h * 0.5f - 1.08f}, 1.1f);
    Add(view, TextField<Body_DisplayField>(root, "Body", {w * 0.25f + 0.05f, -0.2f}, 2.6f, grey,
                                           engine::TextAlign::CENTER, w * 0.5f - 0.6f));
    PriceAndStore(view, root, {column, -h * 0.5f + 1.45f});
    CallToAction(view, root, {w * 0.25f + 0.05f, -h * 0.5f + 0.6f}, {w * 0.5f - 0.7f, 0.8f});
    return view;
}

NativeAdInGameDisplay* NativeAdTemplates::InGameDisplay() {
    GameObject* go = GameObject::Create("NativeAdInGameDisplay");
    auto* display = go->AddComponent<NativeAdInGameDisplay>();
    // Both views are built, without a parent, before the loop body runs; each is then moved under
    // the display and stored with its type.
    for (auto [type, view] : {std::pair{TypeInGameNativeAds::NATIVE_00_01, TallView()},
                              std::pair{TypeInGameNativeAds::NATIVE_00_10_01_11, WideView()}}) {
        view->transform()->SetParent(go->transform(), false);
        display->lstNativeAds.push_back({type, engine::Handle<UINativeAdView>(view)});
    }
    return display;
}
