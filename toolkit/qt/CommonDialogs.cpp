// The platform's message box and file dialogs on Qt: QMessageBox and QFileDialog, modal over
// the owner's frame.
#include "CFileDialog.h"
#include "PrinterContexts.h"
#include "Records.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace
{
QWidget* FrameOf(HWND hOwner)
{
    WndCore* core = tk::IsLiveWindow(hOwner) ? hOwner : nullptr;
    return core != nullptr && core->frame ? core->frame.data() : nullptr;
}

// The box is a window of its own, not a child of the owner's frame: the disabled owner would
// disable its children, the box with them. It stands over the owner's middle. (Made transient
// for the disabled owner, the box could not be activated, so its mnemonics did not work.)
void ShowOver(QWidget& box, QWidget* pOwnerFrame)
{
    box.setWindowModality(Qt::ApplicationModal);
    if (pOwnerFrame == nullptr)
        return;
    // A dialog given a size of its own (the print preview) keeps it.
    if (!box.testAttribute(Qt::WA_Resized))
        box.adjustSize();
    const QRect owner = pOwnerFrame->frameGeometry();
    QPoint topLeft = owner.center() - QPoint(box.width() / 2, box.height() / 2);
    // A dialog taller than its owner stays on the owner's screen.
    if (const QScreen* pScreen = pOwnerFrame->screen())
    {
        const QRect screen = pScreen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), screen.left(),
                                std::max(screen.left(), screen.right() + 1 - box.width())));
        topLeft.setY(std::clamp(topLeft.y(), screen.top(),
                                std::max(screen.top(), screen.bottom() + 1 - box.height())));
    }
    box.move(topLeft);
}

// Runs the dialog with its owner disabled, then gives the owner the activation back, as the
// platform's modal boxes do.
int RunOver(QDialog& box, HWND hOwner, const tk::MessageBoxRequest* pBox,
            const tk::FileDialogRequest* pFile, const tk::PrintDialogRequest* pPrint = nullptr)
{
    QWidget* pFrame = FrameOf(hOwner);
    ShowOver(box, pFrame);
    const bool bWasEnabled = tk::IsLiveWindow(hOwner) && (tk::GetStyle(hOwner) & WS_DISABLED) == 0;
    // Disabling the frame takes the focus out of it: it goes back where it was.
    const HWND hFocus = tk::GetFocus();
    if (bWasEnabled)
        tk::EnableWindow(hOwner, FALSE);
    QPointer<QDialog> guard(&box);
    // Tests answer the box from inside its loop, once it shows.
    QTimer::singleShot(0, &box,
                       [guard, pBox, pFile, pPrint]
                       {
                           if (guard)
                               tk::NotifyPlatformDialogShown(guard.data(), pBox, pFile, pPrint);
                       });
    const int nResult = box.exec();
    if (bWasEnabled && tk::IsLiveWindow(hOwner))
        tk::EnableWindow(hOwner, TRUE);
    pFrame = FrameOf(hOwner);
    if (pFrame != nullptr && pFrame->isVisible())
        pFrame->activateWindow();
    if (tk::IsLiveWindow(hFocus) && tk::GetDialog(hFocus) == hOwner)
        tk::SetFocus(hFocus);
    return nResult;
}

QString Utf8Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The platform's '&' mnemonics are Qt's too.
void Label(QMessageBox& box, QMessageBox::StandardButton button, const std::string& label)
{
    if (QAbstractButton* pButton = box.button(button); pButton != nullptr && !label.empty())
        pButton->setText(Utf8Text(label));
}

// MFC's patterns are "*.wegbild;*.x"; "*.*" means every file, also one without a dot.
QString QtFilter(const std::string& label, const std::string& patterns)
{
    QString name = Utf8Text(label).trimmed();
    if (name.endsWith(QLatin1Char(')')))
    {
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        if (open > 0)
            name = name.left(open).trimmed();
    }
    QStringList list;
    for (const QString& pattern : Utf8Text(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        list << (pattern.trimmed() == QLatin1String("*.*") ? QStringLiteral("*")
                                                           : pattern.trimmed());
    return name + QLatin1String(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')');
}
} // namespace

int tk::RunMessageBox(HWND hOwner, const MessageBoxRequest& request)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (request.nType & MB_ICONMASK)
    {
    case MB_ICONERROR:
        icon = QMessageBox::Critical;
        break;
    case MB_ICONQUESTION:
        icon = QMessageBox::Question;
        break;
    case MB_ICONWARNING:
        icon = QMessageBox::Warning;
        break;
    case MB_ICONINFORMATION:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    QMessageBox box(icon, Utf8Text(request.caption), Utf8Text(request.text), QMessageBox::NoButton,
                    nullptr);
    box.setTextFormat(Qt::PlainText);

    // The buttons in the platform's order, the one that Escape and the close button press, and
    // the result of each.
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (request.nType & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        escape = QMessageBox::Cancel;
        break;
    case MB_YESNOCANCEL:
        buttons = {
            {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        escape = QMessageBox::Cancel;
        break;
    case MB_YESNO:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        escape = QMessageBox::No;
        break;
    default:
        buttons = {{QMessageBox::Ok, IDOK}};
        break;
    }
    for (const auto& [button, nResult] : buttons)
        box.addButton(button);
    Label(box, QMessageBox::Yes, request.labels[0]);
    Label(box, QMessageBox::No, request.labels[1]);
    Label(box, QMessageBox::Cancel, request.labels[2]);
    Label(box, QMessageBox::Ok, request.labels[3]);
    const std::size_t nDefault = (request.nType & MB_DEFMASK) >> 8;
    box.setDefaultButton(buttons[nDefault < buttons.size() ? nDefault : 0].first);
    box.setEscapeButton(escape);

    RunOver(box, hOwner, &request, nullptr);
    QAbstractButton* pClicked = box.clickedButton();
    for (const auto& [button, nResult] : buttons)
    {
        if (pClicked != nullptr && pClicked == box.button(button))
            return nResult;
    }
    for (const auto& [button, nResult] : buttons)
    {
        if (button == escape)
            return nResult;
    }
    return IDOK;
}

std::optional<std::string> tk::RunFileDialog(HWND hOwner, const FileDialogRequest& request)
{
    QFileDialog dialog(nullptr, Utf8Text(request.title));
    dialog.setAcceptMode(request.bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     request.bOpen || (request.dwFlags & OFN_OVERWRITEPROMPT) == 0);
    if (!request.defExt.empty())
        dialog.setDefaultSuffix(Utf8Text(request.defExt));
    QStringList filters;
    for (const auto& [label, patterns] : request.filters)
        filters << QtFilter(label, patterns);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.folder.empty())
        dialog.setDirectory(Utf8Text(request.folder));
    if (!request.fileName.empty())
        dialog.selectFile(Utf8Text(request.fileName));
    if (RunOver(dialog, hOwner, nullptr, &request) != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.front().toStdString();
}

int tk::RunPrintDialogOver(QDialog& dialog, HWND hOwner, const PrintDialogRequest& request)
{
    return RunOver(dialog, hOwner, nullptr, nullptr, &request);
}
