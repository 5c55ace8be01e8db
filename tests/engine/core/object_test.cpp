/*
 * Checks how long objects and components live, what their handles do afterwards, and how objects
 * are found and ordered. Destroy only schedules the removal, so the tests step the runtime between
 * that call and the check that something is gone. From then on a Ref tests false and throws when
 * used through the arrow. Lookups that find nothing give an empty Ref and do not throw.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "tests/engine/core/recorder.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {
class Wheel : public Component {};
class Cabin : public Component {};
}  // namespace

TEST(Objects, DestructionIsDeferredToTheEndOfTheFrameThenHandlesDie) {
    Journal j;
    Runtime rt;
    auto truck = GameObject::Create("Truck");
    auto wheel = GameObject::Create("Wheel", truck->transform());
    Recorder::Next(&j, "W");
    auto rec = wheel->AddComponent<Recorder>();
    rt.Step(1);

    Ref<Recorder> seenInUpdate;
    // Gives the killer no journal, so its own entries cannot follow "W.OnDestroy", which has to be
    // the last one below.
    Recorder::Next(nullptr, "");
    auto killer = GameObject::Create("Killer")->AddComponent<Recorder>();
    killer->onUpdate = [&] {
        // In a frame after the truck is gone, the arrow on its handle would throw.
        if (!truck) return;
        Destroy(truck);
        seenInUpdate = truck->GetComponentInChildren<Recorder>();  // still there this frame
    };
    rt.Step(1);
    EXPECT_FALSE(truck);
    EXPECT_FALSE(wheel) << "children go with their parent";
    EXPECT_FALSE(rec);
    EXPECT_TRUE(j.back() == "W.OnDestroy");
    EXPECT_THROW(truck->name(), MissingReferenceException);
    EXPECT_THROW((void)rec->enabled(), MissingReferenceException);
    // Asks the handle itself and not the object behind it, so a dead handle gives null here where
    // the arrow throws.
    EXPECT_EQ(rec.get(), nullptr);
    EXPECT_FALSE(GameObject::Find("Truck"));
}

TEST(Objects, UnsetHandleThrowsAClearError) {
    Ref<GameObject> never;
    try {
        never->SetActive(true);
        // Without this the test would pass if the call simply returned, because the only check
        // sits in the catch block.
        FAIL() << "expected a missing reference";
    } catch (const MissingReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("missing reference"), std::string::npos);
    }
}

TEST(Objects, DestroyingAComponentKeepsTheObject) {
    Runtime rt;
    auto go = GameObject::Create("Truck");
    auto cabin = go->AddComponent<Cabin>();
    Destroy(cabin);
    EXPECT_TRUE(cabin) << "still alive until the end of the frame";
    EXPECT_FALSE(go->GetComponent<Cabin>()) << "but no longer found";
    rt.Step(1);
    EXPECT_FALSE(cabin);
    EXPECT_TRUE(go);
    EXPECT_TRUE(go->transform());
}

TEST(Objects, DelayedDestroyWaitsItsTime) {
    Runtime rt;
    auto go = GameObject::Create("Dust");
    Destroy(go, 0.5f);
    // 0.4 s is short of the 0.5 s delay and 0.4 + 0.2 = 0.6 s is past it; the margin of 0.1 s on
    // either side is several frames wide.
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(go);
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(go);
}

TEST(Objects, ComponentQueriesAndNames) {
    Runtime rt;
    auto truck = GameObject::Create("Truck");
    auto body = GameObject::Create("Body", truck->transform());
    auto front = GameObject::Create("FrontWheel", body->transform());
    auto back = GameObject::Create("BackWheel", body->transform());
    auto w1 = front->AddComponent<Wheel>();
    back->AddComponent<Wheel>();
    truck->AddComponent<Cabin>();

    // FrontWheel was created before BackWheel and so comes first among the children of Body, which
    // makes its wheel the first match.
    EXPECT_EQ(truck->GetComponentInChildren<Wheel>(), w1);
    EXPECT_EQ(truck->GetComponentsInChildren<Wheel>().size(), 2u);
    // Climbs from the wheel over Body, which has no Cabin, to Truck. The plain GetComponent on the
    // next line looks at Truck alone and so misses the wheels below it.
    EXPECT_EQ(front->GetComponentInParent<Cabin>(), truck->GetComponent<Cabin>());
    EXPECT_FALSE(truck->GetComponent<Wheel>());
    EXPECT_EQ(body->transform()->GetChild(1)->name(), "BackWheel");
    // The path starts below the transform it is asked of, with one name for each level, so Truck
    // itself is not in it.
    EXPECT_EQ(truck->transform()->Find("Body/FrontWheel")->gameObject(), front);
    EXPECT_FALSE(truck->transform()->Find("Body/Nothing"));
    EXPECT_EQ(GameObject::Find("BackWheel"), back);

    back->SetActive(false);
    EXPECT_FALSE(GameObject::Find("BackWheel")) << "find sees active objects only";
    // Inactive objects are left out unless true is passed, so one wheel is found here and both on
    // the next line.
    EXPECT_EQ(truck->GetComponentsInChildren<Wheel>().size(), 1u);
    EXPECT_EQ(truck->GetComponentsInChildren<Wheel>(true).size(), 2u);

    LogCapture log;
    // Body has two children, so 5 is out of range: the answer is an empty handle and a log line,
    // not an exception.
    EXPECT_FALSE(body->transform()->GetChild(5));
    EXPECT_TRUE(log.Contains("child index 5 is out of range"));
}

TEST(Objects, SiblingOrder) {
    Runtime rt;
    auto panel = GameObject::Create("Panel");
    auto a = GameObject::Create("A", panel->transform());
    auto b = GameObject::Create("B", panel->transform());
    auto c = GameObject::Create("C", panel->transform());
    // Turns A, B, C into B, C, A.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(panel->transform()->GetChild(0), b->transform());
    EXPECT_EQ(panel->transform()->GetChild(2), a->transform());
    // Turns B, C, A into C, B, A: the others move up to make room.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 0);
}
