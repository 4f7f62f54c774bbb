#include "SeededRandomSource.hpp"

#include "UniformInt.hpp"

namespace {

// Keeps the selection stream apart from the seed stream of the same seed.
constexpr std::uint32_t kSelectSeedOffset = 0x9e3779b9U;

} // namespace

SeededRandomSource::SeededRandomSource(std::uint32_t seed)
    : m_seedStream(seed), m_selectGenerator(seed + kSelectSeedOffset) {}

int SeededRandomSource::getRandomPoint(int min, int max) {
    return m_fresh.uniform(min, max, m_seedStream);
}

std::size_t SeededRandomSource::selectIndex(std::size_t count) {
    return UniformInt::index(count, m_selectGenerator);
}

std::uint32_t SeededRandomSource::nextRandomValue() {
    return m_fresh.takeSeed(m_seedStream);
}
