/*
 * Builds the ad test scene in code: a camera, the run's persistent objects, a starter for the ad
 * networks, and three canvases stacked by order. The bench's buttons call methods of one TestAds
 * component directly, while BenchStatus rewrites the status lines every frame from the
 * AdsManager's flags. The persistent objects are spawned before the starter, because its Start
 * looks for the AdsManager instance and does nothing without one.
 */
#include "game/ads/test_ads_scene.h"

#include <map>
#include <memory>
#include <string>

#include "art/art.h"
#include "art/palette.h"
#include "engine/camera.h"
#include "engine/scene_kit.h"
#include "game/ads/ad_network_admob.h"
#include "game/ads/ad_network_applovin.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/monetization_debugger.h"
#include "game/ads/reward_ad_loading.h"
#include "game/ads/test_ads.h"
#include "game/flow/persistent_objects.h"

using namespace engine;
namespace palette = art::palette;

namespace {

// Canvas orders: the bench, the veil over it, the log switch over both.
constexpr int kVeilOrder = 100;
constexpr int kSwitchOrder = 200;

// ButtonFace derives its sprite from this size, so a change here reshapes the faces too. Columns
// stand 240 apart, which leaves 20 between neighbouring buttons.
const Vector2 kButtonSize{220, 76};
constexpr float kColumnX[] = {670, 910, 1150};  // centres, from the canvas' left edge
constexpr float kHeaderY = 625;
// The first three rows are 95 apart, leaving 19 between buttons 76 high; the last button's lower
// edge is at 250 - 38 = 212.
constexpr float kRowY[] = {545, 450, 355, 250};  // from the bottom; all above the switch's corner

// Starts the ad package once its object is awake, as the splash does after the policy.
class AdPackageStarter : public Component {
  public:
    void Start() override {
        // Initialized is checked so that building the scene again, in a run whose networks are
        // already started, does not start them twice.
        if (AdsManager::Instance && !AdsManager::Instance->Initialized)
            AdsManager::Instance->Initialize_AdNetworks();
    }
};

// What the tester cannot see on the buttons: whether the networks are up and what the game
// currently wants on screen.
class BenchStatus : public Component {
  public:
    Ref<Text> applovin, admob, banner, mrec;

