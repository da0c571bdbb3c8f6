// The window tree of every back end: the registry of live windows, the records of destroyed
// windows kept while a message may still touch them, binding, the tree's queries, the modal
// stack and the paint counts.
#include "WindowTree.h"

#include "DialogTemplate.h"
#include "Resources.h"
#include "TestHooks.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace
{
// The live windows, each with the class layer's part of its record.
std::unordered_map<HWND, tk::WindowNode*>& Windows()
{
    static std::unordered_map<HWND, tk::WindowNode*> map;
    return map;
}

// Destroyed windows whose records a message being handled may still touch; freed once no
// message is being handled.
std::vector<HWND>& Graveyard()
{
    static std::vector<HWND> list;
    return list;
}

// The number of HoldWindows objects alive; they nest, so records are freed only when it is back at
// 0.
int g_nHoldDepth = 0;
long g_nAllPaints = 0;

void FreeGraveyard()
{
    if (g_nHoldDepth > 0)
        return;
    std::vector<HWND> list;
    // The list is emptied before any record is freed, so a window added to the graveyard meanwhile
    // does not disturb the loop.
    list.swap(Graveyard());
    for (HWND hWnd : list)
        tk::DeleteWindowRecord(hWnd);
}

// Looks the handle up by value and does not dereference it, so even a handle whose record is
// already freed can be asked about.
tk::WindowNode* Node(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    const auto it = Windows().find(hWnd);
    return it != Windows().end() ? it->second : nullptr;
}
} // namespace

tk::HoldWindows::HoldWindows()
{
    ++g_nHoldDepth;
}

tk::HoldWindows::~HoldWindows()
{
    --g_nHoldDepth;
    FreeGraveyard();
}

bool tk::WindowsHeld()
{
    return g_nHoldDepth > 0;
}

tk::WndKind tk::KindOfControl(ControlClass controlClass)
{
    switch (controlClass)
    {
    case ControlClass::Button:
        return WndKind::Button;
    case ControlClass::Edit:
        return WndKind::Edit;
    case ControlClass::Static:
        return WndKind::Static;
    case ControlClass::ListBox:
        return WndKind::ListBox;
    }
    // Reached only for a value outside the enumerators above.
    return WndKind::Static;
}

// The registry stores the node's address without owning it, so the record must stay in place until
// DeleteWindowRecord is called for it.
void tk::AddWindow(HWND hWnd, WindowNode& node, WndKind kind, HWND hParent)
{
    node.kind = kind;
    node.parent = hParent;
    if (WindowNode* parent = Node(hParent))
        parent->children.push_back(hWnd);
    Windows().emplace(hWnd, &node);
}

void tk::ForgetWindow(HWND hWnd, bool bSendDestroy)
{
    WindowNode* node = Node(hWnd);
    if (node == nullptr)
        return;
    // Walks a copy, because each child removes itself from node->children as it goes.
    for (HWND hChild : std::vector<HWND>(node->children))
        ForgetWindow(hChild, bSendDestroy);
    if (bSendDestroy)
    {
        Dispatch(hWnd, WM_DESTROY, 0, 0);
        // The handler may have destroyed this window through a nested call. The check goes by
        // handle, since node may no longer be valid after the dispatch.
        if (Node(hWnd) == nullptr)
            return; // its handler destroyed it
    }
    if (WindowNode* parent = Node(node->parent))
    {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hWnd), siblings.end());
    }
    // The objects can outlive the window, so each loses its handle here. The toolkit's own object
    // stays in the record and goes with it.
    if (node->pWnd != nullptr)
        node->pWnd->m_hWnd = nullptr;
    node->pWnd = nullptr;
    if (node->pOwnWnd)
        node->pOwnWnd->m_hWnd = nullptr;
    // Runs while the window is still registered, so queries made during the release still find its
    // record.
    ReleasePlatformWindow(hWnd);
    Windows().erase(hWnd);
    // Only queued here, even when nothing is held; the end of the last HoldWindows frees it.
    Graveyard().push_back(hWnd);
}

bool tk::IsLiveWindow(HWND hWnd)
{
    return Node(hWnd) != nullptr;
}

tk::WndKind tk::GetWindowKind(HWND hWnd)
{
    const WindowNode* node = Node(hWnd);
    return node != nullptr ? node->kind : WndKind::Static;
}

CWnd* tk::GetBoundObject(HWND hWnd)
{
    const WindowNode* node = Node(hWnd);
    return node != nullptr ? node->pWnd : nullptr;
}

