/*
 * Draws one bag slot and lets the player equip the weapon in it. Show sets the slot's whole state
 * from a stack: the icon, then either the in-use marker with its pulse or the use button.
 * UseWeapon later acts on the charBase that Show stored, so a slot does nothing until it has been
 * shown with a stack.
 */
#include "game/screens/BagView.h"

#include "engine/tween/Shortcuts.h"
#include "game/data/DataManager.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/actors/WeaponBase.h"
#include "game/play/level/GamePlayManager.h"
#include "game/screens/BagFrame.h"

BagView::BagView(const BagView& o)
    : engine::Behaviour(o),
      charStackView(o.charStackView),
      btn_Use(o.btn_Use),
      obj_Using(o.obj_Using),
      bagFrame(o.bagFrame) {}

HeroMain* BagView::Hero() const { return GamePlayManager::CurrentHero(); }

void BagView::Init(BagFrame* bagPanel) { bagFrame = bagPanel; }

void BagView::Awake() {
    if (engine::Button* b = btn_Use.Get())
        b->onClick.AddListener([self = engine::Handle<BagView>(this)] {
            if (BagView* v = self.Get()) v->UseWeapon();
        });
}

void BagView::OnDisable() { Pulse(false); }
void BagView::OnDestroy() { dotAnim.Kill(false); }

void BagView::Pulse(bool on) {
    engine::GameObject* marker = obj_Using.Get();
    if (!on || !marker) {
        dotAnim.Kill(false);
        return;
    }
    // Showing the same weapon again must not restart a pulse that is already running.
    if (dotAnim.IsPlaying()) return;
    // A killed pulse can stop part way, so the marker returns to full size before growing to 1.12
    // and back.
    marker->transform()->SetLocalScale({1, 1, 1});
    dotAnim = engine::DOScale(marker->transform(), 1.12f, 0.5f)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetEase(engine::Ease::InOutSine)
                  .SetUpdate(true);
}

void BagView::Show(const std::optional<CharStack>& itemStack) {
    model = itemStack;
    CharStackView* view = charStackView.Get();
    auto show = [](engine::Component* c, bool on) {
        if (c) c->gameObject()->SetActive(on);
    };
    // Slots are reused for other stacks, so marker and button are switched off first; the early
    // returns below then leave nothing over from the last stack.
    if (engine::GameObject* g = obj_Using.Get()) g->SetActive(false);
    show(btn_Use.Get(), false);
    if (!model) {
        show(view, false);
        charBase = nullptr;
        Pulse(false);
        return;
    }
    show(view, true);
    if (view) view->Show(*model);
    DataManager* dm = DataManager::Current();
    charBase = dm ? dm->GetCharByCharID(model->CharID()) : nullptr;
    const auto* weapon = dynamic_cast<const WeaponBase*>(charBase.Get());
    if (!weapon) {
        Pulse(false);
        return;
    }
    HeroMain* hero = Hero();
    const auto* inHand = hero && dm ? dm->GetDataByCharID<WeaponBase>(hero->WeaponID()) : nullptr;
    // Weapons are matched by skin and not by id, so two entries with the same skin both count as
    // in use.
    const bool using_ = inHand && inHand->SkinWeapon() == weapon->SkinWeapon();
    if (engine::GameObject* g = obj_Using.Get()) g->SetActive(using_);
    show(btn_Use.Get(), !using_);
    Pulse(using_);
}

void BagView::UseWeapon() {
    HeroMain* hero = Hero();
    CharBase* c = charBase.Get();
    if (!GamePlayManager::Current() || !hero || !c) return;
    // Changing weapons in the middle of an action is refused, and the bag stays open for another
    // try.
    if (hero->STTHero() != HeroMain::Status::IDLE) {
        PlayHooks::Notice("Wait for the hero to finish the action!!");
        return;
    }
    if (auto* weapon = dynamic_cast<WeaponBase*>(c)) hero->GetWeapon(weapon, 0);
    if (BagFrame* f = bagFrame.Get()) f->Hide(nullptr, false);
}
