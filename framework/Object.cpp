// CObject's default serialization: a record with nothing of its own to write.
#include "framework/Object.h"

void CObject::Serialize(CArchive&) {}
