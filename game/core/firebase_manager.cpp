/*
 * Starts Firebase and passes on the consent choice, with each SDK call wrapped in Guarded.
 * Initialize clears hasInitialized and asks for the dependency check, whose callback sets the flag
 * later from another thread.
 */
#include "game/core/firebase_manager.h"

#include <map>

#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "services/analytics/analytics_services.h"

std::atomic<bool> FirebaseManager::hasInitialized = false;

namespace {
constexpr const char* kContext = "FirebaseManager";

// Looks up the current analytics service inside the guard, so a failure of the lookup is handled
// like a failure of the call.
template <class Call>
void Guarded(Call&& call) {
    engine::Guarded(kContext, [&] { call(services::AnalyticsServices::Current()->firebase()); });
}

// Runs on the SDK's thread: it may only touch hasInitialized and the SDK itself.
void OnDependencyCheck(services::DependencyStatus status) {
    if (status != services::DependencyStatus::Available) return;
    engine::Debug::Log("Enabling firebase Analytics", kContext);
    Guarded([](services::FirebaseAnalytics& f) { f.SetAnalyticsCollectionEnabled(true); });
    // Set last, so a reader that sees true knows the request to switch collection on has already
    // been made.
    FirebaseManager::hasInitialized = true;
}

}  // namespace

void FirebaseManager::Initialize() {
    // Cleared before the check is requested; clearing it afterwards could wipe out an answer that
    // had already arrived.
    hasInitialized = false;
    Guarded(
        [](services::FirebaseAnalytics& f) { f.SetLogLevel(services::FirebaseLogLevel::Error); });
    Guarded(
        [](services::FirebaseAnalytics& f) { f.CheckAndFixDependenciesAsync(OnDependencyCheck); });
}

void FirebaseManager::UpdateConsentStatus() {
    using services::ConsentType;
    Guarded([](services::FirebaseAnalytics& f) {
        // The consent controller's isPersonalized answer, read where it keeps it.
        const bool isPersonalized = engine::PlayerPrefs::GetInt("UMP_isPersonalized", 1) == 1;
        // Any stored number other than 1 denies, so 0 and 2 have the same effect.
        const auto status = isPersonalized ? services::FirebaseConsentStatus::Granted
                                           : services::FirebaseConsentStatus::Denied;
        f.SetConsent({{ConsentType::AdStorage, status},
                      {ConsentType::AnalyticsStorage, status},
                      {ConsentType::AdUserData, status},
                      {ConsentType::AdPersonalization, status}});
    });
}

void FirebaseManager::ResetRunState() {
    hasInitialized = false;
}
