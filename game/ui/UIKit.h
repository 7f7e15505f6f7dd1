#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIAnimation;

// Builders for the shared look: rounded panels, pill buttons with a click sound, labels in the game's
// sizes, item and menu icons, full-screen canvases and the standard show/hide motions.
class UIKit {
  public:
    enum class Style { GOLD, TEAL, CORAL, VIOLET, DARK };

    // Text sizes in reference-canvas units (1080 wide), readable at phone size.
    static constexpr float TITLE = 104;
    static constexpr float HEADING = 72;
    static constexpr float BODY = 52;
    static constexpr float SMALL = 40;
    // Height kept clear for the banner at the bottom (BannerAdManager) and for the currency bar at the top.
    static constexpr float BANNER_HEIGHT = 170;
    static constexpr float TOP_BAR = 190;
    static constexpr float REFERENCE_W = 1080;
    static constexpr float REFERENCE_H = 1920;

    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                                       engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 pos,
                                       engine::Vec2 size);
    // Fills the parent with margins (left, bottom, right, top).
    static engine::RectTransform* Fill(const std::string& name, engine::Transform* parent, float left = 0,
                                       float bottom = 0, float right = 0, float top = 0);
    static engine::Image* AddImage(engine::RectTransform* rt, std::shared_ptr<engine::Sprite> sprite,
                                   engine::Color color = engine::Color::White());
    static engine::Text* Label(engine::Transform* parent, const std::string& text, float size,
                               engine::Color color,
                               engine::TextAnchor align = engine::TextAnchor::MIDDLE_CENTER,
                               bool bold = true);
    // A pill button with a label (and an optional icon left of it); plays the click sound.
    static engine::Button* MakeButton(engine::Transform* parent, const std::string& name,
                                      const std::string& label, Style style, engine::Vec2 anchor,
                                      engine::Vec2 pos, engine::Vec2 size, const std::string& icon = "");
    // A round icon button with a caption under it (menu buttons).
    static engine::Button* IconButton(engine::Transform* parent, const std::string& name,
                                      const std::string& icon, const std::string& caption, Style style,
                                      engine::Vec2 anchor, engine::Vec2 pos, float diameter = 170);
    // A rounded card with a title ribbon; returns the card.
    static engine::RectTransform* Card(engine::Transform* parent, const std::string& title, engine::Vec2 pos,
                                       engine::Vec2 size, Style ribbon = Style::VIOLET);

    static std::shared_ptr<engine::Sprite> Panel(engine::Color top, engine::Color bottom, engine::Color edge,
                                                 float radius = 44);
    static std::shared_ptr<engine::Sprite> Pill(Style style);
    static std::shared_ptr<engine::Sprite> Disc(engine::Color color);
    static std::shared_ptr<engine::Sprite> Backdrop();
    // The art library's icon of that name: items ("icons/coin", ...) and menus ("ui/home", ...).
    static std::shared_ptr<engine::Sprite> Icon(const std::string& name);
    static engine::Color StyleTop(Style style);
    static engine::Color StyleBottom(Style style);

    // A root canvas at the scene root with touches; the canvas object is returned.
    static engine::RectTransform* ScreenCanvas(const std::string& name, int sortingOrder);
    // A canvas under a long-lived manager, kept fitted to the screen like a root canvas.
    static engine::RectTransform* ManagerCanvas(const std::string& name, engine::Transform* parent,
                                                int sortingOrder);

    // The pop-up motion: the panel grows in with a little overshoot and shrinks out.
    static void PopMotion(engine::GameObject* frame, engine::RectTransform* panel, UIAnimation** show,
                          UIAnimation** hide);
    // The sliding motion: the panel comes in from `offset` away and leaves the same way.
    static void SlideMotion(engine::GameObject* frame, engine::RectTransform* panel, engine::Vec2 offset,
                            UIAnimation** show, UIAnimation** hide, float delay = 0);

    // "#,##0": thousands separators, no decimals; "0": plain decimal.
    static std::string FormatAmount(long long value, const std::string& format = "#,##0");
};
