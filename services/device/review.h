#pragma once
// The store's in-app review flow: ask for a review flow, then launch it with what the
// request gave. Each step is an operation the game polls (IsDone) from a routine, or whose
// Completed event fires on the service's own thread.

#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <variant>

#include "services/device/sdk_event.h"

namespace services {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, InvalidRequest };
std::string_view ToString(ReviewErrorCode code);

struct ReviewInfo {
    int token = 0;  // which request produced it
};

template <class T>
class ReviewOperation {
  public:
    bool IsDone() const {
        std::lock_guard lock(mutex_);
        return done_;
    }
    ReviewErrorCode Error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    T GetResult() const {
        std::lock_guard lock(mutex_);
        return result_;
    }

    // For the service: ends the operation (once), then raises Completed.
    void Complete(T result, ReviewErrorCode error) {
        {
            std::lock_guard lock(mutex_);
            if (done_) return;
            done_ = true;
            result_ = std::move(result);
            error_ = error;
        }
        Completed.Invoke();
    }

    SdkEvent<> Completed;

  private:
    mutable std::mutex mutex_;
    bool done_ = false;
    T result_{};
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
};

using ReviewRequest = ReviewOperation<ReviewInfo>;
using ReviewLaunch = ReviewOperation<std::monostate>;

class InAppReview {
  public:
    virtual ~InAppReview() = default;
    virtual std::shared_ptr<ReviewRequest> RequestReviewFlow() = 0;
    // Ends when the review card has been dismissed (or could not be shown).
    virtual std::shared_ptr<ReviewLaunch> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace services
