#pragma once
// The Win32 floor of the keystroke under wine: a plain dialog of the platform, made from the
// calculator window's template, doing a keystroke's work with the platform's own calls. Its
// interface has no platform types, so that the benchmark's entry can also see the toolkit;
// windows are void* (HWND) here.

#include <cstdint>
#include <vector>

// The calculator window's template 102 as the platform's in-memory DLGTEMPLATE (words,
// DWORD-aligned from the first), with the window's start-up texts in the fields.
std::vector<std::uint16_t> BuildProfileDlgTemplate();

// Opens the floor dialog, shown, in its start-up state (the default door calculated);
// nullptr when the platform refuses it.
void* CreateFloorDialog();
// Moves the top-level window (an HWND) to (x, y) on the screen, keeping its size: the window
// and its floor side by side, so that neither covers the other's paints.
void PlaceWindow(void* hWnd, int x, int y);
// The floor dialog's travel field; nullptr before CreateFloorDialog.
void* GetFloorTravelField();

// Milliseconds per keystroke in the field (an HWND): each key's WM_KEYDOWN and WM_KEYUP are
// posted to the thread's queue as the input thread would, then the queue is drained through
// the dialog manager until nothing is left, the paints included. The keys alternate a digit
// and a backspace, starting at the field's end; an even nKeys ends on the text it began with.
void TypeIntoNative(void* hField, int nKeys, std::vector<double>& times);
