#pragma once
#include "engine/object/Handle.h"
#include "game/services/native/NativeAdDisplayField.h"

// A text part of a native advertisement (headline, body, call to action, advertiser, price, store):
// registered as that part and written into its label, a world text or a canvas text. Without a label
// the text goes to the field's own object, except for the parts shown only where a label exists.
class NativeAdTextField : public NativeAdDisplayField {
  public:
    // The object carrying the text; the field's own object when none is set.
    engine::Handle<engine::GameObject> label;

    bool Register(sdk::NativeAd& nativeAd) override;
    void OnUpdate(const sdk::NativeAd& nativeAd) override;
    sdk::NativeAd::Part Part() const { return part; }
    // The name registration logs, that of the part's field class ("Headline_DisplayField").
    static const char* ClassName(sdk::NativeAd::Part part);

  protected:
    explicit NativeAdTextField(sdk::NativeAd::Part shown) : part(shown) {}

  private:
    sdk::NativeAd::Part part;
};
