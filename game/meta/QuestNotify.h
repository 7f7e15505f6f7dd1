#pragma once
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "game/data/EventKey.h"

// The badge on the quest button: lit while a daily quest or an achievement waits to be claimed.
class QuestNotify : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> disPlay;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

  private:
    void OnQuestUpdate(const EventKey::QuestUpdate&) { Refresh(); }
};
