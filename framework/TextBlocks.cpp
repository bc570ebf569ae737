// The blocks of shared strings: taken from Qt's own allocation, so that the strings free them as usual.
#include "framework/TextBlocks.h"

#include <algorithm>
#include <new>

namespace {

// The characters of one block.
constexpr qsizetype kBlockCharacters = 16384;

} // namespace

void CTextBlocks::NewBlock(qsizetype characters, qsizetype more)
{
    Release();
    const qsizetype capacity = std::max(characters + 1, std::min(kBlockCharacters, more + 1));
    auto [header, data] = QTypedArrayData<char16_t>::allocate(capacity);
    if (!header)
        throw std::bad_alloc();
    // Each string takes at least its zero, so the block cannot hold more strings than characters.
    m_nRefsLeft = int(capacity);
    header->ref_.storeRelaxed(1 + m_nRefsLeft);
    m_pBlock = header;
    m_pNext = data;
    m_pEnd = data + capacity;
}

void CTextBlocks::Release()
{
    if (!m_pBlock)
        return;
    const int unused = m_nRefsLeft + 1;
    if (m_pBlock->ref_.fetchAndSubOrdered(unused) == unused)
        QTypedArrayData<char16_t>::deallocate(m_pBlock);
    m_pBlock = nullptr;
    m_pNext = m_pEnd = nullptr;
    m_nRefsLeft = 0;
}
