/*
 * Holds the remote ad settings in use and stores them as JSON text in PlayerPrefs. One table pairs
 * each key with a record member, and writing, parsing and zeroing all walk that table. InUse()
 * fills the copy in memory on first use, from the stored text or else from the defaults; Replace()
 * overwrites both the copy and the stored text. ResetRunState() drops only the copy in memory, so
 * the next InUse() reads the stored text again.
 */
#include "game/ads/ads_remote_settings.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "game/ads/ad_constants.h"

namespace {

using Record = AdsRemoteSettings;
using Member = std::variant<bool Record::*, int Record::*, float Record::*,
                            std::optional<std::string> Record::*>;

// Ties a key to its member; the variant carries the member's type, which selects the conversion. A
// new setting needs an entry in the table below and a larger array size, otherwise it is neither
// stored nor read. A size larger than the list would leave entries with a null name.
struct Field {
    const char* name;
    Member member;
};

// The wire and storage order of the keys.
const std::array<Field, 20> kFields = {{
    {"SetAppOpenPriorityOnAdmob", &Record::SetAppOpenPriorityOnAdmob},
    {"SetBannerPriorityOnAdmob", &Record::SetBannerPriorityOnAdmob},
    {"EnableCollapsible", &Record::EnableCollapsible},
    {"HideNativeAd", &Record::HideNativeAd},
    {"ShowInternetPanel", &Record::ShowInternetPanel},
    {"ShowMediationOn2GB", &Record::ShowMediationOn2GB},
    {"NextInterstitialDelay", &Record::NextInterstitialDelay},
    {"IdleScreenADThreshold", &Record::IdleScreenADThreshold},
    {"Notification_Title_01", &Record::Notification_Title_01},
    {"Notification_Title_02", &Record::Notification_Title_02},
    {"Notification_Text_01", &Record::Notification_Text_01},
    {"Notification_Text_02", &Record::Notification_Text_02},
    {"ShowInGameBottomAd", &Record::ShowInGameBottomAd},
    {"ShowAdFromPreviewBtn", &Record::ShowAdFromPreviewBtn},
    {"ShowAdFromBattleBtn", &Record::ShowAdFromBattleBtn},
    {"isIntOnForground", &Record::isIntOnForground},
    {"ShowHomeAndNextAds", &Record::ShowHomeAndNextAds},
    {"IdleScreenAdsAllow", &Record::IdleScreenAdsAllow},
    {"InGameAdTextTimer", &Record::InGameAdTextTimer},
    {"OffBigBanner", &Record::OffBigBanner},
}};

constexpr const char* kContext = "AdsRemoteSettings";

// Reads one value into the record; false when the JSON value has the wrong type.
bool ReadValue(Record& record, const Member& member, const nlohmann::json& value) {
    // One overload per member type, chosen by std::visit. Types are not converted into each other:
    // the number 1 is refused for a switch, and true is refused for a number.
    struct Reader {
        Record& r;
        const nlohmann::json& v;
        bool operator()(bool Record::*m) const {
            if (!v.is_boolean()) return false;
            r.*m = v.get<bool>();
            return true;
        }
        bool operator()(int Record::*m) const {
            if (!v.is_number()) return false;
            // Whole seconds are meant; a fraction is dropped and a huge value pinned.
            double d = v.get<double>();
            // Clamped before the cast, because casting a double outside the range of int is
            // undefined behaviour. 12.9 becomes 12, and 1e12 becomes 2147483647.
            d = std::clamp(d, double(std::numeric_limits<int>::min()),
                           double(std::numeric_limits<int>::max()));
            r.*m = static_cast<int>(d);
            return true;
        }
        bool operator()(float Record::*m) const {
            if (!v.is_number()) return false;
            r.*m = v.get<float>();
            return true;
        }
        bool operator()(std::optional<std::string> Record::*m) const {
            // Null is a valid value for texts alone and means no text, which differs from an empty
            // one.
            if (v.is_null())
                r.*m = std::nullopt;
            else if (v.is_string())
                r.*m = v.get<std::string>();
            else
                return false;
            return true;
        }
    };
    return std::visit(Reader{record, value}, member);
}

std::string Excerpt(std::string_view text) {
    constexpr std::size_t kMax = 80;
    // Counts bytes: 80 are kept whole, while 81 become the first 80 and three dots.
    return text.size() <= kMax ? std::string(text) : std::string(text.substr(0, kMax)) + "...";
}

std::optional<Record>& Held() {
    // Empty until InUse() or Replace() fills it. As a local static it is built on first use,
    // whatever the order in which other globals start.
    static std::optional<Record> held;
    return held;
}

void Store(const Record& record) {
    engine::PlayerPrefs::SetString(AdConstants::kRemoteValues, record.ToJson());
    engine::PlayerPrefs::Save();
}

}  // namespace

