/*
 * Shows and collects the station's own call sign, SSID and symbol. A symbol is a pair of rows, one
 * in the table box and one in the symbol box, and the record stores these row numbers. A new table
 * relabels the symbol box in place and swaps the picture; a new symbol swaps just the picture. The
 * slots are bound by name inside setupUi, so changes made from code run them too, and
 * Fill_ComboBox_Lists relies on that. Rebuilding the texts resets the page, so a record has to be
 * loaded after it.
 */
#include "aprs/aprs_basic_page.h"
#include "ui_aprs_basic_page.h"

#include "aprs/aprs_page_fields.h"
#include "aprs/aprs_setting_data.h"
#include "shell/text_room.h"
#include "shell/scroll_bar_style.h"
#include "shell/page_teardown.h"

#include <QPixmap>
#include <QRegularExpressionValidator>

namespace {

constexpr int First_Symbol_Code = 33;  // "!"
constexpr int Symbol_Count = 94;       // "!" .. "~"

// The position carries the meaning: row i is labelled with character 33 + i, stored as symbol
// index i and drawn with picture i + 1. Inserting or moving an entry would change what saved
// records show.
const char *const Primary_Symbols[Symbol_Count] = {
    "BB:0 Police Stn", "BC:1 No Symbol", "BD:2 Digi", "BE:3 Phone", "BF:4 DX Cluster", "BG:5 HF Gateway",
    "BH:6 Plane sm", "BI:7 Mob Sat Stn", "BJ:8 WheelChair", "BK:9 Snowmobile", "BL:10 Red Cross",
    "BM:11 Boy Scout", "BN:12 Home", "BO:13 X", "BP:14 Red Dot", "P0:15 Circle (0)", "P1:16 Circle (1)",
    "P2:17 Circle (2)", "P3:18 Circle (3)", "P4:19 Circle (4)", "P5:20 Circle (5)", "P6:21 Circle (6)",
    "P7:22 Circle (7)", "P8:23 Circle (8)", "P9:24 Circle (9)", "MR:25 Fire", "MS:26 Campground",
    "MT:27 Motorcycle", "MU:28 Rail Eng.", "MV:29 Car", "MW:30 File svr", "MX:31 HC Future", "PA:32 Aid Stn",
    "PB:33 BBS", "PC:34 Canoe", "PD:35 No Symbol", "PE:36 Eyeball", "PF:37 No Symbol", "PG:38 Grid Squ.",
    "PH:39 Hotel", "PI:40 Tcp/ip", "PJ:41 No Symbol", "PK:42 School", "PL:43 Usr Log-ON", "PM:44 MacAPRS",
    "PN:45 NTS Stn", "PO:46 Balloon", "PP:47 Police", "PQ:48 TBD", "PR:49 Rec Veh'le", "PS:50 Shuttle",
    "PT:51 SSTV", "PU:52 Bus", "PV:53 ATV", "PW:54 WX Service", "PX:55 Helo", "PY:56 Yacht", "PZ:57 WinAPRS",
    "HS:58 Jogger", "HT:59 Triangle", "HU:60 PBBS", "HV:61 Plane lrge", "HW:62 WX Station", "HX:63 Dish Ant.",
    "LA:64 Ambulance", "LB:65 Bike", "LC:66 ICP", "LD:67 Fire Station", "LE:68 Horse", "LF:69 Fire Truck",
    "LG:70 Glider", "LH:71 Hospital", "LI:72 IOTA", "LJ:73 Jeep", "LK:74 Truck", "LL:75 Laptop",
    "LM:76 Mic-E Rptr", "LN:77 Node", "LO:78 EOC", "LP:79 Rover", "LQ:80 Grid squ.", "LR:81 Antenna",
    "LS:82 Power Boat", "LT:83 Truck Stop", "LU:84 Truck 18wh", "LV:85 Van", "LW:86 Water Stn", "LX:87 XAPRS",
    "LY:88 Yagi", "LZ:89 Shelter", "J1:90 No Symbol", "J2:91 TNC Stream Sw", "J3:92 No Symbol",
    "J4:93 TNC Stream Sw"};

// Has to stay as long as the primary list, because the symbol box is relabelled row by row when
// the table changes: row 29 turns from "MV:29 Car" into "NV:29 No. Car".
const char *const Alternate_Symbols[Symbol_Count] = {
    "OB:0 Emergency", "OC:1 No Symbol", "OD:2 No. Digi", "OE:3 Bank", "OF:4 No Symbol", "OG:5 No. Diam'd",
    "OH:6 Crash site", "OI:7 Cloudy", "OJ:8 MEO", "OK:9 Snow", "OL:10 Church", "OM:11 Girl Scout",
    "ON:12 Home (HF)", "OO:13 UnknownPos", "OP:14 Destination", "A0:15 No. Circle", "A1:16 No Symbol",
    "A2:17 No Symbol", "A3:18 No Symbol", "A4:19 No Symbol", "A5:20 No Symbol", "A6:21 No Symbol",
    "A7:22 No Symbol", "A8:23 No Symbol", "A9:24 Petrol Stn", "NR:25 Hail", "NS:26 Park", "NT:27 Gale Fl",
    "NU:28 No Symbol", "NV:29 No. Car", "NW:30 Info Kiosk", "NX:31 Hurricane", "AA:32 No. Box",
    "AB:33 Snow blwng", "AC:34 Coast G'rd", "AD:35 Drizzle", "AE:36 Smoke", "AF:37 Fr'ze Rain",
    "AG:38 Snow Shwr", "AH:39 Haze", "AI:40 Rain Shwr", "AJ:41 Lightning", "AK:42 Kenwood", "AL:43 Lighthouse",
    "AM:44 No Symbol", "AN:45 Nav Buoy", "AO:46 Rocket", "AP:47 Parking", "AQ:48 Quake", "AR:49 Restaurant",
    "AS:50 Sat/Pacsat", "AT:51 T'storm", "AU:52 Sunny", "AV:53 VORTAC", "AW:54 No. WXS", "AX:55 Pharmacy",
    "AY:56 No Symbol", "AZ:57 No Symbol", "DS:58 Wall Cloud", "DT:59 No Symbol", "DU:60 No Symbol",
    "DV:61 No. Plane", "DW:62 No. WX Stn", "DX:63 Rain", "SA:64 No. Diamond", "SB:65 Dust blwng",
    "SC:66 No. CivDef", "SD:67 DX Spot", "SE:68 Sleet", "SF:69 Funnel Cld", "SG:70 Gale", "SH:71 HAM store",
    "SI:72 No. Blk Box", "SJ:73 WorkZone", "SK:74 SUV", "SL:75 Area Locns", "SM:76 Milepost",
    "SN:77 No. Triang", "SO:78 Circle sm", "SP:79 Part Cloud", "SQ:80 No Symbol", "SR:81 Restrooms",
    "SS:82 No. Boat", "ST:83 Tornado", "SU:84 No. Truck", "SV:85 No. Van", "SW:86 Flooding", "SX:87 No Symbol",
    "SY:88 Sky Warn", "SZ:89 No. Shelter", "Q1:90 Fog", "Q2:91 TNC Stream SW", "Q3:92 No Symbol",
    "Q4:93 TNC Stream SW"};

}  // namespace

