/*
 * Turns a rig description into scene objects. SpawnMachine finds the rig by name, builds its parts
 * parent first and returns them paired with their roles; the lookups then search that list by
 * exact role or by prefix. An exact name that cannot be found ends in root.Fail with a message
 * naming the rig.
 */
#include "game/machines/machine_rig.h"

#include <functional>

#include "game/machines/four_wheeler.h"

using namespace engine;

namespace {
// A MachineObjects may still have a null rig, so the failure messages print "?" instead of reading
// through it.
std::string RigName(const art::Rig* rig) {
    return rig ? std::string(rig->name) : std::string("?");
}
}  // namespace

ObjectBuilder MachineObjects::Part(std::string_view role) const {
    for (const auto& [name, object] : parts)
        if (name == role) return object;
    // There is no object to return past this point, so Fail must not come back.
    root.Fail("the machine \"" + RigName(rig) + "\" has no part \"" + std::string(role) + "\"");
}

// No match gives an empty list, not a failure, so RigWheeler also accepts a machine that lacks one
// of the kinds of parts.
std::vector<Ref<Transform>> MachineObjects::PartsStartingWith(std::string_view prefix) const {
    std::vector<Ref<Transform>> out;
    for (const auto& [name, object] : parts)
        if (std::string_view(name).substr(0, prefix.size()) == prefix) out.push_back(object);
    return out;
}

Vector2 MachineObjects::Anchor(std::string_view anchorName) const {
    const art::Anchor* anchor = rig ? rig->FindAnchor(anchorName) : nullptr;
    if (!anchor)
        root.Fail("the machine \"" + RigName(rig) + "\" has no anchor \"" +
                  std::string(anchorName) + "\"");
    return art::AnchorOnMachine(*rig, *anchor);
}

MachineObjects SpawnMachine(ObjectBuilder root, std::string_view rigName, SortingLayer layer) {
    MachineObjects machine{root, nullptr, {}};
    for (const art::Rig& r : art::AllRigs())
        if (r.name == rigName) machine.rig = &r;
    if (!machine.rig) root.Fail("no machine rig named \"" + std::string(rigName) + "\"");
    const art::Rig& rig = *machine.rig;
    std::vector<std::pair<std::string, ObjectBuilder>> built;
    // Parents before children, whatever order the rig lists them in.
    std::function<ObjectBuilder(const art::Part&, int)> build = [&](const art::Part& part,
                                                                    int depth) {
        // A part may already exist because one of its children was listed first; reusing it keeps
        // one object per role.
        for (const auto& [name, object] : built)
            if (name == part.role) return object;
        ObjectBuilder parent = root;
        if (!part.parent.empty()) {
            const art::Part* p = rig.FindPart(part.parent);
            // Parents that form a loop would recurse forever. In a rig of 3 parts a sound chain
            // reaches depth 2 at most, so a depth above 3 proves a loop.
            if (!p || depth > static_cast<int>(rig.parts.size()))
                root.Fail("the part \"" + std::string(part.role) + "\" of \"" + RigName(&rig) +
                          "\" hangs on a missing part");
            parent = build(*p, depth + 1);
        }
        ObjectBuilder object = parent.Child(std::string(part.role))
                                   .At(part.offset.x, part.offset.y)
                                   .Sprite(part.sprite, layer, part.order);
        built.emplace_back(std::string(part.role), object);
        return object;
    };
    for (const art::Part& part : rig.parts) build(part, 0);
    // `built` is in creation order, which may differ from the rig's, and PartsStartingWith hands
    // parts out in the order stored here.
    for (const art::Part& part : rig.parts)  // the rig's own order
        for (const auto& entry : built)
            if (entry.first == part.role) machine.parts.push_back(entry);
    return machine;
}

void RigWheeler(FourWheeler& wheeler, const MachineObjects& machine) {
    wheeler.Wheels = machine.PartsStartingWith("Wheels");
    wheeler.MovingParts = machine.PartsStartingWith("MovingParts");
    wheeler.ScalingParts = machine.PartsStartingWith("ScalingParts");
    wheeler.RotationParts = machine.PartsStartingWith("RotationParts");
}
