// What a test of the real window needs of the platform: open the window, click, type, press
// keys, read texts and list rows, let the event loop run, grab pixels. Plain C++, so that
// tests written against it do not depend on the back end that implements it.
#pragma once

#include "Pixels.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WindowDriver
{
public:
    virtual ~WindowDriver() = default;

    // Starts the program and waits until its window shows; false when it does not in time.
    virtual bool Open() = 0;
    // Whether the window is still open; WaitClosed waits up to ms for it to close.
    virtual bool IsOpen() = 0;
    virtual bool WaitClosed(int ms) = 0;

    // The text of the control with that ID (UTF-8), "" when there is none; the caption for 0.
    virtual std::string Text(int id) = 0;
    virtual bool IsChecked(int id) = 0;
    virtual std::vector<std::string> Rows(int id) = 0;
    // The states a handler sets on a control: enabled, read-only (an edit), shown.
    virtual bool IsEnabled(int id) = 0;
    virtual bool IsReadOnly(int id) = 0;
    virtual bool IsShown(int id) = 0;

    // Input, as a user gives it: a click of a button, keystrokes into a control (replacing
    // its text when bReplace, else at its end), a key (Enter, Escape) pressed in a control.
    virtual void Click(int id) = 0;
    virtual void Type(int id, const std::string& text, bool bReplace) = 0;
    enum class Key
    {
        Enter,
        Escape,
    };
    virtual void Press(int id, Key key) = 0;
    // Chooses the menu bar's item with that command.
    virtual void MenuCommand(unsigned nCommand) = 0;
    // Chooses the system menu's item with that command.
    virtual void SystemCommand(unsigned nCommand) = 0;
    // The caption of a second window of the program (a dialog over the main one), "" if none;
    // CloseSecondWindow presses its OK button.
    virtual std::string SecondWindowCaption() = 0;
    virtual void CloseSecondWindow() = 0;

    // Lets the program's event loop run for ms milliseconds.
    virtual void RunFor(int ms) = 0;
    // The pixels of the control with that ID as shown on the screen (the client area for 0).
    virtual Pixels Grab(int id) = 0;
    // The processor time the program has used so far, in seconds.
    virtual double CpuSeconds() = 0;
    // The language of the user the program runs as: "de", "en", ...
    virtual std::string UserLanguage() = 0;
};

// The driver of wegbild.exe as a Windows process (WindowsDriver.cpp), driven through the
// platform's window messages from this process.
std::unique_ptr<WindowDriver> MakeWindowsDriver(const std::string& program);
