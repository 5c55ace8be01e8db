#include "art/rig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "art/art.h"
#include "art/builders.h"
#include "engine/log.h"

namespace art {

const Part* Rig::FindPart(std::string_view role) const {
    for (const Part& p : parts)
        if (p.role == role) return &p;
    return nullptr;
}

const Anchor* Rig::FindAnchor(std::string_view anchorName) const {
    for (const Anchor& a : anchors)
        if (a.name == anchorName) return &a;
    return nullptr;
}

const std::vector<Rig>& AllRigs() {
    static const std::vector<Rig> rigs = [] {
        std::vector<Rig> out;
        detail::AddClassicRigs(out);
        detail::AddEarthRigs(out);
        detail::AddBuildRigs(out);
        return out;
    }();
    return rigs;
}

const Rig* FindRig(std::string_view name) {
    for (const Rig& r : AllRigs())
        if (r.name == name) return &r;
    engine::Debug::LogWarning("no rig named \"" + std::string(name) + "\"", "Art");
    return nullptr;
}

namespace {

const PartPose* PoseOf(const Pose* pose, std::string_view role) {
    if (!pose) return nullptr;
    for (const PartPose& p : pose->parts)
        if (p.role == role) return &p;
    return nullptr;
}

// Where a part's pivot lands on the whole machine, and its total turn. Scale is kept to the
// part itself (a stretched body does not move the parts riding on it).
struct Placed {
    engine::Vector2 pos;
    float degrees = 0;
};

engine::Vector2 Turn(engine::Vector2 v, float degrees) {
    float r = degrees * engine::Mathf::Deg2Rad;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

Placed Place(const Rig& rig, const Part& part, const Pose* pose) {
    Placed parent;
    if (!part.parent.empty())
        if (const Part* p = rig.FindPart(part.parent); p && p != &part)
            parent = Place(rig, *p, pose);
    const PartPose* pp = PoseOf(pose, part.role);
    engine::Vector2 offset = part.offset + (pp ? pp->shift : engine::Vector2{});
    return {parent.pos + Turn(offset, parent.degrees), parent.degrees + (pp ? pp->degrees : 0)};
}

// A hidden part hides the parts riding on it, as a deactivated object hides its children.
bool Hidden(const Rig& rig, const Part& part, const Pose* pose, int depth = 0) {
    if (const PartPose* pp = PoseOf(pose, part.role); pp && pp->hidden) return true;
    if (part.parent.empty() || depth > 16) return false;
    const Part* parent = rig.FindPart(part.parent);
    return parent && parent != &part && Hidden(rig, *parent, pose, depth + 1);
}

}  // namespace

engine::Sprite Assemble(const Rig& rig, const Pose* pose) {
    std::vector<const Part*> sorted;
    for (const Part& p : rig.parts) sorted.push_back(&p);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Part* a, const Part* b) { return a->order < b->order; });
    engine::Sprite whole(std::string(rig.name));
    for (const Part* part : sorted) {
        const PartPose* pp = PoseOf(pose, part->role);
        // A part shrunk to nothing draws nothing in the game (its outline shrinks with it).
        if (pp && (pp->scale.x == 0 || pp->scale.y == 0)) continue;
        if (Hidden(rig, *part, pose)) continue;
        std::string_view spriteName = pp && !pp->sprite.empty() ? pp->sprite : part->sprite;
        Placed at = Place(rig, *part, pose);
        whole.Append(Get(spriteName), at.pos, at.degrees, pp ? pp->scale : engine::Vector2{1, 1});
    }
    return whole;
}

engine::Vector2 AnchorOnMachine(const Rig& rig, const Anchor& anchor, const Pose* pose) {
    if (anchor.part.empty()) return anchor.at;
    const Part* part = rig.FindPart(anchor.part);
    if (!part) return anchor.at;
    Placed at = Place(rig, *part, pose);
    // The point lies on the part's own drawing, so it stretches (or mirrors) with it.
    engine::Vector2 scale{1, 1};
    if (const PartPose* pp = PoseOf(pose, part->role)) scale = pp->scale;
    return at.pos + Turn({anchor.at.x * scale.x, anchor.at.y * scale.y}, at.degrees);
}

}  // namespace art
