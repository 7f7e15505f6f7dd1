/*
 * The first match decides, even when its sound list is empty.
 */
#include "game/presentation/sound/SoundAnimSp.h"

const GameSound* SoundAnimSp::GetSound(std::string_view nameEvent) const {
    for (const EventInfoSound& info : lstEventInfoSoud)
        if (info.nameEvent == nameEvent) return info.GetSound();
    return nullptr;
}
