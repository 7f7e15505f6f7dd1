#pragma once
#include <functional>
#include <memory>

namespace sdk {

// Stand-in for the in-app review service: request a review flow, then launch it. Each step answers
// on a later frame with an error code.
class ReviewManager {
  public:
    enum class ReviewErrorCode {
        NO_ERROR = 0,
        ERROR_REQUESTING_FLOW = 1,
        ERROR_LAUNCHING_FLOW = 2,
        NO_ACTIVE_REVIEW_INFO = 3
    };
    struct PlayReviewInfo {};

    static void RequestReviewFlow(
        std::function<void(ReviewErrorCode, std::shared_ptr<PlayReviewInfo>)> onDone);
    static void LaunchReviewFlow(std::shared_ptr<PlayReviewInfo> info,
                                 std::function<void(ReviewErrorCode)> onDone);
};

}  // namespace sdk
