/*
 * Keeps the registered colliders in slots, finds overlapping pairs in each trigger pass, messages
 * their components, and answers point, area and ray queries. A pass takes the shapes, sorts them
 * by left edge, sweeps for overlaps, compares these with the contacts of the last pass and then
 * delivers the messages. Each step reads what the one before left in the shared vectors, so their
 * order is fixed. Callbacks may register or remove colliders; while inPass_ is set, removal only
 * blanks slots and marks contacts dead, and Compact cleans up at the end.
 */
#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/game_object.h"
#include "engine/guarded.h"
#include "engine/sprite_renderer.h"

namespace engine {

namespace {

enum class Message { Enter, Stay, Exit };

void Call(Component& receiver, Message m, Collider2D& other) {
    Guarded(&receiver, [&] {
        switch (m) {
            case Message::Enter:
                receiver.OnTriggerEnter2D(other);
                break;
            case Message::Stay:
                receiver.OnTriggerStay2D(other);
                break;
            case Message::Exit:
                receiver.OnTriggerExit2D(other);
                break;
        }
    });
}

// The order of the arguments does not matter: serials 7 and 3 give the same key as 3 and 7, with 3
// in the high 32 bits and 7 in the low ones.
unsigned long long PairKey(unsigned p, unsigned q) {
    if (p > q) std::swap(p, q);
    return (static_cast<unsigned long long>(p) << 32) | q;
}

bool InMask(const GameObject& go, int layerMask) {
    // The range is checked first because shifting by a negative count or by 32 is undefined. Mask
    // 5 has bits 0 and 2 set, so layer 2 is in and layer 1 is not.
    return go.layer >= 0 && go.layer < 32 &&
           ((static_cast<unsigned>(layerMask) >> go.layer) & 1u) != 0;
}

}  // namespace

// ---------------------------------------------------------------- world: registry

Physics2DWorld::Physics2DWorld(Runtime& runtime) {
    runtime.AddPhaseHook(FramePhase::Triggers, [this] { RunTriggerPass(); });
}

Physics2DWorld::~Physics2DWorld() {
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        c->world_ = nullptr;
        c->slot_ = -1;
    }
}

Physics2DWorld& Physics2DWorld::Current() {
    return Runtime::Current().Subsystem<Physics2DWorld>();
}

// Appends even during a pass, so slots already in use do not move; the next SortProxies brings the
// new one into place. A second call changes nothing, and a collider without an object stays
// unregistered.
void Physics2DWorld::Register(Collider2D& c) {
    if (c.slot_ >= 0) return;
    c.owner_ = c.gameObject().get();
    if (!c.owner_) return;
    c.world_ = this;
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    order_.push_back(c.slot_);
}

void Physics2DWorld::Unregister(Collider2D& c) {
    if (c.slot_ < 0 || c.world_ != this) return;
    // The slot goes first, so callbacks run by FlushExits find c already unregistered. During a
    // pass the exits are left for DeliverPass to send.
    RemoveSlot(c);
    EndContactsOf(c, true);
    if (!inPass_) FlushExits();
}

void Physics2DWorld::Forget(Collider2D& c) {
    if (c.slot_ < 0 || c.world_ != this) return;
    RemoveSlot(c);
    EndContactsOf(c, false);
}

// During a pass the slot is only blanked so that the pass's indices stay valid.
void Physics2DWorld::RemoveSlot(Collider2D& c) {
    int slot = c.slot_;
    c.slot_ = -1;
    c.world_ = nullptr;
    if (inPass_) {
        colliders_[slot] = nullptr;
        holes_ = true;
        return;
    }
    int last = static_cast<int>(colliders_.size()) - 1;
    // The last collider fills the gap. Removing slot 1 of 4 moves slot 3 to 1, so order_ 2 1 3 0
    // first loses its 1 and then has 3 renamed to 1, giving 2 1 0. Renaming before erasing would
    // drop the moved collider too.
    colliders_[slot] = colliders_[last];
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
    c.slot_ = -1;  // c may have been the last one
    std::erase(order_, slot);
    std::replace(order_.begin(), order_.end(), last, slot);
}

// A contact whose Enter has not been sent yet ends without an Exit.
void Physics2DWorld::EndContactsOf(Collider2D& c, bool tell) {
    auto ends = [&](Contact& k) {
        if (!k.alive || (k.a != &c && k.b != &c)) return false;
        k.alive = false;
        if (tell && !k.fresh) exits_.push_back({Ref<Collider2D>(k.a), Ref<Collider2D>(k.b)});
        return true;
    };
    // Send holds an index into contacts_ during a pass, so contacts are only marked dead then.
    // Outside a pass they are removed at once, and the rest stay sorted by key, as DiffContacts
    // needs.
    if (inPass_) {
        for (Contact& k : contacts_) ends(k);
    } else {
        std::erase_if(contacts_, ends);
    }
}

std::vector<Collider2D*> Physics2DWorld::colliders() const {
    std::vector<Collider2D*> out;
    out.reserve(colliders_.size());
    for (Collider2D* c : colliders_)
        if (c) out.push_back(c);
    return out;
}

// ---------------------------------------------------------------- world: the pass

