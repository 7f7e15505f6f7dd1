/*
 * Gives the skeleton tests one small rig as JSON text and a helper that parses it. Expected values
 * in the tests are worked out from this text, so a change to a key, duration, width or colour here
 * changes their results. For example, a hip at x 1 moved by 4 gives the 5 they look for at the end
 * of "move".
 */
#pragma once
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

// A small rig: root > hip > arm, two slots, a default skin and two skins over it, three animations.
inline const char* kTestSkeletonJson = R"({
  "skeleton": {"name": "tester"},
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "x": 1, "y": 2},
    {"name": "arm", "parent": "hip", "x": 2, "rotation": 90}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "color": "FF000080", "attachment": "body"},
    {"name": "hand", "bone": "arm", "attachment": "hand"}
  ],
  "shapes": {"dot": {"size": [10, 10], "shapes": [{"circle": [5, 5, 5], "fill": "#ffffff"}]}},
  "skins": {
    "default": {"body": {"body": {"art": "dot", "color": "80808080"}}, "hand": {"hand": {"art": "dot"}}},
    "skin/red": {"body": {"body": {"art": "dot", "color": "FF0000FF"}}},
    "weapon/sword": {"hand": {"hand": {"art": "dot", "width": 3}}},
    "skin/blue": {"body": {"body": {"art": "dot", "color": "0000FFFF"}}, "hand": {"hand": {"art": "dot", "width": 2}}}
  },
  "events": {"hit": {"int": 3}, "step": {}},
  "animations": {
    "loop1": {"duration": 1, "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "hit"}, {"time": 1, "name": "step"}]},
    "move": {"bones": {"hip": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 4, "y": 0}]}}},
    "turn": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0, "curve": "stepped"}, {"time": 1, "value": -90}]}}},
    "fade": {"slots": {"body": {"rgba": [{"time": 0, "color": "FFFFFFFF"}, {"time": 2, "color": "FFFFFF00"}]}}},
    "swap": {"duration": 1, "slots": {"hand": {"attachment": [{"time": 0.5, "name": null}]}}},
    "ease": {"bones": {"hip": {"translate": [{"time": 0, "x": 0, "curve": [0.5, 0, 1, 0.5]}, {"time": 1, "x": 1}]}}}
  }
})";

// Parses on the first call and returns the same shared object after that, also across source
// files, as an inline function has a single static. Tests must therefore not alter the data. A
// failed parse would be kept as null too, which is why the fixtures check the pointer.
inline std::shared_ptr<engine::SkeletonData> TestSkeletonData() {
    static auto data = engine::SkeletonData::Parse(kTestSkeletonJson, "tester");
    return data;
}
