/*
 * Checks how AnimationState moves track entries through start, interrupt, end, complete and
 * dispose, when it fires timeline events, and what pose results on the skeleton. Each test sets or
 * queues animations, steps time with Frame and then compares either the ordered notification log
 * or a bone value. The parsed rig is shared between tests, while the skeleton and the state are
 * new for each one. Expected numbers come from the rig: its "move" animation shifts the hip by 4
 * over one second from a set-up x of 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonTestData.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Records every notification as "who:kind:animation" in order.
class AnimationStateTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = TestSkeletonData();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with null
        // data.
        ASSERT_TRUE(data);
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(data);
        Listen(state.get(), "state");
    }
    // Works for the state and for a single entry, since both offer the same notification members.
    // The who prefix tells them apart in the shared log. An entry's start is raised inside
    // SetAnimation, so a listener added to the returned entry is too late to hear it.
    template <class Owner>
    void Listen(Owner* o, std::string who) {
        auto name = [](TrackEntry* e) { return e->animation->name; };
        o->onStart += [this, who, name](TrackEntry* e) { log.push_back(who + ":start:" + name(e)); };
        o->onInterrupt += [this, who, name](TrackEntry* e) { log.push_back(who + ":interrupt:" + name(e)); };
        o->onEnd += [this, who, name](TrackEntry* e) { log.push_back(who + ":end:" + name(e)); };
        o->onComplete += [this, who, name](TrackEntry* e) { log.push_back(who + ":complete:" + name(e)); };
        o->onDispose += [this, who, name](TrackEntry* e) { log.push_back(who + ":dispose:" + name(e)); };
        o->onEvent +=
            [this, who](TrackEntry*, const Event& ev) { log.push_back(who + ":event:" + ev.name()); };
    }
    // The order matters: time advances first, Apply then writes the local pose for that time, and
    // world transforms are derived from the local pose last.
    void Frame(float dt) {
        state->Update(dt);
        state->Apply(*skeleton);
        skeleton->UpdateWorldTransform();
    }
    int CountOf(const std::string& s) const {
        return static_cast<int>(std::count(log.begin(), log.end(), s));
    }

    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(AnimationStateTest, LoopingEntryCompletesAtTheEndOfEveryLoopOnly) {
    TrackEntry* e = state->SetAnimation(0, "move", true);
    int completes = 0;
    e->onComplete += [&](TrackEntry*) { ++completes; };
    for (int i = 0; i < 60 * 3 + 1; ++i) Frame(1.0f / 60);  // just past three loops of 1 s
    EXPECT_EQ(completes, 3);
    // A frame longer than two loops still completes once.
    Frame(2.5f);
    // The long frame runs from about 3.02 s to 5.52 s and passes the loop ends at 4 s and 5 s, yet
    // adds one call.
    EXPECT_EQ(completes, 4);
}

TEST_F(AnimationStateTest, NonLoopingEntryCompletesOnceAndHoldsItsLastFrame) {
    state->SetAnimation(0, "move", false);
    for (int i = 0; i < 150; ++i) Frame(1.0f / 60);
    EXPECT_EQ(CountOf("state:complete:move"), 1);
    // 2.5 s have passed on a one-second animation, so the hip stays at its last key: set-up 1 plus
    // 4.
    EXPECT_NEAR(skeleton->FindBone("hip")->x, 1 + 4, 1e-4);
    // Completing does not end an entry. It stays current until something replaces or clears it.
    EXPECT_EQ(CountOf("state:end:move"), 0);
}

TEST_F(AnimationStateTest, EntryListenersHearBeforeStateListenersAndReplacementOrder) {
    TrackEntry* first = state->SetAnimation(0, "move", false);
    Listen(first, "entry");
    Frame(1.2f);  // completes
    TrackEntry* second = state->SetAnimation(0, "turn", true);
    ASSERT_NE(second, nullptr);
    // Two frames let the replaced entry mix out and be disposed, which supplies the last lines of
    // the expected log.
    Frame(0.1f);
    Frame(0.1f);
    std::vector<std::string> expected{
        "entry:complete:move",  "state:complete:move",                     // the first entry reaches its end
        "entry:interrupt:move", "state:interrupt:move",                    // replaced
        "state:start:turn",     "entry:end:move",       "state:end:move",  // mixed out, then gone
        "entry:dispose:move",   "state:dispose:move"};
    log.erase(log.begin());  // the first entry's own start
    EXPECT_EQ(log, expected);
}

TEST_F(AnimationStateTest, MixDurationBlendsTheOldPoseOutOverTheNewEntry) {
    state->SetAnimation(0, "move", false);
    Frame(1.0f);  // hip at x = 1 + 4
    TrackEntry* e = state->SetAnimation(0, "turn", false);
    // The mix time belongs to the incoming entry and governs how long the outgoing one lingers, so
    // it is set before the first frame after the change.
    e->mixDuration = 0.5f;
    Frame(0.25f);  // half mixed: move held at 5, turn does not key the hip: blends towards its set-up 1
    EXPECT_NEAR(skeleton->FindBone("hip")->x, 5, 1e-4);  // turn has no hip key, the old pose remains
    EXPECT_EQ(CountOf("state:end:move"), 0);
    Frame(0.3f);
    Frame(0.01f);
    // 0.25 + 0.3 + 0.01 = 0.56 s is past the 0.5 s mix. The old entry is gone, and the hip returns
    // to its set-up x because "turn" does not key it.
    EXPECT_EQ(CountOf("state:end:move"), 1);
    EXPECT_NEAR(skeleton->FindBone("hip")->x, 1, 1e-4);
}

TEST_F(AnimationStateTest, EventsFireInHalfOpenWindowsAndTheTailComesFirstOnAWrap) {
    state->SetAnimation(0, "loop1", true);
    Frame(0);  // first apply: the event at 0 fires
    EXPECT_EQ(log, (std::vector<std::string>{"state:start:loop1", "state:event:step"}));
    log.clear();
    Frame(0.5f);  // (0, 0.5]: hit
    Frame(0.25f);
    // The second frame covers (0.5, 0.75]. Leaving out the start of the window keeps "hit" at 0.5
    // from firing twice when a frame ends exactly on it.
    EXPECT_EQ(log, (std::vector<std::string>{"state:event:hit"}));
    log.clear();
    Frame(0.5f);  // wraps from 0.75 to 1.25: tail (0.75, 1] then complete then head [0, 0.25]
    // The two "step" entries are different keys: the one at 1 s closes the old loop, the one at 0
    // s opens the next.
    EXPECT_EQ(log,
              (std::vector<std::string>{"state:event:step", "state:complete:loop1", "state:event:step"}));
}

TEST_F(AnimationStateTest, EventsCarryTheirValuesAndGoToTheEntryFirst) {
    TrackEntry* e = state->SetAnimation(0, "loop1", false);
    int value = 0;
    std::vector<std::string> order;
    e->onEvent += [&](TrackEntry*, const Event& ev) {
        order.push_back("entry");
        if (ev.name() == "hit") value = ev.intValue;
    };
    state->onEvent += [&](TrackEntry*, const Event&) { order.push_back("state"); };
    Frame(0.6f);
    EXPECT_EQ(value, 3);
    // The 0.6 s frame covers the events at 0 and 0.5, and each goes to the entry and then to the
    // state, which makes four calls.
    EXPECT_EQ(order, (std::vector<std::string>{"entry", "state", "entry", "state"}));
}

TEST_F(AnimationStateTest, CompleteListenerMayStartTheNextAnimationOnTheSameTrack) {
    TrackEntry* e = state->SetAnimation(0, "move", false);
    // Replaces the entry while its own notification is still running, so the state must keep that
    // entry alive until the call returns. The counts below check that it is then completed and
    // disposed exactly once.
    e->onComplete += [&](TrackEntry*) { state->SetAnimation(0, "turn", false); };
    Frame(1.5f);
    ASSERT_NE(state->GetCurrent(0), nullptr);
    EXPECT_EQ(state->GetCurrent(0)->animation->name, "turn");
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_EQ(CountOf("state:dispose:move"), 1);
    EXPECT_EQ(CountOf("state:complete:move"), 1);
}

TEST_F(AnimationStateTest, QueuedEntryStartsWhenThePreviousEndsAndTheFirstStillCompletes) {
    state->SetAnimation(0, "move", false);
    state->AddAnimation(0, "turn", false, 0);
    Frame(0.5f);
    EXPECT_EQ(state->GetCurrent(0)->animation->name, "move");
    Frame(0.6f);
    EXPECT_EQ(state->GetCurrent(0)->animation->name, "turn");
    // The queued entry is due at 1 s, and 0.5 + 0.6 = 1.1 s have passed. The extra 0.1 s is
    // carried into it and not lost.
    EXPECT_NEAR(state->GetCurrent(0)->trackTime, 0.1f, 1e-4);
    EXPECT_EQ(CountOf("state:complete:move"), 1);
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
    TrackEntry* e = state->SetAnimation(0, "move", false);
    e->timeScale = 2;
    state->timeScale = 0.5f;
    Frame(0.25f);
    // 0.25 s times 0.5 times 2 leaves 0.25 s on the track, a quarter of the move: 4 * 0.25 = 1.
    EXPECT_NEAR(e->trackTime, 0.25f, 1e-5);
    EXPECT_NEAR(skeleton->FindBone("hip")->x, 1 + 1, 1e-4);
}

TEST_F(AnimationStateTest, UnknownAnimationLogsAndKeepsTheTrack) {
    state->SetAnimation(0, "move", true);
    LogCapture capture;
    EXPECT_EQ(state->SetAnimation(0, "nope", true), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::ERROR, "no animation \"nope\""));
    EXPECT_EQ(state->GetCurrent(0)->animation->name, "move");
}

TEST_F(AnimationStateTest, ClearTrackEndsAndDisposesTheEntryAndWhatWasQueued) {
    state->SetAnimation(0, "move", false);
    state->AddAnimation(0, "turn", false, 0);
    Frame(0.1f);
    log.clear();
    state->ClearTrack(0);
    // The queued entry never started, so it is disposed without an end. The current one gets both,
    // all within the call and without another frame.
    EXPECT_EQ(log, (std::vector<std::string>{"state:dispose:turn", "state:end:move", "state:dispose:move"}));
    EXPECT_EQ(state->GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, HigherTrackPosesOverTheLowerOne) {
    state->SetAnimation(0, "move", true);
    state->SetAnimation(1, "swap", true);
    Frame(0.75f);
    // Track 1 touches just the hand slot, so the hip keeps track 0's value, 4 * 0.75 = 3 above
    // set-up, while the attachment key at 0.5 s has emptied the hand.
    EXPECT_NEAR(skeleton->FindBone("hip")->x, 1 + 3, 1e-4);
    EXPECT_EQ(skeleton->FindSlot("hand")->attachment, nullptr);
}
