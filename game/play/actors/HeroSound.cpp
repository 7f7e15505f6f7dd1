/*
 * Each method reads its clip name when called, so a changed field takes effect on the next play.
 */
#include "game/play/actors/HeroSound.h"

#include "game/play/actors/PlayHooks.h"

void HeroSound::PlaySoundAddPower() { PlayHooks::PlaySound(tingTing, 1); }
void HeroSound::PlaySoundDecrePower() { PlayHooks::PlaySound(decrePower, 1); }
void HeroSound::PlaySoundGetItem() { PlayHooks::PlaySound(getItem, 1); }
void HeroSound::PlaySoundGetDame() { PlayHooks::PlaySound(getDame, 1); }
