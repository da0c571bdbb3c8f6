#pragma once
// The About box on template 100: no members and no data exchange; German in both interface
// languages. OK, Escape and the close box end it.

#include "CDialog.h"

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
};
