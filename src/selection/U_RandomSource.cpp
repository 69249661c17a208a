#include "U_RandomSource.h"

namespace {

constexpr std::uint64_t Multiplier = (std::uint64_t(346) << 32) + 20021;

// Seeded with 1, whose low half has already been stepped once by the 32-bit
// generator: 1 * 22695477 + 1.
constexpr std::uint64_t StartState = std::uint64_t(1) * 22695477u + 1u;

} // namespace

RandomSource::RandomSource()
    : m_state(StartState)
{ }

void RandomSource::reset()
{
    m_state = StartState;
}

int RandomSource::next()
{
    m_state = m_state * Multiplier + 1;
    return int((m_state >> 32) & 0x7FFFFFFFu);
}

RandomSource &RandomSource::global()
{
    static RandomSource source;
    return source;
}

int RandomBelow(int n)
{
    if (n == 0)
        return 0;
    return RandomSource::global().next() % n;
}

std::vector<int> randomDistinct(int count, int maxNumber, std::vector<bool> available)
{
    // Once every drawable number is taken no draw can be accepted, so picking stops.
    const auto drawable = [&] {
        for (int n = 0; n < int(available.size()) && n <= maxNumber; ++n) {
            if (available[std::size_t(n)])
                return true;
        }
        return false;
    };
    std::vector<int> picked;
    while (int(picked.size()) < count && drawable()) {
        for (;;) {
            const int n = RandomBelow(maxNumber + 1);
            if (n >= 0 && n < int(available.size()) && available[std::size_t(n)]) {
                available[std::size_t(n)] = false;
                picked.push_back(n);
                break;
            }
        }
    }
    return picked;
}
