#pragma once
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/log/Debug.h"
#include "engine/tween/TweenManager.h"

// Small shared helpers.
class Extentions {
  public:
    // Fisher-Yates from the end of the list towards the front.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            size_t k = pick(Rng());
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // Stops a running tween; with OnComplate it first jumps to the end and runs its completion.
    static void CheckKillTween(const engine::TweenHandle& tween, bool OnComplate) {
        if (tween.IsActive()) tween.Kill(OnComplate);
    }

    static std::string GetNumberAffter(std::string_view content);
    static std::string GetHoursBySeconds(long long secs);

    // Sets a label's text when both exist; otherwise logs and reports false.
    template <class TextT>
    static bool CheckSetString(TextT* text, std::string_view content) {
        if (!text || content.empty()) {
            engine::Debug::Log("Fall: text or content == null");
            return false;
        }
        text->SetText(std::string(content));
        return true;
    }

    static engine::Vec2 GetSizeRealSizeFromSizeDrive(engine::Vec2 sizeDrive);

    // One generator for the run; seeded from the engine's generator so --seed makes shuffles repeat.
    static std::mt19937& Rng();
};
