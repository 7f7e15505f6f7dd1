/*
 * Turns sdk.json into an SdkConfig and writes a documented default file when there is none. Load
 * finds the file and hands its text to Parse, which starts from a default SdkConfig and lets
 * ReadConfig overwrite it section by section. A bad entry costs only its own field, list or
 * section, which falls back to the default with a warning. DefaultsJson goes the other way, from
 * the struct's defaults to JSON, and has to use the same keys as ReadConfig. No state is kept
 * between calls.
 */
#include "sdk/SdkConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;

// Returns void so that a reader can warn and leave in one return statement. The path is the prefix
// plus the key, as in mediation.rewarded.countdown. The caller must leave or put back the default,
// since the message promises it.
void WrongType(const std::string& path, const char* expected) {
    engine::Debug::LogWarning("[SDK] sdk.json: " + path + " should be " + expected + "; the default is kept");
}

// Each reader leaves the value alone when the key is missing or of the wrong type.
void Read(const Json& obj, const char* key, const std::string& at, double& out, double lo = 0,
          double hi = 1e9) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_number()) return WrongType(at + key, "a number");
    // Numbers out of range move to the nearer bound without a warning: a loadFailureRate of 1.5
    // becomes 1.
    out = std::clamp(it->get<double>(), lo, hi);
}

// The type of out picks the overload, so a field's type decides what its key accepts. A 1 or 0
// does not pass for a boolean.
void Read(const Json& obj, const char* key, const std::string& at, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_boolean()) return WrongType(at + key, "true or false");
    out = it->get<bool>();
}

void Read(const Json& obj, const char* key, const std::string& at, std::string& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_string()) return WrongType(at + key, "a text");
    out = it->get<std::string>();
}

void Read(const Json& obj, const char* key, const std::string& at, int& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_number_integer()) return WrongType(at + key, "an integer");
    // Clamped as 64 bits before the cast, so 5000000000 becomes 1000000 instead of a wrapped int.
    // A latency written as 120.0 never gets here: it is a float to nlohmann.
    out = static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), 0, 1000000));
}

// Gives nullptr for a missing section and for one of the wrong type alike, so callers skip it and
// its fields keep their defaults. The pointer leads into obj, which must outlive its use.
const Json* Section(const Json& obj, const char* key, const std::string& at) {
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (!it->is_object()) {
        WrongType(at + key, "an object");
        return nullptr;
    }
    return &*it;
}

// f arrives with its slot's own defaults: without a countdown key, the rewarded slot stays at 10
// seconds and the interstitial one at 5.
void ReadFullScreen(const Json& obj, const std::string& at, SdkConfig::FullScreen& f) {
    Read(obj, "loadLatency", at, f.loadLatency, 0, 3600);
    Read(obj, "loadFailureRate", at, f.loadFailureRate, 0, 1);
    Read(obj, "displayFailureRate", at, f.displayFailureRate, 0, 1);
    Read(obj, "countdown", at, f.countdown, 0, 3600);
    Read(obj, "revenueMin", at, f.revenueMin, 0, 1000);
    Read(obj, "revenueMax", at, f.revenueMax, 0, 1000);
    Read(obj, "rewardGranted", at, f.rewardGranted);
    // Keeps revenueMin <= revenueMax, so it has to follow both reads. If the file gives the
    // interstitial only a revenueMin of 0.05, the default maximum of 0.01 is raised to 0.05.
    if (f.revenueMax < f.revenueMin) f.revenueMax = f.revenueMin;
}

void ReadTexts(const Json& obj, const char* key, const std::string& at, std::vector<std::string>& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_array()) return WrongType(at + key, "a list of texts");
    // Entries gather in a local list, so one bad entry drops the new list as a whole and out keeps
    // what it had.
    std::vector<std::string> texts;
    for (const Json& v : *it) {
        if (!v.is_string()) return WrongType(at + key, "a list of texts");
        texts.push_back(v.get<std::string>());
    }
    // An empty array is passed over without a warning, so the file cannot leave the mediation
    // without network names.
    if (!texts.empty()) out = std::move(texts);
}

// Unlike in ReadTexts, an empty array counts here and leaves no adapters. An entry that is not an
// object drops the whole new list, while a wrong field inside an entry only keeps that field's
// default, such as ready = true.
void ReadAdapters(const Json& obj, const std::string& at, std::vector<SdkConfig::Adapter>& out) {
    auto it = obj.find("adapters");
    if (it == obj.end()) return;
    if (!it->is_array()) return WrongType(at + "adapters", "a list of objects");
    std::vector<SdkConfig::Adapter> adapters;
    for (const Json& v : *it) {
        if (!v.is_object()) return WrongType(at + "adapters", "a list of objects");
        SdkConfig::Adapter a;
        Read(v, "name", at + "adapters.", a.name);
        Read(v, "ready", at + "adapters.", a.ready);
        Read(v, "description", at + "adapters.", a.description);
        Read(v, "latency", at + "adapters.", a.latency);
        adapters.push_back(std::move(a));
    }
    out = std::move(adapters);
}