    // Reads the flags afresh each frame, after the components' Update, so nothing has to notify
    // the lines of a change.
    void LateUpdate() override {
        AdsManager* ads = AdsManager::Instance.get();
        auto say = [](const Ref<Text>& line, std::string text) {
            if (line) line->text = std::move(text);
        };
        auto network = [](const char* name, bool up) {
            return std::string(name) + (up ? ": ready" : ": starting...");
        };
        // Without a manager only the first line is written; the other three keep their last text.
        if (!ads) {
            say(applovin, "No ad manager");
            return;
        }
        // An adapter that does not exist reads as starting, the same as one still initializing.
        say(applovin, network("AppLovin", ads->Applovin && ads->Applovin->isInitialized));
        say(admob, network("AdMob", ads->Admob && ads->Admob->isInitialized));
        say(banner, std::string("Banner: ") + (ads->BannerStatus ? "wanted" : "not wanted"));
        // The remote switch wins over the game's wish: with OffBigBanner set the line says off
        // even when MrecStatus is true.
        say(mrec, std::string("MREC: ") + (AdsManager::RemoteSettings().OffBigBanner
                                               ? "off (OffBigBanner)"
                                           : ads->MrecStatus ? "wanted"
                                                             : "not wanted"));
    }
};

// A button face at the button's own proportions, so its corners stay round.
const Sprite& ButtonFace(Color color) {
    // One sprite per colour, drawn on first use and kept until the program ends, so the returned
    // reference stays valid and a rebuilt scene reuses the faces.
    static std::map<unsigned, std::unique_ptr<Sprite>> faces;
    // Packs the colour as 0xRRGGBB: red 1, green 0.5, blue 0 gives 255, 127, 0 and so 0xFF7F00.
    // Alpha is not in the key, so colours differing only in alpha share one face.
    unsigned key = static_cast<unsigned>(color.r * 255) << 16 |
                   static_cast<unsigned>(color.g * 255) << 8 | static_cast<unsigned>(color.b * 255);
    auto& face = faces[key];
    if (!face) {
        face = std::make_unique<Sprite>("TestAdsButton");
        // Canvas size over a hundred: 220 by 76 becomes 2.2 by 0.76. The first shape sits 0.04
        // lower than the face, so it shows as a thicker bottom edge.
        const Vector2 size = kButtonSize * 0.01f;
        face->RoundedRect({0, -0.04f}, size, 0.22f, palette::Outline);
        face->RoundedRect({0, 0}, size, 0.22f, color).Outline(0.03f, palette::Outline);
        face->RoundedRect({0, size.y * 0.36f}, {size.x - 0.36f, size.y * 0.12f}, 0.04f,
                          palette::Shine);
    }
    return *face;
}

// A line of text filling its parent.
Ref<Text> Label(ObjectBuilder parent, const std::string& text, int fontSize, Color color,
                TextAnchor alignment = TextAnchor::MiddleCenter) {
    return parent.Child("Label").Stretch().Text(text, fontSize, alignment, color).Get<Text>();
}

struct Operation {
    const char* name;  // the object, as a script taps it
    const char* text;  // what the tester reads
    void (TestAds::*call)();
};

// Column must be 0 to 2 and row 0 to 3, as they index the position tables unchecked; column 1, row
// 3 centres the button at (910, 250).
void OperationButton(ObjectBuilder canvas, Ref<TestAds> bench, const Operation& op, int column,
                     int row, Color color) {
    auto button = canvas.Child(op.name)
                      .Anchor({0, 0}, {kColumnX[column], kRowY[row]}, kButtonSize)
                      .Image(ButtonFace(color))
                      .Button(bench, op.call);
    Label(button, op.text, 26, palette::White);
}

void ColumnHeader(ObjectBuilder canvas, int column, const char* text) {
    auto header = canvas.Child("Header" + std::to_string(column))
                      .Anchor({0, 0}, {kColumnX[column], kHeaderY}, {230, 44});
    Label(header, text, 28, palette::Outline);
}

Ref<TestAds> Bench(Scene& scene) {
    auto canvas = SpawnCanvas(scene, "Canvas", 0);
    // Created before the buttons, because each of them is bound to it as the target of its call.
    auto bench = scene.Spawn("TestAds").Add<TestAds>();

    auto title = canvas.Child("Title").Anchor({0, 1}, {280, -60}, {500, 70});
    Label(title, "Ad test bench", 48, palette::Outline, TextAnchor::MiddleLeft);
    bench->RewardCounter =
        canvas.Child("RewardCounter")
            .Anchor({0, 1}, {280, -128}, {500, 60})
            .Text("Reward Count : 0", 40, TextAnchor::MiddleLeft, palette::GreenDark)
            .Get<Text>();
    auto status = canvas.Child("BenchStatus").Add<BenchStatus>();
    // Pointers to the component's own fields, listed from top to bottom, so the loop can fill them
    // in; the lines land 180, 208, 236 and 264 below the top edge.
    Ref<Text>* lines[] = {&status->applovin, &status->admob, &status->banner, &status->mrec};
    for (int i = 0; i < 4; ++i) {
        // Above the medium rectangle's corner.
        auto line = canvas.Child("StatusLine" + std::to_string(i))
                        .Anchor({0, 1}, {280, -180.f - 28.f * i}, {500, 28});
        *lines[i] = Label(line, "", 22, palette::GreyDark, TextAnchor::MiddleLeft);
    }

    ColumnHeader(canvas, 0, "Full screen");
    ColumnHeader(canvas, 1, "Banner");
    ColumnHeader(canvas, 2, "MREC");
    const Operation fullScreen[] = {
        {"ShowInterstitial", "Interstitial", &TestAds::ShowInterstitial},
        {"ShowRewarded", "Rewarded", &TestAds::ShowRewarded}};
    const Operation banner[] = {{"BannerShow", "Show", &TestAds::BannerShow},
                                {"BannerHide", "Hide", &TestAds::BannerHide},
                                {"BannerDestroy", "Destroy", &TestAds::BannerDestroy}};
    const Operation mrec[] = {{"MrecShow", "Show", &TestAds::MrecShow},
                              {"MrecHide", "Hide", &TestAds::MrecHide},
                              {"MrecDestroy", "Destroy", &TestAds::MrecDestroy}};
    OperationButton(canvas, bench, fullScreen[0], 0, 0, palette::Orange);
    OperationButton(canvas, bench, fullScreen[1], 0, 1, palette::Green);
    // Banner and MREC have the same three operations, so one index fills the same row in columns 1
    // and 2. Row 3 is left for the privacy and reload buttons.
    for (int i = 0; i < 3; ++i) {
        OperationButton(canvas, bench, banner[i], 1, i, palette::Blue);
        OperationButton(canvas, bench, mrec[i], 2, i, palette::Purple);
    }
    OperationButton(canvas, bench,
                    {"ShowPrivacyPolicy", "Privacy policy", &TestAds::ShowPrivacyPolicy}, 0, 3,
                    palette::GreyDark);
    OperationButton(canvas, bench, {"ReloadScene", "Reload scene", &TestAds::ReloadScene}, 1, 3,
                    palette::GreyDark);
    return bench;
}

// The veil: a dimmed screen that takes every tap, a panel, and a wheel that spins.
void Veil(Scene& scene) {
    auto veilObject =
        SpawnCanvas(scene, "VeilCanvas", kVeilOrder).Child("RewardAdLoading").Stretch();
    // The component sits on the outer object, not on the panel, so switching the panel off does
    // not switch the component off with it.
    auto veil = veilObject.Add<RewardAdLoading>();
    auto panel =
        veilObject.Child("rewardLoadingPanel").Stretch().Panel(Color(0.16f, 0.13f, 0.22f, 0.6f));
    auto frame =
        panel.Child("PanelFrame").Anchor({0.5f, 0.5f}, {0, 0}, {420, 280}).Image(art::PanelFrame());
    auto circle = frame.Child("rotatingCircle")
                      .Anchor({0.5f, 0.5f}, {0, 25}, {130, 130})
                      .Image(art::Wheel())
                      .NoRaycast();
    Label(frame.Child("LoadingText").Anchor({0.5f, 0.5f}, {0, -85}, {360, 50}), "Loading ad...", 32,
          palette::Outline);
    // The veil starts hidden; the frame, wheel and text are descendants of the panel and disappear
    // with it.
    panel.Active(false);
    veil->rewardLoadingPanel = panel;
    veil->rotatingCircle = circle;
}

void LogSwitch(Scene& scene) {
    SpawnCanvas(scene, "DebuggerCanvas", kSwitchOrder)
        .Child("MonetizationDebugger")
        .Add<MonetizationDebugger>();
}

}  // namespace

void BuildTestAdsScene(Scene& scene) {
    auto camera = scene.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
    camera.Add<Camera>()->backgroundColor = palette::SkyHorizon;
    // Opened straight from the command line there is no splash before: the bench brings the
    // run's persistent objects and starts the ad package itself.
    SpawnPersistentObjects(scene);
    scene.Spawn("AdPackageStarter").Add<AdPackageStarter>();
    Bench(scene);
    Veil(scene);
    LogSwitch(scene);
}
