// The paint of a widget inside its paint scope (BeginPaint and EndPaint).
#include "Painting.h"
#include "Widgets.h"

#include <QPainter>
#include <QWidget>

// Runs a window's paint from its invalid state to the finished pixels. PaintWidget takes over what
// is invalid and sends WM_PAINT, or lets a window with its own face draw it; BeginPaint then puts
// a painter on the dialog's surface or on the widget, and EndPaint ends it and releases the
// context. They share the flags of the window record, and the depth counts paints nested in one
// another.
int tk::g_nPaintDepth = 0;

void tk::PaintWidget(WndCore* core)
{
    if (!IsLiveWindow(core))
        return;
    HoldWindows hold;
    core->bInPaint = true;
    core->bPaintValidated = false;
    // A paint that the program did not ask for (an exposure) always erases.
    if (!core->bInvalid)
        core->bErasePending = true;
    // Taken before the region is cleared below; an empty clip stands for the whole surface.
    if (auto* dialog = PartIf<DialogRecord>(core))
        dialog->rgnPaintClip = core->bPartlyInvalid ? core->rgnInvalid : QRegion();
    // Cleared before the handler runs, so what it invalidates while painting stays invalid for the
    // next paint.
    core->bInvalid = false;
    core->bPartlyInvalid = false;
    core->rgnInvalid = QRegion();
    ++g_nPaintDepth;
    CountPaint(core);
    if (KindOf(core).bPaintsOwnFace && core->bNativePaintPending)
    {
        core->bNativePaintPending = false;
        PaintStaticNatively(core);
    }
    else
    {
        Dispatch(core, WM_PAINT, 0, 0);
    }
    --g_nPaintDepth;
    core->bInPaint = false;
    if (g_nPaintDepth == 0)
        ApplyPendingVisibility();
}

HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint)
{
    if (!tk::IsLiveWindow(hWnd) || lpPaint == nullptr)
        return nullptr;
    WndCore* core = hWnd;
    // Stays null for a second BeginPaint in one paint, or one outside a paint: the caller still
    // gets a context and the rectangle.
    QPainter* painter = nullptr;
    tk::DialogRecord* surfaceOf = nullptr; // the dialog whose surface the painter draws on
    bool bErase = false;
    // Only the first context of a paint draws: afterwards the window counts as validated.
    if (core->bInPaint && !core->bPaintValidated && !core->bPainterActive && core->widget)
    {
        auto* dialog = tk::PartIf<tk::DialogRecord>(core);
        if (dialog != nullptr && !dialog->imgSurface.isNull() && !dialog->bPaintsDirectly)
        {
            painter = new QPainter(&dialog->imgSurface);
            // Set only when not empty, since an empty clip region would let the painter draw
            // nothing.
            if (!dialog->rgnPaintClip.isEmpty())
                painter->setClipRegion(dialog->rgnPaintClip);
            surfaceOf = dialog;
        }
        else
        {
            painter = new QPainter(core->widget);
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
        core->bPainterActive = true;
        core->bPaintValidated = true;
        bErase = core->bErasePending;
        core->bErasePending = false;
    }
    HDC hdc = tk::CreatePaintDc(core, painter);
    // Recording starts before WM_ERASEBKGND is sent below, so a background fill made there can be
    // the first operation, which a repeated paint needs to be recognised.
    if (surfaceOf != nullptr)
    {
        tk::BeginPaintRecord(hdc, surfaceOf->runningPaint, surfaceOf->rgnPaintClip,
                             core->widget->rect(), surfaceOf->imgSurface.constBits(),
                             surfaceOf->bDeferPaint);
        // The request to defer holds for one paint.
        surfaceOf->bDeferPaint = false;
    }
    lpPaint->hdc = hdc;
    lpPaint->fErase = FALSE;
    lpPaint->rcPaint = RECT{0, 0, 0, 0};
    if (core->widget)
        lpPaint->rcPaint = RECT{0, 0, core->widget->width(), core->widget->height()};
    if (bErase)
        lpPaint->fErase = tk::Dispatch(core, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
    return hdc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint)
{
    if (lpPaint == nullptr || !tk::IsLiveDc(lpPaint->hdc))
        return FALSE;
    HDC hdc = lpPaint->hdc;
    if (hdc->painter != nullptr)
    {
        if (hdc->record != nullptr)
        {
            // A window gone during its paint keeps nothing: its surface is never shown again.
            auto* dialog = tk::IsLiveWindow(hWnd) ? tk::PartIf<tk::DialogRecord>(hWnd) : nullptr;
            // Compared before the painter ends, as operations still waiting may have to be drawn
            // through it.
            if (dialog != nullptr && hdc->record == &dialog->runningPaint)
                dialog->bPaintSame = tk::EndPaintRecord(hdc, dialog->lastPaint);
            else
                hdc->record = nullptr;
        }
        hdc->painter->end();
        delete hdc->painter;
        hdc->painter = nullptr;
        if (tk::IsLiveWindow(hWnd))
            hWnd->bPainterActive = false;
    }
    tk::ReleasePaintDc(hdc);
    return TRUE;
}
