// The owning list: what leaves it comes back owned, what stays is deleted with the list, the order holds.
#include "framework/PtrList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct CCounted {
    explicit CCounted(int v, int& live) : value(v), live(live) { ++live; }
    ~CCounted() { --live; }
    int value;
    int& live;
};

std::vector<int> Values(const CTypedPtrList<CCounted>& list)
{
    std::vector<int> values;
    for (const CCounted* item : list)
        values.push_back(item->value);
    return values;
}

TEST(PtrList, HandsBackWhatLeavesAndDeletesWhatStays)
{
    int live = 0;
    {
        CTypedPtrList<CCounted> list;
        for (int v : {1, 2, 3, 4})
            list.AddTail(std::make_unique<CCounted>(v, live));
        CCounted* second = list.GetAt(1);

        std::unique_ptr<CCounted> removed = list.Remove(second);
        ASSERT_EQ(removed.get(), second);
        EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 4}));
        EXPECT_EQ(live, 4); // the removed one belongs to its caller now
        EXPECT_EQ(list.Remove(second), nullptr);

        EXPECT_EQ(list.RemoveHead()->value, 1);
        EXPECT_EQ(list.RemoveTail()->value, 4);
        EXPECT_EQ(live, 2);
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const CCounted* c) { return c->value == 3; }), 1);
    }
    EXPECT_EQ(live, 0);
}

} // namespace
