// Tearing down a tree whose every node has an action, a scheduled step and a listener. The
// action manager, the scheduler and the event dispatcher index their entries by node, so a node
// that goes costs what it registered, and the cost per node stays flat as the tree grows; were
// each node to search every registry, it would grow with the tree.

#include "engine/actions/MoveBy.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kSmallTree = 1024;
constexpr int kLargeTree = 16384;
constexpr int kBranching = 8;

// `count` nodes under `root`, kBranching children each, breadth first.
void grow(engine::Node& root, int count) {
    std::vector<engine::Node*> parents{&root};
    for (int i = 0; i < count; ++i) {
        engine::Node* node = parents[static_cast<std::size_t>(i / kBranching)]->addChild(engine::Node::create());
        node->runAction(engine::MoveBy::create(10.0f, {1.0f, 0.0f}));
        node->schedule([](float) {}, 0.0f, "tick");
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(engine::EventListenerTouchOneByOne::create(),
                                                                           node);
        parents.push_back(node);
    }
}

// Nanoseconds per node for removing a tree of `count` nodes and destroying it at the frame's end.
double teardownNanosecondsPerNode(engine::Director& director, engine::Scene& scene, int count) {
    engine::Node* root = scene.addChild(engine::Node::create());
    grow(*root, count);
    director.mainLoop(1.0f / 60.0f);
    const auto start = std::chrono::steady_clock::now();
    root->removeFromParent();
    director.mainLoop(1.0f / 60.0f);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / count;
}

void BM_TreeTeardown(benchmark::State& state) {
    auto backend = std::make_unique<engine::NullBackend>();
    backend->setKeepLastFrame(false);
    engine::Director director(std::move(backend));
    auto owned = engine::Scene::create();
    engine::Scene* scene = owned.get();
    director.runWithScene(std::move(owned));
    double small = 1e30;
    double large = 1e30;
    for (auto _ : state) {
        // The quickest of the rounds: the least disturbed by the rest of the machine.
        small = std::min(small, teardownNanosecondsPerNode(director, *scene, kSmallTree));
        large = std::min(large, teardownNanosecondsPerNode(director, *scene, kLargeTree));
    }
    state.counters["ns_per_node_small"] = small;
    state.counters["ns_per_node_large"] = large;
    // About 1 when the cost per node is flat (a little more with the larger tree's cache misses); 16
    // or more when it grows with the tree.
    state.counters["per_node_growth"] = large / small;
}

} // namespace

BENCHMARK(BM_TreeTeardown)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
