#pragma once
// The house level ("HouseConstruction"). The child drives the mobile crane to the parked
// house truck and taps the truck: the building steps open one by one (base, bricks, the
// structures, the top, wood panels, roof, roof timber, windows). Each step makes its pieces
// fly from the truck, drop or grow into place, every landing bouncing the whole house, and
// opens the next step two seconds later. After the last step the crane is driven away to
// finish the level; "WashScene" follows 2 s later.

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui_selectable.h"

class FourWheeler;

class BuildHouseSceneManager : public engine::Component {
  public:
    using Group = std::vector<engine::Ref<engine::Transform>>;

    // ---- set by the scene
    engine::Ref<FourWheeler> Crane5;  // the mobile crane
    engine::Ref<engine::Transform> RightButton, LeftButton;
    Group Base, Bricks, FrontStructure, BackStructure, BackFull, Tops, FrontWoodPanels, Hut,
        HutWoods, HutTop, Windows, Decoration;
    engine::Ref<engine::Transform> StartPos;           // where flying pieces start, on the truck
    engine::Ref<engine::Transform> House;              // the whole house, for the bounce
    std::vector<engine::Ref<engine::Button>> Buttons;  // the steps, in opening order
    engine::Ref<engine::GameObject> Scrollview;
    std::vector<engine::Ref<engine::GameObject>> TruckItems;  // the load, one per step
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle, particle;
    const engine::AudioClip* Level1 = nullptr;
    const engine::AudioClip* bricksSound = nullptr;
    const engine::AudioClip* CementSound = nullptr;
    const engine::AudioClip* ScaleSound = nullptr;
    const engine::AudioClip* WoodSound = nullptr;
    std::vector<const engine::AudioClip*> Scene8Sfx;

    // ---- run-time state
    int buttonclickCount = 0;

    static constexpr float kOutEndPoint = 24.96f;
    static constexpr float kNextStepSeconds = 2.f;
    static constexpr float kControlsBack = 5.f;
    static constexpr float kToWashing = 2.f;
    static constexpr float kBounceScale = 1.4f;
    static constexpr float kRestScale = 1.3f;

    void Start() override;

    // ---- the steps (each gets its own button)
    void SetBase(engine::Ref<engine::GameObject> button);
    void SetBricks(engine::Ref<engine::GameObject> button);
    void setFrontStructure(engine::Ref<engine::GameObject> button);
    void setBackStructure(engine::Ref<engine::GameObject> button);
    void setBackFull(engine::Ref<engine::GameObject> button);
    void setTop(engine::Ref<engine::GameObject> button);
    void SetFrontwood(engine::Ref<engine::GameObject> button);
    void SetHut(engine::Ref<engine::GameObject> button);
    void SetHutwoods(engine::Ref<engine::GameObject> button);
    void SetWindows(engine::Ref<engine::GameObject> button);
    // The end of the list: the crane may drive out.
    void HideScrollBar();
    void PlaySound(int index);

  private:
    void OnLoadingComplete();
    void OnSegmentCompleted();
    void SetButtonOpen(const engine::Ref<engine::Button>& button, bool open);
    // Hides the pressed button, runs the step's animation, then closes the list or opens the
    // next step.
    template <class Animate>
    void Step(const engine::Ref<engine::GameObject>& button, Animate&& animate);
    engine::Routine OpenNext();
    engine::Routine ControlsBack();
    engine::Routine LevelDone();

    void Fly(const Group& pieces);
    engine::Routine FlyOneByOne(Group pieces);
    engine::Routine Grow(Group pieces, float delay);
    engine::Routine Drop(Group pieces, float delay);
    void FlyPiece(const engine::Ref<engine::Transform>& piece);
    void Bounce();

    bool finished_ = false;
};
