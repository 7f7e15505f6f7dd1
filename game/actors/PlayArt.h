#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class GameObject;
}  // namespace engine
class ActorRig;

// Flat vector pictures for the board until the skeleton cast is attached: bodies, item icons, the
// hero's marker, and a short flash for the thunder effect.
class PlayArt {
  public:
    enum class Body { HERO, ENEMY, BOSS, PRINCESS };

    static std::shared_ptr<engine::Sprite> BodySprite(Body body);
    static std::shared_ptr<engine::Sprite> WeaponSprite();
    // The picture for an icon name ("icons/coin", "icons/marker_key" ...), by the words in it.
    static std::shared_ptr<engine::Sprite> IconSprite(const std::string& name);
    static void SetIcon(engine::SpriteRenderer* sprite, const std::string& name);
    // Height of an icon picture in world units.
    static float IconHeight(const std::string& name);
    // A tint that tells skins and enemy families apart.
    static engine::Color TintFor(const std::string& name);
    // The stand-in look of a rig's skins: body tint from the first, a weapon when one is worn.
    static void ApplySkins(ActorRig& rig);
    static void Thunder(engine::Vec3 position);
};
