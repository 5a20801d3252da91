/*
 * Connects one slot to the signals of a page and of the children it has when the probe is made,
 * and writes down those that arrive after the page's teardown has begun.
 */
#include "teardown_probe.h"

#include <QMetaMethod>

Teardown_Probe::Teardown_Probe(QObject *page) : Page(page), Page_Class(page->metaObject())
{
    // From then on Signal_Seen no longer calls through Page, whose object is going away.
    connect(page, &QObject::destroyed, this, [this] { Page_Dying = true; });
    Listen_To(page);
    for (QObject *child : page->findChildren<QObject *>())
        Listen_To(child);
}

void Teardown_Probe::Listen_To(QObject *object)
{
    const QMetaMethod seen = metaObject()->method(metaObject()->indexOfSlot("Signal_Seen()"));
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // An object's destroyed signal belongs to normal teardown, so it would only add noise.
        if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed")
            connect(object, method, this, seen, Qt::DirectConnection);
    }
}

void Teardown_Probe::Signal_Seen()
{
    // While QWidget's destructor runs, the page answers for its base class only.
    if (!Page_Dying && Page->metaObject() == Page_Class)
        return;
    QObject *from = sender();
    const QMetaMethod signal = from->metaObject()->method(senderSignalIndex());
    Late << QStringLiteral("%1 %2 %3")
                .arg(QLatin1String(from->metaObject()->className()), from->objectName(),
                     QString::fromLatin1(signal.methodSignature()));
}
