/*
 * Checks SmallVector with move-only elements and an inline room of two, against std::vector for
 * edits and against a live-object count for ownership. The list holds unique_ptrs, so moving an
 * element leaves its Counted where it is and the count changes only when a value is made or
 * destroyed. The edit test runs a table of cases, and the reserve test follows one object's
 * address through growth.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SmallVector.h"

namespace {

using engine::SmallVector;

// Counts the live values, so a leak or a double destruction while the list moves shows.
struct Counted {
    static int live;
    int value;
    explicit Counted(int v) : value(v) { ++live; }
    ~Counted() { --live; }
};
int Counted::live = 0;

using List = SmallVector<std::unique_ptr<Counted>, 2>;

std::vector<int> values(const List& list) {
    std::vector<int> out;
    for (auto& p : list) out.push_back(p->value);
    return out;
}

// Every edit is checked against std::vector doing the same, inside the inline room and past it.
TEST(SmallVector, EditsMatchAStandardVectorInsideAndBeyondItsInlineRoom) {
    // The erase position counts in the list after the insert, so it may equal count. In the third
    // case 0, 1 becomes 0, 100, 1 by inserting at 1, and erasing at 0 leaves 100, 1.
    struct Case {
        const char* what;
        int count;     // pushed first: 0..count-1
        int insert_at;
        int erase_at;
    };
    const Case cases[] = {
        {"empty, insert at the front", 0, 0, 0},
        {"inline, insert in the middle", 1, 0, 1},
        {"full inline, insert grows", 2, 1, 0},
        {"grown, insert at the end", 5, 5, 2},
        {"grown, erase the last", 7, 3, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            List list;
            std::vector<int> expected;
            for (int i = 0; i < c.count; ++i) {
                list.push_back(std::make_unique<Counted>(i));
                expected.push_back(i);
            }
            auto* placed = list.insert(list.begin() + c.insert_at, std::make_unique<Counted>(100));
            expected.insert(expected.begin() + c.insert_at, 100);
            // The returned iterator must point at the new element even when the insert moved the
            // list to larger storage.
            EXPECT_EQ((*placed)->value, 100);
            EXPECT_EQ(values(list), expected);
            list.erase(list.begin() + c.erase_at);
            expected.erase(expected.begin() + c.erase_at);
            EXPECT_EQ(values(list), expected);
            EXPECT_EQ(list.size(), expected.size());
            EXPECT_EQ(Counted::live, static_cast<int>(expected.size()));
        }
        // The list went out of scope with the inner block, so a value still counted here has
        // leaked.
        EXPECT_EQ(Counted::live, 0);
    }
}

TEST(SmallVector, ReserveKeepsTheValuesAndTheirAddresses) {
    List list;
    list.push_back(std::make_unique<Counted>(1));
    // This is the address of the owned object, not of its slot in the list, so it holds while the
    // slots move.
    const Counted* first = list[0].get();
    list.reserve(16);
    for (int i = 2; i <= 16; ++i) list.push_back(std::make_unique<Counted>(i));
    EXPECT_EQ(list[0].get(), first);
    EXPECT_EQ(list.back()->value, 16);
    // Sixteen values occupy indexes 0 to 15, so 16 is the first one out of range.
    EXPECT_THROW(list.at(16), std::out_of_range);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Counted::live, 0);
}

}  // namespace
