#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class Button;
}

// The scripted sessions' way to the screens by name: `press NAME` taps the centre of the active,
// interactable button called NAME on the topmost open frame (the run stops with exit code 2 when there
// is none), and the state line's "buttons" field lists each open frame's buttons; its "overflow" field lists
// the shown texts that did not fit their box when last drawn.
class FrameScriptCommands {
  public:
    static void Register();
    // Open frame name -> names of its active, interactable buttons, in creation order of the frames.
    static nlohmann::ordered_json ButtonsState();
    // "Path/Of/Text: content" for each active text that overflowed its rectangle in the last frame drawn.
    static nlohmann::json OverflowState();
    // The button a `press NAME` line would tap now; null with `error` set when there is none.
    static engine::Button* FindPressTarget(const std::string& name, std::string& error);
};
