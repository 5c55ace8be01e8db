// The event hub across scenes: who hears a raise, in which order, and what is kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "game/core/event_manager.h"
#include "tests/game/core/core_fixture.h"

using namespace engine;
using coretest::Journal;

namespace {

// Subscribes to OnLoadingComplete on its first frame, as the scene managers do: bound to
// itself, or (like the main menu's reaction) bound to nothing.
class Subscriber : public Component {
  public:
    Journal* journal = nullptr;
    std::string label;
    bool global = false;

    void Start() override {
        auto note = [j = journal, l = label] { j->push_back(l); };
        if (global)
            EventManager::Instance->OnLoadingComplete.AddListener(note);
        else
            EventManager::Instance->OnLoadingComplete.AddListener(this, note);
    }
};

class EventHubTest : public coretest::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        StartRuntime();
        rt().RegisterScene("Splash", [](Scene& s) { s.Spawn("EventManager").Add<EventManager>(); });
        rt().RegisterScene("MainMenu", [this](Scene& s) {
            AddSubscriber(s, "menu global", true);
            AddSubscriber(s, "menu", false);
        });
        rt().RegisterScene("Level1", [this](Scene& s) {
            AddSubscriber(s, "Level1Manager", false);
            AddSubscriber(s, "VehicleController", false);
            s.Spawn("EventManager").Add<EventManager>();  // a copy placed in a later scene
        });
        rt().LoadSceneImmediate("Splash");
        rt().Step();
        hub = EventManager::Instance.get();
        ASSERT_NE(hub, nullptr);
    }

    void AddSubscriber(Scene& s, const std::string& label, bool global) {
        s.Spawn(label).With<Subscriber>([&](Subscriber& c) {
            c.journal = &journal;
            c.label = label;
            c.global = global;
        });
    }

    EventManager* hub = nullptr;
};

TEST_F(EventHubTest, AWorkSceneHearsTheMenusGlobalListenerThenItsOwnInSubscriptionOrder) {
    GoTo("MainMenu");
    GoTo("MainMenu");  // the menu shown twice: its global listener is subscribed twice
    GoTo("Level1");
    journal.clear();
    LogCapture log;
    EventManager::Instance->OnLoadingComplete.Invoke();
    EXPECT_EQ(journal,
              (Journal{"menu global", "menu global", "Level1Manager", "VehicleController"}));
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
}

int plainCalls = 0;
void PlainListener() {
    ++plainCalls;
}

// The menu's banner and native-ad reactions are plain functions subscribed on every start of
// the menu: the run keeps one of each, however often the child comes back.
TEST_F(EventHubTest, APlainFunctionSubscribedOnEveryMenuStartIsHeardOnce) {
    rt().RegisterScene("Menu", [](Scene&) {
        EventManager::Instance->OnLoadingComplete.AddListener(PlainListener);
    });
    for (int visit = 0; visit < 3; ++visit) GoTo("Menu");
    plainCalls = 0;
    hub->OnLoadingComplete.Invoke();
    EXPECT_EQ(plainCalls, 1);
    EXPECT_EQ(hub->LiveListenerCounts().unbound, 1u);
}

TEST_F(EventHubTest, ACopyOfTheHubInALaterSceneRemovesOnlyItself) {
    GoTo("Level1");
    EXPECT_EQ(EventManager::Instance.get(), hub);
    auto copy = rt().activeScene()->FindObject("EventManager");
    ASSERT_TRUE(copy) << "the copy's object stays";
    EXPECT_FALSE(copy->GetComponent<EventManager>()) << "without its component";
    EXPECT_TRUE(hub->gameObject()->GetComponent<EventManager>());
}

