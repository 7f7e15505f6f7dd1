/*
 * Builds the daily castle card's template once and keeps it through FrameTemplate::Cached. The
 * builder lays the card out from top to bottom and stores each text, the map's rectangle and the
 * play button in the frame's fields; the labels start empty.
 */
#include "game/scenes/EventTemplates.h"

#include "game/scenes/FrameTemplate.h"
#include "game/screens/EventFrame.h"

using engine::RectTransform;
using Style = UIKit::Style;

FrameBase* EventTemplates::EventFrame() {
    return FrameTemplate::Cached<::EventFrame>("EventFrame", [](engine::GameObject* go, ::EventFrame* f) {
        FrameTemplate::Dimmer(go);
        RectTransform* card = UIKit::Card(go->transform(), "DAILY CASTLE", {0, 0}, {940, 1360}, Style::GOLD);
        // Adds one centred text line to the card; y counts from the card's top edge, so further
        // down is more negative.
        auto line = [card](const char* name, float y, float height, float size, engine::Color color) {
            RectTransform* box = UIKit::Rect(name, card, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {820, height});
            return UIKit::Label(box, "", size, color);
        };
        f->txtDay = line("Day", -150, 70, UIKit::SMALL, UIPalette::Muted());
        RectTransform* frame = UIKit::Rect("MapFrame", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -490}, {620, 620});
        UIKit::AddImage(frame,
                        UIKit::Panel(UIPalette::PanelDark(), UIPalette::PanelDark(), UIPalette::Edge(), 30));
        // The map area is 560 wide in a 620 frame, leaving a 30 border on each side. The frame
        // reaches from -180 to -800, just where the stars line begins, so resizing it means moving
        // the lines below.
        f->rectMap = UIKit::Rect("Map", frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 560});
        f->txtStars = line("Stars", -850, 100, UIKit::HEADING, UIPalette::Gold());
        f->txtReward = line("Reward", -930, 60, UIKit::SMALL, UIPalette::Text());
        f->txtResult = line("Result", -1000, 70, UIKit::BODY, UIPalette::Teal());
        f->txtStreak = line("Streak", -1065, 60, UIKit::SMALL, UIPalette::Text());
        f->txtTimeLeft = line("TimeLeft", -1125, 60, UIKit::SMALL, UIPalette::Muted());
        f->btn_Play =
            UIKit::MakeButton(card, "Play", "PLAY", Style::GOLD, {0.5f, 0}, {0, 100}, {520, 150}, "ui/play");
        FrameTemplate::CloseButton(card);
        // Comes last, when the card is complete, and fills the frame's show and hide animations.
        FrameTemplate::PopIn(go, card, f);
    });
}
