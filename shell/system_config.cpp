/*
 * Reads the whole-number settings and judges them by one table of shipped values and limits.
 * Read_Settings_Integer does the reading and tells a missing key from one that is not decimal. Two
 * paths build on it: Settings_Integer and Settings_Int always give a number, falling back to the
 * shipped one with a warning, while Check_Settings_Integer describes what is wrong and also
 * applies the limits. The first path applies no table limits, so a decimal value outside them
 * reaches its caller unless the check has refused it before.
 */
#include "shell/system_config.h"

#include "image/memory_map.h"
#include "image/record_line.h"

#include <QDebug>
#include <QStringList>

#include <limits>

namespace {

namespace K = Settings_Key;
using Memory_Map::Channel_Record_Len;

// Frequencies and offsets in Hz; the channel pages hold them as int.
constexpr qint64 Max_Hz = std::numeric_limits<int>::max();
constexpr qint64 Max_Wait_Ms = 60000;

const QVector<Settings_Integer_Key> &Table()
{
    // Each row holds the key, its shipped value and the lowest and highest value allowed, both
    // included: the retry count ships as 3 and may be 0 to 255. A key without a row counts as no
    // whole number for the lookups below.
    static const QVector<Settings_Integer_Key> table = {
        // The channel store: shell/channel_store.h checks how the values fit the memory map together.
        {&K::CHANNEL_INFO_STORE_ADDR, Memory_Map::Channel_Store, Memory_Map::Channel_Store, Memory_Map::Fm_Memories - 1},
        {&K::CHANNEL_INFO_EACH_LEN, Channel_Record_Len, Channel_Record_Len, Channel_Record_Len},
        {&K::CHANNEL_MEM_COUNT, Memory_Map::Memory_Channel_Count, 1, Memory_Map::Memory_Channel_Count},
        {&K::CHANNEL_VFO_COUNT, Memory_Map::Vfo_Channel_Count, 0, Memory_Map::Vfo_Channel_Count},
        {&K::CHANNEL_CALL_COUNT, Memory_Map::Call_Channel_Count, 0, Memory_Map::Call_Channel_Count},
        {&K::FREQ_LIMIT_LEFT, 108000000, 0, Max_Hz},
        {&K::FREQ_LIMIT_RIGHT, 585000000, 0, Max_Hz},
        {&K::OFFSET_FREQ_LIMIT_LEFT, 0, 0, Max_Hz},
        {&K::OFFSET_FREQ_LIMIT_RIGHT, 100000000, 0, Max_Hz},
        {&K::FREQ_TX_LIMIT_LEFT_1, 136000000, 0, Max_Hz},
        {&K::FREQ_TX_LIMIT_RIGHT_1, 174000000, 0, Max_Hz},
        {&K::FREQ_TX_LIMIT_LEFT_2, 400000000, 0, Max_Hz},
        {&K::FREQ_TX_LIMIT_RIGHT_2, 520000000, 0, Max_Hz},
        {&K::SERIAL_READ_WAIT_FRAME_MS, 1000, 0, Max_Wait_Ms},
        {&K::SERIAL_READ_WAIT_BYTES_MS, 100, 0, Max_Wait_Ms},
        // The radio's range lies inside what a document holds; the link checks how the lengths fit.
        {&K::SP_READ_WRITE_ADDR_START, 32768, Memory_Map::Document_Start, Memory_Map::Document_End - 1},
        {&K::SP_READ_WRITE_ADDR_STOP, 135167, Memory_Map::Document_Start, Memory_Map::Document_End - 1},
        {&K::SP_READ_FRAME_DATA_LEN, 4096, 1, Record_Line::Max_Count},
        {&K::SP_WRITE_FRAME_DATA_LEN, 4096, 1, Record_Line::Max_Count},
        {&K::SP_SAVE_FRAME_DATA_LEN, 32, 1, Record_Line::Max_Count},
        {&K::SP_READ_WIRTE_RETRY_MAX_TIMES, 3, 0, 255},
    };
    return table;
}

// Takes an optional minus sign and then digits 0 to 9, nothing else: "-12" passes, while "+12",
// "0x10", "1.5", a lone "-" and an empty text do not. Any 18 digits fit a qint64, whose largest
// value has 19, so the conversion after this test cannot overflow.
bool Is_Decimal(const QString &text)
{
    // i is the place of the first digit; a text that ends there has none.
    int i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // More digits than a qint64 holds are no number of this file either.
    if (text.size() == i || text.size() - i > 18)
        return false;
    for (; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

}  // namespace

const QVector<Settings_Integer_Key> &Settings_Integer_Keys()
{
    return Table();
}

// The pointer leads into the static table, so it stays valid and must not be deleted. Null for a
// key that has no row.
const Settings_Integer_Key *Find_Settings_Integer_Key(const QString &key)
{
    for (const Settings_Integer_Key &entry : Table()) {
        if (entry.Key() == key)
            return &entry;
    }
    return nullptr;
}

// Sets *value for Ok alone; with the other answers it keeps what the caller put there.
Settings_Read Read_Settings_Integer(const QSettings &settings, const QString &key, qint64 *value)
{
    if (!settings.contains(key))
        return Settings_Read::Missing;
    const QVariant stored = settings.value(key);
    // A number this run stored is held as one until the file is read again.
    switch (stored.type()) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
        *value = stored.toLongLong();
        return Settings_Read::Ok;
    // Values read from the file arrive as text and must pass the digit test below, since
    // toLongLong() by itself gives 0 for a bad text, which looks like a real setting.
    case QVariant::String:
    case QVariant::ByteArray:
        break;
    default:
        // A value with a comma reads as a list: no number either.
        return Settings_Read::Not_Decimal;
    }
    const QString text = stored.toString();
    if (!Is_Decimal(text))
        return Settings_Read::Not_Decimal;
    *value = text.toLongLong();
    return Settings_Read::Ok;
}

qint64 Settings_Integer(const QSettings &settings, const QString &key)
{
    const Settings_Integer_Key *entry = Find_Settings_Integer_Key(key);
    // A key without a row falls back to 0.
    const qint64 shipped = entry ? entry->Shipped : 0;
    qint64 value = 0;
    switch (Read_Settings_Integer(settings, key, &value)) {
    case Settings_Read::Ok:
        return value;
    case Settings_Read::Missing:
        qWarning().noquote() << "Settings_Integer:" << key << "is missing; the shipped value" << shipped << "is used";
        return shipped;
    case Settings_Read::Not_Decimal:
        qWarning().noquote() << "Settings_Integer:" << key << "=" << settings.value(key).toStringList().join(QLatin1Char(','))
                             << "is not decimal; the shipped value" << shipped << "is used";
        return shipped;
    }
    return shipped;
}

int Settings_Int(const QSettings &settings, const QString &key)
{
    // Bounded before the cast, which would otherwise drop the high bits: 4294967297 gives
    // 2147483647 here, not 1.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), Settings_Integer(settings, key),
                              std::numeric_limits<int>::max()));
}

// Writes *fault on failure alone. After an out-of-range answer *value already holds the refused
// number, so it may be used when the result is true and not otherwise.
bool Check_Settings_Integer(const QSettings &settings, const Settings_Integer_Key &entry, qint64 *value,
                            Settings_Fault *fault)
{
    Settings_Fault f;
    f.Key = entry.Key();
    f.Has_Shipped = true;
    f.Shipped = entry.Shipped;
    f.Min = entry.Min;
    f.Max = entry.Max;
    // Joined from a list because a value with a comma is read as one, and toString() would give an
    // empty text for it: 1,5 is shown as 1,5.
    f.Value = settings.value(f.Key).toStringList().join(QLatin1Char(','));
    switch (Read_Settings_Integer(settings, f.Key, value)) {
    case Settings_Read::Ok:
        if (*value >= entry.Min && *value <= entry.Max)
            return true;
        f.What = Settings_Fault::Out_Of_Range;
        break;
    case Settings_Read::Missing:
        f.What = Settings_Fault::Missing;
        break;
    case Settings_Read::Not_Decimal:
        f.What = Settings_Fault::Not_Decimal;
        break;
    }
    *fault = f;
    return false;
}
