/*
 * Checks kdo::MulDiv(a, b, c) against a table. The result is a times b divided by c, rounded to
 * the nearest integer with halves away from zero, and worked through a product that does not
 * overflow at 32 bits. It is -1 whenever c is zero or the result falls outside the 32-bit range.
 */
#include "platform/muldiv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct MulDivCase {
    std::int32_t a, b, c, expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsHalvesAwayFromZeroAndRefusesWhatDoesNotFit)
{
    const MulDivCase& k = GetParam();
    // On failure the operands are printed beside the values.
    EXPECT_EQ(kdo::MulDiv(k.a, k.b, k.c), k.expected) << k.a << " * " << k.b << " / " << k.c;
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// 5000 * 100 / 10000 is 50, and 9999 * 351 / 10000 is 350.96, rounded to 351. kMax * kMax / kMax
// gives kMax only because the product is kept in 64 bits. kMin * -1 is 2^31, one past the largest
// int32, so it gives -1, as does kMin * 2 / -2.
INSTANTIATE_TEST_SUITE_P(Table, MulDivTest,
                         ::testing::Values(MulDivCase{5000, 100, 10000, 50}, // slider half of 100 s
                                           MulDivCase{1, 1, 2, 1},           // +0.5 rounds up
                                           MulDivCase{-1, 1, 2, -1},         // -0.5 rounds away from zero
                                           MulDivCase{1, -1, 2, -1}, MulDivCase{-1, -1, 2, 1},
                                           MulDivCase{3, 1, 2, 2},                                 // 1.5
                                           MulDivCase{-3, 1, 2, -2},                               // -1.5
                                           MulDivCase{1, 1, 3, 0},                                 // 0.333
                                           MulDivCase{2, 1, 3, 1},                                 // 0.667
                                           MulDivCase{-2, 1, 3, -1}, MulDivCase{7, 351, 10000, 0}, // 0.2457 px
                                           MulDivCase{9999, 351, 10000, 351},                      // 350.96 px
                                           MulDivCase{5, 2, 0, -1},                                // zero divisor
                                           MulDivCase{0, 0, 0, -1},
                                           MulDivCase{kMax, kMax, kMax, kMax}, // 64-bit intermediate
                                           MulDivCase{kMax, 2, 1, -1},         // overflow
                                           MulDivCase{kMin, 1, 1, kMin},       // the lowest value fits
                                           MulDivCase{kMin, -1, 1, -1},        // 2^31 does not
                                           MulDivCase{kMin, 2, -2, -1}, MulDivCase{kMax, kMax, 1, -1}));

} // namespace
