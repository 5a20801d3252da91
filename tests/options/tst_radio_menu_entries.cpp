/*
 * Checks the menu entry table against an expected tree kept as text. Each line of the tree is
 * parsed into a record, and the records are compared with the table by position, so order counts
 * as much as content. The table stores only parent links, so an entry's depth is worked out by
 * climbing them and then compared with the tree's indentation. A second test checks the table on
 * its own: parents before children, bits without gaps, and fixed totals.
 */
#include "options/radio_menu_entries.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The radio's menu as the radio documents it: indentation is depth, then bit, parent bit and the
// exact text (between quotes, so trailing blanks show), and "hidden" for entries never shown.
const char Expected_Tree[] = R"(
0 - "主菜单"
  1 0 "信道设置"
    80 1 "信道操作"
    81 1 "收发频率"
    82 1 "发射功率"
    83 1 "信道模式"
    84 1 "信道名称"
    85 1 "脱网|倒频"
    86 1 "频率步进"
    87 1 "仅接收"
    88 1 "遇忙禁发"
    89 1 "扫描标志"
    90 1 "扰频"
    91 1 "静噪控制"
    92 1 "APRS接收"
    93 1 "区域"
    94 1 "扫描列表"
  2 0 "对讲机设置"
    10 2 "功能设置"
      102 10 "收发模式"
      103 10 "跨段中转模式"
      104 10 "跨段中转监听"
      105 10 "静噪等级"
      106 10 "发射超时定时器"
      107 10 "发射信道"
      108 10 "呼叫保持时间"
      109 10 "A段工作方式"
      110 10 "B段工作方式"
      111 10 "尾音消除"
      112 10 "单音发码"
      113 10 "扫描"
      114 10 "省电模式"
      115 10 "天气信道"
      116 10 "区域"
      170 10 "自动中继"
      171 10 "CI-T"
      172 10 "自动AM模式"
    11 2 "显示设置"
      165 11 "显示主题"
      117 11 "LCD背光"
        160 117 "背光等级"
        161 117 "自动调光"
        162 117 "自动调光延时"
        163 117 "接收退出调光"
        164 117 "发射退出调光"
      118 11 "开机显示"
      119 11 "系统语言"
      120 11 "菜单自动退出"
      121 11 "存储信道显示"
      122 11 "电池显示样式"
      123 11 "接收指示灯"
      124 11 "息屏指示灯"
      125 11 "接收信号强度"
      126 11 "单位"
    12 2 "音频设置"
      127 12 "提示音"
      174 12 "通话结束提示音"
      128 12 "AI降噪"
      129 12 "AI声控"
      130 12 "麦克风增益"
      168 12 "AM接收增益"
      169 12 "AM-N接收增益"
    13 2 "按键设置"
      131 13 "键盘锁"
        139 131 "自动锁键"
        140 131 "锁键类型"
        141 131 "锁定延时"
      132 13 "可编程按键"
        142 132 "侧键1短按"
        143 132 "侧键1长按"
        144 132 "侧键2短按"
        145 132 "侧键2长按"
        146 132 "頂键短按"
        147 132 "頂键长按"
        148 132 "菜单键长按"
        149 132 "返回键长按"
        150 132 "数字0长按"
        151 132 "数字1长按"
        152 132 "数字2长按"
        153 132 "数字3长按"
        154 132 "数字4长按"
        155 132 "数字5长按"
        156 132 "数字6长按"
        157 132 "数字7长按"
        158 132 "数字8长按"
        159 132 "数字9长按"
    14 2 "其他设置"
      133 14 "设置项初始化"
      134 14 "VFO信道初始化"
      135 14 "MR信道初始化"
      136 14 "区域初始化"
      137 14 "扫描列表初始化"
      173 14 "扫描边界初始化"
      138 14 "整机初始化"
  3 0 "收音机"
    15 3 "收音机开关"
    16 3 "收音机模式"
    17 3 "存储信道列表"
  4 0 "APRS"
    95 4 "本机呼号"
    96 4 "本机SSID"
    97 4 "本机符号"
    98 4 "发码设置"
    99 4 "解码设置"
    100 4 "站点列表"
    101 4 "TNC"
  5 0 "GPS"
    18 5 "GPS开关"
    19 5 "GPS模式"
    20 5 "时区设置"
    21 5 "GPS定位信息"
    22 5 "GPS卫星信息"
  6 0 "蓝牙"
    23 6 "蓝牙开关"
    24 6 "蓝牙模式"
    25 6 "蓝牙耳机配对"
    26 6 "蓝牙PTT配对"
    27 6 "内置喇叭控制"
    28 6 "内置麦克风控制"
    29 6 "蓝牙喇叭增益"
    30 6 "蓝牙麦克风增益"
    31 6 "蓝牙设备列表"
    32 6 "蓝牙状态信息"
  7 0 "信令系统"
    33 7 "DTMF"
      36 33 "本机ID"
      37 33 "分隔符"
      38 33 "组呼码"
      39 33 "拨号器类型"
      40 33 "编码器设置"
      41 33 "解码器设置"
      42 33 "PTT ID列表"
      43 33 "编码列表"
    34 7 "2-TONE"
      44 34 "编解码设置  "
      45 34 "编码列表  "
      46 34 "解码列表  "
    35 7 "5-TONE"
      47 35 "本机ID   "
      48 35 "编码器设置   "
      49 35 "解码器设置   "
      50 35 "PTT ID列表   "
      51 35 "编码列表   "
      52 35 "信息码列表   " hidden
  8 0 "信道信息"
    53 8 "接收频率"
    54 8 "发射频率"
    55 8 "发射功率"
    56 8 "信道模式"
    57 8 "信道名称"
    58 8 "差频模式"
    59 8 "差频频率"
    60 8 "脱网|倒频"
    61 8 "频率步进"
    62 8 "仅接收"
    63 8 "遇忙禁发"
    64 8 "扫描标志"
    65 8 "PTT ID"
    66 8 "扰频"
    67 8 "静噪类型"
    68 8 "亚音编码"
    69 8 "亚音解码"
    70 8 "数字亚音极性"
    71 8 "可选信令"
    72 8 "APRS接收"
  9 0 "对讲机信息"
    73 9 "本机型号" hidden
    74 9 "电池电压"
    75 9 "本机识别码"
    166 9 "图片版本"
    167 9 "语言版本"
    76 9 "硬件版本"
    77 9 "固件版本"
    78 9 "固件生成日期"
    79 9 "固件生成时间"
)";

