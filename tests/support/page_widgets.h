#ifndef PAGE_WIDGETS_H
#define PAGE_WIDGETS_H

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLatin1String>
#include <QObject>
#include <QWidget>
#include <QtGlobal>
#include <QtTest>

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

// Types text as a keyboard with an input method delivers it: one key event per character, a
// character outside the basic plane as one event (QTest::keyClicks takes ASCII only).
inline void Type_Characters(QWidget *editor, const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const int units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, units));
        QApplication::sendEvent(editor, &press);
        i += units - 1;
    }
}

// The widget a key goes to as the window system delivers it: the focus widget of an open pop-up
// (or the pop-up itself), else the focus widget.
inline QWidget *Key_Receiver()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// Presses a key where Key_Receiver() says and lets what it started run (a closed list's removal,
// a pop-up's deferred opening). The offscreen platform leaves no window active once a pop-up
// has closed, where a desktop gives the activation back to the window below: window is made
// active again.
inline void Press_Key(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *receiver = Key_Receiver();
    QVERIFY2(receiver, "no widget takes the key");
    QTest::keyClick(receiver, Qt::Key(key), modifiers);
    QTest::qWait(30);
    if (window && !QApplication::activePopupWidget() && !QApplication::activeModalWidget()
        && !window->isActiveWindow()) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
}

#endif
