/*
 * Maps normalised time to progress along a curve chosen by Ease, and converts curve names to enum
 * values. EvaluateEase settles both ends first, so the formulas in the switch deal with the values
 * between them. Bounce and elastic have one helper each for the Out form; the In form mirrors it,
 * and the InOut form joins a mirrored half to a plain one. Nothing is remembered between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr float PI = 3.14159265358979f;

// Four parabolas of equal steepness, each centred by the shift of t and raised by its constant.
// They meet at 1: at t = 2/2.75 the second gives 0.25 + 0.75.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t) {
    // The formula does not land exactly on 1: at t = 1 it gives about 1.0005, so the ends are
    // returned directly.
    if (t <= 0 || t >= 1) return t;
    const float p = 0.3f;
    // The p / 4 shift starts the sine at -1, so the curve leaves from 0, then swings around 1 with
    // a shrinking amplitude.
    return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * (2 * PI) / p) + 1;
}

// Flash: goes to the end and back (one flash), as a blink over the duration.
float FlashCurve(float t) { return t < 0.5f ? t * 2 : (1 - t) * 2; }
}  // namespace

float EvaluateEase(Ease ease, float t, float s) {
    // Fixing the ends here keeps them exact: InExpo's formula would give 2^-10, about 0.001, at t
    // = 0.
    if (t <= 0)
        return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash ||
                       ease == Ease::InOutFlash
                   ? 0
                   : 0;
    if (t >= 1) {
        // Flash curves finish back at their starting value, while the others finish at 1.
        switch (ease) {
            case Ease::Flash:
            case Ease::InFlash:
            case Ease::OutFlash:
            case Ease::InOutFlash:
                return 0;
            default:
                return 1;
        }
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            // The second half equals 4(t - 1)^3 + 1, so t = 0.75 gives 0.9375. Both halves give
            // 0.5 at the middle.
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return 1 + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            // An arc of the unit circle: t = 0.6 gives 1 - 0.8 = 0.2. Since t stays below 1, the
            // root's argument is positive.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                            : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic:
            // Running the Out curve backwards and upside down gives the In curve.
            return 1 - Elastic(1 - t);
        case Ease::OutElastic:
            return Elastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * (1 - Elastic(1 - 2 * t)) : 0.5f * Elastic(2 * t - 1) + 0.5f;
        case Ease::InBack:
            // With a positive s this is below 0 until t = s / (s + 1), about 0.63 for the default,
            // so callers must accept values outside 0 to 1.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Both halves must use the same s2; at t = 0.5 it cancels out and each gives 0.5.
            float s2 = s * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return 0.5f * (u * u * ((s2 + 1) * u - s2));
            }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half stretches its part of t to 0..1 and halves the result: t = 0.25 gives 0.5
            // * (1 - 0.765625), about 0.117.
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            // The four flash values share one curve: 0.25 and 0.75 both give 0.5.
            return FlashCurve(t);
    }
    // Reached only by a value that is not an enumerator; it is treated as linear.
    return t;
}

bool ParseEase(std::string_view name, Ease& out) {
    // The index becomes the enum value, so the order must match Ease exactly.
    static const char* names[] = {
        "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
        "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
        "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
        "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
        "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
        "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash"};
    for (size_t i = 0; i < sizeof names / sizeof *names; ++i)
        if (name == names[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    // On failure out keeps its previous value.
    return false;
}

}  // namespace engine
