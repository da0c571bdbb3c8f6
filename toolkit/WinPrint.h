// Printing: printer contexts and their documents, PDF files written as a printer writes, the
// user's paper, and recorded pages (enhanced metafiles).
//
// A printer context (from CPrintDialogEx or CreatePdfDC) draws in device units of the printer:
// one unit is one of its dots (GetDeviceCaps LOGPIXELSX / LOGPIXELSY per inch), its device
// pixel ratio is 1, and (0, 0) is the corner of the printable area, which lies PHYSICALOFFSETX /
// PHYSICALOFFSETY units inside the paper's corner. Drawing goes on the page between StartPage and
// EndPage of a document begun with StartDoc; EndDoc sends it to the printer (or writes the file).
// Lines and text of a printer context are vector output, drawn with anti-aliasing where the
// printer smooths.
//
// Every function checks its handles: a null, stale or wrong-kind handle makes it fail (0, FALSE
// or nullptr) without drawing.
#pragma once

#include "WinDefs.h"

// GetDeviceCaps indexes.
inline constexpr int HORZSIZE = 4;          // width of the printable area in millimetres
inline constexpr int VERTSIZE = 6;          // height of the printable area in millimetres
inline constexpr int HORZRES = 8;           // width of the printable area in device units
inline constexpr int VERTRES = 10;          // height of the printable area in device units
inline constexpr int LOGPIXELSX = 88;       // device units per inch across
inline constexpr int LOGPIXELSY = 90;       // device units per inch down
inline constexpr int PHYSICALWIDTH = 110;   // width of the paper in device units
inline constexpr int PHYSICALHEIGHT = 111;  // height of the paper in device units
inline constexpr int PHYSICALOFFSETX = 112; // printable area's left edge from the paper's
inline constexpr int PHYSICALOFFSETY = 113; // printable area's top edge from the paper's

// Paper sizes (portrait).
inline constexpr short DMPAPER_LETTER = 1; // US Letter, 215.9 × 279.4 mm
inline constexpr short DMPAPER_A4 = 9;     // A4, 210 × 297 mm

// A printer context answers each index as above. A paint or memory context answers
// LOGPIXELSX / LOGPIXELSY with 96 (a logical pixel is 1/96 inch) and HORZRES / VERTRES with its
// surface's size in logical pixels, the other indexes with 0. 0 for an invalid context or an
// unknown index.
int GetDeviceCaps(HDC hdc, int nIndex);

// StartDoc's document: its name as the printer's queue and the PDF's title show it.
// lpszOutput is nullptr (the printer itself) or a file the printer's output goes into.
struct DOCINFO
{
    int cbSize = sizeof(DOCINFO);
    LPCTSTR lpszDocName = nullptr;
    LPCTSTR lpszOutput = nullptr;
};

// Each returns a value > 0 on success and <= 0 on failure: a context that is no printer's, a
// call out of order (StartPage before StartDoc, a second StartDoc, EndPage without StartPage),
// or a printer or file that refused the document. EndDoc ends the last page if it is open.
// AbortDoc drops the document (a PDF file is then not written, an old one stays); so does
// DeleteDC of a printer context whose document is not ended.
int StartDoc(HDC hdc, const DOCINFO* lpdi); // lpdi nullptr: a document without a name
int StartPage(HDC hdc);
int EndPage(HDC hdc);
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);

// The paper of the user's locale: DMPAPER_LETTER where it uses US Letter (the United States,
// Canada, Mexico, ...), DMPAPER_A4 everywhere else and when it cannot be told.
short GetUserPaperSize();

// What a PDF file says of itself (its document information and metadata); UTF-8.
struct PdfDocumentInfo
{
    CString title, author, subject, creator;
};

// TRUE where CreatePdfDC can write PDF files: always on Qt; on Windows when a printer that
// prints into PDF files is installed.
BOOL CanCreatePdfDC();

// A printer context that writes one PDF file at lpszPath (UTF-8) on paper nPaper (DMPAPER_xxx;
// any other value gives A4) in portrait: StartDoc, the pages, EndDoc writes the file. Qt: PDF/A-1b
// at 1200 units per inch, fonts embedded, the info set, and the file replaced only when it is
// complete; Windows: the installed PDF printer writing straight into the file (the info's title
// as the document's name). nullptr for a null or empty path, or where CanCreatePdfDC is FALSE.
// The caller deletes it (DeleteDC, or a CDC that took it with Attach).
HDC CreatePdfDC(LPCTSTR lpszPath, const PdfDocumentInfo& info, short nPaper);

// Enhanced metafiles: a context that records what is drawn on it, and the picture it makes.
// CreateEnhMetaFile records at the resolution of hdcRef (nullptr: the screen's, 96 per inch),
// the picture's frame lpRect in 0.01 mm (nullptr: as large as what is drawn); lpszFile is
// nullptr (kept in memory) or the file it is written to (Windows only; elsewhere nullptr is
// taken). nullptr on failure. CloseEnhMetaFile ends the recording, deletes the context and
// gives the picture (nullptr for an invalid context). PlayEnhMetaFile draws the picture into
// hdc, its frame scaled to *lpRect; DeleteEnhMetaFile frees it.
HDC CreateEnhMetaFile(HDC hdcRef, LPCTSTR lpszFile, LPCRECT lpRect, LPCTSTR lpszDescription);
HENHMETAFILE CloseEnhMetaFile(HDC hdc);
BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE hemf, LPCRECT lpRect);
BOOL DeleteEnhMetaFile(HENHMETAFILE hemf);