// Latency and failure rate may go down to -1 because LatencyOf and FailureRateOf take a negative
// value as the sign to use the network's shared one. A loadLatency of -5 becomes -1 and means the
// same; 0 is a real latency. fillRate has no shared value, so its range starts at 0.
void ReadFormat(const Json& obj, const char* key, const std::string& at, SdkConfig::AdFormat& f) {
    const Json* s = Section(obj, key, at);
    if (!s) return;
    const std::string here = at + key + ".";
    Read(*s, "loadLatency", here, f.loadLatency, -1, 3600);
    Read(*s, "loadFailureRate", here, f.loadFailureRate, -1, 1);
    Read(*s, "fillRate", here, f.fillRate, 0, 1);
}

// nlohmann makes an object of a braced list whose elements are all pairs led by a string.
// ordered_json keeps insertion order, which puts "_doc" ahead of the knobs.
Json FormatJson(const SdkConfig::AdFormat& f) {
    return {{"_doc",
             {{"loadLatency", "seconds from a load to its result; -1 uses adNetwork.loadLatency"},
              {"loadFailureRate", "share of loads that fail with an error (0..1); -1 uses adNetwork's"},
              {"fillRate", "share of the other loads that get an advertisement (0..1); the rest: no fill"}}},
            {"loadLatency", f.loadLatency},
            {"loadFailureRate", f.loadFailureRate},
            {"fillRate", f.fillRate}};
}

// Overwrites only what the file names, so c must already hold the defaults. Keys that no reader
// asks for are passed over in silence; this lets the "_doc" entries stay in the file, but a
// misspelt knob gets no warning either.
void ReadConfig(const Json& root, SdkConfig& c) {
    if (auto it = root.find("seed"); it != root.end()) {
        // nlohmann parses whole numbers from 0 up as unsigned, so -1 and 1.0 are refused. With 0,
        // Sdk seeds its generator from the options instead.
        if (it->is_number_unsigned())
            c.seed = it->get<uint64_t>();
        else
            WrongType("seed", "a whole number from 0");
    }
    Read(root, "network", "", c.network);
    // Read has stored whatever text was given, so an unknown word is put back to the default here.
    // Case matters: "WiFi" is refused.
    if (c.network != "wifi" && c.network != "carrier" && c.network != "none") {
        WrongType("network", "\"wifi\", \"carrier\" or \"none\"");
        c.network = "wifi";
    }
    Read(root, "adStandIns", "", c.adStandIns);
    // The left side is a std::string, so this compares text, not pointers. The fallback depends on
    // the build: the card under Emscripten, full elsewhere.
    if (c.adStandIns != SdkConfig::AD_STAND_INS_FULL && c.adStandIns != SdkConfig::AD_STAND_INS_CARD) {
        WrongType("adStandIns", "\"full\" or \"rewarded-card\"");
        c.adStandIns = SdkConfig::DEFAULT_AD_STAND_INS;
    }
    Read(root, "autoAnswerDelay", "", c.autoAnswerDelay, 0, 3600);
    if (const Json* m = Section(root, "mediation", "")) {
        Read(*m, "initSucceeds", "mediation.", c.mediation.initSucceeds);
        Read(*m, "countryCode", "mediation.", c.mediation.countryCode);
        Read(*m, "initLatency", "mediation.", c.mediation.initLatency, 0, 3600);
        ReadTexts(*m, "networks", "mediation.", c.mediation.networks);
        if (const Json* f = Section(*m, "interstitial", "mediation."))
            ReadFullScreen(*f, "mediation.interstitial.", c.mediation.interstitial);
        if (const Json* f = Section(*m, "rewarded", "mediation."))
            ReadFullScreen(*f, "mediation.rewarded.", c.mediation.rewarded);
    }
    if (const Json* n = Section(root, "adNetwork", "")) {
        Read(*n, "initLatency", "adNetwork.", c.adNetwork.initLatency, 0, 3600);
        ReadAdapters(*n, "adNetwork.", c.adNetwork.adapters);
        Read(*n, "loadLatency", "adNetwork.", c.adNetwork.loadLatency, 0, 3600);
        Read(*n, "loadFailureRate", "adNetwork.", c.adNetwork.loadFailureRate, 0, 1);
        ReadFormat(*n, "native", "adNetwork.", c.adNetwork.native);
        ReadFormat(*n, "banner", "adNetwork.", c.adNetwork.banner);
        ReadFormat(*n, "appOpen", "adNetwork.", c.adNetwork.appOpen);
    }
    if (const Json* s = Section(root, "consent", "")) {
        Read(*s, "latency", "consent.", c.consent.latency, 0, 3600);
        Read(*s, "updateError", "consent.", c.consent.updateError);
        Read(*s, "formRequired", "consent.", c.consent.formRequired);
        Read(*s, "privacyOptionsRequired", "consent.", c.consent.privacyOptionsRequired);
    }
    if (const Json* r = Section(root, "remoteConfig", "")) {
        Read(*r, "fetchLatency", "remoteConfig.", c.remoteConfig.fetchLatency, 0, 3600);
        Read(*r, "activateLatency", "remoteConfig.", c.remoteConfig.activateLatency, 0, 3600);
    }
    if (const Json* v = Section(root, "review", "")) {
        Read(*v, "latency", "review.", c.review.latency, 0, 3600);
        Read(*v, "requestError", "review.", c.review.requestError);
        Read(*v, "launchError", "review.", c.review.launchError);
    }
    if (const Json* s = Section(root, "services", "")) {
        // No list of words is checked here, unlike for network: a misspelt status is kept as
        // given.
        Read(*s, "dependencyStatus", "services.", c.services.dependencyStatus);
        Read(*s, "latency", "services.", c.services.latency, 0, 3600);
    }
}

