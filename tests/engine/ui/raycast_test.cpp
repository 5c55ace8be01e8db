/*
 * Checks what lies under a screen point: the order of hits and the conditions that let an element
 * be hit at all. RaycastAll is asked directly through NamesAt, front hit first, while
 * IsPointerOverGameObject answers for the pointer's current position. The target cases therefore
 * send a mouse move and step a frame before both answers are compared. The remaining tests change
 * order, rotation or scale and ask again without a step, so raycasts must see the scene as it
 * stands.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/ui_world.h"

using namespace engine;
using namespace uitest;

namespace {

// Needs a live event system, so a canvas is spawned before the first call in each test. An empty
// result means nothing was hit.
std::vector<std::string> NamesAt(Vector2 p) {
    std::vector<std::string> names;
    for (const RaycastResult& r : EventSystem::current()->RaycastAll(p))
        names.push_back(r.gameObject->name());
    return names;
}

const Vector2 kCentre{640, 360};

TEST(UiRaycast, LaterSiblingsAndChildrenAreHitFirst) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto a = SpawnPanel("A", canvas, {600, 400});
    SpawnPanel("B", a, {100, 100});  // A's child
    auto c = SpawnPanel("C", canvas, {300, 300});
    EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"C", "B", "A"}));
    // At x 840 the point is outside B, which ends at 690, and C, which ends at 790, but inside A,
    // which ends at 940.
    EXPECT_EQ(NamesAt({640 + 200, 360}), (std::vector<std::string>{"A"}));

    // Moving C to the front of the sibling list puts it behind A and everything inside A; the
    // order within A does not change.
    c->transformRef().SetAsFirstSibling();
    EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"B", "A", "C"}));
}

TEST(UiRaycast, HigherCanvasOrderIsOnTop) {
    Runtime rt;
    // Created before the other canvas and still on top, so the sorting order decides and not the
    // order of creation. Its panel has zero alpha and is hit all the same.
    auto overlay = SpawnCanvas("Overlay", 5);
    SpawnPanel("Veil", overlay, {1280, 720}, {}, 0);
    auto base = SpawnCanvas("Base", 0);
    SpawnPanel("Menu", base, {200, 200});
    EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"Veil", "Menu"}));
    overlay->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(NamesAt(kCentre), (std::vector<std::string>{"Menu", "Veil"}));
}

struct TargetCase {
    const char* name;
    // Changes the element and finishes with MouseAtCentre, because the second check depends on
    // where the pointer is.
    std::function<void(GameObject& element)> setup;
    bool hit;
};
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class RaycastTargets : public testing::TestWithParam<TargetCase> {};

// A 200x200 element over the centre of the screen, changed by the case.
TEST_P(RaycastTargets, DecideWhatIsUnderThePointer) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto e = SpawnElement("E", canvas, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 200}, {}});
    GetParam().setup(*e);
    EXPECT_EQ(!NamesAt(kCentre).empty(), GetParam().hit);
    EXPECT_EQ(EventSystem::current()->IsPointerOverGameObject(), GetParam().hit)
        << "the mouse rests at the centre";
}

// Uses Runtime::Current(), so it can be called from the case lambdas, which are given only the
// element. The move is only queued by PushMouse; the step lets the input be processed.
void MouseAtCentre() {
    Runtime::Current().Subsystem<InputSystem>().PushMouse(RawPointerEvent::Kind::Move, kCentre);
    Runtime::Current().Step();
}

INSTANTIATE_TEST_SUITE_P(
    Ui, RaycastTargets,
    testing::Values(
        TargetCase{"OpaqueImage",
                   [](GameObject& e) {
                       e.AddComponent<Image>();
                       MouseAtCentre();
                   },
                   true},
        TargetCase{"FullyTransparentImage",
                   [](GameObject& e) {
                       e.AddComponent<Image>()->color = Color::clear();
                       MouseAtCentre();
                   },
                   true},
        TargetCase{"TextTarget",
                   [](GameObject& e) {
                       e.AddComponent<Text>()->text = "Play";
                       MouseAtCentre();
                   },
                   true},
        TargetCase{"NotARaycastTarget",
                   [](GameObject& e) {
                       // The image would be drawn as usual; only this flag takes it out of
                       // raycasts.
                       e.AddComponent<Image>()->raycastTarget = false;
                       MouseAtCentre();
                   },
                   false},
        TargetCase{"NoGraphicAtAll", [](GameObject&) { MouseAtCentre(); }, false},
        TargetCase{"InactiveObject",
                   [](GameObject& e) {
                       e.AddComponent<Image>();
                       e.SetActive(false);
                       MouseAtCentre();
                   },
                   false},
        TargetCase{"DisabledImage",
                   [](GameObject& e) {
                       e.AddComponent<Image>()->SetEnabled(false);
                       MouseAtCentre();
                   },
                   false},
        TargetCase{"InsideACanvasGroupThatLetsPressesThrough",
                   [](GameObject& e) {
                       e.AddComponent<Image>();
                       // The group goes on the canvas object, E's parent, so the case also shows
                       // that the setting reaches down to children.
                       e.transformRef()
                           .parent()
                           ->gameObject()
                           ->AddComponent<CanvasGroup>()
                           ->blocksRaycasts = false;
                       MouseAtCentre();
                   },
                   false},
        TargetCase{"ScrolledOutOfAMask",
                   [](GameObject& e) {
                       e.AddComponent<Image>();
                       auto canvas = e.transformRef().parent()->gameObject();
                       auto window =
                           SpawnElement("Window", canvas, {{0, 0}, {0, 0}, {0, 0}, {300, 300}, {}});
                       window->AddComponent<RectMask2D>();
                       e.transformRef().SetParent(window->transform(), false);
                       // Still centred on the screen, now far outside its window.
                       e.GetComponent<RectTransform>()->SetAnchoredPosition({490, 210});
                       MouseAtCentre();
                   },
                   false},
        TargetCase{"OnADisabledCanvas",
                   [](GameObject& e) {
                       e.AddComponent<Image>();
                       // The image itself stays enabled, so the miss has to come from the canvas
                       // above it.
                       e.transformRef().parent()->gameObject()->GetComponent<Canvas>()->SetEnabled(
                           false);
                       MouseAtCentre();
                   },
                   false}),
    [](const testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

TEST(UiRaycast, TurnedElementsAreHitByTheirOwnShape) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto bar = SpawnPanel("Bar", canvas, {300, 20});
    // The bar spans y 350 to 370, so a point 100 above its centre misses. After the quarter turn
    // it spans y 210 to 510 and x 630 to 650: the same point hits, and one 100 to the right,
    // inside the unturned shape, now misses.
    EXPECT_TRUE(NamesAt({640, 460}).empty());
    bar->transformRef().SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(NamesAt({640, 460}).empty());
    EXPECT_TRUE(NamesAt({740, 360}).empty());
    // Zero scale shrinks the bar to a point with no area, and even its own centre must then give
    // no hit.
    bar->transformRef().SetLocalScale({0, 0, 1});
    EXPECT_TRUE(NamesAt(kCentre).empty());
}

}  // namespace
