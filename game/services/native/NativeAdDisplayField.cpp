/*
 * Shared base of the display fields: it registers a field's own object with the SDK and writes
 * text or pictures to a given object. The two setters look up the components present, so a field
 * works the same on a canvas object and on a world object, and a null object is ignored.
 */
#include "game/services/native/NativeAdDisplayField.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void NativeAdDisplayField::SetActive(bool active) { gameObject()->SetActive(active); }

void NativeAdDisplayField::SetLabel(engine::GameObject* go, const std::string& text) {
    if (!go) return;
    if (auto* mesh = go->GetComponent<engine::TextMesh>()) mesh->SetText(text);
    if (auto* label = go->GetComponent<engine::Text>()) label->SetText(text);
}

void NativeAdDisplayField::SetPicture(engine::GameObject* go, const std::shared_ptr<engine::Sprite>& sprite,
                                      engine::Vec2 box) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>()) image->sprite = sprite;
    auto* renderer = go->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    renderer->sprite = sprite;
    if (!sprite) return;
    const engine::Vec2 size = sprite->size() / std::max(1.0f, sprite->pixelsPerUnit());
    // Each axis is scaled on its own, so the picture fills the box even if its proportions change:
    // 200 x 100 pixels at 100 per unit is 2 x 1 units, and a 1 x 1 box gives scales 0.5 and 1. The
    // lower bounds prevent division by zero.
    go->transform()->SetLocalScale({box.x / std::max(0.001f, size.x), box.y / std::max(0.001f, size.y), 1});
}

bool NativeAdDisplayField::RegisterPart(sdk::NativeAd& nativeAd, sdk::NativeAd::Part part,
                                        const char* className) {
    const bool ok = nativeAd.Register(part, gameObject());
    if (ok)
        engine::Debug::Log(std::string(className) + " register completed");
    else
        engine::Debug::LogWarning(std::string(className) + " register failed");
    return ok;
}
