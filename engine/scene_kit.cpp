/*
 * Builds scene objects through chained calls: Scene::Spawn creates the object and wraps it in an
 * ObjectBuilder, whose setters change that object and return the same builder. Order matters in a
 * chain, because Tint, Trigger, NoRaycast and the button calls work on components that earlier
 * calls added. Sprites and clips given by name are looked up in the current runtime's subsystems,
 * so a runtime must be live. A step that cannot be done goes through Fail, which throws
 * SceneBuildError with the object's path and so abandons the build.
 */
#include "engine/scene_kit.h"

#include "engine/runtime.h"
#include "engine/sprite_catalog.h"

namespace engine {

// Defined here and not beside CreateObject because engine/scene.h only forward-declares
// ObjectBuilder, and returning one by value needs the full type.
ObjectBuilder Scene::Spawn(const std::string& name, Ref<Transform> parent) {
    return ObjectBuilder(CreateObject(name, parent));
}

// ---- where it is

ObjectBuilder& ObjectBuilder::At(float x, float y, float z) {
    object_->transform()->SetLocalPosition({x, y, z});
    return *this;
}
ObjectBuilder& ObjectBuilder::AtWorld(float x, float y, float z) {
    object_->transform()->SetPosition({x, y, z});
    return *this;
}
// Sets all three angles, so any earlier tilt around x or y is reset to 0.
ObjectBuilder& ObjectBuilder::Rotation(float zDegrees) {
    object_->transform()->SetLocalEulerAngles({0, 0, zDegrees});
    return *this;
}
ObjectBuilder& ObjectBuilder::Scale(float uniform) {
    return Scale(uniform, uniform, uniform);
}
ObjectBuilder& ObjectBuilder::Scale(float x, float y, float z) {
    object_->transform()->SetLocalScale({x, y, z});
    return *this;
}
ObjectBuilder& ObjectBuilder::Tag(const std::string& tag) {
    object_->tag = tag;
    return *this;
}
ObjectBuilder& ObjectBuilder::PhysicsLayer(int layer) {
    if (layer < 0 || layer > 31) Fail("physics layer " + std::to_string(layer) + " is not 0 to 31");
    object_->layer = layer;
    return *this;
}
// Children spawned after Active(false) start inactive too, since CreateObject copies the parent's
// state in the hierarchy.
ObjectBuilder& ObjectBuilder::Active(bool active) {
    object_->SetActive(active);
    return *this;
}

// ---- what it shows, how it collides, how it sounds

ObjectBuilder& ObjectBuilder::Sprite(const engine::Sprite& sprite, SortingLayer layer, int step) {
    // Reuses a renderer the object already has, so a second call replaces the picture and order
    // and keeps the tint.
    auto renderer = object_->GetComponent<SpriteRenderer>();
    if (!renderer) renderer = object_->AddComponent<SpriteRenderer>();
    // The renderer is given the sprite's address, so the sprite must outlive it; don't pass a
    // temporary.
    renderer->sprite = &sprite;
    // Layer and step add up to one number, so a step as large as the gap between two layers puts
    // the object among the next layer's.
    renderer->sortingOrder = layer + step;
    return *this;
}

ObjectBuilder& ObjectBuilder::Sprite(std::string_view spriteName, SortingLayer layer, int step) {
    return Sprite(SpriteNamed(spriteName), layer, step);
}

ObjectBuilder& ObjectBuilder::Tint(Color color) {
    // The sprite renderer is tried first: an object with both a renderer and a UI graphic gets
    // only the renderer tinted.
    if (auto renderer = object_->GetComponent<SpriteRenderer>())
        renderer->color = color;
    else if (auto graphic = object_->GetComponent<Graphic>())
        graphic->color = color;
    else
        Fail("has nothing to tint (no sprite and no UI graphic yet)");
    return *this;
}

// Adds a new collider on each call, so one object can carry several shapes.
ObjectBuilder& ObjectBuilder::Box(Vector2 size, Vector2 offset) {
    auto box = object_->AddComponent<BoxCollider2D>();
    box->size = size;
    box->offset = offset;
    return *this;
}

ObjectBuilder& ObjectBuilder::Circle(float radius, Vector2 offset) {
    auto circle = object_->AddComponent<CircleCollider2D>();
    circle->radius = radius;
    circle->offset = offset;
    return *this;
}

ObjectBuilder& ObjectBuilder::Trigger() {
    auto colliders = object_->GetComponents<Collider2D>();
    if (colliders.empty()) Fail("has no collider to make a trigger");
    // Only the last collider in the list changes, so the call belongs right after the shape it is
    // meant for.
    colliders.back()->isTrigger = true;
    return *this;
}

ObjectBuilder& ObjectBuilder::Sound(std::string_view clipName, bool loop, float volume) {
    auto source = object_->AddComponent<AudioSource>();
    source->clip = Clip(clipName);
    source->SetLoop(loop);
    source->SetVolume(volume);
    return *this;
}

// ---- the hierarchy

ObjectBuilder ObjectBuilder::Child(const std::string& name) const {
    // The new builder is for the child: calls chained after Child() change the child and no longer
    // this object.
    Scene* scene = object_->scene();
    if (!scene) Fail("is in no scene, so it cannot have children");
    return scene->Spawn(name, object_->transform());
}

// ---- UI objects

Ref<RectTransform> ObjectBuilder::Rect() {
    return RectTransform::Of(*object_);
}

ObjectBuilder& ObjectBuilder::Anchor(Vector2 anchor, Vector2 position, Vector2 size) {
    auto rect = Rect();
    // Both anchors sit on one point, so the area between them has no size and sizeDelta alone
    // gives the rectangle's full width and height.
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return *this;
}

ObjectBuilder& ObjectBuilder::Stretch(Vector2 insetMin, Vector2 insetMax) {
    Rect()->Stretch(insetMin, insetMax);
    return *this;
}

ObjectBuilder& ObjectBuilder::Anchors(Vector2 anchorMin, Vector2 anchorMax) {
    auto rect = Rect();
    rect->SetAnchors(anchorMin, anchorMax);
    // Zero size delta and position make the rectangle fill exactly the area between the anchors:
    // (0, 0) to (0.5, 1) covers the left half of the parent.
    rect->sizeDelta = {0, 0};
    rect->SetAnchoredPosition({0, 0});
    return *this;
}

ObjectBuilder& ObjectBuilder::Pivot(Vector2 pivot) {
    Rect()->pivot = pivot;
    return *this;
}

ObjectBuilder& ObjectBuilder::Image(const engine::Sprite& sprite, Color color) {
    // Called for its effect on the object, before the image is attached; the returned rectangle is
    // not needed.
    Rect();
    auto image = object_->AddComponent<engine::Image>();
    image->sprite = &sprite;
    image->color = color;
    return *this;
}

ObjectBuilder& ObjectBuilder::Image(std::string_view spriteName, Color color) {
    return Image(SpriteNamed(spriteName), color);
}

ObjectBuilder& ObjectBuilder::Panel(Color color) {
    Rect();
    // No sprite is assigned here, only the colour.
    object_->AddComponent<engine::Image>()->color = color;
    return *this;
}

ObjectBuilder& ObjectBuilder::NoRaycast() {
    auto graphics = object_->GetComponents<Graphic>();
    if (graphics.empty()) Fail("has no UI graphic to let presses through");
    // Affects the last graphic in the list; text made by Text() already lets presses through.
    graphics.back()->raycastTarget = false;
    return *this;
}

ObjectBuilder& ObjectBuilder::Text(std::string text, int fontSize, TextAnchor alignment,
                                   Color color) {
    Rect();
    auto t = object_->AddComponent<engine::Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->color = color;
    // A label usually lies on top of a button's image; as a raycast target it would take the press
    // meant for the button.
    t->raycastTarget = false;
    return *this;
}

Ref<engine::Button> ObjectBuilder::AddButton() {
    if (!object_->GetComponent<Graphic>())
        Fail("needs an image before a button (the image is what a finger presses)");
    auto button = object_->GetComponent<engine::Button>();
    // An existing button is returned as it is, so Button() and Press() on one object share it and
    // repeated calls add listeners to it.
    return button ? button : object_->AddComponent<engine::Button>();
}

ObjectBuilder& ObjectBuilder::Button(std::function<void()> onClick) {
    AddButton()->onClick.AddListener(std::move(onClick));
    return *this;
}

ObjectBuilder& ObjectBuilder::Press(std::function<void()> down, std::function<void()> up) {
    // Called for its check and its button: it throws when there is no graphic to press, before any
    // trigger is added.
    AddButton();
    auto trigger = object_->GetComponent<EventTrigger>();
    if (!trigger) trigger = object_->AddComponent<EventTrigger>();
    // Either callback may be empty and is then not registered. The wrappers drop the event data,
    // which the callbacks don't take.
    if (down)
        trigger->AddListener(EventTriggerType::PointerDown, [down](PointerEventData&) { down(); });
    if (up) trigger->AddListener(EventTriggerType::PointerUp, [up](PointerEventData&) { up(); });
    return *this;
}

// ---- lookups

const AudioClip* ObjectBuilder::Clip(std::string_view clipName) const {
    const AudioClip* clip =
        Runtime::Current().Subsystem<AudioSystem>().FindClip(std::string(clipName));
    // Fail throws, so callers get a clip that is never null.
    if (!clip) Fail("no sound clip named \"" + std::string(clipName) + "\"");
    return clip;
}

const engine::Sprite& ObjectBuilder::SpriteNamed(std::string_view spriteName) const {
    const engine::Sprite* sprite = Runtime::Current().Subsystem<SpriteCatalog>().Find(spriteName);
    if (!sprite) Fail("no sprite named \"" + std::string(spriteName) + "\"");
    return *sprite;
}

void ObjectBuilder::Fail(const std::string& what) const {
    // Does not return, which callers rely on when they use a pointer right after their check.
    // PhysicsLayer(40) on an object with the path "A" gives: object "A": physics layer 40 is not 0
    // to 31.
    throw SceneBuildError("object \"" + (object_ ? PathOf(*object_) : std::string("?")) +
                          "\": " + what);
}

// ---- scenes

ObjectBuilder SpawnCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    // Spawned without a parent, so the canvas is a root object of the scene. The returned builder
    // still refers to it, ready for Child() calls.
    ObjectBuilder canvas = scene.Spawn(name);
    canvas.Add<Canvas>()->sortingOrder = sortingOrder;
    canvas.Add<CanvasScaler>();
    return canvas;
}

}  // namespace engine
