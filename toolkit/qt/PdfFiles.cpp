// PDF files written as a printer writes: a PDF/A-1b document at 1200 units per inch, made in
// memory and put into its file only when it is complete, and the user's paper.
#include "PrinterContexts.h"

#include <QBuffer>
#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace
{
constexpr int kPdfDpi = 1200;

QString Utf8(const CString& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Text for an XML attribute or element.
QByteArray XmlText(const QString& s)
{
    QString out;
    for (const QChar c : s)
    {
        switch (c.unicode())
        {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\'':
            out += QLatin1String("&apos;");
            break;
        default:
            out += c;
        }
    }
    return out.toUtf8();
}

// A PDF text string: UTF-16BE with its byte order mark, in hex.
QByteArray PdfText(const QString& s)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : s)
    {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// What the document says of itself, once in its information dictionary and once in its XMP
// metadata: PDF/A asks for both, alike.
struct DocumentFacts
{
    QString title, author, subject, creator, producer;
    QDateTime created;
};

QByteArray Xmp(const DocumentFacts& facts)
{
    const QByteArray date = facts.created.toString(Qt::ISODate).toUtf8();
    QByteArray xmp;
    xmp += "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
           "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
           "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
           "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
           "<dc:format>application/pdf</dc:format>\n";
    xmp += "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + XmlText(facts.title) +
           "</rdf:li></rdf:Alt></dc:title>\n";
    if (!facts.author.isEmpty())
        xmp += "<dc:creator><rdf:Seq><rdf:li>" + XmlText(facts.author) +
               "</rdf:li></rdf:Seq></dc:creator>\n";
    if (!facts.subject.isEmpty())
        xmp += "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" + XmlText(facts.subject) +
               "</rdf:li></rdf:Alt></dc:description>\n";
    xmp += "</rdf:Description>\n"
           "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/' " +
           (facts.creator.isEmpty() ? QByteArray()
                                    : "xmp:CreatorTool='" + XmlText(facts.creator) + "' ") +
           "xmp:CreateDate='" + date + "' xmp:ModifyDate='" + date +
           "'/>\n"
           "<rdf:Description rdf:about='' xmlns:pdf='http://ns.adobe.com/pdf/1.3/' "
           "pdf:Producer='" +
           XmlText(facts.producer) +
           "'/>\n"
           "<rdf:Description rdf:about='' xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/' "
           "pdfaid:part='1' pdfaid:conformance='B'/>\n"
           "</rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end='w'?>";
    return xmp;
}

// Qt's writer has no author or subject of its own: an incremental update gives the document
// an information dictionary that has them (beside the title, creator, producer and dates of
// the XMP), in place of the writer's. False when the writer's trailer cannot be read.
bool AppendInformation(QByteArray& pdf, const DocumentFacts& facts)
{
    const qsizetype nTrailer = pdf.lastIndexOf("trailer");
    const qsizetype nStartXref = pdf.lastIndexOf("startxref");
    if (nTrailer < 0 || nStartXref < nTrailer)
        return false;
    const QString trailer = QString::fromLatin1(pdf.mid(nTrailer, nStartXref - nTrailer));
    const QString tail = QString::fromLatin1(pdf.mid(nStartXref));
    const QRegularExpressionMatch info =
        QRegularExpression(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R")).match(trailer);
    const QRegularExpressionMatch root =
        QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("/ID\\s*(\\[[^\\]]*\\])")).match(trailer);
    const QRegularExpressionMatch prev =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(tail);
    if (!info.hasMatch() || !root.hasMatch() || !size.hasMatch() || !prev.hasMatch())
        return false;
    if (!pdf.endsWith('\n'))
        pdf += '\n';

    const QByteArray date =
        "(D:" + facts.created.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    const QByteArray nInfo = info.captured(1).toLatin1();
    const qsizetype nObject = pdf.size();
    pdf += nInfo + " 0 obj\n<<\n/Title " + PdfText(facts.title) + '\n';
    if (!facts.author.isEmpty())
        pdf += "/Author " + PdfText(facts.author) + '\n';
    if (!facts.subject.isEmpty())
        pdf += "/Subject " + PdfText(facts.subject) + '\n';
    if (!facts.creator.isEmpty())
        pdf += "/Creator " + PdfText(facts.creator) + '\n';
    pdf += "/Producer " + PdfText(facts.producer) + "\n/CreationDate " + date + "\n/ModDate " +
           date + "\n>>\nendobj\n";
    const qsizetype nXref = pdf.size();
    pdf += "xref\n" + nInfo + " 1\n" + QByteArray::number(nObject).rightJustified(10, '0') +
           " 00000 n \ntrailer\n<<\n/Size " + size.captured(1).toLatin1() + "\n/Info " + nInfo +
           " 0 R\n/Root " + root.captured(1).toLatin1() + '\n';
    if (id.hasMatch())
        pdf += "/ID " + id.captured(1).toLatin1() + '\n';
    pdf += "/Prev " + prev.captured(1).toLatin1() + "\n>>\nstartxref\n" +
           QByteArray::number(nXref) + "\n%%EOF\n";
    return true;
}

// The PDF context's document: a writer into memory for each document, its file written at
// the end.
struct PdfOutput
{
    QString path;
    DocumentFacts facts;
    QPageSize paper;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfWriter> writer;

    bool Begin(tk::PrintTarget& target, const DOCINFO* lpdi)
    {
        writer.reset();
        buffer = std::make_unique<QBuffer>();
        if (!buffer->open(QIODevice::WriteOnly))
            return false;
        if (facts.title.isEmpty() && lpdi != nullptr && lpdi->lpszDocName != nullptr)
            facts.title = QString::fromUtf8(lpdi->lpszDocName);
        // Whole seconds, as both the dictionary and the XMP give them.
        facts.created = QDateTime::currentDateTimeUtc();
        facts.created.setTime(QTime(facts.created.time().hour(), facts.created.time().minute(),
                                    facts.created.time().second()));
        writer = MakeWriter(buffer.get());
        writer->setDocumentXmpMetadata(Xmp(facts));
        target.device = writer.get();
        return true;
    }

    std::unique_ptr<QPdfWriter> MakeWriter(QIODevice* device) const
    {
        auto made = std::make_unique<QPdfWriter>(device);
        made->setResolution(kPdfDpi);
        made->setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        made->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                        QPageLayout::Millimeter));
        made->setTitle(facts.title);
        made->setCreator(facts.creator);
        return made;
    }

    bool End(bool bAbort)
    {
        bool bWritten = false;
        if (!bAbort && buffer != nullptr)
        {
            QByteArray pdf = buffer->data();
            QSaveFile file(path);
            bWritten = !pdf.isEmpty() && AppendInformation(pdf, facts) &&
                       file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() &&
                       file.commit();
        }
        // The writer stays the context's device (its metrics) until the next document.
        buffer->close();
        return bAbort || bWritten;
    }
};

