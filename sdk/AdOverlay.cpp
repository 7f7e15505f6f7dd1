/*
 * Builds one canvas that outlives scene changes, with a banner strip, a full-screen advertisement
 * and a consent dialog, and keeps it in step with ad state held elsewhere. The three build
 * functions create the widgets once and leave handles to the changing ones in the overlay. Refresh
 * then polls the banner, mediation, app-open and consent classes on each Update, switches the
 * panels on or off and rewrites texts only when the remembered shown values differ. Taps go the
 * other way, as static calls to those classes, and their effect appears at the next Refresh.
 */
#include "sdk/AdOverlay.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorArt.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/AdCreatives.h"
#include "sdk/AdMediation.h"
#include "sdk/AppOpenAd.h"
#include "sdk/BannerView.h"
#include "sdk/ConsentDialog.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
using namespace engine;

Handle<AdOverlay>& Slot() {
    static Handle<AdOverlay> slot;
    return slot;
}

// Draws a small square meant for slicing: with radius 48 the side is 104 and each border 50, so
// the corners keep their shape and only the 4 units between the borders stretch. The rectangle is
// inset by 1.5, half the edge width, to keep the stroke inside the art.
std::shared_ptr<Sprite> Rounded(Color fill, Color edge, float radius) {
    auto art = std::make_shared<VectorArt>();
    float s = radius * 2 + 8;
    art->size = {s, s};
    for (float& b : art->border) b = radius + 2;
    art->AddRoundedRect({1.5f, 1.5f, s - 3, s - 3}, radius, Paint::Solid(fill), Paint::Solid(edge), 3);
    return Sprite::FromArt(art);
}

// The pivot is the centre, so pos places the middle of the box relative to the anchor: anchor
// {0.5, 1} with y -220 puts it 220 below the parent's top edge.
RectTransform* Box(const char* name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->Place(anchor, {0.5f, 0.5f}, pos, size);
    return rt;
}

Image* Fill(RectTransform* rt, std::shared_ptr<Sprite> sprite, Color c) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = std::move(sprite);
    // Tests img->sprite because the parameter has been moved from by now. Without a sprite the
    // image is a flat colour of type SIMPLE, and it keeps that type when a refresh later assigns
    // an icon, so icons are not sliced.
    img->type = img->sprite ? Image::Type::SLICED : Image::Type::SIMPLE;
    img->color = c;
    return img;
}

Text* Label(RectTransform* rt, const std::string& s, float size, Color c, bool bold = true) {
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->fontSize = size;
    t->color = c;
    t->alignment = TextAnchor::MIDDLE_CENTER;
    t->font = bold ? Font::Bold() : Font::Default();
    // A label must not catch the tap meant for the button or card beneath it.
    t->raycastTarget = false;
    return t;
}

// Corner radius and text follow the size: a 640x130 button gets radius 39 and font size 54.6. As
// onClick is a plain function pointer, a handler must be a lambda without captures.
Button* ButtonAt(Transform* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* text,
                 Color fill, void (*onClick)()) {
    RectTransform* rt = Box(name, parent, anchor, pos, size);
    Fill(rt, Rounded(fill, Color(1, 1, 1, 0.35f), std::min(size.x, size.y) * 0.3f), Color::White());
    auto* button = rt->gameObject()->AddComponent<Button>();
    RectTransform* label = Box("Label", rt, {0.5f, 0.5f}, {}, size);
    Label(label, text, size.y * 0.42f, Color::White());
    button->onClick.AddListener(onClick);
    return button;
}

const Color ink = Color::FromHex("0B0E1A");
const Color card = Color::FromHex("1E2547");
const Color edge = Color::FromHex("4A5694");
const Color light = Color::FromHex("F4F6FF");
const Color muted = Color::FromHex("9AA5D1");
const Color gold = Color::FromHex("E9A23B");

