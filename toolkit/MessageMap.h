// Factories of typed message table entries.
//
// Each factory takes the handler as a template argument and checks its signature at compile
// time; the entry it makes unpacks the message's parameters for that handler. A table is a
// static constexpr array of entries (see CCmdTarget::GetMessageMap):
//
//   const MessageMap* CProfileDlg::GetMessageMap() const
//   {
//       static constexpr MessageEntry kEntries[] = {
//           msg::Paint<&CProfileDlg::OnPaint>(),
//           msg::Timer<&CProfileDlg::OnTimer>(),
//           msg::ClickedRange<1000, 1009, &CProfileDlg::OnModelButton>(),
//           msg::Clicked<1014, &CProfileDlg::OnHorizontalDoor>(),
//           msg::Changed<1001, &CProfileDlg::OnNumberFieldChanged>(),
//           msg::Command<32772, &CProfileDlg::OnLanguageGerman>(),
//       };
//       static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
//       return &kMap;
//   }
//
// Command and notification handlers take either no argument or the UINT control/command ID.
// Handlers of window messages have the signatures given below. Each entry's result is the
// message's result (0 where the handler returns nothing).
#pragma once

#include "CCmdTarget.h"
#include "CDC.h"
#include "CPoint.h"
#include "CWnd.h"

#include <type_traits>

namespace msg
{
namespace detail
{
template <class P> struct Member;
template <class R, class T, class... A> struct Member<R (T::*)(A...)>
{
    using Class = T;
};
template <auto Pfn> using ClassOf = typename Member<decltype(Pfn)>::Class;

template <auto Pfn> ClassOf<Pfn>* Target(CCmdTarget* p)
{
    return static_cast<ClassOf<Pfn>*>(p);
}

template <UINT nMessage, UINT nCode, UINT nFirst, UINT nLast, auto Pfn>
constexpr MessageEntry CommandEntry()
{
    using T = ClassOf<Pfn>;
    static_assert(std::is_invocable_v<decltype(Pfn), T*> ||
                      std::is_invocable_v<decltype(Pfn), T*, UINT>,
                  "a command handler takes no argument or the UINT ID");
    return {nMessage, nCode, nFirst, nLast,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM) -> LRESULT
            {
                if constexpr (std::is_invocable_v<decltype(Pfn), T*>)
                    (Target<Pfn>(p)->*Pfn)();
                else
                    (Target<Pfn>(p)->*Pfn)(LOWORD(w));
                return 0;
            }};
}
} // namespace detail

// WM_COMMAND from a menu item (or any sender) with the ID; void() or void(UINT nID).
template <UINT nID, auto Pfn> constexpr MessageEntry Command()
{
    return detail::CommandEntry<WM_COMMAND, 0, nID, nID, Pfn>();
}
template <UINT nFirst, UINT nLast, auto Pfn> constexpr MessageEntry CommandRange()
{
    return detail::CommandEntry<WM_COMMAND, 0, nFirst, nLast, Pfn>();
}
// A control notification with the code and control ID; void() or void(UINT nID).
template <UINT nCode, UINT nID, auto Pfn> constexpr MessageEntry Notify()
{
    return detail::CommandEntry<WM_COMMAND, nCode, nID, nID, Pfn>();
}
template <UINT nCode, UINT nFirst, UINT nLast, auto Pfn> constexpr MessageEntry NotifyRange()
{
    return detail::CommandEntry<WM_COMMAND, nCode, nFirst, nLast, Pfn>();
}
// BN_CLICKED of a button (or of any button with an ID in the range).
template <UINT nID, auto Pfn> constexpr MessageEntry Clicked()
{
    return Notify<BN_CLICKED, nID, Pfn>();
}
template <UINT nFirst, UINT nLast, auto Pfn> constexpr MessageEntry ClickedRange()
{
    return NotifyRange<BN_CLICKED, nFirst, nLast, Pfn>();
}
// EN_CHANGE of an edit.
template <UINT nID, auto Pfn> constexpr MessageEntry Changed()
{
    return Notify<EN_CHANGE, nID, Pfn>();
}

// Any message with a raw handler: LRESULT Handler(WPARAM, LPARAM).
template <UINT nMessage, auto Pfn> constexpr MessageEntry Raw()
{
    return {nMessage, 0, 0, 0, [](CCmdTarget* p, UINT, WPARAM w, LPARAM l) -> LRESULT {
                return (detail::Target<Pfn>(p)->*Pfn)(w, l);
            }};
}

