/*
 * Puts advertisements, the consent dialog and banners on the overlay and checks what a player
 * would see and reach, with no window open. The fixture draws into a memory surface and hands SDL
 * events straight to the input layer; the tests then read the overlay's panels, texts and single
 * pixels. Time moves with the frames the tests run, so the order matters: load, run frames, show,
 * run frames, and then look at the overlay. Pixels can be read once the UI has been drawn.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "sdk/AdGallery.h"
#include "sdk/AdMediation.h"
#include "sdk/AdOverlay.h"
#include "sdk/BannerView.h"
#include "sdk/ConsentDialog.h"
#include "sdk/ConsentInformation.h"
#include "sdk/MobileAds.h"
#include "tests/sdk/SdkTest.h"

using sdk::AdMediation;
using sdk::AdOverlay;
using sdk::ConsentDialog;

namespace {
// Something of the game beneath the overlay that listens for the back key.
class BackKeyEar : public engine::Behaviour {
  public:
    // The back key test sets it to zero right before a press, so it counts that press alone
    // although one ear serves the whole table.
    int heard = 0;
    void Update() override {
        // BackKey() sends the scancode SDL_SCANCODE_AC_BACK while this asks for ESCAPE, so a press
        // is heard here through the input layer treating the two as one key.
        if (engine::Input::GetKeyDown(engine::KeyCode::ESCAPE)) ++heard;
    }
};

// The overlay drawn on a 1080x1920 software screen, taps fed as mouse events (SDL y down).
class AdOverlayTest : public SdkTest {
  protected:
    void SetUp() override {
        SdkTest::SetUp();
        sdk::Sdk::Init({7, false, true, true});
        sdk::Sdk::Reset();
        // With no latency a start-up or a load is through within the two frames the tests give it.
        // The knobs are set before InitializeSdk below, so that start-up already runs with them.
        // The rewarded countdown of 4 is what the waits of 4 and 4.5 seconds further down are
        // measured against.
        Knobs().mediation.initLatency = 0;
        Knobs().mediation.interstitial.loadLatency = 0;
        Knobs().mediation.rewarded.loadLatency = 0;
        Knobs().mediation.rewarded.countdown = 4;
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        engine::Graphics::SetRenderer(renderer);
        engine::Screen::SetSize(1080, 1920, 1);
        engine::InputSystem::ResetState();
        engine::InputSystem::Install();
        // The SDK's clock is moved from the frame loop: each frame adds 1/60 of a second before
        // the game's own work. Loads and countdowns therefore go on during Frames() and stand
        // still between calls.
        engine::Runtime::AddHook(engine::FramePhase::PRE_FRAME, [] { sdk::Tick(1.0f / 60); });
        AdMediation::SetSdkKey("key");
        AdMediation::InitializeSdk();
        Frames(2);
    }
    void TearDown() override {
        // Taken down from the top: the runtime first, while the art and the renderer still exist,
        // then the cache, since SDL destroys a renderer's textures along with it. The surface goes
        // last because the software renderer draws into it.
        engine::Runtime::Reset();
        engine::InputSystem::ResetState();
        engine::ArtCache::Clear();
        engine::Graphics::SetRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        SdkTest::TearDown();
    }
    // Goes to the input layer directly and not through SDL's event queue. It runs no frame, so
    // nothing reacts until the caller steps one.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        engine::Input::HandleEvent(e);
    }
    // Press and release get a frame each, so the UI sees the button go down before it comes up, as
    // with a real finger.
    void Tap(int x, int y) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frames(1);
    }
    // Draws the UI; with PARAPET_SHOTS set, also writes it there for a look.
    void Draw(const char* name) {
        // The order counts: layout places the elements, rendering collects them in the batch, and
        // the flush hands them to the renderer. Without the flush, pixels read afterwards could
        // lack part of the UI. The clear colour is a known backdrop that the pixel checks tell
        // apart from an overlay.
        engine::Graphics::BeginFrame();
        SDL_SetRenderDrawColor(renderer, 40, 60, 100, 255);
        SDL_RenderClear(renderer);
        engine::UIRenderer::Layout();
        engine::UIRenderer::Render();
        engine::Graphics::batch().Flush();
        if (const char* dir = std::getenv("PARAPET_SHOTS"))
            IMG_SavePNG(surface, (std::string(dir) + "/" + name + ".png").c_str());
    }
    // Reads what the last Draw() left. ARGB8888 packs alpha, red, green and blue from the top byte
    // down, so the backdrop comes back as 0xFF283C64 and splits into 40, 60 and 100; the casts to
    // Uint8 cut off the higher bytes. Alpha is not taken from the picture but set to 255.
    SDL_Color Pixel(int x, int y) {
        Uint32 v = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &v, 4);
        return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
    }
    // The release belongs to the press: the table test sends the key five times within one
    // fixture, and a key left down would not go down again.
    void BackKey() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        engine::Input::HandleEvent(e);
        Frames(1);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        engine::Input::HandleEvent(e);
        Frames(1);
    }
    // Whether a text shown on the overlay holds the fragment.
    static bool Drawn(const std::string& fragment) {
        // The children include texts of panels that are switched off, so each text is checked for
        // being active; otherwise words on a hidden consent panel would count as drawn. An overlay
        // must exist, as Current() is used unchecked.
        for (const engine::Text* t :
             AdOverlay::Current()->gameObject()->GetComponentsInChildren<engine::Text>())
            if (t->gameObject()->activeInHierarchy() && t->text().find(fragment) != std::string::npos)
                return true;
        return false;
    }
    const std::string& Countdown() { return AdOverlay::Current()->txtCountdown->text(); }

    // Both are owned here: made in SetUp and released in TearDown.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};
}  // namespace

TEST_F(AdOverlayTest, InterstitialCoversTheScreenAndClosesFromItsButton) {
    AdMediation::LoadInterstitial("unit");
    Frames(2);
    bool hidden = false;
    // Connected before the advertisement is shown, so the event cannot pass unheard.
    AdMediation::Interstitial().OnAdHiddenEvent.Connect(
        [&](const std::string&, const AdMediation::AdInfo&) { hidden = true; });
    AdMediation::ShowInterstitial("unit", "game_win");
    Frames(2);
    ASSERT_NE(AdOverlay::Current(), nullptr);
    EXPECT_TRUE(AdOverlay::Current()->adPanel->activeSelf());
    EXPECT_FALSE(AdOverlay::Current()->consentPanel->activeSelf());
    EXPECT_FALSE(Drawn("game_win")) << "the placement is for the log, not the player";
    EXPECT_FALSE(Drawn("placement"));
    EXPECT_EQ(Countdown(), "Closes in 5");
    Draw("interstitial");
    SDL_Color c = Pixel(40, 1000);  // the dark cover, not the backdrop
    // The backdrop's channels add up to 200 (40 + 60 + 100), so a sum below 60 can only come from
    // something dark drawn over it.
    EXPECT_LT(c.r + c.g + c.b, 60);
    // The X sits near the top right corner. It closes the interstitial here while the countdown
    // still reads 5; the back key, by contrast, has to wait for the countdown, as the last test
    // shows.
    Tap(1000, 80);
    EXPECT_EQ(AdMediation::CurrentAd(), nullptr);
    EXPECT_TRUE(hidden);
    // Closing switches the panel off but keeps the overlay, which is why Current() can still be
    // used here.
    EXPECT_FALSE(AdOverlay::Current()->adPanel->activeSelf());
}

// Each advertisement is drawn anew, also when one of the same kind follows another; its placement goes to
// the log and never on the screen.
TEST_F(AdOverlayTest, EachAdvertisementIsDrawnAnewAndItsPlacementOnlyLogged) {
    // Empty at first, so the first round asks merely for some headline and the second for one that
    // differs from the first.
    std::string lastHeadline;
    for (const char* placement : {"game_start", "game_win"}) {
        engine::LogCapture log;
        AdMediation::LoadInterstitial("unit");
        Frames(2);
        AdMediation::ShowInterstitial("unit", placement);
        Frames(2);
        EXPECT_NE(AdOverlay::Current()->adHeadline->text(), lastHeadline);
        lastHeadline = AdOverlay::Current()->adHeadline->text();
        EXPECT_FALSE(Drawn(placement));
        EXPECT_TRUE(log.Contains(std::string("INTER on screen, placement: ") + placement));
        // Closes the advertisement, so that the next round loads and shows with the screen free.
        Tap(1000, 80);
        Frames(2);
    }
}

TEST_F(AdOverlayTest, RewardedCountdownTellsWhenTheRewardIsEarned) {
    AdMediation::LoadRewardedAd("unit");
    Frames(2);
    AdMediation::ShowRewardedAd("unit", "Victory");
    Frames(2);
    // Two frames, about 0.03 s, have already gone by, yet the text still says 4: the remaining
    // 3.97 s are shown rounded up to whole seconds.
    EXPECT_EQ(Countdown(), "Reward in 4");
    Draw("rewarded");
    // Together with the two frames before, this takes the countdown past its 4 seconds. The
    // advertisement stays up after the reward is earned and goes away with the tap.
    Step(4);
    EXPECT_EQ(Countdown(), "Reward granted - close the ad");
    Tap(1000, 80);
    EXPECT_EQ(AdMediation::CurrentAd(), nullptr);
}

// Rewarded cards only: the card says what it stands for rather than showing a made-up game.
TEST_F(AdOverlayTest, RewardedCardSaysWhatItStandsFor) {
    for (bool card : {false, true}) {
        SCOPED_TRACE(card);
        // The mode changes between two advertisements of one running SDK, so it has to be taken up
        // anew for an advertisement and not once at start-up.
        Knobs().adStandIns = card ? sdk::SdkConfig::AD_STAND_INS_CARD : sdk::SdkConfig::AD_STAND_INS_FULL;
        AdMediation::LoadRewardedAd("unit");
        Frames(2);
        AdMediation::ShowRewardedAd("unit", "Victory");
        Frames(2);
        const std::string headline = AdOverlay::Current()->adHeadline->text();
        // Compared with the flag, so both directions are checked: the card must carry this
        // headline, and the full advertisement must carry another.
        EXPECT_EQ(headline == "Rewarded video stand-in", card) << headline;
        if (card) Draw("rewarded-card");
        Tap(1000, 80);
        Frames(2);
    }
}

TEST_F(AdOverlayTest, ConsentDialogAnswersFromItsButtons) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        // Empty until the callback runs, which keeps a dialog that never answered apart from one
        // that answered no.
        std::optional<bool> answer;
        ConsentDialog::Open(ConsentDialog::Kind::CONSENT, [&](bool a) { answer = a; });
        Frames(2);
        ASSERT_TRUE(AdOverlay::Current()->consentPanel->activeSelf());
        EXPECT_EQ(AdOverlay::Current()->txtConsentTitle->text(), "Your privacy choices");
        if (accept) Draw("consent");
        // Both buttons are centred at x 540; the upper one, at 1150, accepts and the lower one, at
        // 1330, declines.
        Tap(540, accept ? 1150 : 1330);
        EXPECT_EQ(answer, accept);
        EXPECT_FALSE(AdOverlay::Current()->consentPanel->activeSelf());
    }
}

TEST_F(AdOverlayTest, VisibleBannerHasAPlaceholderOfItsSizeAtTheBottom) {
    // The banner comes from the ad network, whose latencies are separate from the mediation ones
    // that SetUp has cleared.
    Knobs().adNetwork.initLatency = 0;
    Knobs().adNetwork.loadLatency = 0;
    sdk::MobileAds::SetRaiseAdEventsOnMainThread(true);
    sdk::MobileAds::Initialize(nullptr);
    Frames(2);
    auto banner = sdk::BannerView::Create("banner", sdk::BannerView::AdSize::AnchoredAdaptive(540));
    banner->LoadAd({});
    Frames(3);
    ASSERT_NE(AdOverlay::Current(), nullptr);
    EXPECT_TRUE(AdOverlay::Current()->bannerPanel->activeSelf());
    Draw("banner");
    // The two points bound the banner's height: 20 pixels above the bottom edge the light
    // placeholder must show, and 200 pixels above it the backdrop, whose red is 40. Sampling at x
    // 20 also shows that the placeholder reaches close to the left edge.
    SDL_Color inside = Pixel(20, 1920 - 20), above = Pixel(20, 1920 - 200);
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(above.r, 100);
    banner->Hide();
    Frames(1);
    EXPECT_FALSE(AdOverlay::Current()->bannerPanel->activeSelf());
}

TEST_F(AdOverlayTest, GalleryScenesPutEachOverlayOnScreen) {
    sdk::AdGallery::Register();
    struct Case {
        const char* scene;
        bool ad, consent;
        const char* kind;
    };
    for (const Case& c :
         {Case{"ads", true, false, "INTERSTITIAL"}, Case{"ads_rewarded", true, false, "REWARDED VIDEO"},
          Case{"ads_consent", false, true, ""}}) {
        SCOPED_TRACE(c.scene);
        // Clears what the scene before has opened, or its panel would still be up in the next
        // case. On the first round nothing is open, so both calls have to cope with that.
        AdMediation::CloseAd();
        ConsentDialog::Decline();
        ASSERT_TRUE(engine::SceneManager::LoadScene(c.scene));
        Frames(3);
        ASSERT_NE(AdOverlay::Current(), nullptr);
        EXPECT_EQ(AdOverlay::Current()->adPanel->activeSelf(), c.ad);
        EXPECT_EQ(AdOverlay::Current()->consentPanel->activeSelf(), c.consent);
        if (c.ad) {
            EXPECT_EQ(AdOverlay::Current()->txtKind->text(), c.kind);
        }
    }
}

// What covers the screen takes the back key, so nothing of the game beneath reacts to it; an
// advertisement whose countdown is over closes on it as on its X, one still counting down stays.
TEST_F(AdOverlayTest, TheBackKeyStopsAtWhatCoversTheScreen) {
    struct Case {
        const char* cover;
        void (*open)();
        // Seconds between opening the cover and pressing the key; 0 skips the wait.
        float wait;
        // What is expected after the press: whether the game heard it, whether an advertisement is
        // still up, and whether the consent dialog is still open.
        bool heardBeneath, adAfter, consentAfter;
    };
    // One second leaves the rewarded countdown of 4 with three to go, so the advertisement stays;
    // 4.5 seconds is past it, so the key closes the advertisement. Even then the game must not
    // hear the press that closed it. The consent dialog stays open, since the back key is no
    // answer to it. The first row shows that the ear hears the key when nothing is in the way.
    const Case cases[] = {
        {"nothing", [] {}, 0, true, false, false},
        {"interstitial counting down", [] { AdMediation::ShowInterstitial("unit", "game_win"); }, 1, false,
         true, false},
        {"rewarded counting down", [] { AdMediation::ShowRewardedAd("unit", "Victory"); }, 1, false, true,
         false},
        {"rewarded with its reward earned", [] { AdMediation::ShowRewardedAd("unit", "Victory"); }, 4.5f,
         false, false, false},
        {"consent dialog", [] { ConsentDialog::Open(ConsentDialog::Kind::PRIVACY_OPTIONS, [](bool) {}); }, 1,
         false, false, true},
    };
    auto* ear = engine::GameObject::Create("Game")->AddComponent<BackKeyEar>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover);
        // Both kinds are loaded in every round, whichever one the row opens, so that the show call
        // finds its advertisement ready.
        AdMediation::LoadInterstitial("unit");
        AdMediation::LoadRewardedAd("unit");
        Frames(2);
        c.open();
        if (c.wait > 0) Step(c.wait);
        ear->heard = 0;
        BackKey();
        Frames(2);
        EXPECT_EQ(ear->heard, c.heardBeneath ? 1 : 0);
        EXPECT_EQ(AdMediation::CurrentAd() != nullptr, c.adAfter);
        EXPECT_EQ(ConsentDialog::IsOpen(), c.consentAfter);
        AdMediation::CloseAd();
        ConsentDialog::Decline();
        Frames(2);
    }
}
