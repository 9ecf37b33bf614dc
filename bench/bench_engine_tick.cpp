// One engine tick over 1,000 active nodes, each with a component that has a fixed-step and a
// frame hook. A tick of one fixed step's length runs exactly one fixed step and one frame.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class Mover : public eng::Component {
    ENG_COMPONENT(Mover)

public:
    float fixedSum = 0, frameSum = 0;

protected:
    void FixedUpdate(float dt) override { fixedSum += dt; }
    void Update(float dt) override { frameSum += dt; }
};

void BM_EngineTick(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Engine e;
    e.RegisterScene("Bench", [count](eng::Scene& s) {
        eng::Node& canvas = s.CreateRoot("Canvas");
        // Ten rows of a hundred, so the walk goes through a tree and not one flat list.
        for (int row = 0; row < count / 100; ++row) {
            eng::Node& r = canvas.AddChild("row");
            for (int i = 0; i < 100; ++i) r.AddChild("cell").AddComponent<Mover>();
        }
    });
    e.StartScene("Bench");
    for (auto _ : state) e.Tick(eng::kFixedStepUs);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_EngineTick)->Arg(1000);
BENCHMARK_MAIN();
