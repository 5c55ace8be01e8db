/*
 * Tests the orthographic camera's mapping between screen, viewport and world, the choice of the
 * main camera, and where a ray meets a plane. View sizes and planes come from tables, and the
 * cameras are made by one helper. The screen size lives in the input system, so a view case sets
 * it before it creates and queries its camera; the other tests rely on the default 1280x720. Rays
 * from the camera feed the plane helper, which falls back to the ray's origin when there is no
 * hit.
 */
#include "engine/camera.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/scene.h"

using namespace engine;

namespace {

// what names the mapping under test, since several checks in one test share this helper and would
// otherwise fail alike.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Makes an object with the given tag and one camera on it. size is half the visible height in
// world units: 5 shows 10 units from bottom to top.
Ref<Camera> SpawnCamera(Vector3 at, float size, const std::string& tag = "MainCamera") {
    auto go = GameObject::Create("Main Camera");
    go->tag = tag;
    go->transformRef().SetPosition(at);
    auto cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
}

struct ViewCase {
    int width, height;
    // The top-right corner lies size above the camera and size * width / height to its right. For
    // 1024x768 at 4.3 that is 4.3 up and 4.3 * 4 / 3, about 5.73, to the right.
    float size;
    Vector3 cameraAt;
    Vector3 topRightWorld;  // what the top-right screen corner shows (z: camera z)
};
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.width << 'x' << c.height << " size " << c.size;
}

class CameraView : public testing::TestWithParam<ViewCase> {};

TEST_P(CameraView, ScreenAndWorldMapBothWays) {
    const ViewCase& c = GetParam();
    Runtime rt;
    rt.Subsystem<InputSystem>().SetScreenSize(c.width, c.height);
    auto cam = SpawnCamera(c.cameraAt, c.size);
    // Width over height in float; an integer division would turn 1280 / 720 into 1.
    EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(c.width) / static_cast<float>(c.height));

    auto w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    ExpectNear(cam->ScreenToWorldPoint({w, h, 0}), c.topRightWorld, "top-right corner");
    ExpectNear(cam->ScreenToWorldPoint({w / 2, h / 2, 0}), c.cameraAt, "centre");
    // The screen z is a distance in front of the camera, as for any orthographic camera.
    EXPECT_FLOAT_EQ(cam->ScreenToWorldPoint({0, 0, 10}).z, c.cameraAt.z + 10);
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 0}), c.topRightWorld, "viewport corner");

    // Goes to the world and back for a corner, an inner point and an edge point. The z of 10 has
    // to survive too, as the depth in front of the camera.
    for (Vector3 screen :
         {Vector3{0, 0, 10}, Vector3{w * 0.25f, h * 0.8f, 10}, Vector3{w, h * 0.5f, 10}}) {
        Vector3 world = cam->ScreenToWorldPoint(screen);
        ExpectNear(cam->WorldToScreenPoint(world), screen, "round trip");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraView,
    testing::Values(
        // 16:9 at the default size: 10 units tall, 17.78 wide.
        ViewCase{1280, 720, 5, {0, 0, -10}, {5 * 16.f / 9, 5, -10}},
        // A 4:3 tablet, zoomed in to 4.3 and moved with a followed truck.
        ViewCase{1024, 768, 4.3f, {12.5f, -1, -10}, {12.5f + 4.3f * 4 / 3, -1 + 4.3f, -10}}));

TEST(Camera, RayStartsOnTheCameraPlaneAndLooksForward) {
    Runtime rt;
    auto cam = SpawnCamera({2, 1, -10}, 5);
    // The pixel (640, 360) is the middle of the default 1280x720 screen, so the ray starts at the
    // camera's own position.
    Ray ray = cam->ScreenPointToRay({640, 360});
    ExpectNear(ray.origin, {2, 1, -10}, "origin");
    ExpectNear(ray.direction, {0, 0, 1}, "direction");
    // Through the ground plane the ray lands where the finger is.
    Vector3 p =
        PointOnPlaneOrOrigin(Plane({0, 0, -1}, Vector3{}), cam->ScreenPointToRay({1280, 720}));
    // The corner pixel is 5 * 16 / 9 right of the camera and 5 above it, so from (2, 1) the ray
    // lands at about (10.89, 6) on z = 0.
    ExpectNear(p, {2 + 5 * 16.f / 9, 6, 0}, "on the ground plane");
}

TEST(Camera, MainPrefersAnEnabledMainCameraOnAnActiveObject) {
    Runtime rt;
    EXPECT_FALSE(Camera::main());
    auto plain = SpawnCamera({}, 5, "Untagged");
    EXPECT_EQ(Camera::main(), plain) << "with no tagged camera, the first one";
    // These two carry the main tag, but one has a disabled component and the other an inactive
    // object. Neither may be chosen, so the untagged camera stays the answer until a usable tagged
    // one appears.
    auto off = SpawnCamera({}, 5);
    off->SetEnabled(false);
    auto hidden = SpawnCamera({}, 5);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    auto tagged = SpawnCamera({}, 5);
    EXPECT_EQ(Camera::main(), tagged);
}

struct PlaneCase {
    const char* name;
    Vector3 normal, point;  // the plane
    Ray ray;
    bool hits;
    // Signed distance along the ray to the plane. It is written on a miss too: 0 for a parallel
    // ray, negative when the plane lies behind the origin.
    float enter;
    Vector3 landing;  // PointOnPlaneOrOrigin
};
void PrintTo(const PlaneCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaneRaycast : public testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneRaycast, MeetsOrFallsBackToTheOrigin) {
    const PlaneCase& c = GetParam();
    Plane plane(c.normal, c.point);
    // Starts at a value that differs from the 0 expected for a parallel ray, so a Raycast that
    // left enter untouched would be noticed.
    float enter = -1;
    EXPECT_EQ(plane.Raycast(c.ray, enter), c.hits);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
    ExpectNear(PointOnPlaneOrOrigin(plane, c.ray), c.landing, c.name);
}

// The rays start at z = -10 and run towards +z. A plane at z = 0 is met after 10 and one at z = 2
// after 12, whichever way the normal points. A plane at z = -20 gives -10, which counts as a miss,
// and like the parallel cases it lands on the ray's origin (3, 4, -10).
INSTANTIATE_TEST_SUITE_P(
    Camera, PlaneRaycast,
    testing::Values(
        PlaneCase{"GroundFacingTheCamera",
                  {0, 0, -1},
                  {0, 0, 0},
                  {{3, 4, -10}, {0, 0, 1}},
                  true,
                  10,
                  {3, 4, 0}},
        PlaneCase{"GroundFacingAway",
                  {0, 0, 1},
                  {0, 0, 2},
                  {{3, 4, -10}, {0, 0, 1}},
                  true,
                  12,
                  {3, 4, 2}},
        PlaneCase{
            "Parallel", {1, 0, 0}, {0, 0, 0}, {{3, 4, -10}, {0, 0, 1}}, false, 0, {3, 4, -10}},
        // A drag plane nobody set has a zero normal: every ray runs "parallel" to it.
        PlaneCase{"Unset", {0, 0, 0}, {0, 0, 0}, {{3, 4, -10}, {0, 0, 1}}, false, 0, {3, 4, -10}},
        PlaneCase{
            "Behind", {0, 0, -1}, {0, 0, -20}, {{3, 4, -10}, {0, 0, 1}}, false, -10, {3, 4, -10}}),
    [](const testing::TestParamInfo<PlaneCase>& info) { return info.param.name; });

}  // namespace
