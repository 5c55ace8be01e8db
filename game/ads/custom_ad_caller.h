#pragma once
// Asks for an interstitial every time its object becomes active (the level page puts one
// under itself so that showing the page again offers an ad). A remote switch turns it off
// while the store reviews the game.

#include "engine/component.h"

enum class Adspref { none = 0, ShowAds = 1 };

class CustomAdCaller : public engine::Component {
  public:
    // The remote switches, per platform: true keeps the caller quiet.
    static constexpr const char* kReviewKeyAndroid = "ReviewGame_19";
    static constexpr const char* kReviewKeyOther = "iOS_ReviewGame_2";

    Adspref preference = Adspref::ShowAds;

    void OnEnable() override;
};
