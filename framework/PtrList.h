// CTypedPtrList: an ordered list of owning raw pointers, as the document keeps its members.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>

// The owner deletes what it removes; the list itself never deletes.
template <class T> class CTypedPtrList {
public:
    using iterator = typename std::deque<T*>::iterator;
    using const_iterator = typename std::deque<T*>::const_iterator;

    void AddTail(T* p) { m_items.push_back(p); }
    bool IsEmpty() const { return m_items.empty(); }
    std::ptrdiff_t GetCount() const { return static_cast<std::ptrdiff_t>(m_items.size()); }
    T* GetHead() const { return m_items.front(); }
    T* GetTail() const { return m_items.back(); }
    T* GetAt(std::ptrdiff_t i) const { return m_items[static_cast<std::size_t>(i)]; }
    T* RemoveHead()
    {
        T* p = m_items.front();
        m_items.pop_front();
        return p;
    }
    T* RemoveTail()
    {
        T* p = m_items.back();
        m_items.pop_back();
        return p;
    }
    // Removes the first occurrence of p, keeping the order of the others; false when p is not listed.
    bool Remove(T* p)
    {
        auto it = std::find(m_items.begin(), m_items.end(), p);
        if (it == m_items.end())
            return false;
        m_items.erase(it);
        return true;
    }
    void RemoveAll() { m_items.clear(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    std::deque<T*> m_items;
};
