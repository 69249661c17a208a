// The place of a ticket in the pool as decimal text, counted on as the
// tickets go by: cheaper than a conversion for every ticket. Up to eight
// digits live in one machine word, first digit in the first byte, and are
// written out with one copy of fixed size.
#pragma once

#include <QtGlobal>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

class PlaceText
{
public:
    explicit PlaceText(qint64 place = 0) { set(place); }

    void next()
    {
        ++m_value;
        if (m_size > WordDigits) {
            set(m_value);
            return;
        }
        // The last digit is the highest byte in use; nines turn to zeros
        // until a digit takes the carry.
        for (int shift = 8 * (m_size - 1); shift >= 0; shift -= 8) {
            if (((m_word >> shift) & 0xFF) != '9') {
                m_word += std::uint64_t(1) << shift;
                return;
            }
            m_word ^= std::uint64_t('9' ^ '0') << shift;
        }
        // All nines: a one in front of as many zeros.
        if (m_size == WordDigits) {
            set(m_value);
            return;
        }
        m_word = m_word << 8 | '1';
        ++m_size;
    }

    // The digits at `at`, which has room for 8 bytes at least; returns their end.
    char *put(char *at) const
    {
        if (m_size <= WordDigits) {
            std::memcpy(at, &m_word, 8);
            return at + m_size;
        }
        std::memcpy(at, m_long, std::size_t(m_size));
        return at + m_size;
    }

    // The digits right-aligned with blanks to Width (1 to 8) at `at`, which
    // has room for 8 bytes at least, or all of them when they are more;
    // returns their end.
    template<int Width> char *putAligned(char *at) const
    {
        static_assert(Width >= 1 && Width <= 8);
        if (m_size >= Width)
            return put(at);
        const int blanks = Width - m_size;
        if (m_size > WordDigits) {
            std::memset(at, ' ', std::size_t(blanks));
            std::memcpy(at + blanks, m_long, std::size_t(m_size));
            return at + Width;
        }
        const std::uint64_t aligned = m_word << (8 * blanks) | (0x2020202020202020ULL >> (64 - 8 * blanks));
        std::memcpy(at, &aligned, 8);
        return at + Width;
    }

private:
    // The word holds the digits in memory order only on a little-endian machine.
    static constexpr int WordDigits = std::endian::native == std::endian::little ? 8 : 0;

    void set(qint64 value)
    {
        m_value = value;
        const char *const end = std::to_chars(m_long, m_long + sizeof m_long, value).ptr;
        m_size = int(end - m_long);
        m_word = 0;
        if (m_size <= WordDigits)
            std::memcpy(&m_word, m_long, std::size_t(m_size));
    }

    qint64 m_value = 0;
    std::uint64_t m_word = 0;
    int m_size = 0;
    char m_long[24];
};
