#include "EngineDemo.hpp"

#include "engine/platform/Director.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TransitionFade.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <vector>

namespace app {

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Color4F;
using engine::Size;
using engine::Vec2;

constexpr float kFadeSeconds = 0.5f;

// Scales a node so its content fits width x height exactly.
void scaleTo(engine::Node& node, float width, float height) {
    const Size content = node.getContentSize();
    if (content.width > 0.0f && content.height > 0.0f) {
        node.setScale(width / content.width, height / content.height);
    }
}

std::unique_ptr<engine::Button> titledButton(const std::string& image, const std::string& title, float width,
                                             float height) {
    auto button = engine::Button::create(image);
    scaleTo(*button, width, height);
    button->setTitleText(title);
    // The title is drawn in the button's space: undo the stretch so the text keeps its shape.
    button->setTitleFontSize(10.0f / button->getScaleY());
    return button;
}

} // namespace

std::unique_ptr<engine::Scene> EngineDemoLayer::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

std::unique_ptr<EngineDemoLayer> EngineDemoLayer::create() {
    auto layer = std::make_unique<EngineDemoLayer>();
    if (!layer->init()) {
        return nullptr;
    }
    return layer;
}

bool EngineDemoLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Director* director = engine::Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    addChild(engine::LayerColor::create(Color4B{28, 32, 46, 255}), -1);
    addSprites(origin, visible);
    addTexts(origin, visible);
    addPolygons(origin, visible);
    addButtons(origin, visible);
    addList(origin, visible);
    return true;
}

void EngineDemoLayer::addSprites(Vec2 origin, Size visible) {
    struct Placement {
        float across;
        float rotation;
        Color3B tint;
        std::uint8_t opacity;
    };
    // Unturned, turned 30 and 90 degrees clockwise, tinted red and green, and one half faded.
    const Placement placements[] = {
        {0.17f, 0.0f, Color3B::White, 255},
        {0.45f, 30.0f, Color3B{255, 130, 130}, 255},
        {0.68f, 90.0f, Color3B{130, 255, 130}, 255},
        {0.87f, 0.0f, Color3B::White, 128},
    };
    for (const Placement& placement : placements) {
        auto sprite = engine::Sprite::create("play_button_new_1.png");
        scaleTo(*sprite, 44.0f, 22.0f);
        sprite->setPosition(origin.x + visible.width * placement.across, origin.y + visible.height - 62.0f);
        sprite->setRotation(placement.rotation);
        sprite->setColor(placement.tint);
        sprite->setOpacity(placement.opacity);
        addChild(std::move(sprite));
    }
}

void EngineDemoLayer::addTexts(Vec2 origin, Size visible) {
    const float centreX = origin.x + visible.width / 2.0f;
    auto title = engine::Label::createWithSystemFont("Engine demo", "sans", 18.0f);
    title->setPosition(centreX, origin.y + visible.height - 18.0f);
    title->setName("demo_title");
    addChild(std::move(title));

    auto wrapped = engine::Label::createWithTTF(
        "Sharp wrapped text: the quick brown fox jumps over the lazy dog, centred in its width.",
        "fonts/sans-regular.ttf", 10.0f);
    wrapped->setWidth(visible.width - 20.0f);
    wrapped->setTextColor(Color4B{235, 235, 245, 255});
    wrapped->setPosition(centreX, origin.y + visible.height - 112.0f);
    addChild(std::move(wrapped));

    auto text = engine::Text::create("Text widget in the TTF font", "fonts/sans-regular.ttf", 9.0f);
    text->setTextColor(Color4B{255, 214, 90, 255});
    text->setPosition(centreX, origin.y + visible.height - 142.0f);
    addChild(std::move(text));
}

