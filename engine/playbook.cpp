/*
 * Plays a scene by polling: look for an object, run a frame, look again, until it can be pressed
 * or the time is up. Taps, holds, drags and swipes go through Act, which waits on CanPress,
 * performs the gesture and turns a failure into an exception. Shown decides visibility for Sees,
 * CanPress and WhereIs. Step comes before the actions it describes, because error texts and
 * LeaveScene use the name and scene it records.
 */
#include "engine/playbook.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/ui.h"

namespace engine {

namespace {

// An invisible raycast target (a blocker, a clear button face) takes a tap but shows nothing;
// a world object under it is still in sight.
constexpr float kVisibleAlpha = 0.05f;

std::string Seconds(float s) {
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + " s";
}

bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) &&
           p.y <= static_cast<float>(Screen::height());
}

// The top hit belongs to the target: the target itself, a picture inside it, or (for a
// target with no picture of its own) the panel it sits on.
bool Reaches(const GameObject& top, const GameObject& target) {
    const Transform& t = top.transformRef();
    const Transform& g = target.transformRef();
    return t.IsChildOf(g) || g.IsChildOf(t);
}

// An object without a Graphic counts as not visible, so it cannot hide a world object.
bool Visible(const GameObject& object) {
    auto graphic = object.GetComponent<Graphic>();
    return graphic && graphic->color.a > kVisibleAlpha;
}

}  // namespace

// The base class is initialised first, so the message copies the three strings before they are
// moved into the members. It reads like: step "fill the tank", tap PetrolPump: waited for
// PetrolPump to be shown (20 s).
PlaybookStuck::PlaybookStuck(std::string step, std::string action, std::string waitedFor)
    : std::runtime_error("step \"" + step + "\", " + action + ": waited for " + waitedFor),
      step_(std::move(step)),
      action_(std::move(action)),
      waitedFor_(std::move(waitedFor)) {}

// Only a reference is kept, so the player must outlive the child.
Child::Child(ScriptedPlayer& player) : player_(player) {}

int Child::Wants(const std::string& key, int fallback) const {
    auto it = wishes_.find(key);
    return it == wishes_.end() ? fallback : it->second;
}

void Child::Step(std::string what) {
    step_ = std::move(what);
    // Taken now because a later tap may switch scenes before LeaveScene gets to look.
    stepScene_ = Scene();
}

// ---- looking

GameObject* Child::Shown(const std::string& name, Vector2& screen) const {
    Ref<GameObject> object = GameObject::Find(name);
    if (!object) return nullptr;
    const bool ui = static_cast<bool>(ScreenCenterOfUI(*object));
    if (ui) {
        screen = *ScreenCenterOfUI(*object);
    } else {
        Ref<Camera> camera = Camera::main();
        if (!camera) return nullptr;
        auto collider = object->GetComponent<Collider2D>();
        // The collider's centre is preferred because the transform's position may lie outside the
        // area that takes a press.
        Vector3 world = collider ? collider->bounds().center : object->transformRef().position();
        Vector3 s = camera->WorldToScreenPoint(world);
        screen = {s.x, s.y};
    }
    if (!OnScreen(screen)) return nullptr;
    EventSystem* events = EventSystem::current();
    // With no event system, or no hit at the point, nothing can be covering the object, so it
    // counts as shown.
    if (!events) return object.get();
    std::vector<RaycastResult> hits = events->RaycastAll(screen);
    if (hits.empty() || !hits.front().gameObject) return object.get();
    const GameObject& top = *hits.front().gameObject;
    // UI needs the top hit to be related to it, while a world object is hidden only by a visible
    // graphic.
    if (ui) return Reaches(top, *object) ? object.get() : nullptr;
    return Visible(top) ? nullptr : object.get();
}

bool Child::IsThere(const std::string& name) const {
    return static_cast<bool>(GameObject::Find(name));
}

bool Child::Shows(const std::string& name) const {
    Ref<GameObject> object = GameObject::Find(name);
    if (!object) return false;
    // Matches only items drawn by this very object, so a parent whose children do the drawing
    // gives false. Being covered by something else is not considered here.
    for (const UIDrawItem& item : CollectUIDrawList(Runtime::Current()))
        if (item.object == object.get()) return true;
    return false;
}

bool Child::Sees(const std::string& name) const {
    Vector2 ignored;
    return Shown(name, ignored) != nullptr;
}

bool Child::CanPress(const std::string& name) const {
    Vector2 ignored;
    GameObject* object = Shown(name, ignored);
    if (!object) return false;
    // Searching upwards lets a label or icon inside a button follow the button's state. Without
    // any control around it, being shown is enough.
    auto control = object->GetComponentInParent<Selectable>();
    return !control || control->IsInteractable();
}

std::string Child::TextOf(const std::string& name) const {
    Ref<GameObject> object = GameObject::Find(name);
    if (!object) return {};
    auto text = object->GetComponentInChildren<Text>();
    return text ? text->text : std::string();
}

float Child::FillOf(const std::string& name) const {
    Ref<GameObject> object = GameObject::Find(name);
    auto image = object ? object->GetComponent<Image>() : nullptr;
    return image ? image->fillAmount() : -1.f;
}

bool Child::WhereIs(const std::string& name, Vector2& screen) const {
    return Shown(name, screen) != nullptr;
}

std::string Child::Scene() const {
    auto* scene = Runtime::Current().activeScene();
    return scene ? scene->name() : std::string();
}

