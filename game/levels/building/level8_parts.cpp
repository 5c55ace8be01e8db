/*
 * Follows the crane from outside: levels the hook, hides the truck's slab after a pick and swings
 * idle jibs home, going by `TopCount`, `isTopPick` and the turn tweens.
 */
#include "game/levels/building/level8_parts.h"

#include <cmath>

#include "engine/collider2d.h"
#include "engine/math.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/levels/building/crane7.h"

using namespace engine;

void HangPlumb::LateUpdate() {
    // Set after the Update calls, so jib turns made there in the same frame don't tilt the hook.
    transform()->SetEulerAngles({0, 0, 0});
}

void SlabOnTheTruck::OnEnable() {
    picked_ = Crane7::Instance ? Crane7::Instance->TopCount : 0;
    Set(true);
}

void SlabOnTheTruck::Update() {
    // If the truck came at count 1, the next pick makes it 2 and the slab goes.
    if (Crane7::Instance && Crane7::Instance->TopCount > picked_) Set(false);
}

void SlabOnTheTruck::Set(bool shown) {
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(shown);
    if (auto box = GetComponent<Collider2D>()) box->SetEnabled(shown);
}

bool CraneHome::AtRest() const {
    auto near = [](const Ref<Transform>& jib) {
        // DeltaAngle wraps, so 359.8 counts as 0.2 from rest; a missing jib counts as at rest.
        return !jib || std::fabs(Mathf::DeltaAngle(jib->localEulerAngles().z, 0)) < 0.5f;
    };
    return near(crane->Gaurd1) && near(crane->Gaurd2);
}

void CraneHome::Update() {
    if (!crane) return;
    const bool steering = crane->rotate.IsActive() || crane->rotate1.IsActive();
    if (crane->isTopPick || steering) {
        // The joypad's tween and the homing one would otherwise both write the same jib.
        swing1_.Kill();
        swing2_.Kill();
        idle_ = 0;
        return;
    }
    if (swing1_.IsActive() || swing2_.IsActive() || AtRest()) return;
    idle_ += Time::deltaTime();
    if (idle_ < waitSeconds) return;
    idle_ = 0;
    if (crane->Gaurd1)
        swing1_ = DOLocalRotate(crane->Gaurd1, {0, 0, 0}, swingSeconds).SetEase(Ease::InOutQuad);
    if (crane->Gaurd2)
        swing2_ = DOLocalRotate(crane->Gaurd2, {0, 0, 0}, swingSeconds).SetEase(Ease::InOutQuad);
}
