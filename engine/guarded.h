#pragma once
// The one exception guard: every call from the engine into game code (a component's
// lifecycle method, a routine step, a tween callback, a trigger or press message, an event
// listener, a queued SDK callback) runs inside Guarded, so a behaviour that throws is
// written to the console under its name and the frame goes on with the next one.
//
//   Guarded(component, [&] { component->Update(); });
//   Guarded("SceneManager", [&] { listener(info); });
//
// The context costs nothing while all goes well: it is only turned into a GuardContext, and
// a name worked out, once something has failed. Anything a GuardContext can be made from
// will do, or a callable that returns one (for a context that takes work to find).

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

// What escaped a guarded call.
struct GuardFailure {
    std::string message;                        // what(), or "unknown exception"
    const std::exception* exception = nullptr;  // null when something else was thrown
};

// Whom a failure is reported as. Made for one call: it may point at a temporary string.
class GuardContext {
  public:
    using Report = void (*)(const GuardFailure&);

    // A component or object, by its class name ("Level1Manager").
    GuardContext(const Object* object) : object_(object) {}  // NOLINT
    // A class name and what of it ran ("StonesLifter.MoveAnDrop").
    GuardContext(const Object* object, std::string_view member) : object_(object), name_(member) {}
    // A fixed name ("SceneManager").
    GuardContext(std::string_view name) : name_(name) {}    // NOLINT
    GuardContext(const char* name) : name_(name) {}         // NOLINT
    GuardContext(const std::string& name) : name_(name) {}  // NOLINT
    // A failure handed to `report` instead of the console (the ad package keeps its own log).
    explicit GuardContext(Report report) : report_(report) {}

    // A scene object by its own name ("Right"), or `fallback` without one.
    static GuardContext ObjectNamed(const Object* object, std::string_view fallback);

    std::string Name() const;
    void ReportFailure(const GuardFailure& failure) const;

  private:
    const Object* object_ = nullptr;
    std::string_view name_;
    Report report_ = nullptr;
    bool byObjectName_ = false;
};

namespace detail {
template <class Context>
GuardContext MakeGuardContext(Context context) {
    if constexpr (std::is_invocable_r_v<GuardContext, Context&>)
        return context();
    else
        return GuardContext(context);
}
}  // namespace detail

// Calls `f`; an exception escaping it is reported through `context` and false is returned.
// The context is taken by value, so that the compiler can keep it in registers.
template <class Context, class F>
bool Guarded(Context context, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        detail::MakeGuardContext(context).ReportFailure({e.what(), &e});
    } catch (...) {
        detail::MakeGuardContext(context).ReportFailure({"unknown exception", nullptr});
    }
    return false;
}

}  // namespace engine
