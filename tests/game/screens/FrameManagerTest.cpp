/*
 * Checks how a FrameManager turns frame templates into live instances, and how those frames show,
 * hide and report completion through animations made of timed transitions. The manager tests build
 * one over templates owned by the fixture, reach frames through Push or GetFrame, then move time
 * on with Step to see which callbacks have run. The remaining tests drive an animation, a
 * transition or a close button directly. Durations matter throughout: each Step is chosen to fall
 * clearly before or after the end of a known animation.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ButtonClose.h"
#include "game/screens/FrameManager.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
class CountingFrame : public FrameBase {
  public:
    int shows = 0;
    // Counts the call, then hands over to the base so the ordinary show behaviour and the
    // completion callback still run.
    void OnShow(std::function<void()> onCompleted, bool instant) override {
        ++shows;
        FrameBase::OnShow(std::move(onCompleted), instant);
    }
};
class OtherFrame : public FrameBase {};
// Has no template of its own in these tests, so asking for it shows that an existing base class
// instance is not accepted in its place.
class DerivedFrame : public CountingFrame {};

// A frame template whose show and hide animations each hold one scale transition.
template <class F>
std::unique_ptr<GameObject> FrameTemplate(const char* name, float showDuration, float hideDuration) {
    auto t = GameObject::CreateTemplate<RectTransform>(name);
    F* frame = t->AddComponent<F>();
    GameObject* panel = GameObject::Create<RectTransform>("Panel", t->transform());
    // Each call adds a separate UIAnimation on the root but puts its scale on the same panel, so
    // show and hide work against one transform and an interrupted hide would be visible in its
    // scale.
    auto addAnim = [&](float duration, Vec3 from, Vec3 to) {
        auto* anim = t->AddComponent<UIAnimation>();
        auto* s = panel->AddComponent<UIScale>();
        s->target = panel->transform();
        s->from = from;
        s->to = to;
        s->duration = duration;
        anim->transitions.push_back(s);
        return anim;
    };
    // A duration of zero leaves the animation pointer unset, which is how the "Other" template
    // becomes a frame that hides without waiting.
    if (showDuration > 0) frame->showAnimation = addAnim(showDuration, {0.5f, 0.5f, 1}, {1, 1, 1});
    if (hideDuration > 0) frame->hideAnimation = addAnim(hideDuration, {1, 1, 1}, {0, 0, 1});
    t->SetActive(false);
    return t;
}

class FrameManagerTest : public testing_support::GameFixture {
  protected:
    FrameManager* MakeManager(const GameObject* first, std::vector<const GameObject*> templates) {
        GameObject* go = GameObject::Create<RectTransform>("FrameManager");
        // The object stays inactive until the first frame and the template list are filled in,
        // because the manager acts on them when activated: with a first frame set, it is already
        // shown when this helper returns.
        go->SetActive(false);
        auto* m = go->AddComponent<FrameManager>();
        if (first) m->firstFrame = first->GetComponent<FrameBase>();
        for (auto* t : templates) m->lstFrameCollectes.push_back(t->GetComponent<FrameBase>());
        go->SetActive(true);
        return m;
    }
    // As fixture members the templates live until after TearDown, which matters because the
    // manager is given only pointers to their frame components.
    std::unique_ptr<GameObject> counting = FrameTemplate<CountingFrame>("Counting", 0.4f, 0.3f);
    std::unique_ptr<GameObject> other = FrameTemplate<OtherFrame>("Other", 0, 0);
};
}  // namespace

// Two pushes give one instance but two OnShow calls, so shows is 2. The released list grows in
// order of creation, not by number of pushes.
TEST_F(FrameManagerTest, OneInstancePerTypeCreatedLazilyAndReshownOnEveryPush) {
    FrameManager* m = MakeManager(nullptr, {counting.get(), other.get()});
    EXPECT_TRUE(m->lstFrameReleases.empty());
    auto* a = m->Push<CountingFrame>();
    auto* b = m->Push<CountingFrame>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->shows, 2);
    EXPECT_EQ(a->uiManager.Get(), m);
    EXPECT_EQ(a->transform()->parent(), m->transform());
    auto* o = m->GetFrame<OtherFrame>();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->gameObject()->activeSelf()) << "GetFrame creates without showing";
    ASSERT_EQ(m->lstFrameReleases.size(), 2u);
    EXPECT_EQ(m->lstFrameReleases[0].Get(), a);
    EXPECT_EQ(m->lstFrameReleases[1].Get(), o);
}

// A frame has to be both created and active to be reported as open. Neither the lookup itself nor
// an instance made by GetFrame is enough.
TEST_F(FrameManagerTest, OpenFrameIsTheShownInstanceOnlyAndCreatesNothing) {
    FrameManager* m = MakeManager(nullptr, {counting.get(), other.get()});
    EXPECT_EQ(m->OpenFrame<CountingFrame>(), nullptr);
    EXPECT_TRUE(m->lstFrameReleases.empty()) << "asking creates nothing";
    auto* o = m->GetFrame<OtherFrame>();
    EXPECT_EQ(m->OpenFrame<OtherFrame>(), nullptr) << "created but not shown";
    auto* f = m->Push<CountingFrame>();
    EXPECT_EQ(m->OpenFrame<CountingFrame>(), f);
    f->Hide(nullptr, true);
    EXPECT_EQ(m->OpenFrame<CountingFrame>(), nullptr);
    o->Show();
    EXPECT_EQ(m->OpenFrame<OtherFrame>(), o);
}

TEST_F(FrameManagerTest, MissingTemplateYieldsNothingAndFirstFrameIsShownAtOnce) {
    // The first frame is deliberately absent from the template list, so the later GetFrame can
    // only succeed by finding the instance already released.
    FrameManager* m = MakeManager(counting.get(), {other.get()});
    ASSERT_EQ(m->lstFrameReleases.size(), 1u);
    auto* first = dynamic_cast<CountingFrame*>(m->lstFrameReleases[0].Get());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(m->Push<DerivedFrame>(), nullptr);
    EXPECT_EQ(m->PushNamed("ShopFrame"), nullptr);
    EXPECT_EQ(m->GetFrame<CountingFrame>(), first) << "the released instance is found before any template";
}

TEST_F(FrameManagerTest, ShowReportsAtOnceWhileOnShowWaitsForTheLongestTransition) {
    FrameManager* m = MakeManager(nullptr, {counting.get()});
    auto* f = m->GetFrame<CountingFrame>();
    int shown = 0;
    f->Show([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    // The instant hide puts the frame back to hidden, so the timed OnShow below starts from a
    // closed frame.
    f->Hide(nullptr, true);
    bool done = false;
    f->OnShow([&] { done = true; }, false);
    // The show lasts 0.4 s: after 0.3 s it must still be running, and after 0.5 s in total it must
    // have reported.
    Step(0.3f);
    EXPECT_FALSE(done);
    Step(0.2f);
    EXPECT_TRUE(done);
    bool instant = false;
    f->OnShow([&] { instant = true; }, true);
    EXPECT_TRUE(instant);
}

TEST_F(FrameManagerTest, HideDeactivatesAtTheEndOfItsAnimationOrAtOnceWhenInstant) {
    FrameManager* m = MakeManager(nullptr, {counting.get(), other.get()});
    auto* f = m->Push<CountingFrame>();
    Step(0.5f);
    bool hidden = false;
    f->Hide([&] { hidden = true; }, false);
    EXPECT_TRUE(f->gameObject()->activeSelf()) << "still shown while the hide plays";
    // The hide lasts 0.3 s, so 0.4 s is enough for the callback and the deactivation.
    Step(0.4f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(f->gameObject()->activeSelf());

    f->Show();
    f->Hide(nullptr, false);
    // An instant hide must win over the animated one already running, with no time step in
    // between.
    f->Hide(nullptr, true);
    EXPECT_FALSE(f->gameObject()->activeSelf());

    auto* o = m->Push<OtherFrame>();
    bool plain = false;
    o->Hide([&] { plain = true; }, false);
    EXPECT_TRUE(plain) << "no hide animation: hidden at once";
    EXPECT_FALSE(o->gameObject()->activeSelf());
}

TEST_F(FrameManagerTest, ShowingAgainDuringAHideResetsTheHideToItsStart) {
    FrameManager* m = MakeManager(nullptr, {counting.get()});
    auto* f = m->Push<CountingFrame>();
    Step(0.5f);
    Transform* panel = f->transform()->Find("Panel");
    f->Hide(nullptr, false);
    // Stops halfway through the 0.3 s hide. The 0.5 s after Show covers both the 0.15 s the hide
    // had left and the full 0.4 s show, so a leftover close or an unfinished scale would be
    // caught.
    Step(0.15f);
    f->Show();
    Step(0.5f);
    EXPECT_TRUE(f->gameObject()->activeSelf()) << "the interrupted hide never closes the frame";
    EXPECT_NEAR(panel->localScale().x, 1.0f, 1e-4);
}

TEST_F(FrameManagerTest, AnimationSortsLongestFirstAndAnEmptyOneReportsAtOnce) {
    GameObject* go = GameObject::Create("Anim");
    auto* anim = go->AddComponent<UIAnimation>();
    bool done = false;
    anim->Play([&] { done = true; });
    EXPECT_TRUE(done);
    struct Spec {
        float delay, duration;
    };
    // Delay plus duration gives 0.2, 0.8, 0.2 and 0.6 s in the order added, which Initialize must
    // turn into 0.8, 0.6, 0.2, 0.2.
    for (Spec s : {Spec{0, 0.2f}, Spec{0.3f, 0.5f}, Spec{0.1f, 0.1f}, Spec{0, 0.6f}}) {
        auto* t = go->AddComponent<UIScale>();
        t->Reset();
        t->delay = s.delay;
        t->duration = s.duration;
        anim->transitions.push_back(t);
    }
    anim->Initialize();
    const float expected[] = {0.8f, 0.6f, 0.2f, 0.2f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(anim->transitions[i]->TotalDuration(), expected[i], 1e-5) << i;
    done = false;
    anim->Play([&] { done = true; });
    // At 0.7 s the three shorter transitions are over but the 0.8 s one is not. The callback must
    // wait for that one and has run by 0.85 s.
    Step(0.7f);
    EXPECT_FALSE(done);
    Step(0.15f);
    EXPECT_TRUE(done);
}

TEST_F(FrameManagerTest, TransitionWithoutTargetStillReportsSoAHideCloses) {
    GameObject* go = GameObject::Create("Anim");
    auto* t = go->AddComponent<UIScale>();
    bool done = false;
    // No target is set. The callback must run all the same, since an animated hide deactivates its
    // frame only once its animation reports the end.
    t->DoTransition([&] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(FrameManagerTest, CloseButtonHidesItsFrameAndDoesNothingOutsideOne) {
    FrameManager* m = MakeManager(nullptr, {counting.get()});
    auto* f = m->Push<CountingFrame>();
    // The button is parented under the frame before ButtonClose is added, so the component can
    // find its frame among its ancestors.
    GameObject* b = GameObject::Create<RectTransform>("Close", f->transform());
    b->AddComponent<Button>();
    auto* close = b->AddComponent<ButtonClose>();
    EXPECT_EQ(close->frame.Get(), f);
    close->CloseFrame();
    Step(0.4f);
    EXPECT_FALSE(f->gameObject()->activeSelf());

    GameObject* loose = GameObject::Create<RectTransform>("Loose");
    loose->AddComponent<Button>();
    auto* orphan = loose->AddComponent<ButtonClose>();
    LogCapture logs;
    orphan->CloseFrame();
    EXPECT_EQ(orphan->frame.Get(), nullptr);
    EXPECT_TRUE(logs.Entries().empty()) << "no advertisement is asked for";
}
