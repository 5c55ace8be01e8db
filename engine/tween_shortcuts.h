#pragma once
// Tweens of renderer colours and the camera size, on top of DOTween::To. Each tween has
// the component as its target, so it dies silently with it and DOKill(component) ends it.

#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/ui_graphic.h"

namespace engine {

Tweener DOColor(Ref<SpriteRenderer> target, Color endValue, float duration);
Tweener DOFade(Ref<SpriteRenderer> target, float endAlpha, float duration);
Tweener DOColor(Ref<Graphic> target, Color endValue, float duration);
Tweener DOFade(Ref<Graphic> target, float endAlpha, float duration);
Tweener DOOrthoSize(Ref<Camera> target, float endValue, float duration);

}  // namespace engine
