// The program's one pseudo-random generator: a 64-bit linear congruential
// generator with a fixed start state and never reseeded, so that every run of
// the program draws the same sequence. Every random choice draws from it.
#pragma once

#include <cstdint>
#include <vector>

class RandomSource
{
public:
    RandomSource();

    // A value from 0 to 2147483647.
    int next();

    // Back to the start state, as in a new process; for tests.
    void reset();

    // The generator every part of the program shares.
    static RandomSource &global();

private:
    std::uint64_t m_state;
};

// 0 for n = 0 (without drawing), otherwise a draw modulo n.
int RandomBelow(int n);

// Draws numbers from 0 to maxNumber until count of them were accepted or none
// can be. A number is accepted once, and only where available (a number past
// the end of available is not). Returns the accepted numbers in the order drawn.
std::vector<int> randomDistinct(int count, int maxNumber, std::vector<bool> available);
