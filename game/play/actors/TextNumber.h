#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class TextMesh;
}

// The power number over a board character; counts from the last settled number to a new one.
class TextNumber : public engine::Behaviour {
  public:
    engine::Handle<engine::TextMesh> txtNumber;
    int cur_int = 0;
    engine::TweenHandle tween;
    engine::Color colorDisplay;
    engine::Color colorUndisplay;

    TextNumber() = default;
    TextNumber(const TextNumber& other);

    engine::TextMesh* TxtNumber() const;
    void Awake() override;
    void OnDisable() override;
    // A number too small to read at the current zoom (the whole view of a big castle) is left out.
    void LateUpdate() override;
    // Canvas pixels (1080-wide reference) one em of the label must cover on screen to be drawn.
    static constexpr float MIN_EM_CANVAS_PIXELS = 24;
    void OnDestroy() override;

    void Show(int number, const std::string& str_befor, bool smooth, float time,
              std::function<void()> callback);
    void Show(const std::string& text, std::function<void()> callback);
    void TurnOnOff(bool display);
    // The label text colour (before the display alpha); used by pick-ups for blue and red labels.
    void SetColor(engine::Color color);
    // Changes the label's hue and keeps whether it is shown (its alpha).
    void SetTint(engine::Color color);

    // The world box the digits cover (the drawn width, the digits' height, without the text block's line
    // spacing); estimated from the text before it is first drawn.
    static engine::Rect Box(const engine::TextMesh& text);

    // "{0:#,##0}": thousands grouped with commas, a leading minus for negatives.
    static std::string Format(int number);

  private:
    void SetText(const std::string& text);
    void SetTextActive(bool active);
};
