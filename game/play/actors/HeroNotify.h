#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "game/play/actors/CharStack.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// A floating icon-and-amount notice that rises from the hero, then goes back to its pool.
class HeroNotify : public engine::Behaviour {
  public:
    enum class TypeTextShow : int { UP = 0, UP_DOWN = 1 };

    // The item view: its icon and its amount ("#,##0").
    engine::Handle<engine::SpriteRenderer> icon;
    engine::Handle<engine::TextMesh> txtAmount;
    engine::Vec3 ofset{0, 1.2f, 0};
    float timeMove = 0.8f;
    engine::TweenHandle tweenMove;

    HeroNotify() = default;
    HeroNotify(const HeroNotify& other);

    void Show(const CharStack& stack, engine::Vec3 startPostion, TypeTextShow type);
    void OnDisable() override;
    const CharStack& Shown() const { return shown; }

  private:
    void ShowStack(const CharStack& stack);
    CharStack shown;
};
