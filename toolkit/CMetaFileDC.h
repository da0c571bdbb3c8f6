// A device context that records what is drawn on it as an enhanced metafile (WinPrint.h).
//
//   CMetaFileDC dc;
//   dc.CreateEnhanced(nullptr, nullptr, nullptr, "Wegbild\0Report\0");
//   DrawPage(dc);
//   HENHMETAFILE hPicture = dc.CloseEnhanced();
//   PlayEnhMetaFile(memoryDc, hPicture, &pageRect);
//   DeleteEnhMetaFile(hPicture);
#pragma once

#include "CDC.h"
#include "WinPrint.h"

class CMetaFileDC : public CDC
{
public:
    CMetaFileDC() = default;
    ~CMetaFileDC() override; // drops an unclosed recording

    // Starts recording at the resolution of pDCRef (nullptr: the screen's), as
    // CreateEnhMetaFile says; FALSE on failure or when a context is held already.
    BOOL CreateEnhanced(CDC* pDCRef, LPCTSTR lpszFileName, LPCRECT lpBounds,
                        LPCTSTR lpszDescription);
    // Ends the recording and gives the picture (the caller deletes it with
    // DeleteEnhMetaFile); nullptr when nothing is recorded.
    HENHMETAFILE CloseEnhanced();
};
