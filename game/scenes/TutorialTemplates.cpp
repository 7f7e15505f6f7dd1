/*
 * Builds the three tutorial overlays, the manager that holds them and the hooks that start them.
 * Each level builder makes an empty overlay, adds a guide panel and a pointing hand, stores the
 * template in Resources and returns its component for the manager's list. Register must define the
 * tutorial sorting layer before these builders run, because the hand is put on that layer by name.
 * The state function reports the guide on show to scripted sessions.
 */
#include "game/scenes/TutorialTemplates.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TextMesh.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "game/core/TypeName.h"
#include "game/guide/PointHand.h"
#include "game/guide/TutorialLevel0.h"
#include "game/guide/TutorialLevel1.h"
#include "game/guide/TutorialLevel2.h"
#include "game/guide/TutorialManager.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/RigNames.h"
#include "game/presentation/rig/RigUIBase.h"
#include "game/screens/GameFrameLayout.h"
#include "game/ui/ArtBuild.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

// Bar and head share the centre line y = 48: the bar covers 30 to 66 and the head's tip lies at
// 48. The bar ends at x = 568, past the head's base at 530, so no gap shows between them. The fill
// is white, which leaves the colour to the image's tint.
std::shared_ptr<engine::Sprite> ArrowArt() {
    return ArtBuild::Make(640, 96, [](engine::VectorArt& a) {
        const engine::Paint fill = engine::Paint::Solid(engine::Color(1, 1, 1, 0.92f));
        const engine::Paint edge = engine::Paint::Solid(UIPalette::Outline());
        a.AddRoundedRect({8, 30, 560, 36}, 18, fill, edge, 5);
        a.AddPolygon({{530, 6}, {634, 48}, {530, 90}}, fill, edge, 5);
    });
}

// Stops a graphic from catching taps, so they reach the controls beneath it. Null is accepted, so
// the result of a UIKit call can be passed straight in.
void NoTouch(engine::Graphic* g) {
    if (g) g->raycastTarget = false;
}

