#include "CGdiObject.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "ToolkitCore.h"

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
    GdiObject* object = tk::CheckObject(hObject, nType);
    if (object == nullptr)
        return nullptr;
    if (!object->pTempWrapper)
    {
        object->pTempWrapper.reset(pfnNew());
        object->pTempWrapper->m_hObject = object;
        object->pTempWrapper->m_bTemporary = true;
    }
    return object->pTempWrapper.get();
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
