#include "game/levels/building/scene_pieces.h"

#include "art/art.h"
#include "art/palette.h"
#include "engine/transform.h"
#include "engine/ui.h"
#include "game/machines/drive_controls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

namespace worksite {

void Nudge::OnEnable() {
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
    tween_.Kill();
    transform()->SetLocalPosition(home_);
}

void PulseWhenOpen::Update() {
    auto button = GetComponent<Selectable>();
    const bool open = button && button->IsInteractable();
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
    open_ = false;
    transform()->SetLocalScale({1, 1, 1});
}

void RiseWithCamera::Start() {
    if (cameraTransform) offset_ = transform()->position().y - cameraTransform->position().y;
}

void RiseWithCamera::LateUpdate() {
    if (!cameraTransform) return;
    Vector3 p = transform()->position();
    transform()->SetPosition({p.x, cameraTransform->position().y + offset_, p.z});
}

Vector2 SizeFor(const Sprite& sprite, float height) {
    Rect b = sprite.bounds();
    return {b.height > 0 ? height * b.width / b.height : height, height};
}

ObjectBuilder UiHand(ObjectBuilder parent, const std::string& name, Vector2 anchor, Vector2 at,
                     float height) {
    const Sprite& hand = art::HandHint();
    Rect b = hand.bounds();
    Vector2 tip = art::HandHintTip();
    return parent.Child(name)
        .Anchor(anchor, at, SizeFor(hand, height))
        .Pivot({(tip.x - b.x) / b.width, (tip.y - b.y) / b.height})
        .Image(hand)
        .NoRaycast();
}

ObjectBuilder SceneHand(ObjectBuilder parent, const std::string& name, Vector2 at, float scale) {
    auto holder = parent.Child(name).At(at.x, at.y);
    Vector2 tip = art::HandHintTip() * scale;
    holder.Child("Hand")
        .At(-tip.x, -tip.y)
        .Scale(scale)
        .Sprite(art::HandHint(), SortingLayer::Hints);
    return holder;
}

Ref<ParticleSystem> SpawnSparkles(ObjectBuilder at, const std::string& name) {
    auto sparkles = at.Child(name).Add<ParticleSystem>();
    sparkles->burst = 18;
    sparkles->duration = 0.1f;
    sparkles->rate = 0;
    sparkles->lifetime = 0.7f;
    sparkles->speed = 3;
    sparkles->spreadDegrees = 360;
    sparkles->gravity = 1.5f;
    sparkles->size = 0.16f;
    sparkles->startColor = art::palette::YellowLight;
    sparkles->endColor = Color(1, 1, 1, 0);
    sparkles->sortingOrder = SortingLayer::Effects + 1;
    return sparkles;
}

void DriveArrows(ObjectBuilder canvas, Ref<VehicleController> driving, ObjectBuilder& left,
                 ObjectBuilder& right) {
    left = canvas.Child("Left")
               .Anchor({0, 0}, {150, 120}, SizeFor(art::ArrowLeft(), 150))
               .Image(art::ArrowLeft());
    right = canvas.Child("Right")
                .Anchor({1, 0}, {-150, 120}, SizeFor(art::ArrowRight(), 150))
                .Image(art::ArrowRight());
    for (ObjectBuilder* arrow : {&left, &right}) {
        arrow->Press(nullptr, nullptr);
        arrow->Get<Button>()->colors.pressedColor = Color(0.85f, 0.85f, 0.85f, 1);
    }
    BindDriveControl(left, DriveDirection::Reverse, driving);
    BindDriveControl(right, DriveDirection::Forward, driving);
}

}  // namespace worksite
