#pragma once
// Tweens: values animated over time (moves, scales, rotations, colours, any float).
//
//   auto pulse = DOScale(Right, Vector3(x + 0.3f, y + 0.3f, 0), 0.5f).SetLoops(-1, LoopType::Yoyo);
//   ...
//   pulse.Kill();
//
// A tween waits out its delay, then reads its start value from the target and runs towards
// the end value over its duration, loop after loop. The manager advances every tween once
// per frame in the tween phase; a tween made before that phase (in Update, say) already
// moves in the same frame, one made by a tween callback starts moving in the next frame.
// A tween whose target object is destroyed stops silently. Exceptions thrown by callbacks,
// getters or setters are written to the console and end that tween only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

class Transform;
class TweenManager;
struct TweenRecord;
struct TweenExtras;
struct TweenLink;

enum class LoopType : unsigned char {
    Restart,      // every loop starts again from the start value
    Yoyo,         // forwards, then backwards along the same curve, and so on
    Incremental,  // every loop adds the change once more (a steady spin, a march)
};

enum class RotateMode : unsigned char {
    Fast,           // the shortest way, never more than 180 degrees per axis
    FastBeyond360,  // the full difference: 0 to 720 turns twice
};

// A handle to a running tween. Cheap to copy; a default one, or one whose tween has ended,
// ignores every call and reports itself inactive.
class Tweener {
  public:
    Tweener() = default;

    // Options, each returning the handle for chaining.
    Tweener SetEase(Ease ease) const;
    Tweener SetDelay(float seconds) const;  // only before the tween has started
    // count -1: forever; 0 and 1: a single play.
    Tweener SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Runs on real time, so it goes on while the time scale is 0.
    Tweener SetUpdate(bool unscaled) const;
    // The end value is an offset from the start value (only before the tween has started).
    Tweener SetRelative(bool relative = true) const;
    // Off: a finished tween stays (complete, inactive as a mover) until it is killed.
    Tweener SetAutoKill(bool autoKill) const;
    // Ties the tween to an object: killed by DOKill(object), ends when the object dies.
    // Transform tweens are tied to their transform and keep it.
    Tweener SetTarget(Ref<Object> target) const;
    Tweener OnComplete(std::function<void()> callback) const;      // after the last loop
    Tweener OnStepComplete(std::function<void()> callback) const;  // after every loop
    Tweener OnUpdate(std::function<void()> callback) const;        // after every step

    // Control.
    void Kill(bool complete = false) const;
    // Jumps to the end (for endless loops: the end of the running loop) and runs OnComplete.
    void Complete() const;
    void Pause() const;
    void Play() const;

    // State.
    bool IsActive() const;    // alive: not killed, not auto-killed, its target lives
    bool IsPlaying() const;   // active, not paused, not complete
    bool IsComplete() const;  // reached its end (only seen with auto-kill off)
    // Seconds played, without the delay; with the loops already done unless told otherwise.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity for endless ones).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    bool operator==(const Tweener& other) const { return link_ == other.link_; }

  private:
    friend class TweenManager;
    explicit Tweener(std::shared_ptr<TweenLink> link) : link_(std::move(link)) {}
    TweenRecord* Record() const;  // the tween, or nullptr once it is gone
    enum class CallbackSlot { Complete, StepComplete, Update };
    void SetCallback(CallbackSlot slot, std::function<void()> callback) const;
    std::shared_ptr<TweenLink> link_;
};

// Every tween of one runtime, in creation order: the runtime's tween module, which advances
// them in the tween phase of every frame. Runtime::Subsystem<TweenManager>() gives it.
class TweenManager : public RuntimeSubsystem {
  public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every tween; unscaled tweens use `unscaledDeltaTime`. The tween phase calls it
    // with the frame's times.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Ends every tween of the application; completes them first when asked. Returns how
    // many there were.
    int KillAll(bool complete = false);
    // Ends the tweens tied to `target`; returns how many.
    int KillTarget(const Object* target, bool complete);
    bool IsTweening(const Object* target) const;
    int ActiveCount() const;

    // Used by the tween factories: takes a prepared tween and returns its handle.
    Tweener Add(TweenRecord&& record, TweenExtras&& extras);

  private:
    friend class Tweener;
    TweenRecord* Find(const TweenLink* link);
    void Advance(size_t index, float dt);
    bool Begin(size_t index);
    bool Apply(size_t index);
    void CompleteAt(size_t index);
    bool Fire(size_t index, const std::shared_ptr<const std::function<void()>>& callback);
    template <class F>
    bool Protect(size_t index, F&& f);
    void Retire(size_t index);
    void Compact();

    // Index for index: what every frame reads, and the rest (callbacks, getters, handle).
    std::vector<TweenRecord> tweens_;
    std::vector<TweenExtras> extras_;
    // > 0 while Update walks the list or user code runs: ended tweens are only removed
    // afterwards, so the indices in use stay valid.
    int busy_ = 0;
    bool dirty_ = false;  // some tween has ended since the last compaction
};

// Tweens of a transform. The target of each is the transform.
Tweener DOMove(Ref<Transform> target, Vector3 endValue, float duration);
Tweener DOMoveX(Ref<Transform> target, float endValue, float duration);
Tweener DOMoveY(Ref<Transform> target, float endValue, float duration);
Tweener DOMoveZ(Ref<Transform> target, float endValue, float duration);
Tweener DOLocalMove(Ref<Transform> target, Vector3 endValue, float duration);
Tweener DOLocalMoveX(Ref<Transform> target, float endValue, float duration);
Tweener DOLocalMoveY(Ref<Transform> target, float endValue, float duration);
Tweener DOLocalMoveZ(Ref<Transform> target, float endValue, float duration);
Tweener DOScale(Ref<Transform> target, Vector3 endValue, float duration);
Tweener DOScale(Ref<Transform> target, float uniformEndValue, float duration);
Tweener DOScaleX(Ref<Transform> target, float endValue, float duration);
Tweener DOScaleY(Ref<Transform> target, float endValue, float duration);
Tweener DOScaleZ(Ref<Transform> target, float endValue, float duration);
// Euler angles in degrees.
Tweener DORotate(Ref<Transform> target, Vector3 endValue, float duration,
                 RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Ref<Transform> target, Vector3 endValue, float duration,
                      RotateMode mode = RotateMode::Fast);

// Kills the tweens tied to `target`; returns how many.
int DOKill(Ref<Object> target, bool complete = false);

class DOTween {
  public:
    // Any value by getter and setter; `target` (optional) ties the tween to an object.
    static Tweener To(std::function<float()> getter, std::function<void(float)> setter,
                      float endValue, float duration, Ref<Object> target = nullptr);
    static Tweener To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      Vector3 endValue, float duration, Ref<Object> target = nullptr);
    static Tweener To(std::function<Color()> getter, std::function<void(Color)> setter,
                      Color endValue, float duration, Ref<Object> target = nullptr);
    static int KillAll(bool complete = false);
    static int Kill(Ref<Object> target, bool complete = false);
    static bool IsTweening(Ref<Object> target);
    static int TotalActiveTweens();
};

}  // namespace engine
