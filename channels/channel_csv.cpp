// Channel page: export of the memory channels to a CHIRP-layout CSV file and import from one.
#include "channels/channel_info_form.h"
#include "image/regular_file.h"
#include "ui_channel_info_form.h"

#include "image/whole_file_write.h"
#include "shell/file_write_fault_text.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>

namespace C = Channel_Column;

namespace {
// Skipped lines named one by one in the import's report; the rest are counted.
constexpr int Listed_Refusals = 10;
}

// Takes the row's texts as the table shows them; turning them into CHIRP values is left to
// Channel_Cells_To_Chirp_Row. All are trimmed except the name, where leading and trailing spaces
// may belong to it.
Chirp_Channel_Cells CHANNEL_INFO_FORM::Row_Chirp_Cells(int row) const
{
    auto text = [this, row](int column) { return Cell_Text(row, column).trimmed(); };
    Chirp_Channel_Cells cells;
    cells.Rx_Freq = text(C::Rx_Freq);
    cells.Tx_Freq = text(C::Tx_Freq);
    cells.Name = Cell_Text(row, C::Name);
    cells.Duplex = text(C::Duplex);
    cells.Offset = text(C::Offset_Freq);
    cells.Step = text(C::Step);
    cells.Mode = text(C::Mode);
    cells.Power = text(C::Power);
    cells.Rx_Only = text(C::Rx_Only);
    cells.Scan_Mark = text(C::Scan_Mark);
    cells.Squelch_Type = text(C::Squelch_Type);
    cells.Tx_Tone_Type = text(C::Tone_Encode_Type);
    cells.Rx_Tone_Type = text(C::Tone_Decode_Type);
    cells.Tx_Tone = text(C::Encode_Tone);
    cells.Rx_Tone = text(C::Decode_Tone);
    cells.DCS_Polarity = text(C::DCS_Polarity);
    return cells;
}

// Builds the whole file in memory and writes it in one call. Returns true only when the file was
// written; before each false the user has already been shown the reason, so the caller need not
// report it again.
bool CHANNEL_INFO_FORM::Export_CHIRP_CSV(const QString &path)
{
    if (Channel_Type != Memory) {
        QMessageBox::warning(this, tr("错误"), tr("仅支持导出存储信道。"));
        return false;
    }
    QByteArray data = QByteArray(Chirp_CSV_Header) + '\n';
    int exported = 0;
    for (int row = 0; row < Channel_Mem_Count; ++row) {
        if (!Is_Channel_Exportable(row, Channel_Mem_Count, Channel_Flag_Hex, Cell_Text(row, C::Rx_Freq)))
            continue;
        data += Chirp_Row_To_Line(Channel_Cells_To_Chirp_Row(row, Row_Chirp_Cells(row), *this, Freq_Limits())).toUtf8() + '\n';
        ++exported;
    }
    // Nothing is written, and an existing file stays as it was, when there is nothing to export.
    if (exported == 0) {
        QMessageBox::information(this, tr("提示"), tr("没有可导出的有效信道。"));
        return false;
    }
    const FILE_WRITE_FAULT fault = Write_Whole_File(path, data, true);
    if (fault.What != FILE_WRITE_FAULT::None) {
        QMessageBox::critical(this, tr("错误"),
                              fault.What == FILE_WRITE_FAULT::No_Temporary_File
                                  ? tr("无法创建文件: ") + File_Write_Fault_Text(fault)
                                  : tr("无法写入文件: ") + File_System_Reason(fault.Reason));
        return false;
    }
    return true;
}

