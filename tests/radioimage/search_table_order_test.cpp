#include "radioimage/search_table_order.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "support/test_seed.h"

namespace vq {
namespace {

// The sort the radio's tables come from, step by step: for each position,
// the first remaining entry with the smallest key is exchanged into it.
std::vector<int32_t> SlowSelectionSort(std::vector<uint64_t> keys) {
    std::vector<int32_t> origin(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) origin[i] = static_cast<int32_t>(i);
    for (size_t p = 0; p < keys.size(); ++p) {
        size_t m = p;
        for (size_t j = p + 1; j < keys.size(); ++j)
            if (keys[j] < keys[m]) m = j;
        std::swap(keys[p], keys[m]);
        std::swap(origin[p], origin[m]);
    }
    return origin;
}

TEST(SearchTableOrder, EqualsTheSelectionSortOnRandomKeysWithManyDuplicates) {
    std::mt19937 random(test::TestSeed(20240611));
    for (int round = 0; round < 6; ++round) {
        // From almost all keys equal to almost all different.
        const uint64_t distinct = uint64_t{1} << (2 * round + 1);
        std::vector<uint64_t> keys(3001 + round);
        for (uint64_t& k : keys) k = random() % distinct * 2 + random() % 2;
        std::vector<int32_t> calls;
        const auto order = SelectionSortOrder(keys, [&](int32_t p) { calls.push_back(p); });
        ASSERT_EQ(order, SlowSelectionSort(keys)) << "round " << round;
        ASSERT_EQ(calls.size(), keys.size());
        for (size_t p = 0; p < calls.size(); ++p) ASSERT_EQ(calls[p], static_cast<int32_t>(p));
    }
}

TEST(SearchTableOrder, SmallCases) {
    const std::vector<std::vector<uint64_t>> cases = {
        {}, {7}, {5, 5}, {2, 1}, {3, 3, 1, 3}, {1, 2, 3, 4}, {4, 3, 2, 1}, {2, 1, 2, 1, 2}, {9, 9, 9, 9, 9, 0},
    };
    for (const auto& keys : cases) EXPECT_EQ(SelectionSortOrder(keys), SlowSelectionSort(keys)) << keys.size();
    // Not a stable sort: the exchange moves the first 3 behind the second.
    EXPECT_EQ(SelectionSortOrder(std::vector<uint64_t>{3, 3, 1}), (std::vector<int32_t>{2, 1, 0}));
}

}  // namespace
}  // namespace vq
