/*
 * Turns the canvases of the loaded scenes into one flat list of UI elements in draw order, each
 * with its screen geometry, group alpha and clip. CollectUINodes finds the root canvases, sorts
 * them and walks each branch depth first, handing a parent's state down by value so that siblings
 * cannot affect each other. The list holds raw object pointers and is built anew on each call. The
 * canvas scale worked out here sets the geometry at the root, from which that of the children
 * follows.
 */
#include "engine/ui_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap get size 0, not a negative one: x spans 0..10 and 20..30 give
    // x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Usable(const GameObject& o) {
    return o.activeInHierarchy() && !o.IsDestroying();
}

template <class T>
bool HasEnabled(const GameObject& o) {
    T* c = o.FindComponent<T>();
    return c && c->enabled();
}

class NodeWalk {
  public:
    NodeWalk(const Canvas& canvas, std::vector<UINode>& out) : canvas_(canvas), out_(out) {}

    void Visit(GameObject& object, const UIGeometry& geometry, UINode inherited) {
        UINode node = inherited;
        node.object = &object;
        node.canvas = &canvas_;
        node.geometry = geometry;
        if (CanvasGroup* group = object.FindComponent<CanvasGroup>(); group && group->enabled()) {
            // Groups multiply down the branch: 0.5 on a panel and 0.5 on its child leave the child
            // at 0.25. A group can block raycasts for its branch, but none below can allow them
            // again.
            node.alpha *= group->alpha;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        }
        out_.push_back(node);
        // The node was stored before its own mask is looked at, so a RectMask2D clips the children
        // and not the element carrying it.
        UINode below = node;
        if (HasEnabled<RectMask2D>(object)) {
            Rect own = geometry.ScreenBounds();
            below.clip = node.clipped ? Intersect(node.clip, own) : own;
            below.clipped = true;
        }
        for (Transform* child : object.transformRef().children()) {
            GameObject& c = *child->gameObject();
            if (!Usable(c)) continue;
            Visit(c, ChildGeometry(geometry, c), below);
        }
    }

  private:
    const Canvas& canvas_;
    std::vector<UINode>& out_;
};

// Root canvases under `object` (itself included), in hierarchy order.
void FindRootCanvases(GameObject& object, std::vector<GameObject*>& out) {
    if (!Usable(object)) return;
    if (Canvas* canvas = object.FindComponent<Canvas>()) {
        // A disabled canvas is not listed, yet the search still ends here, so its whole branch
        // stays out.
        if (canvas->enabled()) out.push_back(&object);
        return;  // canvases further down are plain elements of this one
    }
    for (Transform* child : object.transformRef().children())
        FindRootCanvases(*child->gameObject(), out);
}

}  // namespace

// --- components ---

float Canvas::ScaleFactorFor(Vector2 screenPixels) const {
    Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) return scaler->ScaleFactorFor(screenPixels);
    return scaleFactor > 0 ? scaleFactor : 1.f;
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    // The negated test also catches NaN; the logarithms below need ratios above zero.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0)) {
        if (!warned_)
            Debug::LogWarning("reference resolution and screen must be positive; using scale 1",
                              "CanvasScaler");
        warned_ = true;
        return 1;
    }
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms lets opposite deviations cancel: for 1280x720 and m = 0.5, a 2560x360
    // screen gives logW = 1, logH = -1 and scale 1, where averaging the ratios 2 and 0.5 would
    // give 1.25.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * m);
}

// --- the walk ---

UIGeometry RootCanvasGeometry(const GameObject& canvasObject, Vector2 screen) {
    float scale = 1;
    if (Ref<Canvas> canvas = canvasObject.GetComponent<Canvas>())
        scale = canvas->ScaleFactorFor(screen);
    Vector2 pivot{0.5f, 0.5f};
    if (Ref<RectTransform> rt = canvasObject.GetComponent<RectTransform>()) pivot = rt->pivot;
    Vector2 size = screen / scale;
    UIGeometry g;
    // The local origin is the pivot, and toScreen puts it at the same fraction of the screen, so
    // the rectangle covers the screen for any pivot. With scale 2, a centred pivot and 1280x720
    // pixels, the rectangle starts at (-320, -180) and the origin lands at (640, 360).
    g.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    g.toScreen = Affine2D::TRS({pivot.x * screen.x, pivot.y * screen.y}, 0, {scale, scale});
    return g;
}

const GameObject* RootCanvasObjectOf(const GameObject& object) {
    const GameObject* root = nullptr;
    // Climbs to the top instead of stopping at the first canvas, so the outermost one wins.
    for (Ref<Transform> t = object.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) root = t->gameObject().get();
    return root;
}

std::vector<UINode> CollectUINodes(Runtime& runtime) {
    const InputSystem& in = runtime.Subsystem<InputSystem>();
    Vector2 screen{static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())};
    std::vector<GameObject*> roots;
    for (Scene* scene : runtime.LoadedScenes())
        for (const auto& o : scene->objects())
            if (!o->transformRef().HasParent()) FindRootCanvases(*o, roots);
    // The sort must be stable: it keeps canvases of equal order in the scene order gathered above.
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        return a->FindComponent<Canvas>()->sortingOrder < b->FindComponent<Canvas>()->sortingOrder;
    });
    std::vector<UINode> nodes;
    for (GameObject* root : roots) {
        NodeWalk walk(*root->FindComponent<Canvas>(), nodes);
        walk.Visit(*root, RootCanvasGeometry(*root, screen), UINode{});
    }
    return nodes;
}

bool CanvasGroupsAllowInteraction(const GameObject& object) {
    for (Ref<Transform> t = object.transform(); t; t = t->parent()) {
        Ref<CanvasGroup> group = t->gameObject()->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace engine