// One parsed line of the tree. Depth is 0 for the root, whose Parent is -1, and Text keeps its
// trailing blanks because they are part of the comparison.
struct Expected_Entry
{
    int Depth;
    int Bit;
    int Parent;
    QString Text;
    bool Hidden;
};

// Parses the tree in text order. For example, eight spaces followed by 160 117 and a quoted text
// gives depth 4, bit 160 and parent 117.
QVector<Expected_Entry> Expected_Entries()
{
    static const QRegularExpression line(QStringLiteral("^( *)(\\d+) (\\d+|-) \"([^\"]*)\"( hidden)?$"));
    QVector<Expected_Entry> entries;
    // The raw string begins and ends with a line break, so the empty parts must be skipped or they
    // would be reported as unreadable.
    for (const QString &text : QString::fromUtf8(Expected_Tree).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(text);
        // A line that does not parse is dropped with a warning. The result is then one entry
        // short, which the size comparison in entries_match_the_radio_menu turns into a failure.
        if (!m.hasMatch()) {
            qWarning("unreadable expected line: %s", qPrintable(text));
            continue;
        }
        // Two spaces make one level. The optional fifth group is empty when the line has no hidden
        // mark.
        entries.append({m.captured(1).size() / 2, m.captured(2).toInt(),
                        m.captured(3) == QLatin1String("-") ? -1 : m.captured(3).toInt(), m.captured(4),
                        !m.captured(5).isEmpty()});
    }
    return entries;
}

// Counts the steps from a bit up to bit 0 through the parent links: 160, 117, 11, 2, 0 gives 4.
// Bit 0 itself gives 0, and a bit absent from the table gives 1, because its parent stays -1. The
// links must not form a loop, or the climb would not end.
int Depth_Of(int bit)
{
    int depth = 0;
    for (int b = bit; b > 0; ++depth) {
        int parent = -1;
        for (const Radio_Menu_Entry &e : Radio_Menu_Entries) {
            if (e.Bit == b)
                parent = e.Parent_Bit;
        }
        b = parent;
    }
    return depth;
}

}  // namespace

