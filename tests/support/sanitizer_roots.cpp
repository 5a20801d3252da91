// Under the leak checker: Qt 5.15's offscreen platform never frees its screen (the screen, its
// platform screen and cursor point at each other), and no suppression can single that out, as
// the checker's fast unwinder stops at the first frame inside Qt. The screens are marked as
// roots when the application starts, so every leak of our own is still reported.

#if defined(__SANITIZE_ADDRESS__)

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <sanitizer/lsan_interface.h>

namespace {

void Keep_Platform_Screens()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        for (QScreen *screen : QGuiApplication::screens())
            __lsan_ignore_object(screen);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Keep_Platform_Screens)

#endif
