// CObject, the root of every record the archive can write and create again by class name, and the run-time
// class that names it.
#pragma once

#include <cstdint>
#include <string_view>

class CArchive;
class CObject;

// What the archive knows of a record type: the name and schema it writes, and how to create one when reading.
struct CRuntimeClass {
    const char* m_lpszClassName;
    std::uint16_t m_wSchema;           // 0xFFFF for classes that are never written
    CObject* (*m_pfnCreateObject)();   // null for classes that cannot be created by name
    const CRuntimeClass* m_pBaseClass; // null for CObject

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // The registered class with that name, or null.
    static const CRuntimeClass* FromName(std::string_view name);
};

// Makes a class known by name to the archive. IMPLEMENT_SERIAL does it while the program starts.
void AfxRegisterClass(const CRuntimeClass* cls);

struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(const CRuntimeClass* cls) { AfxRegisterClass(cls); }
};

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

    static const CRuntimeClass classCObject;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// In the class body: the class can be written to an archive and created again from its name.
#define DECLARE_SERIAL(class_name)                                                                                     \
public:                                                                                                                \
    static const CRuntimeClass class##class_name;                                                                      \
    const CRuntimeClass* GetRuntimeClass() const override                                                              \
    {                                                                                                                  \
        return &class##class_name;                                                                                     \
    }                                                                                                                  \
    static CObject* CreateObject();

// In one source file: defines the run-time class with its schema and registers it by name at start-up.
#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                                          \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    const CRuntimeClass class_name::class##class_name = {#class_name, schema, &class_name::CreateObject,               \
                                                         RUNTIME_CLASS(base_class_name)};                              \
    static const AFX_CLASSINIT afxInit##class_name(RUNTIME_CLASS(class_name));
