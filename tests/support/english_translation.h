#ifndef ENGLISH_TRANSLATION_H
#define ENGLISH_TRANSLATION_H

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The program's English translation, installed for the object's life when asked for; pages
// built meanwhile take their texts in English.
class English_Translation
{
public:
    explicit English_Translation(bool install = true)
    {
        if (install && Translator.load(QStringLiteral(KVR_APP_DIR "/Config/English.qm")))
            Installed = QCoreApplication::installTranslator(&Translator);
        Wanted = install;
    }
    ~English_Translation()
    {
        if (Installed)
            QCoreApplication::removeTranslator(&Translator);
    }
    English_Translation(const English_Translation &) = delete;
    English_Translation &operator=(const English_Translation &) = delete;

    // False when English was asked for and could not be installed.
    bool Ok() const { return Installed || !Wanted; }

private:
    QTranslator Translator;
    bool Installed = false;
    bool Wanted = false;
};

#endif
