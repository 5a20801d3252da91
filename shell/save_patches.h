#ifndef SAVE_PATCHES_H
#define SAVE_PATCHES_H

#include <QByteArray>
#include <QVector>

// What every save and radio write puts into the image whatever the pages hold; the default
// documents are generated with the same contents.

// The ten weather channel records WX-01 .. WX-10 (480 bytes), in the channel record layout.
QByteArray Weather_Channel_Records();

// The bytes of the 256-byte mode-settings block that every save sets to 0x00.
const QVector<int> &Mode_Block_Zero_Bytes();

#endif
