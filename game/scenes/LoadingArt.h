#pragma once
#include "engine/object/Component.h"

// The loading screen's pictures are large (a sky the size of the screen, the castle) and shown only
// between scenes: once hidden or gone, their rasters are given back unless another screen draws them,
// and made again when the loading screen shows again.
class LoadingArt : public engine::Behaviour {
  public:
    void OnDisable() override;
};
