/*
 * Drives the built level tool as a user would, through a shell, and checks its exit code and its
 * text. Each test writes its levels into a folder of its own process, runs a command on them and
 * reads back the merged output. The codes tell outcomes apart: 0 for success, 1 for a failed level
 * or an unreadable file, 2 for a wrong command line and 3 for a search that proved nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/rules/LevelNotation.h"

namespace {

// The tool binary sits in the build folder, which is where the tests run.
std::filesystem::path Tool() {
    for (const char* p : {"./parapet-levels", "../parapet-levels"}) {
        if (std::filesystem::exists(p)) return std::filesystem::absolute(p);
    }
    return {};
}

// Returns the tool's exit code, or -1 if it could not be started or ended by a signal, so a crash
// cannot pass for one of the expected codes. The shell splits args, so paths must hold no spaces.
int RunTool(const std::string& args, std::string& out) {
    out.clear();
    FILE* pipe = popen((Tool().string() + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    // Reads to the end before closing, so the tool is never cut off while it still has output to
    // write.
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class LevelToolCli : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping here keeps the test body from running, so a build without the tool shows skips,
        // not failures.
        if (Tool().empty()) GTEST_SKIP() << "parapet-levels is not built";
        // CTest runs cases as parallel processes: each gets a folder of its own.
        dir = std::filesystem::temp_directory_path() / ("levels-cli-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Takes the model by value and stamps the level into the copy. For numbered files it has to
    // agree with the name, since a folder check compares them.
    void Write(const std::string& name, levels::LevelModel m, int level) {
        m.level = level;
        std::ofstream(dir / name) << m.ToJson();
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(LevelToolCli, CheckPassesTheCampaignByDefault) {
    std::string out;
    EXPECT_EQ(RunTool("check", out), 0) << out;
    EXPECT_NE(out.find("60 levels, 60 passed, 0 failed"), std::string::npos) << out;
    EXPECT_EQ(out.find('\r'), std::string::npos);  // no progress line when the output is not a terminal
}

TEST_F(LevelToolCli, CheckFailsNamingTheLevel) {
    // Winnable: 10 beats 5 and becomes 15, enough for 14. In the second file the 5 is a 50, so
    // both neighbours outrank the hero.
    Write("001.json", Castle(0, {{"|E14", "|H10", "|E5"}}), 1);
    Write("002.json", Castle(0, {{"|E14", "|H10", "|E50"}}), 2);
    std::string out;
    EXPECT_EQ(RunTool("check " + dir.string(), out), 1);
    EXPECT_NE(out.find("FAIL 002.json: no winning line"), std::string::npos) << out;
    EXPECT_EQ(out.find("FAIL 001.json"), std::string::npos) << out;
}

TEST_F(LevelToolCli, SolvePrintsOneMoveALine) {
    // The hero first takes the 5 in his own room, the "next" move, and his 8 then beats 7. Without
    // it, in the second file, 3 against 7 is lost.
    Write("001.json", Castle(0, {{"|H3 A5", "|E7"}}), 1);
    std::string out;
    EXPECT_EQ(RunTool("solve " + (dir / "001.json").string(), out), 0) << out;
    EXPECT_EQ(out, "next\nroom 1 0\n");
    Write("002.json", Castle(0, {{"|H3", "|E7"}}), 2);
    EXPECT_EQ(RunTool("solve " + (dir / "002.json").string(), out), 1);
    EXPECT_NE(out.find("no winning line"), std::string::npos);
}

TEST_F(LevelToolCli, SolveRejectsAnUnreadableFile) {
    std::ofstream(dir / "bad.json") << "{";
    std::string out;
    EXPECT_EQ(RunTool("solve " + (dir / "bad.json").string(), out), 1);
    EXPECT_NE(out.find("malformed JSON"), std::string::npos) << out;
    // An unknown command is a usage error, with a code of its own apart from the bad file above.
    EXPECT_EQ(RunTool("frobnicate", out), 2);
}

TEST_F(LevelToolCli, SolveTellsAStoppedSearchFromALostLevel) {
    std::vector<std::vector<std::string>> rows(6, std::vector<std::string>(6, "|E1"));
    // The hero stands in the bottom left corner with 10, against 35 enemies of power 1.
    rows[5][0] = "|H10";
    Write("weak.json", Castle(0, rows), 1);
    const std::string file = (dir / "weak.json").string();
    std::string out;
    // Fifty states are too few for this castle, so the tool must say it gave up and not claim a
    // loss. The same file without the limit is solved.
    EXPECT_EQ(RunTool("solve " + file + " --max-states 50", out), 3) << out;
    EXPECT_NE(out.find("gave up after"), std::string::npos) << out;
    EXPECT_EQ(out.find("no winning line"), std::string::npos) << out;
    EXPECT_EQ(RunTool("solve " + file, out), 0) << out;
    // Zero, a word, a number beyond 32 bits and an unknown option are each refused as usage
    // errors.
    for (const char* bad :
         {" --max-states 0", " --max-states x", " --max-states 99999999999", " --states 5"}) {
        EXPECT_EQ(RunTool("solve " + file + bad, out), 2) << bad;
    }
}

// A castle the solver cannot hold is reported as such: nothing proven (exit 3), never "no winning line".
TEST_F(LevelToolCli, SolveTellsATooLargeCastleFromALostLevel) {
    // Twelve rows of thirteen make 156 rooms, one column more than the 144 the solver holds.
    std::vector<std::vector<std::string>> rows(12, std::vector<std::string>(13, "|E1"));
    rows[11][0] = "|H10";
    Write("001.json", Castle(0, rows), 1);
    std::string out;
    EXPECT_EQ(RunTool("solve " + (dir / "001.json").string(), out), 3) << out;
    EXPECT_NE(out.find("too large for the solver (156 rooms, at most 144"), std::string::npos) << out;
    EXPECT_EQ(out.find("no winning line"), std::string::npos) << out;
}

// From a level-in-progress record: the line left from where the hero stands, or a clear refusal.
TEST_F(LevelToolCli, SolveFromARecordPlaysOnFromThere) {
    // The record below has the hero in the middle room with 8, his 3 plus the 5 he took. The line
    // left is to beat the 7 there, then go on to the 2.
    Write("001.json", Castle(0, {{"|H3 A5", "|E7", "|E2"}}), 1);
    const std::string file = (dir / "001.json").string();
    std::ofstream(dir / "save.dat")
        << R"({"Level":0,"LstCellData":[{"lstCharData":[]},{"lstCharData":[{"charID":1,"power":8},)"
           R"({"charID":100,"power":7}]},{"lstCharData":[{"charID":100,"power":2}]}],"lstItemBag":[],)"
           R"("lstRoomUnLock":[{"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0}]})";
    // Valid JSON, but with no rooms in it, so it cannot belong to this level.
    std::ofstream(dir / "other.dat") << R"({"Level":0,"LstCellData":[],"lstItemBag":[],"lstRoomUnLock":[]})";
    std::string out;
    EXPECT_EQ(RunTool("solve " + file + " --from " + (dir / "save.dat").string(), out), 0) << out;
    EXPECT_EQ(out, "next\nroom 2 0\n");
    EXPECT_EQ(RunTool("trace " + file + " --from " + (dir / "save.dat").string(), out), 0) << out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(out.rfind("start power 8\n", 0), 0u) << out;
    EXPECT_EQ(RunTool("solve " + file + " --from " + (dir / "other.dat").string(), out), 1);
    EXPECT_NE(out.find("not a state of"), std::string::npos) << out;
    EXPECT_NE(out.find("it lists 0 rooms, the level has 3"), std::string::npos) << out;
    EXPECT_EQ(RunTool("solve " + file + " --from " + (dir / "missing.dat").string(), out), 1);
    EXPECT_EQ(RunTool("solve " + file + " --from " + dir.string(), out), 1) << "a folder is not a record";
    // An option without its value or given twice is a usage error, unlike a record that cannot be
    // read, which gives 1.
    EXPECT_EQ(RunTool("solve " + file + " --from", out), 2);
    EXPECT_EQ(RunTool("solve " + file + " --from a --from b", out), 2);
}
