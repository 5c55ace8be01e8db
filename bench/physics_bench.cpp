// Cost of one physics step of trigger detection: 200 colliders (boxes and circles, 50 of them
// triggers) that all move and turn a little every step. Ours: moving the transforms plus one
// trigger pass with its Enter/Stay/Exit calls. Box2D: the same shapes as sensors on bodies
// moved with SetTransform, plus one b2World::Step with a contact listener. Solid-solid pairs
// are filtered out on the Box2D side too, as our pass never reports them. The last line
// prints our time over Box2D's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics2d.h"
#include "engine/runtime.h"

#ifdef BRICKLANE_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

using namespace engine;

namespace {

constexpr int kColliders = 200;
constexpr int kTriggers = 50;

struct Placement {
    float x, y, degrees;
};

// Bodies on a 20 x 10 grid, 1.5 apart, each wobbling up to 0.6 around its home.
struct Layout {
    static bool IsTrigger(int i) { return i % 4 == 0; }
    static bool IsCircle(int i) { return i % 3 == 0; }
    static Vector2 Size(int i) { return {0.8f + 0.1f * (i % 5), 0.7f + 0.1f * (i % 4)}; }
    static float Radius(int i) { return 0.4f + 0.05f * (i % 5); }
    static Placement At(int i, int step) {
        float t = step * 0.05f;
        float hx = (i % 20) * 1.5f, hy = (i / 20) * 1.5f;
        return {hx + 0.6f * std::sin(t + i), hy + 0.6f * std::cos(0.7f * t + i),
                20.f * std::sin(0.3f * t + i)};
    }
};

class Counter : public Component {
  public:
    long long enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

void BM_TriggerPass(benchmark::State& state) {
    Runtime rt;
    std::vector<Transform*> transforms;
    std::vector<Counter*> counters;
    for (int i = 0; i < kColliders; ++i) {
        auto go = GameObject::Create("Body" + std::to_string(i));
        counters.push_back(go->AddComponent<Counter>().get());
        Collider2D* c = nullptr;
        if (Layout::IsCircle(i)) {
            auto circle = go->AddComponent<CircleCollider2D>();
            circle->radius = Layout::Radius(i);
            c = circle.get();
        } else {
            auto box = go->AddComponent<BoxCollider2D>();
            box->size = Layout::Size(i);
            c = box.get();
        }
        c->isTrigger = Layout::IsTrigger(i);
        transforms.push_back(&go->transformRef());
    }
    Physics2DWorld& world = Physics2DWorld::Current();
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < kColliders; ++i) {
            Placement p = Layout::At(i, step);
            transforms[i]->SetLocalPosition({p.x, p.y, 0});
            transforms[i]->SetLocalEulerAngles({0, 0, p.degrees});
        }
        world.RunTriggerPass();
    }
    long long enters = 0;
    for (Counter* c : counters) enters += c->enters;
    state.counters["touching"] = world.contactCount();
    state.counters["enters/step"] = static_cast<double>(enters) / 2 / std::max(step, 1);
}
BENCHMARK(BM_TriggerPass)->Unit(benchmark::kMicrosecond);

#ifdef BRICKLANE_HAVE_BOX2D
class Box2DCounter : public b2ContactListener {
  public:
    long long begins = 0, ends = 0;
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
};

void BM_Box2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    world.SetContinuousPhysics(false);  // sensors need no time of impact: spare Box2D that work
    Box2DCounter listener;
    world.SetContactListener(&listener);
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kColliders; ++i) {
        // Box2D pairs only bodies of which one is dynamic: triggers are dynamic sensors that
        // nothing pushes, solids are kinematic. The filter keeps solids from pairing.
        b2BodyDef def;
        def.type = Layout::IsTrigger(i) ? b2_dynamicBody : b2_kinematicBody;
        def.allowSleep = false;
        def.gravityScale = 0;
        Placement p = Layout::At(i, 0);
        def.position.Set(p.x, p.y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fixture;
        if (Layout::IsCircle(i)) {
            circle.m_radius = Layout::Radius(i);
            fixture.shape = &circle;
        } else {
            Vector2 s = Layout::Size(i);
            box.SetAsBox(s.x / 2, s.y / 2);
            fixture.shape = &box;
        }
        fixture.isSensor = true;
        fixture.filter.categoryBits = Layout::IsTrigger(i) ? 0x1 : 0x2;
        fixture.filter.maskBits = Layout::IsTrigger(i) ? 0x3 : 0x1;
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < kColliders; ++i) {
            Placement p = Layout::At(i, step);
            bodies[i]->SetTransform(b2Vec2(p.x, p.y), p.degrees * Mathf::Deg2Rad);
        }
        world.Step(Time::fixedDeltaTime, 8, 3);
    }
    state.counters["touching"] = static_cast<double>(listener.begins - listener.ends);
    state.counters["enters/step"] = static_cast<double>(listener.begins) / std::max(step, 1);
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond);
#endif

// Keeps each benchmark's time (the median when repeated) for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> microseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median || (r.run_type == Run::RT_Iteration && !medians_.count(name)))
                microseconds[name] = r.GetAdjustedRealTime();
            if (median) medians_.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ours = reporter.microseconds.find("BM_TriggerPass");
    auto box2d = reporter.microseconds.find("BM_Box2DStep");
    if (ours != reporter.microseconds.end() && box2d != reporter.microseconds.end())
        std::printf("trigger pass / Box2D step: %.2f\n", ours->second / box2d->second);
    benchmark::Shutdown();
    return 0;
}
