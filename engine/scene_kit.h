#pragma once
// The scene kit: the one way every scene of the game is built.
//
// A scene is one builder function, `void BuildFuelingScene(Scene& scene)`, registered under
// the scene's name. It spawns the scene's objects with ObjectBuilder, gives them what they
// show, how they collide and sound, adds the components and wires every reference between
// them. It is the only place that wires references: components read them as plain fields.
//
//   auto pump = scene.Spawn("PetrolPump").At(4.2f, -0.8f)
//                   .Sprite(art::FuelPumpBody(), SortingLayer::Props).Box({1.2f, 2.0f});
//   auto manager = scene.Spawn("FuelSceneManager").Add<FuelSceneManager>();
//   manager->PetrolPump = pump;
//   manager->PumpSound = pump.Clip("PumpSound");
//
//   auto canvas = SpawnCanvas(scene, "Canvas");
//   canvas.Child("Home").Anchor({0, 1}, {90, -90}, {120, 120})
//       .Image(art::ButtonHome()).Button(manager, &FuelSceneManager::Home);
//
// Naming rule (the scripted player and every test find objects by these names):
// - an object is named after the field that references it: the object assigned to
//   `Level1Manager::Right` is "Right", the pump is "PetrolPump";
// - the elements of an array field are <Field><index>: "Levels0" ... "Levels9", "Locks3";
// - a control that no field references is named after the operation it is bound to:
//   "SelectBuilding", "TapToContinue", "Home";
// - names the game fixes ("crane10", "stonemachine", "crane5") stay as they are;
// - scenery that nothing references is numbered too ("Tree0", "Tree1"), or grouped.
// Two active objects with the same path in one scene fail the build. A path is the names
// from the root down, joined by '/': "Home" inside "Hud" is "Hud/Home" and may share its
// name with a "Home" elsewhere; GameObject::Find and the scripted player take such paths.
//
// Lookups by name (a sprite of the art library, a sound clip) are checked while the scene
// is built: an unknown name fails the build with one console line naming the scene, the
// object and the name, and the game stays in the scene it was in.

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/sorting_layer.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"

namespace engine {

class ObjectBuilder {
  public:
    explicit ObjectBuilder(Ref<GameObject> object) : object_(std::move(object)) {}

    // ---- where it is
    ObjectBuilder& At(float x, float y, float z = 0);       // local position
    ObjectBuilder& AtWorld(float x, float y, float z = 0);  // world position
    ObjectBuilder& Rotation(float zDegrees);                // local z rotation
    ObjectBuilder& Scale(float uniform);
    ObjectBuilder& Scale(float x, float y, float z = 1);
    ObjectBuilder& Tag(const std::string& tag);
    ObjectBuilder& PhysicsLayer(int layer);  // 0 to 31, for queries with a layer mask
    ObjectBuilder& Active(bool active);

    // ---- what it shows, how it collides, how it sounds
    ObjectBuilder& Sprite(const engine::Sprite& sprite, SortingLayer layer, int step = 0);
    ObjectBuilder& Sprite(std::string_view spriteName, SortingLayer layer, int step = 0);
    ObjectBuilder& Tint(Color color);  // the sprite's (or the UI graphic's) colour
    ObjectBuilder& Box(Vector2 size, Vector2 offset = {});
    ObjectBuilder& Circle(float radius, Vector2 offset = {});
    ObjectBuilder& Trigger();  // the collider added last reports overlaps instead of blocking
    // An audio source for the named clip on this object.
    ObjectBuilder& Sound(std::string_view clipName, bool loop = false, float volume = 1);

    // ---- the hierarchy
    ObjectBuilder Child(const std::string& name) const;  // a new object under this one

    // ---- components
    template <class T>
    Ref<T> Add() const {
        return object_->AddComponent<T>();
    }
    // Adds a component and lets the builder set its fields in place.
    template <class T, class F>
    ObjectBuilder& With(F&& setup) {
        auto c = object_->AddComponent<T>();
        setup(*c);
        return *this;
    }
    // The object's component of that type; fails the build when it has none.
    template <class T>
    Ref<T> Get() const {
        auto c = object_->GetComponent<T>();
        if (!c) Fail("has no component the builder expected");
        return c;
    }

    // ---- UI objects (under a canvas; see SpawnCanvas)
    // Both anchors at `anchor` (fractions of the parent: (0, 0) bottom left, (1, 1) top right),
    // the centre `position` canvas units away from it, and `size` canvas units big.
    ObjectBuilder& Anchor(Vector2 anchor, Vector2 position, Vector2 size);
    // Anchors at the parent's corners, inset by `insetMin` (left, bottom) and `insetMax`
    // (right, top): the element fills its parent.
    ObjectBuilder& Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});
    // Anchors at two points of the parent with no size of its own: the element covers that
    // part of its parent (a bar's fill inside its frame).
    ObjectBuilder& Anchors(Vector2 anchorMin, Vector2 anchorMax);
    ObjectBuilder& Pivot(Vector2 pivot);
    ObjectBuilder& Image(const engine::Sprite& sprite, Color color = Color::white());
    ObjectBuilder& Image(std::string_view spriteName, Color color = Color::white());
    ObjectBuilder& Panel(Color color);  // a plain coloured rectangle (a dimmer, a blocker)
    ObjectBuilder& NoRaycast();         // the graphic added last lets presses through
    ObjectBuilder& Text(std::string text, int fontSize,
                        TextAnchor alignment = TextAnchor::MiddleCenter,
                        Color color = Color::white());
    ObjectBuilder& Button(std::function<void()> onClick);
    // A button bound to a component's operation; the call is skipped once the component is
    // gone.
    template <class T>
    ObjectBuilder& Button(Ref<T> target, void (T::*operation)()) {
        Ref<engine::Button> button = AddButton();
        button->onClick.AddListener([target, operation] { ((*target).*operation)(); },
                                    target.get());
        return *this;
    }
    // Calls `down` when a finger presses the control and `up` when it lifts (wherever it
    // lifts): hold-to-act controls such as the drive arrows. The control gets a button's
    // pressed and disabled looks; `interactable` false keeps its look only.
    ObjectBuilder& Press(std::function<void()> down, std::function<void()> up);

    // ---- lookups that fail the build when the name is unknown
    const AudioClip* Clip(std::string_view clipName) const;
    const engine::Sprite& SpriteNamed(std::string_view spriteName) const;
    // Fails the build with a message about this object.
    [[noreturn]] void Fail(const std::string& what) const;

    Ref<GameObject> object() const { return object_; }
    Ref<Transform> transform() const { return object_->transform(); }
    operator Ref<GameObject>() const { return object_; }              // NOLINT
    operator Ref<Transform>() const { return object_->transform(); }  // NOLINT

  private:
    Ref<engine::Button> AddButton();
    Ref<RectTransform> Rect();

    Ref<GameObject> object_;
};

// A screen-space canvas for a scene's UI (1280x720 reference resolution, scaled to the
// window); higher sorting orders draw over lower ones.
ObjectBuilder SpawnCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);

}  // namespace engine
