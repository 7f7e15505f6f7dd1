#include "game/play/actors/PlayArt.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/IconArt.h"

namespace {
// Board pieces and the hero's marker are one world unit tall whatever the art's canvas.
constexpr float ICON_HEIGHT = 1.0f;
}  // namespace

std::shared_ptr<engine::Sprite> PlayArt::IconSprite(const std::string& name) {
    return IconArt::Sized(name, ICON_HEIGHT);
}

void PlayArt::SetIcon(engine::SpriteRenderer* sprite, const std::string& name) {
    if (sprite) sprite->sprite = IconSprite(name);
}

float PlayArt::IconHeight(const std::string&) { return ICON_HEIGHT; }
