// CRecordPool: storage for many small records of one type, taken from the system in blocks of many records and
// given back a block at a time, for records that a class's own operator new and delete place there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

// Reading a large team creates its records one after another and closing it deletes them all; through the
// pool each costs a few pointer moves instead of a trip through the general allocator. A block goes back to
// the system once its last record is deleted, except one empty block kept for the next records.
// The records of a pool live on one thread: the program's records belong to its user-interface thread.
template <class T> class CRecordPool {
public:
    constexpr CRecordPool() = default;
    // Gives back the empty block it kept; blocks that still hold records stay with them.
    ~CRecordPool()
    {
        if (!m_pEmpty)
            return;
        Unlink(m_pEmpty);
        std::free(m_pEmpty);
        m_pEmpty = nullptr;
    }
    CRecordPool(const CRecordPool&) = delete;
    CRecordPool& operator=(const CRecordPool&) = delete;

    void* Allocate()
    {
        Block* block = m_pOpen ? m_pOpen : NewBlock();
        Slot* slot = block->free;
        if (slot)
            block->free = slot->next;
        else
            slot = block->SlotAt(block->used++);
        slot->owner = block;
        if (block == m_pEmpty)
            m_pEmpty = nullptr;
        if (++block->live == block->capacity)
            Unlink(block);
        return slot->record;
    }

    void Free(void* record) noexcept
    {
        auto* slot = reinterpret_cast<Slot*>(static_cast<char*>(record) - offsetof(Slot, record));
        Block* block = slot->owner;
        if (block->live == block->capacity)
            LinkFirst(block);
        slot->next = block->free;
        block->free = slot;
        if (--block->live > 0)
            return;
        if (!m_pEmpty) {
            m_pEmpty = block;
            return;
        }
        Unlink(block);
        m_nAllocatedSlots -= block->capacity;
        std::free(block);
    }

private:
    struct Block;
    struct Slot {
        union {
            Block* owner; // while the record lives
            Slot* next;   // while the slot is free
        };
        alignas(T) unsigned char record[sizeof(T)];
    };
    struct Block {
        Block* prev;
        Block* next;
        Slot* free;         // slots given back
        std::uint32_t used; // slots handed out at least once; those beyond were never touched
        std::uint32_t live;
        std::uint32_t capacity;

        Slot* SlotAt(std::uint32_t i) { return reinterpret_cast<Slot*>(reinterpret_cast<char*>(this + 1) + Pad()) + i; }
        static constexpr std::size_t Pad() { return (alignof(Slot) - sizeof(Block) % alignof(Slot)) % alignof(Slot); }
    };

    // Blocks grow with the number of records, from a few for a family to a few hundred for a large team,
    // staying below the size at which the system allocator maps pages of its own for each.
    static constexpr std::uint32_t kFewest = 16;
    static constexpr std::uint32_t kMost = (96 * 1024 - sizeof(Block)) / sizeof(Slot);

    Block* NewBlock()
    {
        const std::uint32_t capacity = std::clamp<std::uint32_t>(m_nAllocatedSlots, kFewest, std::max(kFewest, kMost));
        void* memory = std::malloc(sizeof(Block) + Block::Pad() + capacity * sizeof(Slot));
        if (!memory)
            throw std::bad_alloc();
        auto* block = new (memory) Block{nullptr, nullptr, nullptr, 0, 0, capacity};
        m_nAllocatedSlots += capacity;
        LinkFirst(block);
        return block;
    }

    // The open list holds the blocks with a free slot, the one records are taken from first.
    void LinkFirst(Block* block)
    {
        block->prev = nullptr;
        block->next = m_pOpen;
        if (m_pOpen)
            m_pOpen->prev = block;
        m_pOpen = block;
    }

    void Unlink(Block* block)
    {
        if (block->prev)
            block->prev->next = block->next;
        else
            m_pOpen = block->next;
        if (block->next)
            block->next->prev = block->prev;
    }

    Block* m_pOpen = nullptr;
    Block* m_pEmpty = nullptr; // the one empty block kept
    std::uint32_t m_nAllocatedSlots = 0;
};
