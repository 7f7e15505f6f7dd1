/*
 * Declares the component behind a reward icon, with a handle to the tween it runs. Move takes the
 * start data, the target and a completion callback, while the private Fly and Arrive split the
 * trip into a delayed flight and a landing.
 */
#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class CollectionController;

// One flying reward icon: pops up at the start point, then flies to its counter.
class CollectionItem : public engine::Behaviour {
  public:
    engine::Handle<engine::Image> img;
    float timeTarget = 0.6f;
    std::shared_ptr<engine::AudioClip> audioClip;
    engine::Handle<engine::GameObject> parPref;
    engine::Handle<CollectionController> controller;
    engine::TweenHandle tween;

    void Move(engine::Vec3 rootPosition, engine::Vec3 startPosition, engine::RectTransform* packItem,
              float timeDelay, std::function<void()> callback, float scale);
    void Show(std::shared_ptr<engine::Sprite> image);
    // Kill(false) stops the tween where it is instead of jumping it to its end.
    void OnDisable() override { tween.Kill(false); }

  private:
    // The target is held as a handle here, so it can be checked again once the delay is over.
    void Fly(engine::Handle<engine::RectTransform> packItem, float timeDelay, std::function<void()> callback);
    void Arrive(engine::Vec3 at, std::function<void()> callback);
};
