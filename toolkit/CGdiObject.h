// The owner of one drawing object (pen, brush, font or bitmap) of WinGdi.h.
//
// A CGdiObject deletes the object it holds when it is destroyed. FromHandle gives a wrapper
// for any valid handle without taking ownership; that wrapper lives as long as the object and
// must not be deleted by the caller (SelectObject of CDC returns such wrappers).
#pragma once

#include "WinGdi.h"

class CGdiObject
{
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    HGDIOBJ m_hObject = nullptr;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }

    // Deletes the held object (if any) and holds nothing; FALSE when there was none or it is
    // still selected into a context (it then stays held).
    BOOL DeleteObject();
    // Takes ownership of a handle; FALSE when this already holds one or the handle is invalid.
    BOOL Attach(HGDIOBJ hObject);
    // Gives up ownership and returns the handle.
    HGDIOBJ Detach();
    // See ::GetObject.
    int GetObject(int nCount, void* lpObject) const;

    // A non-owning wrapper for the handle (nullptr for an invalid handle).
    static CGdiObject* FromHandle(HGDIOBJ hObject);

protected:
    // The non-owning wrapper of a valid handle of that type, made by pfnNew on first use and
    // owned by the drawing object; nullptr for an invalid handle.
    static CGdiObject* Temporary(HGDIOBJ hObject, UINT nType, CGdiObject* (*pfnNew)());

    // A non-owning wrapper made by FromHandle.
    bool m_bTemporary = false;
};
