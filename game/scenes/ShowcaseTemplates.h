#pragma once

// Registers the showcase mode's template (its girl, waypoints, effects, sounds and animation names)
// and the play hook that runs it.
class ShowcaseTemplates {
  public:
    static void Register();
};
