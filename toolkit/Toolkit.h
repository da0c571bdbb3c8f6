// The dialog toolkit: everything the window and the controls use, in one include.
//
// Overview (each header states the contracts of its functions):
//   WinDefs.h        BOOL, COLORREF, WPARAM/LPARAM, handles, RECT/POINT/SIZE, RGB, CString
//   WinMessages.h    WM_xxx messages with their parameters, notification codes, styles, IDs
//   WinGdi.h         drawing: contexts, pens, brushes, fonts, bitmaps, text, icons, colours
//   WinUser.h        SendMessage to handles, window classes, pointer tracking, cursors, shell
//   CCmdTarget.h     message tables; MessageMap.h: the typed entry factories (msg::Paint ...)
//   CWnd.h           windows and their operations; CDialog.h dialogs and modal runs
//   CButton.h, CEdit.h, CListBox.h, CStatic.h   the control classes
//   CMenu.h          the menu bar and the system menu
//   CFileDialog.h    the platform's file open and save dialogs (CWnd::MessageBox: its box)
//   CPrintDialogEx.h the platform's print dialog and print preview
//   WinPrint.h       printer contexts, PDF files, the user's paper; CMetaFileDC.h recording
//   CDataExchange.h  DDX_Control, DDX_Text, DDV_MaxChars
//   CDC.h, CPaintDC.h, CGdiObject.h, CPen.h, CBrush.h, CFont.h, CBitmap.h   drawing classes
//   DialogTemplate.h dialog and menu templates, dialog units
//   Resources.h      the resource registry (dialogs, menus, strings, icons)
//   CWinApp.h        the application object and AfxWinMain
//   CException.h     exceptions
//   testing/         (tests only) Diagnostics.h, the bridges to the back ends; see README.md
//
// Everything runs on the one user-interface thread.
#pragma once

#include "CBitmap.h"
#include "CBrush.h"
#include "CButton.h"
#include "CCmdTarget.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CException.h"
#include "CFileDialog.h"
#include "CMetaFileDC.h"
#include "CPrintDialogEx.h"
#include "CFont.h"
#include "CGdiObject.h"
#include "CListBox.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "CPen.h"
#include "CPoint.h"
#include "CRect.h"
#include "CStatic.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "DialogTemplate.h"
#include "MessageMap.h"
#include "Resources.h"
#include "WinDefs.h"
#include "WinGdi.h"
#include "WinMessages.h"
#include "WinUser.h"