Json FullScreenJson(const SdkConfig::FullScreen& f, bool rewarded) {
    Json j;
    j["_doc"] = {{"loadLatency", "seconds from a load request to its result"},
                 {"loadFailureRate", "share of loads that fail with no fill (0..1)"},
                 {"displayFailureRate", "share of shows that fail to display (0..1)"},
                 {"countdown", "seconds the advertisement runs before it may close by itself"},
                 {"revenueMin", "lowest revenue paid for one impression, USD"},
                 {"revenueMax", "highest revenue paid for one impression, USD"}};
    j["loadLatency"] = f.loadLatency;
    j["loadFailureRate"] = f.loadFailureRate;
    j["displayFailureRate"] = f.displayFailureRate;
    j["countdown"] = f.countdown;
    j["revenueMin"] = f.revenueMin;
    j["revenueMax"] = f.revenueMax;
    // Only the rewarded slot shows this knob in the file, although ReadFullScreen would accept it
    // for the interstitial too.
    if (rewarded) {
        j["_doc"]["rewardGranted"] = "whether the reward is granted when the countdown ends";
        j["rewardGranted"] = f.rewardGranted;
    }
    return j;
}

}  // namespace

// Values come from a default-constructed SdkConfig, so a default changed in the header reaches new
// files by itself. A new knob needs its field, its read in ReadConfig and its entry here.
Json SdkConfig::DefaultsJson() {
    const SdkConfig c;
    Json j;
    j["_doc"] = {
        {"seed", "0 uses the game's --seed; another number seeds the SDKs on their own"},
        {"adStandIns",
         "\"full\": every advertisement as on a phone; \"rewarded-card\": no interstitial, banner or "
         "app-open "
         "advertisement, rewarded ones as a short card (the browser build's default)"},
        {"network", "\"wifi\", \"carrier\" or \"none\"; none makes fetches, consent and ad loads fail"},
        {"autoAnswerDelay", "under --virtual-time, seconds before an open consent dialog accepts itself"},
        {"mediation", "the ad-mediation SDK: interstitial and rewarded advertisements"},
        {"adNetwork", "the ad-network SDK: start-up, adapters, native loads"},
        {"consent", "the ad network's consent module"},
        {"remoteConfig", "remote configuration; its server is remote_config.json in the data folder"},
        {"services", "the services SDK's dependency check"},
        {"review", "the in-app review service"}};
    j["seed"] = c.seed;
    j["adStandIns"] = c.adStandIns;
    j["network"] = c.network;
    j["autoAnswerDelay"] = c.autoAnswerDelay;
    Json m;
    m["_doc"] = {{"initSucceeds", "false makes the start-up report a failure"},
                 {"countryCode", "country code reported by the start-up"},
                 {"initLatency", "seconds from start-up to its answer"},
                 {"networks", "names of the networks that serve advertisements, drawn per load"},
                 {"interstitial", "interstitial slot"},
                 {"rewarded", "rewarded slot"}};
    m["initSucceeds"] = c.mediation.initSucceeds;
    m["countryCode"] = c.mediation.countryCode;
    m["initLatency"] = c.mediation.initLatency;
    m["networks"] = c.mediation.networks;
    m["interstitial"] = FullScreenJson(c.mediation.interstitial, false);
    m["rewarded"] = FullScreenJson(c.mediation.rewarded, true);
    j["mediation"] = m;
    Json n;
    n["_doc"] = {
        {"initLatency", "seconds from start-up to its answer"},
        {"adapters", "adapter statuses reported at start-up: name, ready, description, latency (ms)"},
        {"loadLatency", "seconds from a native, banner or app-open load to its result"},
        {"loadFailureRate", "share of those loads that fail (0..1)"},
        {"native", "native loads: their own latency, failure rate and fill rate"},
        {"banner", "banner loads: their own latency, failure rate and fill rate"},
        {"appOpen", "app-open loads: their own latency, failure rate and fill rate"}};
    n["initLatency"] = c.adNetwork.initLatency;
    // Made an array up front: with no adapters the loop adds nothing, and the key would otherwise
    // be missing from the file.
    n["adapters"] = Json::array();
    for (const Adapter& a : c.adNetwork.adapters)
        n["adapters"].push_back(
            {{"name", a.name}, {"ready", a.ready}, {"description", a.description}, {"latency", a.latency}});
    n["loadLatency"] = c.adNetwork.loadLatency;
    n["loadFailureRate"] = c.adNetwork.loadFailureRate;
    n["native"] = FormatJson(c.adNetwork.native);
    n["banner"] = FormatJson(c.adNetwork.banner);
    n["appOpen"] = FormatJson(c.adNetwork.appOpen);
    j["adNetwork"] = n;
    j["consent"] = {
        {"_doc",
         {{"latency", "seconds from a consent request to its answer"},
          {"updateError", "true makes the consent-information update fail"},
          {"formRequired", "true shows the consent dialog (accept or decline) until answered once"},
          {"privacyOptionsRequired", "true reports privacy options as required"}}},
        {"latency", c.consent.latency},
        {"updateError", c.consent.updateError},
        {"formRequired", c.consent.formRequired},
        {"privacyOptionsRequired", c.consent.privacyOptionsRequired}};
    j["remoteConfig"] = {
        {"_doc",
         {{"fetchLatency", "seconds a fetch takes"}, {"activateLatency", "seconds an activation takes"}}},
        {"fetchLatency", c.remoteConfig.fetchLatency},
        {"activateLatency", c.remoteConfig.activateLatency}};
    j["services"] = {{"_doc",
                      {{"dependencyStatus", "\"available\" or a failure such as \"unavailable_other\""},
                       {"latency", "seconds the dependency check takes"}}},
                     {"dependencyStatus", c.services.dependencyStatus},
                     {"latency", c.services.latency}};
    j["review"] = {{"_doc",
                    {{"latency", "seconds each review step takes"},
                     {"requestError", "true makes the review request fail"},
                     {"launchError", "true makes the review launch fail"}}},
                   {"latency", c.review.latency},
                   {"requestError", c.review.requestError},
                   {"launchError", c.review.launchError}};
    return j;
}

