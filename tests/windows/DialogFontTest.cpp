// The dialog fonts of the test prefix. The window's layout and its fixed chart were made for
// the dialog base units 6 x 13 that "MS Sans Serif" 8 pt gives on Windows; wine gives them only
// with its own stand-ins of that face and of Tahoma in the prefix's fonts folder (otherwise it
// serves Liberation Sans, 6 x 12). Needs a display: the dialog manager measures the font on a
// real window, so this program runs on a private Xvfb.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A dialog template in memory: DLGTEMPLATE, no menu, the default class, no caption, then the
// point size and face that DS_SETFONT asks for.
std::vector<WORD> DialogTemplate(const std::wstring& face, WORD points)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    dialog->style = WS_POPUP | WS_CAPTION | DS_SETFONT;
    dialog->cx = 100;
    dialog->cy = 50;
    words.insert(words.end(), {0, 0, 0, points});
    words.insert(words.end(), face.begin(), face.end());
    words.push_back(0);
    // The template must start on a DWORD boundary; a vector of WORDs does.
    return words;
}

INT_PTR CALLBACK NoHandling(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

class Dialog
{
public:
    Dialog(const std::wstring& face, WORD points)
    {
        const std::vector<WORD> words = DialogTemplate(face, points);
        m_window = CreateDialogIndirectW(GetModuleHandleW(nullptr),
                                         reinterpret_cast<const DLGTEMPLATE*>(words.data()),
                                         nullptr, NoHandling);
    }
    ~Dialog()
    {
        if (m_window != nullptr)
            DestroyWindow(m_window);
    }
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    HWND Window() const { return m_window; }

    // Dialog units to pixels, as the dialog manager places the controls.
    SIZE Map(int cx, int cy) const
    {
        RECT rect{0, 0, cx, cy};
        MapDialogRect(m_window, &rect);
        return {rect.right, rect.bottom};
    }

    // The face of the font the dialog got, as GDI chose it.
    std::wstring FontFace() const
    {
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(m_window, WM_GETFONT, 0, 0));
        HDC dc = GetDC(m_window);
        HGDIOBJ old = SelectObject(dc, font);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        SelectObject(dc, old);
        ReleaseDC(m_window, dc);
        return face;
    }

private:
    HWND m_window = nullptr;
};

TEST(DialogFontTest, EightPointDialogFontsGiveBaseUnitsSixByThirteen)
{
    const struct
    {
        const wchar_t* face;
        long baseX;
        long baseY;
    } cases[] = {
        {L"MS Sans Serif", 6, 13}, // the window's and the About box's dialog font
        {L"Tahoma", 6, 13},        // what "MS Shell Dlg" stands for
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::string(c.face, c.face + wcslen(c.face)));
        const Dialog dialog(c.face, 8);
        ASSERT_NE(dialog.Window(), nullptr) << "error " << GetLastError();
        EXPECT_EQ(dialog.FontFace(), c.face) << "the prefix lacks the font; GDI chose another";
        // Four horizontal and eight vertical dialog units are one base unit each way.
        const SIZE base = dialog.Map(4, 8);
        EXPECT_EQ(base.cx, c.baseX);
        EXPECT_EQ(base.cy, c.baseY);
    }
}

TEST(DialogFontTest, TheCalculatorWindowsTemplateComesOutAtItsPixelSize)
{
    // Template 102 is 477 x 281 dialog units, a client area of 716 x 457 pixels, in which
    // the chart's fixed pixel coordinates were laid out.
    const Dialog dialog(L"MS Sans Serif", 8);
    ASSERT_NE(dialog.Window(), nullptr) << "error " << GetLastError();
    const SIZE client = dialog.Map(477, 281);
    EXPECT_EQ(client.cx, 716);
    EXPECT_EQ(client.cy, 457);
}
} // namespace
