/*
 * Turns the simulator's settings into JSON text and back, and keeps them in a file in the data
 * folder. Reading starts from a default config and overwrites a field only when the file holds a
 * usable value for it, while the Reader collects a list of what it could not use. Loading writes a
 * file of defaults when there is none, and otherwise logs that list as a single warning. The
 * writer and ReadAll spell out the same keys separately, so a key added to one must be added to
 * the other.
 */
#include "services/device/sim_config.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/file_io.h"
#include "engine/log.h"

namespace services {

using nlohmann::json;

namespace {

constexpr const char* kContext = "SimConfig";

// A table pairing enum values with their JSON texts. NameOf searches it by value when writing and
// Reader::Choice by text when reading, so one table keeps both directions in step.
template <class E>
using Names = std::vector<std::pair<E, const char*>>;

const Names<ConsentAnswer> kAnswers = {{ConsentAnswer::Consent, "consent"},
                                       {ConsentAnswer::Decline, "decline"},
                                       {ConsentAnswer::Ask, "ask"}};
const Names<FetchOutcome> kFetches = {{FetchOutcome::Success, "success"},
                                      {FetchOutcome::Failure, "failure"},
                                      {FetchOutcome::Timeout, "timeout"}};
const Names<ReviewOutcome> kReviews = {{ReviewOutcome::Success, "success"},
                                       {ReviewOutcome::RequestFails, "requestFails"},
                                       {ReviewOutcome::LaunchFails, "launchFails"}};
const Names<engine::NetworkReachability> kReachability = {
    {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "wifi"},
    {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "carrier"},
    {engine::NetworkReachability::NotReachable, "none"}};
// The config holds the geography as a bool, but the file shows it as one of two texts, so it goes
// through the same table code as the enums.
const Names<bool> kGeographies = {{true, "EEA"}, {false, "notEEA"}};

// A value that is not in the table gets the first entry's name, so a table must not be empty.
template <class E>
const char* NameOf(const Names<E>& names, E value) {
    for (const auto& [v, name] : names)
        if (v == value) return name;
    return names.front().second;
}

// Both NetworkToJson and ReadNetwork loop over this list, so a new format has to be added here to
// be written and read.
constexpr SimAdFormat kAllFormats[] = {SimAdFormat::Banner, SimAdFormat::MREC,
                                       SimAdFormat::Interstitial, SimAdFormat::Rewarded,
                                       SimAdFormat::AppOpen};

// ---- writing ----

json FillToJson(double fill) {
    // Reader::Fill accepts these two words as well as numbers: 1 is written as "always", 0 as
    // "never", and 0.25 stays 0.25.
    if (fill >= 1) return "always";
    if (fill <= 0) return "never";
    return fill;
}

// `withRefresh` must match the flag that ReadAll passes to ReadNetwork for the same network. If
// only the reader had it set, a freshly written file would be reported as missing bannerRefreshMs.
json NetworkToJson(const AdNetworkBehaviour& n, bool withRefresh) {
    json out = {{"initLatencyMs", n.initLatencyMs}};
    if (withRefresh) out["bannerRefreshMs"] = n.bannerRefreshMs;
    for (SimAdFormat f : kAllFormats) {
        const auto& b = n.Format(f);
        out[std::string(ToString(f))] = {{"fill", FillToJson(b.fill)},
                                         {"loadLatencyMs", b.loadLatencyMs},
                                         {"failToShow", b.failToShow},
                                         {"revenueMicros", b.revenueMicros}};
    }
    return out;
}

// JSON texts (the ad settings record) are written as JSON so the file stays readable.
json RemoteValueToJson(const std::string& text) {
    // Only text that starts with a brace or bracket is tried as JSON. Without this test "130" and
    // "false" would parse too, and would be written as a number and a bool instead of as texts.
    if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
        // The last argument turns exceptions off, so text that merely looks like JSON comes back
        // as discarded and is written as a plain string.
        auto parsed = json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }
    return text;
}

// ---- reading ----

class Reader {
  public:
    // Entries in reading order, each a path with a reason, such as "consent.latencyMs (missing)".
    std::vector<std::string> problems;

