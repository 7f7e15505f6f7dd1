#pragma once

// The shape of an in-level advertisement slot; a view fits a slot of the same type.
enum class TypeInGameNativeAds { NONE = 0, NATIVE_00_01 = 1, NATIVE_00_10_01_11 = 2 };
