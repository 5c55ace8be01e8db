#pragma once
// Fixes the placed parts onto the vehicle before it drives off the lift: on the last snap
// the parts in Childs are put under this object, where they are, so they move with it.

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"

class MakeChild : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Transform>> Childs;
    bool late = true;  // wait 0.1 s, so the last part's snap has settled

    void Start() override;

  private:
    void OnTruckAssemblyCompleted();
    void Join();
};
