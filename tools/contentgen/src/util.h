// Small shared helpers of the content generator: a fixed-seed random
// generator (the same numbers on every machine and run), clamping and
// interpolation, and folder creation.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace cg {

constexpr float kPi = 3.14159265358979f;

// xorshift-multiply generator; std:: distributions are avoided because their
// output is not fixed across library versions.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint32_t next() {
        s ^= s >> 12; s ^= s << 25; s ^= s >> 27;
        return static_cast<uint32_t>((s * 0x2545F4914F6CDD1Dull) >> 32);
    }
    float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    float range(float a, float b) { return a + (b - a) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }
inline float smoothstepf(float e0, float e1, float x) {
    float t = clampf((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
inline float fractf(float x) { return x - std::floor(x); }

// Creates a folder and its parents; true when it exists afterwards.
bool makeDirs(const std::string& path);

}  // namespace cg
