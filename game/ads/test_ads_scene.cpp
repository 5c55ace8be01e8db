#include "game/ads/test_ads_scene.h"

#include <map>
#include <memory>
#include <string>

#include "art/art.h"
#include "art/palette.h"
#include "engine/camera.h"
#include "engine/ui.h"
#include "game/ads/ad_network_admob.h"
#include "game/ads/ad_network_applovin.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/ads_build_settings.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/fetch_ads_remote_settings.h"
#include "game/ads/internet_panel_manager.h"
#include "game/ads/monetization_debugger.h"
#include "game/ads/reward_ad_loading.h"
#include "game/ads/test_ads.h"

using namespace engine;
namespace palette = art::palette;

namespace {

// Canvas orders: the bench, the veil over it, the log switch over both.
constexpr int kVeilOrder = 100;
constexpr int kSwitchOrder = 200;

const Vector2 kButtonSize{220, 76};
constexpr float kColumnX[] = {670, 910, 1150};  // centres, from the canvas' left edge
constexpr float kHeaderY = 625;
constexpr float kRowY[] = {545, 450, 355, 250};  // from the bottom; all above the switch's corner

// Starts the ad package once its object is awake, as the splash does after the policy.
class AdPackageStarter : public Component {
  public:
    void Start() override {
        if (AdsManager::Instance && !AdsManager::Instance->Initialized)
            AdsManager::Instance->Initialize_AdNetworks();
    }
};

// What the tester cannot see on the buttons: whether the networks are up and what the game
// currently wants on screen.
class BenchStatus : public Component {
  public:
    Ref<Text> applovin, admob, banner, mrec;

