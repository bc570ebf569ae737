// The lights of the lock keys, for the status bar's CAP, NUM and SCRL panes.
#pragma once

#include <optional>

enum : unsigned { LOCK_CAPS = 1u << 0, LOCK_NUM = 1u << 1, LOCK_SCROLL = 1u << 2 };

// The lock keys that are on, as LOCK_ flags; std::nullopt where the window system does not tell (Wayland,
// the offscreen platform), since Qt itself has no word for it.
std::optional<unsigned> ReadLockKeys();
