#pragma once
#include <cstdint>
#include <string>

namespace sdk {

// The ad network's paid value of one impression.
struct AdValue {
    enum class PrecisionType { UNKNOWN = 0, ESTIMATED = 1, PUBLISHER_PROVIDED = 2, PRECISE = 3 };
    // In micros of the currency.
    int64_t Value = 0;
    std::string CurrencyCode = "USD";
    PrecisionType Precision = PrecisionType::UNKNOWN;
};

}  // namespace sdk
