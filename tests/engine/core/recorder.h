#pragma once
// A component that writes every lifecycle call it gets into a shared journal.

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace enginetest {

using Journal = std::vector<std::string>;

// Journal and label are taken at construction (from Next()), because a component added at
// run time gets Awake and OnEnable inside AddComponent.
class Recorder : public engine::Component {
  public:
    static void Next(Journal* j, std::string l) {
        nextJournal = j;
        nextLabel = std::move(l);
    }
    static inline Journal* nextJournal = nullptr;
    static inline std::string nextLabel;

    Journal* journal = nextJournal;
    std::string label = nextLabel;
    std::function<void()> onUpdate;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

// Journal entries of one label, without the label.
inline std::vector<std::string> Of(const Journal& j, const std::string& label) {
    std::vector<std::string> out;
    for (const auto& e : j)
        if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
}

}  // namespace enginetest
