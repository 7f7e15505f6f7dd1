#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Sprite.h"
#include "sdk/NativeAd.h"

// One part of a native advertisement in a view: registered with the SDK (which counts clicks and
// impressions on the registered objects) and filled with the part's content.
class NativeAdDisplayField : public engine::Behaviour {
  public:
    void SetActive(bool active);
    // True when the SDK took the field's object(s); logs the outcome.
    virtual bool Register(sdk::NativeAd& nativeAd) = 0;
    virtual void OnUpdate(const sdk::NativeAd& nativeAd) = 0;

    // Writes text into the label on go: a world text or a canvas text.
    static void SetLabel(engine::GameObject* go, const std::string& text);
    // Shows sprite on go (a world sprite or a canvas image) fitted to box world units (world sprites).
    static void SetPicture(engine::GameObject* go, const std::shared_ptr<engine::Sprite>& sprite,
                           engine::Vec2 box);

  protected:
    bool RegisterPart(sdk::NativeAd& nativeAd, sdk::NativeAd::Part part, const char* className);
};
