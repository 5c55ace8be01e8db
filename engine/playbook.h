#pragma once
// Playbooks: the steps a child takes to finish a scene. A playbook lives beside its scene's
// builder, is registered with it, and plays only through the scripted player: taps, holds,
// drags at the screen points of what a child would touch, and the back key. It looks at the
// scene the way a child looks at the screen (what is shown, where, what a text says, how
// full a bar is) and never calls game code, sets fields or raises events.
//
//   void PlayFueling(engine::Child& child) {
//       child.Step("plug the nozzle into the truck");
//       child.Drag("petrolPumpPipe", "FuelInlet", 1);
//       child.Step("fill the tank");
//       for (int i = 0; i < 4; ++i) {
//           child.Tap("PetrolPump");
//           child.Watch(2.5f);
//       }
//       child.LeaveScene(20);  // fuelling done: the work scene loads
//   }
//
// Every action first waits (up to `patience` seconds) until its target is shown: active, on
// the screen, and not covered by anything drawn over it (a panel, the loading overlay, an
// ad); for a control, also not greyed out. A wait that runs out throws PlaybookStuck with the
// step, the action and what it waited for; `bricklane autoplay` adds the scene and a
// screenshot and stops.
//
// Reflexes are what the child does whenever something pops up, whatever the step: close a
// full-screen ad once its close button shows, answer a consent form. They run before every
// frame a playbook waits or watches (not inside one another).

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scripted_player.h"

namespace engine {

class GameObject;

class PlaybookStuck : public std::runtime_error {
  public:
    PlaybookStuck(std::string step, std::string action, std::string waitedFor);
    const std::string& step() const { return step_; }
    const std::string& action() const { return action_; }
    const std::string& waitedFor() const { return waitedFor_; }

  private:
    std::string step_, action_, waitedFor_;
};

// Thrown by a playbook's wait when the run is asked to stop (the window closed).
class PlaybookStopped : public std::runtime_error {
  public:
    PlaybookStopped() : std::runtime_error("the run stopped") {}
};

class Child {
  public:
    explicit Child(ScriptedPlayer& player);

    // What the child has in mind for this run: "stage" 0 or 1, "level" 0 to 9, ...
    int Wants(const std::string& key, int fallback = 0) const;
    void Want(const std::string& key, int value) { wishes_[key] = value; }

    // The step being played, as a child would say it ("open the level page"); every action
    // after it belongs to it until the next Step.
    void Step(std::string what);
    const std::string& step() const { return step_; }

    // ---- looking
    // There at all: an active object with this name or path (it may be covered or off the
    // screen).
    bool IsThere(const std::string& name) const;
    // Shown, on the screen and not covered: a tap there would reach it.
    bool Sees(const std::string& name) const;
    // Drawn on the screen this frame: a UI picture or text that is visible (a toggle's mark
    // while the toggle is off is not).
    bool Shows(const std::string& name) const;
    // Sees it, and when it is a control, it is not greyed out.
    bool CanPress(const std::string& name) const;
    // The text shown by the object or the first text inside it; empty when none.
    std::string TextOf(const std::string& name) const;
    // How full the object's bar image is, 0 to 1; -1 when it shows no image.
    float FillOf(const std::string& name) const;
    // Where the object is on the screen (pixels, origin bottom-left); false when not shown.
    bool WhereIs(const std::string& name, Vector2& screen) const;
    std::string Scene() const;

    // ---- doing (each waits for its target first)
    void Tap(const std::string& name);
    void Hold(const std::string& name, float seconds);
    void Drag(const std::string& from, const std::string& to, float seconds);
    // A swipe across `on`: the finger slides `dx` pixels sideways over `seconds`, through
    // the middle of `on`, and lets go.
    void Swipe(const std::string& on, float dx, float seconds);
    void Back();
    // Taps `name` if it shows up within `seconds`; false when it did not.
    bool TapIfShown(const std::string& name, float seconds = 0);

    // ---- waiting (reflexes run meanwhile)
    void Watch(float seconds);
    void WaitUntil(const std::string& what, const std::function<bool()>& seen, float seconds);
    void WaitUntilShown(const std::string& name, float seconds);
    void WaitUntilGone(const std::string& name, float seconds);
    void WaitForScene(const std::string& scene, float seconds);
    // Waits until the active scene is another than the one the current step began in (a
    // tap that ends the scene may already have changed it).
    void LeaveScene(float seconds);

    // ---- reflexes
    void AddReflex(std::function<void(Child&)> reflex);

    ScriptedPlayer& player() { return player_; }
    // Seconds an action waits for its target before the child is stuck.
    float patience = 20;

  private:
    void Act(const std::string& action, const std::string& target,
             const std::function<bool()>& play);
    void Wait(const std::string& action, const std::string& what, const std::function<bool()>& seen,
              float seconds);
    void Frame();
    void Tick();  // one frame; throws PlaybookStopped once the run is asked to stop
    void CheckStop();
    void RunReflexes();
    [[noreturn]] void Stuck(const std::string& action, const std::string& waitedFor);
    GameObject* Shown(const std::string& name, Vector2& screen) const;

    ScriptedPlayer& player_;
    std::map<std::string, int> wishes_;
    std::vector<std::function<void(Child&)>> reflexes_;
    std::string step_;
    std::string stepScene_;  // the scene when the step began
    bool inReflex_ = false;
};

// A scene's playbook: the steps from the scene's start until the child has finished it.
using Playbook = std::function<void(Child&)>;

}  // namespace engine
