/*
 * Turns the active objects of the loaded scenes into one frame's sorted list of sprites and
 * particle dots. CollectRenderList reads the main camera, then walks scenes, objects and
 * components, placing sprites with DrawnTransform and numbering items for the final sort. Items
 * hold raw pointers to meshes and renderers, so the list must not outlive them.
 */
#include "engine/render_list.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"

namespace engine {

Affine2D DrawnTransform(const Transform& t) {
    Vector3 lp = t.localPosition();
    Vector3 ls = t.localScale();
    Vector3 euler = t.localEulerAngles();
    Vector2 offset{lp.x, lp.y};
    Vector2 scale{ls.x, ls.y};
    // The pose goes on top of the object's own values: offset and degrees add, scale multiplies,
    // so scale 2 with a pose of 1.5 draws at 3.
    if (auto anim = t.GetComponent<Animator>(); anim && anim->isActiveAndEnabled()) {
        MotionPose p = anim->pose();
        offset += p.offset;
        euler.z += p.degrees;
        scale = {scale.x * p.scale.x, scale.y * p.scale.y};
    }
    Affine2D local = Affine2D::TRS(offset, euler, scale);
    auto parent = t.parent();
    // Recursing to the root brings in the ancestors' motions too.
    return parent ? DrawnTransform(*parent) * local : local;
}

RenderList CollectRenderList(Runtime& runtime) {
    RenderList list;
    // Without a main camera the CameraView defaults stand.
    if (auto cam = Camera::main()) {
        Vector3 p = cam->transform()->position();
        list.camera = {{p.x, p.y}, cam->orthographicSize, cam->backgroundColor};
    }
    size_t sequence = 0;
    for (Scene* scene : runtime.LoadedScenes()) {
        for (const auto& go : scene->objects()) {
            if (!go->activeInHierarchy()) continue;
            for (const auto& c : go->components()) {
                if (!c->enabled()) continue;
                if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) {
                    if (!sr->sprite) continue;
                    RenderList::Item item{
                        sr->sortingOrder, go->transform()->position().z, sequence++, false, {}, {}};
                    Affine2D m = DrawnTransform(go->transformRef());
                    // The flip is on the right, so it mirrors the sprite in its own units before
                    // the object's transform places it.
                    if (sr->flipX || sr->flipY)
                        m = m *
                            Affine2D{sr->flipX ? -1.f : 1.f, 0, 0, sr->flipY ? -1.f : 1.f, 0, 0};
                    item.sprite = {&sr->sprite->Tessellate(), m,      sr->color,
                                   sr->sortingOrder,          item.z, sr};
                    list.world.push_back(std::move(item));
                } else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) {
                    if (ps->particles().empty()) continue;
                    RenderList::Item item{
                        ps->sortingOrder, go->transform()->position().z, sequence++, true, {}, {}};
                    const Mesh* mesh = ps->sprite ? &ps->sprite->Tessellate() : nullptr;
                    for (const auto& p : ps->particles()) {
                        // Age 1 of lifetime 4 gives 0.25, a quarter of the way to endColor; a
                        // lifetime of zero counts as finished and avoids the division.
                        float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
                        item.dots.push_back({p.position, p.size,
                                             Color::Lerp(ps->startColor, ps->endColor, t), mesh});
                    }
                    list.world.push_back(std::move(item));
                }
            }
        }
    }
    // Lower orders first; within an order, farther (larger z) first; then creation order.
    std::stable_sort(list.world.begin(), list.world.end(), [](const auto& a, const auto& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    return list;
}

}  // namespace engine
