/*
 * Runs one room of the castle: it creates the characters its cell lists, lines them up between the
 * hero's spot and the right doorway, and keeps their power labels from covering each other. The
 * hero is held apart from the line, in HeroMain, and passes through HeroComeIn and HeroComeOut as
 * it moves between rooms. Characters are held by handle, so one destroyed elsewhere reads as null
 * and is skipped. Positions such as posHero are local to the room.
 */
#include "game/play/level/Room.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/data/DataManager.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/CharQuest.h"
#include "game/play/actors/EnemyNormal.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelEvents.h"
#include "game/play/level/LevelGame.h"
#include "game/rules/PowerRules.h"

void Room::Start() {
    if (lstObjDeco.empty()) return;
    // One decoration is picked at random and copied under the room. The copy is switched on
    // explicitly, so the source object may stay inactive.
    if (engine::GameObject* deco = engine::Random::Pick(lstObjDeco)->Get()) {
        engine::GameObject* copy = engine::Instantiate(deco, transform());
        copy->transform()->SetLocalPosition(engine::Vec3(0, 0, 0));
        copy->SetActive(true);
    }
}

// The delayed switch-off started by TurnOnLight must not stay pending once the room is gone.
void Room::OnDestroy() { tweenOnLight.Kill(false); }

// The first living character of the line, or null when the room is empty; dead handles in front of
// it are passed over.
CharBase* Room::CharFace() const {
    for (const auto& handle : lstCharBase) {
        if (CharBase* c = handle.Get()) return c;
    }
    return nullptr;
}

engine::Vec3 Room::GlobalHeroPositon() const { return transform()->TransformPoint(engine::Vec3(posHero)); }
engine::Vec3 Room::GlobalPosOpenRight() const {
    return transform()->TransformPoint(engine::Vec3(posOpenRight));
}
engine::Vec3 Room::GlobalPosOpenLeft() const {
    return transform()->TransformPoint(engine::Vec3(posOpenLeft));
}

LevelGame* Room::Level() const { return gameObject()->GetComponentInParent<LevelGame>(); }

// Creates a character as a child of this room. An id without a template is logged and gives null,
// so each caller has to check the result. Show receives the room and the power before the position
// is set.
CharBase* Room::CreateChar(const CharData& data, const engine::Vec2& position) {
    DataManager* manager = DataManager::Current();
    CharBase* prefab = manager ? manager->GetDataByCharID<CharBase>(data.charID) : nullptr;
    if (!prefab) {
        engine::Debug::LogWarning("[DATA] no character template for " + std::string(ToString(data.charID)) +
                                  "; entry skipped");
        return nullptr;
    }
    CharBase* created = engine::Instantiate(prefab, transform());
    created->Show(this, data.power);
    created->transform()->SetLocalPosition(engine::Vec3(position));
    return created;
}

void Room::Show(const CellData& cellData) {
    for (const CharData& data : cellData.lstCharData) {
        if (data.charID == CharID::HERO) {
            CharBase* hero = CreateChar(data, posHero);
            if (!hero) continue;
            // The hero goes into HeroMain and to the level, never into lstCharBase; otherwise
            // LayoutLine would give it a slot among the others.
            SetUpHeroPosition(hero, nullptr);
            if (LevelGame* level = Level()) level->HandHero(hero);
            continue;
        }
        // All start on the same spot; the LayoutLine call after the loop spreads them, once their
        // number is known.
        if (CharBase* created = CreateChar(data, posNormal)) {
            if (auto* quest = dynamic_cast<CharQuest*>(created); quest && data.complete) quest->SetComplete();
            lstCharBase.emplace_back(created);
        }
    }
    LayoutLine();
}

engine::Vec2 Room::SlotPosition(int k, int n) const {
    // From a little more than a step right of the hero's spot to half a step before the right doorway.
    const float first = posHero.x + posSpace.x * 1.2f, last = posOpenRight.x - posSpace.x * 0.5f;
    // The usual step is 1.1 times posSpace.x, squeezed when the line would pass the doorway. With
    // first = -0.8, last = 2.0 and posSpace.x = 1, three characters stand at -0.5, 0.6 and 1.7,
    // while five shrink the step to 0.7 and fill the range from -0.8 to 2.0. A lone character
    // stands in the middle, and the division by n - 1 is avoided.
    const float step = n > 1 ? std::min(posSpace.x * 1.1f, (last - first) / static_cast<float>(n - 1)) : 0;
    const float middle = (first + last) / 2;
    return {middle + (static_cast<float>(k) - static_cast<float>(n - 1) / 2) * step, posNormal.y};
}