TEST_F(EventHubTest, ANestedRaiseCompletesBeforeTheOuterRaiseGoesOn) {
    hub->OnItemAssemble.AddListener([&](int id) {
        journal.push_back("assemble " + std::to_string(id));
        hub->OnTruckAssemblyCompleted.Invoke();
        journal.push_back("assemble done");
    });
    hub->OnItemAssemble.AddListener([&](int) { journal.push_back("second"); });
    hub->OnTruckAssemblyCompleted.AddListener([&] { journal.push_back("truck complete"); });
    hub->OnItemAssemble.Invoke(7);
    EXPECT_EQ(journal, (Journal{"assemble 7", "truck complete", "assemble done", "second"}));
}

TEST_F(EventHubTest, ListenersThatChangeTheEventWhileItIsRaised) {
    struct Case {
        const char* name;
        std::function<void(EventManager::VoidEvent&, Journal&)> firstListener;
        Journal firstRaise, secondRaise;
    };
    const Case cases[] = {
        {"adds a listener: it waits for the next raise",
         [](EventManager::VoidEvent& e, Journal& j) {
             j.push_back("a");
             e.AddListener([&j] { j.push_back("late"); });
         },
         {"a", "b"},
         {"a", "b", "a", "b", "late"}},
        {"clears the event: nothing after it runs",
         [](EventManager::VoidEvent& e, Journal& j) {
             j.push_back("a");
             e.RemoveAllListeners();
         },
         {"a"},
         {"a"}},
        {"throws: logged, the next listener still runs",
         [](EventManager::VoidEvent&, Journal& j) {
             j.push_back("a");
             throw std::runtime_error("crane lost its target");
         },
         {"a", "b"},
         {"a", "b", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventManager::VoidEvent event;
        Journal j;
        event.AddListener([&] { c.firstListener(event, j); });
        event.AddListener([&] { j.push_back("b"); });
        LogCapture log;
        event.Invoke();
        EXPECT_EQ(j, c.firstRaise);
        event.Invoke();
        EXPECT_EQ(j, c.secondRaise);
        if (std::string(c.name).starts_with("throws")) {
            EXPECT_EQ(log.Count("crane lost its target"), 2) << log.Joined();
        } else {
            EXPECT_TRUE(log.lines().empty()) << log.Joined();
        }
    }
}

// The listeners of scene components that are gone must not pile up over a long play, also
// on an event that has subscribers but no raiser.
TEST_F(EventHubTest, DeadListenersArePrunedOverManySceneLoads) {
    rt().RegisterScene("Menu", [](Scene& s) {
        auto c = s.Spawn("LevelSelection").Add<Component>();
        EventManager::Instance->OnRewardedVideoCompleted.AddListener(c.get(), [] {});
        EventManager::Instance->OnLoadingComplete.AddListener(c.get(), [] {});
    });
    for (int visit = 0; visit < 300; ++visit) {
        GoTo("Menu");
        hub->OnLoadingComplete.Invoke();
    }
    EXPECT_LE(hub->OnRewardedVideoCompleted.storedListenerCount(), 40u);
    EXPECT_LE(hub->OnLoadingComplete.storedListenerCount(), 2u);
}

// What a soak run reads on the hub: the listeners that would run, bound to a live component
// or bound to nothing, across all the events (dead ones not yet pruned left out).
TEST_F(EventHubTest, TheLiveListenerCountsLeaveOutTheGoneComponents) {
    GoTo("MainMenu");
    GoTo("Level1");
    hub->OnItemAssemble.AddListener([](int) {});
    auto counts = hub->LiveListenerCounts();
    EXPECT_EQ(counts.bound, 2u) << "Level1Manager and VehicleController";
    EXPECT_EQ(counts.unbound, 2u) << "the menu's global one and OnItemAssemble's";
    GoTo("MainMenu");
    counts = hub->LiveListenerCounts();
    EXPECT_EQ(counts.bound, 1u) << "the menu's own";
    EXPECT_EQ(counts.unbound, 3u) << "one more copy of the menu's global one";
    EXPECT_GT(hub->OnLoadingComplete.storedListenerCount(), 4u) << "the dead are still stored";
}

}  // namespace
