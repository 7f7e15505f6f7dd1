#pragma once
#include "app/Options.h"

// Registers every scene the binary can start in.
void RegisterScenes(const Options& opt);
class Autoplay;

// --bench N: frame statistics of the started scene, played by autoplay when one is given: the whole
// frame a player waits for (update, drawing and present) and, apart, the update and drawing alone.
int RunBench(const Options& opt, Autoplay* autoplay);
