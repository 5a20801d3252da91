#ifndef RECORDING_PAGE_H
#define RECORDING_PAGE_H

#include "shell/page_registry.h"

#include <QDialog>
#include <QStringList>

class DATA_FILE_READ_WRITE;

// A stand-in page for the shell's tests: it keeps one byte of the image (its Value) the way a
// real page keeps its widgets, and logs every member the shell calls on it.
class Recording_Page : public QDialog
{
    Q_OBJECT

public:
    Recording_Page(QWidget *parent, Page_Id id, int argument);

    static int Address_Of(Page_Id id, int argument);
    static QString Name_Of(Page_Id id, int argument);
    // Registers the stand-in for every kind of page.
    static void Register_All();

    static QStringList Log;
    static int Instances;

    Page_Id Id;
    int Argument;
    QString Value; // two hex digits; empty until loaded
    QString Title;

public slots:
    void Zone_CH_List_Change_Slot(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    void Scan_CH_List_Change_Slot(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);
    void Zone_CH_List_Update_One_Display_Slot(int &Result, int Zone_Index, int CH_Num);
    void Scan_CH_List_Update_One_Display_Slot(int &Result, int Scan_List_Index, int CH_Num);

signals:
    void Zone_CH_List_Change_Signal(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    void Scan_CH_List_Change_Signal(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);
    void Zone_CH_List_Update_One_Display_Signal(int &Result, int Zone_Index, int CH_Num);
    void Scan_CH_List_Update_One_Display_Signal(int &Result, int Scan_List_Index, int CH_Num);
    void Zone_Name_Changed(uchar Zone_Index, QString New_Name);
    void ScanList_Name_Changed(uchar ScanList_Index, QString New_Name);
    void Option_Select_Complete(bool Changed);
    void Save_Windows_Data();
};

#endif
