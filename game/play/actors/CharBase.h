#pragma once
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "game/data/CharID.h"

class Room;
class TextNumber;

// Everything that stands in a room: catalogue identity, display texts, power and its room.
class CharBase : public engine::Behaviour {
  public:
    // Template data (never written by play code).
    std::string icon;
    std::string nameChar;
    std::string description;
    engine::Handle<engine::GameObject> display;
    // The power label when the template has one.
    engine::Handle<TextNumber> txtPower;
    // Run-time state.
    int power = 0;
    engine::Handle<::Room> room;

    CharBase() = default;
    CharBase(const CharBase&) = default;

    virtual const std::string& Icon() const { return icon; }
    virtual const std::string& NameChar() const { return nameChar; }
    virtual const std::string& Description() const { return description; }
    virtual int LvlUnLock() const { return lvlUnLock; }
    virtual ::CharID CharID() const { return charID; }
    virtual int Power() const { return power; }
    // Place-time set-up: reset, store the power, show it, store the room.
    virtual void Show(::Room* roomValue, int powerValue);
    virtual void SetUpDefault() {}
    // Taking the character: the base hides it, then calls back.
    virtual void GetItem(std::function<void()> callback);

    TextNumber* TxtPower() const;
    // Sorting order of the display's drawing.
    void SetOrder(int order);
    ::Room* Room() const;
    void SetRoom(::Room* value);

    // Template set-up by the catalogue builder.
    void SetTemplateData(::CharID id, int unlockLevel) {
        charID = id;
        lvlUnLock = unlockLevel;
    }

  private:
    int lvlUnLock = 0;
    ::CharID charID = ::CharID::NONE;
};
