#include "FirstPaintReport.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace
{
long ResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kb = std::atol(line + 6);
    std::fclose(status);
    return kb;
}

void Report()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::printf("%lld %ld\n", ns, ResidentKilobytes());
    std::fflush(stdout);
    _exit(0);
}

// An event filter sees a paint before it is delivered; the report is queued behind it, so it
// runs once the whole paint of the window (every widget of that update) has ended.
class CFirstPaintWatch final : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!m_bQueued && event->type() == QEvent::Paint)
        {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget != nullptr && qobject_cast<QDialog*>(widget->window()) != nullptr)
            {
                m_bQueued = true;
                QTimer::singleShot(0, &Report);
            }
        }
        return false;
    }

private:
    bool m_bQueued = false;
};
} // namespace

void ReportAfterFirstDialogPaint(QCoreApplication& app)
{
    app.installEventFilter(new CFirstPaintWatch);
}
