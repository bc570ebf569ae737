// CObject's run-time class and the registry that maps class names to record types.
#include "framework/Object.h"

#include <vector>

namespace {

// A function-local list, so that classes registered by other files' static objects find it built.
std::vector<const CRuntimeClass*>& Registry()
{
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass) {
        if (cls == base)
            return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
    for (const CRuntimeClass* cls : Registry()) {
        if (name == cls->m_lpszClassName)
            return cls;
    }
    return nullptr;
}

void AfxRegisterClass(const CRuntimeClass* cls)
{
    if (!CRuntimeClass::FromName(cls->m_lpszClassName))
        Registry().push_back(cls);
}
