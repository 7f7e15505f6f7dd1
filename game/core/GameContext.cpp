/*
 * Keeps one process-wide pointer to the context in use and grows a context's handle table on
 * demand, one slot per class index.
 */
#include "game/core/GameContext.h"

namespace {
GameContext* handedIn = nullptr;
}  // namespace

GameContext::GameContext() = default;

GameContext::~GameContext() {
    if (handedIn == this) handedIn = nullptr;
}

GameContext& GameContext::Current() {
    if (handedIn) return *handedIn;
    static GameContext own;
    return own;
}

void GameContext::Use(GameContext* context) { handedIn = context; }

engine::HandleBase& GameContext::Entry(size_t index) {
    // An index not met before extends the table with empty handles.
    if (index >= entries.size()) entries.resize(index + 1);
    return entries[index];
}
