#pragma once

// Registers "Logo" (0), "Home" (1), "Game" (2, the board with its screens), "Continents" (3) and
// "Workshop" (4, the castle editor), the
// screens' hooks into play and the scripted sessions' "frames" field. Call once before the first scene
// loads (after the play helper's script commands are registered is fine, and before is too).
void RegisterGameScenes();
