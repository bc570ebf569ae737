// Reading the lock keys' lights from the X server: its keyboard control lists the lit LEDs, and X keyboards
// number them Caps Lock, Num Lock, Scroll Lock from 1.
#include "app/KeyIndicators.h"

#include <QGuiApplication>

#ifdef CYCLORA_HAS_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#endif

std::optional<unsigned> ReadLockKeys()
{
#ifdef CYCLORA_HAS_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    xcb_get_keyboard_control_reply_t* reply =
        xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr);
    if (!reply)
        return std::nullopt;
    const unsigned lit = reply->led_mask & (LOCK_CAPS | LOCK_NUM | LOCK_SCROLL);
    std::free(reply);
    return lit;
#else
    return std::nullopt;
#endif
}
