#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

// The large pictures of the menus: skies, the castle, the world map's lands, the victory rays.
class SceneArt {
  public:
    struct Land {
        std::string name;
        engine::Vec2 position;
        std::shared_ptr<engine::Sprite> art;
    };

    static std::shared_ptr<engine::Sprite> Sky();
    static std::shared_ptr<engine::Sprite> Sea();
    static std::shared_ptr<engine::Sprite> CastleView();
    static std::shared_ptr<engine::Sprite> Rays();
    static std::shared_ptr<engine::Sprite> SelectionRing();
    static std::shared_ptr<engine::Sprite> BrokenSword();
    static std::shared_ptr<engine::Sprite> BarTrack();
    static std::shared_ptr<engine::Sprite> BarFill();
    static const std::vector<Land>& Continents();
};
