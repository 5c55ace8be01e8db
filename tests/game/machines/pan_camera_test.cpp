// The vertical camera slide held by two on-screen controls.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "game/machines/pan_camera_up_down.h"
#include "tests/game/machines/machines_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

class PanCameraTest : public MachinesTest {
  protected:
    void SetUp() override {
        MachinesTest::SetUp();
        Open("HouseConstruction");
        pan = camera->gameObject()->AddComponent<PanCameraUpDown>();
        pan->MaxY = 6;
        pan->MinY = -3;
    }
    float Y() const { return camera->localPosition().y; }
    Ref<PanCameraUpDown> pan;
};

TEST_F(PanCameraTest, HoldingSlidesLinearlyOverThreeSecondsAndLettingGoLeavesItThere) {
    pan->MoveUp();
    EXPECT_TRUE(Playing("ButtonClick"));
    rt().StepSeconds(1.5f);
    EXPECT_NEAR(Y(), 3, 0.01f);
    pan->Stop();
    rt().StepSeconds(1);
    EXPECT_NEAR(Y(), 3, 0.01f) << "stays where it was let go";
    EXPECT_FALSE(pan->Move.IsActive());

    // Down from there, still over three seconds, and a press up mid-way replaces it.
    pan->MoveDown();
    rt().StepSeconds(1.5f);
    EXPECT_NEAR(Y(), 0, 0.01f);
    pan->MoveUp();
    rt().StepSeconds(3.5f);
    EXPECT_FLOAT_EQ(Y(), 6);
    EXPECT_EQ(camera->localPosition().z, -10.f);
    EXPECT_EQ(camera->localPosition().x, 0.f);
    pan->Stop();  // nothing running: nothing happens
    EXPECT_FLOAT_EQ(Y(), 6);
}

}  // namespace
}  // namespace machinestest
