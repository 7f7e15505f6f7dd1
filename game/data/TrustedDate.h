#pragma once

// The clock rule, in one place. The device clock can be moved either way, and only the record's own
// dates remember what it said. A stored moment (the last free spin, the day a quest list was built, the
// last day counted online) is trusted while it lies at most one period after the current clock: a
// stored moment after the clock then counts as the clock's own time, so a wait never shows more than one
// period, and moving the clock back and forward again never counts that period a second time. A stored
// moment further ahead (a clock set far ahead, then corrected) is pulled back to the current clock, and
// the next period counts from there. A clock moved back never pays.
// Moments and periods are whole seconds (UTC) or day numbers, in one unit per call; nothing overflows
// between 1900 and 2199.
class TrustedDate {
  public:
    // The stored moment lies more than one period after now: the owner stores now in its place.
    static bool PulledBack(long long stored, long long now, long long period) {
        return stored - now > period;
    }
    // Where the period starts as the rule counts it: never after now.
    static long long Start(long long stored, long long now, long long period) {
        return PulledBack(stored, now, period) || stored > now ? now : stored;
    }
    // The period has run out since the stored moment.
    static bool Passed(long long stored, long long now, long long period) {
        return now - Start(stored, now, period) >= period;
    }
    // What is left of the period, from 0 to the period itself.
    static long long Left(long long stored, long long now, long long period) {
        const long long left = Start(stored, now, period) + period - now;
        return left < 0 ? 0 : left;
    }
};