void Room::LayoutLine() {
    std::vector<CharBase*> line;
    // Living characters are collected first, so that dead handles neither take a slot nor narrow
    // the step.
    for (const auto& handle : lstCharBase)
        if (CharBase* c = handle.Get()) line.push_back(c);
    const int n = static_cast<int>(line.size());
    for (int k = 0; k < n; ++k)
        line[static_cast<size_t>(k)]->transform()->SetLocalPosition(engine::Vec3(SlotPosition(k, n)));
}

namespace {
// Null for a label that is missing, inactive or empty, so that an invisible text does not push
// others upwards.
engine::TextMesh* LabelText(const CharBase* c) {
    const TextNumber* label = c ? c->TxtPower() : nullptr;
    engine::TextMesh* text = label ? label->TxtNumber() : nullptr;
    return text && text->isActiveAndEnabled() && !text->text.empty() ? text : nullptr;
}

// Two boxes count as touching when they come closer than `gap` on both axes at once; being clear
// on one axis is enough.
bool Apart(engine::Rect a, const std::vector<engine::Rect>& others) {
    constexpr float gap = 0.05f;
    for (const engine::Rect& o : others)
        if (a.x < o.xMax() + gap && o.x < a.xMax() + gap && a.y < o.yMax() + gap && o.y < a.yMax() + gap)
            return false;
    return true;
}

const engine::Color BEATABLE{0.6f, 1.0f, 0.55f, 1};
const engine::Color TOO_STRONG{1.0f, 0.5f, 0.45f, 1};
}  // namespace

// The hero's label first, then the line in resolve order: each label rises a row at a time until it
// touches none placed before it.
void Room::LateUpdate() {
    // Kept between calls (the main thread only): a frame of every room allocates nothing.
    static std::vector<engine::TextMesh*> texts;
    static std::vector<engine::Rect> placed;
    texts.clear();
    placed.clear();
    CharBase* hero = HeroMain.Get();
    // The hero's label counts only while the hero itself names this room as its own, even if
    // HeroMain still points to it.
    if (engine::TextMesh* t = hero && hero->Room() == this ? LabelText(hero) : nullptr) texts.push_back(t);
    // The tint says what the rules would decide with the power they hold.
    const GamePlayManager* play = GamePlayManager::Current();
    // Without rules and a hero there is no power to compare with, so the tints are left as they
    // were.
    const bool known = play && play->Rules() && play->Hero();
    const int64_t heroPower = known ? play->State().hero.power : 0;
    for (const auto& handle : lstCharBase) {
        CharBase* c = handle.Get();
        if (engine::TextMesh* t = LabelText(c)) texts.push_back(t);
        if (c && known && dynamic_cast<EnemyNormal*>(c))
            if (TextNumber* label = c->TxtPower())
                label->SetTint(levels::HeroBeats(heroPower, int64_t{c->Power()}) ? BEATABLE : TOO_STRONG);
    }
    for (engine::TextMesh* t : texts) {
        engine::Transform* parent = t->transform()->parent();
        const float scaleY = parent ? std::abs(parent->lossyScale().y) : 1;
        // Measured where it stands unlifted.
        const engine::Vec3 now = t->transform()->localPosition();
        const engine::Rect box = TextNumber::Box(*t);
        // Takes off the lift given in an earlier frame. The offset is local and the box is not,
        // hence the scale: a local y of 0.5 under a scale of 2 is 1 unit. Measured with the lift
        // included, a raised label would look free, drop back, and rise again in the next frame.
        const engine::Rect base{box.x, box.y - now.y * scaleY, box.width, box.height};
        float lift = 0;
        // The test runs before each rise: a box 0.4 high is tried at 0, 0.48 and 0.96. If it still
        // touches there it goes to 1.44 and stays, touching or not, which bounds the work.
        for (int row = 1; row <= 3 && !Apart({base.x, base.y + lift, base.width, base.height}, placed); ++row)
            lift = static_cast<float>(row) * (base.height + 0.08f);
        placed.push_back({base.x, base.y + lift, base.width, base.height});
        // Back to the parent's units; a parent flattened to zero height would otherwise cause a
        // division by zero.
        const engine::Vec3 local(0, scaleY > 0 ? lift / scaleY : lift, 0);
        // The transform is written only on a real change, so settled labels cost no update.
        if (now != local) t->transform()->SetLocalPosition(local);
    }
}

