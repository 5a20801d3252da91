#ifndef EXTRAS_FIXTURES_H
#define EXTRAS_FIXTURES_H

#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "tests/image/image_fixtures.h"

#include <QByteArray>
#include <QMap>

namespace Extras_Fixture {

// Deterministic noise for documents of random bytes.
inline QByteArray Noise(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    quint32 x = seed * 2654435761u + 7;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 16);
    }
    return bytes;
}

// The areas the FM, Bluetooth and spectrum pages touch, each filled by fill(address, size).
template <typename Fill> QString Document(Fill fill)
{
    const QMap<int, int> areas = {{Memory_Map::Fm_Memories, 0x400}, {Memory_Map::Fm_Present_Bitmap - 0x180, 0x200},
                                  {Memory_Map::Mode_Settings, 0x200}};
    QString text;
    for (auto it = areas.begin(); it != areas.end(); ++it)
        text += Fixture::Lines32(it.key(), fill(it.key(), it.value()));
    return text;
}

inline void Load(DATA_FILE_READ_WRITE &image, const QString &text)
{
    Fixture::Set_Text(image, text);
}

} // namespace Extras_Fixture

#endif
