#pragma once
// 2D trigger physics: box and circle colliders, the trigger pass that runs at the end of every
// fixed step, and point / area / ray queries.
//
// Shapes follow the object's world transform: position, z rotation and lossy scale. A box is
// a turned, scaled rectangle; a circle's radius is scaled by the larger of |sx|, |sy|. The
// collider's `offset` is local, so it turns and scales with the object.
//
// Trigger messages. A pair of colliders on different objects, at least one of them a
// trigger, both enabled and on objects active in hierarchy, is checked once per fixed step:
//   - the first step they overlap: OnTriggerEnter2D, then OnTriggerStay2D;
//   - every later step of the overlap: OnTriggerStay2D (so a part held over its slot gets
//     its tenth Stay on the tenth step of overlap);
//   - the first step they no longer overlap (or are no longer a trigger pair, e.g. the
//     trigger was made solid): OnTriggerExit2D.
// Disabling a collider, deactivating its object or destroying it (at the end of the frame,
// when the destroy takes effect) ends its contacts at once with OnTriggerExit2D. The other
// side always hears it; the side that went away hears it only while its object is still
// active and not being destroyed (a collider switched off tells its own object; an object
// switched off or destroyed hears nothing).
// Messages go to every component of the object, disabled ones included, as in the host
// engine, so a behaviour can switch itself on in response. Two solid colliders never report.
// Nothing models bodies: game code moves the objects and every collider counts.
//
// Callbacks may move objects and switch, create or destroy colliders mid-pass. The pass
// works from the shapes it took at its start; a collider enabled or created during it takes
// part from the next fixed step; a collider switched off during it gets no further Enter or
// Stay, and a contact whose Enter was still due ends without any message.

#include <limits>
#include <vector>

#include "engine/collider2d.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

class GameObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null when nothing was hit
    Vector2 point{};
    float distance = 0;
    Vector2 normal{};
    explicit operator bool() const { return collider != nullptr; }
};

// Queries against the current runtime's colliders. Only registered colliders answer
// (enabled, on an object active in hierarchy), triggers included. "Topmost first" orders by
// the sorting order of the object's SpriteRenderer (highest first; 0 without one), then by
// world z (smaller z is nearer the camera, first), then the later-created collider first. A mask
// selects layers by bit (1 << GameObject::layer).
class Physics2D {
  public:
    static constexpr int AllLayers = ~0;

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    // The axis-aligned box with opposite corners a and b.
    static Collider2D* OverlapArea(Vector2 a, Vector2 b, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapAreaAll(Vector2 a, Vector2 b, int layerMask = AllLayers);
    // A box of full `size` centred on `centre`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 centre, Vector2 size, float angle,
                                  int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                  int layerMask = AllLayers);
    // The nearest collider along the ray (ties: topmost). A ray that starts inside a
    // collider hits it at distance 0 with the normal facing back along the ray.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = AllLayers);

  private:
    // Registered colliders in the mask that pass `test`, topmost first.
    template <class Test>
    static std::vector<Collider2D*> Select(int layerMask, Test&& test);
};

// The runtime's registry of colliders and its trigger pass, reached through
// Runtime::Current().Subsystem<Physics2DWorld>().
class Physics2DWorld : public RuntimeSubsystem {
  public:
    explicit Physics2DWorld(Runtime& runtime);
    ~Physics2DWorld() override;
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    static Physics2DWorld& Current();

    // The creation number of a new collider (1, 2, ...): later ones win ties in queries.
    unsigned NextSerial() { return nextSerial_++; }

    // Colliders call these from OnEnable / OnDisable / OnDestroy.
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);

    // One trigger pass; the runtime runs it at the end of every fixed step.
    void RunTriggerPass();

    // Registered colliders, in no particular order.
    std::vector<Collider2D*> colliders() const;
    // Pairs currently overlapping (as of the last pass).
    int contactCount() const { return static_cast<int>(contacts_.size()); }

  private:
    struct Contact {
        unsigned long long key;  // both serials, lower first
        Collider2D* a;
        Collider2D* b;
        bool alive;
        bool fresh;  // began this pass: Enter is due
    };
    struct Exit {
        Ref<Collider2D> a, b;  // handles: the sides may be freed before the exit is sent
    };
    struct Proxy {
        float minX, maxX, minY, maxY;
        GameObject* owner;
        bool trigger;
    };

    friend class Collider2D;
    void Forget(Collider2D& c);  // from a collider's destructor: drop it without messages
    void RemoveSlot(Collider2D& c);
    void EndContactsOf(Collider2D& c, bool tell);
    void BuildProxies();
    void SortProxies();
    void FindOverlaps();
    void DiffContacts();
    void DeliverPass();
    void Send(size_t contact, bool enter);
    void FlushExits();
    void SendExit(const Ref<Collider2D>& self, const Ref<Collider2D>& other);
    void Compact();

    std::vector<Collider2D*> colliders_;  // null: removed during a pass, compacted after
    std::vector<WorldShape> shapes_;      // per slot, cached for one pass
    std::vector<Proxy> proxies_;          // per slot
    std::vector<int> order_;              // slots sorted by minX, kept between passes
    std::vector<Contact> contacts_;       // sorted by key
    std::vector<Contact> found_;          // scratch: this pass's overlaps
    std::vector<Exit> exits_;             // exits waiting to be sent
    unsigned nextSerial_ = 1;
    bool inPass_ = false;
    bool flushing_ = false;
    bool holes_ = false;  // colliders_ has null slots
};

}  // namespace engine
