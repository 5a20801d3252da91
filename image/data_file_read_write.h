#ifndef DATA_FILE_READ_WRITE_H
#define DATA_FILE_READ_WRITE_H

#include "image/whole_file_write.h"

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

// Why a document was refused. Lines count from 1, every line of the file included.
struct LOAD_FAULT
{
    enum Kind {
        None,
        Cannot_Open,      // Reason: the file system's words
        Not_A_File,       // a folder, pipe or device: never opened, a pipe would wait for a writer
        Too_Large,        // File_Size above Memory_Map::Max_Document_File_Bytes
        Bad_Count,        // the count field is not hexadecimal
        Bad_Data,         // the data holds a character that is not a hexadecimal digit
        Count_Mismatch,   // Count differs from the Data_Bytes the line holds
        Outside_Range,    // Address..Address+Count leaves the document range
        Out_Of_Order,     // Address below Previous_Address
        Overlap,          // Address inside the line before (Previous_Address, Previous_Count)
        No_Records,
        Migration_Failed,
    };
    Kind What = None;
    int Line = 0;
    qint64 Address = 0;
    qint64 Count = 0;
    qint64 Data_Bytes = 0;
    qint64 Previous_Address = 0;
    qint64 Previous_Count = 0;
    qint64 File_Size = 0;
    QString Count_Text;
    QString Reason;
};

// The image of the radio memory: record-line text (image/record_line.h) kept whole in memory
// plus an address index. GUI thread only.
class DATA_FILE_READ_WRITE
{
public:
    // The working file the image always describes: the radio read writes it, the radio write
    // sends it, every document is copied over it before it is loaded.
    static QString Working_File_Name() { return QStringLiteral("TempFile.Dat"); }
    // In the current directory, as an absolute path.
    static QString Working_File_Path();

    QString Current_File_Name;
    QString Ram_File_Text;
    QVector<ADDR_INDEX_ENTRY> Addr_Index;
    // When nothing is loaded, the first access loads Current_File_Name. The shell loads every
    // document itself and turns this off, so that no file is ever loaded behind the user's back.
    bool Load_On_Demand = true;
    // Why the last Read_All_File_Data_To_Ram failed (What is None after a good load).
    LOAD_FAULT Load_Fault;
    // Why the last Write_All_Ram_Data_to_File did not write its file (What is None otherwise).
    FILE_WRITE_FAULT Write_Fault;

    explicit DATA_FILE_READ_WRITE(QString file_name = QString());

    bool Read_All_File_Data_To_Ram(QString path);
    bool Ensure_Addr_Index_Ready();
    bool Is_Loaded() const { return !Addr_Index.isEmpty(); }
    QString Read_String_From_Ram_File(int address, int byte_count);
    bool Write_String_To_Ram_File(int address, QString hex);
    bool Write_All_Ram_Data_to_File(QString path);
    bool NormalizeRamToLayoutV2();

    void Build_Addr_Index();
    int Find_Record_Index(int address) const;
    bool Has_Record_At_Addr(int address) const;
    // The first address of [start, end) that no record line holds, or -1 when the image holds all.
    qint64 First_Missing_Address(qint64 start, qint64 end) const;
    QByteArray Read_Bytes_From_Ram_File(int address, int byte_count);
    bool Write_Block_To_Ram_File(int address, QByteArray bytes);
    void Ensure_Scan_Edge_Block();
    static void Build_Default_Scan_Edge_Block(QByteArray &block);
    static QString Bytes_To_Hex_String(QByteArray bytes);
    static void Warn_Addr_Index_Unavailable(const char *member);
    quint16 Read_Ram_Layout_Version();

    // The grammar the index relies on: counts that match their data, lines in ascending address
    // order without overlap, inside the document range.
    static LOAD_FAULT Check_Record_Lines(const QString &text);
    // The file read as a document would be: bounded in size, then checked line by line; a file
    // without any record line is refused as well, by this and by every load.
    static LOAD_FAULT Check_Document_File(const QString &path);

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
    static bool Read_Document_Text(const QString &path, QString &text, LOAD_FAULT &fault);
    bool Holds_Current_Header_Anywhere() const;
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
