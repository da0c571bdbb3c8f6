/*
 * Leads tests from the toolkit's windows to their Qt widgets and back through the window records;
 * set-up and centring go straight on to tk.
 */
#include "QtBridge.h"

#include "Records.h"

#include <QWidget>

QWidget* GetQtWidget(HWND hWnd)
{
    // The handle points to the record itself, so it is followed only once known to be live.
    return tk::IsLiveWindow(hWnd) ? hWnd->widget.data() : nullptr;
}

QWidget* GetQtWidget(const CWnd* pWnd)
{
    return pWnd != nullptr ? GetQtWidget(pWnd->m_hWnd) : nullptr;
}

QWidget* GetQtTopLevel(const CWnd* pWnd)
{
    if (pWnd == nullptr || !tk::IsLiveWindow(pWnd->m_hWnd))
        return nullptr;
    return tk::TopLevelOf(pWnd->m_hWnd);
}

HWND GetHwndOfWidget(const QWidget* pWidget)
{
    return tk::CoreOfWidget(pWidget);
}

void InitializeToolkit()
{
    tk::SetUpApplication();
}

QRect CentredGeometry(const QSize& size, const QRect& owner, const QRect& available,
                      const QRect& screen)
{
    return tk::CentredGeometry(size, owner, available, screen);
}
