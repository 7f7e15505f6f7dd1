/*
 * Turns the command line into an Options value and settles which frames get drawn. ParseOptions
 * walks argv once from left to right, each flag writing its own field, so a repeated flag keeps
 * its last value. Combinations that cannot go together are tested after the loop, which makes the
 * order of flags irrelevant. DrawModeFor is asked later, once main has applied a replay's settings
 * to the same Options.
 */
#include "app/Options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
// Accepts a whole decimal string from 0 to 100000000 and leaves out untouched otherwise. "12x"
// fails because end stops at the x. The test of s[0] is needed because strtol leaves end at the
// terminator for an empty string too. A number too large for long comes back as LONG_MAX, which
// the upper bound refuses.
bool ParseInt(const char* s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!s[0] || *end || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

const char* UsageText() {
    return "usage: parapet [flags]\n"
           "  --data-dir DIR     saves and settings folder (default: the platform's preference path)\n"
           "  --seed N           seed of the random generator\n"
           "  --headless         render offscreen with the software renderer, no window, no sound device\n"
           "  --virtual-time     every frame is exactly 1/60 s and runs as fast as the CPU allows\n"
           "  --window WxH       window size in points (default 540x960)\n"
           "  --frames N         stop after N frames\n"
           "  --scene NAME       start in that scene instead of \"Logo\"\n"
           "  --castle CODE      open the workshop's list on Home with this shared castle code\n"
           "  --script FILE      run a scripted session\n"
           "  --autoplay N       play the next N levels with the solver's moves\n"
           "  --check-board      with --autoplay: each time the hero is idle, the board and every room\n"
           "                     drawn clear of the HUD and the banner, every room the hero may go to\n"
           "                     next wholly on the board, no two power labels overlapping\n"
           "  --shots DIR        with --autoplay: screenshots of each level's opening view and first moves\n"
           "  --bench N          frame-time statistics over N frames\n"
           "  --draw MODE        all: rasterize every frame; shots: only frames a screenshot asks for;\n"
           "                     none: nothing (default: shots for headless scripts and autoplay, else all)\n"
           "  --record FILE      write the session (its start, every input and each frame's time) into FILE\n"
           "  --replay FILE      play a recorded session back headless, print its state; exit 1 where it\n"
           "                     departs from the record\n"
           "  --help             this text\n";
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i onto the flag's value, so the loop does not read that value as the next flag.
        // Gives null when the flag is the last argument; each caller has to test for that before
        // using the pointer.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        // The variable a still views the flag after value() has advanced i, so the message names
        // the flag and not its value. The returned nullopt converts to ParseOptions' empty result,
        // which main turns into exit code 2.
        auto fail = [&](const char* why) {
            std::fprintf(stderr, "parapet: %s: %s\n%s", std::string(a).c_str(), why, UsageText());
            return std::nullopt;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--virtual-time") {
            o.virtualTime = true;
        } else if (a == "--data-dir") {
            const char* v = value();
            if (!v) return fail("needs a folder");
            o.dataDir = v;
        } else if (a == "--seed") {
            const char* v = value();
            char* end = nullptr;
            if (!v) return fail("needs a number");
            // Read apart from ParseInt, whose ceiling of 100000000 is far below what an unsigned
            // 64-bit seed can hold.
            unsigned long long s = std::strtoull(v, &end, 10);
            if (*end) return fail("needs a number");
            o.seed = s;
        } else if (a == "--window") {
            const char* v = value();
            int w = 0, h = 0;
            // Both numbers must be read: "540" alone gives a count of 1 and fails. Each side must
            // then lie in 64 to 8192, so "32x960" is refused for its width.
            if (!v || std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192)
                return fail("needs WxH, e.g. 540x960");
            o.width = w;
            o.height = h;
        } else if (a == "--frames" || a == "--autoplay" || a == "--bench") {
            // The three counts share one parse, and the flag picks the field that receives n. A
            // count of 0 is valid and equals leaving the flag out.
            const char* v = value();
            int n = 0;
            if (!v || !ParseInt(v, n)) return fail("needs a count");
            (a == "--frames" ? o.frames : a == "--autoplay" ? o.autoplay : o.bench) = n;
        } else if (a == "--draw") {
            // o.draw stays unset unless this flag is given, which lets DrawModeFor tell an
            // explicit "all" from the default.
            const char* v = value();
            const std::string_view m = v ? v : "";
            if (m == "all")
                o.draw = engine::DrawMode::ALL;
            else if (m == "shots")
                o.draw = engine::DrawMode::SHOTS;
            else if (m == "none")
                o.draw = engine::DrawMode::NONE;
            else
                return fail("needs all, shots or none");
        } else if (a == "--check-board") {
            o.checkBoard = true;
        } else if (a == "--shots") {
            const char* v = value();
            if (!v) return fail("needs a folder");
            o.shots = v;
        } else if (a == "--castle") {
            const char* v = value();
            if (!v) return fail("needs a castle code");
            o.castle = v;
        } else if (a == "--scene") {
            const char* v = value();
            if (!v) return fail("needs a scene name");
            o.scene = v;
        } else if (a == "--record" || a == "--replay") {
            const char* v = value();
            if (!v) return fail("needs a file");
            (a == "--record" ? o.record : o.replay) = v;
        } else if (a == "--script") {
            const char* v = value();
            if (!v) return fail("needs a file");
            o.script = v;
        } else {
            return fail("unknown flag");
        }
    }
    // A replay drives its own frames through RunReplay, which takes no script, autoplay or
    // recorder. These two checks print only their reason, without the usage text.
    if (!o.replay.empty() && (!o.record.empty() || !o.script.empty() || o.autoplay > 0 || o.bench > 0)) {
        std::fprintf(
            stderr,
            "parapet: --replay plays its file alone (no --record, --script, --autoplay or --bench)\n");
        return std::nullopt;
    }
    // RunBench is not handed the recorder, so its frames would never reach the record.
    if (!o.record.empty() && o.bench > 0) {
        std::fprintf(stderr, "parapet: --record does not go with --bench\n");
        return std::nullopt;
    }
    return o;
}

// An explicit --draw wins. Otherwise "--headless --autoplay 3" gives SHOTS, while the same with
// "--bench 100" gives ALL, because the bench times drawing too. Without --headless the default is
// ALL.
engine::DrawMode DrawModeFor(const Options& o) {
    if (o.draw) return *o.draw;
    const bool session = !o.script.empty() || o.autoplay > 0 || !o.replay.empty();
    return o.headless && session && o.bench == 0 ? engine::DrawMode::SHOTS : engine::DrawMode::ALL;
}
