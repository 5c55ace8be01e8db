/*
 * Runs the store's review as one coroutine in two steps: request a flow, then launch it with what
 * the request returned. Each step is polled until done, and an error in either reports "Failed"
 * and ends the routine. Only a launch without error sets MainMenu::isRatingPanelShown.
 */
#include "game/ads/in_app_review.h"

#include <memory>

#include "engine/log.h"
#include "game/core/analytics_manager.h"
#include "game/flow/main_menu.h"
#include "services/device/platform.h"

engine::Ref<InAppReview> InAppReview::Instance;

namespace {
void ReportRating(const char* outcome) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"InGameRating", outcome});
}
}  // namespace

void InAppReview::Awake() {
    // The latest one to awake replaces an earlier one.
    Instance = this;
}

void InAppReview::ShowInGameRating() {
    StartCoroutine(RequestReview());
}

engine::Routine InAppReview::RequestReview() {
    // The review client of this request: held until the flow is over, whatever platform is
    // current by then.
    std::shared_ptr<services::Platform> client = services::Platform::Current();
    auto request = client->review().RequestReviewFlow();
    co_await engine::WaitUntil([request] { return request->IsDone(); });
    if (request->Error() != services::ReviewErrorCode::NoError) {
        ReportRating("Failed");
        co_return;
    }

    // The result is taken only after the error check above, so a failed request never reaches the
    // launch.
    auto launch = client->review().LaunchReviewFlow(request->GetResult());
    co_await engine::WaitUntil([launch] { return launch->IsDone(); });
    if (launch->Error() != services::ReviewErrorCode::NoError) {
        ReportRating("Failed");
        co_return;
    }
    engine::Debug::Log("In app Review Successfull!", "InAppReview");
    MainMenu::isRatingPanelShown = true;
    ReportRating("Shown");
}
