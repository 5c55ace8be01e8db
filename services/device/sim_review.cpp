/*
 * Plays out a review in two steps, a request that yields a token and a launch that takes it, each
 * finished later by a task on the worker. Both copy the behaviour when called, so SetBehaviour
 * affects only later calls. A launch that passes its checks opens a dialog and completes when that
 * dialog closes, by whatever route.
 */
#include "services/device/sim_review.h"

#include <utility>

namespace services {

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
    }
    return "NoError";
}

SimReview::SimReview(SimWorker& worker, SimDialogs& dialogs, ReviewBehaviour behaviour)
    : worker_(worker), dialogs_(dialogs), behaviour_(behaviour) {}

ReviewBehaviour SimReview::behaviour() const {
    std::lock_guard lock(mutex_);
    return behaviour_;
}

void SimReview::Post(std::int64_t delayMs, std::function<void(SimReview&)> task) {
    // A waiting task does not keep this object alive: once it is gone the task does nothing and
    // its operation is left uncompleted. With no shared_ptr owner the weak pointer is empty from
    // the start, and every task would be skipped.
    std::weak_ptr<SimReview> weak = weak_from_this();
    worker_.Post(delayMs, [weak, task = std::move(task)] {
        if (auto self = weak.lock()) task(*self);
    });
}

std::shared_ptr<ReviewRequest> SimReview::RequestReviewFlow() {
    auto op = std::make_shared<ReviewRequest>();
    ReviewBehaviour b = behaviour();
    int token;
    {
        std::lock_guard lock(mutex_);
        token = nextToken_++;
    }
    Post(b.latencyMs, [op, token, fails = b.outcome == ReviewOutcome::RequestFails](SimReview&) {
        if (fails)
            op->Complete({}, ReviewErrorCode::ErrorRequestingFlow);
        else
            op->Complete(ReviewInfo{token}, ReviewErrorCode::NoError);
    });
    return op;
}

std::shared_ptr<ReviewLaunch> SimReview::LaunchReviewFlow(const ReviewInfo& info) {
    auto op = std::make_shared<ReviewLaunch>();
    ReviewBehaviour b = behaviour();
    Post(b.latencyMs, [op, info, b](SimReview& self) {
        // Tokens are handed out from 1, so zero or less cannot come from a request. This is tested
        // before the configured outcome, and a token may be used more than once.
        if (info.token <= 0) return op->Complete({}, ReviewErrorCode::InvalidRequest);
        if (b.outcome == ReviewOutcome::LaunchFails)
            return op->Complete({}, ReviewErrorCode::ErrorLaunchingFlow);
        {
            std::lock_guard lock(self.mutex_);
            ++self.launches_;
        }
        // The answer is ignored: a card pushed aside by another dialog also ends with NoError.
        std::uint64_t id = self.dialogs_.Open(
            SimDialog::Review, [op](bool) { op->Complete({}, ReviewErrorCode::NoError); });
        // With a latency of 300 and a dialogMs of 3000 the card closes itself 3300 ms after the
        // call. The id keeps this from closing a dialog opened since.
        if (b.dialogMs > 0)
            self.Post(b.dialogMs, [id](SimReview& s) { s.dialogs_.CloseIf(id, true); });
    });
    return op;
}

void SimReview::SetBehaviour(const ReviewBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

int SimReview::launchCount() const {
    std::lock_guard lock(mutex_);
    return launches_;
}

}  // namespace services