SdkConfig SdkConfig::Parse(std::string_view text) {
    SdkConfig c;
    Json root = engine::JsonText::Parse(text);
    // A discarded value is how nlohmann marks text that failed to parse without throwing. A valid
    // array or number is turned away too, as ReadConfig needs named keys; an empty object passes
    // and gives the defaults with no error logged.
    if (root.is_discarded() || !root.is_object()) {
        engine::Debug::LogError("[SDK] sdk.json is not a JSON object; using the defaults");
        return c;
    }
    ReadConfig(root, c);
    return c;
}

// Sdk's Init and Reset store the result over the old config, so knobs set through MutableConfig
// are lost on a Reset.
SdkConfig SdkConfig::Load() {
    auto path = engine::DataFolder::File(FILE_NAME);
    if (!engine::FileUtil::Present(path)) {
        // On the worker with the records; a failure is only logged, the defaults apply either way.
        engine::FileWriter::Write(
            path, DefaultsJson().dump(2) + "\n", [path](bool ok, const std::string& error) {
                // path is captured by copy because the callback may run after Load has returned.
                if (!ok) engine::Debug::LogWarning("[SDK] cannot write " + path.string() + ": " + error);
            });
        // Does not wait for the write or read the file back: these are the same defaults that were
        // just handed to the writer.
        return SdkConfig{};
    }
    std::string error;
    auto text = engine::FileUtil::ReadAll(path, engine::JsonText::MAX_BYTES, &error);
    if (!text) {
        // Left as it is: the player's file is not replaced by the defaults.
        engine::Debug::LogError("[SDK] cannot read " + path.string() + " (" + error +
                                "); using the defaults");
        return SdkConfig{};
    }
    return Parse(*text);
}

}  // namespace sdk