void tk::SetBoundObject(HWND hWnd, CWnd* pWnd)
{
    if (WindowNode* node = Node(hWnd))
        node->pWnd = pWnd;
}

CWnd* tk::GetOwnObject(HWND hWnd)
{
    const WindowNode* node = Node(hWnd);
    return node != nullptr ? node->pOwnWnd.get() : nullptr;
}

// Takes ownership: an object set earlier is destroyed, and so is the new one when the window is
// not live.
void tk::SetOwnObject(HWND hWnd, std::unique_ptr<CWnd> pWnd)
{
    if (WindowNode* node = Node(hWnd))
        node->pOwnWnd = std::move(pWnd);
}

// Searches direct children only; when two share an ID, the one added first wins.
HWND tk::GetDlgItem(HWND hDlg, int nID)
{
    const WindowNode* node = Node(hDlg);
    if (node == nullptr)
        return nullptr;
    for (HWND hChild : node->children)
    {
        const WindowNode* child = Node(hChild);
        if (child != nullptr && child->id == nID)
            return hChild;
    }
    return nullptr;
}

int tk::GetDlgCtrlID(HWND hWnd)
{
    const WindowNode* node = Node(hWnd);
    return node != nullptr ? node->id : 0;
}

HWND tk::GetParent(HWND hWnd)
{
    const WindowNode* node = Node(hWnd);
    return node != nullptr ? node->parent : nullptr;
}

HWND tk::GetOwner(HWND hWnd)
{
    // An owner destroyed before the dialog it opened is no owner any more.
    const WindowNode* node = Node(hWnd);
    // IsLiveWindow is false for nullptr too, so a window that never had an owner takes the same
    // path.
    return node != nullptr && IsLiveWindow(node->owner) ? node->owner : nullptr;
}

HWND tk::GetDialog(HWND hWnd)
{
    // Climbs the parents, moving hWnd along with node so that the handle returned belongs to the
    // dialog found. A window without a dialog above it ends at a null parent and gives nullptr.
    for (const WindowNode* node = Node(hWnd); node != nullptr; node = Node(hWnd = node->parent))
        if (node->kind == WndKind::Dialog)
            return hWnd;
    return nullptr;
}

// Stores the ID without looking it up or checking the window's kind; AcceleratorsOf does both when
// the table is asked for.
bool tk::SetAcceleratorTable(HWND hDlg, UINT nIDResource)
{
    WindowNode* node = Node(hDlg);
    if (node == nullptr)
        return false;
    node->nAcceleratorTable = nIDResource;
    return true;
}

std::span<const ACCEL> tk::AcceleratorsOf(HWND hDlg)
{
    const WindowNode* node = Node(hDlg);
    if (node == nullptr || node->kind != WndKind::Dialog || node->nAcceleratorTable == 0)
        return {};
    return FindAcceleratorResource(node->nAcceleratorTable);
}

HICON tk::GetIcon(HWND hWnd, BOOL bBigIcon)
{
    const WindowNode* node = Node(hWnd);
    if (node == nullptr)
        return nullptr;
    return bBigIcon ? node->hIconBig : node->hIconSmall;
}

std::vector<WndCore*>& tk::ModalStack()
{
    static std::vector<WndCore*> stack;
    return stack;
}

HWND tk::ActiveModalDialog()
{
    return ModalStack().empty() ? nullptr : ModalStack().back();
}

void tk::CountPaint(HWND hWnd)
{
    // The total grows even when the window is not live, and it keeps the paints of windows
    // destroyed since.
    ++g_nAllPaints;
    if (WindowNode* node = Node(hWnd))
        ++node->nPaints;
}

// nullptr asks for the total over all windows; a destroyed window's own count reads 0.
long tk::GetPaintMessageCount(HWND hWnd)
{
    if (hWnd == nullptr)
        return g_nAllPaints;
    const tk::WindowNode* node = Node(hWnd);
    return node != nullptr ? node->nPaints : 0;
}

LRESULT tk::CopyText(const std::string& text, WPARAM wParam, LPARAM lParam)
{
    auto* buffer = reinterpret_cast<char*>(lParam);
    const auto size = static_cast<std::size_t>(wParam);
    if (buffer == nullptr || size == 0)
        return 0;
    // One character is kept for the terminating zero: "Hello" with a size of 4 copies min(5, 3) =
    // 3 characters, leaves "Hel" in the buffer and returns 3. A size of 0 has returned above, as
    // size - 1 would wrap around.
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}
