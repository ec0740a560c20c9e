#pragma once
// The session's source of random numbers (the icons of generated menu paths): one engine,
// seeded once from the system's entropy when the session first asks for it.
#include <random>

namespace plexar {

class RandomSource final : public std::mt19937 {
public:
    RandomSource() : std::mt19937(std::random_device{}()) {}
};

}  // namespace plexar