// WM_PAINT: void OnPaint().
template <auto Pfn> constexpr MessageEntry Paint()
{
    return {WM_PAINT, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM, LPARAM) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)();
                return 0;
            }};
}
// WM_ERASEBKGND: BOOL OnEraseBkgnd(CDC* pDC).
template <auto Pfn> constexpr MessageEntry EraseBkgnd()
{
    return {WM_ERASEBKGND, 0, 0, 0, [](CCmdTarget* p, UINT, WPARAM w, LPARAM) -> LRESULT {
                return (detail::Target<Pfn>(p)->*Pfn)(CDC::FromHandle(reinterpret_cast<HDC>(w)));
            }};
}
// WM_TIMER: void OnTimer(UINT_PTR nIDEvent).
template <auto Pfn> constexpr MessageEntry Timer()
{
    return {WM_TIMER, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)(static_cast<UINT_PTR>(w));
                return 0;
            }};
}
// WM_ACTIVATE: void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized).
template <auto Pfn> constexpr MessageEntry Activate()
{
    return {WM_ACTIVATE, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM l) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)(LOWORD(w),
                                               CWnd::FromHandle(reinterpret_cast<HWND>(l)),
                                               HIWORD(w) != 0 ? TRUE : FALSE);
                return 0;
            }};
}
// WM_SHOWWINDOW: void OnShowWindow(BOOL bShow, UINT nStatus).
template <auto Pfn> constexpr MessageEntry ShowWindow()
{
    return {WM_SHOWWINDOW, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM l) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)(w != 0 ? TRUE : FALSE, static_cast<UINT>(l));
                return 0;
            }};
}
// WM_CANCELMODE: void OnCancelMode().
template <auto Pfn> constexpr MessageEntry CancelMode()
{
    return {WM_CANCELMODE, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM, LPARAM) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)();
                return 0;
            }};
}
// WM_SYSCOMMAND: void OnSysCommand(UINT nID, LPARAM lParam).
template <auto Pfn> constexpr MessageEntry SysCommand()
{
    return {WM_SYSCOMMAND, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM l) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)(static_cast<UINT>(w), l);
                return 0;
            }};
}
// WM_QUERYDRAGICON: HCURSOR OnQueryDragIcon().
template <auto Pfn> constexpr MessageEntry QueryDragIcon()
{
    return {WM_QUERYDRAGICON, 0, 0, 0, [](CCmdTarget* p, UINT, WPARAM, LPARAM) -> LRESULT {
                return reinterpret_cast<LRESULT>((detail::Target<Pfn>(p)->*Pfn)());
            }};
}
// WM_DROPFILES: void OnDropFiles(HDROP hDropInfo).
template <auto Pfn> constexpr MessageEntry DropFiles()
{
    return {WM_DROPFILES, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)(reinterpret_cast<HDROP>(w));
                return 0;
            }};
}
// WM_ENABLE: void OnEnable(BOOL bEnable).
template <auto Pfn> constexpr MessageEntry Enable()
{
    return {WM_ENABLE, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)(w != 0 ? TRUE : FALSE);
                return 0;
            }};
}
// WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEHOVER: void Handler(UINT nFlags, CPoint pt).
template <UINT nMessage, auto Pfn> constexpr MessageEntry Mouse()
{
    static_assert(nMessage == WM_MOUSEMOVE || nMessage == WM_LBUTTONDOWN ||
                  nMessage == WM_LBUTTONUP || nMessage == WM_MOUSEHOVER);
    return {nMessage, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM l) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)(static_cast<UINT>(w), CPoint::FromLParam(l));
                return 0;
            }};
}
template <auto Pfn> constexpr MessageEntry MouseMove()
{
    return Mouse<WM_MOUSEMOVE, Pfn>();
}
template <auto Pfn> constexpr MessageEntry LButtonDown()
{
    return Mouse<WM_LBUTTONDOWN, Pfn>();
}
template <auto Pfn> constexpr MessageEntry MouseHover()
{
    return Mouse<WM_MOUSEHOVER, Pfn>();
}
// WM_MOUSELEAVE: void OnMouseLeave().
template <auto Pfn> constexpr MessageEntry MouseLeave()
{
    return {WM_MOUSELEAVE, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM, LPARAM) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)();
                return 0;
            }};
}
// WM_SETCURSOR: BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message).
template <auto Pfn> constexpr MessageEntry SetCursor()
{
    return {WM_SETCURSOR, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM l) -> LRESULT
            {
                return (detail::Target<Pfn>(p)->*Pfn)(CWnd::FromHandle(reinterpret_cast<HWND>(w)),
                                                      LOWORD(static_cast<UINT_PTR>(l)),
                                                      HIWORD(static_cast<UINT_PTR>(l)));
            }};
}
// The colour request of a static, reflected to the static itself:
// HBRUSH CtlColor(CDC* pDC, UINT nCtlColor). Returning nullptr leaves the request to the parent.
template <auto Pfn> constexpr MessageEntry ReflectCtlColor()
{
    return {WM_REFLECT_BASE + WM_CTLCOLORSTATIC, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM w, LPARAM) -> LRESULT
            {
                return reinterpret_cast<LRESULT>((detail::Target<Pfn>(p)->*Pfn)(
                    CDC::FromHandle(reinterpret_cast<HDC>(w)), CTLCOLOR_STATIC));
            }};
}
// WM_DESTROY: void OnDestroy().
template <auto Pfn> constexpr MessageEntry Destroy()
{
    return {WM_DESTROY, 0, 0, 0,
            [](CCmdTarget* p, UINT, WPARAM, LPARAM) -> LRESULT
            {
                (detail::Target<Pfn>(p)->*Pfn)();
                return 0;
            }};
}
} // namespace msg
