// CTypedPtrList: an ordered list that owns its objects, as the document keeps its members.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// Objects go in and come out as std::unique_ptr; walking the list and looking at its objects gives plain
// pointers, which stay valid while the object is listed.
template <class T> class CTypedPtrList {
    // One block of pointers, which a list read from a file reserves once.
    using Store = std::vector<std::unique_ptr<T>>;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        const_iterator() = default;
        explicit const_iterator(typename Store::const_iterator it) : m_it(it) {}
        T* operator*() const { return m_it->get(); }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_it;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        typename Store::const_iterator m_it;
    };
    using iterator = const_iterator;

    void AddTail(std::unique_ptr<T> p) { m_items.push_back(std::move(p)); }
    // Room for count more, so that a list filled from a file grows once.
    void Reserve(std::ptrdiff_t count) { m_items.reserve(m_items.size() + static_cast<std::size_t>(count)); }
    bool IsEmpty() const { return m_items.empty(); }
    std::ptrdiff_t GetCount() const { return static_cast<std::ptrdiff_t>(m_items.size()); }
    T* GetHead() const { return m_items.front().get(); }
    T* GetTail() const { return m_items.back().get(); }
    T* GetAt(std::ptrdiff_t i) const { return m_items[static_cast<std::size_t>(i)].get(); }
    std::unique_ptr<T> RemoveHead()
    {
        std::unique_ptr<T> p = std::move(m_items.front());
        m_items.erase(m_items.begin());
        return p;
    }
    std::unique_ptr<T> RemoveTail()
    {
        std::unique_ptr<T> p = std::move(m_items.back());
        m_items.pop_back();
        return p;
    }
    // Takes the first occurrence of p out of the list, keeping the order of the others; empty when p is not
    // listed.
    std::unique_ptr<T> Remove(const T* p)
    {
        auto it = std::find_if(m_items.begin(), m_items.end(), [p](const auto& item) { return item.get() == p; });
        if (it == m_items.end())
            return nullptr;
        std::unique_ptr<T> removed = std::move(*it);
        m_items.erase(it);
        return removed;
    }
    // Deletes every object.
    void RemoveAll() { m_items.clear(); }

    const_iterator begin() const { return const_iterator(m_items.cbegin()); }
    const_iterator end() const { return const_iterator(m_items.cend()); }

private:
    Store m_items;
};