void Room::SetUnLock(bool UnLock) {
    isUnLock = UnLock;
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(!UnLock);
}

// Puts the hero straight onto its spot. Unlike HeroComeIn, it unlocks nothing and announces no
// room change, which suits the opening of a level.
void Room::SetUpHeroPosition(CharBase* hero, std::function<void()> callback) {
    HeroMain = hero;
    hero->transform()->SetParent(transform(), true);
    hero->transform()->SetLocalPosition(engine::Vec3(posHero));
    if (callback) callback();
}

void Room::HeroComeIn(CharBase* heroMain, std::function<void()> callback) {
    HeroMain = heroMain;
    // Keeps the hero where it stands in the world; only the parent changes, and no position is set
    // here.
    heroMain->transform()->SetParent(transform(), true);
    heroMain->SetRoom(this);
    if (LevelGame* level = Level()) level->UnLockByRoom(this);
    // Announced after the hero knows its room and the level has handled the unlocking, so
    // listeners see the finished state. The callback comes last for the same reason.
    LevelEvents::HeroChangeRoom(this);
    if (callback) callback();
}

// Leaves the hero without room or parent but in the same place in the world. Does nothing to the
// hero when the room holds none, so calling it twice is harmless.
void Room::HeroComeOut() {
    if (CharBase* hero = HeroMain.Get()) {
        hero->SetRoom(nullptr);
        hero->transform()->SetParent(nullptr, true);
    }
    HeroMain = nullptr;
}

// Takes the character off the list without destroying it. The others keep their places; the gap
// closes at the next LayoutLine.
void Room::RemoveChase(CharBase* charB) {
    std::erase_if(lstCharBase, [charB](const engine::Handle<CharBase>& h) { return h.Get() == charB; });
}

void Room::UnActiveCBOther(CharBase* charbase) {
    for (const auto& handle : lstCharBase) {
        CharBase* c = handle.Get();
        if (c && c != charbase) c->gameObject()->SetActive(false);
    }
}

void Room::ActiveCB() {
    for (const auto& handle : lstCharBase)
        if (CharBase* c = handle.Get()) c->gameObject()->SetActive(true);
    // Closes the gaps of characters removed since the line was last laid out.
    LayoutLine();
}

void Room::TurnOnLight() {
    engine::GameObject* light = glow.Get();
    if (!light) return;
    light->SetActive(true);
    // A second call within the second replaces the pending switch-off, so the light stays on for a
    // full second from the latest call.
    tweenOnLight.Kill(false);
    tweenOnLight = engine::Tweens::DelayedCall(
        1.0f,
        [g = glow]() {
            if (engine::GameObject* obj = g.Get()) obj->SetActive(false);
        },
        true);
    tweenOnLight.SetTarget(this);
}

void Room::SetDropTarget(bool on) {
    engine::GameObject* light = glow.Get();
    if (!light) return;
    // Without this, a switch-off still pending from TurnOnLight would darken the room while it is
    // marked as a target.
    tweenOnLight.Kill(false);
    light->SetActive(on);
}

// Gives the index of the neighbouring cell, with y growing downwards. The result is not checked
// against the castle's edges, so it may lie outside; {-1, -1} stands for no direction.
Vector2Int Room::GetIndexCellByDirection(Direction direct) const {
    const int x = indexRoom.x, y = indexRoom.y;
    if (direct == Direction::NONE) return {-1, -1};
    if (type != RoomType::BIG) {
        switch (direct) {
            case Direction::TOP:
                return {x, y - 1};
            case Direction::BOT:
                return {x, y + 1};
            case Direction::RIGHT:
                return {x + 1, y};
            default:
                return {x - 1, y};
        }
    }
    const CharBase* hero = HeroMain.Get();
    // A big room is two cells wide, so the hero's side of the centre decides which column is meant
    // above or below. Without a hero the right column is taken.
    const bool leftHalf = hero && hero->transform()->localPosition().x < 0;
    switch (direct) {
        case Direction::TOP:
            // The index is the bottom-right cell. A big room at (3, 4) covers columns 2 to 3 and
            // rows 3 to 4, so above it is row 2 and below it row 5. To the right is (4, 4) and to
            // the left (1, 4), both on the lower row.
            return {leftHalf ? x - 1 : x, y - 2};
        case Direction::BOT:
            return {leftHalf ? x - 1 : x, y + 1};
        case Direction::RIGHT:
            return {x + 1, y};
        default:
            return {x - 2, y};
    }
}
