/*
 * Builds the templates of the managers that live across scenes, with the canvases some of them
 * own. Cached() is the single way in: it returns the stored template, or runs a builder and hands
 * the result to Resources. Group() uses it to put several managers under one template as children,
 * and All() returns the templates in the order the start-up driver receives them. Canvas order
 * numbers run from -100 for the loading background through 500 for the currency overlay and 600
 * for notices to 1000 for the fade.
 */
#include "game/scenes/ManagerTemplates.h"

#include <functional>
#include <string>

#include "engine/io/Resources.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/meta/CollectionController.h"
#include "game/meta/CollectionSpark.h"
#include "game/meta/ItemListener.h"
#include "game/meta/ListenerManager.h"
#include "game/play/level/NativeAdInGameDisplay.h"
#include "game/presentation/sound/SoundCatalog.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/scenes/LoadingArt.h"
#include "game/scenes/SceneArt.h"
#include "game/screens/TextNotify.h"
#include "game/services/GDPRScript.h"
#include "game/services/GameAds.h"
#include "game/services/GameAttribution.h"
#include "game/services/GameMobileNotifications.h"
#include "game/services/GameServices.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/NativeAdManager.h"
#include "game/startup/SceneManagerLoad.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

// The name alone is the key: "TextNotify" is kept as "Managers/TextNotify", and a second call with
// that name returns the first template without running its builder. Resources takes ownership, so
// callers get a plain pointer they must not delete.
GameObject* Cached(const std::string& name, const std::function<void(GameObject*)>& build) {
    std::string path = "Managers/" + name;
    if (GameObject* t = engine::Resources::Load(path)) return t;
    auto tmpl = GameObject::CreateTemplate(name);
    build(tmpl.get());
    return engine::Resources::AddTemplate(path, std::move(tmpl));
}

using Builder = std::function<void(GameObject*)>;

template <class T>
void Plain(GameObject* go) {
    go->AddComponent<T>();
}

GameObject* SceneLoader() {
    return Cached("SceneManagerLoad", [](GameObject* go) {
        auto* loader = go->AddComponent<SceneManagerLoad>();
        RectTransform* bg = UIKit::ManagerCanvas("LoadBackground", go->transform(), -100);
        UIKit::AddImage(UIKit::Fill("Sky", bg), SceneArt::Sky())->envelopeAspect = true;
        UIKit::AddImage(UIKit::Rect("Castle", bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {900, 900}),
                        SceneArt::CastleView());
        loader->background = bg->gameObject();
        // On the background's own object, so that hiding the background alone releases its
        // pictures.
        bg->gameObject()->AddComponent<LoadingArt>();
        RectTransform* fadeCanvas = UIKit::ManagerCanvas("FadeCanvas", go->transform(), 1000);
        // Above the guides: a scene change covers everything.
        if (engine::SortingLayer::Exists("Overlay"))
            fadeCanvas->gameObject()->GetComponent<engine::Canvas>()->SetSortingLayerName("Overlay");
        engine::Image* fade =
            UIKit::AddImage(UIKit::Fill("Fade", fadeCanvas), nullptr, engine::Color(0, 0, 0, 0));
        loader->fade = fade;
    });
}

