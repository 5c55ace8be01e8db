#pragma once
// Covers the screen with the no-internet panel while the device is offline, if the remote
// ad settings allow it (ShowInternetPanel). By default the connection is judged at every
// change of scene; the panel survives scene loads while shown, and there is never more than
// one. Lives on the ad manager's object as its `InternetPanel`.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"

class InternetPanelManager : public engine::Component {
  public:
    enum class PopupStatus { NeverShow = 0, OnUpdateLoop = 1, OnSceneChange = 2 };

    static constexpr const char* kDefaultResourcePath = "Prefabs/InternetPanel";

    PopupStatus Visibility = PopupStatus::OnSceneChange;
    std::string resourcePath = kDefaultResourcePath;
    // The panel while it is shown.
    engine::Ref<engine::GameObject> Panel;

    // Called once by the ad manager when the ad package starts.
    void Initialize();
    // Despite the name, both ways: connected removes the panel, offline shows it.
    void Hide(bool internetStatus);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnActiveSceneChanged(const engine::SceneInfo& scene);

    int sceneListener_ = 0;
};
