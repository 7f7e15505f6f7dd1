#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "game/play/level/CellData.h"
#include "game/play/level/Direction.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "game/play/level/RoomType.h"
#include "game/play/level/Vector2Int.h"

class CharBase;
class LevelGame;

// One room of the castle: its grid index and kind, the characters standing in it, the lock and glow.
class Room : public engine::Behaviour {
  public:
    engine::Vec2 posHero{-1.2f, -1.5f};
    engine::Vec2 posNormal{1.2f, -1.5f};
    engine::Vec2 posSpace{1.0f, 0.0f};
    engine::Vec2 posOpenRight{2.5f, -1.5f};
    engine::Vec2 posOpenLeft{-2.5f, -1.5f};
    Vector2Int indexRoom;
    RoomType type = RoomType::NORMAL;
    std::vector<engine::Handle<CharBase>> lstCharBase;
    engine::Handle<engine::GameObject> glow;
    std::vector<engine::Handle<engine::GameObject>> lstObjDeco;
    // The frame's drawn size, in world units; a big room is twice as wide and high.
    engine::Vec2 border{RoomDirectionSupport::WIDTH_CELL, RoomDirectionSupport::HIGH_CELL};
    bool isUnLock = false;
    engine::Handle<engine::GameObject> objLock;
    engine::TweenHandle tweenOnLight;
    engine::Handle<CharBase> HeroMain;

    Room() = default;
    Room(const Room&) = default;

    void Start() override;
    void OnDestroy() override;
    // Keeps the power labels of the room's characters (and of the hero in it) apart and tints the
    // enemies' numbers by whether the hero beats them now.
    void LateUpdate() override;

    engine::Vec2 Border() const { return border; }
    bool IsUnLock() const { return isUnLock; }
    RoomType Type() const { return type; }
    const std::vector<engine::Handle<CharBase>>& LstCharBase() const { return lstCharBase; }
    int AmountCharBase() const { return static_cast<int>(lstCharBase.size()); }
    CharBase* CharFace() const;
    engine::Vec3 GlobalHeroPositon() const;
    engine::Vec3 GlobalPosOpenRight() const;
    engine::Vec3 GlobalPosOpenLeft() const;
    float WidthRoom() const { return border.x; }
    float HightRoom() const { return border.y; }
    Vector2Int IndexRoom() const { return indexRoom; }
    void SetIndexRoom(Vector2Int value) { indexRoom = value; }

    void Show(const CellData& cellData);
    // Where the k-th of n characters stands (room-local): one line right of the hero's spot, in the
    // order the room resolves them, so it reads left to right and nobody stands where the hero does.
    engine::Vec2 SlotPosition(int k, int n) const;
    // Puts every character of the room on its slot.
    void LayoutLine();
    void SetUnLock(bool UnLock);
    // Lights the room while a dragged hero would land in it.
    void SetDropTarget(bool on);
    virtual void SetUpHeroPosition(CharBase* hero, std::function<void()> callback);
    void HeroComeIn(CharBase* heroMain, std::function<void()> callback);
    void HeroComeOut();
    void RemoveChase(CharBase* charB);
    void UnActiveCBOther(CharBase* charbase);
    void ActiveCB();
    void TurnOnLight();
    Vector2Int GetIndexCellByDirection(Direction direct) const;

    LevelGame* Level() const;

  private:
    CharBase* CreateChar(const CharData& data, const engine::Vec2& position);
};
