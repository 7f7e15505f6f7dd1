/*
 * Shows a stack's icon and amount, floats them along a short path and returns the object to its
 * pool. Show fills the view, places it and starts the tween; the end of the last tween recycles
 * the object. Since the same object is used again, each Show first drops the tween left from its
 * previous use.
 */
#include "game/play/actors/HeroNotify.h"

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Shortcuts.h"
#include "game/core/PoolExtension.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/PlayArt.h"
#include "game/play/actors/TextNumber.h"

// The tween and the shown stack are not copied, so an instance made from a template begins idle.
HeroNotify::HeroNotify(const HeroNotify& other)
    : engine::Behaviour(other),
      icon(other.icon),
      txtAmount(other.txtAmount),
      ofset(other.ofset),
      timeMove(other.timeMove) {}

void HeroNotify::ShowStack(const CharStack& stack) {
    shown = stack;
    if (engine::TextMesh* text = txtAmount.Get()) text->SetText(TextNumber::Format(stack.Amount()));
    // A stack without a character keeps the icon already set; only the amount changes.
    if (const CharBase* c = stack.CharBase()) PlayArt::SetIcon(icon.Get(), c->Icon());
}

void HeroNotify::Show(const CharStack& stack, engine::Vec3 startPostion, TypeTextShow type) {
    tweenMove.Kill(false);
    if (type != TypeTextShow::UP && type != TypeTextShow::UP_DOWN) return;
    ShowStack(stack);
    transform()->SetPosition(startPostion);
    engine::Handle<HeroNotify> self(this);
    auto recycle = [self]() {
        if (HeroNotify* n = self.Get()) PoolExtension::Recycle(n->gameObject());
    };
    if (type == TypeTextShow::UP) {
        tweenMove = engine::DOMove(transform(), startPostion + ofset, timeMove);
        tweenMove.SetEase(engine::Ease::OutCubic).OnComplete(recycle);
        return;
    }
    // The sideways drift is random within the x offset, so the default offset of 0 gives a
    // straight rise and fall.
    const float r = engine::Random::Range(-ofset.x, ofset.x);
    const engine::Vec3 up{startPostion.x + r, startPostion.y + ofset.y, startPostion.z};
    // The fall goes half as far again sideways and ends at half height: with r = 0.4 and a y
    // offset of 1.2, the notice peaks at (+0.4, +1.2) and ends at (+0.6, +0.6). At the default
    // timing that is 0.8 seconds up and 0.4 down.
    const engine::Vec3 down{startPostion.x + 1.5f * r, startPostion.y + 0.5f * ofset.y, 0};
    const float half = timeMove * 0.5f;
    tweenMove = engine::DOMove(transform(), up, timeMove);
    tweenMove.SetEase(engine::Ease::OutCubic).OnComplete([self, down, half, recycle]() {
        HeroNotify* n = self.Get();
        if (!n) return;
        n->tweenMove = engine::DOMove(n->transform(), down, half);
        n->tweenMove.SetEase(engine::Ease::InCubic).OnComplete(recycle);
    });
}

void HeroNotify::OnDisable() { tweenMove.Kill(false); }
