// Files dropped on a dialog on Qt: a drag of local files over a dialog that accepts them is
// taken for the dialog wherever it lands, an edit included (which would take the files' names
// as text), and its paths reach the dialog as WM_DROPFILES once the drop is over.
#include "Records.h"

#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace
{
std::vector<std::string> LocalFiles(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.push_back(tk::ToUtf8(url.toLocalFile()));
    return paths;
}

class DropWatch final : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        WndCore* core = tk::CoreOfWidget(watched);
        WndCore* dialog = core != nullptr ? tk::DialogOf(core) : nullptr;
        if (dialog == nullptr || (dialog->exStyle & WS_EX_ACCEPTFILES) == 0)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> paths = LocalFiles(drop->mimeData());
        if (paths.empty())
            return false; // a drag of text is the control's
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop)
        {
            // After the drop, so that the drag's source is done before the program answers,
            // perhaps with a dialog of its own.
            QPointer<QWidget> frame = dialog->frame.data();
            QTimer::singleShot(0, frame.data(),
                               [frame, paths = std::move(paths)]() mutable
                               {
                                   WndCore* target = tk::CoreOfWidget(frame.data());
                                   if (target != nullptr)
                                       tk::DeliverDroppedFiles(target, std::move(paths));
                               });
        }
        return true;
    }
};
} // namespace

void tk::AcceptDroppedFiles(HWND hDlg, bool bAccept)
{
    WndCore* dialog = IsLiveWindow(hDlg) ? hDlg : nullptr;
    if (dialog == nullptr || !dialog->frame)
        return;
    static DropWatch* watch = new DropWatch;
    std::vector<QWidget*> widgets{dialog->frame.data(), dialog->widget.data()};
    for (WndCore* child : dialog->children)
        widgets.push_back(child->widget.data());
    for (QWidget* widget : widgets)
    {
        if (widget == nullptr)
            continue;
        widget->removeEventFilter(watch);
        if (bAccept)
            widget->installEventFilter(watch);
    }
    dialog->frame->setAcceptDrops(bAccept);
    if (dialog->widget)
        dialog->widget->setAcceptDrops(bAccept);
}
