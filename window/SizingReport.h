#pragma once
// The sizing report: one page of a door's figures against its guard's limits, drawn through a
// device context alone, so that the preview, a printer, a PDF file and a recorded page show the
// same page on every back end. Everything on it is measured in millimetres and points and
// converted with the frame's resolution, so the page is the same at 96 or 1200 units per inch.

#include "CDC.h"
#include "DoorFile.h" // DoorValues, DoorDetails
#include "UiLanguage.h"
#include "WinPrint.h" // PdfDocumentInfo
#include <ctime>
#include <string>
#include <vector>

// What the page is made from: the door as the window holds it, never figures computed before.
struct ReportSource
{
    DoorValues values; // the door (DoorValuesFromForm of the window's form)
    DoorDetails details;
    std::string fileName; // the door file's name without its folder; "" if never saved
    UiLanguage language = UiLanguage::German;
    std::time_t createdAt = 0; // shown in local time
};

// The sheet on a device, in the device's units.
struct ReportFrame
{
    int nPaperWidth = 0, nPaperHeight = 0; // the whole sheet
    int nOffsetX = 0, nOffsetY = 0;        // where the context's (0, 0) lies on the sheet
    int nDpiX = 0, nDpiY = 0;              // units per inch
};
// The frame of a printer context, from its GetDeviceCaps.
ReportFrame ReportFrameOf(CDC& dc);
// A whole sheet of nPaper (DMPAPER_A4 / DMPAPER_LETTER) drawn on a memory context at nDpi,
// the context's (0, 0) at the sheet's corner.
ReportFrame ReportFrameForPaper(short nPaper, int nDpi);

// One text or drawing box the page places, for the tests: what, where (device units of the
// context), and the text drawn there ("" for a line or the chart).
struct ReportBox
{
    RECT rect;
    std::string text;
};

// Recalculates the door from source (never stale), lays out the page for the frame and
// returns the boxes; DrawSizingReport lays out and draws on a page the caller has begun.
// Any source gives a page (a door that cannot be moved shows why); nothing throws.
std::vector<ReportBox> LayOutSizingReport(CDC& dc, const ReportFrame& frame,
                                          const ReportSource& source);
void DrawSizingReport(CDC& dc, const ReportFrame& frame, const ReportSource& source);
// The report as the one page of a document on a printer context (a printer's or a PDF
// file's): StartDoc with ReportTitle, the page on ReportFrameOf(dc), EndDoc. false when the
// device refused the document or a page of it; then the document is dropped (AbortDoc).
bool PrintSizingReport(CDC& dc, const ReportSource& source);

// The report's name for StartDoc, the print queue and the PDF's title ("Auslegung – Tor Nord"
// style, in the source's language), and the PDF's information: title, author (the details'
// author), subject, creator ("Wegbild <version>").
std::string ReportTitle(const ReportSource& source);
PdfDocumentInfo ReportDocumentInfo(const ReportSource& source);
