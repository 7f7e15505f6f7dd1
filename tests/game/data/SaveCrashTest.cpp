/*
 * Kills a child process at random moments while it saves in a loop, and checks that the file left
 * behind always holds one complete record. The parent writes a level 1 record, then repeats 200
 * rounds of fork, wait for a byte on a pipe, short sleep, SIGKILL and read back. Each child starts
 * one level above the last one found, so the level on disk must not fall between rounds.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/data/DataManager.h"
#include "tests/support/GameFixture.h"

namespace {

class SaveCrashTest : public testing_support::GameFixture {};

// Each record is internally consistent (coins follow the level), so a torn or mixed file shows.
PlayerData Record(int level) {
    PlayerData data = PlayerData::CreateNew();
    data.Level = level;
    data.GetItemSaveByItemId(ItemID::COIN).amount = level * 3;
    // The length runs from 0 to 49, so the file changes size between saves: level 52 stores two
    // entries of 52.
    data.lstIDRoom.assign(static_cast<size_t>(level % 50), level);
    return data;
}

// Tells the parent through `ready` once the first record is down, so that a slow start (a sanitizer, a
// loaded machine) cannot use up the whole time before the kill.
[[noreturn]] void SaveForever(int from, int ready) {
    engine::Debug::SetEcho(false);
    DataManager* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    for (int level = from;; ++level) {
        manager->SetPlayerData(Record(level));
        manager->SaveData();
        // Sent only after SaveData has returned. Setting ready to -1 afterwards keeps later turns
        // off the closed descriptor.
        if (ready >= 0) {
            const char byte = 1;
            // _exit ends the forked child without running the exit handlers it inherited from the
            // test process.
            if (write(ready, &byte, 1) != 1) _exit(1);
            close(ready);
            ready = -1;
        }
    }
}

TEST_F(SaveCrashTest, KilledWhileSavingLeavesThePreviousOrTheNewRecord) {
    const auto path = dataDir / DataManager::FILE_DATA_NAME;
    std::filesystem::create_directories(dataDir);
    ASSERT_TRUE(engine::FileUtil::WriteAtomic(path, Record(1).ToJson().dump(2)));
    std::mt19937 rng(7);
    int last = 1;
    for (int round = 0; round < 200; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(last + 1, pipeEnds[1]);
        }
        // With this copy of the write end left open, the read below would wait forever if the
        // child died before its byte.
        close(pipeEnds[1]);
        char byte = 0;
        ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1) << "the child never saved in round " << round;
        close(pipeEnds[0]);
        usleep(std::uniform_int_distribution<unsigned>(0, 6000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child's end means nothing is still writing when the file is read.
        waitpid(child, &status, 0);
        const auto text = engine::FileUtil::ReadAll(path);
        ASSERT_TRUE(text) << "round " << round;
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "torn file in round " << round;
        const int level = doc.at("Level").get<int>();
        ASSERT_GE(level, last) << "went back in round " << round;
        // Both sides end as nlohmann::json, which sorts keys, so only the content is compared and
        // not the order ToJson writes.
        EXPECT_EQ(doc.dump(), nlohmann::json::parse(Record(level).ToJson().dump()).dump()) << "mixed record";
        last = level;
    }
    // The count starts at 1, so a single new level per round already ends at 201.
    EXPECT_GT(last, 200) << "the children hardly saved";
}

}  // namespace
