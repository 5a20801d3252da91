/*
 * Registers the APRS page and runs its load, save and language change over one shared settings
 * record. A load decodes the image block into the record and then fills the four sub-pages; a save
 * collects the sub-pages into the same record and then encodes it into the image. Saving, and
 * carrying values over a language change, wait for the first load. A block the document holds only
 * in part is shown but not collected on save, and a snapshot of the widgets tells whether the user
 * edited it.
 */
#include "aprs/aprs_form.h"

#include "aprs/aprs_basic_page.h"
#include "aprs/aprs_decoder_page.h"
#include "aprs/aprs_encoder_page.h"
#include "aprs/aprs_tnc_page.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/unstored_edit.h"

#include <QMetaObject>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const bool Registered = Register_Page(APRS_Page, [] {
    Page_Hooks hooks = Usual_Page_Hooks<APRS_FORM>();
    hooks.Select_Sub_Page = Page_Call(&APRS_FORM::Select_Sub_Page);
    return hooks;
}());

// The block as hex text, two digits a byte. A null file gives an empty string, which fails the
// callers' length test just as a partly held block does.
QString Stored_Block(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    return Read_Wirte_Temp_File
               ? Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Aprs_Settings, Memory_Map::Aprs_Settings_Len)
               : QString();
}

}  // namespace

APRS_FORM::APRS_FORM(QWidget *parent) : QWidget(parent), Layout(new Layout_Holder)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("APRS_FORM"));
    resize(1271, 800);
    Layout->verticalLayout_root = new QVBoxLayout(this);
    Layout->verticalLayout_root->setObjectName(QStringLiteral("verticalLayout_root"));
    Layout->verticalLayout_root->setSpacing(0);
    Layout->verticalLayout_root->setContentsMargins(0, 0, 0, 0);
    Layout->stackedWidget = new QStackedWidget(this);
    Layout->stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    Layout->verticalLayout_root->addWidget(Layout->stackedWidget);
    setWindowTitle(tr("Form"));
    // The sub-pages do not exist yet, so this search by name covers only the form's own stack and
    // layout.
    QMetaObject::connectSlotsByName(this);

    Basic_Page = new APRS_BASIC_PAGE(this);
    Encoder_Page = new APRS_ENCODER_PAGE(this);
    Decoder_Page = new APRS_DECODER_PAGE(this);
    TNC_Page = new APRS_TNC_PAGE(this);
    // The order of insertion is the index Select_Sub_Page takes: 0 basic, 1 encoder, 2 decoder, 3
    // TNC.
    Layout->stackedWidget->addWidget(Basic_Page);
    Layout->stackedWidget->addWidget(Encoder_Page);
    Layout->stackedWidget->addWidget(Decoder_Page);
    Layout->stackedWidget->addWidget(TNC_Page);
    Retranslate_Windows_Text();
}

APRS_FORM::~APRS_FORM()
{
    Silence_Page_Children(this);
    delete Layout;
}

void APRS_FORM::Set_Page_Data_From_APRS_Setting_Data()
{
    Basic_Page->Set_Page_Data_From_APRS_Setting_Data(&Setting_Data);
    Encoder_Page->Set_Page_Data_From_APRS_Setting_Data(&Setting_Data);
    Decoder_Page->Set_Page_Data_From_APRS_Setting_Data(&Setting_Data);
    TNC_Page->Set_Page_Data_From_APRS_Setting_Data(&Setting_Data);
}

void APRS_FORM::Get_Page_Data_To_APRS_Setting_Data()
{
    Basic_Page->Get_Page_Data_To_APRS_Setting_Data(&Setting_Data);
    Encoder_Page->Get_Page_Data_To_APRS_Setting_Data(&Setting_Data);
    Decoder_Page->Get_Page_Data_To_APRS_Setting_Data(&Setting_Data);
    TNC_Page->Get_Page_Data_To_APRS_Setting_Data(&Setting_Data);
}

void APRS_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    Decoder_APRS_Setting_Data(Read_Wirte_Temp_File, &Setting_Data);
    Record_Loaded = true;
    Set_Page_Data_From_APRS_Setting_Data();
    const QString stored = Stored_Block(Read_Wirte_Temp_File);
    // Taken after the pages are filled, so that a later difference counts as an edit. A null
    // string marks a block held whole.
    Unstored_Baseline = stored.size() == 2 * Memory_Map::Aprs_Settings_Len ? QString() : Edit_Widget_State(this);
}

bool APRS_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // Before the first load the sub-pages hold only their defaults: nothing of the image to write.
    if (!Record_Loaded || !Read_Wirte_Temp_File)
        return false;
    if (Stored_Block(Read_Wirte_Temp_File).size() != 2 * Memory_Map::Aprs_Settings_Len) {
        // Edits with no bytes to go to: the pages show the document again and say so.
        if (!Unstored_Baseline.isNull() && Edit_Widget_State(this) != Unstored_Baseline) {
            // Reloading drops the edits and takes a new baseline, so the next save does not report
            // the same edits again.
            Set_Windows_Data_From_SP_Read(Read_Wirte_Temp_File);
            Tell_Edits_Not_Stored(this);
        }
        // The encoder leaves such a block alone and logs why.
        return Encoder_APRS_Setting_Data(Read_Wirte_Temp_File, &Setting_Data);
    }
    Get_Page_Data_To_APRS_Setting_Data();
    return Encoder_APRS_Setting_Data(Read_Wirte_Temp_File, &Setting_Data);
}

void APRS_FORM::Retranslate_Windows_Text()
{
    // Values on the pages are parked in the record while the texts change and are put back below.
    // Before the first load there is nothing to carry.
    if (Record_Loaded)
        Get_Page_Data_To_APRS_Setting_Data();
    Basic_Page->Retranslate_Windows_Text();
    Encoder_Page->Retranslate_Windows_Text();
    Decoder_Page->Retranslate_Windows_Text();
    TNC_Page->Retranslate_Windows_Text();
    if (Record_Loaded)
        Set_Page_Data_From_APRS_Setting_Data();
}

void APRS_FORM::Select_Sub_Page(int index)
{
    if (index >= 0 && index < Layout->stackedWidget->count())
        Layout->stackedWidget->setCurrentIndex(index);
}
