// The remote-configuration answer and the SDK settings file: any bytes give values or a refusal, and the
// settings records read from them survive their own write.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log/Debug.h"
#include "game/services/ConfigAds.h"
#include "game/services/ConfigRate.h"
#include "sdk/RemoteConfig.h"
#include "sdk/SdkConfig.h"

namespace {
template <class Record>
void RoundTrip(const std::string& text) {
    // The first read takes outside text that may be bad, so its validity is not asked for. The
    // second reads what the record itself wrote, which must count as valid and write back the same
    // text.
    const Record record = Record::FromJson(text);
    const std::string saved = record.ToJson();
    bool valid = false;
    const Record again = Record::FromJson(saved, valid);
    if (!valid || again.ToJson() != saved) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Debug::SetEcho(false), true);
    (void)muted;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes go through both parsers. This one runs first because the server parse may
    // refuse the text and end the run.
    const sdk::SdkConfig config = sdk::SdkConfig::Parse(text);
    if (config.mediation.interstitial.loadFailureRate < 0 ||
        config.mediation.interstitial.loadFailureRate > 1)
        std::abort();
    const auto values = sdk::RemoteConfig::ParseServer(text);
    if (!values) return 0;
    for (const auto& [key, value] : *values) {
        // Each value is converted to all three types whatever its text holds; the results are
        // dropped, as only getting through the conversions matters.
        sdk::RemoteConfig::ConfigValue v{value, sdk::RemoteConfig::ValueSource::REMOTE};
        (void)v.TryLongValue();
        (void)v.TryDoubleValue();
        (void)v.TryBooleanValue();
        if (key == "config_ads") RoundTrip<ConfigAds>(value);
        if (key == "config_rate") {
            RoundTrip<ConfigRate>(value);
            // The rate must be at least 1 even when the value is a bad record.
            if (ConfigRate::FromJson(value).LoopRate < 1) std::abort();
        }
    }
    return 0;
}
