#pragma once
#include <optional>
#include <string>

#include "engine/platform/Application.h"

// The command line of the game binary.
struct Options {
    std::string dataDir;
    std::optional<unsigned long long> seed;
    bool headless = false;
    bool virtualTime = false;
    int width = 540;
    int height = 960;
    int frames = 0;  // 0: until quit
    std::string scene = "Logo";
    std::string script;
    int autoplay = 0;
    bool checkBoard = false;  // autoplay checks the board each time the hero is idle
    std::string shots;        // autoplay saves screenshots of each level into this folder
    int bench = 0;
    std::optional<engine::DrawMode> draw;  // unset: see DrawModeFor
    std::string record;                    // write the session into this file
    std::string replay;                    // play this recorded session back
    std::string castle;                    // a shared castle code for the workshop (the page's ?castle=)
    bool help = false;
};

// Parses argv; on a bad flag prints why and returns nothing.
std::optional<Options> ParseOptions(int argc, char** argv);
const char* UsageText();
// The flag's mode, else: headless sessions and autoplay draw only their screenshots, the rest every frame.
engine::DrawMode DrawModeFor(const Options& o);
