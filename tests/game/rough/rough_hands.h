#pragma once
// A four-year-old's rough hands, for the scene tests: what a child does that no playbook
// does, chosen by dice from a seed so that every run of a test plays the same: taps all
// over, drags from anywhere to anywhere, a control held and let go anywhere (or the touch
// taken away by the phone), two fingers at once, a release over the bar's buttons, the back
// key with a finger down, the phone's home button. Everything goes through the scripted
// player only. Taps spare the in-level bar's buttons in the top corners (a tap there leaves
// the scene, tested on its own), and the child closes the exit panel the back key brings up
// (its other button quits the game).

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/playbook.h"
#include "engine/scripted_player.h"
#include "engine/time.h"
#include "services/device/platform.h"

namespace rough {

using engine::Child;
using engine::ScriptedPlayer;
using engine::ScriptTarget;
using engine::Vector2;

// The in-level bar's buttons sit in the top corners.
inline bool OnTheBar(Vector2 at) {
    return at.y > 560 && (at.x < 320 || at.x > 1100);
}

// Closes a full-screen ad once it can be closed (a rewarded one once it has paid), lifting
// the fingers first: the autoplay's reflex, with rough hands.
inline void CloseAds(Child& child) {
    if (!child.CanPress("SimAdClose")) return;
    if (child.IsThere("SimAdProgress") && child.FillOf("SimAdProgressFill") < 1) return;
    ScriptedPlayer& p = child.player();
    if (p.secondPressed()) p.ReleaseSecond();
    if (p.pressed()) p.Release();
    p.Tap(ScriptTarget::Named("SimAdClose"));
}

// Lifts both fingers and closes the exit panel: how the child's hands end a rough spell.
inline void HandsOff(Child& child) {
    ScriptedPlayer& p = child.player();
    if (p.secondPressed()) p.ReleaseSecond();
    if (p.pressed()) p.Release();
    if (child.CanPress("ExistPanel/ClosePanel"))
        p.Tap(ScriptTarget::Named("ExistPanel/ClosePanel"));
}

class RoughHands {
  public:
    // `controls` lists what can be pressed on the screen now, by name.
    RoughHands(std::uint32_t seed, std::function<std::vector<std::string>()> controls)
        : dice_(seed), controls_(std::move(controls)) {}

    // One act, chosen by the dice; the fingers are up again after it (the back key's panel
    // closed).
    void Act(Child& child) {
        HandsOff(child);
        static const char* const kActs[] = {
            "taps",     "taps",       "taps",        "drags",
            "holds",    "holds",      "two fingers", "lets go on the bar",
            "back key", "home button"};
        const int act = Roll(10);
        engine::Debug::Log(
            std::string(kActs[act]) + " at " + std::to_string(engine::Time::unscaledTime()) + " s",
            "RoughHands");
        switch (act) {
            case 0:
            case 1:
            case 2:
                TapSomewhere(child);
                break;
            case 3:
                DragAcross(child);
                break;
            case 4:
            case 5:
                HoldAControl(child);
                break;
            case 6:
                TwoFingers(child);
                break;
            case 7:
                LetGoOverTheBar(child);
                break;
            case 8:
                BackKeyMidPress(child);
                break;
            default:
                PhoneHomeButton(child);
                break;
        }
        HandsOff(child);
    }

    // Acts for `seconds` of game time, or until `on` no longer holds, with a child's short
    // pauses between the acts.
    void For(Child& child, float seconds, const std::function<bool()>& on) {
        const float end = engine::Time::unscaledTime() + seconds;
        while (on() && engine::Time::unscaledTime() < end && !child.player().runStopped()) {
            Act(child);
            CloseAds(child);
            child.player().Wait(0.05f * static_cast<float>(Roll(8)));
        }
        HandsOff(child);
    }

  private:
    int Roll(int sides) { return static_cast<int>(dice_() % static_cast<std::uint32_t>(sides)); }
    float Seconds(float most) { return most * static_cast<float>(Roll(101)) / 100; }

