#pragma once
// The simulated review flow: the request and the launch end as services.json "review" says;
// a successful launch puts the review card up as a dialog, and the launch ends when the card
// is dismissed (by the on-screen layer, a test, or itself after "dialogMs"). Create it with
// std::make_shared.

#include <memory>
#include <mutex>

#include "services/device/review.h"
#include "services/device/sim_config.h"
#include "services/device/sim_dialogs.h"
#include "services/device/sim_worker.h"

namespace services {

class SimReview final : public InAppReview, public std::enable_shared_from_this<SimReview> {
  public:
    SimReview(SimWorker& worker, SimDialogs& dialogs, ReviewBehaviour behaviour);

    std::shared_ptr<ReviewRequest> RequestReviewFlow() override;
    std::shared_ptr<ReviewLaunch> LaunchReviewFlow(const ReviewInfo& info) override;

    void SetBehaviour(const ReviewBehaviour& behaviour);
    int launchCount() const;  // launches that put the card up

  private:
    ReviewBehaviour behaviour() const;
    void Post(std::int64_t delayMs, std::function<void(SimReview&)> task);

    SimWorker& worker_;
    SimDialogs& dialogs_;
    mutable std::mutex mutex_;
    ReviewBehaviour behaviour_;
    int nextToken_ = 1;
    int launches_ = 0;
};

}  // namespace services
