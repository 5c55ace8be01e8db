#pragma once
// A wall list: its children are the list buttons, child i placing the wall piece Items[i].
// Opened, each button shows its piece's picture; once every button has been used the list
// closes itself and the joypad comes back.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class Floor : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> Items;  // the wall pieces

    void Awake() override;
    void OnEnable() override;

  private:
    void OnPiecePlaced();
};