    void LateUpdate() override {
        AdsManager* ads = AdsManager::Instance.get();
        auto say = [](const Ref<Text>& line, std::string text) {
            if (line) line->text = std::move(text);
        };
        auto network = [](const char* name, bool up) {
            return std::string(name) + (up ? ": ready" : ": starting...");
        };
        if (!ads) {
            say(applovin, "No ad manager");
            return;
        }
        say(applovin, network("AppLovin", ads->Applovin && ads->Applovin->isInitialized));
        say(admob, network("AdMob", ads->Admob && ads->Admob->isInitialized));
        say(banner, std::string("Banner: ") + (ads->BannerStatus ? "wanted" : "not wanted"));
        say(mrec, std::string("MREC: ") + (AdsManager::RemoteSettings().OffBigBanner
                                               ? "off (OffBigBanner)"
                                           : ads->MrecStatus ? "wanted"
                                                             : "not wanted"));
    }
};

// A button face at the button's own proportions, so its corners stay round.
const Sprite& ButtonFace(Color color) {
    static std::map<unsigned, std::unique_ptr<Sprite>> faces;
    unsigned key = static_cast<unsigned>(color.r * 255) << 16 |
                   static_cast<unsigned>(color.g * 255) << 8 | static_cast<unsigned>(color.b * 255);
    auto& face = faces[key];
    if (!face) {
        face = std::make_unique<Sprite>("TestAdsButton");
        const Vector2 size = kButtonSize * 0.01f;
        face->RoundedRect({0, -0.04f}, size, 0.22f, palette::Outline);
        face->RoundedRect({0, 0}, size, 0.22f, color).Outline(0.03f, palette::Outline);
        face->RoundedRect({0, size.y * 0.36f}, {size.x - 0.36f, size.y * 0.12f}, 0.04f,
                          palette::Shine);
    }
    return *face;
}

Ref<GameObject> UIObject(Scene& scene, const std::string& name, Ref<Transform> parent,
                         Vector2 anchor, Vector2 position, Vector2 size) {
    auto object = scene.Spawn(name, parent).object();
    auto rect = RectTransform::Of(*object);
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}

Ref<Text> Label(Scene& scene, Ref<Transform> parent, const std::string& text, int fontSize,
                Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto object = scene.Spawn("Label", parent).object();
    RectTransform::Of(*object)->Stretch();
    auto label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

Ref<Canvas> NewCanvas(Scene& scene, const char* name, int order) {
    auto object = scene.Spawn(name);
    auto canvas = object.Add<Canvas>();
    canvas->sortingOrder = order;
    object.Add<CanvasScaler>();
    return canvas;
}

struct Operation {
    const char* name;  // the object, as a script taps it
    const char* text;  // what the tester reads
    void (TestAds::*call)();
};

void OperationButton(Scene& scene, Ref<Transform> canvas, Ref<TestAds> bench, const Operation& op,
                     int column, int row, Color color) {
    auto object =
        UIObject(scene, op.name, canvas, {0, 0}, {kColumnX[column], kRowY[row]}, kButtonSize);
    auto face = object->AddComponent<Image>();
    face->sprite = &ButtonFace(color);
    auto button = object->AddComponent<Button>();
    button->onClick.AddListener(
        [bench, call = op.call] {
            if (bench) (bench.get()->*call)();
        },
        bench.get());
    Label(scene, object->transform(), op.text, 26, palette::White);
}

void ColumnHeader(Scene& scene, Ref<Transform> canvas, int column, const char* text) {
    auto object =
        UIObject(scene, "Header", canvas, {0, 0}, {kColumnX[column], kHeaderY}, {230, 44});
    Label(scene, object->transform(), text, 28, palette::Outline);
}

Ref<TestAds> Bench(Scene& scene) {
    Ref<Transform> canvas = NewCanvas(scene, "Canvas", 0)->transform();
    auto bench = scene.Spawn("TestAds").Add<TestAds>();

    auto title = UIObject(scene, "Title", canvas, {0, 1}, {280, -60}, {500, 70});
    Label(scene, title->transform(), "Ad test bench", 48, palette::Outline, TextAnchor::MiddleLeft);
    auto counter = UIObject(scene, "RewardCounter", canvas, {0, 1}, {280, -128}, {500, 60});
    auto counterText = counter->AddComponent<Text>();
    counterText->text = "Reward Count : 0";
    counterText->fontSize = 40;
    counterText->color = palette::GreenDark;
    counterText->alignment = TextAnchor::MiddleLeft;
    counterText->raycastTarget = false;
    bench->RewardCounter = counterText;
    auto status = scene.Spawn("BenchStatus", canvas).Add<BenchStatus>();
    Ref<Text>* lines[] = {&status->applovin, &status->admob, &status->banner, &status->mrec};
    for (int i = 0; i < 4; ++i) {
        // Above the medium rectangle's corner.
        auto line =
            UIObject(scene, "StatusLine", canvas, {0, 1}, {280, -180.f - 28.f * i}, {500, 28});
        *lines[i] =
            Label(scene, line->transform(), "", 22, palette::GreyDark, TextAnchor::MiddleLeft);
    }

    ColumnHeader(scene, canvas, 0, "Full screen");
    ColumnHeader(scene, canvas, 1, "Banner");
    ColumnHeader(scene, canvas, 2, "MREC");
    const Operation fullScreen[] = {
        {"ShowInterstitial", "Interstitial", &TestAds::ShowInterstitial},
        {"ShowRewarded", "Rewarded", &TestAds::ShowRewarded}};
    const Operation banner[] = {{"BannerShow", "Show", &TestAds::BannerShow},
                                {"BannerHide", "Hide", &TestAds::BannerHide},
                                {"BannerDestroy", "Destroy", &TestAds::BannerDestroy}};
    const Operation mrec[] = {{"MrecShow", "Show", &TestAds::MrecShow},
                              {"MrecHide", "Hide", &TestAds::MrecHide},
                              {"MrecDestroy", "Destroy", &TestAds::MrecDestroy}};
    OperationButton(scene, canvas, bench, fullScreen[0], 0, 0, palette::Orange);
    OperationButton(scene, canvas, bench, fullScreen[1], 0, 1, palette::Green);
    for (int i = 0; i < 3; ++i) {
        OperationButton(scene, canvas, bench, banner[i], 1, i, palette::Blue);
        OperationButton(scene, canvas, bench, mrec[i], 2, i, palette::Purple);
    }
    OperationButton(scene, canvas, bench,
                    {"ShowPrivacyPolicy", "Privacy policy", &TestAds::ShowPrivacyPolicy}, 0, 3,
                    palette::GreyDark);
    OperationButton(scene, canvas, bench, {"ReloadScene", "Reload scene", &TestAds::ReloadScene}, 1,
                    3, palette::GreyDark);
    return bench;
}

// The veil: a dimmed screen that takes every tap, a panel, and a wheel that spins.
void Veil(Scene& scene) {
    Ref<Transform> canvas = NewCanvas(scene, "VeilCanvas", kVeilOrder)->transform();
    auto veilObject = scene.Spawn("RewardAdLoading", canvas).object();
    RectTransform::Of(*veilObject)->Stretch();
    auto veil = veilObject->AddComponent<RewardAdLoading>();

    auto panel = scene.Spawn("rewardLoadingPanel", veilObject->transform()).object();
    RectTransform::Of(*panel)->Stretch();
    panel->AddComponent<Image>()->color = Color(0.16f, 0.13f, 0.22f, 0.6f);
    auto frame =
        UIObject(scene, "PanelFrame", panel->transform(), {0.5f, 0.5f}, {0, 0}, {420, 280});
    frame->AddComponent<Image>()->sprite = &art::PanelFrame();
    auto circle =
        UIObject(scene, "rotatingCircle", frame->transform(), {0.5f, 0.5f}, {0, 25}, {130, 130});
    auto wheel = circle->AddComponent<Image>();
    wheel->sprite = &art::Wheel();
    wheel->raycastTarget = false;
    auto caption =
        UIObject(scene, "LoadingText", frame->transform(), {0.5f, 0.5f}, {0, -85}, {360, 50});
    Label(scene, caption->transform(), "Loading ad...", 32, palette::Outline);
    panel->SetActive(false);

    veil->rewardLoadingPanel = panel;
    veil->rotatingCircle = circle->transform();
}

void LogSwitch(Scene& scene) {
    Ref<Transform> canvas = NewCanvas(scene, "DebuggerCanvas", kSwitchOrder)->transform();
    scene.Spawn("MonetizationDebugger", canvas).Add<MonetizationDebugger>();
}

// The persistent ad object the splash would have made, unless it exists already.
void AdPackage(Scene& scene) {
    if (AdsManager::Instance) return;
    const AdsBuildSettings settings =
        LoadAdsBuildSettings(ResolveAdsSettingsPath(kShippedAdsSettingsPath));
    auto object = scene.Spawn("AdsManager");
    auto ads = object.Add<AdsManager>();
    ads->Admob = object.Add<AdNetworkAdmob>();
    ads->Applovin = object.Add<AdNetworkAppLovin>();
    ads->ConsentSettings = object.Add<AdmobConsentController>();
    ads->InternetPanel = object.Add<InternetPanelManager>();
    ads->RemoteConfig = object.Add<FetchAdsRemoteSettings>();
    ads->ConsentSettings->TestDeviceID = settings.TestDeviceID;
    ads->BannerID = settings.BannerID;
    ads->MrecID = settings.MrecID;
    ads->InterstitialID = settings.InterstitialID;
    ads->RewardedID = settings.RewardedID;
    ads->AppOpenID = settings.AppOpenID;
    ads->MaxSDKKey = settings.MaxSDKKey;
    ads->MaxBanner = settings.MaxBanner;
    ads->MaxInterstitial = settings.MaxInterstitial;
    ads->MaxRewarded = settings.MaxRewarded;
    ads->MaxAppopen = settings.MaxAppopen;
    ads->PrivacyPolicy = settings.PrivacyPolicy;
    object.Add<AdPackageStarter>();
}

}  // namespace

void BuildTestAdsScene(Scene& scene) {
    auto camera = scene.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
    camera.Add<Camera>()->backgroundColor = palette::SkyHorizon;
    AdPackage(scene);
    Bench(scene);
    Veil(scene);
    LogSwitch(scene);
}
