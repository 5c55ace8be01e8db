#pragma once
// One missing part waiting in the parts strip of the assembling scene. It carries the id of
// its slot on the vehicle; when that part snaps in, the strip item goes away for good.

#include "engine/component.h"

class ScrollViewItem : public engine::Component {
  public:
    int Item = 0;             // the part's id: the index of its slot on the vehicle
    bool IsSelected = false;  // the part has been placed

    void Start() override;

  private:
    void OnItemAssemble(int item);
};
