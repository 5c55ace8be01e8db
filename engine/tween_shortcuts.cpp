/*
 * Builds colour, alpha and camera size tweens by giving DOTween::To a getter and a setter that
 * reach into the component through a raw pointer. The lambdas own nothing, so they rely on the
 * component also being passed as the tween's target, which stops the tween when it is destroyed. A
 * null component yields a default handle, which ignores every call.
 */
#include "engine/tween_shortcuts.h"

namespace engine {

namespace {
// A colour tween of any component with a `color` field.
template <class T>
Tweener ColorTween(Ref<T> target, Color endValue, float duration) {
    if (!target) return {};
    T* raw = target.get();
    return DOTween::To([raw] { return raw->color; }, [raw](Color c) { raw->color = c; }, endValue,
                       duration, Ref<Object>(raw));
}

template <class T>
Tweener FadeTween(Ref<T> target, float endAlpha, float duration) {
    if (!target) return {};
    T* raw = target.get();
    // Touches only the alpha channel, so red, green and blue can change freely while a fade runs.
    return DOTween::To([raw] { return raw->color.a; }, [raw](float a) { raw->color.a = a; },
                       endAlpha, duration, Ref<Object>(raw));
}
}  // namespace

Tweener DOColor(Ref<SpriteRenderer> t, Color end, float d) {
    return ColorTween(t, end, d);
}
Tweener DOFade(Ref<SpriteRenderer> t, float a, float d) {
    return FadeTween(t, a, d);
}
Tweener DOColor(Ref<Graphic> t, Color end, float d) {
    return ColorTween(t, end, d);
}
Tweener DOFade(Ref<Graphic> t, float a, float d) {
    return FadeTween(t, a, d);
}

Tweener DOOrthoSize(Ref<Camera> target, float endValue, float duration) {
    if (!target) return {};
    Camera* raw = target.get();
    return DOTween::To([raw] { return raw->orthographicSize; },
                       [raw](float s) { raw->orthographicSize = s; }, endValue, duration,
                       Ref<Object>(raw));
}

}  // namespace engine
