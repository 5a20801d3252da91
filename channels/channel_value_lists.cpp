/*
 * Turns constant text tables into the string lists behind the channel table's combo boxes, and
 * reads zone and scan-list names from the image. Position is the key to a value: the CSV mapping
 * finds a text with indexOf and picks one with value(position), so reordering a table changes what
 * a stored number means. Fill_ComboBox_Lists translates at the moment of the call, so it has to
 * run before a list is used and again after a language change. The name functions take the image
 * as an argument, and the struct's methods of the same name pass Membership_Image to them.
 */
#include "channels/channel_value_lists.h"

#include "channels/channel_record.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QCoreApplication>

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP macros below: the translation files
// store the texts under the macro's context, while translate() looks them up under this one. A
// mismatch would leave the source texts on screen.
const char Context[] = "CHANNEL_INFO_FORM";

// The macro only marks a text for extraction and leaves the plain literal, so the tables stay
// constant while the language changes. The CSV mapping indexes this list with Duplex_Off,
// Duplex_Minus, Duplex_Plus and Duplex_Split, so the order must agree with those constants.
const char *const Duplex_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "负差频"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "正差频"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "收发分离")};
const char *const Reverse_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "脱网"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "倒频")};
// The CSV mapping compares these texts letter by letter, including the capital K of "3.125K", so a
// changed spelling must be changed there too.
const char *const Step_Texts[] = {"2.5k", "3.125K", "5k",  "6.25k", "8.33k", "10k",
                                  "12.5k", "15k",   "20k", "25k",   "50k",   "100k"};
// Stops the build when a step is added on one side alone. It checks the number of texts, not their
// order.
static_assert(sizeof Step_Texts / sizeof Step_Texts[0] == Step_Code_Count, "a text for every step code");
// The two FM modes must stay in front, because Mode_List_FM is cut from the first two entries. The
// CSV mapping also compares the list's texts with "AM", "AM-N" and "FM-N", which requires
// translations to leave them as they are.
const char *const Mode_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "FM"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "FM-N"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "AM"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "AM-N")};
// On CSV export positions 0, 1 and 2 become 5W, 10W and 15W.
const char *const Power_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "低功"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "中功"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "高功")};
const char *const Rx_Only_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "只接收")};
const char *const Busy_Lock_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "中继"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "载波")};
const char *const Scan_Mark_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "跳过"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "优先")};
const char *const PTT_ID_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "0"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "1"),    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "2"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "3"),    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "4"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "5"),    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "6"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "7")};
const char *const Scramble_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "2700"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "2800"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "2900"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "3000"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "3100"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "3200"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "3300"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "3400")};
const char *const Compander_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "发射"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "接收"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "收发")};
// The CSV export treats positions 1, 3 and 4 as using the tones; the import writes 1 for a row
// with a tone mode and 0 for one without.
const char *const Squelch_Type_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "载波"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "数模亚音"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "可选信令"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "亚音和信令"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "亚音或信令")};
const char *const Tone_Encode_Type_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "模拟"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "数字")};
// The first three positions mean the same as in the encode table; the two inverted kinds exist for
// receiving only.
const char *const Tone_Decode_Type_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "模拟"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "数字"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "模拟反向"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "数字反向")};
// Runs parallel to the CSV codes NN, NR, RN and RR, transmit first and receive second: position 1
// is normal on transmit and inverted on receive.
const char *const DCS_Polarity_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "正向"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "发正收反"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "发反收正"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "反向")};
const char *const Optional_Signal_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "DTMF"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "2-TONE"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "5-TONE")};
const char *const APRS_Rx_Texts[] = {
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "关闭"), QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "打开"),
    QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "打开(静音)")};

// One decimal is part of the form: the CSV import builds a text such as "100.0" and accepts it
// only on an exact match here.
const char *const CTCSS_Texts[] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

// Leading zeros are kept because the CSV import pads a code to three digits before it searches
// this list.
const char *const DCS_Texts[] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

// N is deduced from the array, so a table can grow without a separate count to maintain.
template <size_t N>
void Fill_Translated(QStringList &list, const char *const (&texts)[N])
{
    // Without this, a second call after a language change would append the new texts behind the
    // old ones.
    list.clear();
    list.reserve(int(N));
    for (const char *text : texts)
        list.append(QCoreApplication::translate(Context, text));
}

template <size_t N>
void Fill_Fixed(QStringList &list, const char *const (&texts)[N])
{
    list.clear();
    list.reserve(int(N));
    for (const char *text : texts)
        list.append(QString::fromLatin1(text));
}

}  // namespace

QStringList Step_Code_Texts()
{
    QStringList list;
    Fill_Fixed(list, Step_Texts);
    return list;
}

QStringList CTCSS_Tone_List()
{
    QStringList list;
    Fill_Fixed(list, CTCSS_Texts);
    return list;
}

QStringList DCS_Code_List()
{
    QStringList list;
    Fill_Fixed(list, DCS_Texts);
    return list;
}

