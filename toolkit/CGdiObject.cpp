/*
 * Manages one drawing handle, either owned or merely wrapped. FromHandle picks the derived class
 * by object type; a class such as CFont then calls Temporary with a factory for its own type.
 * m_bTemporary marks the resulting wrappers and keeps them from deleting a handle they do not own.
 */
#include "CGdiObject.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "Platform.h"

CGdiObject::~CGdiObject()
{
    if (!m_bTemporary)
        DeleteObject();
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr || m_bTemporary)
        return FALSE;
    if (!::DeleteObject(m_hObject))
        return FALSE;
    // Cleared only after a successful deletion, so an object that could not be deleted stays held
    // and can be tried again.
    m_hObject = nullptr;
    return TRUE;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (m_hObject != nullptr || !tk::IsLiveGdiObject(hObject))
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

int CGdiObject::GetObject(int nCount, void* lpObject) const
{
    return ::GetObject(m_hObject, nCount, lpObject);
}

CGdiObject* CGdiObject::Temporary(HGDIOBJ hObject, UINT nType, CGdiObject* (*pfnNew)())
{
    // The type test must come first: callers such as CFont::FromHandle downcast the result without
    // a check of their own.
    std::unique_ptr<CGdiObject>* pSlot =
        GetObjectType(hObject) == nType ? tk::WrapperOf(hObject) : nullptr;
    if (pSlot == nullptr)
        return nullptr;
    // The wrapper is made once per drawing object, so repeated calls return the same pointer.
    if (!*pSlot)
    {
        pSlot->reset(pfnNew());
        (*pSlot)->m_hObject = hObject;
        (*pSlot)->m_bTemporary = true;
    }
    return pSlot->get();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    switch (GetObjectType(hObject))
    {
    case OBJ_PEN:
        return CPen::FromHandle(hObject);
    case OBJ_BRUSH:
        return CBrush::FromHandle(hObject);
    case OBJ_FONT:
        return CFont::FromHandle(hObject);
    case OBJ_BITMAP:
        return CBitmap::FromHandle(hObject);
    default:
        return nullptr;
    }
}

// Gives the object type of a stock index, or 0 for an index not listed here.
UINT tk::StockObjectType(int nIndex)
{
    switch (nIndex)
    {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
        return OBJ_BRUSH;
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
        return OBJ_PEN;
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        return OBJ_FONT;
    default:
        return 0;
    }
}
