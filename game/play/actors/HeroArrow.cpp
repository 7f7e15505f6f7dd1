/*
 * Keeps the hero's marker in step with the bag. While enabled it listens for bag changes, and each
 * one picks a picture again and fits it to the target height.
 */
#include "game/play/actors/HeroArrow.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "game/play/actors/CharItemQuest.h"
#include "game/play/actors/HeroBag.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/PlayArt.h"

HeroBag* HeroArrow::heroBag() const {
    const HeroMain* hero = heroMain.Get();
    return hero ? hero->Hr_Bag() : nullptr;
}

void HeroArrow::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventBagChange>(this, &HeroArrow::OnBagChange);
}

void HeroArrow::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventBagChange>(this, &HeroArrow::OnBagChange);
}

void HeroArrow::OnBagChange(const EventKey::EventBagChange&) {
    // Starting from the default brings the plain arrow back once the last quest item has left the
    // bag.
    std::string chosen = defaulArrow;
    if (const HeroBag* bag = heroBag()) {
        for (const CharStack& stack : bag->LstCharStack()) {
            // Other items, and stacks without a template, fail the cast and are passed over.
            if (const auto* quest = dynamic_cast<const CharItemQuest*>(stack.CharBase())) {
                chosen = quest->IconForArrow();
                break;
            }
        }
    }
    SetupArrow(chosen);
}

void HeroArrow::SetupArrow(const std::string& pictureName) {
    picture = pictureName;
    engine::SpriteRenderer* sprite = spriteArrow.Get();
    if (!sprite) return;
    PlayArt::SetIcon(sprite, pictureName);
    const float height = PlayArt::IconHeight(pictureName);
    // The scale brings pictures of different sizes to one height: 0.6 over an art height of 1.2
    // gives 0.5. Without a known height the previous scale stays.
    if (height > 0) {
        const float s = hightTarget / height;
        sprite->transform()->SetLocalScale(engine::Vec3(s, s, 1));
    }
}

void HeroArrow::SetDisplayArrow(bool show) {
    if (engine::SpriteRenderer* sprite = spriteArrow.Get()) sprite->gameObject()->SetActive(show);
}
