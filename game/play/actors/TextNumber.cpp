/*
 * Draws a number label that can jump or count to a value, be tinted, and be hidden. Hiding works
 * in three independent ways: the text object's active state follows the number, the colour's alpha
 * follows TurnOnOff, and the text's enabled flag follows the zoom. cur_int holds the last settled
 * number and is the start of the next count, so it is written when a number settles and not during
 * the count.
 */
#include "game/play/actors/TextNumber.h"

#include <cmath>
#include <cstdlib>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasScaler.h"

// The tween is not copied, so disabling a copy cannot stop the source's count.
TextNumber::TextNumber(const TextNumber& other)
    : engine::Behaviour(other),
      txtNumber(other.txtNumber),
      cur_int(other.cur_int),
      colorDisplay(other.colorDisplay),
      colorUndisplay(other.colorUndisplay) {}

engine::TextMesh* TextNumber::TxtNumber() const { return txtNumber.Get(); }

std::string TextNumber::Format(int number) {
    // Widened first because the lowest int has no positive counterpart in int.
    const long long value = number;
    std::string digits = std::to_string(std::llabs(value));
    // Works from the right so earlier insertions do not shift later ones: 1234567 becomes 1234,567
    // and then 1,234,567.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

void TextNumber::Awake() {
    if (engine::TextMesh* text = txtNumber.Get()) SetColor(text->color);
}

// Stores the same hue twice, opaque and fully transparent, for TurnOnOff to switch between; the
// label itself becomes opaque.
void TextNumber::SetColor(engine::Color color) {
    colorDisplay = color;
    colorDisplay.a = 1;
    colorUndisplay = color;
    colorUndisplay.a = 0;
    if (engine::TextMesh* text = txtNumber.Get()) text->SetColor(colorDisplay);
}

void TextNumber::SetTint(engine::Color color) {
    if (colorDisplay.r == color.r && colorDisplay.g == color.g && colorDisplay.b == color.b) return;
    colorDisplay = {color.r, color.g, color.b, 1};
    colorUndisplay = {color.r, color.g, color.b, 0};
    // The current alpha is kept, so tinting a hidden label does not reveal it.
    if (engine::TextMesh* text = txtNumber.Get()) text->SetColor({color.r, color.g, color.b, text->alpha()});
}

void TextNumber::OnDisable() { tween.Kill(false); }

// The box is centred vertically on the label, and its left edge follows the horizontal pivot.
// Before the first drawing each character counts as 0.6 em: "+125" at font size 40 and scale 1 has
// an em of 4, so it is estimated 9.6 wide and 3.4 high.
engine::Rect TextNumber::Box(const engine::TextMesh& text) {
    const engine::Vec3 scale = text.transform()->lossyScale(), at = text.transform()->position();
    const float em = text.fontSize / 10;
    const float drawn = text.renderedSize().x;
    const float w =
        (drawn > 0 ? drawn : em * 0.6f * static_cast<float>(text.text.size())) * std::abs(scale.x);
    const float h = em * 0.85f * std::abs(scale.y);
    return {at.x - w * text.pivot.x, at.y - h * 0.5f, w, h};
}

void TextNumber::LateUpdate() {
    engine::TextMesh* text = txtNumber.Get();
    const engine::Camera* cam = engine::Camera::main();
    if (!text || !cam || cam->orthographicSize <= 0) return;
    const engine::Vec2 screen(static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    // Screen pixels per world unit, divided by the canvas scale so the limit means the same on
    // every resolution. With 1920 pixels, size 10 and factor 1 this is 96, and a font size of 4
    // gives 38.4, which is drawn; at size 20 it gives 19.2, which is not.
    const float pixelsPerUnit = static_cast<float>(cam->pixelHeight()) / (2 * cam->orthographicSize) /
                                engine::CanvasScaler::ScaleFactorFor(screen);
    const float em = text->fontSize / 10 * std::abs(text->transform()->lossyScale().y) * pixelsPerUnit;
    const bool readable = em >= MIN_EM_CANVAS_PIXELS;
    if (text->enabled() != readable) text->SetEnabled(readable);
}
void TextNumber::OnDestroy() { tween.Kill(false); }

void TextNumber::SetText(const std::string& value) {
    if (engine::TextMesh* text = txtNumber.Get()) text->SetText(value);
}

void TextNumber::SetTextActive(bool active) {
    if (engine::TextMesh* text = txtNumber.Get()) text->gameObject()->SetActive(active);
}

void TextNumber::Show(int number, const std::string& str_befor, bool smooth, float time,
                      std::function<void()> callback) {
    if (number >= 1) SetTextActive(true);
    if (!smooth) {
        cur_int = number;
        SetText(str_befor + Format(number));
        if (callback) callback();
        return;
    }
    // The running count is ended before cur_int is read below, since its completion writes
    // cur_int.
    if (tween.IsActive()) tween.Kill(true);
    engine::Handle<TextNumber> self(this);
    // Intermediate steps show bare digits; the prefix and the commas come with the final text.
    tween = engine::Tweens::To<int>([from = cur_int]() { return from; },
                                    [self](const int& v) {
                                        if (TextNumber* label = self.Get()) label->SetText(std::to_string(v));
                                    },
                                    number, time);
    tween.SetTarget(this).OnComplete([self, number, str_befor, callback]() {
        if (TextNumber* label = self.Get()) {
            label->cur_int = number;
            label->SetText(str_befor + Format(number));
            // A count down to 0 removes the label at its end; a later number of 1 or more brings
            // it back.
            if (number == 0) label->SetTextActive(false);
        }
        if (callback) callback();
    });
}

void TextNumber::Show(const std::string& value, std::function<void()> callback) {
    if (engine::TextMesh* text = txtNumber.Get()) text->sortingOrder = 1;
    // Free text has no number, so the next smooth count starts from 0.
    cur_int = 0;
    SetText(value);
    if (callback) callback();
}

void TextNumber::TurnOnOff(bool display) {
    engine::TextMesh* text = txtNumber.Get();
    if (display) {
        if (text) text->SetColor(colorDisplay);
        return;
    }
    if (text) text->SetColor(colorUndisplay);
    // Hiding also stops a running count.
    tween.Kill(false);
}
