#pragma once
// The washing scene: the level's vehicle stands dirty with leaves, paint and dust; the tools
// of the strip come one after the other (each step ends when its last spot is done), the bar
// fills as the spots are treated, and after the last tool the next level opens, the progress
// is saved and the main menu comes back. Skip leaves the same way, at once.

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "game/core/my_tool.h"
#include "game/prep/washing_items.h"

class WashingSceneManager : public engine::Component {
  public:
    static inline engine::Ref<WashingSceneManager> Instance;

    std::vector<engine::Ref<engine::GameObject>> Cranes;  // one vehicle per level index
    engine::Ref<engine::GameObject> PaintGun, Buff, Blur, Sponge, Cream, Brush, WaterGun;
    engine::Ref<engine::GameObject> Skip, SkipButton;
    std::vector<engine::Ref<engine::GameObject>> ScrollViewItems;  // tool icons, in use order
    engine::Ref<engine::Slider> Progresbar;
    engine::Ref<engine::Image> barIcon;
    engine::Ref<engine::GameObject> Indicator;              // the hand
    std::vector<engine::Ref<engine::GameObject>> Adcaller;  // [0] after play, [1] after a skip
    const engine::AudioClip* Music1 = nullptr;
    engine::Ref<engine::ParticleSystem> itemWorkingCompletePArticle;
    engine::Ref<engine::ParticleSystem> LevelCompletedParticle;
    engine::Ref<engine::GameObject> WaterIndicator, BrushIndicator;
    const engine::AudioClip* BlurSound = nullptr;
    const engine::AudioClip* paintSound = nullptr;
    const engine::AudioClip* soap = nullptr;
    const engine::AudioClip* wax = nullptr;
    const engine::AudioClip* buff = nullptr;
    const engine::AudioClip* waterGun = nullptr;
    const engine::AudioClip* brush = nullptr;

    engine::Ref<engine::Transform> selectedVehicle;
    engine::Ref<engine::GameObject> _selectedTool;
    int LeafCount = 0, PaintCount = 0, DustCount = 0, SoapCount = 0, WaxCount = 0;
    std::vector<engine::Ref<engine::GameObject>> sequence;  // icons still to come
    engine::Vector3 indicatorPos;
    engine::Tweener indicate;

    void Awake() override;
    void Start() override;

    void Home();
    void Back();
    void ShowItemWorkingProgress(int total, int progress);
    engine::Ref<engine::GameObject> SetSelectedItem(WashingItems item);
    void ShowDragIndicator();
    void HideIndicator();
    void PlayItemAnimation(MyTool tool, bool play);

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void SetUpVehicle();
    void NextTool();
    void OnItemWorkingCompleted();
    void OnItemWorkingStart(MyTool tool);
    engine::Routine CompleteStep();
    engine::Routine Fill(float target);
    void StopFilling();
    void PrepareFor(WashingItems item);
    // The level is washed (or skipped): the washing flag, the next level opened, saved.
    void RecordWashed(const char* status);
    engine::Routine Finish();
    void SkipWashing();
    engine::Ref<engine::GameObject> ToolFor(WashingItems item) const;
    engine::Ref<engine::GameObject> Group(
        engine::Ref<engine::GameObject> VehicleWashing::*group) const;

    std::vector<engine::Coroutine> fills_;
    bool finished_ = false;
};
