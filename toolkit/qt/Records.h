// The Qt back end: the records behind the handles and the helpers its sources share.
#pragma once

#include "PaintRecord.h"
#include "Platform.h"
#include "WindowTree.h"

#include "CMenu.h"
#include "CWnd.h"
#include "DialogTemplate.h"
#include "WinGdi.h"
#include "WinUser.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class CDC;
class CGdiObject;
class QDialog;
class QKeyEvent;
class QMenuBar;
class QPainter;
class QTimer;
class QVBoxLayout;
class QWidget;

// ---------------------------------------------------------------------------------------------
// Drawing objects

struct GdiObject
{
    UINT type = 0; // OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP
    bool stock = false;
    int nSelections = 0;     // contexts this object is selected into
    COLORREF color = 0;      // pen and brush
    int penStyle = PS_SOLID; // pen
    int penWidth = 1;        // pen
    LOGFONT lf{};            // font
    QFont font;              // font
    std::string strFontKey;  // font: its QFont's key, for the faces kept of its text
    QImage image;            // bitmap: its pixels, with their device pixel ratio
    int cx = 0;              // bitmap: logical width
    int cy = 0;              // bitmap: logical height
    std::unique_ptr<CGdiObject> pTempWrapper;
    ~GdiObject();
};

namespace tk
{
struct PrintTarget;
}

struct DcCore
{
    bool memory = false;
    WndCore* wnd = nullptr;      // paint context: its window
    QPainter* painter = nullptr; // paint context: the painter, nullptr when it draws nothing
    // A printer's, a PDF file's or a metafile's context: what it paints on (PrinterContexts.h).
    std::unique_ptr<tk::PrintTarget> print;
    GdiObject* pen = nullptr;
    GdiObject* brush = nullptr;
    GdiObject* font = nullptr;
    GdiObject* bitmap = nullptr;
    int bkMode = OPAQUE;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    POINT pos{0, 0};
    // Device pixels per logical pixel: of the surface a paint context draws on, or of the
    // context a memory context was made compatible with (1 when made for none).
    double ratio = 1.0;
    tk::PaintRecord* record = nullptr; // a paint on a dialog's surface: its kept operations
    std::unique_ptr<CDC> pTempWrapper;
    ~DcCore();
};

struct IconObject
{
    QImage image; // ARGB32
    bool cursor = false;
};

namespace tk
{
GdiObject* CheckObject(HGDIOBJ h, UINT type); // nullptr unless a live object of that type
// The live drawing objects of a type (0: of every type), stock objects not counted.
int LiveObjectCount(UINT nType);
// The 1x1 bitmap that a memory context holds before one is selected into it.
GdiObject* StockBitmap();
// A bitmap object of the pixels, cx by cy logical pixels.
GdiObject* NewBitmap(QImage image, int cx, int cy);
LOGFONT MakeLogFont(LONG height, LONG weight, const char* face);
HDC CreatePaintDc(WndCore* wnd, QPainter* painter);
void ReleasePaintDc(HDC hdc);

QColor ToQColor(COLORREF c);
COLORREF FromQRgb(unsigned int rgb);
QFont MakeQFont(const LOGFONT& lf);
QString MapFaceName(const char* face);
LOGFONT DefaultGuiLogFont();
// The font a context draws text with (the selected font, else the default GUI font).
QFont ContextFont(HDC hdc);
// The colour of a brush handle (a system colour brush value too); false for no brush.
bool ResolveBrush(HBRUSH hbr, COLORREF& color, bool& bNull);
// Copies the image to the context's upper-left corner, replacing what is there; an image of
// the context's device pixel ratio lands one pixel on one device pixel.
void DrawImage(HDC hdc, const QImage& image);
// The device pixel ratio that the context draws at (see GetDevicePixelRatio); 1 when invalid.
double DeviceRatio(HDC hdc);
// Text processing of DrawText: line feeds, prefix characters.
QString FromUtf8(LPCTSTR s, int n = -1);
std::string ToUtf8(const QString& s);
} // namespace tk

// ---------------------------------------------------------------------------------------------
// Windows

using tk::WndKind;

