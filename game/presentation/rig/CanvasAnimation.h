#pragma once
#include <functional>
#include <string>

#include "engine/skeleton/SkeletonGraphic.h"

// Sets an animation on a screen skeleton with a completion callback that fires after every loop. With no
// skeleton the callback runs at once; with a missing animation it runs next frame, so chains go on without
// recursing. Returns the animation's length, 0 when nothing plays.
float PlayCanvasAnimation(engine::SkeletonGraphic* g, const engine::Object* owner, const std::string& name,
                          bool loop, std::function<void()> callBack);