class Test_Radio_Menu_Entries : public QObject
{
    Q_OBJECT

private slots:
    void entries_match_the_radio_menu();
    void shape();
};

void Test_Radio_Menu_Entries::entries_match_the_radio_menu()
{
    const QVector<Expected_Entry> expected = Expected_Entries();
    // A failed QCOMPARE leaves the function, so the loop below can index expected with the table's
    // count.
    QCOMPARE(expected.size(), Radio_Menu_Entry_Count);
    for (int i = 0; i < Radio_Menu_Entry_Count; ++i) {
        const Radio_Menu_Entry &e = Radio_Menu_Entries[i];
        const Expected_Entry &x = expected[i];
        // Names the position and the expected bit, since the same checks run for every entry.
        const QByteArray where = QByteArray::number(i) + ": bit " + QByteArray::number(x.Bit);
        QVERIFY2(e.Bit == x.Bit, where);
        QVERIFY2(e.Parent_Bit == x.Parent, where);
        QVERIFY2(QString::fromUtf8(e.Source_Text) == x.Text, where + " text '" + e.Source_Text + "'");
        QVERIFY2(e.Hidden == x.Hidden, where);
        // Comes after the parent check. Parents stand earlier in the expected tree, so the links
        // being climbed have already been compared in earlier rounds.
        QVERIFY2(Depth_Of(e.Bit) == x.Depth, where);
    }
}

void Test_Radio_Menu_Entries::shape()
{
    QSet<int> bits;
    QSet<int> parents;
    QSet<QString> texts;
    QSet<int> seen;
    int max_depth = 0;
    for (const Radio_Menu_Entry &e : Radio_Menu_Entries) {
        bits.insert(e.Bit);
        texts.insert(QString::fromUtf8(e.Source_Text));
        if (e.Parent_Bit >= 0) {
            parents.insert(e.Parent_Bit);
            // Tree order: the parent came first, and its bit is the lower one.
            QVERIFY2(seen.contains(e.Parent_Bit), QByteArray::number(e.Bit));
            QVERIFY(e.Parent_Bit < e.Bit);
        }
        // Added after the parent check, so that an entry cannot pass as its own parent.
        seen.insert(e.Bit);
        max_depth = qMax(max_depth, Depth_Of(e.Bit));
    }
    // As many distinct bits as entries, with lowest 0 and highest count - 1, means that each bit
    // in that range is used exactly once.
    QCOMPARE(bits.size(), Radio_Menu_Entry_Count);
    QCOMPARE(*std::min_element(bits.begin(), bits.end()), 0);
    QCOMPARE(*std::max_element(bits.begin(), bits.end()), Radio_Menu_Entry_Count - 1);
    QCOMPARE(Radio_Menu_Entries[0].Parent_Bit, -1);
    // 21 entries have children and the other 154 are leaves, which fixes the table at 175 entries.
    QCOMPARE(parents.size(), 21);
    QCOMPARE(Radio_Menu_Entry_Count - parents.size(), 154);
    QCOMPARE(max_depth, 4);
    // Eleven texts appear twice, such as the transmit power under bits 82 and 55, so 175 entries
    // give 164 distinct texts. A text therefore cannot serve as a key for an entry.
    QCOMPARE(texts.size(), 164);
    // These three differ only in trailing blanks (none, two and three, for bits 43, 45 and 51).
    // Trimming the texts would merge them and lower the count above.
    QVERIFY(texts.contains(QStringLiteral("编码列表")));
    QVERIFY(texts.contains(QStringLiteral("编码列表  ")));
    QVERIFY(texts.contains(QStringLiteral("编码列表   ")));
    QVERIFY(texts.contains(QStringLiteral("頂键短按")));
}

// Creates no application object, as the tests only read tables and strings.
QTEST_APPLESS_MAIN(Test_Radio_Menu_Entries)
#include "tst_radio_menu_entries.moc"
