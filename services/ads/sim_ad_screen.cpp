/*
 * Keeps one slot for a full-screen ad and a keyed map of banners behind a single mutex, and works
 * out banner geometry in dp. Present fills the slot and schedules the reward and the automatic
 * close on the worker; a manual and an automatic close both end in CloseNow, which empties the
 * slot. Each presentation has its own serial, so a task left over from an earlier ad does nothing
 * to the next. Callbacks run with the mutex released and may call back into the screen.
 */
#include "services/ads/sim_ad_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace services {

int AdaptiveBannerHeightDp(int widthDp, const ScreenMetrics& screen) {
    int proportional = static_cast<int>(std::lround(widthDp * 50.0 / 320.0));
    // The outer max keeps the cap at 50 or more, since std::clamp needs its low bound not to
    // exceed the high one. A 640 dp wide banner on a 360 dp high screen works out at 100 and is
    // capped to 54; at 300 dp high, 15% is 45, so the cap is 50.
    int cap = std::max(50, std::min(90, screen.heightDp * 15 / 100));
    return std::clamp(proportional, 50, cap);
}

engine::Rect BannerRectDp(const BannerOnScreen& b, const ScreenMetrics& screen) {
    float w = static_cast<float>(b.widthDp), h = static_cast<float>(b.heightDp);
    float left = 0, middle = (screen.widthDp - w) / 2, right = screen.widthDp - w;
    float top = 0, centre = (screen.heightDp - h) / 2, bottom = screen.heightDp - h;
    switch (b.anchor) {
        case BannerAnchor::TopLeft:
            return {left, top, w, h};
        case BannerAnchor::TopCenter:
            return {middle, top, w, h};
        case BannerAnchor::TopRight:
            return {right, top, w, h};
        case BannerAnchor::CenterLeft:
            return {left, centre, w, h};
        case BannerAnchor::Center:
            return {middle, centre, w, h};
        case BannerAnchor::CenterRight:
            return {right, centre, w, h};
        case BannerAnchor::BottomLeft:
            return {left, bottom, w, h};
        case BannerAnchor::BottomCenter:
            return {middle, bottom, w, h};
        case BannerAnchor::BottomRight:
            return {right, bottom, w, h};
        case BannerAnchor::Custom:
            break;
    }
    return {static_cast<float>(b.x), static_cast<float>(b.y), w, h};
}

SimAdScreen::SimAdScreen(SimWorker& worker, FullScreenBehaviour behaviour)
    : worker_(worker), behaviour_(behaviour) {}

bool SimAdScreen::Present(Presentation p) {
    std::function<void()> onShown;
    std::uint64_t serial = 0;
    bool rewarded = p.format == SimAdFormat::Rewarded;
    {
        std::lock_guard lock(mutex_);
        // The slot is tested and filled under one lock, so two ads presented together cannot both
        // go up.
        if (current_) return false;
        std::int64_t now = worker_.NowMs();
        FullScreenAdOnScreen state{p.network,   p.format, p.adUnitId,
                                   p.placement, now,      now + behaviour_.closeCountdownMs,
                                   -1,          false};
        if (rewarded) state.rewardAtMs = now + behaviour_.rewardedDurationMs;
        serial = nextSerial_++;
        onShown = p.onShown;
        current_ = Current{std::move(state), std::move(p), serial};
    }
    if (onShown) onShown();
    if (rewarded)
        worker_.Post(behaviour_.rewardedDurationMs, [this, serial] { GrantRewardIfDue(serial); });
    if (behaviour_.autoCloseMs > 0)
        worker_.Post(behaviour_.autoCloseMs, [this, serial] { CloseNow(serial); });
    return true;
}

std::optional<FullScreenAdOnScreen> SimAdScreen::Showing() const {
    std::lock_guard lock(mutex_);
    if (!current_) return std::nullopt;
    return current_->state;
}

bool SimAdScreen::CloseAvailable() const {
    std::lock_guard lock(mutex_);
    return current_ && worker_.NowMs() >= current_->state.closeAvailableAtMs;
}

bool SimAdScreen::Close() {
    std::uint64_t serial;
    {
        std::lock_guard lock(mutex_);
        if (!current_ || worker_.NowMs() < current_->state.closeAvailableAtMs) return false;
        serial = current_->serial;
    }
    // CloseNow locks the mutex itself, so it is called outside the block. If the ad has gone in
    // between, the serial no longer matches and its successor stays up.
    CloseNow(serial);
    return true;
}

void SimAdScreen::GrantRewardIfDue(std::uint64_t serial) {
    std::function<void()> onRewarded;
    {
        std::lock_guard lock(mutex_);
        if (!current_ || current_->serial != serial || current_->state.rewardGranted) return;
        // A negative rewardAtMs marks an ad without a reward; a video closed before its end stops
        // here and pays nothing.
        if (current_->state.rewardAtMs < 0 || worker_.NowMs() < current_->state.rewardAtMs) return;
        // Set under the lock, so the timer and a close falling together pay once.
        current_->state.rewardGranted = true;
        onRewarded = current_->presentation.onRewarded;
    }
    if (onRewarded) worker_.Post(0, std::move(onRewarded));
}

void SimAdScreen::CloseNow(std::uint64_t serial) {
    GrantRewardIfDue(serial);  // the end of the video and the close may fall in one moment
    std::function<void()> onClosed;
    {
        std::lock_guard lock(mutex_);
        if (!current_ || current_->serial != serial) return;
        onClosed = std::move(current_->presentation.onClosed);
        // The slot is free before onClosed runs, so that callback can already present the next ad.
        current_.reset();
    }
    if (onClosed) worker_.Post(0, std::move(onClosed));
}

std::uint64_t SimAdScreen::NewBannerKey() {
    std::lock_guard lock(mutex_);
    return nextBannerKey_++;
}

void SimAdScreen::PutBanner(std::uint64_t key, BannerOnScreen banner) {
    std::lock_guard lock(mutex_);
    banners_[key] = std::move(banner);
}

void SimAdScreen::RemoveBanner(std::uint64_t key) {
    std::lock_guard lock(mutex_);
    banners_.erase(key);
}

std::vector<BannerOnScreen> SimAdScreen::Banners() const {
    std::lock_guard lock(mutex_);
    std::vector<BannerOnScreen> out;
    for (const auto& [key, b] : banners_) out.push_back(b);
    return out;
}

}  // namespace services
