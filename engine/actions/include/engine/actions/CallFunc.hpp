#pragma once

#include "engine/actions/ActionInstant.hpp"

#include <functional>
#include <memory>

namespace engine {

/// Calls a function with the node it runs on, once, when it is reached. The function may
/// remove the node.
class CallFunc final : public ActionInstant {
public:
    using Function = std::function<void(Node*)>;

    [[nodiscard]] static std::unique_ptr<CallFunc> create(Function function);

    explicit CallFunc(Function function);

protected:
    void execute() override;

private:
    Function m_function;
};

} // namespace engine
