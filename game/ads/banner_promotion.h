#pragma once
// The cross-promotion tile: it shows the maker's other games one after another, one every
// 2 seconds, and opens the store page of the one shown when tapped. The index of the game
// shown is shared by every tile of the run, so a tile made later goes on from where the
// last one was.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"

class BannerPromotion : public engine::Component {
  public:
    static constexpr float kChangeSeconds = 2;

    // The index of the game shown, shared by every tile; -1 before the first.
    static inline int i = -1;

    std::vector<const engine::Sprite*> promoSprites;
    std::vector<std::string> GameLinks;  // store application ids, in the order of the sprites
    std::string storeAppPrefix = "market://details?id=";
    engine::Ref<engine::Image> icon;

    void OnEnable() override;
    void OnDisable() override;

    // The tile's button.
    void GoToLink();

    static void ResetRunState() { i = -1; }

  private:
    void ChangeImage();
};
