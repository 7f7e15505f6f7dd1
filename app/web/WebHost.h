#pragma once
#include <memory>

#include "app/Autoplay.h"
#include "engine/script/ScriptRunner.h"

// The browser build's host: the page's animation frames drive the game's frames, and the page reaches
// the game through a few exported calls (pause on a hidden tab, the back gesture, scripted sessions).
class WebHost {
  public:
    // Before the scenes are built: assets and fonts sit at the root of the preloaded file system.
    static void Prepare();
    // Hands the loop to the browser; main returns right after.
    static void Start(std::unique_ptr<engine::ScriptRunner> script, std::unique_ptr<Autoplay> autoplay);

  private:
    static void Frame();
};