// What a window of one kind has beyond what every window has.
namespace tk
{
struct StaticRecord
{
    HICON hIcon = nullptr; // SS_ICON statics
    // The face as last painted and what it was drawn from.
    std::string strFaceKey;
    QImage imgFace;
};

struct ButtonRecord
{
};

struct EditRecord
{
    int nLimit = 0; // 0 = the default
    bool bSettingText = false;
};

struct ListBoxRecord
{
    // Rows were added or removed since the last full redraw of the dialog.
    bool bRowsChanged = false;
    // The program sets the selection (LB_SETCURSEL), which notifies nothing.
    bool bSettingSelection = false;
    std::vector<int> tabStops; // dialog units, ascending; empty: every 32 units
};

struct DialogRecord
{
    QPointer<QMenuBar> menuBar; // the menu bar, if any
    HFONT hOwnedFont = nullptr; // the dialog font
    // Its own pixels as last painted, at the widget's device pixel ratio. The platform keeps a
    // window's pixels: only an invalidated part is painted again by WM_PAINT, and a paint Qt
    // asks for beyond that (beneath a child that moved or hid) is served from here.
    QImage imgSurface;
    QRegion rgnPaintClip;         // the part the running paint draws; empty for all of it
    bool bPaintsDirectly = false; // the running paint draws into Qt's picture
    QImage imgBefore;             // the surface's rows before a repeated paint, to compare
    tk::PaintRecord lastPaint;    // the surface's last paint, as its operations
    tk::PaintRecord runningPaint; // the running paint's operations
    bool bDeferPaint = false;     // the running paint keeps its operations waiting
    // Of the last paint into the surface: drew its pixels again (or waiting, would have).
    bool bPaintSame = false;
    long nRedrawnAtChange = -1; // the change serial after its last full redraw painted now
    std::unique_ptr<CMenu> pSysMenu;
    std::unique_ptr<CMenu> pMenuBar;
    bool bModal = false;
    bool bEnded = false;
    int nResult = -1;
};

// In the order of WndKind.
using KindRecord =
    std::variant<DialogRecord, ButtonRecord, EditRecord, StaticRecord, ListBoxRecord>;
// The record of each kind stands at the kind's place.
template <WndKind K, class R>
constexpr bool kRecordAt =
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(K), KindRecord>, R>;
static_assert(kRecordAt<WndKind::Dialog, DialogRecord> &&
              kRecordAt<WndKind::Button, ButtonRecord> && kRecordAt<WndKind::Edit, EditRecord> &&
              kRecordAt<WndKind::Static, StaticRecord> &&
              kRecordAt<WndKind::ListBox, ListBoxRecord> && std::variant_size_v<KindRecord> == 5);

// What Alt with the letter marked in a control's text does in its dialog.
enum class Mnemonic
{
    None,  // no marked letter, or one that does nothing
    Own,   // the control takes the focus and is clicked
    Label, // the focus goes to the next tab stop after the control
};

// What a kind of window is to the Qt back end, stated once in the kind's own file (the
// dialog's in DialogWindow.cpp, each control's in its control file) and found by KindOf.
struct KindTraits
{
    // Makes a control's widget in its dialog's client area, telling the focus policy that a
    // click gives it; nullptr for a dialog, which CreateDialogWindow makes.
    QWidget* (*pfnCreateWidget)(WndCore* core, QWidget* client, Qt::FocusPolicy& clickFocus);
    // The new control's state from its style once its widget has its place, and its initial
    // state after its font; nullptr for none.
    void (*pfnInitWidget)(WndCore* core);
    void (*pfnInitContent)(WndCore* core);
    // The kind's default processing: std::nullopt for what the common processing does.
    std::optional<LRESULT> (*pfnProc)(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam);
    // The widget follows a new style of the window; nullptr for none.
    void (*pfnStyleChanged)(WndCore* core);
    // The platform's control repaints itself on every change of its own, so that a repaint of
    // its dialog leaves its pixels alone.
    bool bPaintsItself;
    // A top-level window with a frame (a dialog), not a control inside one.
    bool bTopLevel;
    // The meaning of the control's marked letter by its style; nullptr for a kind without one.
    Mnemonic (*pfnMnemonic)(const WndCore* core);
    // The kind's own meaning of a key pressed in its widget, ahead of the widget: true when it
    // took the key. nullptr for none.
    bool (*pfnPreviewKey)(WndCore* core, QWidget* widget, const QKeyEvent* key);
    // The window paints its own face (StaticFace.cpp) for a new text, on its own schedule; a
    // full redraw of it or of its dialog paints that face as well.
    bool bPaintsOwnFace;
};
extern const KindTraits kDialogKind;
extern const KindTraits kButtonKind;
extern const KindTraits kEditKind;
extern const KindTraits kStaticKind;
extern const KindTraits kListBoxKind;
// The traits of the window's kind.
const KindTraits& KindOf(const WndCore* core);

// A button of the given style (ButtonControl.cpp); false for a window of another kind.
bool IsRadioButton(const WndCore* core); // a radio button, automatic or not
bool IsGroupBox(const WndCore* core);
bool IsPushButton(const WndCore* core); // a push button, default or not
bool IsDefaultPushButton(const WndCore* core);
} // namespace tk

// A window as the Qt back end shows it: the class layer's node with the widgets and the state
// of painting, pointer tracking and accessibility kept here.
struct WndCore : tk::WindowNode
{
    tk::KindRecord part; // what the window's kind adds

