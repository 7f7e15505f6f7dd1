/*
 * Pins down who is called when an event is dispatched and when a registration ends. Events go from
 * Dispatch through one shared table to handlers registered either as a target with a member
 * function or as a callable held by an EventSubscription token. The small listener types count
 * their calls, so a test reads delivery from those counters and the table's size from
 * ListenerCount. The fixture empties the table after each of its tests, while the last test drives
 * a GenericDispatcher::Listener of its own, without the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
// A plain target with no Behaviour behind it. The tests keep it on the stack, so nothing may be
// dispatched to it once its scope has ended.
struct Counter {
    int calls = 0;
    int lastAmount = 0;
    void OnQuest(const EventKey::QuestEvent& e) {
        ++calls;
        lastAmount = e.Amount;
    }
    void OnZoom(const EventKey::EventZoom&) { ++calls; }
};

// Adding and removing must name the same target and member function, because that pair is what
// identifies the entry.
class Listening : public Behaviour {
  public:
    int calls = 0;
    void OnEnable() override { EventDispatcher::AddListener(this, &Listening::OnZoom); }
    void OnDisable() override { EventDispatcher::RemoveListener(this, &Listening::OnZoom); }
    void OnZoom(const EventKey::EventZoom&) { ++calls; }
};

struct SelfRemover {
    int calls = 0;
    // Not owned. The test sets it before dispatching.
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
        // The stack targets of the finished test are already gone here and may still have entries,
        // so these are dropped before the base fixture tears down.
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
    // One removal has to undo both adds: had the second been stored as well, this dispatch would
    // raise the count to 2.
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
    // The target is registered, but for another event, so its OnQuest entry must stay and still be
    // called below.
    EventDispatcher::RemoveListener(&c, &Counter::OnZoom);
    EventDispatcher::Dispatch(EventKey::QuestEvent{});
    EXPECT_EQ(c.calls, 1);
}

TEST_F(EventDispatcherTest, HandlersRemovedDuringAPublishAreNotCalledLaterInIt) {
    Counter other;
    SelfRemover remover;
    remover.other = &other;
    // The order of these two adds matters: the remover has to run while the other listener is
    // still waiting for its turn.
    EventDispatcher::AddListener(&remover, &SelfRemover::OnQuest);
    EventDispatcher::AddListener(&other, &Counter::OnQuest);
    EventDispatcher::Dispatch(EventKey::QuestEvent{});
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(other.calls, 0) << "unregistered before its turn";
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::QuestEvent>(), 0);
    EventDispatcher::Dispatch(EventKey::QuestEvent{});
    EXPECT_EQ(remover.calls + other.calls, 1);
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
    // The exception leaves Dispatch at once, so a handler registered after the thrower misses this
    // event.
    EXPECT_EQ(a.calls, 0);
    // The table is whole after the throw: a removal takes effect and the rest are called again.
    EventDispatcher::RemoveListener(&t, &Thrower::On);
    EventDispatcher::Dispatch(EventKey::EventBagChange{});
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventBagChange>(), 1);
}

namespace {
// Keeps its registration in a token member, so it ends on disabling through Reset and on
// destruction along with the member.
class Holder : public Behaviour {
  public:
    int calls = 0;
    EventSubscription zoom;
    void OnEnable() override { zoom = EventDispatcher::Subscribe(this, &Holder::OnZoom); }
    void OnDisable() override { zoom.Reset(); }
    void OnZoom(const EventKey::EventZoom&) { ++calls; }
};

// Never unregisters, which leaves its entry in the table until the dispatcher notices that the
// component is gone.
class Forgetful : public Behaviour {
  public:
    void OnEnable() override { EventDispatcher::AddListener(this, &Forgetful::OnZoom); }
    void OnZoom(const EventKey::EventZoom&) { ++calls; }
    int calls = 0;
};
}  // namespace

TEST_F(EventDispatcherTest, ASubscriptionEndsWithItsToken) {
    int calls = 0;
    auto count = [&calls](const EventKey::EventZoom&) { ++calls; };
    {
        EventSubscription token = EventDispatcher::Subscribe<EventKey::EventZoom>(count);
        EXPECT_TRUE(token.Active());
        EventDispatcher::Dispatch(EventKey::EventZoom{});
        EventSubscription moved = std::move(token);
        // Reading the moved-from token is intended: it must be inactive, or two tokens would end
        // the same registration.
        EXPECT_FALSE(token.Active());
        EventDispatcher::Dispatch(EventKey::EventZoom{});
        EventSubscription copy = moved;
        EXPECT_FALSE(copy.Active()) << "a copy holds nothing";
        EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventZoom>(), 1);
    }
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventZoom>(), 0);
    EventDispatcher::Dispatch(EventKey::EventZoom{});
    // The two dispatches inside the block count, the one after it does not.
    EXPECT_EQ(calls, 2);

    EventSubscription reused = EventDispatcher::Subscribe<EventKey::EventZoom>(count);
    // The right side subscribes before the assignment ends the old registration, so both exist for
    // a moment and one remains.
    reused = EventDispatcher::Subscribe<EventKey::EventZoom>(count);
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventZoom>(), 1) << "assigning over ends the old one";
    reused.Reset();
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventZoom>(), 0);
    // An empty callable gives an inactive token, not an entry that fails when called.
    EXPECT_FALSE(EventDispatcher::Subscribe<EventKey::EventZoom>({}).Active());
}

TEST_F(EventDispatcherTest, SubscriptionsOfABehaviourEndWithItOrItsDisabling) {
    auto* holder = GameObject::Create("h")->AddComponent<Holder>();
    auto* forgetful = GameObject::Create("f")->AddComponent<Forgetful>();
    EventDispatcher::Dispatch(EventKey::EventZoom{});
    EXPECT_EQ(holder->calls, 1);
    EXPECT_EQ(forgetful->calls, 1);
    holder->gameObject()->SetActive(false);
    EventDispatcher::Dispatch(EventKey::EventZoom{});
    EXPECT_EQ(holder->calls, 1);
    holder->gameObject()->SetActive(true);
    // Enabling again subscribes anew, so the holder and the forgetful component make 2.
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventZoom>(), 2);

    Object::Destroy(holder->gameObject());
    Frames(1);
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventZoom>(), 1) << "the token went with the holder";
    // A component that never unregistered is not called once gone, and its entry is dropped.
    Object::Destroy(forgetful->gameObject());
    Frames(1);
    EventDispatcher::Dispatch(EventKey::EventZoom{});
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::EventZoom>(), 0);
}

TEST_F(EventDispatcherTest, SubscribingAndUnsubscribingDuringAPublishIsSafe) {
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture these tokens by reference and change them
    // while a publish runs.
    EventSubscription late, victim, self;
    EventSubscription first =
        EventDispatcher::Subscribe<EventKey::QuestUpdate>([&](const EventKey::QuestUpdate&) {
            calls.push_back("first");
            // This handler also runs in the nested publish and in the second one; without the
            // check each run would replace the late subscription.
            if (!late.Active())
                late = EventDispatcher::Subscribe<EventKey::QuestUpdate>(
                    [&](const EventKey::QuestUpdate&) { calls.push_back("late"); });
            victim.Reset();
        });
    victim = EventDispatcher::Subscribe<EventKey::QuestUpdate>(
        [&](const EventKey::QuestUpdate&) { calls.push_back("victim"); });
    self = EventDispatcher::Subscribe<EventKey::QuestUpdate>([&](const EventKey::QuestUpdate&) {
        calls.push_back("self");
        // Must come before the nested Dispatch, which would otherwise call this handler again
        // without end.
        self.Reset();  // ends the handler that is running
        EventDispatcher::Dispatch(EventKey::QuestUpdate{});
    });
    // The outer walk calls first, which adds late and ends victim, then self, which publishes
    // again and so calls first and late. Back in the outer walk late is skipped, as it was added
    // during it, so it appears once.
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
    // The nested publish sees the late one (added in the outer walk) but no longer self or victim.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first", "late"}));
    calls.clear();
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    EXPECT_EQ(EventDispatcher::ListenerCount<EventKey::QuestUpdate>(), 2);
}

TEST_F(EventDispatcherTest, ClearedSubscriptionsNeverEndALaterOne) {
    int calls = 0;
    EventSubscription old =
        EventDispatcher::Subscribe<EventKey::EventZoom>([&](const EventKey::EventZoom&) {});
    EventDispatcher::Clear();
    EventSubscription fresh =
        EventDispatcher::Subscribe<EventKey::EventZoom>([&](const EventKey::EventZoom&) { ++calls; });
    // The old token outlived its entry. If it could match an entry made after Clear, this would
    // remove the fresh one and leave calls at 0.
    old.Reset();
    EventDispatcher::Dispatch(EventKey::EventZoom{});
    EXPECT_EQ(calls, 1);
}

TEST(GenericDispatcherListener, ADeadTargetsKeyTakenAgainCallsTheNewHandler) {
    GenericDispatcher::Listener listener;
    // Using one key for all three adds stands in for a new object that lands at the address of a
    // dead one.
    const auto key = GenericDispatcher::MakeKey<void>(nullptr, &Counter::OnQuest);
    std::vector<std::string> calls;
    bool firstAlive = true;
    // The last argument tells the listener whether the target still lives; flipping firstAlive
    // plays its death.
    listener.Add(
        key, [&](const IEventArgs&) { calls.push_back("first"); }, [&] { return firstAlive; });
    listener.Add(key, [&](const IEventArgs&) { calls.push_back("again"); });
    listener.Invoke(EventKey::QuestEvent{});
    EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "a live pair is registered once";
    firstAlive = false;
    listener.Add(key, [&](const IEventArgs&) { calls.push_back("second"); });
    listener.Invoke(EventKey::QuestEvent{});
    // The dead entry gives way to the new handler instead of blocking it, so the second Invoke
    // adds only "second" and a single entry is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(listener.Count(), 1);
}
