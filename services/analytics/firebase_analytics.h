/*
 * Defines the abstract interface to Firebase Analytics together with the enums and the parameter
 * type its methods take. The name functions turn enum values into text spelled like the
 * enumerators, which the recording implementation writes into its log. LogEvent takes an ordered
 * list of parameters, while SetConsent takes a map with one status per consent type.
 */
#pragma once
// The Firebase Analytics calls the game makes. The dependency check answers later, on a
// thread of the SDK's own, never on the caller's.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

enum class DependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther,
};

// std::map sorts its keys by enumerator value, so the order here is the order in which
// SetConsent's entries are walked.
enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class FirebaseConsentStatus { Granted, Denied };

// The result views a string literal, so it stays valid for the whole run. A value outside the
// enumerators, such as a cast integer, falls through to the final return.
inline std::string_view FirebaseLogLevelName(FirebaseLogLevel level) {
    switch (level) {
        case FirebaseLogLevel::Verbose:
            return "Verbose";
        case FirebaseLogLevel::Debug:
            return "Debug";
        case FirebaseLogLevel::Info:
            return "Info";
        case FirebaseLogLevel::Warning:
            return "Warning";
        case FirebaseLogLevel::Error:
            return "Error";
        case FirebaseLogLevel::Assert:
            return "Assert";
    }
    return "Unknown";
}

inline std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Unlike in FirebaseLogLevelName, the fallback is a real status name, so an out-of-range value
    // reads as a failed check.
    return "UnavailableOther";
}

inline std::string_view ConsentTypeName(ConsentType type) {
    switch (type) {
        case ConsentType::AdStorage:
            return "AdStorage";
        case ConsentType::AnalyticsStorage:
            return "AnalyticsStorage";
        case ConsentType::AdUserData:
            return "AdUserData";
        case ConsentType::AdPersonalization:
            return "AdPersonalization";
    }
    return "Unknown";
}

// Anything but Granted reads as Denied.
inline std::string_view FirebaseConsentStatusName(FirebaseConsentStatus status) {
    return status == FirebaseConsentStatus::Granted ? "Granted" : "Denied";
}

// A value is either text or a double; whole numbers stay exact in a double up to 2^53.
struct FirebaseParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class FirebaseAnalytics {
  public:
    virtual ~FirebaseAnalytics() = default;
    // Parameters keep their order.
    virtual void LogEvent(const std::string& name,
                          const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetLogLevel(FirebaseLogLevel level) = 0;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const std::map<ConsentType, FirebaseConsentStatus>& consent) = 0;
};

}  // namespace services
