/*
 * Builds pictures from a rig and keeps them in static maps, so later calls return the same sprite.
 * A loose part goes through Compose, which uses Collect to walk the parts riding on it, sorts them
 * by drawing order and appends their sprites. The slot shadow is made from that finished picture
 * by Silhouette, so both have the same shape and pivot. Cache keys use the rig's name, so two rigs
 * must not share one.
 */
#include "art/levels/prep/prep_parts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art/art.h"

namespace art {

using engine::Sprite;
using engine::Vector2;

namespace {

// The shown pose's change of each part, by the part's role.
using PoseByRole = std::map<std::string_view, const PartPose*>;

// Keys and pointers refer into the pose, which has to outlive the map. If a role occurs twice,
// emplace keeps the first change.
PoseByRole PosesOf(const Pose* pose) {
    PoseByRole out;
    if (pose)
        for (const PartPose& change : pose->parts) out.emplace(change.role, &change);
    return out;
}

const PartPose* Change(const PoseByRole& poses, std::string_view role) {
    auto it = poses.find(role);
    return it == poses.end() ? nullptr : it->second;
}

bool IsLoose(const Rig& rig, std::string_view role) {
    return std::find(rig.looseParts.begin(), rig.looseParts.end(), role) != rig.looseParts.end();
}

// A part without a change counts as shown. Zero scale on either axis hides it just as the flag
// does.
bool Shown(const PartPose* pp) {
    return !pp || (!pp->hidden && pp->scale.x != 0 && pp->scale.y != 0);
}

Vector2 Turn(Vector2 v, float degrees) {
    float r = degrees * engine::Mathf::Deg2Rad;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

struct Placed {
    const Part* part;
    Vector2 at;
    float degrees;
};

// The part and everything riding on it that is shown and not loose, placed in the part's own
// units (its own turn left out: the slot object turns the picture).
void Collect(const Rig& rig, const PoseByRole& pose, const Part& part, Vector2 at, float degrees,
             std::vector<Placed>& out, int depth) {
    out.push_back({&part, at, degrees});
    // Ends the walk if parts name each other as parents in a ring. A part at depth 17 is still
    // placed, but its children are not visited.
    if (depth > 16) return;
    for (const Part& child : rig.parts) {
        // Skipping a child also drops everything that rides on it, because the walk never goes
        // below it.
        if (child.parent != part.role || IsLoose(rig, child.role)) continue;
        const PartPose* pp = Change(pose, child.role);
        if (!Shown(pp)) continue;
        Vector2 offset = child.offset + (pp ? pp->shift : Vector2{});
        // The offset is turned by the parent's angle: (1, 0) under a parent at 90 degrees lands at
        // (0, 1). Angles add up along the chain, but a parent's scale is not passed on.
        Collect(rig, pose, child, at + Turn(offset, degrees), degrees + (pp ? pp->degrees : 0), out,
                depth + 1);
    }
}

Sprite Compose(const Rig& rig, std::string_view role) {
    Sprite whole(std::string(rig.name) + "." + std::string(role));
    const Part* part = rig.FindPart(role);
    if (!part) return whole;
    const PoseByRole pose = PosesOf(ShownPose(rig));
    std::vector<Placed> placed;
    Collect(rig, pose, *part, {}, 0, placed, 0);
    // The sort is stable, so parts of equal order keep the walk's order, with a parent before its
    // children.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.part->order < b.part->order;
    });
    for (const Placed& p : placed) {
        // The picked part ignores its own pose change, including its scale and replacement sprite.
        // Only its riders use theirs.
        const PartPose* pp = p.part == part ? nullptr : Change(pose, p.part->role);
        std::string_view sprite = pp && !pp->sprite.empty() ? pp->sprite : p.part->sprite;
        Vector2 scale = pp ? pp->scale : Vector2{1, 1};
        whole.Append(Get(sprite), p.at, p.degrees, scale);
    }
    return whole;
}

std::string Key(const Rig& rig, std::string_view role) {
    return std::string(rig.name) + "/" + std::string(role);
}

}  // namespace

const Pose* ShownPose(const Rig& rig) {
    return rig.poses.empty() ? nullptr : &rig.poses.front();
}

const Sprite& LoosePartPicture(const Rig& rig, std::string_view role) {
    static std::map<std::string, Sprite> pictures;
    // try_emplace makes an empty entry only for a new key, and just that one is filled. Map
    // entries stay put when others are added, so returned references remain valid.
    auto [it, fresh] = pictures.try_emplace(Key(rig, role));
    if (fresh) it->second = Compose(rig, role);
    return it->second;
}

const Sprite& LoosePartShadow(const Rig& rig, std::string_view role) {
    static std::map<std::string, Sprite> shadows;
    auto [it, fresh] = shadows.try_emplace(Key(rig, role));
    if (fresh)
        it->second = Silhouette(LoosePartPicture(rig, role), kSlotShadow,
                                std::string(rig.name) + "." + std::string(role) + ".Slot");
    return it->second;
}

const Sprite& VehiclePicture(const Rig& rig) {
    static std::map<std::string, Sprite> pictures;
    auto [it, fresh] = pictures.try_emplace(std::string(rig.name));
    if (fresh) it->second = Assemble(rig, ShownPose(rig));
    return it->second;
}

Sprite Silhouette(const Sprite& sprite, engine::Color color, std::string name) {
    Sprite flat(std::move(name));
    const engine::Mesh& mesh = sprite.Tessellate();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vector2 a = mesh.vertices[mesh.indices[i]].pos;
        Vector2 b = mesh.vertices[mesh.indices[i + 1]].pos;
        Vector2 c = mesh.vertices[mesh.indices[i + 2]].pos;
        // This is twice the triangle's area: corners (0, 0), (1, 0) and (0, 1) give 1. Slivers
        // near zero add nothing visible and are left out.
        float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        if (area < 1e-7f) continue;
        flat.Polygon({a, b, c}, color);
    }
    return flat;
}

}  // namespace art
