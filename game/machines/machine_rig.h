#pragma once
// A machine in a scene, built from its rig in the art library: one object per part, named
// after the part's role ("MovingParts0", "Wheels0", "Gaurd"), under its parent part's object,
// placed and drawn as the rig says. The machine's components then point their arrays at the parts:
//
//   auto crane = SpawnMachine(scene.Spawn("DrillCrane").At(-6, kSiteTrackY), "DrillCrane");
//   auto wheeler = crane.root.Add<FourWheeler>();
//   wheeler->Wheels = crane.PartsStartingWith("Wheels");
//   wheeler->MovingParts = crane.PartsStartingWith("MovingParts");

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/rig.h"
#include "engine/scene_kit.h"

class FourWheeler;

struct MachineObjects {
    engine::ObjectBuilder root;
    const art::Rig* rig = nullptr;
    std::vector<std::pair<std::string, engine::ObjectBuilder>> parts;  // role -> object

    // The part's object; fails the scene build when the rig has no such part.
    engine::ObjectBuilder Part(std::string_view role) const;
    // Every part whose role starts with `prefix`, in the rig's order ("Wheels" gives Wheels0,
    // Wheels1...).
    std::vector<engine::Ref<engine::Transform>> PartsStartingWith(std::string_view prefix) const;
    // Where an anchor of the rig is, in the root's local units (the machine at rest).
    engine::Vector2 Anchor(std::string_view anchorName) const;
};

// A driven machine's wheeler pointed at the rig's wheels and its moving, scaling and turning
// parts.
void RigWheeler(FourWheeler& wheeler, const MachineObjects& machine);

// Builds the rig named `rigName` under `root` with every sprite on `layer` plus the part's
// own order. An unknown rig fails the scene build.
MachineObjects SpawnMachine(engine::ObjectBuilder root, std::string_view rigName,
                            engine::SortingLayer layer = engine::SortingLayer::VehicleBody);
