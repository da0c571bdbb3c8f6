// A program that writes a PDF file without a display, as `wegbild --report` does:
// toolkit_headless_pdf OUT.pdf TEXT writes TEXT on an A4 page of OUT.pdf; exit 0 written,
// 2 bad arguments, 3 the file was not written.
#include "CDC.h"
#include "CFont.h"
#include "CWinApp.h"
#include "WinPrint.h"

#include <cstring>

int main(int argc, char** argv)
{
    return AfxRunWithoutDisplay(argc, argv,
                                []
                                {
                                    const std::vector<CString>& args = AfxGetArguments();
                                    if (args.size() != 2)
                                        return 2;
                                    PdfDocumentInfo info;
                                    info.title = args[1];
                                    CDC dc;
                                    if (!dc.Attach(CreatePdfDC(args[0].c_str(), info, DMPAPER_A4)))
                                        return 3;
                                    LOGFONT lf{};
                                    lf.lfHeight = -200;
                                    std::strcpy(lf.lfFaceName, "Liberation Sans");
                                    CFont font;
                                    font.CreateFontIndirect(&lf);
                                    if (dc.StartDoc(args[1].c_str()) <= 0 || dc.StartPage() <= 0)
                                        return 3;
                                    CFont* pOld = dc.SelectObject(&font);
                                    dc.TextOut(1200, 1200, args[1].c_str(),
                                               static_cast<int>(args[1].size()));
                                    dc.SelectObject(pOld);
                                    return dc.EndDoc() > 0 ? 0 : 3;
                                });
}
