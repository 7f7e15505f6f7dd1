// Every game test binary starts as the game does: play's templates reachable from the catalogue.
#include "game/play/level/PlayTemplates.h"

namespace {
[[maybe_unused]] const bool installed = (PlayTemplates::Install(), true);
}  // namespace
