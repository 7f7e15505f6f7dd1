/*
 * Runs one room: it spawns the characters of a cell, takes the hero in and out, and works out
 * which cell lies next to it. Show fills the room; HeroComeIn and HeroComeOut later change the
 * hero's parent and keep HeroMain in step. Show puts the hero in HeroMain and not in lstCharBase,
 * so the loops over that list deal with the other characters. Characters are held by handles that
 * can go dead, hence the null tests after Get.
 */
#include "game/level/Room.h"

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/CharBase.h"
#include "game/actors/CharQuest.h"
#include "game/actors/EnemyNormal.h"
#include "game/data/DataManager.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelGame.h"

void Room::Start() {
    if (lstObjDeco.empty()) return;
    if (engine::GameObject* deco = engine::Random::Pick(lstObjDeco)->Get()) {
        engine::GameObject* copy = engine::Instantiate(deco, transform());
        copy->transform()->SetLocalPosition(engine::Vec3(0, 0, 0));
        copy->SetActive(true);
    }
}

// The delayed switch-off of the glow is dropped together with the room.
void Room::OnDestroy() { tweenOnLight.Kill(false); }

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

// Copies the template for data.charID under this room, passes it the power and then places it.
// Without a manager or template it logs a warning and returns null, which callers must treat as a
// skipped entry.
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
    // Counts only characters that were really created, so a hero entry or a missing template
    // leaves no gap in the row: the third one created stands at its base plus posSpace * 2.
    int k = 0;
    for (const CharData& data : cellData.lstCharData) {
        if (data.charID == CharID::HERO) {
            CharBase* hero = CreateChar(data, posHero);
            if (!hero) continue;
            SetUpHeroPosition(hero, nullptr);
            if (LevelGame* level = Level()) level->HandHero(hero);
            continue;
        }
        // The template is looked up before CreateChar because its type picks the base position. A
        // null template passes through dynamic_cast as null, and CreateChar then reports it.
        DataManager* manager = DataManager::Current();
        CharBase* prefab = manager ? manager->GetDataByCharID<CharBase>(data.charID) : nullptr;
        const bool enemy = dynamic_cast<EnemyNormal*>(prefab) != nullptr;
        const engine::Vec2 base = enemy ? posHero : posNormal;
        if (CharBase* created = CreateChar(data, base + posSpace * static_cast<float>(k))) {
            if (auto* quest = dynamic_cast<CharQuest*>(created); quest && data.complete) quest->SetComplete();
            lstCharBase.emplace_back(created);
            ++k;
        }
    }
}

void Room::SetUnLock(bool UnLock) {
    isUnLock = UnLock;
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(!UnLock);
}

void Room::SetUpHeroPosition(CharBase* hero, std::function<void()> callback) {
    HeroMain = hero;
    // The parent is set first because posHero is a position local to this room.
    hero->transform()->SetParent(transform(), true);
    hero->transform()->SetLocalPosition(engine::Vec3(posHero));
    if (callback) callback();
}

void Room::HeroComeIn(CharBase* heroMain, std::function<void()> callback) {
    // HeroMain, the parent and the hero's own room are all set before the unlock, the event and
    // the callback, so those three find the hero already inside.
    HeroMain = heroMain;
    heroMain->transform()->SetParent(transform(), true);
    heroMain->SetRoom(this);
    if (LevelGame* level = Level()) level->UnLockByRoom(this);
    LevelEvents::HeroChangeRoom(this);
    if (callback) callback();
}

void Room::HeroComeOut() {
    if (CharBase* hero = HeroMain.Get()) {
        hero->SetRoom(nullptr);
        hero->transform()->SetParent(nullptr, true);
    }
    // Cleared outside the test, so the room is left empty even if the hero object is already gone.
    HeroMain = nullptr;
}

// Only takes the character off the list; the object itself is not destroyed here. A null argument
// would match each handle whose character is gone.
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
    // Counts live EnemyNormal characters only, so the row closes up after a removal: when the
    // first of three is gone, the other two stand at posHero and posHero + posSpace. Other types
    // are switched on but keep their place.
    int j = 0;
    for (const auto& handle : lstCharBase) {
        CharBase* c = handle.Get();
        if (!c) continue;
        c->gameObject()->SetActive(true);
        if (dynamic_cast<EnemyNormal*>(c)) {
            c->transform()->SetLocalPosition(engine::Vec3(posHero + posSpace * static_cast<float>(j)));
            ++j;
        }
    }
}

void Room::TurnOnLight() {
    engine::GameObject* light = glow.Get();
    if (!light) return;
    light->SetActive(true);
    // Drops the switch-off of an earlier call. Otherwise a second call 0.6 into the delay of 1.0
    // would go dark at 1.0 instead of 1.6.
    tweenOnLight.Kill(false);
    // The callback captures the glow's handle and not the room, and tests it again, because the
    // object may be gone when the delay ends.
    tweenOnLight = engine::Tweens::DelayedCall(
        1.0f,
        [g = glow]() {
            if (engine::GameObject* obj = g.Get()) obj->SetActive(false);
        },
        true);
    tweenOnLight.SetTarget(this);
}

// Rows grow downwards, so TOP lowers y. The result is not limited to the grid: going up from (0,
// 0) gives (0, -1).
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
    // A BIG room covers two by two cells and indexRoom is its bottom right one: at (5, 5) it spans
    // 4 to 5 both ways. TOP is therefore y - 2 and the left side x - 2, while RIGHT and BOT need
    // one step. Up and down also depend on the half the hero stands in: from the left half TOP
    // gives (4, 3), from the right half (5, 3). Without a hero the right half counts.
    const CharBase* hero = HeroMain.Get();
    const bool leftHalf = hero && hero->transform()->localPosition().x < 0;
    switch (direct) {
        case Direction::TOP:
            return {leftHalf ? x - 1 : x, y - 2};
        case Direction::BOT:
            return {leftHalf ? x - 1 : x, y + 1};
        case Direction::RIGHT:
            return {x + 1, y};
        default:
            return {x - 2, y};
    }
}
