#pragma once

class NativeAdInGameDisplay;
class UINativeAdView;

// The in-level native advertisement views, drawn in the world at the castle's advertisement slots: a
// tall card for a slot of two stacked cells and a wide one for a two-by-two slot.
class NativeAdTemplates {
  public:
    static NativeAdInGameDisplay* InGameDisplay();
    // Views are built hidden; Show() takes an advertisement.
    static UINativeAdView* TallView();
    static UINativeAdView* WideView();
};
