#include "engine/actions/CallFunc.hpp"

#include <utility>

namespace engine {

std::unique_ptr<CallFunc> CallFunc::create(Function function) {
    return std::make_unique<CallFunc>(std::move(function));
}

CallFunc::CallFunc(Function function) : m_function(std::move(function)) {}

void CallFunc::execute() {
    if (m_function) {
        m_function(getTarget());
    }
}

} // namespace engine