// ---- waiting

void Child::RunReflexes() {
    if (inReflex_) return;
    inReflex_ = true;
    try {
        for (auto& reflex : reflexes_) reflex(*this);
    } catch (...) {
        // Without this reset, one exception would switch the reflexes off for good.
        inReflex_ = false;
        throw;
    }
    inReflex_ = false;
}

void Child::Frame() {
    RunReflexes();
    Tick();
}

// Leaves the reflexes out, because Wait and TapIfShown have already run them in the same round.
void Child::Tick() {
    player_.Frame();
    CheckStop();
}

void Child::CheckStop() {
    if (Runtime::Current().stopRequested()) throw PlaybookStopped();
}

void Child::Stuck(const std::string& action, const std::string& waitedFor) {
    throw PlaybookStuck(step_, action, waitedFor);
}

// Checks before it compares the time, so `seen` is tried at least once even with 0 seconds. With a
// 0.25 s frame and a limit of 1 s it checks at 0, 0.25, 0.5, 0.75 and 1, playing four frames.
// Frames played inside a reflex do not count towards the limit.
void Child::Wait(const std::string& action, const std::string& what,
                 const std::function<bool()>& seen, float seconds) {
    const float frameTime = Runtime::Current().frameTime();
    for (float waited = 0;; waited += frameTime) {
        RunReflexes();
        if (seen()) return;
        // The small tolerance keeps float rounding in the summed frame times from costing an extra
        // frame.
        if (waited >= seconds - 1e-4f) Stuck(action, what + " (" + Seconds(seconds) + ")");
        Tick();
    }
}

void Child::Watch(float seconds) {
    const float frameTime = Runtime::Current().frameTime();
    for (float waited = 0; waited < seconds - 1e-4f; waited += frameTime) Frame();
}

void Child::WaitUntil(const std::string& what, const std::function<bool()>& seen, float seconds) {
    Wait("wait", what, seen, seconds);
}

void Child::WaitUntilShown(const std::string& name, float seconds) {
    Wait(
        "wait", name + " to be shown", [&] { return Sees(name); }, seconds);
}

// Uses IsThere, not Sees: an object that is merely covered or off the screen has not gone.
void Child::WaitUntilGone(const std::string& name, float seconds) {
    Wait(
        "wait", name + " to go", [&] { return !IsThere(name); }, seconds);
}

void Child::WaitForScene(const std::string& scene, float seconds) {
    Wait(
        "wait", "the scene " + scene, [&] { return Scene() == scene; }, seconds);
}

void Child::LeaveScene(float seconds) {
    // Falls back to the current scene when no step has recorded one. Scenes are compared by name,
    // so reloading the same scene does not count as leaving it.
    const std::string from = stepScene_.empty() ? Scene() : stepScene_;
    Wait(
        "wait", "the scene to change from " + from, [&] { return Scene() != from; }, seconds);
}

void Child::AddReflex(std::function<void(Child&)> reflex) {
    reflexes_.push_back(std::move(reflex));
}

// ---- doing

void Child::Act(const std::string& action, const std::string& target,
                const std::function<bool()>& play) {
    Wait(
        action, target + " to be shown", [&] { return CanPress(target); }, patience);
    bool played = play();
    // Comes before the failure test, so a gesture cut short by a stop request ends as
    // PlaybookStopped, not as PlaybookStuck.
    CheckStop();
    if (!played) Stuck(action, player_.lastError());
}

void Child::Tap(const std::string& name) {
    Act("tap " + name, name, [&] { return player_.Tap(ScriptTarget::Named(name)); });
}

void Child::Hold(const std::string& name, float seconds) {
    Act("hold " + name + " " + Seconds(seconds), name,
        [&] { return player_.Hold(ScriptTarget::Named(name), seconds); });
}

// Only `from` is waited for; finding `to` is left to the player when the drag starts.
void Child::Drag(const std::string& from, const std::string& to, float seconds) {
    Act("drag " + from + " to " + to, from,
        [&] { return player_.Drag(ScriptTarget::Named(from), ScriptTarget::Named(to), seconds); });
}

void Child::Swipe(const std::string& on, float dx, float seconds) {
    Act("swipe " + on, on, [&] {
        Vector2 middle;
        if (!WhereIs(on, middle)) return false;
        // Centred on the target: with the middle at x = 500 and dx = 200 the finger goes from 400
        // to 600. A negative dx slides left.
        const Vector2 start{middle.x - dx / 2, middle.y}, end{middle.x + dx / 2, middle.y};
        return player_.Press(ScriptTarget::Screen(start.x, start.y)) &&
               player_.MoveTo(ScriptTarget::Screen(end.x, end.y), seconds) && player_.Release();
    });
}

void Child::Back() {
    // There is no target to wait for, so the reflexes are run here, ahead of the key.
    RunReflexes();
    player_.Back();
}

// Polls like Wait but returns false at the limit; with 0 seconds it looks once and plays no frame
// of its own. Tap runs the reflexes and checks again, so if one of them covers the target, the
// call can still wait up to `patience` and throw.
bool Child::TapIfShown(const std::string& name, float seconds) {
    const float frameTime = Runtime::Current().frameTime();
    for (float waited = 0;; waited += frameTime) {
        RunReflexes();
        if (CanPress(name)) {
            Tap(name);
            return true;
        }
        if (waited >= seconds - 1e-4f) return false;
        Tick();
    }
}

}  // namespace engine
