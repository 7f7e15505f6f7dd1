/*
 * Defines the records sent through the event hub, one nested struct per kind of event. Those
 * without fields are pure signals; the others start from neutral defaults that the sender
 * overwrites.
 */
#pragma once
#include "game/core/IEventArgs.h"
#include "game/core/StatusLoadLevel.h"
#include "game/data/CharID.h"
#include "game/data/ItemID.h"
#include "game/data/QuestID.h"

// Forward declarations suffice because the payloads hold only raw pointers, which own nothing.
class LevelGame;
class Room;

// The payload records of the event hub; a payload's type is its channel.
struct EventKey {
    struct LoadFinal : IEventArgs {};
    struct LoadLevel : IEventArgs {
        ::LevelGame* LevelGame = nullptr;
        StatusLoadLevel StatusLevel = StatusLoadLevel::NONE;
    };
    struct EventHeroChangeRoom : IEventArgs {
        Room* room = nullptr;
    };
    struct EventClearFloor : IEventArgs {};
    struct IteamChange : IEventArgs {
        ItemID itemID = ItemID::NONE;
        int curAmount = 0;
        int changeAmount = 0;
    };
    struct EventSkinChange : IEventArgs {
        ItemID IDBefor = ItemID::NONE;
        ItemID IDAfter = ItemID::NONE;
    };
    // The field shares its type's name, so the type needs the leading "::".
    struct QuestEvent : IEventArgs {
        ::QuestID QuestID = ::QuestID::NONE;
        int Amount = 0;
        // Stays NONE when DataEvents::Quest is called without a character.
        CharID charID = CharID::NONE;
    };
    struct QuestUpdate : IEventArgs {};
    struct SpinChange : IEventArgs {
        bool GetNew = false;
    };
    struct EventZoom : IEventArgs {
        bool Zoom = false;
    };
    struct EventBagChange : IEventArgs {};
};
