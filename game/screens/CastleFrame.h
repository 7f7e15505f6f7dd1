#pragma once
#include "game/screens/FrameBase.h"

// The castle screen of the home scene: frame behaviour only; its content and close button are laid out.
class CastleFrame : public FrameBase {};
