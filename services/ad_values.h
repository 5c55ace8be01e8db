#pragma once
// What the ad SDKs hand over when an ad earns money. Both the simulated ad SDKs and the
// game's revenue reports use these, so they stay plain and minimal.

#include <cstdint>
#include <string>

namespace services {

// Every member has an initializer, so callers may name only the fields they set.

// AdMob's paid event: the amount in millionths of the currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode{};
};

// AppLovin MAX's ad information for a revenue-paid event.
struct MaxAdInfo {
    double revenue = 0;  // US dollars
    std::string networkName{};
    std::string adUnitIdentifier{};
};

}  // namespace services
