// CTextBlocks: strings whose characters share blocks of many, for the names of a large team read in one go.
#pragma once

#include <QString>

// Each string made here points into the block its characters were written to and keeps it alive; a block
// goes when its last string does. A string that is changed gets characters of its own, as any shared
// QString does. Not for secrets: a block outlives the string that a wipe empties, so a wipe would reach only
// a copy. The strings of a block may go to other threads, the maker itself stays on one.
class CTextBlocks {
public:
    CTextBlocks() = default;
    CTextBlocks(const CTextBlocks&) = delete;
    CTextBlocks& operator=(const CTextBlocks&) = delete;
    ~CTextBlocks() { Release(); }

    // Room for length characters at the end of the current block; false when a new block is needed.
    bool HasRoom(qsizetype length) const { return m_pEnd - m_pNext > length && m_nRefsLeft > 0; }
    // Starts a new block with room for at least characters and a zero, about as large as more asks for
    // (what is still to come), so that a small team takes no large block.
    void NewBlock(qsizetype characters, qsizetype more);
    // Where the next string's characters are written (HasRoom for them first).
    char16_t* Next() const { return m_pNext; }
    // The string of the length characters just written at Next().
    QString Take(qsizetype length)
    {
        char16_t* characters = m_pNext;
        // A QString keeps a zero behind its characters.
        characters[length] = 0;
        m_pNext += length + 1;
        --m_nRefsLeft;
        // The string takes one of the references the block already counts.
        return QString(QStringPrivate(static_cast<QTypedArrayData<char16_t>*>(m_pBlock), characters, length));
    }

private:
    void Release();

    // The block's reference count holds, besides the maker's own, one for every string that may still be cut
    // from it, so that handing one out needs no atomic step; the rest are given back when the block is left.
    QArrayData* m_pBlock = nullptr;
    char16_t* m_pNext = nullptr;
    char16_t* m_pEnd = nullptr;
    int m_nRefsLeft = 0;
};
