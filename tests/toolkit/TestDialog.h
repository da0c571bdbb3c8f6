// A small dialog that exercises the toolkit: every kind of control, a menu bar, and handlers
// that record what reaches them.
#pragma once

#include "Toolkit.h"

#include <functional>
#include <string>
#include <vector>

enum : int
{
    IDC_EDIT = 1001,
    IDC_EDIT2 = 1002,
    IDC_RADIO1 = 1010,
    IDC_RADIO2 = 1011,
    IDC_LABEL = 1020,
    IDC_LABEL_MULTI = 1021,
    IDC_LIST = 1030,
    IDC_GROUP = 1040,
    IDC_PUSH = 1050,
};
inline constexpr UINT ID_MENU_TEST = 900;
inline constexpr UINT ID_CMD_GERMAN = 32772;
inline constexpr UINT ID_CMD_ENGLISH = 32771;
// Commands a test may add to the menu: each is recorded as it arrives.
inline constexpr UINT ID_CMD_ADDED_FIRST = 33001;
inline constexpr UINT ID_CMD_ADDED_LAST = 33009;

const DialogTemplate& TestDialogTemplate();
// Registers the menu that the test template names.
void RegisterTestResources();

// An edit that counts its binding.
class CCountingEdit : public CEdit
{
public:
    int m_nPreSubclass = 0;
    void PreSubclassWindow() override { ++m_nPreSubclass; }
};

// A static that counts the paints that reach its object.
class CCountingStatic : public CStatic
{
public:
    int m_nPaints = 0;

protected:
    const MessageMap* GetMessageMap() const override;
    void OnPaint();
};

class CTestDlg : public CDialog
{
public:
    explicit CTestDlg(CWnd* pParent = nullptr);

    CCountingEdit m_edit;
    CCountingStatic m_label;
    CStatic m_extra;
    int m_nExtraControlId = 0; // bound by the data exchange when non-zero
    CButton m_radio1;
    CListBox m_list;
    CString m_strEdit;

    int m_nInitDialog = 0;
    int m_nPaints = 0;
    int m_nCancelModes = 0;
    std::vector<UINT_PTR> m_timers;
    std::vector<UINT> m_activations;
    std::vector<UINT> m_sysCommands;
    std::vector<UINT> m_commands;
    std::vector<UINT> m_clicks;
    std::vector<std::pair<UINT, CString>> m_changes; // ID and the field's text at the time

    std::function<void()> m_onInit;
    std::function<void(UINT)> m_onClick;
    std::function<void(UINT)> m_onChange;
    std::function<void(CPaintDC&)> m_onPaint;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    const MessageMap* GetMessageMap() const override;

    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnCancelMode();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnGerman();
    void OnEnglish();
    // The commands that a test adds to the menu bar.
    void OnAddedCommand(UINT nID);
    void OnRadio(UINT nID);
    void OnPush();
    void OnFieldChanged(UINT nID);
};