// Writes one channel in the order in which the cells depend on each other. The import holds back
// the table's change slot, so the change handlers are called by hand here, each after the cells it
// works from are filled. The row's items must exist, as they are used without a null test.
void CHANNEL_INFO_FORM::Fill_Row_From_Chirp_Cells(int row, const Chirp_Channel_Cells &cells)
{
    QTableWidget *table = ui->tableWidget;
    // Nothing of the old channel may mix with the new one. This matters for the first row above
    // all, which the import does not clear beforehand.
    for (int c = 0; c < Channel_Column::Count; ++c)
        Set_Cell_Text(row, c, QString());
    auto item = [table, row](int column) { return table->item(row, column); };
    // A value missing from the file leaves the default in its cell.
    auto set = [this, row](int column, const QString &text) {
        if (!text.isEmpty())
            Set_Cell_Text(row, column, text);
    };

    // An empty transmit cell makes this a new channel: the defaults fill every cell.
    item(C::Rx_Freq)->setText(cells.Rx_Freq);
    Rx_Freq_Item_Changed(item(C::Rx_Freq));
    set(C::Name, cells.Name);
    // The raster follows mode and step, so the frequency is put on it again from the file's text.
    set(C::Mode, cells.Mode);
    set(C::Step, cells.Step);
    item(C::Rx_Freq)->setText(cells.Rx_Freq);
    Rx_Freq_Item_Changed(item(C::Rx_Freq));

    set(C::Duplex, cells.Duplex);
    set(C::Offset_Freq, cells.Offset);
    // Only a split channel takes its transmit frequency from the file; for the other settings the
    // file's value is not copied.
    if (Duplex_List.indexOf(cells.Duplex) == Duplex_Split) {
        Set_Cell_Text(row, C::Tx_Freq, cells.Tx_Freq);
        Normalize_Tx_Freq_Item(item(C::Tx_Freq));
    }
    // Run once duplex, offset and, for split, the transmit frequency are all in place.
    Duplex_Item_Changed(item(C::Duplex));
    Offset_Freq_Item_Changed(item(C::Offset_Freq));

    set(C::Power, cells.Power);
    set(C::Rx_Only, cells.Rx_Only);
    set(C::Scan_Mark, cells.Scan_Mark);
    set(C::Squelch_Type, cells.Squelch_Type);
    Squelch_Type_Item_Changed(item(C::Squelch_Type));
    // The type handlers run before the tone values are set below, so whatever they put into the
    // tone cells gives way to the file's values.
    if (!cells.Tx_Tone_Type.isEmpty()) {
        Set_Cell_Text(row, C::Tone_Encode_Type, cells.Tx_Tone_Type);
        Tone_Encode_Type_Item_Changed(item(C::Tone_Encode_Type));
    }
    if (!cells.Rx_Tone_Type.isEmpty()) {
        Set_Cell_Text(row, C::Tone_Decode_Type, cells.Rx_Tone_Type);
        Tone_Decode_Type_Item_Changed(item(C::Tone_Decode_Type));
    }
    set(C::Encode_Tone, cells.Tx_Tone);
    set(C::Decode_Tone, cells.Rx_Tone);
    set(C::DCS_Polarity, cells.DCS_Polarity);
}

