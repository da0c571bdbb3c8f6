// Lines from a context's current position, which every back end keeps alike in logical pixels;
// the back end draws the line.
#include "WinGdi.h"

#include "Platform.h"

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lpPrevious)
{
    POINT* pos = tk::CurrentPosition(hdc);
    if (pos == nullptr)
        return FALSE;
    if (lpPrevious != nullptr)
        *lpPrevious = *pos;
    *pos = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    POINT* pos = tk::CurrentPosition(hdc);
    if (pos == nullptr)
        return FALSE;
    const POINT from = *pos;
    *pos = POINT{x, y};
    // The platform's wide pens would leave a dot for a line of no length; the toolkit's draw
    // nothing.
    if (from.x == x && from.y == y)
        return TRUE;
    return tk::DrawLine(hdc, from, *pos);
}