void BuildAd(AdOverlay& overlay, RectTransform* canvas) {
    RectTransform* panel = Box("Advertisement", canvas, {0.5f, 0.5f}, {}, {});
    panel->Stretch();
    Fill(panel, nullptr, ink.WithAlpha(0.97f));
    overlay.adPanel = Handle<GameObject>(panel->gameObject());
    Label(Box("Title", panel, {0.5f, 1}, {0, -220}, {1000, 110}), "Advertisement", 84, light);
    RectTransform* creative = Box("Creative", panel, {0.5f, 0.5f}, {0, 20}, {860, 860});
    Fill(creative, Rounded(card, edge, 48), Color::White());
    auto* click = creative->gameObject()->AddComponent<Button>();
    click->onClick.AddListener([] { AdMediation::ClickAd(); });
    overlay.txtKind =
        Handle<Text>(Label(Box("Kind", creative, {0.5f, 0.5f}, {0, 350}, {800, 70}), "", 40, gold));
    // The campaign: icon, name, pitch and its button, as the network's full-screen creatives show them.
    overlay.adIcon = Handle<Image>(
        Fill(Box("Icon", creative, {0.5f, 0.5f}, {0, 160}, {260, 260}), nullptr, Color::White()));
    overlay.adHeadline =
        Handle<Text>(Label(Box("Headline", creative, {0.5f, 0.5f}, {0, -30}, {800, 90}), "", 68, light));
    overlay.adBody =
        Handle<Text>(Label(Box("Body", creative, {0.5f, 0.5f}, {0, -150}, {740, 130}), "", 38, muted, false));
    RectTransform* cta = Box("CallToAction", creative, {0.5f, 0.5f}, {0, -320}, {460, 120});
    // The art is white because the image colour tints it: ShowCreative sets that colour to the
    // campaign's primary without drawing new art.
    overlay.adCtaFill = Handle<Image>(Fill(cta, Rounded(Color::White(), Color::White(), 36), Color::White()));
    overlay.adCta =
        Handle<Text>(Label(Box("Label", cta, {0.5f, 0.5f}, {}, {440, 110}), "", 50, Color::White()));
    overlay.txtCountdown =
        Handle<Text>(Label(Box("Countdown", panel, {0.5f, 0}, {0, 260}, {1000, 90}), "", 56, light));
    // One button closes either source of advertisement, so it calls both; AppOpenAd::CloseCurrent
    // returns at once when no app-open advertisement is on screen.
    ButtonAt(panel, "Close", {1, 1}, {-80, -80}, {120, 120}, "X", Color::FromHex("3A4270"), [] {
        AdMediation::CloseAd();
        AppOpenAd::CloseCurrent();
    });
}

void BuildBanner(AdOverlay& overlay, RectTransform* canvas) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Banner", canvas)->transform());
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetAnchoredPosition({0, 0});
    // A starting height only: shownBannerHeight begins at -1, so the first visible banner sets the
    // real one.
    rt->SetSizeDelta({0, 150});
    Fill(rt, nullptr, Color::FromHex("FFFFFF"));
    auto* rule = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Rule", rt)->transform());
    rule->SetAnchors({0, 1}, {1, 1});
    rule->SetPivot({0.5f, 1});
    rule->SetSizeDelta({0, 3});
    Fill(rule, nullptr, Color::FromHex("D5D8E0"));
    // Laid out on the creative's height; Refresh scales the content to the banner's real height.
    RectTransform* content = Box("Content", rt, {0.5f, 0.5f}, {}, {1080, AdOverlay::BANNER_DESIGN_HEIGHT});
    overlay.bannerContent = Handle<RectTransform>(content);
    RectTransform* icon = Box("Icon", content, {0, 0.5f}, {95, 0}, {122, 122});
    overlay.bannerIcon = Handle<Image>(Fill(icon, nullptr, Color::White()));
    RectTransform* badge = Box("AdBadge", content, {0, 1}, {185, -30}, {50, 32});
    Fill(badge, Rounded(gold, gold, 8), Color::White());
    Label(Box("Label", badge, {0.5f, 0.5f}, {}, {50, 32}), "Ad", 24, Color::White());
    Text* headline =
        Label(Box("Headline", content, {0, 1}, {440, -34}, {500, 50}), "", 40, Color::FromHex("1F2330"));
    headline->alignment = TextAnchor::MIDDLE_LEFT;
    // Replaces the placement from Box with a left-edge pivot, so the text starts at x 222 whatever
    // its length, 12 to the right of the badge, which ends at 185 + 25 = 210.
    static_cast<RectTransform*>(headline->transform())->Place({0, 1}, {0, 0.5f}, {222, -32}, {520, 50});
    overlay.bannerHeadline = Handle<Text>(headline);
    Text* body = Label(Box("Body", content, {0, 0}, {}, {}), "", 28, Color::FromHex("5A6070"), false);
    body->alignment = TextAnchor::UPPER_LEFT;
    static_cast<RectTransform*>(body->transform())->Place({0, 0.5f}, {0, 1}, {170, 22}, {570, 90});
    overlay.bannerBody = Handle<Text>(body);
    RectTransform* cta = Box("CallToAction", content, {1, 0.5f}, {-160, 0}, {260, 96});
    overlay.bannerCtaFill =
        Handle<Image>(Fill(cta, Rounded(Color::White(), Color::White(), 28), Color::White()));
    overlay.bannerCta =
        Handle<Text>(Label(Box("Label", cta, {0.5f, 0.5f}, {}, {250, 90}), "", 38, Color::White()));
    // The collapsible banner's own control, as the network draws it.
    Label(Box("Collapse", content, {1, 1}, {-22, -20}, {40, 40}), "v", 28, Color::FromHex("8A90A0"), false);
    overlay.bannerPanel = Handle<GameObject>(rt->gameObject());
}

