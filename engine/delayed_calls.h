#pragma once
// The runtime's delayed calls (Component::Invoke and InvokeRepeating): each belongs to a
// component and runs in the delayed-call phase of the frame it falls due in, after the
// tweens. A call is dropped with its component.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"

namespace engine {

// Owners are components; the module only needs to know them apart and whether they live.
class DelayedCalls : public RuntimeSubsystem {
  public:
    explicit DelayedCalls(Runtime& runtime);

    // `name` is the method's name ("MoveAnDrop"); empty for a plain callable. `repeat` > 0
    // calls it again every `repeat` seconds until it is cancelled.
    void Add(Object& owner, std::string_view name, std::function<void()> call, float delay,
             float repeat);
    // Every call of `owner`, or those named `name` when given.
    void Cancel(const Object& owner, const std::string* name);
    bool Has(const Object& owner, const std::string* name) const;
    // Calls still to come (repeating ones included) whose owner lives.
    int pendingCount() const;

  private:
    struct Call {
        std::shared_ptr<Anchor> owner;
        const Object* ownerObject;
        std::string name;
        std::function<void()> call;
        double dueAt;
        float repeat;
        bool cancelled = false;
    };
    void Run();

    Runtime& runtime_;
    std::vector<std::unique_ptr<Call>> calls_;
};

}  // namespace engine
