#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// The world is 2D with depth: rotation is Euler angles in degrees of which z turns the
// object in the plane. x and y rotations tip it out of the plane, and the plane shows what
// an orthographic camera would see: a y rotation of 180 degrees faces the object the other
// way (its whole hierarchy mirrored left to right), 90 degrees shows it edge on.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s);
    // As TRS, with the object tipped out of the plane by the x and y angles of `euler` (the
    // host engine's order: z, then x, then y), as seen straight on.
    static Affine2D TRS(Vector2 t, Vector3 euler, Vector2 s);
};

class Transform : public Component {
  public:
    Transform() : Component(TransformTag{}) {}

    // Local values, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World values, through the parent chain.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;  // each angle in [0, 360)
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;
    Vector3 right() const;
    Vector3 up() const;
    Affine2D localToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    // Hierarchy.
    Ref<Transform> parent() const { return Ref<Transform>(parent_); }
    bool HasParent() const { return parent_ != nullptr; }
    Ref<Transform> root() const;
    void SetParent(Ref<Transform> newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Logs an error and returns an empty handle when `index` is out of range.
    Ref<Transform> GetChild(int index) const;
    // Direct child by name, or a path "Panel/Button" through the children.
    Ref<Transform> Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& other) const;
    const std::vector<Transform*>& children() const { return children_; }

  private:
    friend class GameObject;
    friend class Runtime;
    friend class Scene;
    void DetachFromParent();

    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
