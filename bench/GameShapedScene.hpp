#pragma once

#include "engine/actions/MoveBy.hpp"
#include "engine/actions/RotateTo.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"

#include <cstddef>
#include <memory>
#include <string>

namespace bench {

// The shape of a 12 x 12 game screen, shared by the frame benchmarks: 169 labels (the letters and
// the word list) and 20 bands, with the countdown and a few animated texts keeping the scheduler
// and the actions busy, and the last band moved a point to and fro each frame, as a drag moves
// it: a frame in which nothing changed would draw nothing.
constexpr int kGridSize = 12;
constexpr int kPolygonNodes = 20;
constexpr int kLabelCount = 169;

/// Adds the labels, bands, countdown and animations above two backgrounds the caller added first.
inline void addGameShapedContent(engine::Scene& scene) {
    int labels = 0;
    const float cell = 13.0f;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            auto letter = engine::Label::createWithTTF(std::string(1, static_cast<char>('A' + (x * 7 + y) % 26)),
                                                       "fonts/sans-regular.ttf", 10.0f);
            letter->setPosition(160.0f + cell * static_cast<float>(x), 40.0f + cell * static_cast<float>(y));
            letter->setTextColor({20, 20, 40, 255});
            scene.addChild(std::move(letter));
            ++labels;
        }
    }
    for (; labels < kLabelCount; ++labels) {
        auto word = engine::Label::createWithSystemFont("WORD" + std::to_string(labels), "", 8.0f);
        word->setPosition(170.0f + static_cast<float>(labels % 3) * 50.0f,
                          220.0f + static_cast<float>(labels % 9) * 9.0f);
        scene.addChild(std::move(word));
    }
    engine::DrawNode* dragged = nullptr;
    for (int i = 0; i < kPolygonNodes; ++i) {
        auto band = engine::DrawNode::create(2.0f);
        const float y = 40.0f + static_cast<float>(i % kGridSize) * cell;
        band->drawPolygon({{160.0f, y}, {300.0f, y}, {300.0f, y + 8.0f}, {160.0f, y + 8.0f}}, {1.0f, 0.0f, 0.0f, 0.5f},
                          1.0f, {0.65f, 0.65f, 0.65f, 1.0f});
        dragged = scene.addChild(std::move(band));
    }
    scene.schedule([dragged](float) { dragged->setPositionX(dragged->getPositionX() > 0.5f ? 0.0f : 1.0f); }, 0.0f,
                   "drag");
    scene.schedule([](float) {}, 1.0f, "countdown");
    scene.scheduleUpdate();
    for (int i = 0; i < 4; ++i) {
        engine::Node* mover = scene.getChildren()[static_cast<std::size_t>(2 + i)].get();
        mover->runAction(engine::Sequence::createWithTwoActions(engine::MoveBy::create(1e6f, {10.0f, 0.0f}),
                                                                engine::RotateTo::create(1.0f, 12.0f)));
    }
}

} // namespace bench