APRS_BASIC_PAGE::APRS_BASIC_PAGE(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_BASIC_PAGE)
{
    ui->setupUi(this);
    Style_Scroll_Bars(ui->scrollArea);
    // Lower case letters and punctuation are refused while typing. An empty field counts as
    // unfinished input, so the text can still be deleted.
    ui->lineEdit_1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z0-9]+")), this));
    Update_APRS_Symbol_Image();
    Retranslate_Windows_Text();
}

APRS_BASIC_PAGE::~APRS_BASIC_PAGE()
{
    // Deleting ui frees just the struct of pointers; the child widgets live on until QWidget's
    // destructor, so they are silenced while ui is still valid.
    Silence_Page_Children(this);
    delete ui;
}

// Rows count from 0 and pictures from 1, padded to two digits: table 0 with symbol 4 ends in
// "Primary/aprs-symbols-64-0_05.png".
QString APRS_BASIC_PAGE::Symbol_Picture_Name(int table, int symbol)
{
    const QString prefix = table == 0 ? QStringLiteral(":/ICON/APRS_Symbol/Primary/aprs-symbols-64-0_")
                                      : QStringLiteral(":/ICON/APRS_Symbol/Alternate/aprs-symbols-64-1_");
    return prefix + QString::number(symbol + 1).rightJustified(2, QLatin1Char('0')) + QStringLiteral(".png");
}

