/*
 * Checks how remote settings are fetched, activated and read, with a file in the data folder
 * acting as the server. A fetch brings new values in, activation makes them current, and GetValue
 * then prefers activated values over defaults and tells the source of what it returns. Activated
 * values outlive a reset of the SDK. The fixture's Fetch and Activate wrap the asynchronous calls
 * and tick until the answer is due.
 */
#include <gtest/gtest.h>

#include <thread>

#include "sdk/RemoteConfig.h"
#include "sdk/Scheduler.h"
#include "tests/sdk/SdkTest.h"

using sdk::RemoteConfig;
using Source = RemoteConfig::ValueSource;

namespace {
class RemoteConfigTest : public SdkTest {
  protected:
    // False stands for a failed fetch as well as for one that did not answer within the second.
    // The callback writes to a local, so it has to run before this returns.
    bool Fetch(double expiry) {
        bool result = false;
        RemoteConfig::FetchAsync(expiry, [&](bool ok) { result = ok; });
        Tick(1);
        return result;
    }
    // True means that new values became current; false is also the ordinary answer when there is
    // nothing to activate.
    bool Activate() {
        bool result = false;
        RemoteConfig::ActivateAsync([&](bool activated) { result = activated; });
        Tick(0.2);
        return result;
    }
};
}  // namespace

TEST_F(RemoteConfigTest, WithoutServerFileOrNetworkTheFetchFailsAndDefaultsServe) {
    RemoteConfig::SetDefaultsAsync({{"config_ads", "{}"}}, nullptr);
    EXPECT_FALSE(Fetch(0));
    EXPECT_EQ(RemoteConfig::lastFetchStatus(), RemoteConfig::LastFetchStatus::FAILURE);
    EXPECT_FALSE(Activate());
    EXPECT_EQ(RemoteConfig::GetValue("config_ads").StringValue, "{}");
    EXPECT_EQ(RemoteConfig::GetValue("config_ads").Source, Source::DEFAULT);
    // A key with neither a remote value nor a default still yields a value, marked STATIC.
    EXPECT_EQ(RemoteConfig::GetValue("other").Source, Source::STATIC);

    // The server file is valid now, so this fetch can fail only for want of a network.
    WriteDataFile(RemoteConfig::FILE_NAME, R"({"config_ads": "x"})");
    Knobs().network = "none";
    EXPECT_FALSE(Fetch(0));
}

TEST_F(RemoteConfigTest, FetchedValuesApplyOnlyAfterActivation) {
    RemoteConfig::SetDefaultsAsync({{"config_ads", "{}"}}, nullptr);
    WriteDataFile(RemoteConfig::FILE_NAME,
                  R"({"config_ads": {"TurnOnReward": false}, "limit": 12, "on": true})");
    EXPECT_TRUE(Fetch(0));
    // The fetch has succeeded, but readers must go on seeing the default until activation.
    EXPECT_EQ(RemoteConfig::GetValue("config_ads").Source, Source::DEFAULT);
    EXPECT_TRUE(Activate());
    // An object is stored as compact JSON text, so the space after the colon in the file is gone.
    // Numbers and booleans are read back through the typed accessors.
    EXPECT_EQ(RemoteConfig::GetValue("config_ads").StringValue, R"({"TurnOnReward":false})");
    EXPECT_EQ(RemoteConfig::GetValue("limit").LongValue(), 12);
    EXPECT_TRUE(RemoteConfig::GetValue("on").BooleanValue());
    EXPECT_FALSE(Activate());  // nothing new
}

TEST_F(RemoteConfigTest, CacheExpirationDecidesWhetherTheServerIsAsked) {
    WriteDataFile(RemoteConfig::FILE_NAME, R"({"v": "1"})");
    EXPECT_TRUE(Fetch(0));
    Activate();
    WriteDataFile(RemoteConfig::FILE_NAME, R"({"v": "2"})");
    // The last fetch is little more than a second old, well within 3600 s, so the call succeeds
    // without asking the server and there is nothing to activate. With an expiry of 0 the next
    // fetch does read the changed file.
    EXPECT_TRUE(Fetch(3600));
    EXPECT_FALSE(Activate());
    EXPECT_EQ(RemoteConfig::GetValue("v").StringValue, "1");
    EXPECT_TRUE(Fetch(0));
    EXPECT_TRUE(Activate());
    EXPECT_EQ(RemoteConfig::GetValue("v").StringValue, "2");
}

TEST_F(RemoteConfigTest, ActivatedValuesServeTheNextRunWhileOffline) {
    WriteDataFile(RemoteConfig::FILE_NAME, R"({"v": "remote"})");
    EXPECT_TRUE(Fetch(0));
    EXPECT_TRUE(Activate());
    sdk::Sdk::Reset();
    Knobs().network = "none";
    // The default differs from the stored value, so reading "remote" shows that the activated
    // values survived the reset and take precedence, even though the fetch fails.
    RemoteConfig::SetDefaultsAsync({{"v", "default"}}, nullptr);
    EXPECT_FALSE(Fetch(0));
    EXPECT_FALSE(Activate());
    EXPECT_EQ(RemoteConfig::GetValue("v").StringValue, "remote");
    EXPECT_EQ(RemoteConfig::GetValue("v").Source, Source::REMOTE);
}

TEST_F(RemoteConfigTest, MalformedServerAnswerIsAFailedFetch) {
    // The array is cut off before its closing bracket, so it cannot be parsed.
    WriteDataFile(RemoteConfig::FILE_NAME, "[1, 2");
    engine::LogCapture log;
    EXPECT_FALSE(Fetch(0));
    EXPECT_TRUE(log.Contains("malformed"));
}

TEST_F(RemoteConfigTest, TaskResultsArriveFromTheServiceThread) {
    bool onWorker = false;
    // The flag is set whatever the result, so the fetch need not succeed and no server file is
    // written.
    RemoteConfig::FetchAsync(0, [&](bool) { onWorker = sdk::Scheduler::IsWorkerThread(); });
    Tick(1);
    EXPECT_TRUE(onWorker);
}

TEST(RemoteConfigValue, TypedReadsRefuseTextOfAnotherType) {
    struct Case {
        const char* text;
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
        std::optional<bool> asBool;
    };
    // An empty optional means the text was refused for that type. Blanks around a number are
    // ignored, but trailing letters spoil it. "42" is no boolean, whereas "0" is. The last row has
    // twenty digits, too many for a 64-bit integer (at most about 9.2e18), while as a double it
    // rounds to 1e20.
    for (const Case& c :
         {Case{"42", 42, 42.0, std::nullopt}, Case{" 7 ", 7, 7.0, std::nullopt},
          Case{"2.5", std::nullopt, 2.5, std::nullopt}, Case{"true", std::nullopt, std::nullopt, true},
          Case{"0", 0, 0.0, false}, Case{"", std::nullopt, std::nullopt, false},
          Case{"12abc", std::nullopt, std::nullopt, std::nullopt},
          Case{"99999999999999999999", std::nullopt, 1e20, std::nullopt}}) {
        SCOPED_TRACE(c.text);
        RemoteConfig::ConfigValue v{c.text, Source::REMOTE};
        EXPECT_EQ(v.TryLongValue(), c.asLong);
        EXPECT_EQ(v.TryDoubleValue(), c.asDouble);
        EXPECT_EQ(v.TryBooleanValue(), c.asBool);
    }
}
