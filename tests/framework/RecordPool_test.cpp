// The record pool: records that never overlap, whatever the order they are created and deleted in, and
// blocks that are used again.
#include "framework/RecordPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct CRecord {
    std::uint64_t words[5];
};

// Every live record holds its own number in every word, so a record handed out twice or overlapping another
// shows as a changed word.
class CheckedPool {
public:
    void Create(std::uint64_t number)
    {
        auto* record = static_cast<CRecord*>(m_pool.Allocate());
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(record) % alignof(CRecord), 0u);
        std::fill(std::begin(record->words), std::end(record->words), number);
        m_live.emplace_back(record, number);
    }
    void Delete(size_t index)
    {
        m_pool.Free(m_live[index].first);
        m_live[index] = m_live.back();
        m_live.pop_back();
    }
    void ExpectIntact() const
    {
        for (const auto& [record, number] : m_live)
            for (std::uint64_t word : record->words)
                ASSERT_EQ(word, number);
    }
    size_t Live() const { return m_live.size(); }
    const CRecord* At(size_t index) const { return m_live[index].first; }

private:
    CRecordPool<CRecord> m_pool;
    std::vector<std::pair<CRecord*, std::uint64_t>> m_live;
};

TEST(RecordPool, KeepsRecordsApartThroughAnyOrderOfCreatingAndDeleting)
{
    CheckedPool pool;
    std::mt19937 random(19);
    std::uint64_t next = 1;
    // A large team read and closed, then a family, then records coming and going at random.
    for (int i = 0; i < 5000; ++i)
        pool.Create(next++);
    pool.ExpectIntact();
    while (pool.Live() > 0)
        pool.Delete(random() % pool.Live());
    for (int i = 0; i < 4; ++i)
        pool.Create(next++);
    pool.ExpectIntact();
    for (int round = 0; round < 20000; ++round) {
        if (pool.Live() > 0 && random() % 2)
            pool.Delete(random() % pool.Live());
        else
            pool.Create(next++);
    }
    pool.ExpectIntact();
    while (pool.Live() > 0)
        pool.Delete(pool.Live() - 1);
}

TEST(RecordPool, GivesADeletedRecordsPlaceToTheNext)
{
    CheckedPool pool;
    for (int i = 0; i < 3; ++i)
        pool.Create(i);
    const CRecord* middle = pool.At(1);
    pool.Delete(1);
    pool.Create(7);
    EXPECT_EQ(pool.At(pool.Live() - 1), middle);
    pool.ExpectIntact();
    while (pool.Live() > 0)
        pool.Delete(0);
}

} // namespace