void EngineDemoLayer::addPolygons(Vec2 origin, Size visible) {
    auto shapes = engine::DrawNode::create();
    shapes->setName("demo_shapes");
    const float y = origin.y + visible.height - 172.0f;
    const float x = origin.x;
    const float w = visible.width;
    shapes->drawPolygon({{x + w * 0.08f, y - 14.0f}, {x + w * 0.30f, y - 14.0f}, {x + w * 0.19f, y + 14.0f}},
                        Color4F{0.86f, 0.22f, 0.25f, 1.0f}, 1.0f, Color4F::White);
    std::vector<Vec2> hexagon;
    const float hexX = x + w * 0.5f;
    const float r = 14.0f;
    for (const Vec2 unit : {Vec2{1.0f, 0.0f}, Vec2{0.5f, 0.866f}, Vec2{-0.5f, 0.866f}, Vec2{-1.0f, 0.0f},
                            Vec2{-0.5f, -0.866f}, Vec2{0.5f, -0.866f}}) {
        hexagon.push_back(Vec2{hexX, y} + unit * r);
    }
    shapes->drawSolidPoly(hexagon, Color4F{0.25f, 0.45f, 0.95f, 1.0f});
    // A translucent square over a solid one shows blending.
    shapes->drawSolidRect({x + w * 0.70f, y - 12.0f}, {x + w * 0.86f, y + 8.0f}, Color4F{0.2f, 0.8f, 0.4f, 1.0f});
    shapes->drawSolidRect({x + w * 0.76f, y - 6.0f}, {x + w * 0.94f, y + 14.0f}, Color4F{1.0f, 1.0f, 1.0f, 0.5f});
    shapes->drawSegment({x + w * 0.08f, y - 22.0f}, {x + w * 0.92f, y - 22.0f}, 1.5f, Color4F{1.0f, 0.6f, 0.1f, 1.0f});
    addChild(std::move(shapes));
}

void EngineDemoLayer::addButtons(Vec2 origin, Size visible) {
    const float centreX = origin.x + visible.width / 2.0f;
    const float width = visible.width * 0.7f;

    auto counter = titledButton("level_blue_1.png", "tap me", width, 24.0f);
    counter->setName("demo_button");
    counter->setPosition(centreX, origin.y + 118.0f);
    counter->addClickEventListener([this](engine::Node* sender) {
        ++m_taps;
        static_cast<engine::Button*>(sender)->setTitleText("tapped " + std::to_string(m_taps));
    });
    addChild(std::move(counter));

    auto fade = titledButton("level_red_1.png", "fade", width, 24.0f);
    fade->setName("fade_button");
    fade->setPosition(centreX, origin.y + 88.0f);
    fade->addClickEventListener([](engine::Node* /*sender*/) {
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kFadeSeconds, EngineDemoLayer::createScene()));
    });
    addChild(std::move(fade));
}

void EngineDemoLayer::addList(Vec2 origin, Size visible) {
    auto list = engine::ListView::create();
    list->setName("demo_list");
    list->setContentSize({visible.width, 60.0f});
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(origin.x + visible.width / 2.0f, origin.y + 40.0f);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    for (int i = 1; i <= 6; ++i) {
        const char* images[] = {"level_green_2.png", "level_violet_1.png"};
        auto item = titledButton(images[i % 2], "item " + std::to_string(i), visible.width * 0.6f, 20.0f);
        item->setTag(i);
        item->setSwallowTouches(false);
        list->pushBackCustomItem(std::move(item));
    }
    addChild(std::move(list));
}

bool EngineDemoApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0f / 60.0f);
    engine::View* view = director->getView();
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    // The game's rule: image pixels per point from the frame height alone.
    const float frameHeight = view->getFrameSize().height;
    float factor = 1.0f;
    if (frameHeight > 768.0f) {
        factor = 2048.0f / 480.0f;
    } else if (frameHeight > 320.0f) {
        factor = 1024.0f / 480.0f;
    }
    director->setContentScaleFactor(factor);
    director->runWithScene(EngineDemoLayer::createScene());
    return true;
}

void EngineDemoApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void EngineDemoApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

} // namespace app