void APRS_BASIC_PAGE::Update_APRS_Symbol_Image()
{
    // No current symbol gives picture "00", which does not exist: the label is cleared.
    ui->label_11->setPixmap(QPixmap(Symbol_Picture_Name(ui->comboBox_3->currentIndex(), ui->comboBox_4->currentIndex())));
}

void APRS_BASIC_PAGE::on_comboBox_3_currentIndexChanged(int)
{
    Update_APRS_Symbol_Image();
    // An index of -1, as when the table box is cleared, selects the alternate list. It is replaced
    // as soon as the box gets its items and row 0 becomes current.
    const QStringList &descriptions = ui->comboBox_3->currentIndex() == 0 ? Primary_Symbol_List : Alternate_Symbol_List;
    Symbol_Item_List.clear();
    // Row 13 of the primary table becomes ".:BO:13 X", since 33 + 13 = 46 is the full stop.
    for (int i = 0; i < Symbol_Count && i < descriptions.size(); ++i)
        Symbol_Item_List << QChar(First_Symbol_Code + i) + QStringLiteral(":") + descriptions.at(i);
    // Rewriting the texts instead of refilling the box keeps the chosen row. When
    // Fill_ComboBox_Lists gets here the box may be empty; then the loop does nothing and
    // Symbol_Item_List is still prepared.
    for (int i = 0; i < ui->comboBox_4->count() && i < Symbol_Item_List.size(); ++i)
        ui->comboBox_4->setItemText(i, Symbol_Item_List.at(i));
    // The other table's names are longer or shorter.
    Give_Texts_Room(ui->comboBox_4);
}

void APRS_BASIC_PAGE::on_comboBox_4_currentIndexChanged(int)
{
    Update_APRS_Symbol_Image();
}

void APRS_BASIC_PAGE::Set_Page_Data_From_APRS_Setting_Data(const APRS_Setting_Data *data)
{
    ui->lineEdit_1->setText(data->Own_Call_Sign);
    ui->comboBox_1->setCurrentIndex(data->Own_SSID);
    ui->comboBox_3->setCurrentIndex(data->Symbol_Table);
    // setCurrentIndex emits nothing when the index stays the same, so the labels are refreshed by
    // hand, and the picture likewise after the symbol is set.
    on_comboBox_3_currentIndexChanged(ui->comboBox_3->currentIndex());
    ui->comboBox_4->setCurrentIndex(data->Symbol_Index);
    Update_APRS_Symbol_Image();
}

void APRS_BASIC_PAGE::Get_Page_Data_To_APRS_Setting_Data(APRS_Setting_Data *data)
{
    data->Own_Call_Sign = ui->lineEdit_1->text();
    Take_Index(ui->comboBox_1, &data->Own_SSID);
    Take_Index(ui->comboBox_3, &data->Symbol_Table);
    Take_Index(ui->comboBox_4, &data->Symbol_Index);
}

void APRS_BASIC_PAGE::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
    QStringList ssid;
    // The row equals the SSID, "-0" to "-15", so the stored number serves directly as the index.
    for (int i = 0; i <= 15; ++i)
        ssid << tr("-%1").arg(i);
    Refill(ui->comboBox_1, ssid);
    ui->lineEdit_1->clear();
    Fill_ComboBox_Lists();
}

void APRS_BASIC_PAGE::Fill_ComboBox_Lists()
{
    Primary_Symbol_List.clear();
    Alternate_Symbol_List.clear();
    for (int i = 0; i < Symbol_Count; ++i) {
        Primary_Symbol_List << QString::fromLatin1(Primary_Symbols[i]);
        Alternate_Symbol_List << QString::fromLatin1(Alternate_Symbols[i]);
    }
    Symbol_Table_List = QStringList{tr("/:主要"), tr("\\:次要")};
    ui->comboBox_3->clear();
    ui->comboBox_4->clear();
    // The order matters. Adding the tables selects row 0, which runs the slot and builds
    // Symbol_Item_List from the two lists filled above; the symbol box is filled from that result,
    // so it has to come last.
    ui->comboBox_3->addItems(Symbol_Table_List);
    ui->comboBox_4->addItems(Symbol_Item_List);
}
