#ifndef TEARDOWN_PROBE_H
#define TEARDOWN_PROBE_H

#include <QObject>
#include <QStringList>

// Listens to every signal of a page and of all its children, and keeps those emitted while the
// page is being destroyed: once the page's own destructor has run, a slot on the page would read
// members that are gone (the sanitizer reports it as a use after free).
class Teardown_Probe : public QObject
{
    Q_OBJECT

public:
    explicit Teardown_Probe(QObject *page);

    // "QLineEdit lineEdit_3 editingFinished()", one line per late signal.
    QStringList Late_Signals() const { return Late; }

private slots:
    void Signal_Seen();

private:
    void Listen_To(QObject *object);

    QObject *Page;
    const QMetaObject *Page_Class;
    bool Page_Dying = false;
    QStringList Late;
};

#endif