void Physics2DWorld::RunTriggerPass() {
    if (inPass_) return;  // a callback that steps the clock does not nest a pass
    inPass_ = true;
    BuildProxies();
    SortProxies();
    FindOverlaps();
    DiffContacts();
    DeliverPass();
    Compact();
    inPass_ = false;
}

void Physics2DWorld::BuildProxies() {
    size_t n = colliders_.size();
    shapes_.resize(n);
    proxies_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // No slot is null here: holes arise only during a pass, and Compact closes them before it
        // ends.
        Collider2D& c = *colliders_[i];
        shapes_[i] = c.PlaceShape(c.owner_->transformRef().localToWorld());
        const WorldShape& s = shapes_[i];
        proxies_[i] = {s.aabbMin.x, s.aabbMax.x, s.aabbMin.y, s.aabbMax.y, c.owner_, c.isTrigger};
    }
}

// Insertion sort: objects move a little per step, so last step's order is nearly right.
void Physics2DWorld::SortProxies() {
    // With minX 5, 1, 3 for slots 0, 1, 2, order_ goes from 0 1 2 to 1 0 2 and then to 1 2 0.
    for (size_t i = 1; i < order_.size(); ++i) {
        int slot = order_[i];
        float x = proxies_[slot].minX;
        size_t j = i;
        for (; j > 0 && proxies_[order_[j - 1]].minX > x; --j) order_[j] = order_[j - 1];
        order_[j] = slot;
    }
}

// Sweep along x; only pairs with a trigger on two different objects are tested.
void Physics2DWorld::FindOverlaps() {
    found_.clear();
    size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        int p = order_[i];
        const Proxy& a = proxies_[p];
        for (size_t j = i + 1; j < n; ++j) {
            int q = order_[j];
            const Proxy& b = proxies_[q];
            // Later entries start at least as far right, so none of them can reach a either. Boxes
            // that just touch still go on to the exact shape test.
            if (b.minX > a.maxX) break;
            if ((!a.trigger && !b.trigger) || a.owner == b.owner) continue;
            if (b.minY > a.maxY || a.minY > b.maxY) continue;
            if (!shapes_[p].Overlaps(shapes_[q])) continue;
            Collider2D* cp = colliders_[p];
            Collider2D* cq = colliders_[q];
            if (cp->serial_ > cq->serial_) std::swap(cp, cq);
            found_.push_back({PairKey(cp->serial_, cq->serial_), cp, cq, true, true});
        }
    }
}

// This step's overlaps become the contacts; pairs that stopped overlapping queue an Exit.
void Physics2DWorld::DiffContacts() {
    std::sort(found_.begin(), found_.end(),
              [](const Contact& x, const Contact& y) { return x.key < y.key; });
    // Walks both lists in key order. With old keys 2, 5, 9 and new keys 5, 7: 2 is passed over and
    // queues an Exit, 5 matches and is no longer fresh, 7 has no match and stays fresh, and 9 is
    // left over and queues an Exit.
    size_t i = 0;
    for (Contact& now : found_) {
        while (i < contacts_.size() && contacts_[i].key < now.key) {
            exits_.push_back({Ref<Collider2D>(contacts_[i].a), Ref<Collider2D>(contacts_[i].b)});
            ++i;
        }
        if (i < contacts_.size() && contacts_[i].key == now.key) {
            now.fresh = false;
            ++i;
        }
    }
    for (; i < contacts_.size(); ++i)
        exits_.push_back({Ref<Collider2D>(contacts_[i].a), Ref<Collider2D>(contacts_[i].b)});
    contacts_.swap(found_);
}

void Physics2DWorld::DeliverPass() {
    FlushExits();
    for (size_t k = 0; k < contacts_.size(); ++k) {
        if (!contacts_[k].alive) continue;
        if (contacts_[k].fresh) {
            // Cleared before the callbacks run, so that if one of them ends the contact,
            // EndContactsOf queues the Exit that belongs to this Enter.
            contacts_[k].fresh = false;
            Send(k, true);
        }
        Send(k, false);
        FlushExits();
    }
    FlushExits();
}

// Enter or Stay to both sides of contact k, A first; stops as soon as a callback ends the contact.
void Physics2DWorld::Send(size_t k, bool enter) {
    for (int side = 0; side < 2; ++side) {
        for (size_t i = 0;; ++i) {
            // The contact and the component list are read again after each callback, since it may
            // have ended the contact or changed the list.
            if (!contacts_[k].alive) return;
            Collider2D* self = side == 0 ? contacts_[k].a : contacts_[k].b;
            Collider2D* other = side == 0 ? contacts_[k].b : contacts_[k].a;
            const auto& comps = self->owner_->components();
            if (i >= comps.size()) break;
            Component* receiver = comps[i].get();
            if (receiver == &self->owner_->transformRef()) continue;
            Call(*receiver, enter ? Message::Enter : Message::Stay, *other);
        }
    }
}

