#pragma once
#include "game/screens/FrameBase.h"

// The event screen of the home scene: frame behaviour only.
class EventFrame : public FrameBase {};