void BuildConsent(AdOverlay& overlay, RectTransform* canvas) {
    RectTransform* panel = Box("Consent", canvas, {0.5f, 0.5f}, {}, {});
    panel->Stretch();
    Fill(panel, nullptr, Color(0, 0, 0, 0.72f));
    overlay.consentPanel = Handle<GameObject>(panel->gameObject());
    // On a 1920 high canvas the dialog spans y 460 to 1460. The two buttons are children of the
    // panel, not of this box, and line up only because both share one centre, so moving the dialog
    // does not carry them along.
    RectTransform* dialog = Box("Dialog", panel, {0.5f, 0.5f}, {0, 0}, {940, 1000});
    Fill(dialog, Rounded(card, edge, 44), Color::White());
    overlay.txtConsentTitle =
        Handle<Text>(Label(Box("Title", dialog, {0.5f, 1}, {0, -110}, {860, 100}), "", 58, light));
    Label(Box("Body", dialog, {0.5f, 1}, {0, -330}, {820, 300}),
          "We and our partners use data from this device to show advertisements and measure them. "
          "You can change your choice later in the settings.",
          38, muted, false);
    // Accept at canvas (540, 1150) and decline at (540, 1330) from the top left.
    ButtonAt(panel, "Accept", {0.5f, 0.5f}, {0, -190}, {640, 130}, "Accept", gold,
             [] { ConsentDialog::Accept(); });
    ButtonAt(panel, "Decline", {0.5f, 0.5f}, {0, -370}, {640, 130}, "Decline", Color::FromHex("3A4270"),
             [] { ConsentDialog::Decline(); });
}
}  // namespace

// Null until Ensure has run; this call builds nothing.
AdOverlay* AdOverlay::Current() { return Slot().Get(); }

AdOverlay* AdOverlay::Ensure() {
    if (AdOverlay* existing = Slot().Get()) return existing;
    GameObject* root = GameObject::Create<RectTransform>("SdkOverlay");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    if (SortingLayer::Exists("Overlay")) canvas->SetSortingLayerName("Overlay");
    root->AddComponent<GraphicRaycaster>();
    canvas->UpdateRootLayout();
    DontDestroyOnLoad(root);
    auto* overlay = root->AddComponent<AdOverlay>();
    auto* rt = static_cast<RectTransform*>(root->transform());
    // The panels are siblings created from back to front: with later siblings drawn on top, the
    // advertisement covers the banner and the consent dialog covers both.
    BuildBanner(*overlay, rt);
    BuildAd(*overlay, rt);
    BuildConsent(*overlay, rt);
    Slot() = Handle<AdOverlay>(overlay);
    // Without this pass the panels would stay as built until the first Update, even those with
    // nothing to show.
    overlay->Refresh();
    return overlay;
}

void AdOverlay::Update() { Refresh(); }

void AdOverlay::RefreshBanner() {
    const BannerView* banner = BannerView::VisibleBanner();
    GameObject* panel = bannerPanel.Get();
    if (!panel) return;
    panel->SetActive(banner != nullptr);
    if (!banner) return;
    const int height = BannerCanvasHeight(*banner);
    if (height != shownBannerHeight) {
        static_cast<RectTransform*>(panel->transform())->SetSizeDelta({0, static_cast<float>(height)});
        // The content is scaled as a whole, not laid out again: a strip height of 168 against the
        // design height of 162 gives a factor of about 1.04.
        const float k = static_cast<float>(height) / BANNER_DESIGN_HEIGHT;
        if (RectTransform* c = bannerContent.Get()) c->SetLocalScale({k, k, 1});
        shownBannerHeight = height;
    }
    const AdCreative* creative = banner->Creative();
    // Compared by address, so a creative must stay at the same place and unchanged while it is
    // shown.
    if (creative == shownCreative) return;
    shownCreative = creative;
    if (!creative) return;
    if (Image* i = bannerIcon.Get()) i->sprite = AdCreatives::Icon(*creative);
    if (Text* t = bannerHeadline.Get()) t->SetText(creative->headline);
    if (Text* t = bannerBody.Get()) t->SetText(creative->body);
    if (Text* t = bannerCta.Get()) t->SetText(creative->callToAction);
    if (Image* i = bannerCtaFill.Get()) i->color = creative->primary;
}

