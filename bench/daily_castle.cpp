// The daily castle: every day of 2027 made, proven and rated as the Event card makes it (wall and CPU
// time per day), then the figures the bench table reads against the 1 s a day target.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/DailyCastle.h"

namespace {

// CPU time of the calling thread alone, in milliseconds: time spent waiting or on other threads is
// not in it. Only the difference of two calls means anything here.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Takes a copy, so sorting leaves the caller's day order alone. The 365 days give index 182, the
// exact middle; an even count would give the upper of the two middle values.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    // Days since 1 January 1970: 57 years of 365 days plus 14 leap days make 20819.
    constexpr long long kJan1st2027 = 20819;
    const levels::CastleCharacters ids = levels::GameCastleCharacters();
    const levels::CharCatalog catalog = levels::DefaultCatalog();
    std::vector<double> wall, cpu;
    int missing = 0, attemptsMax = 0;
    int stars[4] = {0, 0, 0, 0};
    double weekday[7] = {0, 0, 0, 0, 0, 0, 0};
    for (long long day = kJan1st2027; day < kJan1st2027 + 365; ++day) {
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = CpuMs();
        const std::optional<levels::DailyCastle> castle = levels::DailyCastle::ForDay(day, ids, catalog);
        // Both times are stored before the result is checked, so a day without a castle still
        // counts in the maximum and median.
        cpu.push_back(CpuMs() - cpuBegin);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        const int w = levels::DailyCastle::Weekday(day);
        weekday[w] = std::max(weekday[w], wall.back());
        if (!castle) {
            ++missing;
            continue;
        }
        // The attempt index counts from zero: a castle found at attempt 0 took one try.
        attemptsMax = std::max(attemptsMax, castle->attempt + 1);
        ++stars[castle->stars];
    }
    std::printf("daily castles of 2027: %d missing, stars 1/2/3: %d/%d/%d, most attempts %d\n", missing,
                stars[1], stars[2], stars[3], attemptsMax);
    const char* names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int w = 0; w < 7; ++w) {
        std::printf("  %s %dx%d: slowest %.1f ms\n", names[w], levels::DailyCastle::Cols(w),
                    levels::DailyCastle::Rows(w), weekday[w]);
    }
    // Dereferencing the maxima is fine because the loop has stored 365 entries in each vector.
    std::printf("FIGURES daily_max_ms=%.3f daily_median_ms=%.3f daily_max_cpu_ms=%.3f daily_missing=%d\n",
                *std::max_element(wall.begin(), wall.end()), Median(wall),
                *std::max_element(cpu.begin(), cpu.end()), missing);
    return 0;
}
