#ifndef BOOT_PICTURE_SET_DIALOG_H
#define BOOT_PICTURE_SET_DIALOG_H

#include "link/link_exchange.h"
#include "update/boot_picture_flash.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QPoint>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QLabel;
class QTimer;
class Serial;
class Ui_Boot_Picture_Set_Dialog;

// The boot picture dialog: frames a picture in 240 x 320 pixels over a background colour, saves
// the framed picture, and writes it as an RGB565 bitmap into the radio's flash at 9600 baud.
class Boot_Picture_Set_Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit Boot_Picture_Set_Dialog(QWidget *parent = nullptr);
    ~Boot_Picture_Set_Dialog() override;

    QPixmap Cropped_Picture_Get() const;
    QByteArray Rgb565_Bmp_Build() const;
    // Shows a picture as a successful open does (the open button's dialog ends here).
    bool Picture_Open(const QString &path);
    void Background_Color_Set(const QColor &colour);

    QGraphicsPixmapItem *Picture() const { return Picture_Item; }
    bool Upload_Running() const { return Uploading; }
    int Run_Result() const { return Result; }

    // Where the radio's flash takes the picture, and the size of one data block.
    static constexpr int Range_Start = Boot_Picture_Flash::Start;
    static constexpr int Range_End = Boot_Picture_Flash::End;
    static constexpr int Block_Length = 512;

public slots:
    void reject() override;

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_clicked();
    void on_pushButton_4_clicked();
    void timer_ComList_Check_UpDate();
    void on_comboBox_currentTextChanged(const QString &text);
    void Clone_Protocol(QString Rx_Frame);
    void Clone_Protocol_RX_0xE1(QString Rx_Frame);
    void Clone_Protocol_RX_0xE3(QString Rx_Frame);
    void Clone_Protocol_RX_0xE5(QString Rx_Frame);
    void Clone_Protocol_RX_0xE6(QString Rx_Frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Preview_Init();
    void Preview_Picture_Set(const QPixmap &picture);
    void Picture_Info_Show(const QPixmap &picture, const QString &path);
    void Picture_Info_Refresh();
    void Crop_Frame_Center();

    void Retry_Or_End(int result);
    void Send(const QString &command, const QString &payload, const Clone_Frame::Reply_Key &reply);
    void Send_Data_Block(int address, int length);
    void Set_Upload_Widgets_Enabled(bool enabled);
    void Upload_Failure_Show();

    Ui_Boot_Picture_Set_Dialog *ui;
    QColor Background_Color;
    QGraphicsScene *Scene = nullptr;
    QGraphicsPixmapItem *Picture_Item = nullptr;
    QPixmap Source_Picture;
    QString Source_Picture_Path;
    int Target_Width = 240;
    int Target_Height = 320;
    bool Dragging = false;
    QPoint Last_Mouse_Pos;
    QLabel *Crop_Frame = nullptr;
    QByteArray Bmp_Data;

    QTimer *Com_List_Timer = nullptr;
    bool Ready = false;
    int Retry_Max_Times = 0;
    int Result = 0;
    int Mode = 0;
    Serial *Serial_Port = nullptr;
    Link_Exchange Exchange;
    int Current_Address = Range_Start;
    QString Last_Block_Head;
    bool Uploading = false;
    // The reply the upload waits for: any other is out of step (a stray end reply would report a
    // picture written in part as written).
    enum class Upload_Step { Idle, Identify, Start, Data, End };
    Upload_Step Step = Upload_Step::Idle;
};

#endif