void Channel_Value_Lists::Fill_ComboBox_Lists()
{
    Zone_Title_List.clear();
    ScanList_Title_List.clear();
    for (int i = 0; i < Memory_Map::Zone_Count; ++i)
        Zone_Title_List.append(Membership_Default_Title(i, true));
    for (int i = 0; i < Memory_Map::Scan_List_Count; ++i)
        ScanList_Title_List.append(Membership_Default_Title(i, false));

    Fill_Translated(Duplex_List, Duplex_Texts);
    Fill_Translated(Reverse_List, Reverse_Texts);
    Step_List = Step_Code_Texts();
    // The lists cut from another one come after it: the two step lists need Step_List, and
    // Mode_List_FM needs Mode_List.
    Step_List_FM = Step_List;
    // Positions behind the removed entry move down by one: "10k" is at 5 in Step_List but at 4
    // here, so an index into this list is not a step code.
    Step_List_FM.removeAt(Step_Code_8_33k);
    Step_List_AM = Step_List;
    Fill_Translated(Mode_List, Mode_Texts);
    // Cut from the front, so positions 0 and 1 mean the same mode in both lists.
    Mode_List_FM = Mode_List.mid(0, 2);
    Fill_Translated(Power_List, Power_Texts);
    Fill_Translated(Rx_Only_List, Rx_Only_Texts);
    Fill_Translated(Busy_Lock_List, Busy_Lock_Texts);
    Fill_Translated(Scan_Mark_List, Scan_Mark_Texts);
    Fill_Translated(PTT_ID_List, PTT_ID_Texts);
    Fill_Translated(Scramble_List, Scramble_Texts);
    Fill_Translated(Compander_List, Compander_Texts);
    Fill_Translated(Squelch_Type_List, Squelch_Type_Texts);
    Fill_Translated(Tone_Encode_Type_List, Tone_Encode_Type_Texts);
    Fill_Translated(Tone_Decode_Type_List, Tone_Decode_Type_Texts);
    CTCSS_List = CTCSS_Tone_List();
    DCS_List = DCS_Code_List();
    Fill_Translated(DCS_Polarity_List, DCS_Polarity_Texts);
    Fill_Translated(Optional_Signal_List, Optional_Signal_Texts);
    Two_Tone_Decode_List.clear();
    for (int i = 0; i < 16; ++i)
        Two_Tone_Decode_List.append(QString::number(i));
    Fill_Translated(APRS_Rx_List, APRS_Rx_Texts);
}

QString Channel_Value_Lists::Read_Membership_Name(int index, bool zone) const
{
    // The leading :: selects the free function; without it the name would resolve to this
    // two-argument member and the call would not compile.
    return ::Read_Membership_Name(Membership_Image, index, zone);
}

QString Channel_Value_Lists::Membership_Title(int index, bool zone) const
{
    return ::Membership_Title(Membership_Image, index, zone);
}

QString Membership_Default_Title(int index, bool zone)
{
    return (zone ? QCoreApplication::translate(Context, "区域")
                 : QCoreApplication::translate(Context, "扫描列表"))
           + QString::number(index);
}

namespace {

// 0xFF never occurs in UTF-8, so fill of either kind ends the name at a whole byte.
int Name_Slot_End(const QByteArray &slot)
{
    // Counts the bytes before the first 0x00 or 0xFF: 'A', 'B', 0x00 gives 2, a slot that starts
    // with fill gives 0, and a full slot gives its size. The uchar cast matters where char is
    // signed, since 0xFF would otherwise compare as -1.
    int end = 0;
    while (end < slot.size() && slot.at(end) != '\0' && uchar(slot.at(end)) != 0xFF)
        ++end;
    return end;
}

// Takes a copy and removes U+0001 from the end only; one inside the name stays.
QString Trim_Name_Padding(QString name)
{
    while (name.endsWith(QChar(0x0001)))
        name.chop(1);
    return name;
}

}  // namespace

QString Read_Membership_Name(DATA_FILE_READ_WRITE *image, int index, bool zone)
{
    const int count = zone ? Memory_Map::Zone_Count : Memory_Map::Scan_List_Count;
    // Tested before the image, so a bad index gives an empty name even when a default title would
    // otherwise be returned.
    if (index < 0 || index >= count)
        return QString();
    if (!image)
        return Membership_Default_Title(index, zone);
    const int block = zone ? Memory_Map::Zone_Names : Memory_Map::Scan_List_Names;
    // Bytes the image does not hold read as 0xFF, so a cut block gives default titles.
    const QByteArray slot = image->Read_Bytes_From_Ram_File(block + Memory_Map::List_Name_Len * index,
                                                            Memory_Map::List_Name_Len);
    const int end = Name_Slot_End(slot);
    // Only a slot whose first byte is fill counts as unnamed.
    if (end == 0)
        return Membership_Default_Title(index, zone);
    // A name of nothing but U+0001 padding stays empty: the slot is in use.
    return Trim_Name_Padding(QString::fromUtf8(slot.constData(), end));
}

QString Membership_Title(DATA_FILE_READ_WRITE *image, int index, bool zone)
{
    // An index out of range still gets its prefix, with nothing after the colon.
    return QStringLiteral("[") + QString::number(index) + QStringLiteral("] : ")
           + Read_Membership_Name(image, index, zone);
}
