// CObject, the root of every record the archive can write and create again by class name.
#pragma once

class CArchive;

class CObject {
public:
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
};
