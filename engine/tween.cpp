/*
 * Animates floats, vectors, colours and transform properties from a start value, read when the
 * delay ends, to a given end. A factory fills a record and its extras and passes them to Add,
 * which stores both at the same index of two parallel lists and returns a handle. In the Tweens
 * phase Update walks the records: Advance spends the delay, Begin reads the start, AdvanceClock
 * counts loops, Apply writes the value and Fire runs callbacks. User code may add, kill or
 * complete tweens meanwhile, so killing just marks a tween dead, and Compact removes it once busy_
 * is back to zero.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/transform.h"

namespace engine {

// Where a handle finds its tween: the manager's list is compacted in order, and the
// manager keeps `index` up to date; `manager` is cleared when the tween is gone.
struct TweenLink {
    TweenManager* manager = nullptr;
    size_t index = 0;
};

// What a frame reads of one tween: two cache lines, stored contiguously, so that stepping
// thousands of tweens streams through memory.
struct alignas(64) TweenRecord {
    // Selects which accessors ReadValue and WriteValue use; Transform needs none, as it works on
    // the `transform` pointer directly.
    enum class Kind : std::uint8_t { Float, Vector, Color, Transform };
    enum class Property : std::uint8_t { Position, LocalPosition, Euler, LocalEuler, LocalScale };

    double position = 0;      // seconds into the running loop
    long long completed = 0;  // loops done
    float duration = 0;
    float invDuration = 0;  // 1 / duration, or 0
    float delayLeft = 0;    // counts down before the start
    int loops = 1;          // -1: forever
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    Kind kind = Kind::Float;
    Property property = Property::Position;
    std::uint8_t axes = 7;  // transform tweens: bit 0 x, 1 y, 2 z; other axes are left alone
    // How many entries of `start` and `end` are in use: 1 for a float, 3 for a vector or
    // transform, 4 for a colour.
    std::uint8_t channels = 1;
    // Set by Begin. From then on `end` is absolute, so the delay and the relative flag can no
    // longer be changed.
    bool started = false;
    bool paused = false;
    // The last loop is done. With autoKill off, the tween stays in the list in this state, still
    // reachable by its handle but skipped by Update.
    bool complete = false;
    // Marked for removal; the slot stays in place until Compact runs, so indices held further up
    // the call stack remain valid.
    bool dead = false;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    // Mirrors TweenExtras::HasCallbacks, so that Advance can finish a tween without callbacks and
    // leave its extras unread.
    bool hasCallbacks = false;
    const Anchor* target = nullptr;  // kept alive by TweenExtras::anchor
    Transform* transform = nullptr;  // Kind::Transform: the target itself
    float start[4]{};
    float end[4]{};  // as given until the start; then the value the last loop lands on
    std::function<void(float)> setFloat;

    // A null `target` means the tween is tied to nothing and cannot lose its target; a tied one is
    // gone once the anchor's object is null.
    bool TargetGone() const { return target && !target->object; }
    bool Live() const { return !dead && !TargetGone(); }
    // Zero, negative and NaN lengths all become 0, which AdvanceClock and Evaluate treat as an
    // instant tween; keeping invDuration at 0 then avoids a division by zero.
    void SetDuration(float seconds) {
        duration = seconds > 0 ? seconds : 0;  // NaN too
        invDuration = duration > 0 ? 1 / duration : 0;
    }
};

// The rest of a tween, read when it starts, when a callback is due, or by its handle.
struct TweenExtras {
    using Callback = std::shared_ptr<const std::function<void()>>;

    std::function<float()> getFloat;
    std::function<Vector3()> getVector;
    std::function<void(Vector3)> setVector;
    std::function<Color()> getColor;
    std::function<void(Color)> setColor;
    std::shared_ptr<Anchor> anchor;  // of the target; empty when tied to nothing
    // Shared so that Fire can hold a callback alive while it runs, even if the slot is overwritten
    // from inside it.
    Callback onUpdate, onStepComplete, onComplete;
    std::shared_ptr<TweenLink> link;

    bool HasCallbacks() const { return onUpdate || onStepComplete || onComplete; }
};

namespace {

using Record = TweenRecord;
using Extras = TweenExtras;

// Tolerance for reaching the end of a loop or a delay: N frames of 1/N s must complete a
// one-second tween even though the float frame times do not add up exactly.
constexpr double kTimeEpsilon = 1e-6;
// Bounds the loops counted in one frame for absurdly short durations.
constexpr double kMaxStepsPerFrame = 1e6;

// The shortest turn from one angle to another, keeping the sign of an exact half turn.
float ShortestTurn(float from, float to) {
    // fmod keeps the sign of the difference, so d lies strictly between -360 and 360 and one
    // correction is enough. From 350 to 10: -340 becomes 20. From 0 to -180 stays -180.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

Vector3 ReadTransform(const Record& t) {
    switch (t.property) {
        case Record::Property::Position:
            return t.transform->position();
        case Record::Property::LocalPosition:
            return t.transform->localPosition();
        case Record::Property::Euler:
            return t.transform->eulerAngles();
        case Record::Property::LocalEuler:
            return t.transform->localEulerAngles();
        case Record::Property::LocalScale:
            return t.transform->localScale();
    }
    return {};
}

void WriteTransform(const Record& t, Vector3 v) {
    // A tween of fewer than three axes takes the others from the transform as it is now, not as it
    // was at the start. A DOMoveX and a DOMoveY can therefore run on the same transform without
    // undoing each other.
    if (t.axes != 7) {
        Vector3 current = ReadTransform(t);
        if (!(t.axes & 1)) v.x = current.x;
        if (!(t.axes & 2)) v.y = current.y;
        if (!(t.axes & 4)) v.z = current.z;
    }
    switch (t.property) {
        case Record::Property::Position:
            t.transform->SetPosition(v);
            break;
        case Record::Property::LocalPosition:
            t.transform->SetLocalPosition(v);
            break;
        case Record::Property::Euler:
            t.transform->SetEulerAngles(v);
            break;
        case Record::Property::LocalEuler:
            t.transform->SetLocalEulerAngles(v);
            break;
        case Record::Property::LocalScale:
            t.transform->SetLocalScale(v);
            break;
    }
}

// Fills as many entries of `out` as the tween has channels; the float and colour cases return
// early because they do not pass through `v`.
void ReadValue(const Record& t, const Extras& x, float* out) {
    Vector3 v;
    switch (t.kind) {
        case Record::Kind::Float:
            out[0] = x.getFloat();
            return;
        case Record::Kind::Color: {
            Color c = x.getColor();
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            return;
        }
        case Record::Kind::Vector:
            v = x.getVector();
            break;
        case Record::Kind::Transform:
            v = ReadTransform(t);
            break;
    }
    out[0] = v.x, out[1] = v.y, out[2] = v.z;
}

// Float and transform tweens never leave the record; vectors and colours go to the extras.
void WriteValue(const Record& t, const std::vector<Extras>& extras, size_t i, const float* v) {
    switch (t.kind) {
        case Record::Kind::Float:
            t.setFloat(v[0]);
            break;
        case Record::Kind::Transform:
            WriteTransform(t, {v[0], v[1], v[2]});
            break;
        case Record::Kind::Vector:
            extras[i].setVector({v[0], v[1], v[2]});
            break;
        case Record::Kind::Color:
            extras[i].setColor({v[0], v[1], v[2], v[3]});
            break;
    }
}

// The value at the current moment of the tween.
void Evaluate(const Record& t, float* out) {
    // At a loop end `completed` already counts the loop just finished, so the loop to evaluate is
    // one less, at its full progress. An instant tween is at a loop end whenever it is evaluated.
    bool atLoopEnd = t.complete || t.duration <= 0;
    long long loop = atLoopEnd ? t.completed - 1 : t.completed;
    float u = atLoopEnd ? 1.f : static_cast<float>(t.position) * t.invDuration;
    // Odd loops run backwards. With 2 loops, the finished tween has completed = 2, so loop = 1 and
    // u = 1 - 1 = 0: it ends on its start value.
    if (t.loopType == LoopType::Yoyo && (loop & 1)) u = 1 - u;  // the way back
    float k = EaseValue(t.ease, u);
    if (t.loopType == LoopType::Incremental) {
        // Adds the distance of the loops already done. From 0 to 10 over 3 loops, the finished
        // tween has loop = 2 and k = 1, so n = 3 and the value is 30.
        float n = static_cast<float>(loop) + k;
        for (int c = 0; c < t.channels; ++c) out[c] = t.start[c] + (t.end[c] - t.start[c]) * n;
    } else if (k == 1) {
        // start + (end - start) can differ from end by float rounding, hence the copy.
        std::copy(t.end, t.end + t.channels, out);  // land exactly on the end value
    } else {
        for (int c = 0; c < t.channels; ++c) out[c] = t.start[c] + (t.end[c] - t.start[c]) * k;
    }
}

// Moves the clock of a started tween on by `dt`; returns the loops finished on the way.
long long AdvanceClock(Record& t, float dt) {
    // An instant tween does its remaining loops in one step: with 3 loops, steps is 3 and it
    // completes. An endless one does a single loop per frame and does not complete, which also
    // keeps the divisions below away from a zero duration.
    if (t.duration <= 0) {
        long long steps = t.loops < 0 ? 1 : t.loops - t.completed;
        t.completed += steps;
        t.complete = t.loops >= 0;
        return steps;
    }
    double pos = t.position + dt;
    long long steps = 0;
    if (pos + kTimeEpsilon >= t.duration) {
        // Several loops may end in one frame: with a duration of 0.5 and pos = 1.25, n is 2 and
        // 0.25 is left over.
        double n = std::min(std::floor((pos + kTimeEpsilon) / t.duration), kMaxStepsPerFrame);
        steps = static_cast<long long>(n);
        // The tolerance can count a loop slightly before its end, which would leave a tiny
        // negative position; max turns that into 0.
        pos = std::max(0.0, pos - n * t.duration);  // the overshoot carries into the next loop
    }
    // Loops beyond the last are cut off and their overshoot dropped. With 1 loop of 0.5 s and pos
    // = 1.25, steps falls from 2 to 1 and the position rests at 0.5.
    if (t.loops >= 0 && t.completed + steps >= t.loops) {
        steps = t.loops - t.completed;
        t.complete = true;
        pos = t.duration;
    }
    t.completed += steps;
    t.position = pos;
    return steps;
}

// A failing tween is reported under its target object's name.
GuardContext ContextOf(const Record& t) {
    return GuardContext::ObjectNamed(t.target ? t.target->object : nullptr, "DOTween");
}

// Used when making tweens, where a missing runtime is an error worth logging; ManagerIfRunning is
// the silent counterpart for kills and queries.
TweenManager* CurrentManager() {
    if (!Runtime::HasCurrent()) {
        Debug::LogError("no runtime is running; the tween was not made", "DOTween");
        return nullptr;
    }
    return &Runtime::Current().Subsystem<TweenManager>();
}

std::shared_ptr<Anchor> AnchorOf(const Ref<Object>& target) {
    return target ? target->anchor() : nullptr;
}

// Common path of the transform factories. `axes` masks the components written, so the factories
// for one axis can pass 0 for the rest of `end`. A missing transform or runtime gives an empty
// handle, on which later calls do nothing.
Tweener MakeTransformTween(const char* what, const Ref<Transform>& target,
                           Record::Property property, std::uint8_t axes, Vector3 end,
                           float duration, RotateMode mode = RotateMode::Fast) {
    if (!target) {
        Debug::LogWarning(std::string(what) + ": the transform is missing; no tween was made",
                          "DOTween");
        return {};
    }
    TweenManager* manager = CurrentManager();
    if (!manager) return {};
    Record r;
    Extras x;
    r.SetDuration(duration);
    r.kind = Record::Kind::Transform;
    r.property = property;
    r.axes = axes;
    r.channels = 3;
    r.end[0] = end.x, r.end[1] = end.y, r.end[2] = end.z;
    r.rotateMode = mode;
    r.transform = target.get();
    x.anchor = target->anchor();
    // The raw pointer stays valid when `x` is moved into the list, because moving a shared_ptr
    // does not move the anchor it points to.
    r.target = x.anchor.get();
    return manager->Add(std::move(r), std::move(x));
}

// A getter/setter tween: `fill` sets the kind, the accessors and the end value.
template <class F>
Tweener MakeCustomTween(float duration, const Ref<Object>& target, F&& fill) {
    TweenManager* manager = CurrentManager();
    if (!manager) return {};
    Record r;
    Extras x;
    r.SetDuration(duration);
    // An empty target is accepted here: the anchor is then null and the tween lives until it
    // finishes or is killed.
    x.anchor = AnchorOf(target);
    r.target = x.anchor.get();
    fill(r, x);
    return manager->Add(std::move(r), std::move(x));
}

bool IsRotation(const Record& t) {
    return t.kind == Record::Kind::Transform &&
           (t.property == Record::Property::Euler || t.property == Record::Property::LocalEuler);
}

}  // namespace

// ---------------------------------------------------------------- manager

TweenManager::TweenManager(Runtime& runtime) {
    // The hook captures `this` and the runtime by reference, so both must still exist whenever it
    // runs.
    runtime.AddPhaseHook(FramePhase::Tweens, [this, &runtime] {
        Update(runtime.time().deltaTime, runtime.time().unscaledDeltaTime);
    });
}

TweenManager::~TweenManager() {
    // Handles share ownership of their links and may outlive the manager; clearing the pointer
    // makes them behave as if their tween were gone.
    for (auto& x : extras_) x.link->manager = nullptr;
}

// The index is taken before the push, and both lists grow together, so one index serves for both.
// Growing may reallocate, so references to records must not be kept across code that can add a
// tween.
Tweener TweenManager::Add(TweenRecord&& record, TweenExtras&& extras) {
    auto link = std::make_shared<TweenLink>();
    link->manager = this;
    link->index = tweens_.size();
    extras.link = link;
    tweens_.push_back(std::move(record));
    extras_.push_back(std::move(extras));
    return Tweener(std::move(link));
}

// Null for a tween that is dead or has lost its target, even if it still occupies a slot. The
// pointer returned holds until the list next grows or is compacted.
TweenRecord* TweenManager::Find(const TweenLink* link) {
    if (!link || link->manager != this) return nullptr;
    TweenRecord& t = tweens_[link->index];
    return t.Live() ? &t : nullptr;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Holds off Compact for the whole pass; a kill from a callback would otherwise shift the
    // records under the loop index.
    ++busy_;
    // Tweens made by callbacks during this pass wait for the next frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& t = tweens_[i];
        // Paused and completed tweens are skipped before the target check. If their target goes,
        // Live already reports them as gone, and they leave with the next compaction that has
        // something to do.
        if (t.dead || t.paused || t.complete) continue;
        if (t.TargetGone()) {
            Retire(i);
            continue;
        }
        Advance(i, t.unscaled ? unscaledDeltaTime : deltaTime);
    }
    --busy_;
    Compact();
}

void TweenManager::Advance(size_t i, float dt) {
    {
        TweenRecord& t = tweens_[i];
        if (!t.started) {
            // The tolerance lets a delay end on the frame that reaches it but for rounding. With
            // 0.1 s left and a frame of 0.25 s, the tween starts now and gets 0.15 s.
            if (dt + kTimeEpsilon < t.delayLeft) {
                t.delayLeft -= dt;
                return;
            }
            dt = std::max(0.f, dt - t.delayLeft);  // the rest of the frame goes to the tween
            t.delayLeft = 0;
            if (!Begin(i)) return;
        }
    }
    // Records are looked up by index from here on, since Begin, Apply and the callbacks run user
    // code that can make the list reallocate.
    long long steps = AdvanceClock(tweens_[i], dt);
    bool finishing = tweens_[i].complete;
    if (!Apply(i)) return;
    if (!tweens_[i].hasCallbacks) {
        if (finishing && tweens_[i].autoKill) Retire(i);
        return;
    }
    // Callbacks may add tweens (the list may move), kill or complete this one.
    auto goesOn = [&] { return !tweens_[i].dead && tweens_[i].complete == finishing; };
    if (extras_[i].onUpdate && (!Fire(i, extras_[i].onUpdate) || !goesOn())) return;
    // Runs once for each loop finished in this frame, while OnUpdate ran once in total. The slot
    // is tested again on each round because the callback may clear it.
    for (long long s = 0; s < steps && extras_[i].onStepComplete; ++s)
        if (!Fire(i, extras_[i].onStepComplete) || !goesOn()) return;
    if (!finishing) return;
    if (extras_[i].onComplete && !Fire(i, extras_[i].onComplete)) return;
    if (tweens_[i].autoKill) Retire(i);
}

// Reads the start value once the delay is over.
bool TweenManager::Begin(size_t i) {
    float v[4] = {};
    // A getter that throws retires the tween here, before `started` is set and before a value is
    // written.
    if (!Protect(i, [&] { ReadValue(tweens_[i], extras_[i], v); })) return false;
    // Taken after the getter has run, since a getter that adds a tween may move the list.
    TweenRecord& t = tweens_[i];
    bool shortest = IsRotation(t) && t.rotateMode == RotateMode::Fast && !t.relative;
    for (int c = 0; c < t.channels; ++c) {
        if (t.relative) {
            t.start[c] = v[c];
            // Turns the offset into an absolute end: a start of 5 and an offset of 3 give 8.
            // `started` keeps this from being applied twice.
            t.end[c] = v[c] + t.end[c];
        } else if (shortest) {
            // Start from the same orientation, taken a whole number of turns closer to the
            // end, so that the tween lands exactly on the angle asked for.
            float whole = t.end[c] - v[c];
            // From 350 to 10: whole is -340 and the shortest turn is 20, so the start becomes 350
            // - 360 = -10 and the tween runs from -10 to 10.
            t.start[c] = v[c] + (whole - ShortestTurn(v[c], t.end[c]));
        } else {
            t.start[c] = v[c];
        }
    }
    t.started = true;
    return true;
}

// Computes into a local array first, then writes under Protect; false means the setter threw and
// the tween has been retired.
bool TweenManager::Apply(size_t i) {
    float v[4] = {};
    Evaluate(tweens_[i], v);
    return Protect(i, [&] { WriteValue(tweens_[i], extras_, i, v); });
}

// Jumps to the end (of the running loop, for endless tweens) and runs OnComplete.
void TweenManager::CompleteAt(size_t i) {
    {
        TweenRecord& t = tweens_[i];
        // Makes a second completion do nothing, including one asked for from inside the tween's
        // own OnComplete.
        if (!t.Live() || t.complete) return;
        if (!t.started) {
            // The remaining delay is skipped, but the start value must still be read, because yoyo
            // and incremental loops end on values derived from it.
            t.delayLeft = 0;
            if (!Begin(i)) return;
        }
    }
    TweenRecord& t = tweens_[i];
    // Evaluate looks at loop completed - 1, so adding one selects the loop an endless tween is in.
    // OnUpdate and OnStepComplete are not run for the loops jumped over.
    t.completed = t.loops < 0 ? t.completed + 1 : t.loops;
    t.position = t.duration;
    t.complete = true;
    if (!Apply(i)) return;
    if (extras_[i].onComplete && !Fire(i, extras_[i].onComplete)) return;
    if (tweens_[i].autoKill) Retire(i);
}

bool TweenManager::Fire(size_t i, const std::shared_ptr<const std::function<void()>>& callback) {
    auto keep = callback;  // the callback may replace itself through its handle
    return Protect(i, [&] { (*keep)(); });
}

// Runs user code for tween `i`; a throw is written to the console and ends that tween.
template <class F>
bool TweenManager::Protect(size_t i, F&& f) {
    // A counter and not a flag, because calls nest: a callback may complete another tween, whose
    // setter and callbacks come through here again. While it is above zero no slot moves, so `i`
    // still names the same tween afterwards.
    ++busy_;
    bool ok = Guarded([&] { return ContextOf(tweens_[i]); }, f);
    --busy_;
    if (!ok) Retire(i);
    return ok;
}

// May be called again for a tween that is already dead, as Kill does after CompleteAt has retired
// it.
void TweenManager::Retire(size_t i) {
    tweens_[i].dead = true;
    dirty_ = true;
}

void TweenManager::Compact() {
    // Calls made from inside a callback end here; `dirty_` stays set, so the Compact at the end of
    // the outer operation does the work.
    if (busy_ || !dirty_) return;
    dirty_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i].Live()) {
            // Must happen before the slot is reused, or a handle to the removed tween would reach
            // whichever tween moves into its index.
            extras_[i].link->manager = nullptr;
            continue;
        }
        if (i != kept) {
            // Slides survivors down in order, record and extras together. For A, B, C with B dead,
            // C moves from index 2 to 1 and its link follows.
            tweens_[kept] = std::move(tweens_[i]);
            extras_[kept] = std::move(extras_[i]);
            extras_[kept].link->index = kept;
        }
        ++kept;
    }
    auto from = static_cast<std::ptrdiff_t>(kept);
    tweens_.erase(tweens_.begin() + from, tweens_.end());
    extras_.erase(extras_.begin() + from, extras_.end());
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    size_t count = tweens_.size();  // tweens made by completion callbacks stay
    for (size_t i = 0; i < count; ++i) {
        if (!tweens_[i].Live()) continue;
        ++killed;
        if (complete) CompleteAt(i);
        // Needed even after CompleteAt, which leaves a tween with autoKill off in the list.
        Retire(i);
    }
    Compact();
    return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    // Tweens tied to nothing are not matched by a null target; they need KillAll or their handle.
    if (!target) return 0;
    int killed = 0;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenRecord& t = tweens_[i];
        // Matches the very object the tween is tied to, by pointer.
        if (!t.Live() || !t.target || t.target->object != target) continue;
        ++killed;
        if (complete) CompleteAt(i);
        Retire(i);
    }
    Compact();
    return killed;
}

// Counts paused and delayed tweens as well, but not completed ones that were kept; ActiveCount
// includes those too.
bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const TweenRecord& t) {
        return t.Live() && !t.complete && t.target && t.target->object == target;
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const TweenRecord& t) { return t.Live(); }));
}

// ---------------------------------------------------------------- handle

TweenRecord* Tweener::Record() const {
    return link_ && link_->manager ? link_->manager->Find(link_.get()) : nullptr;
}

Tweener Tweener::SetEase(Ease ease) const {
    if (auto* r = Record()) r->ease = ease;
    return *this;
}

Tweener Tweener::SetDelay(float seconds) const {
    // Ignored after the start, when the delay has been spent. Negative and NaN delays become 0.
    if (auto* r = Record(); r && !r->started) r->delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

Tweener Tweener::SetLoops(int count, LoopType type) const {
    if (auto* r = Record()) {
        // Stores -1 for a negative count and raises 0 to 1, so AdvanceClock has at least one loop
        // to finish.
        r->loops = count < 0 ? -1 : std::max(count, 1);
        r->loopType = type;
    }
    return *this;
}

Tweener Tweener::SetUpdate(bool unscaled) const {
    if (auto* r = Record()) r->unscaled = unscaled;
    return *this;
}

Tweener Tweener::SetRelative(bool relative) const {
    // Ignored after the start, because Begin has by then resolved the end value.
    if (auto* r = Record(); r && !r->started) r->relative = relative;
    return *this;
}

Tweener Tweener::SetAutoKill(bool autoKill) const {
    if (auto* r = Record()) r->autoKill = autoKill;
    return *this;
}

Tweener Tweener::SetTarget(Ref<Object> target) const {
    // A transform tween writes to its transform, so that stays the object it lives with.
    if (auto* r = Record(); r && r->kind != TweenRecord::Kind::Transform) {
        TweenExtras& x = link_->manager->extras_[link_->index];
        x.anchor = AnchorOf(target);
        // Must follow the change of anchor: the raw pointer is valid just as long as the extras
        // hold that anchor. An empty target unties the tween.
        r->target = x.anchor.get();
    }
    return *this;
}

void Tweener::SetCallback(CallbackSlot slot, std::function<void()> callback) const {
    TweenRecord* r = Record();
    if (!r) return;
    TweenExtras& x = link_->manager->extras_[link_->index];
    TweenExtras::Callback shared;
    // An empty function leaves `shared` null, which clears the slot.
    if (callback) shared = std::make_shared<const std::function<void()>>(std::move(callback));
    switch (slot) {
        case CallbackSlot::Complete:
            x.onComplete = std::move(shared);
            break;
        case CallbackSlot::StepComplete:
            x.onStepComplete = std::move(shared);
            break;
        case CallbackSlot::Update:
            x.onUpdate = std::move(shared);
            break;
    }
    // Recomputed from the three slots, so clearing the last callback also puts the tween back on
    // the short path in Advance.
    r->hasCallbacks = x.HasCallbacks();
}

Tweener Tweener::OnComplete(std::function<void()> callback) const {
    SetCallback(CallbackSlot::Complete, std::move(callback));
    return *this;
}

Tweener Tweener::OnStepComplete(std::function<void()> callback) const {
    SetCallback(CallbackSlot::StepComplete, std::move(callback));
    return *this;
}

Tweener Tweener::OnUpdate(std::function<void()> callback) const {
    SetCallback(CallbackSlot::Update, std::move(callback));
    return *this;
}

void Tweener::Kill(bool complete) const {
    if (!Record()) return;
    // Kept as a local reference because compaction clears the link's manager pointer.
    TweenManager& manager = *link_->manager;
    if (complete) manager.CompleteAt(link_->index);
    manager.Retire(link_->index);
    manager.Compact();
}

void Tweener::Complete() const {
    if (!Record()) return;
    TweenManager& manager = *link_->manager;
    manager.CompleteAt(link_->index);
    manager.Compact();
}

void Tweener::Pause() const {
    // Stops the delay as well, since Update skips a paused tween entirely. Complete and Kill still
    // work on it.
    if (auto* r = Record()) r->paused = true;
}

void Tweener::Play() const {
    if (auto* r = Record()) r->paused = false;
}

bool Tweener::IsActive() const {
    return Record() != nullptr;
}

bool Tweener::IsPlaying() const {
    auto* r = Record();
    // True during the delay too; false for a finished tween kept by turning autoKill off, although
    // IsActive still holds for it.
    return r && !r->paused && !r->complete;
}

bool Tweener::IsComplete() const {
    auto* r = Record();
    return r && r->complete;
}

float Tweener::Elapsed(bool includeLoops) const {
    auto* r = Record();
    if (!r) return 0;
    double loopsDone = includeLoops ? static_cast<double>(r->completed) : 0;
    // On completion the position rests at the full duration while `completed` counts the last loop
    // too, so adding them would count it twice: 3 loops of 2 s give 6, not 8. The delay is not
    // included.
    if (r->complete)
        return static_cast<float>(includeLoops ? loopsDone * r->duration : r->duration);
    return static_cast<float>(loopsDone * r->duration + r->position);
}

float Tweener::Duration(bool includeLoops) const {
    auto* r = Record();
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return r->duration * static_cast<float>(r->loops);
}

int Tweener::CompletedLoops() const {
    auto* r = Record();
    // The count is a long long, so it is capped at the largest int before the cast.
    return r ? static_cast<int>(std::min<long long>(r->completed, std::numeric_limits<int>::max()))
             : 0;
}

// ---------------------------------------------------------------- factories

namespace {
using P = TweenRecord::Property;
}

Tweener DOMove(Ref<Transform> t, Vector3 end, float d) {
    return MakeTransformTween("DOMove", t, P::Position, 7, end, d);
}
// Axis masks are 1 for x, 2 for y and 4 for z; the zeros passed for the other axes are not written
// to the transform.
Tweener DOMoveX(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOMoveX", t, P::Position, 1, {end, 0, 0}, d);
}
Tweener DOMoveY(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOMoveY", t, P::Position, 2, {0, end, 0}, d);
}
Tweener DOMoveZ(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOMoveZ", t, P::Position, 4, {0, 0, end}, d);
}
Tweener DOLocalMove(Ref<Transform> t, Vector3 end, float d) {
    return MakeTransformTween("DOLocalMove", t, P::LocalPosition, 7, end, d);
}
Tweener DOLocalMoveX(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOLocalMoveX", t, P::LocalPosition, 1, {end, 0, 0}, d);
}
Tweener DOLocalMoveY(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOLocalMoveY", t, P::LocalPosition, 2, {0, end, 0}, d);
}
Tweener DOLocalMoveZ(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOLocalMoveZ", t, P::LocalPosition, 4, {0, 0, end}, d);
}
Tweener DOScale(Ref<Transform> t, Vector3 end, float d) {
    return MakeTransformTween("DOScale", t, P::LocalScale, 7, end, d);
}
Tweener DOScale(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOScale", t, P::LocalScale, 7, {end, end, end}, d);
}
Tweener DOScaleX(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOScaleX", t, P::LocalScale, 1, {end, 0, 0}, d);
}
Tweener DOScaleY(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOScaleY", t, P::LocalScale, 2, {0, end, 0}, d);
}
Tweener DOScaleZ(Ref<Transform> t, float end, float d) {
    return MakeTransformTween("DOScaleZ", t, P::LocalScale, 4, {0, 0, end}, d);
}
// Works on world angles. In RotateMode::Fast, unless relative, Begin shifts the start so that the
// shortest turn is taken; other modes turn through the plain difference.
Tweener DORotate(Ref<Transform> t, Vector3 end, float d, RotateMode mode) {
    return MakeTransformTween("DORotate", t, P::Euler, 7, end, d, mode);
}
Tweener DOLocalRotate(Ref<Transform> t, Vector3 end, float d, RotateMode mode) {
    return MakeTransformTween("DOLocalRotate", t, P::LocalEuler, 7, end, d, mode);
}

int DOKill(Ref<Object> target, bool complete) {
    return DOTween::Kill(target, complete);
}

Tweener DOTween::To(std::function<float()> getter, std::function<void(float)> setter,
                    float endValue, float duration, Ref<Object> target) {
    // `fill` runs before MakeCustomTween returns, so capturing the parameters by reference and
    // moving from them is fine; with no runtime it is not called.
    return MakeCustomTween(duration, target, [&](TweenRecord& r, TweenExtras& x) {
        r.kind = TweenRecord::Kind::Float;
        x.getFloat = std::move(getter);
        r.setFloat = std::move(setter);
        r.end[0] = endValue;
    });
}

Tweener DOTween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 endValue, float duration, Ref<Object> target) {
    return MakeCustomTween(duration, target, [&](TweenRecord& r, TweenExtras& x) {
        r.kind = TweenRecord::Kind::Vector;
        r.channels = 3;
        x.getVector = std::move(getter);
        x.setVector = std::move(setter);
        r.end[0] = endValue.x, r.end[1] = endValue.y, r.end[2] = endValue.z;
    });
}

Tweener DOTween::To(std::function<Color()> getter, std::function<void(Color)> setter,
                    Color endValue, float duration, Ref<Object> target) {
    return MakeCustomTween(duration, target, [&](TweenRecord& r, TweenExtras& x) {
        r.kind = TweenRecord::Kind::Color;
        r.channels = 4;
        x.getColor = std::move(getter);
        x.setColor = std::move(setter);
        r.end[0] = endValue.r, r.end[1] = endValue.g, r.end[2] = endValue.b, r.end[3] = endValue.a;
    });
}

namespace {
// Without a runtime there are no tweens to find, so the callers below return 0 or false and log
// nothing.
TweenManager* ManagerIfRunning() {
    return Runtime::HasCurrent() ? &Runtime::Current().Subsystem<TweenManager>() : nullptr;
}
}  // namespace

int DOTween::KillAll(bool complete) {
    TweenManager* m = ManagerIfRunning();
    return m ? m->KillAll(complete) : 0;
}

int DOTween::Kill(Ref<Object> target, bool complete) {
    TweenManager* m = ManagerIfRunning();
    return m ? m->KillTarget(target.get(), complete) : 0;
}

bool DOTween::IsTweening(Ref<Object> target) {
    TweenManager* m = ManagerIfRunning();
    return m && m->IsTweening(target.get());
}

int DOTween::TotalActiveTweens() {
    TweenManager* m = ManagerIfRunning();
    return m ? m->ActiveCount() : 0;
}

}  // namespace engine
