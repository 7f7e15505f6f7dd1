#pragma once
#include <climits>

// Counters kept in saves stop at the ends of int instead of wrapping round.
class Counter {
  public:
    static constexpr int Add(int a, int b) {
        const long long sum = static_cast<long long>(a) + b;
        return Clamp(sum);
    }
    static constexpr int Mul(int a, int b) { return Clamp(static_cast<long long>(a) * b); }

  private:
    static constexpr int Clamp(long long v) {
        return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    }
};
