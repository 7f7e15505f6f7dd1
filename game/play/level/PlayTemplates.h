#pragma once

// The level and character templates of the catalogue: their folder builders and the lookups the data
// folder reaches through TemplateHooks.
class PlayTemplates {
  public:
    // Installs the hooks; idempotent. Start-up calls it before the first scene, test set-ups their own.
    static void Install();
    // Registers the "Chars" and "LevelGames" folder builders unless the folders already hold templates.
    static void RegisterBuilders();
};
