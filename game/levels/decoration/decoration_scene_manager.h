#pragma once
// The decoration level ("Level10" for the building, "HouseDescoration" for the house). The
// category buttons pulse; tapping one opens its list of pieces, each placed by holding it
// and dragging it onto its outline (the building level's pick-and-drag). A category whose
// pieces are all placed leaves the list; every tenth piece of the scene is followed by an
// interstitial. When the last category is done the camera glides to the finished scene
// and "MainMenu" follows 3 s later (this level has no washing).

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"

class DecorationSceneManager : public engine::Component {
  public:
    static inline engine::Ref<DecorationSceneManager> Instance;

    // ---- set by the scene
    engine::Ref<engine::Transform> Camera;
    engine::Ref<engine::GameObject> TapIndicator;        // tap a category
    engine::Ref<engine::Transform> DragIndicator;        // drag a piece out of its list
    engine::Ref<engine::ParticleSystem> particle;        // where a piece is placed
    engine::Ref<engine::GameObject> Scrollview;          // the category list
    engine::Ref<engine::GameObject> DragController;      // carries the pick-and-drag controller
    std::vector<engine::Tweener> itemsScale;             // the category buttons' pulses
    const engine::AudioClip* DecorationScene = nullptr;  // the music
    int Adcount = 0;
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;
    std::vector<engine::Ref<engine::GameObject>> ScrollviewItems;  // the category buttons
    engine::Ref<engine::Transform> Subview;                        // holds the piece lists
    std::vector<engine::Ref<engine::GameObject>> Items;            // the piece lists
    bool isDragIndicatorActive = false;

    static constexpr int kPiecesPerAd = 10;
    static constexpr float kGlideSeconds = 2.f;
    static constexpr float kToMenu = 3.f;
    static constexpr int kLevelNumber = 10;
    static inline const engine::Vector3 kBuildingView{19.8f, 0.83f, -10};
    static inline const engine::Vector3 kHouseView{24.37f, 0.83f, -10};
    static inline const engine::Vector3 kDragHintEnd{-308, -23, 0};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Bound to each category button, with its piece list.
    void ShowSubView(engine::Ref<engine::GameObject> item);
    // The pulse of the category buttons, on or off.
    void ScaleItems(bool on);
    // A piece of `subList` was placed.
    void HideScrollviewItem(engine::Ref<engine::GameObject> subList);
    void CheckLevelCompleted();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void OnPickItem();
    engine::Routine LevelDone();

    bool finished_ = false;
};

// On each piece list: the category button that opens it.
class DecorationSubView : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ViewItem;
};