// Builds one currency pill; an id other than GEM gets the coin name and icon. With centres at -230
// and 230 and a width of 400, the two pills span -430 to -30 and 30 to 430, which fits the
// 1000-wide bar.
void Counter(RectTransform* bar, CollectionController* cc, ItemID id, float x) {
    RectTransform* pill = UIKit::Rect(id == ItemID::GEM ? "Gems" : "Coins", bar, {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {x, 0}, {400, 110});
    UIKit::AddImage(pill, UIKit::Panel(UIPalette::Night(), UIPalette::PanelDark(), UIPalette::Edge(), 50));
    RectTransform* icon = UIKit::Rect("Icon", pill, {0, 0.5f}, {0.5f, 0.5f}, {30, 4}, {130, 130});
    UIKit::AddImage(icon, UIKit::Icon(id == ItemID::GEM ? "icons/gem" : "icons/coin"));
    (id == ItemID::GEM ? cc->packItemGem : cc->packItem) = icon;
    RectTransform* amount = UIKit::Rect("Amount", pill, {0, 0}, {0, 0}, {}, {});
    // The icon is 130 wide around x = 30, so it reaches to 95; the left inset of 110 keeps the
    // number clear of it.
    amount->Stretch(110, 0, 30, 0);
    auto* listener = pill->gameObject()->AddComponent<ItemListener>();
    listener->itemID = id;
    listener->format = "#,##0";
    listener->txt_Amount =
        UIKit::Label(amount, "0", UIKit::BODY, UIPalette::Text(), engine::TextAnchor::MIDDLE_RIGHT);
}

// Wires the whole reward overlay: the dimmed backdrop, the currency bar, and the icon and spark
// used as prefabs. The controller must exist before the counters, since Counter() stores each
// icon's rectangle on it.
void BuildCollection(GameObject* go) {
    auto* cc = go->AddComponent<CollectionController>();
    RectTransform* canvas = UIKit::ManagerCanvas("CollectionCanvas", go->transform(), 500);
    cc->rectTransform = canvas;
    RectTransform* dim = UIKit::Fill("Dim", canvas);
    UIKit::AddImage(dim, nullptr, UIPalette::Dim());
    cc->backGround = dim->gameObject();
    RectTransform* bar = UIKit::Rect("CurrencyBar", canvas, {0.5f, 1}, {0.5f, 1}, {0, -30}, {1000, 130});
    cc->areaViewInfo = bar;
    // The bar hangs from its top edge and is 130 high, so at y = 260 its bottom lies 130 above the
    // canvas edge, while -30 puts it just inside.
    cc->posShow = {0, -30};
    cc->posHide = {0, 260};
    // Out of sight until a scene with the counters loads.
    bar->SetAnchoredPosition(cc->posHide);
    cc->speedMove = 1400;
    Counter(bar, cc, ItemID::COIN, -230);
    Counter(bar, cc, ItemID::GEM, 230);
    cc->coinAmount = bar;
    cc->fRandom = 70;
    RectTransform* item = UIKit::Rect("FlyingIcon", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {120, 120});
    auto* fly = item->gameObject()->AddComponent<CollectionItem>();
    fly->img = UIKit::AddImage(item, UIKit::Icon("icons/coin"));
    fly->timeTarget = 0.6f;
    fly->audioClip = SoundCatalog::Get("Coin");
    RectTransform* spark = UIKit::Rect("Spark", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {170, 170});
    UIKit::AddImage(spark, UIKit::Icon("ui/star"), engine::Color(1, 0.95f, 0.7f, 1));
    spark->gameObject()->AddComponent<CollectionSpark>();
    // The spark and the flying icon are patterns the overlay refers to, so both are left inactive
    // on the canvas.
    spark->gameObject()->SetActive(false);
    fly->parPref = spark->gameObject();
    item->gameObject()->SetActive(false);
    cc->collecItemPref = fly;
}

// The first level's opening finds its in-level creatives loaded too.
void BuildNativeAds(GameObject* go) {
    go->AddComponent<NativeAdManager>()->adsAhead = NativeAdInGameDisplay::LEVEL_CREATIVES;
}

void BuildNotice(GameObject* go) {
    auto* notify = go->AddComponent<TextNotify>();
    RectTransform* canvas = UIKit::ManagerCanvas("NoticeCanvas", go->transform(), 600);
    RectTransform* holder = UIKit::Rect("Anchor", canvas, {0.5f, 0.58f}, {0.5f, 0.5f}, {}, {1000, 10});
    RectTransform* label = UIKit::Rect("Notice", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 140});
    engine::Text* t = UIKit::Label(label, "", UIKit::HEADING, UIPalette::Gold());
    t->outlineWidth = 8;
    static_cast<RectTransform*>(t->transform())->Stretch();
    notify->txt_Notify = t;
    notify->hightMore = 260;
    notify->timeDisapear = 1.8f;
}

void BuildSound(GameObject* go) { SoundManager::Build(go, SoundCatalog::Get("Click")); }

// Managers that need nothing of each other's set-up come in one template, each on its own child: the
// driver takes a frame per template, so fewer templates open the game sooner.
GameObject* Group(const std::string& name, const std::vector<std::pair<std::string, Builder>>& members) {
    // Capturing members by reference works because Cached() runs the builder before it returns.
    // When the name is already stored, the list is ignored.
    return Cached(name, [&members](GameObject* go) {
        for (const auto& [memberName, build] : members)
            build(GameObject::Create(memberName, go->transform()));
    });
}

}  // namespace

// Keeps its own template under this name, separate from the child that BuildCollection() makes
// inside "ScreenManagers".
GameObject* ManagerTemplates::Collection() { return Cached("CollectionController", BuildCollection); }
GameObject* ManagerTemplates::Notice() { return Cached("TextNotify", BuildNotice); }

// Returns pointers that Resources owns. Children are created in list order, so moving a name
// within or between groups changes the order in which managers are created.
std::vector<GameObject*> ManagerTemplates::All() {
    return {
        // The listeners come first so the first login of the player record reaches the quests.
        Group("CoreManagers", {{"ListenerManager", Plain<ListenerManager>},
                               {"DataManager", Plain<DataManager>},
                               {"PoolManager", Plain<PoolManager>},
                               {"SoundManager", BuildSound}}),
        SceneLoader(),
        Group("ServiceManagers", {{"GameServices", Plain<GameServices>},
                                  {"GameAttribution", Plain<GameAttribution>},
                                  {"GameAds", Plain<GameAds>},
                                  {"MainThreadDispatcher", Plain<MainThreadDispatcher>},
                                  {"NativeAdManager", BuildNativeAds}}),
        // Consent runs once the advertisement manager has set up, since its answer starts it.
        Group("ScreenManagers", {{"GDPRScript", Plain<GDPRScript>},
                                 {"CollectionController", BuildCollection},
                                 {"TextNotify", BuildNotice},
                                 {"GameMobileNotifications", Plain<GameMobileNotifications>}}),
    };
}
