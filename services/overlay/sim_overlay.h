#pragma once
// What the simulated phone shows over the game: the full-screen test ads with their close
// button, the banners and medium rectangles where the SDKs anchored them, toasts, and the
// system dialogs (consent form, privacy options, review card, Wi-Fi picker). The simulators
// only keep state; this component mirrors that state every frame as UI on a canvas above
// everything the game draws, and turns the tester's taps into the simulators' answers.
//
// One per runtime, surviving scene loads: the app installs it at start, tests that want to
// see or press the phone's UI install it themselves. It reads whichever platform is current,
// so a test may swap platforms under it.
//
// Objects a script can aim at: "SimAdCard" (the full-screen ad), "SimAdClose" (its close
// button, there only once the countdown is over), "SimBanner" (one per banner), "SimToast",
// "SimDialog", and the dialog buttons "SimConsentButton", "SimDoNotConsentButton",
// "SimDialogClose".

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "services/ads/sim_ad_screen.h"
#include "services/device/sim_dialogs.h"

namespace services {

class Platform;

class SimOverlay : public engine::Component {
  public:
    // Above every canvas of the game, loading overlays and no-internet panel included.
    static constexpr int kSortingOrder = 30000;

    // The overlay of the current runtime, made (and kept across scene loads) on first call.
    static engine::Ref<SimOverlay> Install();

    void LateUpdate() override;

    // What the card says, for a full-screen ad at `nowMs` on the simulator's clock.
    struct CardText {
        std::string title;   // "AdMob test ad"
        std::string format;  // "Rewarded video"
        std::string placement;
        std::string status;   // the countdown, or what closing now means
        float progress = -1;  // share of a rewarded video played; -1 for other formats
    };
    static CardText DescribeCard(const FullScreenAdOnScreen& ad, std::int64_t nowMs,
                                 bool closeAvailable);
    // The banner's rectangle as anchors: fractions of the screen, origin bottom-left.
    static engine::Rect BannerAnchors(const BannerOnScreen& banner, const ScreenMetrics& screen);
    static std::string BannerCaption(const BannerOnScreen& banner);

  private:
    struct Card {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> title, format, placement, status;
        engine::Ref<engine::GameObject> progressBar;
        engine::Ref<engine::Image> progressFill;
        engine::Ref<engine::GameObject> close;
    };
    struct BannerSlot {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> fill;
        engine::Ref<engine::Text> caption;
    };
    struct Dialog {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> title, body;
        engine::Ref<engine::GameObject> consent, doNotConsent, close;
        SimDialog shown = SimDialog::None;
        bool asking = false;
    };
    struct Toast {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> text;
    };

    void Build();
    void BuildCard();
    void BuildDialog();
    void BuildToast();
    BannerSlot& SlotAt(size_t index);

    void MirrorBanners(Platform& platform);
    void MirrorCard(Platform& platform);
    void MirrorToast(Platform& platform);
    void MirrorDialog(Platform& platform);

    engine::Ref<engine::Transform> bannerLayer_;
    std::vector<BannerSlot> banners_;
    Card card_;
    Dialog dialog_;
    Toast toast_;
};

}  // namespace services
