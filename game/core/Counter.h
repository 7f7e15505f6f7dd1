#pragma once
#include <climits>

// Counters kept in saves stop at the ends of int instead of wrapping round.
class Counter {
  public:
    static constexpr int Add(int a, int b) {
        const long long sum = static_cast<long long>(a) + b;
        return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
    }
};
