/*
 * Supplies the interface colours through static functions that build the value on each call. UIKit
 * uses the dark variants as the lower end of its pill gradients and as the base of its icon discs,
 * so changing one recolours both.
 */
#pragma once
#include "engine/core/Math.h"

// The one palette every screen draws with: a night-blue castle, gold for rewards and the main action,
// teal for gems and secondary actions, coral for danger and defeat.
struct UIPalette {
    static engine::Color Night() { return engine::Color::FromHex("121833"); }
    static engine::Color Dusk() { return engine::Color::FromHex("26305E"); }
    // Also the top colour of cards and of the DARK style.
    static engine::Color Panel() { return engine::Color::FromHex("2B3670"); }
    static engine::Color PanelDark() { return engine::Color::FromHex("1C2452"); }
    static engine::Color Edge() { return engine::Color::FromHex("5664B0"); }
    // The brighter tops of the gold, teal, coral and violet pills are literals in UIKit::StyleTop,
    // so a change here does not reach them.
    static engine::Color Gold() { return engine::Color::FromHex("FFC94A"); }
    static engine::Color GoldDark() { return engine::Color::FromHex("E0861B"); }
    static engine::Color Teal() { return engine::Color::FromHex("3DD9C1"); }
    static engine::Color TealDark() { return engine::Color::FromHex("17907F"); }
    static engine::Color Coral() { return engine::Color::FromHex("FF6B6B"); }
    static engine::Color CoralDark() { return engine::Color::FromHex("C23B4A"); }
    static engine::Color Violet() { return engine::Color::FromHex("9B6BFF"); }
    static engine::Color VioletDark() { return engine::Color::FromHex("5E38C2"); }
    static engine::Color Sky() { return engine::Color::FromHex("5AA9FF"); }
    static engine::Color Text() { return engine::Color::FromHex("F4F6FF"); }
    static engine::Color Muted() { return engine::Color::FromHex("A3AEDB"); }
    // The last two of the eight digits are alpha: E6 is 230 of 255, about 90%.
    static engine::Color Outline() { return engine::Color::FromHex("0B0F24E6"); }
    // An alpha of 0.72 lets 28% of what lies behind show through.
    static engine::Color Dim() { return engine::Color(0.02f, 0.03f, 0.08f, 0.72f); }
};