    // Returns the object under `key`, or null after noting the problem. A null parent returns null
    // silently, because its absence has already been noted; a missing "admob" section therefore
    // gives one entry rather than one for each key below it. The result points into the parsed
    // tree and is valid only while that tree lives.
    const json* Section(const json* parent, const std::string& key, const std::string& path) {
        if (!parent) return nullptr;
        auto it = parent->find(key);
        const char* why = it == parent->end() ? "missing"
                          : !it->is_object()  ? "not an object"
                                              : nullptr;
        if (!why) return &*it;
        Problem(path, why);
        return nullptr;
    }

    // Accepts whole numbers from 0 up. Both 1.5 and 600.0 are refused, since JSON numbers with a
    // decimal point are parsed as floating point. A refused value leaves `out` as it was.
    void Int(const json* obj, const char* key, std::int64_t& out, const std::string& path) {
        if (const json* v = Find(obj, key, path)) {
            if (v->is_number_integer() && v->get<std::int64_t>() >= 0)
                out = v->get<std::int64_t>();
            else
                Problem(path + "." + key, "not a whole number >= 0");
        }
    }
    // Reads through the 64-bit overload, starting from the current value so that a missing or
    // refused key changes nothing. A number above 1,000,000,000 also leaves `out` alone, which
    // keeps the cast within the range of int.
    void Int(const json* obj, const char* key, int& out, const std::string& path) {
        std::int64_t wide = out;
        Int(obj, key, wide, path);
        if (wide <= 1'000'000'000) out = static_cast<int>(wide);
    }
    void Bool(const json* obj, const char* key, bool& out, const std::string& path) {
        if (const json* v = Find(obj, key, path)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                Problem(path + "." + key, "not true or false");
        }
    }
    void String(const json* obj, const char* key, std::string& out, const std::string& path) {
        if (const json* v = Find(obj, key, path)) {
            if (v->is_string())
                out = v->get<std::string>();
            else
                Problem(path + "." + key, "not a text");
        }
    }
    template <class E>
    void Choice(const json* obj, const char* key, E& out, const Names<E>& names,
                const std::string& path) {
        if (const json* v = Find(obj, key, path)) {
            for (const auto& [value, name] : names) {
                // An exact, case-sensitive comparison: "wifi" matches but "WiFi" does not, and a
                // JSON value that is not a string matches no name.
                if (*v == name) {
                    out = value;
                    return;
                }
            }
            // Lists the accepted texts for the message, for example "wifi/carrier/none".
            std::string allowed;
            for (const auto& [value, name] : names)
                allowed += (allowed.empty() ? "" : "/") + std::string(name);
            Problem(path + "." + key, "not one of " + allowed);
        }
    }
    void Fill(const json* obj, double& out, const std::string& path) {
        if (const json* v = Find(obj, "fill", path)) {
            if (*v == "always")
                out = 1;
            else if (*v == "never")
                out = 0;
            else if (v->is_number() && v->get<double>() >= 0 && v->get<double>() <= 1)
                out = v->get<double>();
            else
                Problem(path + ".fill", "not \"always\", \"never\" or a number from 0 to 1");
        }
    }
    // The file's values replace the default set as a whole and are not merged with it: a section
    // holding only "PingThreshold" leaves a map with that one key. If the section is missing or
    // not an object, the defaults stay.
    void Values(const json* obj, std::map<std::string, std::string>& out, const std::string& path) {
        const json* v = Section(obj, "values", path + ".values");
        if (!v) return;
        out.clear();
        // Strings are taken as they are and other values as their JSON text, so the number 130
        // becomes "130" and an object becomes its compact dump. This reverses RemoteValueToJson,
        // apart from the spacing and key order of nested JSON.
        for (const auto& [key, value] : v->items())
            out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }

    void Problem(const std::string& path, const std::string& why) {
        problems.push_back(path + " (" + why + ")");
    }

  private:
    // Looks up one key and notes it when it is absent. A null `obj` stands for a section that
    // Section could not give, so nothing more is noted. Keys in the file that no caller asks for
    // go unnoticed.
    const json* Find(const json* obj, const char* key, const std::string& path) {
        if (!obj) return nullptr;
        auto it = obj->find(key);
        if (it != obj->end()) return &*it;
        Problem(path + "." + key, "missing");
        return nullptr;
    }
};

// Reads one network's section and its format subsections, with paths such as "admob.banner". When
// the section is absent, `net` is null and the calls below leave `n` at its defaults.
void ReadNetwork(Reader& r, const json* root, const char* name, AdNetworkBehaviour& n,
                 bool withRefresh) {
    const json* net = r.Section(root, name, name);
    r.Int(net, "initLatencyMs", n.initLatencyMs, name);
    if (withRefresh) r.Int(net, "bannerRefreshMs", n.bannerRefreshMs, name);
    for (SimAdFormat f : kAllFormats) {
        std::string path = std::string(name) + "." + std::string(ToString(f));
        const json* fmt = r.Section(net, std::string(ToString(f)), path);
        auto& b = n.Format(f);
        r.Fill(fmt, b.fill, path);
        r.Int(fmt, "loadLatencyMs", b.loadLatencyMs, path);
        r.Bool(fmt, "failToShow", b.failToShow, path);
        r.Int(fmt, "revenueMicros", b.revenueMicros, path);
    }
}

void ReadAll(Reader& r, const json& root, SimConfig& c) {
    // Goes through a signed 64-bit temporary because Int can only fill an int64 or an int.
    std::int64_t seed = c.seed;
    r.Int(&root, "seed", seed, "config");
    c.seed = static_cast<std::uint32_t>(seed);

    const json* screen = r.Section(&root, "screen", "screen");
    r.Int(screen, "widthDp", c.screen.widthDp, "screen");
    r.Int(screen, "heightDp", c.screen.heightDp, "screen");

    const json* full = r.Section(&root, "fullScreen", "fullScreen");
    r.Int(full, "showLatencyMs", c.fullScreen.showLatencyMs, "fullScreen");
    r.Int(full, "closeCountdownMs", c.fullScreen.closeCountdownMs, "fullScreen");
    r.Int(full, "rewardedDurationMs", c.fullScreen.rewardedDurationMs, "fullScreen");
    r.Int(full, "autoCloseMs", c.fullScreen.autoCloseMs, "fullScreen");

    ReadNetwork(r, &root, "admob", c.admob, false);
    ReadNetwork(r, &root, "applovin", c.applovin, true);

    auto& k = c.consent;
    const json* consent = r.Section(&root, "consent", "consent");
    // Sets a bool through its two-entry table: "EEA" gives true and "notEEA" gives false.
    r.Choice(consent, "geography", k.inEea, kGeographies, "consent");
    r.Bool(consent, "formRequired", k.formRequired, "consent");
    r.Choice(consent, "answer", k.answer, kAnswers, "consent");
    r.Int(consent, "answerDelayMs", k.answerDelayMs, "consent");
    r.String(consent, "consentPurposes", k.consentPurposes, "consent");
    r.String(consent, "declinePurposes", k.declinePurposes, "consent");
    r.String(consent, "updateError", k.updateError, "consent");
    r.String(consent, "formError", k.formError, "consent");
    r.Int(consent, "latencyMs", k.latencyMs, "consent");
    r.String(consent, "deviceHashedId", k.deviceHashedId, "consent");

    const json* remote = r.Section(&root, "remote", "remote");
    r.Choice(remote, "fetch", c.remote.fetch, kFetches, "remote");
    r.Int(remote, "latencyMs", c.remote.latencyMs, "remote");
    r.Int(remote, "timeoutMs", c.remote.timeoutMs, "remote");
    r.Values(remote, c.remote.values, "remote");

    const json* review = r.Section(&root, "review", "review");
    r.Choice(review, "outcome", c.review.outcome, kReviews, "review");
    r.Int(review, "latencyMs", c.review.latencyMs, "review");
    r.Int(review, "dialogMs", c.review.dialogMs, "review");

    auto& d = c.device;
    const json* device = r.Section(&root, "device", "device");
    r.Choice(device, "reachability", d.reachability, kReachability, "device");
    r.Int(device, "pingMs", d.pingMs, "device");
    r.String(device, "pingHost", d.pingHost, "device");
    r.String(device, "advertisingId", d.advertisingId, "device");
    r.Bool(device, "hasActivity", d.hasActivity, "device");
    r.Bool(device, "wifiPickerAvailable", d.wifiPickerAvailable, "device");
}

// Gives "a, b" for two parts and an empty string for none, which LoadSimConfig takes to mean that
// there is nothing to warn about.
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

}  // namespace

std::string_view ToString(SimAdNetwork network) {
    return network == SimAdNetwork::AdMob ? "admob" : "applovin";
}

// These names are also the JSON keys of the format subsections. If one is changed, files already
// written are reported as missing that section, and the format runs on its defaults.
std::string_view ToString(SimAdFormat format) {
    switch (format) {
        case SimAdFormat::Banner:
            return "banner";
        case SimAdFormat::MREC:
            return "mrec";
        case SimAdFormat::Interstitial:
            return "interstitial";
        case SimAdFormat::Rewarded:
            return "rewarded";
        case SimAdFormat::AppOpen:
            return "appopen";
    }
    // Reached only by a value outside the enum, as the switch returns for each named format.
    return "banner";
}

// Gives each format in kAllFormats its own numbers. The start-up latency and banner refresh are
// not set here and keep the values of a fresh AdNetworkBehaviour.
AdNetworkBehaviour SimConfig::DefaultNetwork() {
    AdNetworkBehaviour n;
    n.Format(SimAdFormat::Banner) = {1.0, 600, false, 300};
    n.Format(SimAdFormat::MREC) = {1.0, 800, false, 700};
    n.Format(SimAdFormat::Interstitial) = {1.0, 1200, false, 9000};
    n.Format(SimAdFormat::Rewarded) = {1.0, 1500, false, 15000};
    n.Format(SimAdFormat::AppOpen) = {1.0, 1000, false, 6000};
    return n;
}

// The default config with a shorter close countdown and rewarded duration; everything else is
// unchanged.
SimConfig SimConfig::QuickAds() {
    SimConfig config;
    config.fullScreen.closeCountdownMs = 500;
    config.fullScreen.rewardedDurationMs = 1000;
    return config;
}

// Values are held as text even when they mean a number or a flag. Map keys are case-sensitive, so
// "PingThreshold" and "pingThreshold" are two separate entries. The "{}" of AdsSettings is written
// to the file as an empty object and dumped back to "{}" on reading.
RemoteBehaviour SimConfig::DefaultRemote() {
    RemoteBehaviour r;
    r.values = {
        {"AdsSettings", "{}"},
        {"PingThreshold", "130"},
        {"pingThreshold", "130"},
        {"ReviewGame_19", "false"},
        {"iOS_ReviewGame_2", "false"},
        {"Sat_Notification_Text", "It's the weekend! Your trucks are ready to build."},
        {"Sun_Notification_Text", "Come back and finish the house with your crane!"},
    };
    return r;
}

std::string SimConfigToJson(const SimConfig& c) {
    // Starts as an object because a default json value is null; with no remote values the file
    // would then hold null, which Values refuses as not an object.
    json values = json::object();
    for (const auto& [key, text] : c.remote.values) values[key] = RemoteValueToJson(text);
    const auto& k = c.consent;
    const auto& d = c.device;
    // The JSON library turns a braced list into an object when each element is a pair that starts
    // with a string, so each entry here must keep its key and value form. Objects are stored
    // sorted by key, so the order in the file is alphabetical and not the order used here.
    json root = {
        {"seed", c.seed},
        {"screen", {{"widthDp", c.screen.widthDp}, {"heightDp", c.screen.heightDp}}},
        {"fullScreen",
         {{"showLatencyMs", c.fullScreen.showLatencyMs},
          {"closeCountdownMs", c.fullScreen.closeCountdownMs},
          {"rewardedDurationMs", c.fullScreen.rewardedDurationMs},
          {"autoCloseMs", c.fullScreen.autoCloseMs}}},
        {"admob", NetworkToJson(c.admob, false)},
        {"applovin", NetworkToJson(c.applovin, true)},
        {"consent",
         {{"geography", NameOf(kGeographies, k.inEea)},
          {"formRequired", k.formRequired},
          {"answer", NameOf(kAnswers, k.answer)},
          {"answerDelayMs", k.answerDelayMs},
          {"consentPurposes", k.consentPurposes},
          {"declinePurposes", k.declinePurposes},
          {"updateError", k.updateError},
          {"formError", k.formError},
          {"latencyMs", k.latencyMs},
          {"deviceHashedId", k.deviceHashedId}}},
        {"remote",
         {{"fetch", NameOf(kFetches, c.remote.fetch)},
          {"latencyMs", c.remote.latencyMs},
          {"timeoutMs", c.remote.timeoutMs},
          {"values", values}}},
        {"review",
         {{"outcome", NameOf(kReviews, c.review.outcome)},
          {"latencyMs", c.review.latencyMs},
          {"dialogMs", c.review.dialogMs}}},
        {"device",
         {{"reachability", NameOf(kReachability, d.reachability)},
          {"pingMs", d.pingMs},
          {"pingHost", d.pingHost},
          {"advertisingId", d.advertisingId},
          {"hasActivity", d.hasActivity},
          {"wifiPickerAvailable", d.wifiPickerAvailable}}},
    };
    return root.dump(2) + "\n";
}

// Does not fail on bad input: text that is not a JSON object gives the default config and one
// problem. The text {"seed": 5} sets the seed and reports the eight absent sections, beginning
// "screen (missing), fullScreen (missing)".
SimConfig ParseSimConfig(std::string_view text, std::string* problems) {
    SimConfig config;
    Reader reader;
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded())
        reader.Problem("the file", "not valid JSON");
    else if (!root.is_object())
        reader.Problem("the file", "not a JSON object");
    else
        ReadAll(reader, root, config);
    // `problems` may be null. Otherwise it is overwritten even on success, when it becomes empty.
    if (problems) *problems = Join(reader.problems);
    return config;
}

// An empty folder means no file access at all, just the defaults.
SimConfig LoadSimConfig(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return SimConfig{};
    auto file = dataFolder / kSimConfigFileName;
    std::error_code ec;
    // The error_code overload reports a file system error through `ec` instead of throwing.
    if (!std::filesystem::exists(file, ec)) {
        SimConfig defaults;
        std::string error;
        // A failed write is only logged, because the returned defaults do not depend on the file.
        if (!engine::WriteFileAtomically(file, SimConfigToJson(defaults), &error))
            engine::Debug::LogWarning("could not write " + file.string() + ": " + error, kContext);
        return defaults;
    }
    auto text = engine::ReadFile(file);
    std::string problems;
    // A file that cannot be read gives the defaults, as does one with invalid JSON; the two differ
    // only in the warning's text.
    SimConfig config = text ? ParseSimConfig(*text, &problems) : SimConfig{};
    if (!text) problems = "the file (unreadable)";
    // One warning covers the whole list. Usable fields from the file still apply, and the defaults
    // stand in for the ones named.
    if (!problems.empty())
        engine::Debug::LogWarning(file.string() + ": using the defaults for " + problems, kContext);
    return config;
}

}  // namespace services
