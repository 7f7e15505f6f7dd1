#pragma once
#include "engine/object/Component.h"

// A scene component of the castle screens; it holds no logic.
class CastleManager : public engine::Behaviour {};
