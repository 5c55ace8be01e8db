/*
 * Makes the objects that several preparation scenes have in common and, for the site, the hand and
 * the corner buttons, hands back the builder so the caller can go on adding to them. The functions
 * keep no state and do not depend on one another. BringPersistentObjects alone looks at the
 * running game: it acts when no EventManager exists yet.
 */
#include "game/prep/prep_scene_kit.h"

#include "art/art.h"
#include "art/palette.h"
#include "engine/camera.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu_buttons.h"
#include "game/flow/persistent_objects.h"
#include "game/levels/site/site_backdrop.h"

using namespace engine;

namespace prep {

namespace {
constexpr float kButtonSize = 120;
constexpr float kButtonInset = 82;
constexpr float kButtonPitch = 140;
}  // namespace

ObjectBuilder SpawnSite(Scene& scene, float fromX, float toX) {
    auto camera = scene.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
    camera.Add<Camera>()->backgroundColor = art::palette::Sky;
    SpawnSiteBackdrop(scene, camera.transform(), fromX, toX);
    return camera;
}

void BringPersistentObjects(Scene& scene, bool overlay) {
    // An EventManager already in place means the persistent objects exist, so nothing is spawned
    // twice and the overlay is left as it is.
    if (EventManager::Instance) return;
    SpawnPersistentObjects(scene);
    Ref<GameObject> made = scene.FindObject("MainMenuButtons");
    auto buttons = made ? made->GetComponent<MainMenuButtons>() : nullptr;
    if (!overlay || !buttons) return;
    flow::SetShown(buttons->Laodingcanvas, true);
    flow::SetShown(buttons->LoadingPanel, true);
}

ObjectBuilder SpawnHand(ObjectBuilder object) {
    Vector2 tip = art::HandHintTip();
    // The picture moves back by its own fingertip: a tip at (0.3, 0.8) puts the child at (-0.3,
    // -0.8), so the tip lands on the parent's origin.
    object.Child("Hand").At(-tip.x, -tip.y).Sprite(art::HandHint(), SortingLayer::Hints);
    return object;
}

void Stand(Scene& scene, const std::string& name, std::string_view sprite, float x, float scale,
           SortingLayer layer) {
    scene.Spawn(name).At(x, kSiteGroundY + 1.5f).Scale(scale).Sprite(sprite, layer);
}

// A 4 by 2 picture at height 48 gives 96 by 48. A picture without height gives a square instead of
// a division by zero.
Vector2 SizeFor(const Sprite& sprite, float height) {
    Rect b = sprite.bounds();
    return {b.height > 0 ? height * b.width / b.height : height, height};
}

Ref<ParticleSystem> SpawnEffect(ObjectBuilder object, const Effect& look) {
    auto effect = object.Add<ParticleSystem>();
    // A rate above zero makes a looping stream that starts by itself. With a zero rate the effect
    // neither loops nor plays on awake, so its burst waits for a caller to play it.
    effect->looping = look.rate > 0;
    effect->playOnAwake = effect->looping;
    effect->rate = look.rate;
    effect->burst = look.burst;
    effect->duration = effect->looping ? 1 : 0.1f;
    effect->lifetime = look.lifetime;
    effect->speed = look.speed;
    effect->directionDegrees = look.direction;
    effect->spreadDegrees = look.spread;
    effect->gravity = look.gravity;
    effect->size = look.size;
    effect->startColor = look.start;
    effect->endColor = look.end;
    if (!look.sprite.empty()) effect->sprite = &object.SpriteNamed(look.sprite);
    effect->sortingOrder = look.order;
    return effect;
}

ObjectBuilder CornerButton(ObjectBuilder canvas, const std::string& name, std::string_view sprite,
                           Vector2 anchor, int slot) {
    // The signs turn the inset towards the middle of the screen: anchor (0, 1) with slot 1 gives
    // (82 + 140, -82), or (222, -82).
    const float sx = anchor.x < 0.5f ? 1.f : -1.f;
    const float sy = anchor.y < 0.5f ? 1.f : -1.f;
    Vector2 at{sx * (kButtonInset + kButtonPitch * static_cast<float>(slot)), sy * kButtonInset};
    return canvas.Child(name).Anchor(anchor, at, {kButtonSize, kButtonSize}).Image(sprite);
}

}  // namespace prep
