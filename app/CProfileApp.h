#pragma once
// The application: runs the calculator window modally and ends when it closes.

#include "CWinApp.h"

class CProfileApp : public CWinApp
{
public:
    CProfileApp();

    // Registers the resources, runs the window (with the file that the first argument which
    // is no option names, if any) and returns FALSE, so the program ends without a message
    // loop of its own.
    BOOL InitInstance() override;

protected:
    const MessageMap* GetMessageMap() const override;
};
