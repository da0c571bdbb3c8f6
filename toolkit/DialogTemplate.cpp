#include "DialogTemplate.h"

namespace
{
// The base units of the dialog font: 6 pixels across per 4 units, 13 pixels down per 8 units.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;
} // namespace

int DialogUnitsToPixelsX(int nUnits)
{
    return MulDiv(nUnits, kBaseX, 4);
}
int DialogUnitsToPixelsY(int nUnits)
{
    return MulDiv(nUnits, kBaseY, 8);
}

BOOL MapDialogRect(LPRECT lpRect)
{
    if (lpRect == nullptr)
        return FALSE;
    lpRect->left = DialogUnitsToPixelsX(lpRect->left);
    lpRect->right = DialogUnitsToPixelsX(lpRect->right);
    lpRect->top = DialogUnitsToPixelsY(lpRect->top);
    lpRect->bottom = DialogUnitsToPixelsY(lpRect->bottom);
    return TRUE;
}
