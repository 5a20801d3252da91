#ifndef CHANNEL_VALUE_LISTS_H
#define CHANNEL_VALUE_LISTS_H

#include <QString>
#include <QStringList>

class DATA_FILE_READ_WRITE;

// The texts the channel table offers in its combo-box cells, in the order whose positions the
// channel record stores. The translated lists use the context "CHANNEL_INFO_FORM"; the steps,
// tones, codes and 2-tone numbers are the same in every language.
// The channel page inherits this struct, so the lists are members of the page.
struct Channel_Value_Lists
{
    QStringList Duplex_List;
    QStringList Reverse_List;
    QStringList Step_List;
    QStringList Step_List_FM;
    QStringList Step_List_AM;
    QStringList Mode_List;
    QStringList Mode_List_FM;
    QStringList Power_List;
    QStringList Rx_Only_List;
    QStringList Busy_Lock_List;
    QStringList Scan_Mark_List;
    QStringList PTT_ID_List;
    QStringList Scramble_List;
    QStringList Compander_List;
    QStringList Squelch_Type_List;
    QStringList Tone_Encode_Type_List;
    QStringList Tone_Decode_Type_List;
    QStringList CTCSS_List;
    QStringList DCS_List;
    QStringList DCS_Polarity_List;
    QStringList Optional_Signal_List;
    QStringList Two_Tone_Decode_List;
    QStringList APRS_Rx_List;

    // Item texts of the zone and scan-list check lists (32 each). Fill_ComboBox_Lists sets the
    // default titles; the page overwrites them with Membership_Title before a check list opens.
    QStringList Zone_Title_List;
    QStringList ScanList_Title_List;

    // The image the membership names are read from; null until the page's first load.
    DATA_FILE_READ_WRITE *Membership_Image = nullptr;

    // Rebuilds every list above in the current language. Cell texts are not touched.
    void Fill_ComboBox_Lists();

    QString Read_Membership_Name(int index, bool zone) const;
    QString Membership_Title(int index, bool zone) const;
};

// The 12 step texts by step code ("2.5k" .. "100k"), the same in every language.
QStringList Step_Code_Texts();

// The 50 CTCSS tones ("67.0" .. "254.1") and the 104 DCS codes ("023" .. "754"), in the order
// whose indices the radio stores. One copy for every page that offers tones.
QStringList CTCSS_Tone_List();
QStringList DCS_Code_List();

// The default title of a zone ("区域3") or scan list ("扫描列表3"), translated.
QString Membership_Default_Title(int index, bool zone);

// The stored name of zone or scan list index (0..31) from the name block of the image, or its
// default title when the slot holds no name or no image is given; "" for an index outside 0..31.
QString Read_Membership_Name(DATA_FILE_READ_WRITE *image, int index, bool zone);

// "[index] : name", the label of a zone or scan list in check lists and menus.
QString Membership_Title(DATA_FILE_READ_WRITE *image, int index, bool zone);

#endif  // CHANNEL_VALUE_LISTS_H
