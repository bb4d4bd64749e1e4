// Model tint setters with model numbers outside the table (they reach
// here from "engine.in" through model deletion): built with AddressSanitizer,
// so a write past the per-model tables fails the test.
#include <gtest/gtest.h>

#include <climits>

#include "render/projection.h"
#include "resources/model_settings.h"
#include "resources/resource_tables.h"

TEST(ModelTintBounds, NumbersOutsideTheTableAreIgnored) {
    ModellSpecialisSzinezes(0, 1.0f, 1.0f, 1.0f);
    ModellSpecialisSzinezes(3999, 1.0f, 1.0f, 1.0f);
    for (int32_t m : {-1, 4000, 4001, INT_MAX, INT_MIN}) {
        ModellSpecialisSzinezes(m, 0.5f, 0.5f, 0.5f);
        ModellSpecialisSzinezesTorol(m);
    }
    EXPECT_EQ(modellekSpecialisSzinezes[0], 1);
    EXPECT_EQ(modellekSpecialisSzinezes[3999], 1);
    EXPECT_EQ(modellekSpecialisSzinezesB[3999], 1.0f);
}
