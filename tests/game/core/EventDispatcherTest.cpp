#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
struct Counter {
    int calls = 0;
    int lastAmount = 0;
    void OnQuest(const EventKey::QuestEvent& e) {
        ++calls;
        lastAmount = e.Amount;
    }
    void OnZoom(const EventKey::EventZoom&) { ++calls; }
};

class Listening : public Behaviour {
  public:
    int calls = 0;
    void OnEnable() override { EventDispatcher::AddListener(this, &Listening::OnZoom); }
    void OnDisable() override { EventDispatcher::RemoveListener(this, &Listening::OnZoom); }
    void OnZoom(const EventKey::EventZoom&) { ++calls; }
};

struct SelfRemover {
    int calls = 0;
    Counter* other = nullptr;
    void OnQuest(const EventKey::QuestEvent&) {
        ++calls;
        EventDispatcher::RemoveListener(this, &SelfRemover::OnQuest);
        EventDispatcher::RemoveListener(other, &Counter::OnQuest);
    }
};

class EventDispatcherTest : public testing_support::GameFixture {
  protected:
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
};
}  // namespace

TEST_F(EventDispatcherTest, SamePairRegisteredTwiceIsCalledOnceAndRemovedOnce) {
    Counter c;
    EventDispatcher::AddListener(&c, &Counter::OnQuest);
    EventDispatcher::AddListener(&c, &Counter::OnQuest);
    EventKey::QuestEvent e;
    e.QuestID = QuestID::KILL;
    e.Amount = 2;
    EventDispatcher::Dispatch(e);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.lastAmount, 2);
    EventDispatcher::RemoveListener(&c, &Counter::OnQuest);
    EventDispatcher::Dispatch(e);
    EXPECT_EQ(c.calls, 1);
}

TEST_F(EventDispatcherTest, DifferentTargetsWithTheSameFunctionAreBothCalled) {
    Counter a, b;
    EventDispatcher::AddListener(&a, &Counter::OnQuest);
    EventDispatcher::AddListener(&b, &Counter::OnQuest);
    EventDispatcher::Dispatch(EventKey::QuestEvent{});
    EXPECT_EQ(a.calls + b.calls, 2);
}

TEST_F(EventDispatcherTest, RemovingUnknownHandlersAndPublishingUnknownTypesDoNothing) {
    Counter c;
    EventDispatcher::RemoveListener(&c, &Counter::OnZoom);
    EventDispatcher::Dispatch(EventKey::LoadFinal{});
    EventDispatcher::AddListener(&c, &Counter::OnQuest);
    EventDispatcher::RemoveListener(&c, &Counter::OnZoom);
    EventDispatcher::Dispatch(EventKey::QuestEvent{});
    EXPECT_EQ(c.calls, 1);
}

TEST_F(EventDispatcherTest, PublishWalksASnapshot) {
    Counter other;
    SelfRemover remover;
    remover.other = &other;
    EventDispatcher::AddListener(&remover, &SelfRemover::OnQuest);
    EventDispatcher::AddListener(&other, &Counter::OnQuest);
    EventDispatcher::Dispatch(EventKey::QuestEvent{});
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(other.calls, 1) << "removed during the publish, still called from the snapshot";
    EventDispatcher::Dispatch(EventKey::QuestEvent{});
    EXPECT_EQ(remover.calls + other.calls, 2);
}

TEST_F(EventDispatcherTest, ComponentsHearOnlyWhileEnabled) {
    auto* l = GameObject::Create("l")->AddComponent<Listening>();
    EventDispatcher::Dispatch(EventKey::EventZoom{});
    l->gameObject()->SetActive(false);
    EventDispatcher::Dispatch(EventKey::EventZoom{});
    EXPECT_EQ(l->calls, 1);
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventZoom>(), 0);
}

TEST_F(EventDispatcherTest, AThrowingHandlerStopsThePublish) {
    struct Thrower {
        void On(const EventKey::EventBagChange&) { throw std::runtime_error("bad"); }
    } t;
    struct After {
        int calls = 0;
        void On(const EventKey::EventBagChange&) { ++calls; }
    } a;
    EventDispatcher::AddListener(&t, &Thrower::On);
    EventDispatcher::AddListener(&a, &After::On);
    EXPECT_THROW(EventDispatcher::Dispatch(EventKey::EventBagChange{}), std::runtime_error);
    EXPECT_EQ(a.calls, 0);
}
