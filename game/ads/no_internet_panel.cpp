/*
 * Builds the offline panel and runs it from Start to OnDestroy. Start pauses time and audio, hides
 * the banners and reports "Show"; OnDestroy undoes these and reports "Hide", so the pause lasts as
 * long as the component does. Retry checks the connection: online, it asks the ad manager's
 * InternetPanel to hide the panel, and offline it falls to a toast or the Wi-Fi picker.
 */
#include "game/ads/no_internet_panel.h"

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ads_manager.h"
#include "game/ads/internet_panel_manager.h"
#include "game/ads/mobile_toast.h"
#include "game/core/analytics_manager.h"
#include "services/device/platform.h"

namespace {

void ReportPopup(const char* state) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                        {"Monetization", "InternetPopup", state});
}

engine::Ref<engine::GameObject> Element(const std::string& name,
                                        engine::Ref<engine::Transform> parent, engine::Vector2 size,
                                        engine::Vector2 position) {
    auto object = engine::GameObject::Create(name, parent);
    auto rect = engine::RectTransform::Of(*object);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}

engine::Ref<engine::Text> Label(engine::Ref<engine::Transform> parent, const std::string& text,
                                int fontSize, engine::Color color) {
    auto object = engine::GameObject::Create("Text", parent);
    engine::RectTransform::Of(*object)->Stretch();
    auto label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    // Keeps the text from being the target of a press meant for the image behind it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

void NoInternetPanel::Start() {
    paused_ = true;
    if (PauseTimeScale) engine::Time::SetTimeScale(0);
    if (MuteAudioListner) engine::AudioListener::SetPause(true);
    // Hides the medium rectangle too, after noting whether it was wanted: hidden first, it
    // would never come back with the connection.
    if (AdsManager::Instance) AdsManager::Instance->HideAllBanners();
    ReportPopup("Show");
}

void NoInternetPanel::OnDestroy() {
    // A panel destroyed before its Start ran has paused nothing, so it must not touch the time
    // scale, the audio or the banners.
    if (!paused_) return;
    paused_ = false;
    // Both flags are read again here, so they must keep the values they had in Start for the pause
    // to be undone.
    if (PauseTimeScale) engine::Time::SetTimeScale(1);
    if (MuteAudioListner) engine::AudioListener::SetPause(false);
    if (AdsManager::Instance) AdsManager::Instance->ResumeAllBanners();
    ReportPopup("Hide");
}

void NoInternetPanel::Panel_RetryBtn() {
    if (!AdConstants::InternetAvailable()) {
        ShowToast();
        return;
    }
    // Nothing is unpaused here: that is left to OnDestroy, so time and audio stay held until the
    // panel is really destroyed.
    if (AdsManager::Instance && AdsManager::Instance->InternetPanel)
        AdsManager::Instance->InternetPanel->Hide(true);
    else
        engine::Debug::LogError("the ad manager has no InternetPanel to remove the panel",
                                "NoInternetPanel");
}

void NoInternetPanel::ShowToast() {
    // The || stops early on an English device, so the picker is not opened there. Elsewhere the
    // picker is tried first and the toast is the fallback when it fails.
    if (engine::Application::systemLanguage() == "English" || !OpenWifiSettings())
        MobileToast::Show(kMessage, false);
}

bool NoInternetPanel::OpenWifiSettings() {
    try {
        services::Activity* activity = services::Platform::Current()->currentActivity();
        // No activity counts as a failure, as does an exception, so ShowToast still has the toast
        // to fall back on.
        return activity && activity->StartActivity(services::kActionPickWifiNetwork);
    } catch (...) {
        return false;
    }
}

engine::Ref<engine::GameObject> NoInternetPanel::Build(engine::Ref<engine::Transform> parent) {
    auto root = engine::GameObject::Create("InternetPanel", parent);
    auto canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 900;  // over every scene's UI and the loading overlays
    root->AddComponent<engine::CanvasScaler>();

    // Dims the game and takes every press meant for it.
    auto shade = engine::GameObject::Create("Shade", root->transform());
    engine::RectTransform::Of(*shade)->Stretch();
    shade->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.75f);

    // With centred anchors and pivots the window reaches 180 up and down; the message covers y 10
    // to 130 and the button -140 to -40, which leaves 50 between them.
    auto window = Element("Window", root->transform(), {640, 360}, {0, 0});
    window->AddComponent<engine::Image>()->color = engine::Color::Hex(0xFFF4D6);
    auto message = Element("Message", window->transform(), {580, 120}, {0, 70});
    Label(message->transform(), kMessage, 44, engine::Color::Hex(0x3A2A1A));

    auto retry = Element("RetryBtn", window->transform(), {260, 100}, {0, -90});
    retry->AddComponent<engine::Image>()->color = engine::Color::Hex(0x4CAF50);
    auto button = retry->AddComponent<engine::Button>();
    Label(retry->transform(), "Retry", 40, engine::Color::white());

    auto panel = root->AddComponent<NoInternetPanel>();
    button->onClick.AddListener([panel] { panel->Panel_RetryBtn(); }, panel.get());
    return root;
}
