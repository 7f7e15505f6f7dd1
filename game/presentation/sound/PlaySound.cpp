/*
 * Plays the clip on spawn, or nothing without a sound manager.
 */
#include "game/presentation/sound/PlaySound.h"

#include "game/presentation/sound/SoundManager.h"

void PlaySound::OnSpawned() {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(clip, 1.0f);
}
