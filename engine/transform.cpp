/*
 * Keeps a tree of placements in which each transform stores position, angles and scale relative to
 * its parent. World values are worked out by walking up the parents on every query, so a change to
 * a parent shows in its children at once. x and y go through affine matrices, while z is carried
 * separately as depth. A transform's parent pointer and its entry in the parent's child list have
 * to change together, which SetParent() sees to.
 */
#include "engine/transform.h"

#include <algorithm>
#include <string_view>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

// The right-hand side is applied first, so parent * local takes local points to world. A point
// maps to x' = a x + c y + tx, y' = b x + d y + ty.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};  // a zero scale collapses the plane
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2D Affine2D::TRS(Vector2 t, Vector3 euler, Vector2 s) {
    Affine2D m = TRS(t, euler.z, s);
    if (euler.x == 0 && euler.y == 0) return m;
    // What is left of the x then y rotation after dropping depth: x' = x cos(y) + y sin(x)
    // sin(y), y' = y cos(x). Exact for the quarter turns the game uses, and a fair look of
    // any other tilt.
    float rx = euler.x * Mathf::Deg2Rad, ry = euler.y * Mathf::Deg2Rad;
    // A y turn of 180 degrees has cosine -1 and so mirrors the drawing in x.
    Affine2D tip{std::cos(ry), 0, std::sin(rx) * std::sin(ry), std::cos(rx), 0, 0};
    // The translation stays out of the product so that the tilt turns the object about its own
    // origin instead of moving it.
    Affine2D linear{m.a, m.b, m.c, m.d, 0, 0};
    Affine2D out = tip * linear;
    out.tx = t.x;
    out.ty = t.y;
    return out;
}

namespace {
float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.f);
    if (w < 0) w += 360.f;
    // A tiny negative remainder plus 360 can round to exactly 360; this keeps the result below it.
    if (w >= 360.f) w -= 360.f;
    return w;
}
}  // namespace

Affine2D Transform::localToWorld() const {
    Affine2D local = Affine2D::TRS({localPosition_.x, localPosition_.y}, localEuler_,
                                   {localScale_.x, localScale_.y});
    return parent_ ? parent_->localToWorld() * local : local;
}

Vector3 Transform::position() const {
    Affine2D m = localToWorld();
    float z = localPosition_.z;
    // Depth is scaled and shifted at each level: local z 1 under a parent at z 2 with z scale 3
    // gives 5.
    for (Transform* p = parent_; p; p = p->parent_) z = p->localPosition_.z + p->localScale_.z * z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vector2 local = parent_->localToWorld().Inverse().Apply({world.x, world.y});
    float pz = parent_->position().z;
    float sz = parent_->lossyScale().z;
    // With a parent flattened in z no local depth can reach the wanted one, so 0 is stored.
    localPosition_ = {local.x, local.y, std::fabs(sz) > 1e-12f ? (world.z - pz) / sz : 0.f};
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEuler_;
    for (Transform* p = parent_; p; p = p->parent_) e += p->localEuler_;
    return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

void Transform::SetEulerAngles(Vector3 world) {
    Vector3 parentEuler = parent_ ? parent_->eulerAngles() : Vector3{};
    // Undoes the per-axis sum made by eulerAngles(): a world angle of 10 under a parent at 30 is
    // stored as 340.
    localEuler_ = {Wrap360(world.x - parentEuler.x), Wrap360(world.y - parentEuler.y),
                   Wrap360(world.z - parentEuler.z)};
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::right() const {
    float r = eulerAngles().z * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

Vector3 Transform::up() const {
    float r = eulerAngles().z * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r), 0};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 p = localToWorld().Apply({local.x, local.y});
    return {p.x, p.y, position().z + lossyScale().z * local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 p = localToWorld().Inverse().Apply({world.x, world.y});
    float sz = lossyScale().z;
    return {p.x, p.y, std::fabs(sz) > 1e-12f ? (world.z - position().z) / sz : 0.f};
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return Ref<Transform>(const_cast<Transform*>(t));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Ref<Transform> newParent, bool worldPositionStays) {
    Transform* np = newParent.get();
    if (np == parent_) return;
    // The walk starts at the new parent itself, so parenting a transform to itself is refused too.
    // A loop in the tree would make every upward walk endless.
    for (Transform* p = np; p; p = p->parent_) {
        if (p == this) {
            Debug::LogError("cannot parent '" + name() + "' under its own child", "Transform");
            return;
        }
    }
    // World values have to be read before the parent changes, because they are computed through
    // it.
    Vector3 worldPos = position();
    Vector3 worldEuler = eulerAngles();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = np;
    if (np) np->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        // Position and angles are already restored; the scale is divided by the new parent's.
        // Where that is zero the world scale is stored as it is.
        Vector3 ps = np ? np->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    GameObject* go = gameObject().get();
    if (go && Runtime::HasCurrent()) Runtime::Current().OnParentChanged(*go);
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("child index " + std::to_string(index) + " is out of range for '" + name() +
                            "' with " + std::to_string(childCount()) + " children",
                        "Transform");
        return nullptr;
    }
    return Ref<Transform>(children_[static_cast<size_t>(index)]);
}

// Each part of "arm/hook" names a direct child of the one before. The first child with a matching
// name is followed and later namesakes are not tried. An empty path returns this transform.
Ref<Transform> Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::string_view rest = path;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return Ref<Transform>(const_cast<Transform*>(current));
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts the siblings without this one: moving A to 1
    // in A, B, C gives B, A, C. SetAsLastSibling() relies on the clamp.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
