// The level tool is a binary, not a library; its classes are compiled in here so the tests link them.
#include "tools/levels/CameraFraming.cpp"
#include "tools/levels/CharCatalog.cpp"
#include "tools/levels/LevelChecker.cpp"
#include "tools/levels/LevelModel.cpp"
#include "tools/levels/LevelRules.cpp"
#include "tools/levels/LevelSolver.cpp"
