#pragma once
#include "app/Options.h"

// Registers every scene the binary can start in.
void RegisterScenes(const Options& opt);
// --bench N: frame statistics of the started scene.
int RunBench(const Options& opt);
