#include "Today.hpp"

#include "ServiceInstance.hpp"

#include <ctime>
#include <new>
#include <utility>

Today* Today::getInstance() {
    return ServiceInstance<Today>::get("TODAY", [] { return new (std::nothrow) Today(); });
}

CalendarDate Today::deviceDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The reentrant form: the C library's own buffer is shared with anything else that asks.
    if (localtime_r(&now, &local) == nullptr) {
        return {};
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Today::Today(Source source) : m_source(std::move(source)) {}

CalendarDate Today::date() const {
    if (m_fixed) {
        return *m_fixed;
    }
    return m_source ? m_source() : deviceDate();
}

void Today::fix(CalendarDate date) {
    m_fixed = date;
}

void Today::follow() {
    m_fixed.reset();
}

const std::optional<CalendarDate>& Today::fixedDate() const {
    return m_fixed;
}
