#pragma once

#include "engine/scene/Node.hpp"

#include <memory>

namespace engine {

/// The root of a screen's tree; the director runs one at a time. Its content size is the
/// window (design) size and its position places its bottom-left corner.
class Scene : public Node {
public:
    [[nodiscard]] static std::unique_ptr<Scene> create();

    Scene();

    bool init() override;
    [[nodiscard]] const char* getTypeName() const override;
};

} // namespace engine
