/*
 * Turns each analytics call into a RecordedCall and sends it to up to two places: a per-service
 * file and an in-memory list. Record takes the mutex, has Append write the file line and then
 * stores the record; the reading methods take the same mutex and return copies. Which places are
 * used is settled in the constructor and does not change afterwards.
 */
#include "services/analytics/call_log.h"

#include <system_error>

#include "engine/log.h"

namespace services {
namespace {
constexpr const char* kContext = "AnalyticsStandIn";
}

std::string RecordedCall::Line() const {
    // service and call are our own identifiers; args is already JSON.
    return "{\"service\":\"" + service + "\",\"call\":\"" + call + "\",\"args\":" + args + "}";
}

CallLog::CallLog(std::filesystem::path dataFolder, bool keepInMemory)
    : keepInMemory_(keepInMemory) {
    if (dataFolder.empty()) return;
    std::error_code ec;
    auto folder = dataFolder / "analytics";
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::Debug::LogWarning("cannot create " + folder.string() + " (" + ec.message() +
                                      "); analytics calls are not written to files",
                                  kContext);
        // folder_ stays empty here, and Record tests for that, so a failed setup turns file output
        // off but leaves recording in memory working.
        return;
    }
    folder_ = std::move(folder);
}

void CallLog::Record(std::string service, std::string call, std::string args) {
    RecordedCall record{std::move(service), std::move(call), std::move(args)};
    std::lock_guard lock(mutex_);
    // The file comes first because the push_back below moves the record's strings away.
    if (!folder_.empty()) Append(record);
    if (keepInMemory_) calls_.push_back(std::move(record));
}

// The caller must hold mutex_, which guards files_ and keeps lines from different threads whole.
void CallLog::Append(const RecordedCall& record) {
    auto it = files_.find(record.service);
    if (it == files_.end()) {
        auto path = folder_ / (record.service + ".jsonl");
        it = files_.emplace(record.service, std::ofstream(path, std::ios::app)).first;
        // A stream that failed to open stays in files_, so the warning comes once per service and
        // later records return early.
        if (!it->second)
            engine::Debug::LogWarning("cannot open " + path.string() + " for writing", kContext);
    }
    if (!it->second) return;
    it->second << record.Line() << '\n';
    it->second.flush();  // someone may be watching the file live
}

std::vector<RecordedCall> CallLog::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<RecordedCall> CallLog::Calls(std::string_view service) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedCall> out;
    for (const auto& c : calls_)
        if (c.service == service) out.push_back(c);
    return out;
}

void CallLog::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace services