void Physics2DWorld::FlushExits() {
    if (flushing_) return;  // an Exit sent from inside the loop below joins it
    flushing_ = true;
    for (size_t i = 0; i < exits_.size(); ++i) {
        // A copy, because a callback may append to exits_ and move its storage.
        Exit e = exits_[i];
        SendExit(e.a, e.b);
        SendExit(e.b, e.a);
    }
    exits_.clear();
    flushing_ = false;
}

// The side that went away hears nothing once its object is inactive or dying.
void Physics2DWorld::SendExit(const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
    for (size_t i = 0;; ++i) {
        // Tested again before each call, as the previous callback may have destroyed either side.
        if (!self || !other) return;
        GameObject* go = self->gameObject().get();
        if (!go || !go->activeInHierarchy() || go->IsDestroying()) return;
        const auto& comps = go->components();
        if (i >= comps.size()) return;
        Component* receiver = comps[i].get();
        if (receiver == &go->transformRef()) continue;
        Call(*receiver, Message::Exit, *other);
    }
}

void Physics2DWorld::Compact() {
    std::erase_if(contacts_, [](const Contact& k) { return !k.alive; });
    if (!holes_) return;
    holes_ = false;
    // Maps old slots to new ones, with -1 for a hole. Slots A, null, B give 0, -1, 1, so order_ 2
    // 1 0 loses its 1 and becomes 1 0. The order by minX survives for the next pass.
    std::vector<int> remap(colliders_.size(), -1);
    size_t kept = 0;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (!colliders_[i]) continue;
        remap[i] = static_cast<int>(kept);
        colliders_[i]->slot_ = static_cast<int>(kept);
        colliders_[kept++] = colliders_[i];
    }
    colliders_.resize(kept);
    std::erase_if(order_, [&](int slot) { return remap[slot] < 0; });
    for (int& slot : order_) slot = remap[slot];
}

// ---------------------------------------------------------------- queries

namespace {

// A press goes to what is drawn on top: the renderer draws by its sprite's sorting order.
int SortingOrderOf(const GameObject& go) {
    Ref<SpriteRenderer> renderer = go.GetComponent<SpriteRenderer>();
    return renderer ? renderer->sortingOrder : 0;
}

struct Ranked {
    Collider2D* collider;
    int order;
    float z;
    unsigned serial;
};

// serials runs parallel to hits: entry i of both belongs to the same collider.
std::vector<Collider2D*> Topmost(const std::vector<Collider2D*>& hits,
                                 const std::vector<unsigned>& serials) {
    std::vector<Ranked> ranked;
    ranked.reserve(hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        GameObject& go = *hits[i]->gameObject();
        ranked.push_back({hits[i], SortingOrderOf(go), go.transformRef().position().z, serials[i]});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
        if (x.order != y.order) return x.order > y.order;
        if (x.z != y.z) return x.z < y.z;
        return x.serial > y.serial;
    });
    std::vector<Collider2D*> out;
    out.reserve(ranked.size());
    for (const Ranked& r : ranked) out.push_back(r.collider);
    return out;
}

}  // namespace

template <class Test>
std::vector<Collider2D*> Physics2D::Select(int layerMask, Test&& test) {
    std::vector<Collider2D*> hits;
    std::vector<unsigned> serials;
    if (!Runtime::HasCurrent()) return hits;
    for (Collider2D* c : Physics2DWorld::Current().colliders()) {
        if (!InMask(*c->owner_, layerMask) || !test(c->worldShape())) continue;
        hits.push_back(c);
        serials.push_back(c->serial_);
    }
    return Topmost(hits, serials);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Select(layerMask, [&](const WorldShape& s) { return s.Contains(point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                  int layerMask) {
    WorldShape area = WorldShape::Box(centre, size * 0.5f, angle);
    return Select(layerMask, [&](const WorldShape& s) { return s.Overlaps(area); });
}

Collider2D* Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angle, int layerMask) {
    auto all = OverlapBoxAll(centre, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 a, Vector2 b, int layerMask) {
    // The corners may come in any order: (3, 1) and (1, 5) give size (2, 4) around centre (2, 3).
    Vector2 size{std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return OverlapBoxAll((a + b) * 0.5f, size, 0, layerMask);
}

Collider2D* Physics2D::OverlapArea(Vector2 a, Vector2 b, int layerMask) {
    auto all = OverlapAreaAll(a, b, layerMask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D best;
    Vector2 dir = direction.normalized();
    // A direction of length 1e-5 or less normalizes to zero and hits nothing.
    if (dir == Vector2{}) return best;
    float reach = distance >= 0 ? distance : 0;  // NaN and negatives reach nowhere
    auto reaches = [&](const WorldShape& s) {
        float d = 0;
        Vector2 n;
        return s.Raycast(origin, dir, reach, d, n);
    };
    // Hits come back topmost first, so the topmost of equally near hits wins.
    float nearest = std::numeric_limits<float>::infinity();
    // Select returns only the colliders, so the ray is cast again here to get the distance and
    // normal.
    for (Collider2D* c : Select(layerMask, reaches)) {
        float d = 0;
        Vector2 n;
        c->worldShape().Raycast(origin, dir, reach, d, n);
        if (d >= nearest) continue;
        nearest = d;
        best = {c, origin + dir * d, d, n};
    }
    return best;
}

}  // namespace engine
