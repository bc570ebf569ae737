// Small value types shared by the drawing and window layers: flags, points, sizes, rectangles and colours.
#pragma once

#include <algorithm>
#include <cstdint>

// A flag held in a 32-bit integer, as the team file stores it: 0 or 1, though a file may bring other values.
using BOOL = std::int32_t;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

using UINT = unsigned int;

// The archive's fixed-width little-endian units.
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;

// 0x00bbggrr, the layout the palette and the tests are written in.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

struct CPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    constexpr bool operator==(const CSize&) const = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool operator==(const CRect&) const = default;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Orders the edges so that left <= right and top <= bottom.
    constexpr CRect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    constexpr bool Intersects(const CRect& o) const
    {
        const CRect a = Normalized();
        const CRect b = o.Normalized();
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
};