    QPointer<QWidget> widget; // control, or the dialog's client area
    QPointer<QDialog> frame;  // dialog: the top-level widget

    std::map<UINT_PTR, QTimer*> timers;

    // Painting.
    bool bRedraw = true;
    bool bInvalid = false; // a paint was requested by the program
    // The part of the widget that the requested paint covers, when it is not the whole.
    bool bPartlyInvalid = false;
    QRegion rgnInvalid;
    // Of a window with children: its part less the children that paint themselves, for
    // those children's rectangles in that window's rectangle, made again only when they
    // change; and its own part for those and the other children's rectangles.
    QRect rcOwnWhole;
    std::vector<QRect> ownSelfPainted;
    QRegion rgnOwnLessSelfPainted;
    std::vector<QRect> ownOthers; // and the children that others paint, with them
    QRegion rgnOwn;
    bool bErasePending = true;
    bool bNativePaintPending = false; // static: the next paint is the class's own
    bool bInPaint = false;
    bool bPaintValidated = false;
    bool bPainterActive = false;
    // A show or hide asked for during a paint, applied when the paint ends (see ShowChild).
    bool bVisibilityPending = false;

    // Pointer tracking.
    DWORD trackFlags = 0;
    DWORD hoverTime = 400;
    QTimer* hoverTimer = nullptr;
    bool bPointerInside = false;

    // Accessibility: the name last told to assistive technology (a name told again is no
    // news), whether the control is an alert, and the control that labels it.
    QString strToldName;
    bool bTellPending = false;     // the name, and an alert's news, are told soon
    bool bAnnouncePending = false; // an alert has news
    bool bShownPending = false;    // an alert showed: its showing is told already
    bool bAlert = false;
    QPointer<QWidget> labelWidget;
};

