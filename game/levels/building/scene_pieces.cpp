/*
 * Moves hints, list buttons and sky objects a little each frame or by endless tweens, and builds
 * the sprite-sized controls and pointing hands they act on. The tweened pieces put their object
 * back to rest when disabled, so a hidden hint comes back in its proper place. The packing and the
 * sky following run in LateUpdate, after the frame's Update calls have moved things.
 */
#include "game/levels/building/scene_pieces.h"

#include "art/art.h"
#include "art/palette.h"
#include "engine/transform.h"
#include "engine/ui.h"

using namespace engine;

namespace worksite {

void Nudge::OnEnable() {
    // Home is read only once; a position set from outside later is overwritten at the next enable.
    if (!homeKnown_) {
        home_ = transform()->localPosition();
        homeKnown_ = true;
    }
    transform()->SetLocalPosition(home_);
    tween_ = DOLocalMove(transform(), home_ + by, seconds)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(-1, LoopType::Yoyo);
}

void Nudge::OnDisable() {
    // Killed before the reset, or the endless tween would go on moving the object.
    tween_.Kill();
    transform()->SetLocalPosition(home_);
}

void PulseWhenOpen::Update() {
    auto button = GetComponent<Selectable>();
    const bool open = button && button->IsInteractable();
    // Acts only on a change; restarting the tween each frame would hold it at its start.
    if (open == open_) return;
    open_ = open;
    pulse_.Kill();
    transform()->SetLocalScale({1, 1, 1});
    if (open)
        pulse_ = DOScale(transform(), 1 + grow, 0.45f)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetEase(Ease::InOutQuad);
}

void PulseWhenOpen::OnDisable() {
    pulse_.Kill();
    // Forgotten so that the next Update after enabling starts the pulse again.
    open_ = false;
    transform()->SetLocalScale({1, 1, 1});
}

void PackList::LateUpdate() {
    float at = first;
    for (Transform* child : transform()->children()) {
        // Hidden children and those without a control take no place; a greyed but shown one keeps
        // its own.
        if (!child->gameObject()->activeSelf() || !child->GetComponent<Selectable>()) continue;
        Vector3 p = child->localPosition();
        if (vertical)
            p.y = at;
        else
            p.x = at;
        child->SetLocalPosition(p);
        at += vertical ? -step : step;
    }
}

void RiseWithCamera::Start() {
    if (cameraTransform) offset_ = transform()->position().y - cameraTransform->position().y;
}

// The height gap from Start is kept, so a camera 3 units higher lifts the object by 3; x and z
// stay.
void RiseWithCamera::LateUpdate() {
    if (!cameraTransform) return;
    Vector3 p = transform()->position();
    transform()->SetPosition({p.x, cameraTransform->position().y + offset_, p.z});
}

Vector2 SizeFor(const Sprite& sprite, float height) {
    Rect b = sprite.bounds();
    // A 2 by 1 sprite at height 120 becomes 240 by 120; one without height becomes a square.
    return {b.height > 0 ? height * b.width / b.height : height, height};
}

ObjectBuilder UiHand(ObjectBuilder parent, const std::string& name, Vector2 anchor, Vector2 at,
                     float height) {
    const Sprite& hand = art::HandHint();
    Rect b = hand.bounds();
    Vector2 tip = art::HandHintTip();
    // The pivot is the fingertip as a fraction of the sprite's bounds, so `at` places the tip.
    // Raycasts are off so the hand does not block the control under it.
    return parent.Child(name)
        .Anchor(anchor, at, SizeFor(hand, height))
        .Pivot({(tip.x - b.x) / b.width, (tip.y - b.y) / b.height})
        .Image(hand)
        .NoRaycast();
}

ObjectBuilder SceneHand(ObjectBuilder parent, const std::string& name, Vector2 at, float scale) {
    auto holder = parent.Child(name).At(at.x, at.y);
    Vector2 tip = art::HandHintTip() * scale;
    // Shifted back by the scaled tip, which lands on the holder; a Nudge on the holder moves both.
    holder.Child("Hand")
        .At(-tip.x, -tip.y)
        .Scale(scale)
        .Sprite(art::HandHint(), SortingLayer::Hints);
    return holder;
}

}  // namespace worksite
