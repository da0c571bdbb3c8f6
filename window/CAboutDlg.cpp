/*
 * The constructor only hands the template's number to the base class.
 */
#include "CAboutDlg.h"

#include "ProfileIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