namespace tk
{
WndCore* CreateWindowCore(WndKind kind, WndCore* parent);
// The record of the window's kind: Part for a window known to be of that kind, PartIf for any
// window (nullptr when it is of another kind).
template <class R> R& Part(WndCore* core);
template <class R> R* PartIf(WndCore* core);

// Painting helpers.
extern int g_nPaintDepth;
// Paints the widget now when that is possible (shown, redraw on, no paint running); else
// schedules the paint. Returns whether it painted.
bool PaintNowOrLater(WndCore* core);
void Invalidate(WndCore* core, bool bErase);
// Makes the next paint of a static its own paint of its text or icon, not the object's, and
// paints now or later (see PaintNowOrLater); a hidden static only drops a pending one. Asked
// for from inside another message, the paint waits until the toolkit does anything else or
// that message ends, and a full redraw of the same static that paints at once (RedrawWindow
// with RDW_INVALIDATE and RDW_UPDATENOW) takes its place.
void RequestOwnPaint(WndCore* core);
// WM_SETREDRAW: whether changes of the window are painted.
void SetRedraw(WndCore* core, bool bRedraw);
// A list box's rows were added or removed: the next full redraw of its dialog lays them out.
void NoteRowsChanged(WndCore* core);
// Invalidates the window with its children, which are painted with it, as its erasing covers
// them. The children that the platform paints itself (buttons, edits, list boxes) keep their
// pixels, which they keep current on every change of their own: only the rest of the window
// is repainted, so their pixels come out as a repaint would draw them, at a fraction of the
// cost. Every window that the toolkit or the program paints is painted again.
void InvalidateTree(WndCore* core, bool bErase);
// The paint of a widget: sends WM_PAINT (or the static's own paint) inside the paint scope.
void PaintWidget(WndCore* core);
// Shows or hides a control. During a paint the change waits for the paint's end and is then
// made only if the final state differs from the shown one, so that showing and hiding a
// control in one paint invalidates nothing.
void ShowChild(WndCore* core, bool bShow);
// Whether the control shows, a change waiting for the end of the paint included.
bool IsChildShown(WndCore* core);
// A dialog's paint: sends WM_PAINT when the window is invalid or its surface does not fit
// the widget any more, then shows the part of the surface inside `exposed` (all of it when
// `exposed` is empty).
void PaintDialog(WndCore* core, const QRegion& exposed);
// Fills the region of the widget with its palette's background, as Qt fills beneath a widget
// that is not opaque.
void FillBackground(QWidget* widget, const QRegion& region);
// A static's own paint of its text or icon inside a paint scope (its WM_PAINT default).
void PaintStaticNatively(WndCore* core);

// Dialogs.
QWidget* TopLevelOf(WndCore* core);
WndCore* DialogOf(WndCore* core);
void ShowSystemMenu(WndCore* dialog);
void ResetSystemMenu(WndCore* dialog);
// Gives a dialog the menu bar of its template, above the client area in the frame's layout.
void AddMenuBar(WndCore* dialog, QVBoxLayout* layout, const MenuTemplate& menu);

// The dialog's keyboard (Keyboard.cpp), as a dialog manager gives it.
// The next (or previous) control after `from` in template order, wrapping, that is a tab stop,
// shown and enabled; nullptr when there is none. From nullptr the search starts at the ends.
WndCore* NextTabStop(WndCore* dialog, WndCore* from, bool bForward);
// The controls of the radio group of `radio`: from the last control with WS_GROUP up to the
// next one with WS_GROUP.
std::vector<WndCore*> GroupOf(WndCore* radio);
// After a mark changed: the group's tab stop is its checked radio button, or its first one
// while none is checked, so Tab reaches every group.
void KeepRadioGroupTabStop(WndCore* radio);
// The text as shown: "&x" gives "x", "&&" gives "&".
QString WithoutMnemonic(const QString& text);
// Alt+letter: the next control (after the focus, wrapping) whose text marks that letter with
// '&'. A static or group box passes the focus to the next tab stop after it, a button is
// clicked. False when no shown, enabled control has the letter.
bool PressMnemonic(WndCore* dialog, QChar letter);
// Gives the control the focus as the keyboard does (an edit's text selected).
void FocusFromKeyboard(WndCore* control, Qt::FocusReason reason);
// Watches a control's keys: Alt+letter, F10 (the menu bar), F1 (WM_HELP to the dialog), and
// in an edit the keypad's decimal key, which types the user's decimal separator.
void WatchKeys(QWidget* widget);
// The menu bar in the keyboard mode that a lone Alt gives (Menus.cpp): its first item
// highlighted, the arrows move, Enter chooses, Escape leaves.
void EnterMenuBarKeyboardMode(QMenuBar* bar);

// Pointer tracking (statics).
BOOL TrackMouse(WndCore* core, DWORD dwFlags, DWORD dwHoverTime);
void OnPointerMove(WndCore* core);
void OnPointerLeave(WndCore* core);

// Controls and their widgets. CreateControl makes a control of a dialog from its template;
// each kind's file makes its widget (telling the focus policy a click gives it) and holds
// its default processing, which answers std::nullopt for what the common processing does.
WndCore* CreateControl(WndCore* dialog, const DialogItemTemplate& item);
QWidget* CreateStaticWidget(WndCore* core, QWidget* client, Qt::FocusPolicy& clickFocus);
QWidget* CreateButtonWidget(WndCore* core, QWidget* client, Qt::FocusPolicy& clickFocus);
QWidget* CreateEditWidget(WndCore* core, QWidget* client);
// An edit with ES_MULTILINE (MultiLineEditControl.cpp), which CreateEditWidget makes, and its
// default processing, which EditProc hands it.
QWidget* CreateMultiLineEditWidget(WndCore* core, QWidget* client);
std::optional<LRESULT> MultiLineEditProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam);
// The edit's state from its style, and its text from its template (no change notification).
void InitEditWidget(WndCore* core);
void SetInitialEditText(WndCore* core);
QWidget* CreateListBoxWidget(WndCore* core, QWidget* client);
std::optional<LRESULT> StaticProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam);
std::optional<LRESULT> ButtonProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam);
std::optional<LRESULT> EditProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam);
std::optional<LRESULT> ListBoxProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam);
std::optional<LRESULT> DialogProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam);
// The text a WM_SETTEXT-like message carries in lParam (empty for nullptr).
std::string TextOfParam(LPARAM lParam);
// The window of a widget made by the toolkit (nullptr for others or after destruction).
WndCore* CoreOfWidget(const QObject* widget);
void SetWidgetCore(QObject* widget, WndCore* core);

// Accessibility.
void InstallAccessibility();
// Tells assistive technology the window's name when it differs from the name told last; an
// alert that shows announces the change.
void NotifyNameChanged(WndCore* core);
// The static became visible: an alert announces itself.
void NotifyShown(WndCore* core);
// Tells assistive technology that the edit became read-only or editable.
void NotifyReadOnlyChanged(QWidget* widget);

// Font set-up of the application (substitutions of the dialog faces).
void InstallFonts();
// The set-up once the Qt application exists, as InitializeToolkit in QtBridge.h says.
void SetUpApplication();
// Where a dialog's client area goes when it is centred, as CentredGeometry in QtBridge.h says.
QRect CentredGeometry(const QSize& size, const QRect& owner, const QRect& available,
                      const QRect& screen);
// Puts a dialog's frame, laid out at its size, where its template says (DialogPlacement.cpp).
void PlaceDialog(WndCore* dialog, const DialogTemplate& t);

// The standard arrow cursor.
HCURSOR ArrowCursor();
} // namespace tk

template <class R> R& tk::Part(WndCore* core)
{
    return std::get<R>(core->part);
}

template <class R> R* tk::PartIf(WndCore* core)
{
    return std::get_if<R>(&core->part);
}
