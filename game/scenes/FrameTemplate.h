#pragma once
#include <functional>
#include <string>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ButtonClose.h"
#include "game/screens/FrameBase.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

// Pieces shared by the builders of frame templates.
namespace FrameTemplate {

// The template kept under "Screens/<name>", built on first use.
template <class F>
F* Cached(const std::string& name, const std::function<void(engine::GameObject*, F*)>& build) {
    std::string path = "Screens/" + name;
    if (F* f = engine::Resources::Load<F>(path)) return f;
    auto tmpl = engine::GameObject::CreateTemplate<engine::RectTransform>(name);
    // Stretched, with the reference size as its margin so the template lays out at 1080x1920 on its own;
    // the frame manager fits each copy to the canvas.
    auto* root = static_cast<engine::RectTransform*>(tmpl->transform());
    root->Stretch();
    root->SetSizeDelta({UIKit::REFERENCE_W, UIKit::REFERENCE_H});
    F* frame = tmpl->AddComponent<F>();
    build(tmpl.get(), frame);
    engine::Resources::AddTemplate(path, std::move(tmpl));
    return frame;
}

// A full-screen dimmer that also stops touches reaching what lies under a pop-up.
inline void Dimmer(engine::GameObject* frame) {
    UIKit::AddImage(UIKit::Fill("Dim", frame->transform()), nullptr, UIPalette::Dim());
}

// The close button, by default in the card's top-right corner.
inline engine::Button* CloseButton(engine::Transform* card, engine::Vec2 anchor = {1, 1},
                                   engine::Vec2 pos = {-50, -20}) {
    engine::Button* b =
        UIKit::IconButton(card, "Close", "ui/arrow_left", "", UIKit::Style::CORAL, anchor, pos, 130);
    b->gameObject()->AddComponent<ButtonClose>()->btn_Close = b;
    return b;
}

// The pop-up motion of the card as the frame's show and hide; the template stays hidden until it opens.
inline void PopIn(engine::GameObject* frame, engine::RectTransform* card, FrameBase* f) {
    UIAnimation *show = nullptr, *hide = nullptr;
    UIKit::PopMotion(frame, card, &show, &hide);
    f->showAnimation = show;
    f->hideAnimation = hide;
    frame->SetActive(false);
}

}  // namespace FrameTemplate