std::string AdsRemoteSettings::ToJson() const {
    // The ordered type keeps the keys in table order; the plain json type would sort them by name.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const Field& f : kFields) {
        std::visit(
            [&](auto m) {
                using T = std::decay_t<decltype(this->*m)>;
                if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                    // A missing text is written as null, so reading the record back gives a
                    // missing text again and not an empty one.
                    if (this->*m)
                        out[f.name] = *(this->*m);
                    else
                        out[f.name] = nullptr;
                } else {
                    out[f.name] = this->*m;
                }
            },
            f.member);
    }
    return out.dump();
}

AdsRemoteSettings AdsRemoteSettings::Zero() {
    Record record;
    // Overwrites the defaults the record was built with: switches become false, numbers 0 and
    // texts absent.
    for (const Field& f : kFields) std::visit([&](auto m) { record.*m = {}; }, f.member);
    return record;
}

std::optional<AdsRemoteSettings> AdsRemoteSettings::FromJson(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is not an object, so the
    // check below catches it together with arrays and bare values.
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        engine::Debug::LogWarning(
            "ad settings text is not a JSON object and is not used: " + Excerpt(text), kContext);
        return std::nullopt;
    }
    // Starts from zero and not from the defaults, so a key absent from the text means false, 0 or
    // no text.
    Record record = Zero();
    std::string wrongType;
    for (const Field& f : kFields) {
        auto it = parsed.find(f.name);
        if (it == parsed.end()) continue;
        // A value of the wrong type leaves its member at zero and the remaining keys are still
        // read; the names are gathered into a single warning.
        if (!ReadValue(record, f.member, *it))
            wrongType += (wrongType.empty() ? "" : ", ") + std::string(f.name);
    }
    if (!wrongType.empty())
        engine::Debug::LogWarning("ad settings keys of the wrong type, taken as zero: " + wrongType,
                                  kContext);
    return record;
}

const AdsRemoteSettings& AdsRemoteSettings::InUse() {
    auto& held = Held();
    if (held) return *held;
    std::optional<Record> stored;
    if (engine::PlayerPrefs::HasKey(AdConstants::kRemoteValues))
        stored = FromJson(engine::PlayerPrefs::GetString(AdConstants::kRemoteValues));
    // No stored record, or one that cannot be read: the defaults, stored for the next run.
    if (!stored) {
        // Here the record keeps its declared defaults, unlike the zeroed start in FromJson().
        stored = Record{};
        Store(*stored);
    }
    held = *stored;
    engine::Debug::Log("Local RemoteValues : " + held->ToJson(), kContext);
    return *held;
}

void AdsRemoteSettings::Replace(const AdsRemoteSettings& record) {
    // References handed out earlier by InUse() point at this same object, so they see the new
    // values.
    Held() = record;
    Store(record);
    engine::Debug::Log("Cloud RemoteValues : " + record.ToJson(), kContext);
}

void AdsRemoteSettings::ResetRunState() {
    // Ends the life of the record that InUse() returned, so no reference to it may be kept across
    // this call.
    Held().reset();
}
