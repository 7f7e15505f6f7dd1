#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "game/presentation/effects/ParticleBurst.h"

class HeroRig;
class EnemyRig;
class RigBase;
class RigUIBase;
class ItemUiBase;
class HomeHeroRig;
class ControllerLights;

// Dresses character objects with their skeletons and the template data of their rigs (animation
// names, overlay, bone followers, event sounds and effects). Skeleton files are under skeletons/.
class CastRigs {
  public:
    static constexpr const char* HERO = "skeletons/hero";
    static constexpr int ORDER = 10;

    // The hero: a main skeleton, the overlay for moves with root motion, hip and left-leg followers.
    static HeroRig* BuildHero(engine::GameObject& hero, int order = ORDER);
    // Board skeletons stand on the floor line, a little above their object's standing point (the
    // hero's overlay with it).
    static void StandOnFloor(RigBase& rig);
    // The hero's power change effect: a burst that plays each time it is switched on or played.
    static engine::GameObject* PowerEffect(engine::GameObject& hero, bool up, int order = ORDER + 4);
    // The hero's animation names from the rig table.
    static void ApplyNames(HeroRig& rig);
    // An enemy of an animation family (typeAni); `variantSkin` like "skin_1" tells variants apart.
    static EnemyRig* BuildEnemy(engine::GameObject& enemy, const std::string& typeAni,
                                const std::string& variantSkin = "", const std::string& skinWeapon = "",
                                int order = ORDER);
    static RigBase* BuildPrincess(engine::GameObject& princess, int order = ORDER);
    // A world rig of any cast skeleton with one idle.
    static RigBase* BuildSimple(engine::GameObject& go, const std::string& skeleton, const std::string& idle,
                                int order = ORDER);

    // Canvas skeletons for the screens.
    static RigUIBase* BuildUI(engine::GameObject& go, const std::string& skeleton, const std::string& idle,
                              float scale = 100);
    static ItemUiBase* BuildRewardItem(engine::GameObject& go, float scale = 100);
    // The home screen's hero: the player's skin, a random weapon, idles and random animations. A skin
    // change (EventSkinChange) re-dresses it.
    static HomeHeroRig* BuildHomeHero(engine::GameObject& go, float scale = 100);
    // The sparkle figure of an animated menu button, drawn over it at `offset` from its centre.
    static RigUIBase* BuildMenuGlint(engine::GameObject& button, float scale, engine::Vec2 offset = {0, 0});
    // A strip of lights running the table's light animations one after another.
    static ControllerLights* BuildLights(engine::GameObject& go, float scale = 100);

    // The variant skin of an enemy by its character name: "ENEMY0_2" gives "skin_2".
    static std::string VariantSkin(const std::string& charIdName);
    // The weapon skin an enemy family holds ("" when it fights bare-handed).
    static std::string EnemyWeaponSkin(const std::string& typeAni);
    // A pooled effect template (particle burst that recycles itself when done).
    static engine::GameObject* Effect(ParticleBurst::Kind kind);
};
