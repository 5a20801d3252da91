#ifndef PAGE_WIDGETS_H
#define PAGE_WIDGETS_H

#include <QComboBox>
#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

// The child of a page or dialog with this object name and type. A form that lost the widget stops
// the test with its name instead of a crash on a null pointer somewhere later.
template <class T> T *Child(const QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no widget %s of type %s", name, T::staticMetaObject.className());
    return child;
}

template <class T> T *Child(const QObject &parent, const char *name)
{
    return Child<T>(&parent, name);
}

// What a user's pick does: the index changes and the box reports it as activated.
inline void Pick(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

#endif
