// Command routing: command targets, their message maps (tables of handlers) and the update-UI object.
#pragma once

#include "framework/Types.h"

#include <span>

// Update-UI handlers only set check marks; the shell reads what they set.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;
    virtual void SetCheck(int check) { m_nCheck = check; }
    virtual void Enable(bool enable) { m_bEnabled = enable; }

    UINT m_nID;
    int m_nCheck = 0;
    bool m_bEnabled = true;
    bool m_bHandled = false; // set when some target had an update handler for the id
    // Set by the caller to ask only whether some target has a command handler for the id (m_bHandled answers);
    // nothing runs. Commands without a handler are shown disabled.
    bool m_bQueryHandler = false;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Runs the handler of command id, or with pCmdUI its update-UI handler; true when this target handles it.
    virtual bool OnCmdMsg(UINT id, CCmdUI* pCmdUI)
    {
        (void)id;
        (void)pCmdUI;
        return false;
    }
};

// One row of a message map: a command id, its handler and its update-UI handler (either may be null).
template <class T> struct CMessageMapEntry {
    UINT id;
    void (T::*handler)();
    void (T::*update)(CCmdUI*);
};

// Looks id up in a message map and runs what the row holds; true when a row answered.
template <class T> bool DispatchCommand(T* target, std::span<const CMessageMapEntry<T>> map, UINT id, CCmdUI* pCmdUI)
{
    for (const auto& entry : map) {
        if (entry.id != id)
            continue;
        if (pCmdUI && pCmdUI->m_bQueryHandler) {
            if (!entry.handler)
                continue;
            pCmdUI->m_bHandled = true;
            return true;
        }
        if (pCmdUI) {
            if (!entry.update)
                continue;
            (target->*entry.update)(pCmdUI);
            pCmdUI->m_bHandled = true;
            return true;
        }
        if (entry.handler) {
            (target->*entry.handler)();
            return true;
        }
    }
    return false;
}