// The power numbers on the board, which every step's choice rests on, and the banner.
std::vector<engine::Rect> KeptInSight() {
    // The banner goes in first, so the list has one entry even when there is no camera or no
    // character.
    std::vector<engine::Rect> out{GameFrameLayout::BannerRect()};
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return out;
    for (const CharBase* ch : engine::FindObjectsOfType<CharBase>()) {
        const TextNumber* label = ch->TxtPower();
        const engine::TextMesh* text = label ? label->TxtNumber() : nullptr;
        // Labels that are missing, switched off or empty cover nothing on screen and must not push
        // the hand away.
        if (!text || !text->isActiveAndEnabled() || text->text.empty()) continue;
        const engine::Rect box = TextNumber::Box(*text);
        // Two opposite corners are projected, then the minimum and the absolute difference give a
        // rect of positive size whichever corner lands lower. Corners at (300, 500) and (260, 540)
        // give x 260, y 500, width 40, height 40.
        const engine::Vec3 a = cam->WorldToScreenPoint({box.x, box.y, 0});
        const engine::Vec3 b = cam->WorldToScreenPoint({box.xMax(), box.yMax(), 0});
        out.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    return out;
}

// Builds arrow and hand under the parent and puts the PointHand component on the parent itself.
// That object stays active while both pictures are hidden, so the component is not switched off
// with them.
PointHand* Hand(RectTransform* parent) {
    RectTransform* arrowRt = UIKit::Rect("Arrow", parent, {0.5f, 0.5f}, {0, 0.5f}, {}, {400, 72});
    engine::Image* arrow = UIKit::AddImage(arrowRt, ArrowArt(), engine::Color(1, 0.86f, 0.35f, 1));
    // A horizontal fill lets the arrow be drawn in part along its length, by the fill amount
    // alone.
    arrow->type = engine::Image::Type::FILLED;
    arrow->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    arrow->fillOrigin = 0;
    NoTouch(arrow);
    RectTransform* handRt = UIKit::Rect("Hand", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {220, 260});
    RigUIBase* rig = CastRigs::BuildUI(*handRt->gameObject(), "hand", RigNames::Name("hand", "idle"), 230);
    // Above a highlighted control, which draws over the overlay.
    auto* onTop = handRt->gameObject()->AddComponent<engine::Canvas>();
    // Without the override the nested canvas would keep its parent's sorting, and the layer and
    // order set next would have no effect.
    onTop->overrideSorting = true;
    onTop->SetSortingLayerName(TutorialManager::SORTING_LAYER_NAME);
    onTop->sortingOrder = 2;
    auto* hand = parent->gameObject()->AddComponent<PointHand>();
    // The function is stored, not its result, so the rects are worked out at each call and follow
    // power numbers that move or change.
    hand->keepClear = &KeptInSight;
    hand->hand = handRt;
    hand->rigHand = rig;
    hand->arrow = arrow;
    handRt->gameObject()->SetActive(false);
    arrowRt->gameObject()->SetActive(false);
    return hand;
}

// Stores the text and the panel in the tutorial, so it must run before GuideInBottomBand or any
// other code that uses guidePanel. The panel starts hidden and lets taps through.
void Guide(Tutorial* t, RectTransform* parent, float y) {
    RectTransform* panel = UIKit::Rect("Guide", parent, {0.5f, 1}, {0.5f, 1}, {0, y}, {940, 150});
    NoTouch(UIKit::AddImage(panel,
                            UIKit::Panel(UIPalette::Panel(), UIPalette::PanelDark(), UIPalette::Gold(), 40)));
    engine::Text* text = UIKit::Label(panel, "", UIKit::BODY, UIPalette::Gold());
    static_cast<RectTransform*>(text->transform())->Stretch(30, 10, 30, 10);
    NoTouch(text);
    t->txt_Guide = text;
    t->guidePanel = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

// The returned pointer owns the template, while out is only a view into it. The builders go on
// using that view after handing the template to Resources.
template <class T>
std::unique_ptr<GameObject> Overlay(const std::string& name, TutorialID id, T** out) {
    auto tmpl = GameObject::CreateTemplate<RectTransform>(name);
    auto* rt = static_cast<RectTransform*>(tmpl->transform());
    // Laid out at the reference size on its own; each copy is fitted to the canvas.
    rt->Stretch();
    rt->SetSizeDelta({UIKit::REFERENCE_W, UIKit::REFERENCE_H});
    T* t = tmpl->AddComponent<T>();
    t->tutoriaID = id;
    *out = t;
    return tmpl;
}

// In the band above the banner, where the play buttons are while they are out of sight during a
// guide: the board stays clear.
void GuideInBottomBand(Tutorial* t) {
    auto* panel = static_cast<RectTransform*>(t->guidePanel->transform());
    // Replaces the position that Guide gave under the top edge and keeps only the size.
    panel->Place({0.5f, 0}, {0.5f, 0}, {0, UIKit::BANNER_HEIGHT + 130}, panel->sizeDelta());
}
constexpr float kGuideY = -520;

Tutorial* Level0() {
    TutorialLevel0* t = nullptr;
    auto tmpl = Overlay("TutorialLevel0", TutorialID::LEVEL0, &t);
    auto* rt = static_cast<RectTransform*>(tmpl->transform());
    Guide(t, rt, kGuideY);
    GuideInBottomBand(t);
    t->pointHand = Hand(rt);
    // The move passes on ownership and leaves the object where it is, so t can still be returned.
    engine::Resources::AddTemplate("Tutorials/TutorialLevel0", std::move(tmpl));
    return t;
}

Tutorial* Level1() {
    TutorialLevel1* t = nullptr;
    auto tmpl = Overlay("TutorialLevel1", TutorialID::LEVEL1, &t);
    auto* rt = static_cast<RectTransform*>(tmpl->transform());
    // Added before the panel and the hand, so it is drawn behind both. It starts hidden and does
    // not block taps.
    RectTransform* dim = UIKit::Fill("BackGround", rt);
    NoTouch(UIKit::AddImage(dim, nullptr, UIPalette::Dim()));
    dim->gameObject()->SetActive(false);
    t->backGround = dim->gameObject();
    Guide(t, rt, kGuideY);
    t->txt_Guide->SetText("Tap VIEW to see the castle");
    // Just above the play buttons, which stay in sight (the view button among them).
    auto* panel = static_cast<RectTransform*>(t->guidePanel->transform());
    // At 340 over the banner instead of 130, the panel sits 210 units higher than in the other two
    // guides.
    panel->Place({0.5f, 0}, {0.5f, 0}, {0, UIKit::BANNER_HEIGHT + 340}, panel->sizeDelta());
    // Guide leaves the panel hidden; this overlay shows its fixed text from the start.
    t->guidePanel->SetActive(true);
    t->pointHand = Hand(rt);
    engine::Resources::AddTemplate("Tutorials/TutorialLevel1", std::move(tmpl));
    return t;
}

Tutorial* Level2() {
    TutorialLevel2* t = nullptr;
    auto tmpl = Overlay("TutorialLevel2", TutorialID::LEVEL2, &t);
    auto* rt = static_cast<RectTransform*>(tmpl->transform());
    Guide(t, rt, kGuideY);
    GuideInBottomBand(t);
    t->pointHand = Hand(rt);
    engine::Resources::AddTemplate("Tutorials/TutorialLevel2", std::move(tmpl));
    return t;
}

// The shown guide for the scripted sessions' state line: its id, step, guide text and the hidden rooms.
nlohmann::json TutorialState() {
    const TutorialManager* manager = TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr;
    const Tutorial* shown = manager ? manager->CurTutorial() : nullptr;
    // Gives a JSON null both when there is no manager and when it shows no tutorial.
    if (!shown) return nullptr;
    nlohmann::json hidden = nlohmann::json::array();
    // Without a running play or a level the list stays empty. A hidden room with index x 2 and y 1
    // is listed as [2, 1].
    const GamePlayManager* play = GamePlayManager::Current();
    if (const LevelGame* level = play ? play->CurrentLevel() : nullptr)
        for (const auto& handle : level->LstRoom())
            if (const Room* room = handle.Get(); room && !room->gameObject()->activeSelf())
                hidden.push_back({room->IndexRoom().x, room->IndexRoom().y});
    return {{"id", std::string(ToString(shown->TutoriaID()))},
            {"step", shown->Step()},
            {"finished", shown->FinishTutorial()},
            {"guide", shown->GuideText()},
            {"hidden", hidden}};
}

}  // namespace

PointHand* TutorialTemplates::PointingHand(RectTransform* parent) { return Hand(parent); }

void TutorialTemplates::Register() {
    engine::ScriptRunner::RegisterStateField("tutorial", &TutorialState);
    PlayHooks& hooks = PlayHooks::Get();
    hooks.showTutorialLevel0 = [] {
        if (TutorialManager* tutorials = TutorialManager::Instance())
            tutorials->ShowTutorial(TutorialID::LEVEL0, nullptr);
    };
    hooks.offerTutorial = &TutorialManager::OfferAfterOpening;
    // Has to come before the level builders below, which use the layer. The check keeps a second
    // call from defining the layers again.
    if (!engine::SortingLayer::Exists(TutorialManager::SORTING_LAYER_NAME))
        engine::SortingLayer::Define({"Default", TutorialManager::SORTING_LAYER_NAME, "Overlay"});
    const std::string path = TypeName<TutorialManager>();
    if (engine::Resources::Load(path)) return;
    auto tmpl = GameObject::CreateTemplate(path);
    auto* manager = tmpl->AddComponent<TutorialManager>();
    RectTransform* canvas = UIKit::ManagerCanvas("TutorialCanvas", tmpl->transform(), 0);
    manager->canvas = canvas->gameObject()->GetComponent<engine::Canvas>();
    manager->root = canvas;
    // Each call also stores its overlay as a template of its own, so the builders run only when
    // the manager's template is first made.
    manager->tutorials = {Level0(), Level1(), Level2()};
    engine::Resources::AddTemplate(path, std::move(tmpl));
}
