/*
 * Copies the loading progress to the bar on each update, and rewrites the label only when the
 * whole percent changes: 0.429 shows as 42%.
 */
#include "game/scenes/LoadingBar.h"

#include <string>

#include "game/startup/LoadingManager.h"

void LoadingBar::Update() {
    float p = LoadingManager::HasInstance() ? LoadingManager::Instance()->Progress() : 0;
    if (engine::Image* img = fill.Get()) img->SetFillAmount(p);
    int percent = static_cast<int>(p * 100);
    // The stored value starts at -1, so the first update always writes the label.
    if (percent == shownPercent) return;
    shownPercent = percent;
    if (engine::Text* t = label.Get()) t->SetText("LOADING " + std::to_string(percent) + "%");
}
