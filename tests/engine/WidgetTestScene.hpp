#pragma once

#include "engine/core/Touch.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Widget.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace widgettest {

inline constexpr float FrameDelta = 1.0f / 60.0f;

/// Records every touch event a widget reports, and its clicks.
struct EventLog {
    std::vector<engine::Widget::TouchEventType> events;
    int clicks = 0;

    void attach(engine::Widget& widget) {
        widget.addTouchEventListener(
            [this](engine::Node* /*sender*/, engine::Widget::TouchEventType type) { events.push_back(type); });
        widget.addClickEventListener([this](engine::Node* /*sender*/) { ++clicks; });
    }
};

/// A director over a null backend with a running 480 x 320 scene whose points are the
/// dispatcher's; touches go straight to the dispatcher, frames through the engine clock.
class WidgetScene : public ::testing::Test {
protected:
    WidgetScene() {
        backend.addPicture("button.png", 100, 40, true);
        backend.addPicture("item.png", 200, 50, true);
        auto view = engine::View::createWithFrameSize("test", {480.0f, 320.0f});
        view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
        director.setView(std::move(view));
        auto first = engine::Scene::create();
        scene = first.get();
        director.runWithScene(std::move(first));
        frames(1);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director.mainLoop(FrameDelta);
        }
    }

    bool touch(engine::TouchPhase phase, engine::Vec2 point) {
        return director.getEventDispatcher().dispatchTouch(phase, point);
    }

    /// Down at `from`, `steps` evenly spaced moves to `to` one frame apart, then up there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps) {
        touch(engine::TouchPhase::Began, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            touch(engine::TouchPhase::Moved, from + (to - from) * t);
            frames(1);
        }
        touch(engine::TouchPhase::Ended, to);
    }

    engine::NullBackend backend;
    engine::Director director{backend};
    engine::Scene* scene = nullptr;
};

} // namespace widgettest
