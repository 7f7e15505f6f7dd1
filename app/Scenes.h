#pragma once
#include "app/Options.h"

// Registers every scene the binary can start in.
void RegisterScenes(const Options& opt);
// --bench N: frame statistics of the started scene; --autoplay N: solver-driven levels.
int RunBench(const Options& opt);
int RunAutoplay(const Options& opt);
