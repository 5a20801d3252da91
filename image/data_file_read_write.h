#ifndef DATA_FILE_READ_WRITE_H
#define DATA_FILE_READ_WRITE_H

#include <QByteArray>
#include <QString>
#include <QVector>

// One index entry per record line: its start address and the character
// offset of the line's first character in Ram_File_Text.
struct ADDR_INDEX_ENTRY
{
    int Addr = 0;
    int Pos = 0;
};

// The image of the radio memory: record-line text kept whole in memory
// ("AAAAAAAANNNN" + 2N hex digits + line feed per line) plus an address index.
// GUI thread only.
class DATA_FILE_READ_WRITE
{
public:
    QString Current_File_Name;
    QString Ram_File_Text;
    QVector<ADDR_INDEX_ENTRY> Addr_Index;

    explicit DATA_FILE_READ_WRITE(QString file_name = QString());

    bool Read_All_File_Data_To_Ram(QString path);
    bool Ensure_Addr_Index_Ready();
    QString Read_String_From_Ram_File(int address, int byte_count);
    bool Write_String_To_Ram_File(int address, QString hex);
    bool Write_All_Ram_Data_to_File(QString path);
    bool NormalizeRamToLayoutV2();

    void Build_Addr_Index();
    int Find_Record_Index(int address) const;
    bool Has_Record_At_Addr(int address) const;
    QByteArray Read_Bytes_From_Ram_File(int address, int byte_count);
    bool Write_Block_To_Ram_File(int address, QByteArray bytes);
    void Ensure_Scan_Edge_Block();
    static void Build_Default_Scan_Edge_Block(QByteArray &block);
    static QString Bytes_To_Hex_String(QByteArray bytes);
    static void Warn_Addr_Index_Unavailable(const char *member);
    quint16 Read_Ram_Layout_Version();

private:
    // The record line of an index entry, read again from the text.
    struct Line_View
    {
        int Pos = 0;        // first character
        int Len = 0;        // characters before the line feed, a trailing carriage return excluded
        qint64 Start = 0;   // address field, 0 when not hexadecimal
        int Count = 0;      // count field, 0 when not hexadecimal
    };
    bool Take_Line(int entry, Line_View &line) const;
    bool migrate_ram_v1_to_v2();
    bool Import_V1_Link_Words_If_Unused();
};

// Layout migration helpers (image/layout_migration.cpp).
quint32 V1_Link_Word_To_V2(quint16 v1_word);
bool migrate_v1_ch_link_bitmaps_to_v2(DATA_FILE_READ_WRITE *image, const QByteArray &v1_zone_words,
                                      const QByteArray &v1_scan_words);
void Convert_V1_Zone_Band_Block(const QByteArray &v1_block, QByteArray &block);
void Convert_V1_ScanList_Band_Block(const QByteArray &v1_block, QByteArray &block);
void Convert_V1_Scan_Edge_Block(const QByteArray &v1_block, QByteArray &block);

#endif  // DATA_FILE_READ_WRITE_H
