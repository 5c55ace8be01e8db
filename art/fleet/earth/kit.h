#pragma once
// Drawing pieces shared by the earth-moving machines (art/fleet/earth): cabins, pins, rams,
// fuel caps, exhaust stacks, beacons, and the loads they carry (stones, mud, sand, gravel).
// Machines face right and stand on y -1.2 like every machine of the library.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "art/builders.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "art/rig.h"

namespace art::detail::earth {

namespace p = palette;
inline constexpr float kLine = p::OutlineWidth;
inline constexpr float kGround = -1.2f;  // where wheels and tracks touch the ground

template <size_t N>
std::vector<Part> PartList(const std::array<Part, N>& parts) {
    return {parts.begin(), parts.end()};
}

// A joint: grey disc with a dark pin.
void Pin(Sprite& s, Vector2 c, float r);
// A hydraulic ram from `a` (barrel end) to `b` (rod end).
void Ram(Sprite& s, Vector2 a, Vector2 b, float width);
// A turret or arm tower standing on the deck (y 0.2) from `left` to `right`, its sides rising
// to `shoulder` and narrowing to the pin at its top that an arm turns on.
void Tower(Sprite& s, float left, float right, float shoulder, Vector2 pin, Color body,
           Color light);
// The fuel cap the pump's nozzle plugs into.
void FuelCap(Sprite& s, Vector2 c);
// Slanted yellow and dark stripes over the box (left, bottom) - (right, top).
void HazardStripes(Sprite& s, Vector2 min, Vector2 max, float width);

// A cabin with a big window and the smiling driver; its front (+x) top corner is cut back
// by `slant`.
struct Cab {
    Vector2 min, max;
    float slant = 0.3f;
    Color body = p::Yellow;
    Color light = p::YellowLight;
    void Draw(Sprite& s) const;
    Vector2 window() const;  // middle of the window
};

// `drawn` (in the machine's units) as a part whose pivot sits at `pivot`.
Sprite AtPivot(const char* name, const Sprite& drawn, Vector2 pivot);

// A truck's lower body: frame rail, wheel wells, the side with its arches from `left` to
// `right` up to `top`, bumpers, a headlight at the front and a tail light at the back.
struct TruckFrame {
    float left, right, top;
    float archY;  // wheel centres' height
    std::vector<Arch> arches;
    Color body, light, dark;
    void Draw(Sprite& s) const;
};

// The exhaust stack: pivot at its foot, so stretching it keeps it on the bonnet.
Sprite ExhaustSprite(const char* name, float height);
// A round warning light on a short foot; pivot at the foot.
Sprite BeaconSprite(const char* name, Color glow);

// Loads. Each is a heap standing on y = `floor` from x0 to x1, `height` tall at its peak.
struct Heap {
    float x0, x1, floor, height;
    int seed = 0;
    // A load in a bucket or a body: straight walls up to this fraction of the height, then a
    // rounded dome (0: a pile with sloping sides).
    float walls = 0;
    // The heap's outline from left to right along its top.
    std::vector<Vector2> Top() const;
};
void StoneHeap(Sprite& s, const Heap& h, float stoneSize);
void GravelHeap(Sprite& s, const Heap& h);
void MudHeap(Sprite& s, const Heap& h);
void SandHeap(Sprite& s, const Heap& h);
// The load carried in a bucket or a truck body, with its pivot on the rim's middle: straight
// walls `below` deep (hidden behind the sides) and a dome `above` the rim, so a load that
// grows by its y scale shows above the rim from the first scoop on.
enum class Load { Stones, Gravel, Mud, Sand };
Sprite LoadSprite(const char* name, Load kind, float halfWidth, float below, float above,
                  int seed = 5);

// One stone, an irregular rounded lump.
void Stone(Sprite& s, Vector2 c, float r, int seed, Color base);

// The names of the wash spots, "Spot0".."Spot11".
inline constexpr std::array<std::string_view, 12> kSpotNames{"Spot0", "Spot1", "Spot2",  "Spot3",
                                                             "Spot4", "Spot5", "Spot6",  "Spot7",
                                                             "Spot8", "Spot9", "Spot10", "Spot11"};
// Appends Spot0, Spot1... in the order given: (part role, point in the part's units).
void AddSpots(Rig& rig, const std::vector<std::pair<std::string_view, Vector2>>& spots);

// The machine turned round to face left (its root turned 180 degrees about the vertical, as
// the mower is for its second pass): every part mirrored, on top of `pose`.
Pose FacingLeft(const Rig& rig, const Pose& pose, std::string_view name);

}  // namespace art::detail::earth