    Vector2 Somewhere() {
        const float w = static_cast<float>(engine::Screen::width()),
                    h = static_cast<float>(engine::Screen::height());
        for (;;) {
            const Vector2 at{w * static_cast<float>(Roll(1000)) / 1000,
                             h * static_cast<float>(Roll(1000)) / 1000};
            if (!OnTheBar({at.x * 1280 / w, at.y * 720 / h})) return at;
        }
    }
    static ScriptTarget Logged(ScriptTarget target) {
        engine::Debug::Log("  on " + target.Describe(), "RoughHands");
        return target;
    }
    ScriptTarget SomePoint() {
        const Vector2 at = Somewhere();
        return Logged(ScriptTarget::Screen(at.x, at.y));
    }
    // A control on the screen away from the bar, or a point when none is.
    ScriptTarget SomeControl(Child& child) {
        std::vector<std::string> found;
        for (const std::string& name : controls_()) {
            Vector2 at;
            if (child.WhereIs(name, at) && !OnTheBar(at)) found.push_back(name);
        }
        if (found.empty()) return SomePoint();
        return Logged(
            ScriptTarget::Named(found[static_cast<size_t>(Roll(static_cast<int>(found.size())))]));
    }

    void TapSomewhere(Child& child) { child.player().Tap(SomePoint()); }

    void DragAcross(Child& child) {
        child.player().Drag(SomePoint(), SomePoint(), 0.1f + Seconds(0.7f));
    }

    // Held for up to three seconds whatever comes up, then let go where it is, or slid
    // somewhere first, or the touch taken away by the phone.
    void HoldAControl(Child& child) {
        ScriptedPlayer& p = child.player();
        if (!p.Press(SomeControl(child)) || !p.Wait(Seconds(3))) return;
        const int how = Roll(3);
        if (how == 1) p.MoveTo(SomePoint(), Seconds(0.5f));
        if (how == 2) {
            p.Cancel();
            return;
        }
        p.Release();
    }

    // The second finger lands while the first holds; they lift in either order.
    void TwoFingers(Child& child) {
        ScriptedPlayer& p = child.player();
        if (!p.Press(SomeControl(child)) || !p.PressSecond(SomeControl(child))) return;
        p.Wait(Seconds(1));
        if (Roll(2) == 0) p.MoveSecondTo(SomePoint(), Seconds(0.3f));
        if (Roll(2) == 0) {
            p.Release();
            p.Wait(Seconds(0.3f));
            p.ReleaseSecond();
        } else {
            p.ReleaseSecond();
            p.Wait(Seconds(0.3f));
            p.Release();
        }
    }

    // A press that began on a control slides onto the bar's Home or Back and lets go there.
    void LetGoOverTheBar(Child& child) {
        const char* target = child.Sees("Hud/Home") ? "Hud/Home" : "Hud/Back";
        if (!child.Sees(target)) return TapSomewhere(child);
        ScriptedPlayer& p = child.player();
        if (p.Press(SomeControl(child))) p.MoveTo(ScriptTarget::Named(target), Seconds(0.4f));
    }

    // The back key with a finger down: the exit panel comes up over the press.
    void BackKeyMidPress(Child& child) {
        ScriptedPlayer& p = child.player();
        if (!p.Press(SomeControl(child))) return;
        p.Wait(Seconds(0.5f));
        p.Key(engine::KeyCode::Escape);
        p.Wait(0.1f + Seconds(0.8f));
    }

    // The phone's home button and straight back into the game, maybe with a finger still
    // on the screen: the app-open ad comes up over it.
    void PhoneHomeButton(Child& child) {
        ScriptedPlayer& p = child.player();
        if (Roll(2) == 0) p.Press(SomeControl(child));
        auto& admob = services::Platform::Current()->simAdMob();
        admob.SetAppState(services::AppState::Background);
        p.Wait(0.3f);
        admob.SetAppState(services::AppState::Foreground);
        p.Wait(Seconds(0.5f));
    }

    std::mt19937 dice_;
    std::function<std::vector<std::string>()> controls_;
};

// The console's error lines, one a line; empty when there are none.
inline std::string ErrorLines(const engine::LogCapture& console) {
    std::string out;
    for (const engine::LogLine& line : console.lines())
        if (line.level == engine::LogLevel::Error) out += line.Text() + "\n";
    return out;
}

}  // namespace rough