// No ad network here: the card says what it stands for instead of showing a made-up game.
void AdOverlay::ShowCard() {
    // Only the texts change; the icon and the button colour stay from the ShowCreative call that
    // Refresh makes just before.
    if (Text* t = adHeadline.Get()) t->SetText("Rewarded video stand-in");
    if (Text* t = adBody.Get())
        t->SetText("No ad network runs here: this card stands for the video, the reward is the same.");
    if (Text* t = adCta.Get()) t->SetText("OK");
}

void AdOverlay::ShowCreative(const AdCreative& creative) {
    if (Image* i = adIcon.Get()) i->sprite = AdCreatives::Icon(creative);
    if (Text* t = adHeadline.Get()) t->SetText(creative.headline);
    if (Text* t = adBody.Get()) t->SetText(creative.body);
    if (Text* t = adCta.Get()) t->SetText(creative.callToAction);
    if (Image* i = adCtaFill.Get()) i->color = creative.primary;
}

// Multiplies before dividing to keep integer precision: 320x50 gives 50 * 1080 / 320 = 168, with
// the fraction dropped. A width of zero or less counts as 1, which avoids a division by zero.
int AdOverlay::BannerCanvasHeight(const BannerView& banner) {
    return banner.size().height * 1080 / std::max(1, banner.size().width);
}

// Mediation goes first: an app-open advertisement is drawn only when mediation has none on screen.
void AdOverlay::Refresh() {
    const FullScreenAd* ad = AdMediation::CurrentAd() ? AdMediation::CurrentAd() : AppOpenAd::CurrentAd();
    const bool consent = ConsentDialog::IsOpen();
    RefreshBanner();
    // 0 is kept for "no advertisement", so the formats are shifted up by one and a format with the
    // value 0 still differs from it.
    const int state = ad ? 1 + static_cast<int>(ad->format()) : 0;
    const int seconds = ad ? ad->RemainingSeconds() : -1;
    if (GameObject* p = adPanel.Get()) p->SetActive(ad != nullptr);
    if (GameObject* p = consentPanel.Get()) p->SetActive(consent);
    // -1 stands for a closed dialog, so opening it again, even with the same kind, writes the
    // title afresh.
    const int consentKind = consent ? static_cast<int>(ConsentDialog::kind()) : -1;
    if (consent && consentKind != shownConsentKind) {
        if (Text* t = txtConsentTitle.Get())
            t->SetText(ConsentDialog::kind() == ConsentDialog::Kind::CONSENT ? "Your privacy choices"
                                                                             : "Privacy options");
    }
    shownConsentKind = consentKind;
    if (!ad) {
        shownState = 0;  // the next advertisement, even of the same kind and placement, is drawn anew
        return;
    }
    if (state == shownState && seconds == shownSeconds && ad->placement() == shownPlacement) return;
    if (state != shownState || ad->placement() != shownPlacement) {
        shownPlacement = ad->placement();
        // Takes the creatives in turn: with three of them, successive advertisements use 0, 1, 2,
        // 0. The counter moves only when a new advertisement is detected, not on countdown ticks,
        // and the list must not be empty.
        ShowCreative(AdCreatives::All()[static_cast<size_t>(adsShown++) % AdCreatives::All().size()]);
        if (ad->IsRewarded() && Sdk::Config().RewardedCardOnly()) ShowCard();
        if (Text* t = txtKind.Get())
            t->SetText(ad->IsRewarded()                                 ? "REWARDED VIDEO"
                       : ad->format() == FullScreenAd::Format::APP_OPEN ? "APP OPEN"
                                                                        : "INTERSTITIAL");
    }
    if (Text* t = txtCountdown.Get()) {
        // With 5 seconds left a rewarded advertisement reads "Reward in 5" and the other formats
        // "Closes in 5". At 0 the rewarded wording depends on whether the reward has been granted.
        if (ad->IsRewarded() && seconds > 0)
            t->SetText("Reward in " + std::to_string(seconds));
        else if (ad->IsRewarded() && AdMediation::CurrentRewardGranted())
            t->SetText("Reward granted - close the ad");
        else
            t->SetText(seconds > 0 ? "Closes in " + std::to_string(seconds) : "Tap X to close");
        if (ad->IsRewarded() && seconds == 0 && !AdMediation::CurrentRewardGranted())
            t->SetText("Tap X to close");
    }
    shownState = state;
    shownSeconds = seconds;
}

}  // namespace sdk