QPageSize PaperSize(short nPaper)
{
    return QPageSize(nPaper == DMPAPER_LETTER ? QPageSize::Letter : QPageSize::A4);
}

// The countries whose paper is US Letter, as the C library's locales have it.
bool LetterTerritory(const std::string& strTerritory)
{
    static const char* const kLetter[] = {"US", "CA", "MX", "CL", "CO", "CR", "GT", "NI",
                                          "PA", "PH", "PR", "SV", "VE", "DO", "BZ"};
    for (const char* code : kLetter)
    {
        if (strTerritory == code)
            return true;
    }
    return false;
}

// The locale name the C library takes the paper from: LC_ALL, LC_PAPER, then LANG.
std::string PaperLocaleName()
{
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}
} // namespace

short GetUserPaperSize()
{
    // The paper's width in millimetres as the user's locale gives it, read without changing the
    // program's own locale.
    if (locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr)))
    {
        const auto nWidth = static_cast<int>(
            reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
        freelocale(paper);
        return nWidth == 216 ? DMPAPER_LETTER : DMPAPER_A4;
    }
    // A locale the system does not have: its territory tells.
    const std::string name = PaperLocaleName();
    const std::size_t nUnderscore = name.find('_');
    if (nUnderscore == std::string::npos)
        return DMPAPER_A4;
    return LetterTerritory(name.substr(nUnderscore + 1, 2)) ? DMPAPER_LETTER : DMPAPER_A4;
}

BOOL CanCreatePdfDC()
{
    return TRUE;
}

HDC CreatePdfDC(LPCTSTR lpszPath, const PdfDocumentInfo& info, short nPaper)
{
    if (lpszPath == nullptr || *lpszPath == '\0')
        return nullptr;
    auto output = std::make_shared<PdfOutput>();
    output->path = QString::fromUtf8(lpszPath);
    output->facts.title = Utf8(info.title);
    output->facts.author = Utf8(info.author);
    output->facts.subject = Utf8(info.subject);
    output->facts.creator = Utf8(info.creator);
    output->facts.producer = QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
    output->paper = PaperSize(nPaper);
    // The writer made before the first document gives the context its figures.
    output->buffer = std::make_unique<QBuffer>();
    output->writer = output->MakeWriter(output->buffer.get());

    auto target = std::make_unique<tk::PrintTarget>();
    target->kind = tk::PrintTarget::Kind::PdfFile;
    target->device = output->writer.get();
    target->nDpiX = kPdfDpi;
    target->nDpiY = kPdfDpi;
    target->paper = QRect(0, 0, output->writer->width(), output->writer->height());
    target->printable = target->paper;
    tk::PrintTarget* pTarget = target.get();
    PdfOutput* pOutput = output.get();
    target->beginDocument = [pTarget, pOutput](const DOCINFO* lpdi)
    { return pOutput->Begin(*pTarget, lpdi); };
    target->endDocument = [pOutput](bool bAbort) { return pOutput->End(bAbort); };
    target->owned = std::move(output);
    return tk::NewPrinterDc(std::move(target));
}
