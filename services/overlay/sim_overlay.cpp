/*
 * Builds a tree of UI objects once and then, every frame, copies the current platform's ad, dialog
 * and toast state into it. Install creates the canvas and runs Build first; LateUpdate then asks
 * the platform what is on screen and shows, hides and rewrites the matching objects. Taps travel
 * the other way: button listeners call the platform, and the picture changes when a later pass
 * reads the new state. Only the dialog remembers what it last displayed; banners, card and toast
 * are rewritten on each pass while shown.
 */
#include "services/overlay/sim_overlay.h"

#include <algorithm>
#include <memory>

#include "services/device/platform.h"
#include "services/overlay/overlay_widgets.h"

namespace services {

using namespace engine;
using namespace overlay;

namespace {

constexpr float kToastHeight = 60;
// Also feeds the width estimate in MirrorToast, so label and pill change size together.
constexpr int kToastFontSize = 28;
// The canvas size the banner captions are sized for.
constexpr float kReferenceWidth = 1280;
constexpr float kReferenceHeight = 720;

std::string NetworkName(SimAdNetwork network) {
    return network == SimAdNetwork::AdMob ? "AdMob" : "AppLovin MAX";
}

std::string FormatName(SimAdFormat format) {
    switch (format) {
        case SimAdFormat::Banner:
            return "Banner";
        case SimAdFormat::MREC:
            return "Medium rectangle";
        case SimAdFormat::Interstitial:
            return "Interstitial";
        case SimAdFormat::Rewarded:
            return "Rewarded video";
        case SimAdFormat::AppOpen:
            return "App open ad";
    }
    return "Ad";
}

// Whole seconds left until `atMs`, rounded up, so "1 s" shows until the very end.
long long SecondsUntil(std::int64_t atMs, std::int64_t nowMs) {
    // With 1 ms left this is 1000 / 1000 = 1, with 1001 ms it is 2; a moment already past is held
    // at 0 instead of going negative.
    return std::max<std::int64_t>(0, atMs - nowMs + 999) / 1000;
}

std::string Seconds(long long s) {
    return std::to_string(s) + " s";
}

bool IsLight(Color c) {
    // Weighted brightness, green counting most; alpha is ignored. MirrorBanners uses it to pick
    // dark or white caption text.
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.5f;
}

void Show(const Ref<GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

// ---- what the card and the banners say ----

SimOverlay::CardText SimOverlay::DescribeCard(const FullScreenAdOnScreen& ad, std::int64_t nowMs,
                                              bool closeAvailable) {
    CardText card;
    card.title = NetworkName(ad.network) + " test ad";
    card.format = FormatName(ad.format);
    if (!ad.placement.empty()) card.placement = "Placement: " + ad.placement;
    const std::string closeIn = "close in " + Seconds(SecondsUntil(ad.closeAvailableAtMs, nowMs));
    // Formats without a reward leave `progress` at -1, which MirrorCard takes as the sign to hide
    // the bar.
    if (ad.format != SimAdFormat::Rewarded) {
        card.status = closeAvailable ? "Tap Close to go back to the game" : "You can " + closeIn;
        return card;
    }
    const std::int64_t length = ad.rewardAtMs - ad.shownAtMs;
    // A 30000 ms video seen 7500 ms after it appeared gives 0.25. A length of zero or less counts
    // as fully played, which also avoids dividing by zero.
    card.progress =
        length <= 0
            ? 1.f
            : std::clamp(static_cast<float>(nowMs - ad.shownAtMs) / static_cast<float>(length), 0.f,
                         1.f);
    // The granted flag outranks the clock: once it is set the bar is full, whatever the elapsed
    // time says.
    if (ad.rewardGranted) {
        card.progress = 1;
        card.status =
            closeAvailable ? "Reward earned! Tap Close" : "Reward earned - you can " + closeIn;
    } else {
        // Closing can become possible before the reward is due, and only then is the warning
        // added.
        card.status = "Watch " + Seconds(SecondsUntil(ad.rewardAtMs, nowMs)) +
                      " more for the reward" +
                      (closeAvailable ? " (closing now earns nothing)" : "");
    }
    return card;
}

Rect SimOverlay::BannerAnchors(const BannerOnScreen& banner, const ScreenMetrics& screen) {
    // A screen without a size would mean dividing by zero, so the banner gets an empty rectangle.
    if (screen.widthDp <= 0 || screen.heightDp <= 0) return {0, 0, 0, 0};
    const Rect dp = BannerRectDp(banner, screen);
    const float w = static_cast<float>(screen.widthDp), h = static_cast<float>(screen.heightDp);
    // Dp count from the top-left corner downwards; anchors from the bottom-left upwards.
    return {dp.x / w, 1 - (dp.y + dp.height) / h, dp.width / w, dp.height / h};
}

std::string SimOverlay::BannerCaption(const BannerOnScreen& banner) {
    const char* kind = banner.format == SimAdFormat::MREC ? "MREC" : "banner";
    return "Test ad - " + NetworkName(banner.network) + " " + kind + " " +
           std::to_string(banner.widthDp) + "x" + std::to_string(banner.heightDp);
}

// ---- building ----

Ref<SimOverlay> SimOverlay::Install() {
    // Dies with its runtime, so the next runtime gets a fresh overlay.
    static Ref<SimOverlay> installed;
    // Later calls return the same overlay, so calling Install twice never stacks two canvases.
    if (installed) return installed;
    auto root = GameObject::Create("SimOverlay");
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<CanvasScaler>();
    auto overlay = root->AddComponent<SimOverlay>();
    // Must come before the first LateUpdate, which writes into the objects made here.
    overlay->Build();
    DontDestroyOnLoad(root);
    installed = overlay;
    return overlay;
}

// Later siblings draw on top: full-screen ads cover banners, system dialogs cover ads, and a
// toast floats over everything, as on a phone.
void SimOverlay::Build() {
    // Created first and kept as a layer of its own: banners are added to it later, on demand, and
    // still draw below the card, dialog and toast.
    bannerLayer_ = Stretched("SimBanners", transform())->transform();
    BuildCard();
    BuildDialog();
    BuildToast();
}

void SimOverlay::BuildCard() {
    card_.root = Stretched("SimAdCard", transform());
    Paint(*card_.root, colors::AdBackdrop, nullptr, true);  // the game under it takes no taps
    Ref<Transform> at = card_.root->transform();

    auto badge = Element("SimAdBadge", at, {0, 1}, {120, -56}, {170, 52});
    PillShape(*badge, 52, colors::Gold);
    Label(badge->transform(), "Test Ad", 26, colors::Ink);

    // The text lines start empty, since MirrorCard fills them; `y` is measured upwards from the
    // middle of the card.
    auto line = [&](const char* name, float y, float height, int fontSize, Color color) {
        auto go = Element(name, at, {0.5f, 0.5f}, {0, y}, {1100, height});
        return Label(go->transform(), "", fontSize, color);
    };
    card_.title = line("SimAdTitle", 160, 90, 60, Color::white());
    card_.format = line("SimAdFormat", 80, 60, 40, colors::AccentSoft);
    card_.placement = line("SimAdPlacement", 25, 44, 26, Color::Hex(0xbdc1c6));
    card_.status = line("SimAdStatus", -160, 56, 32, Color::white());

    const Vector2 barSize{720, 26};
    card_.progressBar = Element("SimAdProgress", at, {0.5f, 0.5f}, {0, -85}, barSize);
    Paint(*card_.progressBar, Color::white(),
          &RoundedBox(barSize, 13, colors::InkSoft, Color::clear()));
    // Track and fill share size and corner radius, so the fill covers the track exactly at 1 and
    // SetFillAmount uncovers the rest below that.
    auto fill = Stretched("SimAdProgressFill", card_.progressBar->transform());
    card_.progressFill =
        Paint(*fill, Color::white(), &RoundedBox(barSize, 13, colors::Gold, Color::clear()));

    // The platform is looked up at the tap, not captured here, so the button still reaches the
    // right one after a swap. The card itself goes away once MirrorCard finds no ad showing.
    card_.close =
        PushButton("SimAdClose", at, {1, 1}, {-100, -56}, {150, 68}, "Close", Color::white(),
                   colors::Ink, [] { Platform::Current()->adScreen().Close(); })
            ->gameObject();
    card_.root->SetActive(false);
}

void SimOverlay::BuildDialog() {
    dialog_.root = Stretched("SimDialog", transform());
    Paint(*dialog_.root, colors::Shade, nullptr, true);  // system dialogs are modal
    const Vector2 size{660, 340};
    auto window = Element("SimDialogWindow", dialog_.root->transform(), {0.5f, 0.5f}, {0, 0}, size);
    Paint(*window, Color::white(), &RoundedBox(size, 28, colors::Card, colors::InkSoft), true);
    Ref<Transform> at = window->transform();
    dialog_.title =
        Label(Element("SimDialogTitle", at, {0.5f, 0.5f}, {0, 110}, {600, 60})->transform(), "", 36,
              colors::Ink);
    dialog_.body =
        Label(Element("SimDialogBody", at, {0.5f, 0.5f}, {0, 30}, {600, 70})->transform(), "", 26,
              colors::InkSoft);
    // Makes the listener for either consent button, with the answer it will give stored by value.
    auto consent = [](bool answer) {
        return [answer] { Platform::Current()->simConsent().AnswerForm(answer); };
    };
    dialog_.doNotConsent =
        PushButton("SimDoNotConsentButton", at, {0.5f, 0.5f}, {-150, -100}, {270, 76},
                   "Do not consent", colors::AccentSoft, colors::Accent, consent(false))
            ->gameObject();
    dialog_.consent = PushButton("SimConsentButton", at, {0.5f, 0.5f}, {150, -100}, {270, 76},
                                 "Consent", colors::Accent, Color::white(), consent(true))
                          ->gameObject();
    // Lies over the inner halves of the consent buttons (-120 to 120 against -285 to -15 and 15 to
    // 285), so MirrorDialog must never show it together with them.
    dialog_.close = PushButton("SimDialogClose", at, {0.5f, 0.5f}, {0, -100}, {240, 76}, "Close",
                               colors::Accent, Color::white(),
                               [] { Platform::Current()->dialogs().Close(true); })
                        ->gameObject();
    dialog_.root->SetActive(false);
}

void SimOverlay::BuildToast() {
    // The width of 300 is only a start; MirrorToast sets it from the text, and the pill follows
    // because its parts are anchored to the edges.
    toast_.root = Element("SimToast", transform(), {0.5f, 0}, {0, 130}, {300, kToastHeight});
    PillShape(*toast_.root, kToastHeight, colors::Toast);
    toast_.text = Label(toast_.root->transform(), "", kToastFontSize, Color::white());
    toast_.root->SetActive(false);
}

// Makes slots up to `index` and keeps them for reuse. Adding a slot may move the others in the
// vector, so don't hold the returned reference across another call.
SimOverlay::BannerSlot& SimOverlay::SlotAt(size_t index) {
    while (banners_.size() <= index) {
        BannerSlot slot;
        slot.root = Stretched("SimBanner", bannerLayer_);
        Paint(*slot.root, colors::Ink, nullptr, true);  // a banner takes the taps on it
        auto inner = Stretched("SimBannerFill", slot.root->transform());
        // The inset of 2 on each side leaves the dark root visible as a thin border.
        RectTransform::Of(*inner)->Stretch({2, 2}, {2, 2});
        slot.fill = Paint(*inner, colors::AccentSoft);
        slot.caption = Label(inner->transform(), "", 20, colors::Ink);
        banners_.push_back(std::move(slot));
    }
    return banners_[index];
}

// ---- mirroring ----

void SimOverlay::LateUpdate() {
    // Holding the shared pointer keeps this platform alive through all four passes, which
    // therefore read the same one.
    std::shared_ptr<Platform> platform = Platform::Current();
    MirrorBanners(*platform);
    MirrorCard(*platform);
    MirrorDialog(*platform);
    MirrorToast(*platform);
}

void SimOverlay::MirrorBanners(Platform& platform) {
    const std::vector<BannerOnScreen> shown = platform.adScreen().Banners();
    for (size_t i = 0; i < shown.size(); ++i) {
        const BannerOnScreen& banner = shown[i];
        // Slots go by position in the list, not by banner identity, so everything that depends on
        // the banner is written again each frame.
        BannerSlot& slot = SlotAt(i);
        const Rect a = BannerAnchors(banner, platform.config().screen);
        auto rect = RectTransform::Of(*slot.root);
        rect->SetAnchors({a.x, a.y}, {a.x + a.width, a.y + a.height});
        // With zero offsets the rectangle is exactly what the anchors span.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        // A fully transparent background falls back to the soft accent colour.
        const Color fill = banner.background.a > 0 ? banner.background : colors::AccentSoft;
        slot.fill->color = fill;
        slot.caption->color = IsLight(fill) ? colors::Ink : Color::white();
        slot.caption->text = BannerCaption(banner);
        // As big as the banner's height allows, small enough for the caption to fit across.
        const float byHeight = a.height * kReferenceHeight * 0.3f;
        // Takes a glyph as 0.6 of the font size wide: 29 characters on a quarter of the width give
        // 320 / 17.4, so size 18. The caption's fixed words keep the divisor above zero.
        const float byWidth =
            a.width * kReferenceWidth / (0.6f * static_cast<float>(slot.caption->text.size()));
        slot.caption->fontSize = std::clamp(static_cast<int>(std::min(byHeight, byWidth)), 12, 30);
        Show(slot.root, true);
    }
    // Slots beyond the current count are hidden, not destroyed, ready for the next banner.
    for (size_t i = shown.size(); i < banners_.size(); ++i) Show(banners_[i].root, false);
}

void SimOverlay::MirrorCard(Platform& platform) {
    const std::optional<FullScreenAdOnScreen> ad = platform.adScreen().Showing();
    Show(card_.root, ad.has_value());
    if (!ad) return;
    // Asked once, so the status text and the close button agree within a frame.
    const bool closeAvailable = platform.adScreen().CloseAvailable();
    const CardText text = DescribeCard(*ad, platform.worker().NowMs(), closeAvailable);
    card_.title->text = text.title;
    card_.format->text = text.format;
    card_.placement->text = text.placement;
    card_.status->text = text.status;
    Show(card_.progressBar, text.progress >= 0);
    if (text.progress >= 0) card_.progressFill->SetFillAmount(text.progress);
    Show(card_.close, closeAvailable);
}

void SimOverlay::MirrorDialog(Platform& platform) {
    const SimDialog kind = platform.dialogs().Current();
    const bool asking = platform.config().consent.answer == ConsentAnswer::Ask;
    Show(dialog_.root, kind != SimDialog::None);
    // Texts and buttons are set only when the dialog's kind or the asking mode changes. Recording
    // None as well makes the same dialog count as new when it opens again.
    if (kind == SimDialog::None || (kind == dialog_.shown && asking == dialog_.asking)) {
        dialog_.shown = kind;
        return;
    }
    dialog_.shown = kind;
    dialog_.asking = asking;
    const bool form = kind == SimDialog::ConsentForm || kind == SimDialog::PrivacyOptionsForm;
    switch (kind) {
        case SimDialog::ConsentForm:
        case SimDialog::PrivacyOptionsForm: {
            dialog_.title->text =
                kind == SimDialog::ConsentForm ? "Consent form" : "Privacy options";
            const ConsentAnswer answer = platform.config().consent.answer;
            // Unless the config says to ask, the form only announces the configured answer and
            // offers no buttons.
            dialog_.body->text = asking ? "May this game use data to choose its ads?"
                                 : answer == ConsentAnswer::Consent
                                     ? "The simulated parent answers: consent"
                                     : "The simulated parent answers: do not consent";
            break;
        }
        case SimDialog::Review:
            dialog_.title->text = "Rate Bricklane Haulers";
            dialog_.body->text = "Enjoying the game? Tell others in the store.";
            break;
        case SimDialog::WifiPicker:
            dialog_.title->text = "Choose a Wi-Fi network";
            dialog_.body->text = "HomeNetwork     GardenShed     Neighbours-5G";
            break;
        case SimDialog::None:
            break;
    }
    Show(dialog_.consent, form && asking);
    Show(dialog_.doNotConsent, form && asking);
    // Forms are answered through the consent pair, so Close belongs to the other dialogs alone.
    Show(dialog_.close, !form);
}

void SimOverlay::MirrorToast(Platform& platform) {
    const std::optional<ToastOnScreen> toast = platform.simActivity().CurrentToast();
    Show(toast_.root, toast.has_value());
    if (!toast) return;
    toast_.text->text = toast->text;
    // Text is not measured here; a rounded glyph is about half as wide as it is tall.
    const float width =
        static_cast<float>(toast->text.size()) * kToastFontSize * 0.55f + 2 * kToastHeight;
    // Twenty characters give 308 + 120 = 428; five would give 197 and are raised to 240. The added
    // two heights leave room for the round caps.
    RectTransform::Of(*toast_.root)->sizeDelta = {std::max(240.f, width), kToastHeight};
}

}  // namespace services
