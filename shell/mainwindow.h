#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "shell/page_registry.h"
#include "shell/run_folder_lock.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>

class QDropEvent;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class DATA_FILE_READ_WRITE;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- window (main window) ---
    void Set_Window_Tint();
    void Clear_Window_Tint();
    // While a read, a write or a CSV run holds the window, the user reaches nothing of it. Locks
    // nest: the window is given back by the unlock that matches the first lock, which commits what
    // is typed in an open editor, unless a load is to discard it.
    void Lock_Window(bool finish_editing = true);
    void Unlock_Window();
    // One command at a time: a command holds the window locked from its start to the close of its
    // last box, so that a command key pressed meanwhile finds its action off (and the event passes
    // of its progress display take no user input at all).
    class Window_Hold
    {
    public:
        Window_Hold(MainWindow *window, bool finish_editing) : Window(window) { Window->Lock_Window(finish_editing); }
        ~Window_Hold() { Window->Unlock_Window(); }
        Window_Hold(const Window_Hold &) = delete;
        Window_Hold &operator=(const Window_Hold &) = delete;

    private:
        MainWindow *Window;
    };
    // A cell or line editor still open in a page commits what was typed into it.
    void Finish_Page_Editing();
    // Locked, or disabled as a whole by whoever holds the window.
    bool Window_Locked() const { return Lock_Depth > 0 || !isEnabled(); }
    void Update_Window_Title();
    void Install_Drop_Filters();

    // --- pages (page creation, navigation, passes) ---
    QWidget *Page(Page_Id id) const;
    QWidget *Zone_Table(int index) const;
    QWidget *ScanList_Table(int index) const;
    QList<QWidget *> Created_Pages() const;
    void Ensure_Page(Page_Id id);
    void Ensure_Radio_Info_Form();
    void Ensure_Memory_Channel_Info_Form();
    void Ensure_Call_Channel_Info_Form();
    void Ensure_Vfo_Channel_Info_Form();
    void Ensure_Basic_Setting_Form();
    void Ensure_Password_Manage_Form();
    void Ensure_Option_Select_Form();
    void Ensure_Zone_Table_Form(int n);
    void Ensure_ScanList_Table_Form(int n);
    void Connect_Memory_Page_Signals();
    void Refresh_Zone_ScanList_Names();
    // Each item of the page tree keeps the page it opens (Tree_Page_Role: a Page_Id, none on a
    // branch) and the page's argument (Tree_Argument_Role: the table index or APRS sub-page).
    static constexpr int Tree_Page_Role = Qt::UserRole;
    static constexpr int Tree_Argument_Role = Qt::UserRole + 1;
    static void Set_Tree_Item_Pages(QTreeWidget *tree);
    // The item's Page_Id, -1 for a branch or no item.
    static int Tree_Item_Page(const QTreeWidgetItem *item);
    static QTreeWidgetItem *Find_Tree_Item(QTreeWidget *tree, Page_Id page);
    // The branch whose children include the item of child_page.
    static QTreeWidgetItem *Find_Tree_Branch(QTreeWidget *tree, Page_Id child_page);
    static QTreeWidgetItem *Find_Top_Level_Item(QTreeWidget *tree, const QString &text);
    static void Expand_If_Child_Visible(QTreeWidget *tree, Page_Id child_page);
    static void Ensure_Tree_Item_Children(QTreeWidgetItem *item);
    static void Ensure_Zone_ScanList_Tree_Items(QTreeWidget *tree);
    static void Reset_Tree_Expansion(QTreeWidget *tree, bool apply);
    // The page tree as wide as its widest caption or list name needs, never narrower than its form.
    void Fit_Tree_Width();
    void Fit_Tree_Width_Soon();
    void Give_Texts_Room_When_Shown(QWidget *page);
    void Give_Pending_Texts_Room(QWidget *page);

    void Save_Created_Forms_To_Ram();
    void HydrateCreatedFormsFromRam(bool resize);
    void RetranslateCreatedForms(bool full);
    void Delete_Created_Forms();
    void Retranslate_Channel_Table_Headers();
    void Adjust_Created_Table_Layouts(bool with_channels);
    void Request_Channel_Table_Layouts();
    void Load_Feature_Flags();
    OPTION_SELECT_FLAGS Get_Option_Select_Flags() const;
    void Apply_Feature_Flags_To_Forms(const OPTION_SELECT_FLAGS &flags);
    void Update_Tree_By_Features();
    void Init_Image_And_Page_Tree();

    // --- documents ---
    void Set_Windows_Data_From_SP_Read(const QString &path, bool show_progress, bool *load_failed_after_copy);
    void Open_Data_File(const QString &path, bool report_failure);
    bool Save_Windows_Data_To_File(const QString &path);
    bool Save_Document(const QString &path);
    // Start-up and New: the language's template, checked as Open checks a document; a bad or
    // missing one is told, and New then keeps the document that was open.
    void Load_Template(bool at_start);
    // Why the image cannot be saved or written whole (it lacks a byte of the radio's range); empty
    // when it holds all of it.
    QString Incomplete_Document_Text() const;
    void Patch_VFO_Copies();
    void Patch_Mode_Block_Zero_Bytes();
    void Patch_Weather_Channels();
    void Patch_Fill_Area();
    static void Enable_Drop_Target(QWidget *widget, QObject *filter);
    static void Accept_Drop_Action(QDropEvent *event);
    static bool Is_PF_File(const QString &path);
    static bool Is_Template_Path(const QString &path);
    QString Working_File_Path() const;
    QString Default_Save_Name() const;
    // Another running program holds this run folder: this one has said so and must not run on.
    bool Run_Folder_In_Use() const { return Run_Folder.What == RUN_FOLDER_LOCK::In_Use; }
    // Why no document can be loaded in this run, for the user; empty while the run folder is held.
    QString Run_Folder_Fault() const;

    // --- language ---
    void Load_Startup_Settings();
    void Apply_Startup_Language(const QString &language);
    void Switch_Language(const QString &language);
    static void Load_Qt_Base_Translator(const QString &language, const QString &config_dir);

    // --- radio link ---
    // The link's progress form for a read (0) or a write (1), the shell's one progress display;
    // null while no link is built into the program.
    QWidget *New_Progress_Form(int mode);
    // Status text and percentage on the progress form, when one is shown.
    void Set_Process_Status(const QString &status, int percent);
    void Unlock_After_Radio_Run();
    void Offer_Cable_Ports(QWidget *form) const;
    void Show_Radio_Run_Box(bool write, int result, const QString &seconds);

    DATA_FILE_READ_WRITE *Read_Wirte_Temp_File = nullptr;
    bool Progress_Owned = false;
    bool Step_Progress_Enabled = false;
    QTranslator translator;
    Ui::MainWindow *ui = nullptr;
    QString Current_File_Path;
    QString Current_Language;
    QWidget *Progress_Form = nullptr;
    // Why the last load could not use the working file, for the user; empty when it could.
    QString Working_File_Fault;

