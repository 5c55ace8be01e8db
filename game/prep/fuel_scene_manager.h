#pragma once
// The fueling scene: the level's vehicle drives up to the pump, a hand shows the child how
// to carry the nozzle to the fuel inlet, four presses on the pump fill the tank while the
// gauge's needle and the meter's bars climb, then the nozzle goes back, the vehicle drives
// off and the level's work scene loads. Presses during a pump stroke are ignored.

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"

class FuelSceneManager : public engine::Component {
  public:
    static inline engine::Ref<FuelSceneManager> Instance;

    std::vector<engine::Ref<engine::Transform>> Cranes;  // one vehicle per level index
    std::vector<engine::Ref<engine::GameObject>> Meter;  // bars 0 to 6
    engine::Ref<engine::Transform> Needle;
    engine::Ref<engine::GameObject> petrolPumpPipe;  // the nozzle
    engine::Ref<engine::GameObject> pumpBubble;
    engine::Ref<engine::GameObject> PetrolpipeBubble;
    engine::Ref<engine::GameObject> SkipButton;
    const engine::AudioClip* Music2 = nullptr;
    engine::Ref<engine::GameObject> PetrolPump;  // press area, animator "on", in the pump group
    engine::Ref<engine::GameObject> PumpIndicator;
    engine::Ref<engine::GameObject> PetrolGunIndicator;  // the hand from nozzle to inlet
    engine::Ref<engine::ParticleSystem> Particle;
    engine::Ref<engine::ParticleSystem> levelcompletedParticle;
    const engine::AudioClip* PumpSound = nullptr;
    const engine::AudioClip* LiquidSound = nullptr;
    const engine::AudioClip* MeterSound = nullptr;

    engine::Ref<engine::Transform> selectedVehicle;
    bool IsItemWorking = false;
    bool isWorking = false;
    int petrolcount = 0;
    engine::Vector3 indicatorStartPos;
    engine::Vector3 vehicleindicatorStartPos;
    engine::Tweener move;
    engine::Tweener vehicleIndcator;
    engine::Coroutine routine;

    void Awake() override;
    void Start() override;

    void Home();
    void Back();
    void Skip();

    void StartIndicator(float time);
    void ShowVehicleIndicator(bool active);
    void HideIndicator();
    void SetVehicle();
    void PetrolWorking(const engine::Ref<engine::Transform>& item);
    void FillPetrol();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete();
    void OnLevelCompleted();
    engine::Routine Hint(float time);
    engine::Routine PumpCycle();
    engine::Routine Bubble();
    engine::Routine Depart();
    void ShowMeter(int count);
    void SetPumpArea(bool enabled);
    engine::Ref<engine::Transform> VehicleArrow() const;
    void LoadWorkScene();
};
