#pragma once
// Where each part of a machine sits. A scene builder makes one object per part, puts it
// under its parent (the machine's root object when `parent` is empty) at `offset`, and
// gives it the sprite and sorting order (relative to the machine's own order). With every
// part at rotation 0 the parts form the machine as the gallery shows it.

#include <array>
#include <string_view>

#include "engine/math.h"

namespace art {

struct Part {
    std::string_view role;    // what the part is on the machine
    std::string_view sprite;  // art::Find name
    std::string_view parent;  // role of the parent part; empty: the machine's root
    engine::Vector2 offset;   // local position under the parent
    int order;                // sorting order relative to the machine
};

namespace dump_truck {
inline constexpr Part Body{"Body", "DumpTruckBody", "", {-2.45f, 0.15f}, 0};
inline constexpr Part Chassis{"Chassis", "DumpTruckChassis", "", {0, 0}, 1};
inline constexpr Part Cabin{"Cabin", "DumpTruckCabin", "", {1.7f, 1.0f}, 2};
inline constexpr Part RearWheel{"RearWheel", "Wheel", "", {-1.5f, -0.6f}, 3};
inline constexpr Part FrontWheel{"FrontWheel", "Wheel", "", {1.55f, -0.6f}, 3};
inline constexpr std::array<Part, 5> Parts{Body, Chassis, Cabin, RearWheel, FrontWheel};
// Body angle (degrees) at which the load slides out.
inline constexpr float TippedAngle = 42.f;
}  // namespace dump_truck

namespace wheel_loader {
inline constexpr Part Arm{"Arm", "WheelLoaderArm", "", {0.55f, 0.75f}, 0};
inline constexpr Part Bucket{"Bucket", "WheelLoaderBucket", "Arm", {2.35f, -0.05f}, 1};
inline constexpr Part Body{"Body", "WheelLoaderBody", "", {0, 0}, 2};
inline constexpr Part RearWheel{"RearWheel", "LoaderWheel", "", {-1.3f, -0.4f}, 3};
inline constexpr Part FrontWheel{"FrontWheel", "LoaderWheel", "", {1.05f, -0.4f}, 3};
inline constexpr std::array<Part, 5> Parts{Arm, Bucket, Body, RearWheel, FrontWheel};
// Arm angles (degrees): bucket on the ground, and raised to dump over a truck.
inline constexpr float ArmDown = -22.f;
inline constexpr float ArmUp = 30.f;
}  // namespace wheel_loader

namespace fuel_pump {
inline constexpr Part Hose{"Hose", "FuelPumpHose", "", {-1.35f, -0.55f}, 0};
inline constexpr Part Body{"Body", "FuelPumpBody", "", {0, 0}, 1};
inline constexpr Part Nozzle{"Nozzle", "FuelPumpNozzle", "", {-1.05f, 0.45f}, 2};
inline constexpr std::array<Part, 3> Parts{Hose, Body, Nozzle};
}  // namespace fuel_pump

}  // namespace art