// Counts the rows with a receive frequency that the import would clear or overwrite, and asks only
// if there are some. If rows 0, 4 and 9 hold data and the file names 2 and 4, the count is 2: row
// 9 is cleared though not named, and row 0 is kept.
bool CHANNEL_INFO_FORM::Import_May_Replace(const QSet<int> &named_rows, int count)
{
    // The import clears every row from the second on and writes the rows the file names.
    int held = 0;
    for (int row = 0; row < Channel_Mem_Count; ++row) {
        if ((row > 0 || named_rows.contains(row)) && !Cell_Text(row, C::Rx_Freq).trimmed().isEmpty())
            ++held;
    }
    if (held == 0)
        return true;
    QMessageBox box(QMessageBox::Question, tr("提示"),
                    tr("导入将清除第 2 个起的全部存储信道及其区域和扫描列表成员，再写入文件中的 %1 个信道：现有 %2 "
                       "个有数据的信道将被清除或覆盖。是否继续？")
                        .arg(count)
                        .arg(held),
                    QMessageBox::NoButton, this);
    QPushButton *replace = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    // Cancel is the default button, so a hasty Enter changes nothing.
    box.setDefaultButton(box.addButton(tr("取消"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == replace;
}

// Reads and checks the file, asks, and only then writes. Each false comes before the first change,
// so the table is then as it was. True means that at least one channel was written, even if other
// lines were skipped.
bool CHANNEL_INFO_FORM::Import_CHIRP_CSV(const QString &path)
{
    if (Channel_Type != Memory || Row_Operation_Running)
        return false;
    auto too_large = [this] {
        QMessageBox::critical(this, tr("错误"),
                              tr("文件过大，无法导入：信道列表最多 %1 行、%2 MiB。")
                                  .arg(Chirp_CSV_Max_Lines)
                                  .arg(Chirp_CSV_Max_MiB));
        return false;
    };
    // A regular file only: a pipe would wait for a writer for good, a device read on without end.
    QByteArray bytes;
    QString reason;
    switch (Regular_File_Read(path, Chirp_CSV_Max_Bytes, &bytes, QIODevice::NotOpen, nullptr, &reason)) {
    case Regular_File_Fault::None:
        break;
    case Regular_File_Fault::Too_Large:
        return too_large();
    case Regular_File_Fault::Not_Regular:
        QMessageBox::critical(this, tr("错误"), tr("无法打开文件: ") + tr("不是普通文件"));
        return false;
    case Regular_File_Fault::Cannot_Open:
        QMessageBox::critical(this, tr("错误"), tr("无法打开文件: ") + reason);
        return false;
    }
    const QString text = Decode_CSV_Bytes(bytes);
    // The lines are counted on the raw text, so a file with too many is turned away before it is
    // split into records.
    if (CSV_Non_Blank_Lines(text) > Chirp_CSV_Max_Lines)
        return too_large();

    // The whole file is read and checked before a single row changes.
    const QVector<CSV_Record> records = CSV_Split_Text(text);
    // The header is looked up only in a first record whose quotes are closed, since an open quote
    // may have swallowed the lines after it.
    const Chirp_Columns columns = records.isEmpty() || records.first().Unclosed_Quote
                                      ? Chirp_Columns()
                                      : Chirp_Header_Columns(records.first().Fields);
    if (!columns.Valid) {
        QMessageBox::critical(this, tr("错误"), tr("文件数据异常!"));
        return false;
    }
    struct Import_Line
    {
        int Line;
        Chirp_Import_Channel Channel;
    };
    QList<Import_Line> lines;
    QSet<int> rows_taken;
    int skipped = 0;
    QStringList refusals;
    // Every refused line is counted, but only the first Listed_Refusals keep their text, so a bad
    // file cannot make the message endless.
    auto refuse = [&](int line, const QString &reason) {
        ++skipped;
        if (refusals.size() < Listed_Refusals)
            refusals << tr("第 %1 行：%2").arg(line).arg(reason);
    };
    // Record 0 is the header. Each later record stops at its first failing test, so it is refused
    // once, with one reason.
    for (int i = 1; i < records.size(); ++i) {
        const CSV_Record &record = records[i];
        if (record.Unclosed_Quote) {
            refuse(record.Line, tr("引号未闭合"));
            continue;
        }
        const Chirp_Row row = Chirp_Row_From_Fields(record.Fields, columns);
        if (row.Frequency.isEmpty()) {
            refuse(record.Line, tr("没有频率"));
            continue;
        }
        const Chirp_Import_Channel channel = Chirp_Row_To_Channel_Cells(row, Channel_Mem_Count, *this);
        if (!channel.Ok) {
            refuse(record.Line, channel.Error);
            continue;
        }
        const QString out_of_range = Chirp_Frequency_Refusal(channel.Cells, Freq_Limits(), *this);
        if (!out_of_range.isEmpty()) {
            refuse(record.Line, out_of_range);
            continue;
        }
        // A later line of the same Location would overwrite the first unseen.
        if (rows_taken.contains(channel.Row)) {
            refuse(record.Line, tr("重复的位置"));
            continue;
        }
        // The row is taken only after all tests are passed, so a refused line does not block a
        // later good line for the same place.
        rows_taken.insert(channel.Row);
        lines << Import_Line{record.Line, channel};
    }
    // The skipped lines with their reasons, the first few of them by line.
    auto reasons = [&]() {
        QString listed;
        for (const QString &refusal : refusals)
            listed += QLatin1Char('\n') + refusal;
        // With 14 lines skipped, 10 are listed and this line gives the other 4.
        if (skipped > refusals.size())
            listed += QLatin1Char('\n') + tr("另有 %1 行被跳过，未逐一列出。").arg(skipped - refusals.size());
        return listed;
    };
    if (lines.isEmpty()) {
        QMessageBox::critical(this, tr("错误"), tr("文件中没有可导入的信道。") + reasons());
        return false;
    }
    if (!Import_May_Replace(rows_taken, lines.size()))
        return false;

    // Left until the user has agreed, so a cancelled import does not touch a pending cut.
    Drop_Pending_Cut();
    QTableWidget *table = ui->tableWidget;
    {
        // The block ends before the closing message, so the progress dialog is gone and the
        // suspension is over when the message appears.
        Change_Slot_Suspension suspended(this);
        // Open editors are discarded, not committed as for a shortcut, because the rows they
        // belong to are about to be replaced.
        Discard_Cell_Editors();
        QScopedPointer<QProgressDialog> progress(Create_Progress_Dialog(Channel_Mem_Count + lines.size()));
        // Set before events are handled below: it turns away the menu, the shortcuts and a second
        // import while rows are half written.
        Row_Operation_Running = true;
        // Fixed sections save measuring the columns again at each cell written; the horizontal
        // header gets its automatic sizing back after the loop.
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Rows 1 onwards are cleared the way the page's own clear does it, memberships included;
        // the first channel stays unless the file names it.
        QMap<int, Channel_Row_Content> cleared;
        for (int row = 1; row < Channel_Mem_Count; ++row)
            cleared.insert(row, Channel_Row_Content());
        Write_Row_Contents(cleared, progress.data());
        int done = 0;
        for (const Import_Line &line : lines) {
            progress->setMaximum(lines.size());
            progress->setValue(done++);
            QCoreApplication::processEvents();
            const int row = line.Channel.Row;
            Fill_Row_From_Chirp_Cells(row, line.Channel.Cells);
            // Saved once per row, after its last cell is filled, so no half-built channel is
            // stored.
            Save_One_Channel_Row(table->item(row, C::Rx_Freq));
        }
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Called by hand with the present value, since the bar gives no signal when it has not
        // moved.
        HorizontalScrollBar_Value_Changed(table->horizontalScrollBar()->value());
        Row_Operation_Running = false;
    }
    QMessageBox::information(this, tr("提示"), tr("已导入 %1 行，跳过 %2 行。").arg(lines.size()).arg(skipped) + reasons());
    return true;
}
