#pragma once
// What the analytics stand-ins were asked to do. Every call is kept as one record (service,
// call name, arguments in call order as JSON text): in memory for tests to inspect and,
// given a data folder, appended as one JSON line to <folder>/analytics/<service>.jsonl so a
// developer can `tail -f` exactly what the game reports. Calls arrive from the main thread
// and from the ad SDKs' threads alike.

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct RecordedCall {
    std::string service;  // "appmetrica", "gameanalytics", "firebase", "adjust"
    std::string call;     // the interface operation, e.g. "ReportEvent"
    std::string args;     // JSON object, keys in argument order
    // {"service":...,"call":...,"args":{...}}, the text of one .jsonl line.
    std::string Line() const;
};

class CallLog {
  public:
    // An empty folder writes no files; keepInMemory false keeps no records (the game's own
    // runs, which only want the files).
    explicit CallLog(std::filesystem::path dataFolder = {}, bool keepInMemory = true);
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    void Record(std::string service, std::string call, std::string args);

    std::vector<RecordedCall> Calls() const;
    std::vector<RecordedCall> Calls(std::string_view service) const;
    void Clear();

    // The folder the .jsonl files go to; empty when none.
    const std::filesystem::path& folder() const { return folder_; }

  private:
    void Append(const RecordedCall& call);

    mutable std::mutex mutex_;
    std::vector<RecordedCall> calls_;
    std::map<std::string, std::ofstream, std::less<>> files_;
    std::filesystem::path folder_;
    bool keepInMemory_;
};

}  // namespace services
