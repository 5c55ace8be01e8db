/*
 * Exercises the scene-building calls from the outside: a builder lambda spawns objects, and the
 * test then looks at what the runtime made of them. The fixture gives a runtime two sprites, one
 * clip and a plain "Start" scene; each test registers its own scene, loads it by name and inspects
 * live objects through GameObject::Find, the captured console, simulated presses or screen
 * rectangles. Broken builders come from a table and must leave the running scene alone and print a
 * single line. The valid scenes check path lookup, button and press callbacks, and the layout
 * arithmetic.
 */
#include "engine/scene_kit.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scripted_player.h"
#include "engine/sprite_catalog.h"

using namespace engine;

namespace {

// A runtime with a two-sprite art library, one clip, a camera scene to start in, and
// whatever scenes a test registers.
class SceneKitTest : public ::testing::Test {
  protected:
    // Both registrations must come before a scene that uses them is loaded, because names are
    // resolved while the builder runs. The sprite lookup hands out pointers into the sprites
    // vector, so that vector must not be resized or reassigned once a scene holds such a pointer.
    SceneKitTest() {
        rt.Subsystem<SpriteCatalog>().SetLookup([this](std::string_view name) -> const Sprite* {
            for (const Sprite& s : sprites)
                if (s.name() == name) return &s;
            // Null means the name is unknown; for "Sqare" the builder turns it into the "no sprite
            // named" line.
            return nullptr;
        });
        AudioClip blip;
        // The one clip registered here, so "Blop" and "MeterSound" in the table below are sure
        // misses.
        blip.name = "Blip";
        blip.samples = std::make_shared<std::vector<float>>(441, 0.f);
        rt.Subsystem<AudioSystem>().RegisterClip(blip);
        rt.RegisterScene("Start", [](Scene& s) { Camera(s); });
    }

    static void Camera(Scene& s) {
        // The engine:: qualifier is needed: inside this class the plain name Camera finds the
        // static helper, which hides the component type.
        s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<engine::Camera>();
    }

