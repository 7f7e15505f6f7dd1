#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

// Where every icon comes from: the art library (assets/art, written by tools/artgen). Item and character
// icons go by the art names their catalogues give ("icons/coin", "icons/weapon02_0"), menu and button
// icons by theirs ("ui/home"). A name the library has no art for shows its stand-in, "missing".
class IconArt {
  public:
    static std::shared_ptr<engine::Sprite> Get(const std::string& name);
    // The same picture drawn height world units tall (pieces on the board, the hero's marker).
    static std::shared_ptr<engine::Sprite> Sized(const std::string& name, float height);
};
