/*
 * Answers a review request and then its launch through the scheduler, each after review.latency;
 * the caller hands the info from the first answer to the launch and gets a second code back.
 */
#include "sdk/ReviewManager.h"

#include <utility>

#include "engine/log/Debug.h"
#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

void ReviewManager::RequestReviewFlow(
    std::function<void(ReviewErrorCode, std::shared_ptr<PlayReviewInfo>)> onDone) {
    Scheduler::After(Sdk::Config().review.latency, [cb = std::move(onDone)] {
        // The knobs are read when the answer comes due, so a network set to "none" after the
        // request still makes it fail.
        const bool fails = Sdk::Config().review.requestError || !Sdk::Config().NetworkReachable();
        if (!cb) return;
        if (fails)
            cb(ReviewErrorCode::ERROR_REQUESTING_FLOW, nullptr);
        else
            cb(ReviewErrorCode::NO_ERROR, std::make_shared<PlayReviewInfo>());
    });
}

void ReviewManager::LaunchReviewFlow(std::shared_ptr<PlayReviewInfo> info,
                                     std::function<void(ReviewErrorCode)> onDone) {
    Scheduler::After(Sdk::Config().review.latency, [info, cb = std::move(onDone)] {
        ReviewErrorCode code = ReviewErrorCode::NO_ERROR;
        // A null info, which is what a failed request delivers, takes precedence over launchError.
        if (!info)
            code = ReviewErrorCode::NO_ACTIVE_REVIEW_INFO;
        else if (Sdk::Config().review.launchError)
            code = ReviewErrorCode::ERROR_LAUNCHING_FLOW;
        if (code == ReviewErrorCode::NO_ERROR) engine::Debug::Log("[Review] review flow shown");
        if (cb) cb(code);
    });
}

}  // namespace sdk