    // Static calls such as GameObject::Find and SceneManager::LoadScene act on this runtime
    // without being handed it.
    Runtime rt;
    // Filled by a lambda called on the spot. Each shape call is chained onto the reference that
    // emplace_back returns and is finished before the next emplace_back, which may move the
    // elements and would invalidate that reference.
    std::vector<Sprite> sprites = [] {
        std::vector<Sprite> out;
        out.emplace_back("Square").RoundedRect({0, 0}, {2, 2}, 0.2f, Color::white());
        out.emplace_back("Dot").Circle({0, 0}, 0.5f, Color::white());
        return out;
    }();
    // Declared last, so it is constructed after the runtime and stops capturing before the runtime
    // is torn down.
    LogCapture console;
};

// Counts its own wake-ups, so a test sees whether a half-built scene ever came alive.
class Waker : public Component {
  public:
    // Shared by all instances and carried over from one test case to the next, so a test has to
    // zero it before the load it wants to measure.
    static inline int awake = 0;
    void Awake() override { ++awake; }
};

// One row of the failure table: the case name, a builder with one mistake in it, and the reason
// expected on the console.
struct BadBuild {
    const char* what;
    SceneBuilder builder;
    const char* line;  // what the console line must say after the scene's name
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// raw bytes of the struct. It has to stay in the same namespace as BadBuild.
void PrintTo(const BadBuild& b, std::ostream* os) {
    *os << b.what;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class BadBuildTest : public SceneKitTest, public ::testing::WithParamInterface<BadBuild> {};

// Loads a good scene, then asks for the broken one through the ordinary queued call, so the build
// fails inside Step as it would in a running game. The checks then cover the old scene, leftovers
// of the new one, wake-ups and the console.
TEST_P(BadBuildTest, FailsWithOneLineAndKeepsTheSceneThatWasThere) {
    ASSERT_TRUE(rt.LoadSceneImmediate("Start"));
    rt.Step();
    rt.RegisterScene("Broken", GetParam().builder);
    // Wake-ups and console lines from earlier cases or from loading "Start" must not count towards
    // the checks below.
    Waker::awake = 0;
    console.Clear();

    SceneManager::LoadScene("Broken");
    rt.Step();

    EXPECT_EQ(rt.activeScene()->name(), "Start");
    EXPECT_TRUE(GameObject::Find("Main Camera")) << "the scene the game was in stays whole";
    // Every row spawns an object called "Pump", so this one lookup serves the whole table.
    EXPECT_FALSE(GameObject::Find("Pump")) << "nothing of the broken scene is left";
    EXPECT_EQ(Waker::awake, 0) << "no component of the broken scene woke up";
    // Exactly one line: a builder mistake must not set off follow-up messages. This is an ASSERT
    // because the text check below means little if the count is off.
    ASSERT_EQ(console.lines().size(), 1u) << console.Joined();
    EXPECT_NE(console.Joined().find(std::string("scene \"Broken\" not built: ") + GetParam().line),
              std::string::npos)
        << console.Joined();
}

INSTANTIATE_TEST_SUITE_P(
    Kit, BadBuildTest,
    ::testing::Values(BadBuild{"UnknownSprite",
                               [](Scene& s) {
                                   s.Spawn("Pump").Add<Waker>();
                                   // "Pump" is already complete with its Waker when this second
                                   // object fails, which shows that objects built before the
                                   // mistake are dropped too.
                                   s.Spawn("Pump2").Sprite("Sqare", SortingLayer::Props);
                               },
                               "object \"Pump2\": no sprite named \"Sqare\""},
                      BadBuild{"UnknownClip",
                               [](Scene& s) {
                                   auto pump = s.Spawn("Pump");
                                   pump.Add<Waker>();
                                   // The mistake sits on a child, so the expected line must give
                                   // the path from the root, "Pump/PumpSound", and not just the
                                   // object's own name.
                                   pump.Child("PumpSound").Sound("Blop");
                               },
                               "object \"Pump/PumpSound\": no sound clip named \"Blop\""},
                      BadBuild{"UnknownClipAsAField",
                               [](Scene& s) {
                                   auto pump = s.Spawn("Pump");
                                   // Here the clip is only looked up and the result thrown away.
                                   // The lookup by itself must fail the build and name the object
                                   // it was made on.
                                   pump.Add<Waker>();
                                   (void)pump.Clip("MeterSound");
                               },
                               "object \"Pump\": no sound clip named \"MeterSound\""},
                      BadBuild{"TwoObjectsOnePath",
                               [](Scene& s) {
                                   auto canvas = s.Spawn("Canvas");
                                   canvas.Child("Pump").Add<Waker>();
                                   // Both children are active and share the path "Canvas/Pump", so
                                   // a lookup by path could not tell them apart. The hidden "Lock"
                                   // in the next test shows the case that is allowed.
                                   canvas.Child("Pump");
                               },
                               "two active objects have the path \"Canvas/Pump\""},
                      BadBuild{
                          "ButtonWithoutImage",
                          [](Scene& s) { SpawnCanvas(s, "Canvas").Child("Pump").Button([] {}); },
                          "object \"Canvas/Pump\": needs an image before a button"},
                      BadBuild{"BuilderThrows",
                               [](Scene& s) {
                                   s.Spawn("Pump").Add<Waker>();
                                   // A plain C++ exception fails the build in the same way. Its
                                   // what() text follows "not built: " directly, with no object
                                   // path in front.
                                   throw std::runtime_error("the pump has no nozzle");
                               },
                               "the pump has no nozzle"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SceneKitTest, SameNamesAreFineUnderDifferentParentsOrWhileHidden) {
    rt.RegisterScene("Menu", [](Scene& s) {
        Camera(s);
        auto canvas = SpawnCanvas(s, "Canvas");
        canvas.Child("Hud").Child("Home");
        canvas.Child("LevelPage").Child("Home");
        // Two objects have the path "Canvas/Lock", but only one is active, so the scene still
        // builds.
        canvas.Child("Lock").Active(false);
        canvas.Child("Lock");
    });
    ASSERT_TRUE(rt.LoadSceneImmediate("Menu")) << console.Joined();
    // A path may start below the root: "Hud/Home" finds "Canvas/Hud/Home". The parent's name is
    // what separates the two objects called "Home".
    auto hudHome = GameObject::Find("Hud/Home");
    auto pageHome = GameObject::Find("LevelPage/Home");
    ASSERT_TRUE(hudHome);
    ASSERT_TRUE(pageHome);
    EXPECT_NE(hudHome.get(), pageHome.get());
    EXPECT_EQ(PathOf(*pageHome), "Canvas/LevelPage/Home");
    EXPECT_TRUE(GameObject::Find("Canvas/Hud/Home"));
    EXPECT_FALSE(GameObject::Find("ud/Home")) << "paths match whole names";
    EXPECT_FALSE(GameObject::Find("Menu/Hud/Home")) << "nothing above the root";
}

TEST_F(SceneKitTest, PressControlsReportDownAndUpAndButtonsSkipAGoneTarget) {
    // Gives the button a member function to call and records each call, so a missing or doubled
    // click would show in the list.
    struct Pad : Component {
        std::vector<std::string> said;
        void Up() { said.push_back("up"); }
    };
    // Kept outside the builder so the test can reach the component after the load. The lambda
    // captures these locals by reference, which holds because the builder runs while they are
    // still in scope.
    Ref<Pad> pad;
    std::vector<std::string> presses;
    rt.RegisterScene("Pad", [&](Scene& s) {
        Camera(s);
        pad = s.Spawn("Pad").Add<Pad>();
        auto canvas = SpawnCanvas(s, "Canvas");
        canvas.Child("Right")
            .Anchor({1, 0}, {-150, 120}, {150, 150})
            .Image("Square")
            .Press([&] { presses.push_back("down"); }, [&] { presses.push_back("up"); });
        canvas.Child("Up")
            .Anchor({0, 0}, {150, 120}, {150, 150})
            .Image("Dot")
            .Button(pad, &Pad::Up);
    });
    ASSERT_TRUE(rt.LoadSceneImmediate("Pad")) << console.Joined();
    ScriptedPlayer player(rt);

    ASSERT_TRUE(player.Press(ScriptTarget::Named("Right")));
    // The pointer leaves the control before it is let go, and "up" must still arrive; otherwise a
    // held control would stay pressed.
    ASSERT_TRUE(player.MoveTo(ScriptTarget::Screen(640, 360), 0.2f));  // lifted elsewhere
    ASSERT_TRUE(player.Release());
    EXPECT_EQ(presses, (std::vector<std::string>{"down", "up"}));

    ASSERT_TRUE(player.Tap(ScriptTarget::Named("Up")));
    EXPECT_EQ(pad->said, std::vector<std::string>{"up"});
    // Only the target goes. The button stays on the canvas and still takes the tap, and the frame
    // in between lets the destruction go through first.
    Destroy(pad->gameObject());
    player.Frame();
    ASSERT_TRUE(player.Tap(ScriptTarget::Named("Up")));
    EXPECT_TRUE(console.lines().empty()) << "a click for a gone target is skipped quietly:\n"
                                         << console.Joined();
}

TEST_F(SceneKitTest, UiRectsAreWhereTheBuilderSaid) {
    rt.RegisterScene("Bar", [](Scene& s) {
        Camera(s);
        // Anchor {0.5, 1} on a 1280x720 screen is the point (640, 720); the offset of -60 moves
        // the centre down to (640, 660).
        auto frame = SpawnCanvas(s, "Canvas").Child("Frame").Anchor({0.5f, 1}, {0, -60}, {400, 40});
        // Spans a share of the parent on each axis: 0.9 - 0.1 of 400 is 320 wide, 0.8 - 0.2 of 40
        // is 24 high.
        frame.Child("Fill").Anchors({0.1f, 0.2f}, {0.9f, 0.8f});
        // Fills the parent less 4 on each side: 400 - 8 is 392 wide, 40 - 8 is 32 high.
        frame.Child("Shade").Stretch({4, 4}, {4, 4});
    });
    ASSERT_TRUE(rt.LoadSceneImmediate("Bar"));
    // Dereferences the lookup without a check, so each name passed in must exist in the loaded
    // scene.
    auto bounds = [](const char* name) {
        return UIGeometryOf(*GameObject::Find(name))->ScreenBounds();
    };
    Rect frame = bounds("Frame"), fill = bounds("Fill"), shade = bounds("Shade");
    // 1280x720 headless screen, y up: the frame's centre 60 below the top edge.
    EXPECT_NEAR(frame.center().x, 640, 0.5f);
    EXPECT_NEAR(frame.center().y, 660, 0.5f);
    EXPECT_NEAR(fill.width, 320, 0.5f);
    EXPECT_NEAR(fill.height, 24, 0.5f);
    EXPECT_NEAR(shade.width, 392, 0.5f);
    EXPECT_NEAR(shade.height, 32, 0.5f);
}

}  // namespace
