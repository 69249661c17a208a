// The place of a ticket in the pool as decimal text, counted on in place as
// the tickets go by: cheaper than a conversion for every ticket.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cstring>

class PlaceText
{
public:
    explicit PlaceText(qint64 place = 0)
    {
        std::fill(std::begin(m_text), std::end(m_text), ' ');
        char digits[20];
        const char *const end = std::to_chars(digits, digits + sizeof digits, place).ptr;
        m_size = int(end - digits);
        std::copy(static_cast<const char *>(digits), end, m_text + Capacity - m_size);
    }

    void next()
    {
        int i = Capacity - 1;
        while (i >= Capacity - m_size && m_text[i] == '9')
            m_text[i--] = '0';
        if (i < Capacity - m_size) {
            m_text[i] = '1';
            ++m_size;
        } else {
            ++m_text[i];
        }
    }

    // The digits at `at`, which has room for 8 bytes at least; returns their end.
    char *put(char *at) const
    {
        // Up to 8 digits move in one copy of fixed size, whatever follows them.
        if (m_size <= 8)
            std::memcpy(at, m_text + Capacity - m_size, 8);
        else
            std::memcpy(at, m_text + Capacity - m_size, std::size_t(m_size));
        return at + m_size;
    }

    // The digits right-aligned with blanks to Width (1 to 8) at `at`, or
    // all of them when they are more; returns their end.
    template<int Width> char *putAligned(char *at) const
    {
        static_assert(Width >= 1 && Width <= 8);
        if (m_size <= Width) {
            std::memcpy(at, m_text + Capacity - Width, Width);
            return at + Width;
        }
        return put(at);
    }

private:
    static constexpr int Capacity = 24;
    // The digits end at Capacity, blanks before them; 8 bytes of slack after.
    char m_text[Capacity + 8];
    int m_size;
};
