/*
 * Converts the three GPS bytes between block text and Values, writing back only fields that hold a
 * usable or changed value.
 */
#include "aprs/gps_settings_codec.h"

#include "settings/settings_block.h"

namespace Gps_Settings_Codec {

int Systems_Byte(bool gps, bool beidou, bool glonass)
{
    return (gps ? 1 : 0) + (beidou ? 2 : 0) + (glonass ? 4 : 0) - 1;
}

// Bits above the low three are dropped: 4 gives GPS and GLONASS, 7 gives none, and 8 gives GPS
// alone, like 0.
void Systems_From_Byte(int byte, bool *gps, bool *beidou, bool *glonass)
{
    const int v = byte + 1;
    *gps = v & 1;
    *beidou = v & 2;
    *glonass = v & 4;
}

Values Decode(const QString &block)
{
    Values values;
    values.Switch = Settings_Block::Byte(block, Offset::Switch);
    values.Systems = Settings_Block::Byte(block, Offset::Systems);
    values.Time_Zone = Settings_Block::Byte(block, Offset::Time_Zone);
    return values;
}

void Encode(const Values &values, QString &block)
{
    if (values.Switch >= 0)
        Settings_Block::Set_Byte(block, Offset::Switch, values.Switch);
    // Compares in decoded form: a stored 8 shows as GPS alone, which encodes to 0, so an untouched
    // page leaves the 8 in place.
    bool gps = false, beidou = false, glonass = false;
    Systems_From_Byte(Settings_Block::Byte(block, Offset::Systems), &gps, &beidou, &glonass);
    if (values.Systems >= 0 && (values.Systems_Chosen || values.Systems != Systems_Byte(gps, beidou, glonass)))
        Settings_Block::Set_Byte(block, Offset::Systems, values.Systems);
    if (values.Time_Zone >= 0)
        Settings_Block::Set_Byte(block, Offset::Time_Zone, values.Time_Zone);
}

}  // namespace Gps_Settings_Codec