public slots:
    void Save_Password_Data();
    void Zone_Name_Changed(uchar Zone_Index, QString New_Name);
    void ScanList_Name_Changed(uchar ScanList_Index, QString New_Name);
    void Option_Select_Complete(bool Changed);
    void FlushZoneScanListTablesToRam();
    void on_action_4_triggered();
    void StatusBar_Show_Time();
    void on_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_action_5_triggered();
    void on_action_8_triggered();
    void Timer_ComList_Check_UpDate();
    void on_comlist_action_triggered(bool checked);
    void on_action_9_triggered();
    void on_action_10_triggered();
    void on_action_triggered();
    void on_action_2_triggered();
    void on_action_11_triggered();
    void on_action_12_triggered();
    void on_action_6_triggered();
    void on_action_13_triggered();
    void on_action_15_triggered();
    void on_action_16_triggered();
    void on_action_17_triggered();
    void on_action_CHIRP_CSV_triggered();
    void on_action_CHIRP_CSV_Export_triggered();
    void on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_action_Option_triggered();
    void on_action12_triggered();
    void Memory_Zone_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    void Memory_Scan_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int ScanList_Index, int CH_Num);
    void Memory_Zone_CH_List_Update_One_Display_Dispatch(int &Result, int Zone_Index, int CH_Num);
    void Memory_Scan_CH_List_Update_One_Display_Dispatch(int &Result, int ScanList_Index, int CH_Num);
    void Memory_Zone_CH_List_Renumber_Dispatch(int &Result, int Zone_Index, const QVector<int> &New_CH_Nums);
    void Memory_Scan_CH_List_Renumber_Dispatch(int &Result, int ScanList_Index, const QVector<int> &New_CH_Nums);

private:
    void Style_Tree_Scroll_Bars();
    void Start_Fade_In();
    void On_Fade_In_Finished();
    void Start_StatusBar_Clock();
    void Start_ComList_Timer();
    // False when the language could not be stored in the settings file.
    bool Install_Translators(const QString &language);
    void Tell_Run_Folder_Fault();
    // What the user is told of why nothing is loaded; empty when the cause is not known.
    QString Not_Loaded_Cause() const;
    void Show_Page(Page_Id id, int index = -1);
    void Ensure_Table_Form(Page_Id id, int n);
    void Rename_List_Item(Page_Id list_page, int index, const QString &name);
    QList<QPair<Page_Id, QWidget *>> Data_Pages_In_Order() const;
    void Step_Progress(int k, int n, int base, int span);

    QWidget *Pages[Page_Id_Count] = {};
    QWidget *Zone_Table_Forms[32] = {};
    QWidget *ScanList_Table_Forms[32] = {};
    bool Fade_In_Done = false;
    int Tree_Form_Width = 0;
    bool Tree_Fit_Pending = false;
    QTimer *Clock_Timer = nullptr;
    QLabel *Clock_Label = nullptr;
    QTimer *Port_Timer = nullptr;
    // The cable ports of the port timer's last scan, and its age.
    QStringList Cable_Ports;
    QElapsedTimer Cable_Ports_Scanned;
    int Lock_Depth = 0;
    QList<QPointer<QWidget>> Locked_Widgets;
    QList<QPointer<QAction>> Locked_Actions;
    Qt::ContextMenuPolicy Locked_Menu_Policy = Qt::DefaultContextMenu;
    bool Function_GPS = false;
    bool Function_BT = false;
    bool Function_WX = false;
    bool Function_VFO = false;
    bool Function_FM_RADIO = false;
    bool Function_SCRAMBLE = false;
    bool Function_NOISE_CANCEL = false;
    bool Option_Select_Display = false;
    RUN_FOLDER_LOCK Run_Folder;
};

#endif
