#pragma once
// The building level ("Level8"). The material truck drives in under the tower crane, whose
// hook takes the top piece off it; the child steers the piece onto the foundation with the
// joypad, and the truck unloads the first storey's material and drives away. The storey is
// built from its list, one button after the other, each dragged onto its faded outline; a
// wall button opens a wall list (with an auto-complete button once it is allowed). A built
// storey sends the truck back: its top piece goes onto the storey (the camera climbing with
// the building from the third storey on), and so on until the top piece closes the last
// storey. Then the roof shows, the level is saved, and "WashScene" follows 5 s later.

#include <vector>

#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"

class ConstructionScrollViewItem;

class ContructionSceneManager : public engine::Component {
  public:
    static inline engine::Ref<ContructionSceneManager> Instance;

    // ---- set by the scene
    engine::Ref<engine::Transform> Crane;  // the tower crane (a VehicleInterface)
    engine::Ref<engine::Transform>
        TruckLoader;                        // the material truck (ClickTruck, VehicleInterface)
    engine::Ref<engine::GameObject> Base;   // the foundation
    engine::Ref<engine::Collider2D> truck;  // the truck's tap area
    engine::Ref<engine::GameObject> Scrollview;  // the panel of storey lists
    engine::Ref<engine::GameObject> Left, Right;
    engine::Ref<engine::GameObject> SubScrollView;                 // the panel of wall lists
    std::vector<engine::Ref<engine::GameObject>> SubScrollItems;   // every wall list
    std::vector<engine::Ref<engine::GameObject>> ScrollViewItems;  // one storey list per storey
    std::vector<engine::Ref<engine::GameObject>> Floors;           // one building group per storey
    engine::Ref<engine::GameObject> SelectedSubScrollview;  // the wall button whose list is open
    // The outlines of the top pieces above storeys 1, 2, ...; the last closes the building.
    std::vector<engine::Ref<engine::GameObject>> FloorTops;
    engine::Ref<engine::Transform> selectedfloor;  // the storey list in use
    int floorcount = 0;
    engine::Ref<engine::GameObject> Joypad;
    engine::Ref<engine::Transform> Camera;
    engine::Ref<engine::GameObject> TruckTapIndicator, BaseIndicator, JoyStickIndicator;
    engine::Ref<engine::BoxCollider2D> Cranecollider;  // the crane's pick-up trigger
    engine::Ref<engine::Transform> DragIndicator;
    engine::Ref<engine::GameObject> AutoCompleteButton;
    const engine::AudioClip* Level1 = nullptr;  // the music
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle, WallCompleteParticle, particle;
    float LastCameraYPos = 0;
    // Front and back wall groups of storeys 1, 2, 3; each group's children are its pieces.
    std::vector<engine::Ref<engine::GameObject>> FrontWalls, BackWalls;

    static constexpr float kBuildingCameraX = 21.85f;
    static constexpr float kStoreyRise = 2.5f;
    static constexpr float kFinalCameraY = 1.71f;
    static constexpr float kToWashing = 5.f;
    static constexpr int kLevelNumber = 8;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- the camera
    void PanUpCamera();       // from the third storey on: up by a storey
    void SetCameraLastPos();  // back to the storey being built, 2 s later
    void ResetCameraPos();    // down to the ground, then the truck unloads

    // ---- the lists
    void ShowSelectedFloorItems();
    void checkFloorItemsCompleted();
    void ShowTop();
    // A wall button was pressed: its wall list opens.
    void OpenWallList(ConstructionScrollViewItem& button);
    // Every piece of a wall list is placed: the list closes.
    void CloseWallList();
    void AutoCompleteWall();
    void HideSubScrollView();

    // A top piece was set on an outline: the building goes on or is finished.
    void CheckLevelCompleted();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void StoreyBuilt();
    engine::Routine TruckBack();
    void StopCraneTurns();
    engine::Routine LevelDone();
    void IdleVehicle(const engine::Ref<engine::Transform>& vehicle);
};
