#ifndef GPS_SETTINGS_CODEC_H
#define GPS_SETTINGS_CODEC_H

#include <QString>

// The GPS page's bytes of the function-settings block 0x15400: the switch, the satellite systems
// and the time zone. Hex text in, values out, and back; the page only moves them to its widgets.
namespace Gps_Settings_Codec {

namespace Offset {
constexpr int Switch = 1;     // the switch list index
constexpr int Systems = 2;    // GPS 1 + BeiDou 2 + GLONASS 4, minus 1
constexpr int Time_Zone = 3;  // the time-zone list index
}  // namespace Offset

struct Values
{
    int Switch = -1;
    int Systems = -1;  // the stored value; the boxes through the two functions below
    int Time_Zone = -1;
    // The user clicked a system box since the load: the systems are written even where they equal
    // what a stored byte with stray bits decodes to.
    bool Systems_Chosen = false;
};

// The systems value of three boxes, -1 for none; and back, from the low three bits of value + 1.
int Systems_Byte(bool gps, bool beidou, bool glonass);
void Systems_From_Byte(int byte, bool *gps, bool *beidou, bool *glonass);

// A missing or unreadable byte reads 0: an empty block shows off, GPS alone and the first zone.
Values Decode(const QString &block);
// Replaces the page's bytes. A field the page cannot show keeps its byte: an index of -1, no
// system (-1), or, unless chosen, the systems the stored byte already decodes to (a byte above 6
// survives).
void Encode(const Values &values, QString &block);

}  // namespace Gps_Settings_Codec

#endif  // GPS_SETTINGS_CODEC_H
