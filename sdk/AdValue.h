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

    // The value in units of the currency (1560 micros are 0.00156).
    double Amount() const { return static_cast<double>(Value) / 1e6; }
};

}  // namespace sdk
