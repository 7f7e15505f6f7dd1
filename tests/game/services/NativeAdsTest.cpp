/*
 * Follows native advertisements from the loaders to the screen. The manager's loaders fetch them,
 * a view takes one through TryGetNativeAd, and its display fields copy out the texts, pictures and
 * stars. Inside a level, a display reacts to dispatched level and room events by moving a view to
 * a slot, and takes advertisements ahead at the level's opening so that later refreshes make no
 * new textures. The fixtures build on each other in that order, while the text field tests fill an
 * advertisement by hand and need no network.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/NativeAdInGameDisplay.h"
#include "game/play/level/Room.h"
#include "game/scenes/NativeAdTemplates.h"
#include "game/services/BannerAdManager.h"
#include "game/services/NativeAdManager.h"
#include "game/services/native/Advertiser_DisplayField.h"
#include "game/services/native/Body_DisplayField.h"
#include "game/services/native/CallToAction_DisplayField.h"
#include "game/services/native/Headline_DisplayField.h"
#include "game/services/native/ImageOne_DisplayField.h"
#include "game/services/native/Image_DisplayField.h"
#include "game/services/native/NativeAdTextField.h"
#include "game/services/native/Price_DisplayField.h"
#include "game/services/native/Star_DisplayView.h"
#include "game/services/native/Store_DisplayField.h"
#include "game/services/native/UINativeAdView.h"
#include "sdk/MobileAds.h"
#include "tests/game/services/ServicesTest.h"
#include "tests/support/game/DrawnScreen.h"

namespace {
class NativeAdsTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Knobs().adNetwork.initLatency = 0.1;
        // The first advertisement is there 0.1 + 0.5 = 0.6 seconds after Init, within the one
        // second that StartNetwork steps.
        Knobs().adNetwork.loadLatency = 0.5;
        sdk::MobileAds::SetRaiseAdEventsOnMainThread(true);
        // The manager is added but not started, so a test can still change unit ids or failure
        // rates before Init makes the loaders from them.
        native = root->AddComponent<NativeAdManager>();
    }
    void TearDown() override {
        BannerAdManager::Reset();
        ServicesTest::TearDown();
    }
    // Started and every loader holding an advertisement.
    void StartNetwork() {
        native->Init();
        Step(1);
    }
    // Counts the loaders with a request under way; each true adds one.
    int Loading() const {
        int n = 0;
        for (const auto& f : native->nativeAds) n += f->IsLoading();
        return n;
    }
    static UINativeAdView* Shown(UINativeAdView* view) {
        view->Show();
        return view;
    }
    // Having an advertisement and showing the root must go together. Either one alone doesn't
    // count as filled.
    static bool Filled(const UINativeAdView* v) { return v->HasAd() && v->root->activeSelf(); }
    NativeAdManager* native = nullptr;
};
}  // namespace

TEST_F(NativeAdsTest, TwoViewsTakeOneAdvertisementEachAndBothLoadersLoadAgain) {
    StartNetwork();
    ASSERT_EQ(native->nativeAds.size(), 2u);
    ASSERT_EQ(Loading(), 0);
    UINativeAdView* first = Shown(NativeAdTemplates::TallView());
    UINativeAdView* second = Shown(NativeAdTemplates::WideView());
    ASSERT_TRUE(Filled(first));
    ASSERT_TRUE(Filled(second));
    EXPECT_NE(first->nativeAd, second->nativeAd);
    // No time has passed since the views were shown, so both loaders must have started again at
    // the moment their advertisement was taken.
    EXPECT_EQ(Loading(), 2);
    // Each advertisement was handed out once: nothing is left until the loaders answer.
    std::shared_ptr<sdk::NativeAd> none;
    EXPECT_FALSE(native->TryGetNativeAd(none));
    EXPECT_FALSE(none);
}

TEST_F(NativeAdsTest, AViewEnabledBeforeTheSdkStartsFillsItselfWithinASecondOfTheFirstLoad) {
    UINativeAdView* view = Shown(NativeAdTemplates::TallView());
    // The view's own object stays active while its root is hidden, because it has to go on looking
    // for an advertisement by itself.
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FALSE(view->HasAd());
    EXPECT_FALSE(view->root->activeSelf());  // an empty view shows nothing of an advertisement
    EXPECT_TRUE(view->placeholder->activeSelf());
    native->Init();
    Step(0.1f + 0.5f);  // start-up, then the first load
    Frames(2);
    ASSERT_TRUE(native->nativeAds[0]->IsReady());
    // Nothing calls Show again. The view has one second to notice that a loader is ready.
    Step(1.0f);
    EXPECT_TRUE(Filled(view));
    EXPECT_FALSE(view->placeholder->activeSelf());
}

TEST_F(NativeAdsTest, AViewSwapsInAFreshAdvertisementEveryTwentySecondsAndKeepsTheOldOneUntilThen) {
    StartNetwork();
    UINativeAdView* view = Shown(NativeAdTemplates::TallView());
    const auto shown = view->nativeAd;
    ASSERT_TRUE(shown);
    // The steps of 19 and 1.5 seconds bracket the refresh at 20: still the old advertisement at
    // 19, another at 20.5. The loader has long refilled by then, as a load takes half a second.
    Step(19);
    EXPECT_EQ(view->nativeAd, shown);
    Step(1.5f);
    EXPECT_TRUE(view->HasAd());
    EXPECT_NE(view->nativeAd, shown);
}

TEST_F(NativeAdsTest, FailedLoadsLeaveViewsEmptyAndRetryTwoSecondsLongerEachTimeUpToTwelve) {
    Knobs().adNetwork.native.loadFailureRate = 1;
    Knobs().adNetwork.native.loadLatency = 0;
    // One unit id gives one loader, so the retries of a second can't mix into the log. It must be
    // set before StartNetwork, which creates the loaders.
    native->nativeAdIds = {"unit-a"};
    engine::LogCapture log;
    StartNetwork();
    UINativeAdView* view = Shown(NativeAdTemplates::TallView());
    std::vector<int> retryAt;
    const auto& factory = native->nativeAds[0];
    // Retry() goes up with each failure, so a change during a step marks one. The waits add up to
    // 2, 2+4=6, 6+6=12, 20, 30, 42 and 54; the next failure would come at 66, after the sixty
    // steps.
    for (int s = 0; s < 60; ++s) {
        const int before = factory->Retry();
        Step(1);
        if (factory->Retry() != before) retryAt.push_back(s + 1);
    }
    // After the first failure: 2, 4, 6, 8, 10, 12, then 12 seconds apart.
    EXPECT_EQ(retryAt, (std::vector<int>{2, 6, 12, 20, 30, 42, 54}));
    // Retry 6 waits 2 * 6 = 12 seconds and retry 7 waits 12 again, so seven lines are enough to
    // show the growth and the cap.
    for (int retry = 1; retry <= 7; ++retry) {
        const int delay = 2 * std::min(6, retry);
        EXPECT_TRUE(log.Contains("retry " + std::to_string(retry) + " in " + std::to_string(delay) + " s"));
    }
    EXPECT_FALSE(view->HasAd());
    EXPECT_FALSE(view->root->activeSelf());
    // An empty view must keep its object active, or it could not fill itself once a load succeeds.
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

TEST_F(NativeAdsTest, NativeSwitchedOffRemotelyGivesNothing) {
    StartNetwork();
    ConfigAds c = GameServices::ConfigAds();
    // The switch goes off after the loaders have filled, so the refusal below can't come from
    // having nothing to give.
    c.TurnOnNative = false;
    GameServices::SetConfigAds(c);
    std::shared_ptr<sdk::NativeAd> ad;
    engine::LogCapture log;
    EXPECT_FALSE(native->TryGetNativeAd(ad));
    EXPECT_FALSE(ad);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "TurnOnNative"));
    EXPECT_FALSE(Shown(NativeAdTemplates::TallView())->HasAd());
}

TEST_F(NativeAdsTest, FieldsFillFromTheAdvertisementAndLogTheirRegistration) {
    StartNetwork();
    engine::LogCapture log;
    UINativeAdView* view = Shown(NativeAdTemplates::WideView());
    ASSERT_TRUE(view->HasAd());
    for (const char* line :
         {"Headline_DisplayField register completed", "Body_DisplayField register completed",
          "CallToAction_DisplayField register completed", "Icon_DisplayField register completed",
          "Image_DisplayField register completed 2/2"})
        EXPECT_TRUE(log.Contains(line)) << line;
    auto* stars = view->gameObject()->GetComponentInChildren<Star_DisplayView>(true);
    ASSERT_NE(stars, nullptr);
    // The expected fill is worked out from the rating of the advertisement in the view, so it
    // holds for whichever one the network served.
    EXPECT_FLOAT_EQ(stars->fill, Star_DisplayView::FillFor(view->nativeAd->starRating));

    // Image slots beyond the advertisement's images are hidden.
    auto* images = view->gameObject()->GetComponentInChildren<Image_DisplayField>(true);
    ASSERT_NE(images, nullptr);
    // The advertisement brought two pictures, as the "2/2" in the log says, so a third slot has
    // nothing to show. OnUpdate must hide that slot and leave the second one visible.
    engine::GameObject* extra = engine::GameObject::Create("Picture2", view->root->transform());
    images->imgs.emplace_back(extra);
    images->OnUpdate(*view->nativeAd);
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_TRUE(images->imgs[1]->activeSelf());
}

namespace {
// Every text part through the one text field class: what it writes, where, and what it logs.
struct TextPartCase {
    const char* className;
    sdk::NativeAd::Part part;
    // Makes the field on the given object. A function pointer lets one table hold a different
    // component class in each row, while the test sees only the base class.
    NativeAdTextField* (*add)(engine::GameObject*);
    bool labelOnly;  // written only where the layout gave it a label
};
// Each instantiation is an ordinary function returning the base pointer, which is what the table's
// add column needs.
template <class Field>
NativeAdTextField* AddField(engine::GameObject* go) {
    return go->AddComponent<Field>();
}
const TextPartCase kTextParts[] = {
    {"Headline_DisplayField", sdk::NativeAd::Part::HEADLINE, AddField<Headline_DisplayField>, false},
    {"Body_DisplayField", sdk::NativeAd::Part::BODY, AddField<Body_DisplayField>, false},
    {"CallToAction_DisplayField", sdk::NativeAd::Part::CALL_TO_ACTION, AddField<CallToAction_DisplayField>,
     false},
    {"Advertiser_DisplayField", sdk::NativeAd::Part::ADVERTISER, AddField<Advertiser_DisplayField>, false},
    {"Price_DisplayField", sdk::NativeAd::Part::PRICE, AddField<Price_DisplayField>, true},
    {"Store_DisplayField", sdk::NativeAd::Part::STORE, AddField<Store_DisplayField>, true},
};

class NativeAdTextFieldTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The long headline is what makes the whole-text comparison count: a field that shortened
        // its text would pass with the other values and fail here.
        ad.headline = "Tower Tactics: build a tower that touches the clouds, and then some more floors";
        ad.body = "Stack, defend and climb.";
        ad.callToAction = "Install";
        ad.advertiser = "Cloud Games";
        ad.price = "Free";
        ad.store = "Google Play";
    }
    sdk::NativeAd ad;
};
}  // namespace

TEST_F(NativeAdTextFieldTest, EachPartWritesItsWholeTextWhereItsLayoutSaysAndLogsItsClass) {
    for (const TextPartCase& c : kTextParts) {
        SCOPED_TRACE(c.className);
        // On its own world text, no label set.
        engine::GameObject* own = engine::GameObject::Create("own");
        // The text component is added before the field, so the field has something on its own
        // object to write to when no label is set.
        auto* ownText = own->AddComponent<engine::TextMesh>();
        NativeAdTextField* field = c.add(own);
        EXPECT_EQ(field->Part(), c.part);
        engine::LogCapture log;
        EXPECT_TRUE(field->Register(ad));
        EXPECT_TRUE(log.Contains(std::string(c.className) + " register completed"));
        field->OnUpdate(ad);
        // A label-only part, such as the price, registers successfully here and still writes
        // nothing, since it has no label.
        EXPECT_EQ(ownText->text, c.labelOnly ? "" : ad.Text(c.part));

        // Into a canvas label set apart: the whole text, never cut, and nothing on the field's object.
        engine::GameObject* holder = engine::GameObject::Create("holder");
        auto* holderText = holder->AddComponent<engine::TextMesh>();
        NativeAdTextField* labelled = c.add(holder);
        engine::GameObject* label = engine::GameObject::Create("label");
        auto* canvasText = label->AddComponent<engine::Text>();
        // From here on the label is the target, and the text on the field's own object has to stay
        // empty.
        labelled->label = label;
        labelled->OnUpdate(ad);
        EXPECT_EQ(canvasText->text(), ad.Text(c.part));
        EXPECT_EQ(holderText->text, "");

        // With its label gone the field is back on its own object, as without one.
        engine::Object::Destroy(label);
        // A destroyed object is gone only once a frame has run. After that the field must notice
        // the loss and fall back to its own object rather than write to the old label.
        Frames(1);
        labelled->OnUpdate(ad);
        EXPECT_EQ(holderText->text, c.labelOnly ? "" : ad.Text(c.part));
    }
    // An icon isn't text, so asking for its text gives an empty string.
    EXPECT_EQ(ad.Text(sdk::NativeAd::Part::ICON), "");
}

TEST_F(NativeAdTextFieldTest, AFieldWhoseObjectIsGoingFailsToRegisterWithAWarning) {
    engine::GameObject* go = engine::GameObject::Create("going");
    NativeAdTextField* field = go->AddComponent<Headline_DisplayField>();
    // No frame runs between Destroy and Register, so the field can still be called while its
    // object is on its way out. Registration has to refuse at that point.
    engine::Object::Destroy(go);
    engine::LogCapture log;
    EXPECT_FALSE(field->Register(ad));
    EXPECT_TRUE(log.Contains("Headline_DisplayField register failed"));
}

TEST(NativeAdFieldRules, StarFillAndImageWidth) {
    struct Case {
        double rating;
        float fill;
    };
    // The fill is the rating divided by five and held between 0 and 1: 4.5 gives 0.9, 7.2 stops at
    // 1 and -1 stops at 0.
    for (const Case& c : {Case{4.5, 0.9f}, Case{5, 1}, Case{7.2, 1}, Case{0, 0}, Case{-1, 0}})
        EXPECT_FLOAT_EQ(Star_DisplayView::FillFor(c.rating), c.fill) << c.rating;
    ImageOne_DisplayField one;
    // The scale is width over height: 382 / 200 = 1.91. The next case would be 1000 / 100 = 10 and
    // is cut to 4.
    EXPECT_FLOAT_EQ(one.WidthScale(382, 200), 1.91f);
    EXPECT_FLOAT_EQ(one.WidthScale(1000, 100), 4.0f);  // capped at percentMax
    EXPECT_FLOAT_EQ(NativeAdFactory::RetryDelay(1), 2);
    EXPECT_FLOAT_EQ(NativeAdFactory::RetryDelay(6), 12);
    // Without the cap, retry 9 would wait 18 seconds.
    EXPECT_FLOAT_EQ(NativeAdFactory::RetryDelay(9), 12);
}

namespace {
// A level with advertisement slots and rooms at known places, announced as the play controller does.
class InGameNativeTest : public NativeAdsTest {
  protected:
    ::Room* RoomAt(engine::Vec2 at) {
        // The room is a child of the level and is placed by local position, so its coordinates are
        // in the level's space.
        engine::GameObject* go = engine::GameObject::Create("Room", level->transform());
        go->transform()->SetLocalPosition({at.x, at.y, 0});
        return go->AddComponent<::Room>();
    }
    void Announce(StatusLoadLevel status) {
        EventKey::LoadLevel e;
        e.LevelGame = level;
        e.StatusLevel = status;
        EventDispatcher::Dispatch(e);
    }
    void Enter(::Room* room) {
        EventKey::EventHeroChangeRoom e;
        e.room = room;
        EventDispatcher::Dispatch(e);
    }
    // Gives the active view of that type, or null when it isn't showing. This name hides the base
    // fixture's Shown, which takes a view, so that one can't be called unqualified from these
    // tests.
    const UINativeAdView* Shown(TypeInGameNativeAds type) const {
        for (const InGameNativeAds& a : display->lstNativeAds)
            if (a.Type() == type && a.uiNative->gameObject()->activeSelf()) return a.uiNative.Get();
        return nullptr;
    }
    void SetUp() override {
        NativeAdsTest::SetUp();
        // The loaders hold advertisements before the display exists, so a view can fill as soon as
        // it is placed.
        StartNetwork();
        level = engine::GameObject::Create("Level")->AddComponent<LevelGame>();
        display = NativeAdTemplates::InGameDisplay();
        // One frame lets the display start before a test dispatches the first event; an event sent
        // earlier could find nobody listening.
        Frames(1);
    }
    LevelGame* level = nullptr;
    NativeAdInGameDisplay* display = nullptr;
};
}  // namespace

TEST_F(InGameNativeTest, TheViewMovesToTheFittingSlotNearestTheHerosRoom) {
    // The first number of a slot is its shape, 1 for the tall view and 2 for the wide one. From
    // the left room at (-2.5, 0) the slot at -7.5 is 5 away and the others more than 10. From the
    // right room at (7.5, 3) the wide slot is 2.5 away and the lower tall one 6. From the low room
    // at (7.5, -6) the tall slot is 3 away and the wide one more than 9.
    level->lstNativeAdsSlot = {{1, {-7.5f, 0}}, {2, {10, 3}}, {1, {7.5f, -3}}};
    ::Room* left = RoomAt({-2.5f, 0});
    ::Room* right = RoomAt({7.5f, 3});
    ::Room* low = RoomAt({7.5f, -6});
    Announce(StatusLoadLevel::START);
    // A level start alone shows nothing. The display waits until the hero enters a room.
    EXPECT_EQ(Shown(TypeInGameNativeAds::NATIVE_00_01), nullptr);
    Enter(left);
    const UINativeAdView* tall = Shown(TypeInGameNativeAds::NATIVE_00_01);
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(Shown(TypeInGameNativeAds::NATIVE_00_10_01_11), nullptr);
    EXPECT_EQ(tall->transform()->position(), engine::Vec3(-7.5f, 0, 0));
    EXPECT_TRUE(tall->HasAd());
    Enter(right);
    const UINativeAdView* wide = Shown(TypeInGameNativeAds::NATIVE_00_10_01_11);
    ASSERT_NE(wide, nullptr);
    // Changing to the other shape must hide the view that was showing, so the two never stand in
    // the level together.
    EXPECT_EQ(Shown(TypeInGameNativeAds::NATIVE_00_01), nullptr);
    EXPECT_EQ(wide->transform()->position(), engine::Vec3(10, 3, 0));
    Enter(low);
    ASSERT_NE(Shown(TypeInGameNativeAds::NATIVE_00_01), nullptr);
    EXPECT_EQ(Shown(TypeInGameNativeAds::NATIVE_00_01)->transform()->position(), engine::Vec3(7.5f, -3, 0));
    display->TurnOnOff(false);
    EXPECT_EQ(Shown(TypeInGameNativeAds::NATIVE_00_01), nullptr);
}

TEST_F(InGameNativeTest, SlotsOfTheTallShapeOnlyNeverShowTheWideView) {
    level->lstNativeAdsSlot = {{1, {-7.5f, 0}}, {1, {7.5f, 0}}};
    Announce(StatusLoadLevel::START);
    // The rooms include one at (0, 0), equally far from both slots, and one at (30, 30), far from
    // either. The tall view must show in both cases: a tie or a long distance is no reason to show
    // nothing.
    for (engine::Vec2 at : {engine::Vec2{-10, 5}, {0, 0}, {10, -5}, {30, 30}}) {
        Enter(RoomAt(at));
        EXPECT_NE(Shown(TypeInGameNativeAds::NATIVE_00_01), nullptr);
        EXPECT_EQ(Shown(TypeInGameNativeAds::NATIVE_00_10_01_11), nullptr);
    }
    // The next level has no slots: nothing shows wherever the hero goes.
    level->lstNativeAdsSlot.clear();
    Announce(StatusLoadLevel::START);
    Enter(RoomAt({0, 0}));
    EXPECT_EQ(Shown(TypeInGameNativeAds::NATIVE_00_01), nullptr);
}

namespace {
// The in-level display drawn by a camera on the software renderer (no pixels filled), the level's
// opening preparing what the camera draws as the play controller's opening does.
class InGameNativeDrawnTest : public InGameNativeTest {
  protected:
    void SetUp() override {
        InGameNativeTest::SetUp();
        // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
        // without a screen or with the camera still null.
        ASSERT_TRUE(screen.Open(540, 960)) << SDL_GetError();
        engine::GameObject* go = engine::GameObject::Create("Camera");
        // The level lies at z 0, so the camera stands back along z to have it in view.
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        camera->orthographicSize = 8;
        // The display asked for a level's worth ahead when it started: loaded by the next opening.
        Step(4);
    }
    void TearDown() override {
        InGameNativeTest::TearDown();
        // The screen closes last, after the base teardown, in the reverse of the order in which
        // SetUp made them.
        screen.Close();
    }
    // Plays a whole level opening: start, preparing the creatives at each framing, end, then the
    // hero entering the room. The test must set room first, as Enter sends it along with the
    // event.
    void Open() {
        Announce(StatusLoadLevel::START);
        // The callback captures a handle and not the raw pointer, so it skips its work if the
        // display is gone by the time it is called.
        engine::Handle<NativeAdInGameDisplay> shown(display);
        // These are the two camera sizes the refresh test switches between. Art is prepared for
        // the size it is drawn at, so a framing left out here could cost raster work during the
        // level.
        for (float size : {8.0f, 5.5f})
            engine::WorldRenderer::Warm(*camera, size, [shown](const engine::RenderView& view) {
                if (NativeAdInGameDisplay* d = shown.Get()) d->PrepareCreatives(view);
            });
        Announce(StatusLoadLevel::END);
        Enter(room);
    }
    // Frames over `seconds` that rasterized art or uploaded a texture.
    int FramesMaking(float seconds) {
        // Counts frames at 60 per second, so 20 seconds are 1200 frames. A frame counts once
        // however much it made. The upload counter is a running total and needs the value from
        // before the frame, while the raster counter covers just the current frame.
        int making = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            const uint64_t before = engine::Texture::uploads();
            Frames(1);
            making += engine::Texture::uploads() > before || engine::ArtCache::rasterizedThisFrame() > 0;
        }
        return making;
    }
    const UINativeAdView* Tall() const { return Shown(TypeInGameNativeAds::NATIVE_00_01); }
    testing_support::DrawnScreen screen;
    engine::Camera* camera = nullptr;
    ::Room* room = nullptr;
};
}  // namespace

// Each refresh brings a creative with new pictures and texts: the opening prepared them all, at every
// size it drew the level, so the refreshes draw from what is there. A creative counts as shown when it
// shows, not when it is taken ahead.
TEST_F(InGameNativeDrawnTest, RefreshesDuringTheLevelMakeNoRasterAndNoUploadAfterTheOpening) {
    level->lstNativeAdsSlot = {{1, {0, 0}}};
    room = RoomAt({0, 0});
    Open();
    ASSERT_NE(Tall(), nullptr);
    ASSERT_TRUE(Tall()->HasAd());
    ASSERT_GE(display->prepared.size(), 4u) << "the opening took several creatives ahead";
    // Taking a creative ahead must not count as an impression. Only the one on screen, checked
    // next, has been recorded.
    for (const auto& ad : display->prepared) EXPECT_FALSE(ad->impressionRecorded());
    EXPECT_TRUE(Tall()->nativeAd->impressionRecorded());
    Frames(2);  // the first frames draw what the opening prepared onto the screen
    std::vector<std::shared_ptr<sdk::NativeAd>> seen{Tall()->nativeAd};
    // The number is taken before the loop because each refresh uses up one prepared creative;
    // reading the size in the loop condition would end it early.
    const size_t refreshes = display->prepared.size();
    for (size_t k = 0; k < refreshes; ++k) {
        // Even passes use 8 and odd ones 5.5, so refreshes are drawn at both sizes.
        camera->orthographicSize = k % 2 ? 5.5f : 8.0f;  // the framings the opening prepared
        // The extra tenth of a second puts the refresh inside the pass. A result of 0 means the
        // new pictures and texts were drawn without a single raster or upload.
        EXPECT_EQ(FramesMaking(UINativeAdView::REFRESH_SECONDS + 0.1f), 0) << "refresh " << k;
        ASSERT_TRUE(Tall()->HasAd());
        EXPECT_NE(Tall()->nativeAd, seen.back()) << "refresh " << k << " every twenty seconds";
        EXPECT_TRUE(Tall()->nativeAd->impressionRecorded());
        seen.push_back(Tall()->nativeAd);
    }
    // Out of prepared creatives: the last stays until the next opening, which takes more.
    EXPECT_EQ(FramesMaking(UINativeAdView::REFRESH_SECONDS + 1), 0);
    EXPECT_EQ(Tall()->nativeAd, seen.back());
    Open();
    EXPECT_FALSE(display->prepared.empty());
}

// A level's opening takes what is loaded then; the loaders keep a level's worth ahead, each handed out
// once, oldest first.
TEST_F(NativeAdsTest, LoadersKeepALevelsWorthAheadAndHandEachOutOnce) {
    StartNetwork();
    native->KeepAhead(NativeAdInGameDisplay::LEVEL_CREATIVES);
    // Loads take half a second each, so three seconds give both loaders time for several in a row.
    Step(3);
    size_t held = 0;
    for (const auto& f : native->nativeAds) held += f->ReadyCount();
    // The number asked for is the total over both loaders, not what each one holds.
    EXPECT_EQ(held, static_cast<size_t>(NativeAdInGameDisplay::LEVEL_CREATIVES));
    EXPECT_EQ(Loading(), 0) << "full loaders load no more";
    // Noted before anything is taken, to check below that the first one handed out is the one that
    // waited longest.
    const auto oldest = native->nativeAds[0]->AdNative();
    std::vector<std::shared_ptr<sdk::NativeAd>> taken;
    // Takes until the manager has nothing left; the first refusal ends the loop. No time passes
    // meanwhile, so no new load can slip in.
    for (std::shared_ptr<sdk::NativeAd> ad; native->TryGetNativeAd(ad);) taken.push_back(ad);
    ASSERT_EQ(taken.size(), held);
    EXPECT_EQ(taken.front(), oldest);
    // Compares each pair once, so an advertisement handed out twice is found wherever the two
    // copies stand.
    for (size_t i = 0; i < taken.size(); ++i)
        for (size_t j = i + 1; j < taken.size(); ++j) EXPECT_NE(taken[i], taken[j]);
    EXPECT_EQ(Loading(), 2) << "emptied loaders load again";
}

// A load failing after others were loaded ahead keeps those, and is retried as any failed load.
TEST_F(NativeAdsTest, AFailedLoadKeepsWhatWasLoadedAheadAndRetries) {
    native->nativeAdIds = {"unit-a"};
    StartNetwork();
    ASSERT_EQ(native->nativeAds[0]->ReadyCount(), 1u);
    // The failures begin only after one advertisement is held, so the two further loads asked for
    // next are the ones that fail.
    Knobs().adNetwork.native.loadFailureRate = 1;
    native->KeepAhead(3);
    Step(3);
    const auto& factory = native->nativeAds[0];
    EXPECT_GE(factory->Retry(), 1);
    // The one loaded earlier is still there: a failure must not empty what the loader holds.
    EXPECT_EQ(factory->ReadyCount(), 1u);
    Knobs().adNetwork.native.loadFailureRate = 0;
    // At most two failures fit in the three seconds before, so the wait still pending is 4 seconds
    // or less. With two loads of half a second after it, that makes about 5, well within eight.
    Step(8);
    EXPECT_EQ(factory->ReadyCount(), 3u);
    // A successful load puts the count back to zero, so the next failure would start again from
    // the shortest wait.
    EXPECT_EQ(factory->Retry(), 0);
}
