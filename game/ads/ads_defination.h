#pragma once
// The persistent start-up object: it holds the store and policy links the menus' buttons
// open, reports the start of play, and serves the update panel. One per run: a copy placed
// in a later scene removes itself.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class AdsDefination : public engine::Component {
  public:
    static inline engine::Ref<AdsDefination> instance;
    // What the menus' buttons open; set when the object is created.
    static inline std::string more_games;
    static inline std::string rates_us;
    static inline std::string privacy_policy;
    static inline std::string terms_of_use;

    // Settings of the build, set when the scene is built.
    std::string moreGames;      // the store's developer page
    std::string privacypolicy;  // the privacy-policy web page
    std::string termsOfUse;     // the terms-of-use web page
    std::string gameStorePage;  // this game's own store page (the update panel)
    engine::Ref<engine::GameObject> UpdateGamePanel;

    int DeviceMemory = 0;  // megabytes, recorded when created

    void Awake() override;
    void Start() override;

    // The update panel's two buttons: update (the store page) or not now. Either restarts
    // the loading bar the panel interrupted.
    void UpdateGame();
    void CloseUpdateGame();

    static void ResetRunState();
};
