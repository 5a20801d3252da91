<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ABOUT_SOFTWARE_DIALOG</name>
    <message>
        <source>Dialog</source>
        <translation>About</translation>
    </message>
    <message>
        <source>写频软件</source>
        <translation>Programming Software</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Segoe UI'; font-size:9pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:11pt;"&gt;This program uses the &lt;/span&gt;&lt;a href="https://www.qt.io/"&gt;&lt;span style=" font-size:11pt; font-weight:700; text-decoration: underline; color:#8ab4f8;"&gt;Qt cross-platform application and Ul framework&lt;/span&gt;&lt;/a&gt;&lt;span style=" font-size:11pt;"&gt; licensed under &lt;/span&gt;&lt;a href="https://www.gnu.org/licenses/lgpl-3.0.html"&gt;&lt;span style=" font-size:11pt; font-weight:700; text-decoration: underline; color:#8ab4f8;"&gt;LGPL&lt;/span&gt;&lt;/a&gt;&lt;span style=" font-size:11pt;"&gt;. Please click the menu &lt;/span&gt;&lt;span style=" font-size:11pt; font-weight:700;"&gt;Help |About Qt&lt;/span&gt;&lt;span style=" font-size:11pt;"&gt; for more information about the specific Qt version used.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Segoe UI'; font-size:9pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:11pt;"&gt;This program uses the &lt;/span&gt;&lt;a href="https://www.qt.io/"&gt;&lt;span style=" font-size:11pt; font-weight:700; text-decoration: underline; color:#8ab4f8;"&gt;Qt cross-platform application and Ul framework&lt;/span&gt;&lt;/a&gt;&lt;span style=" font-size:11pt;"&gt; licensed under &lt;/span&gt;&lt;a href="https://www.gnu.org/licenses/lgpl-3.0.html"&gt;&lt;span style=" font-size:11pt; font-weight:700; text-decoration: underline; color:#8ab4f8;"&gt;LGPL&lt;/span&gt;&lt;/a&gt;&lt;span style=" font-size:11pt;"&gt;. Please click the menu &lt;/span&gt;&lt;span style=" font-size:11pt; font-weight:700;"&gt;Help |About Qt&lt;/span&gt;&lt;span style=" font-size:11pt;"&gt; for more information about the specific Qt version used.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>APRS_BASIC_PAGE</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|APRS基本设置|</source>
        <translation>|APRS Basic Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>本机呼号</source>
        <translation>Own Call Sign</translation>
    </message>
    <message>
        <source>本机SSID</source>
        <translation>Own SSID</translation>
    </message>
    <message>
        <source>本机符号</source>
        <translation>Own Symbol</translation>
    </message>
    <message>
        <source>-%1</source>
        <translation>-%1</translation>
    </message>
    <message>
        <source>/:主要</source>
        <translation>/:Primary</translation>
    </message>
    <message>
        <source>\:次要</source>
        <translation>\:Alternate</translation>
    </message>
</context>
<context>
    <name>APRS_DECODER_PAGE</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|APRS解码设置|</source>
        <translation>|APRS Decode Settings|</translation>
    </message>
    <message>
        <source>▼『解码设置』</source>
        <translation>▼『Decode Settings』</translation>
    </message>
    <message>
        <source>A段解码</source>
        <translation>Band A Decode</translation>
    </message>
    <message>
        <source>B段解码</source>
        <translation>Band B Decode</translation>
    </message>
    <message>
        <source>解码CRC校验</source>
        <translation>Decode CRC Check</translation>
    </message>
    <message>
        <source>▼『报告过滤』</source>
        <translation>▼『Report Filter』</translation>
    </message>
    <message>
        <source>MIC-E解码</source>
        <translation>MIC-E Decode</translation>
    </message>
    <message>
        <source>Position解码</source>
        <translation>Position Decode</translation>
    </message>
    <message>
        <source>Weather解码</source>
        <translation>Weather Decode</translation>
    </message>
    <message>
        <source>Object解码</source>
        <translation>Object Decode</translation>
    </message>
    <message>
        <source>Item解码</source>
        <translation>Item Decode</translation>
    </message>
    <message>
        <source>Status解码</source>
        <translation>Status Decode</translation>
    </message>
    <message>
        <source>Other解码</source>
        <translation>Other Decode</translation>
    </message>
    <message>
        <source>▼『报告弹窗』</source>
        <translation>▼『Report Popup』</translation>
    </message>
    <message>
        <source>MIC-E弹窗</source>
        <translation>MIC-E Popup</translation>
    </message>
    <message>
        <source>Position弹窗</source>
        <translation>Position Popup</translation>
    </message>
    <message>
        <source>Weather弹窗</source>
        <translation>Weather Popup</translation>
    </message>
    <message>
        <source>Object弹窗</source>
        <translation>Object Popup</translation>
    </message>
    <message>
        <source>Item弹窗</source>
        <translation>Item Popup</translation>
    </message>
    <message>
        <source>Status弹窗</source>
        <translation>Status Popup</translation>
    </message>
    <message>
        <source>Other弹窗</source>
        <translation>Other Popup</translation>
    </message>
    <message>
        <source>▼『报告响铃』</source>
        <translation>▼『Report Ring』</translation>
    </message>
    <message>
        <source>MIC-E响铃</source>
        <translation>MIC-E Ring</translation>
    </message>
    <message>
        <source>Position响铃</source>
        <translation>Position Ring</translation>
    </message>
    <message>
        <source>Weather响铃</source>
        <translation>Weather Ring</translation>
    </message>
    <message>
        <source>Object响铃</source>
        <translation>Object Ring</translation>
    </message>
    <message>
        <source>Item响铃</source>
        <translation>Item Ring</translation>
    </message>
    <message>
        <source>Status响铃</source>
        <translation>Status Ring</translation>
    </message>
    <message>
        <source>Other响铃</source>
        <translation>Other Ring</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1S</translation>
    </message>
    <message>
        <source>一直显示</source>
        <translation>Always</translation>
    </message>
</context>
<context>
    <name>APRS_ENCODER_PAGE</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|APRS发码设置|</source>
        <translation>|APRS Beacon Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>目标呼号</source>
        <translation>Dest. Call Sign</translation>
    </message>
    <message>
        <source>目标SSID</source>
        <translation>Dest. SSID</translation>
    </message>
    <message>
        <source>发码信标类型</source>
        <translation>Beacon Type</translation>
    </message>
    <message>
        <source>自动信标定时</source>
        <translation>Auto Beacon Timer</translation>
    </message>
    <message>
        <source>发码预载波</source>
        <translation>Tx Preamble</translation>
    </message>
    <message>
        <source>发码结束延时</source>
        <translation>Tx End Delay</translation>
    </message>
    <message>
        <source>发码侧音</source>
        <translation>Tx Side Tone</translation>
    </message>
    <message>
        <source>射频发送信标</source>
        <translation>Beacon over RF</translation>
    </message>
    <message>
        <source>发码信道</source>
        <translation>Beacon Channel</translation>
    </message>
    <message>
        <source>使用当前信道的发射参数，无需设置右侧频率。</source>
        <translation>Uses the transmit parameters of the current channel; the frequency on the right need not be set.</translation>
    </message>
    <message>
        <source>信道参数</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>▼『手动发码』</source>
        <translation>▼『Manual Beacon』</translation>
    </message>
    <message>
        <source>手动发码模式</source>
        <translation>Manual Mode</translation>
    </message>
    <message>
        <source>手动发码频段</source>
        <translation>Manual Band</translation>
    </message>
    <message>
        <source>手动发码间隔</source>
        <translation>Manual Interval</translation>
    </message>
    <message>
        <source>▼『固定信标』</source>
        <translation>▼『Fixed Beacon』</translation>
    </message>
    <message>
        <source>纬度</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>24.00000</source>
        <translation>24.00000</translation>
    </message>
    <message>
        <source>经度</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>118.00000</source>
        <translation>118.00000</translation>
    </message>
    <message>
        <source>海拔</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>▼『自定义发码信道』</source>
        <translation>▼『Custom Beacon Channels』</translation>
    </message>
    <message>
        <source>▼『数字中继路径』</source>
        <translation>▼『Digipeater Path』</translation>
    </message>
    <message>
        <source>▼『描述文本内容』</source>
        <translation>▼『Comment Text』</translation>
    </message>
    <message>
        <source>低功</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中功</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高功</source>
        <translation>High</translation>
    </message>
    <message>
        <source>宽带</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>窄带</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>模拟亚音</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>数字亚音</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1S</translation>
    </message>
    <message>
        <source>-%1</source>
        <translation>-%1</translation>
    </message>
    <message>
        <source>固定信标</source>
        <translation>Fixed Beacon</translation>
    </message>
    <message>
        <source>GPS信标</source>
        <translation>GPS Beacon</translation>
    </message>
    <message>
        <source>%1MIN</source>
        <translation>%1MIN</translation>
    </message>
    <message>
        <source>%1MS</source>
        <translation>%1MS</translation>
    </message>
    <message>
        <source>当前信道</source>
        <translation>Current Ch.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>PTT开始</source>
        <translation>PTT Press</translation>
    </message>
    <message>
        <source>PTT结束</source>
        <translation>PTT Release</translation>
    </message>
    <message>
        <source>频段A</source>
        <translation>Band A</translation>
    </message>
    <message>
        <source>频段B</source>
        <translation>Band B</translation>
    </message>
    <message>
        <source>频段A+B</source>
        <translation>Band A+B</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Feet</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>发码频率[MHz]</source>
        <translation>Tx Frequency[MHz]</translation>
    </message>
    <message>
        <source>发码功率</source>
        <translation>Tx Power</translation>
    </message>
    <message>
        <source>宽窄带</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>亚音类型</source>
        <translation>Tone Type</translation>
    </message>
    <message>
        <source>亚音数值</source>
        <translation>Tone Value</translation>
    </message>
</context>
<context>
    <name>APRS_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>APRS_TNC_PAGE</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|APRS TNC|</source>
        <translation>|APRS TNC|</translation>
    </message>
    <message>
        <source>▼『USB虚拟串口』</source>
        <translation>▼『USB Virtual Serial Port』</translation>
    </message>
    <message>
        <source>数据输出</source>
        <translation>Data Output</translation>
    </message>
    <message>
        <source>数据格式</source>
        <translation>Data Format</translation>
    </message>
    <message>
        <source>数据输入</source>
        <translation>Data Input</translation>
    </message>
    <message>
        <source>▼『SPP经典蓝牙』</source>
        <translation>▼『SPP Classic Bluetooth』</translation>
    </message>
    <message>
        <source>▼『BLE低功耗蓝牙』</source>
        <translation>▼『BLE Low Energy Bluetooth』</translation>
    </message>
</context>
<context>
    <name>BASIC_SETTING_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|功能设置|</source>
        <translation>|Function Settings|</translation>
    </message>
    <message>
        <source>▼『收发相关』</source>
        <translation>▼『Transmit / Receive』</translation>
    </message>
    <message>
        <source>收发模式</source>
        <translation>TX/RX mode</translation>
    </message>
    <message>
        <source>跨段中转模式</source>
        <translation>Repeat mode</translation>
    </message>
    <message>
        <source>跨段中转监听</source>
        <translation>Repeat monitor</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>Squelch level</translation>
    </message>
    <message>
        <source>发射超时定时器</source>
        <translation>TX timeout timer</translation>
    </message>
    <message>
        <source>发射信道</source>
        <translation>TX channel</translation>
    </message>
    <message>
        <source>呼叫保持时间</source>
        <translation>Call hold time</translation>
    </message>
    <message>
        <source>A段工作方式</source>
        <translation>Band A mode</translation>
    </message>
    <message>
        <source>B段工作方式</source>
        <translation>Band B mode</translation>
    </message>
    <message>
        <source>自动中继</source>
        <translation>Auto repeater</translation>
    </message>
    <message>
        <source>自动AM模式</source>
        <translation>Auto AM mode</translation>
    </message>
    <message>
        <source>▼『CI-T』</source>
        <translation>▼『CI-T』</translation>
    </message>
    <message>
        <source>USB虚拟串口</source>
        <translation>USB serial port</translation>
    </message>
    <message>
        <source>SPP经典蓝牙</source>
        <translation>Bluetooth SPP</translation>
    </message>
    <message>
        <source>BLE低功耗蓝牙</source>
        <translation>Bluetooth LE</translation>
    </message>
    <message>
        <source>▼『尾音编码』</source>
        <translation>▼『Squelch Tail』</translation>
    </message>
    <message>
        <source>无信令尾音</source>
        <translation>Plain tail tone</translation>
    </message>
    <message>
        <source>模拟亚音尾音</source>
        <translation>CTCSS tail tone</translation>
    </message>
    <message>
        <source>数字亚音尾音</source>
        <translation>DCS tail tone</translation>
    </message>
    <message>
        <source>尾音信令持续时间</source>
        <translation>Tail duration</translation>
    </message>
    <message>
        <source>▼『Tone Burst』</source>
        <translation>▼『Tone Burst』</translation>
    </message>
    <message>
        <source>TBST频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>TBST持续时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>TBST侧音</source>
        <translation>Side tone</translation>
    </message>
    <message>
        <source>▼『扫描』</source>
        <translation>▼『Scan』</translation>
    </message>
    <message>
        <source>扫描模式</source>
        <translation>Scan mode</translation>
    </message>
    <message>
        <source>MR扫描类型</source>
        <translation>MR scan type</translation>
    </message>
    <message>
        <source>载波恢复延时</source>
        <translation>Carrier resume</translation>
    </message>
    <message>
        <source>时间停台</source>
        <translation>Time hold</translation>
    </message>
    <message>
        <source>扫描驻留时间</source>
        <translation>Scan dwell time</translation>
    </message>
    <message>
        <source>▼『省电』</source>
        <translation>▼『Power Saving』</translation>
    </message>
    <message>
        <source>省电开关</source>
        <translation>Power saving</translation>
    </message>
    <message>
        <source>省电延时</source>
        <translation>Saving delay</translation>
    </message>
    <message>
        <source>▼『天气信道』</source>
        <translation>▼『Weather Channels』</translation>
    </message>
    <message>
        <source>静噪控制</source>
        <translation>Squelch control</translation>
    </message>
    <message>
        <source>接收模式</source>
        <translation>Receive mode</translation>
    </message>
    <message>
        <source>扫描信道选择</source>
        <translation>Scan channels</translation>
    </message>
    <message>
        <source>解码复位时间</source>
        <translation>Decode reset</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>存储模式</source>
        <translation>Memory mode</translation>
    </message>
    <message>
        <source>频率模式</source>
        <translation>Frequency mode</translation>
    </message>
    <message>
        <source>呼叫模式</source>
        <translation>Call mode</translation>
    </message>
    <message>
        <source>天气模式</source>
        <translation>Weather mode</translation>
    </message>
    <message>
        <source>单收发</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>双守候单发射</source>
        <translation>Dual watch</translation>
    </message>
    <message>
        <source>双接收单发射</source>
        <translation>Dual receive</translation>
    </message>
    <message>
        <source>跨段中转</source>
        <translation>Cross-band repeat</translation>
    </message>
    <message>
        <source>单向中转</source>
        <translation>One-way</translation>
    </message>
    <message>
        <source>双向中转</source>
        <translation>Two-way</translation>
    </message>
    <message>
        <source>%1级</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>主信道</source>
        <translation>Main channel</translation>
    </message>
    <message>
        <source>最后通话信道</source>
        <translation>Last call channel</translation>
    </message>
    <message>
        <source>55Hz</source>
        <translation>55Hz</translation>
    </message>
    <message>
        <source>相移120°</source>
        <translation>Phase 120°</translation>
    </message>
    <message>
        <source>相移180°</source>
        <translation>Phase 180°</translation>
    </message>
    <message>
        <source>相移240°</source>
        <translation>Phase 240°</translation>
    </message>
    <message>
        <source>134.4Hz</source>
        <translation>134.4Hz</translation>
    </message>
    <message>
        <source>55.2Hz</source>
        <translation>55.2Hz</translation>
    </message>
    <message>
        <source>259.2Hz</source>
        <translation>259.2Hz</translation>
    </message>
    <message>
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>1S</source>
        <translation>1S</translation>
    </message>
    <message>
        <source>持续</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000Hz</translation>
    </message>
    <message>
        <source>1450Hz</source>
        <translation>1450Hz</translation>
    </message>
    <message>
        <source>1750Hz</source>
        <translation>1750Hz</translation>
    </message>
    <message>
        <source>2100Hz</source>
        <translation>2100Hz</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>载波</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>优先</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>1050信令</source>
        <translation>1050 Hz tone</translation>
    </message>
    <message>
        <source>单一信道守候</source>
        <translation>Single channel</translation>
    </message>
    <message>
        <source>多信道扫描</source>
        <translation>Scan channels</translation>
    </message>
    <message>
        <source>45S</source>
        <translation>45 s</translation>
    </message>
</context>
<context>
    <name>BLUETOOTH_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|蓝牙设置|</source>
        <translation>|Bluetooth Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>蓝牙开关</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>蓝牙模式</source>
        <translation>Bluetooth Mode</translation>
    </message>
    <message>
        <source>本机喇叭控制</source>
        <translation>Own Speaker</translation>
    </message>
    <message>
        <source>本机麦克风控制</source>
        <translation>Own Microphone</translation>
    </message>
    <message>
        <source>蓝牙喇叭增益</source>
        <translation>BT Speaker Gain</translation>
    </message>
    <message>
        <source>蓝牙麦克风增益</source>
        <translation>BT Mic Gain</translation>
    </message>
    <message>
        <source>蓝牙保持时间</source>
        <translation>BT Hold Time</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>1级</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>2级</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>3级</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>4级</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>5级</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>6级</source>
        <translation>Level 6</translation>
    </message>
    <message>
        <source>7级</source>
        <translation>Level 7</translation>
    </message>
    <message>
        <source>8级</source>
        <translation>Level 8</translation>
    </message>
    <message>
        <source>主机模式</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>从机模式</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>无限</source>
        <translation>Unlimited</translation>
    </message>
</context>
<context>
    <name>Batch_Update_Dialog</name>
    <message>
        <source>设备批量升级</source>
        <translation>Batch Device Update</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;1.选择目标固件。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;2.按下启动按键等待设备自动连接。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;3.按住设备的PTT+顶键开机，自动开始升级。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;4.等待升级完成。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;1. Choose the target firmware.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;2. Press start and wait for the devices to connect.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;3. Switch the radio on while holding PTT and the top key; the update starts by itself.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;4. Wait until the update has finished.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>写入序列号版本</source>
        <translation>Write serial number and version</translation>
    </message>
    <message>
        <source>更新后重启</source>
        <translation>Restart after the update</translation>
    </message>
    <message>
        <source>版本比较提醒</source>
        <translation>Version-compare reminder</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>MCU固件</source>
        <translation>MCU Firmware</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>FLASH数据</source>
        <translation>Flash Data</translation>
    </message>
    <message>
        <source>等待中...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>固件校验...</source>
        <translation>Checking file...</translation>
    </message>
    <message>
        <source>固件校验失败</source>
        <translation>File check failed</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>MCU编程中...</source>
        <translation>Writing MCU...</translation>
    </message>
    <message>
        <source>FLASH编程中...</source>
        <translation>Writing flash...</translation>
    </message>
    <message>
        <source>可选信息写入中...</source>
        <translation>Writing info...</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>无需升级</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>固件版本选择</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>FLASH数据%1</source>
        <translation>Flash Data %1</translation>
    </message>
    <message>
        <source>出错！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>加载固件</source>
        <translation>Load Firmware</translation>
    </message>
    <message>
        <source>Firmware File (*.Fir)</source>
        <translation>Firmware File (*.Fir)</translation>
    </message>
    <message>
        <source>加载数据</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>Data File (*.Dat *.PF)</source>
        <translation>Data File (*.Dat *.PF)</translation>
    </message>
    <message>
        <source>目标固件版本</source>
        <translation>Target Firmware Version</translation>
    </message>
    <message>
        <source>升级方式</source>
        <translation>Update Method</translation>
    </message>
    <message>
        <source>已启用自动升级，工具会自动判断需要写入的内容。</source>
        <translation>Automatic update is on; the tool works out what has to be written.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>最多支持 8 个 Flash Data 文件。</source>
        <translation>At most 8 flash data files are supported.</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>更新状态</source>
        <translation>Update State</translation>
    </message>
    <message>
        <source>更新进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>耗时</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>本机序列号：%1</source>
        <translation>Serial number of this unit: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>启动失败，请先选择待更新的固件文件！</source>
        <translation>Start failed; choose the firmware file to write first!</translation>
    </message>
    <message>
        <source>设备更新中，请等待设备更新结束再停止自动升级！</source>
        <translation>A device is updating; wait until it has finished before stopping the automatic update!</translation>
    </message>
    <message>
        <source>设备更新中，请等待设备更新结束再关闭窗口！</source>
        <translation>A device is updating; wait until it has finished before closing the window!</translation>
    </message>
    <message>
        <source>固件文件有误</source>
        <translation>Bad firmware</translation>
    </message>
    <message>
        <source>数据文件有误</source>
        <translation>Bad data file</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>读取信息失败</source>
        <translation>Info read failed</translation>
    </message>
    <message>
        <source>版本比较失败</source>
        <translation>Compare failed</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>型号不符</source>
        <translation>Wrong model</translation>
    </message>
    <message>
        <source>固件写入失败</source>
        <translation>Firmware failed</translation>
    </message>
    <message>
        <source>校验失败</source>
        <translation>Verify failed</translation>
    </message>
    <message>
        <source>数据写入失败</source>
        <translation>Flash data failed</translation>
    </message>
    <message>
        <source>序列号写入失败</source>
        <translation>Serial no. failed</translation>
    </message>
    <message>
        <source>重启失败</source>
        <translation>Restart failed</translation>
    </message>
    <message>
        <source>需手动重启</source>
        <translation>Restart by hand</translation>
    </message>
</context>
<context>
    <name>Batch_Update_Process</name>
    <message>
        <source>进度诊断：进度分段按通用速度估算，Firmware=%1 KB/s，Flash=%2 KB/s，Firmware估算=%3秒，Flash估算=%4秒，Firmware区间=0-%5%，Flash区间=%5-%6%。</source>
        <translation>Progress diagnosis: progress split by general speeds, firmware=%1 KB/s, flash=%2 KB/s, firmware estimate=%3 s, flash estimate=%4 s, firmware range=0-%5%, flash range=%5-%6%.</translation>
    </message>
    <message>
        <source>设备连接成功！</source>
        <translation>Device connected!</translation>
    </message>
    <message>
        <source>写入固件完成！</source>
        <translation>Firmware written!</translation>
    </message>
    <message>
        <source>设备已写入固件校验中...</source>
        <translation>Verifying the firmware written to the device...</translation>
    </message>
    <message>
        <source>设备更新失败！</source>
        <translation>Device update failed!</translation>
    </message>
    <message>
        <source>设备固件校验值为：%1</source>
        <translation>Device firmware check value: %1</translation>
    </message>
    <message>
        <source>设备更新成功！(耗时：%1秒)</source>
        <translation>Device updated! (took %1 s)</translation>
    </message>
    <message>
        <source>进度诊断：Firmware写入+校验耗时=%1秒，平均速度=%2。</source>
        <translation>Progress diagnosis: firmware write and verify took %1 s, average speed %2.</translation>
    </message>
    <message>
        <source>Flash数据处理中...</source>
        <translation>Processing flash data...</translation>
    </message>
    <message>
        <source>批量写入Flash数据中...</source>
        <translation>Writing flash data...</translation>
    </message>
    <message>
        <source>批量写入数据完成！(耗时：%1秒)</source>
        <translation>Data written! (took %1 s)</translation>
    </message>
    <message>
        <source>写入文件名: %1</source>
        <translation>File written: %1</translation>
    </message>
    <message>
        <source>进度诊断日志文件：%1</source>
        <translation>Progress diagnosis log file: %1</translation>
    </message>
    <message>
        <source>设备连接失败！</source>
        <translation>Cannot connect to the radio!</translation>
    </message>
    <message>
        <source>固件加载读取中...</source>
        <translation>Loading the firmware...</translation>
    </message>
    <message>
        <source>固件数据校验中...</source>
        <translation>Checking the firmware data...</translation>
    </message>
    <message>
        <source>固件数据校验完毕.</source>
        <translation>Firmware data checked.</translation>
    </message>
    <message>
        <source>固件加载读取成功！</source>
        <translation>Firmware loaded!</translation>
    </message>
    <message>
        <source>进度诊断：Firmware文件=%1，大小=%2字节，包数=%3。</source>
        <translation>Progress diagnosis: firmware file=%1, size=%2 bytes, packets=%3.</translation>
    </message>
    <message>
        <source>设备连接中...</source>
        <translation>Connecting to the device...</translation>
    </message>
    <message>
        <source>读取设备信息中...</source>
        <translation>Reading the device information...</translation>
    </message>
    <message>
        <source>设备通信失败！</source>
        <translation>Device communication failed!</translation>
    </message>
    <message>
        <source>读取设备信息完成！</source>
        <translation>Device information read!</translation>
    </message>
    <message>
        <source>设备已是目标版本，无需升级。</source>
        <translation>The device is already at the target version; no update needed.</translation>
    </message>
    <message>
        <source>设备(</source>
        <translation>Device (</translation>
    </message>
    <message>
        <source>固件降级提醒</source>
        <translation> firmware downgrade reminder</translation>
    </message>
    <message>
        <source>当前设备(</source>
        <translation>Device (</translation>
    </message>
    <message>
        <source>的固件版本[  </source>
        <translation> firmware version [  </translation>
    </message>
    <message>
        <source>] 高于 加载的固件版本[ </source>
        <translation>] is higher than the loaded firmware version [ </translation>
    </message>
    <message>
        <source>]。
继续进行降级更新请点击'Yes'，取消降级更新请点击'No'!</source>
        <translation>].
Click 'Yes' to downgrade, 'No' to cancel the downgrade!</translation>
    </message>
    <message>
        <source>加载的固件版本低于当前设备的固件版本，用户取消更新操作！</source>
        <translation>The loaded firmware is older than the device's firmware; the user cancelled the update!</translation>
    </message>
    <message>
        <source>固件重刷提醒</source>
        <translation> firmware re-flash reminder</translation>
    </message>
    <message>
        <source>固件版本[  </source>
        <translation> firmware version [  </translation>
    </message>
    <message>
        <source>] 与 加载的固件版本[ </source>
        <translation>] equals the loaded firmware version [ </translation>
    </message>
    <message>
        <source>]相同。
重新刷新设备固件请点击'Yes'，取消更新请点击'No'!</source>
        <translation>].
Click 'Yes' to flash the device firmware again, 'No' to cancel the update!</translation>
    </message>
    <message>
        <source>加载的固件版本与当前设备的固件版本相同，用户取消更新操作！</source>
        <translation>The loaded firmware equals the device's firmware; the user cancelled the update!</translation>
    </message>
    <message>
        <source>该固件仅能适配设备型号为：</source>
        <translation>This firmware fits only devices of model </translation>
    </message>
    <message>
        <source>的机型，不适用于:</source>
        <translation>, not </translation>
    </message>
    <message>
        <source>开始写入固件...</source>
        <translation>Writing the firmware...</translation>
    </message>
    <message>
        <source>进度诊断：Firmware写入开始，进度区间=0-%1%。</source>
        <translation>Progress diagnosis: firmware write started, progress range=0-%1%.</translation>
    </message>
    <message>
        <source>通信出错，更新失败！</source>
        <translation>Communication error; the update failed!</translation>
    </message>
    <message>
        <source>开始写入Flash...</source>
        <translation>Writing flash data...</translation>
    </message>
    <message>
        <source>进度诊断：Flash文件%1/%2，文件=%3，大小=%4字节，地址=%5-%6，进度区间=%7-%8%。</source>
        <translation>Progress diagnosis: flash file %1/%2, file=%3, size=%4 bytes, addresses=%5-%6, progress range=%7-%8%.</translation>
    </message>
    <message>
        <source>进度诊断：Flash文件=%1，写入耗时=%2秒，平均速度=%3。</source>
        <translation>Progress diagnosis: flash file=%1, write took %2 s, average speed %3.</translation>
    </message>
    <message>
        <source>开始写入序列号...</source>
        <translation>Writing the serial number...</translation>
    </message>
    <message>
        <source>写入序列号完成！</source>
        <translation>Serial number written!</translation>
    </message>
    <message>
        <source>设备重启...</source>
        <translation>Restarting the device...</translation>
    </message>
    <message>
        <source>更新完成！</source>
        <translation>Update complete!</translation>
    </message>
    <message>
        <source>设备重启失败，请手动重启设备！</source>
        <translation>Restarting the device failed; restart it by hand!</translation>
    </message>
</context>
<context>
    <name>Boot_Picture_Set_Dialog</name>
    <message>
        <source>开机图片设置</source>
        <translation>Boot Picture Settings</translation>
    </message>
    <message>
        <source>|开机图片设置|</source>
        <translation>|Boot Picture Settings|</translation>
    </message>
    <message>
        <source>选择图片背景色</source>
        <translation>Choose Background Colour</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>请先打开图片!</source>
        <translation>Please open a picture first!</translation>
    </message>
    <message>
        <source>串口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>图片已加载: %1
原始尺寸: %2×%3 像素
目标尺寸: %4×%5 像素
背景色: RGB(%6, %7, %8)
提示: 使用鼠标滚轮缩放, 
	按住左键拖拽移动</source>
        <translation>Picture loaded: %1
Original size: %2×%3 pixels
Target size: %4×%5 pixels
Background: RGB(%6, %7, %8)
Hint: zoom with the mouse wheel, 
	drag with the left button held</translation>
    </message>
    <message>
        <source>选择背景色</source>
        <translation>Choose Background Colour</translation>
    </message>
    <message>
        <source>选择开机画面图片</source>
        <translation>Choose Boot Picture</translation>
    </message>
    <message>
        <source>图片文件 (*.png *.jpg *.jpeg *.bmp *.gif *.ico)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.ico)</translation>
    </message>
    <message>
        <source>图片加载失败</source>
        <translation>Picture Not Loaded</translation>
    </message>
    <message>
        <source>无法加载BMP图片文件: %1</source>
        <translation>Cannot load the BMP picture file: %1</translation>
    </message>
    <message>
        <source>图片无效</source>
        <translation>Invalid Picture</translation>
    </message>
    <message>
        <source>无法加载图片文件: %1</source>
        <translation>Cannot load the picture file: %1</translation>
    </message>
    <message>
        <source>选择的图片文件无效或已损坏。</source>
        <translation>The chosen picture file is invalid or damaged.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>请先选择一张图片</source>
        <translation>Please choose a picture first</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法获取裁剪后的图片</source>
        <translation>Cannot get the framed picture</translation>
    </message>
    <message>
        <source>保存开机图片</source>
        <translation>Save Boot Picture</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;JPEG图片 (*.jpg *.jpeg);;BMP图片 (*.bmp)</source>
        <translation>PNG pictures (*.png);;JPEG pictures (*.jpg *.jpeg);;BMP pictures (*.bmp)</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>The picture could not be saved</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>图片保存成功！
保存路径: %1
保存尺寸: %2×%3 像素
背景色: 与预览区域一致</source>
        <translation>Picture saved!
Path: %1
Size: %2×%3 pixels
Background: as in the preview</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请选择正确的设备串口！</source>
        <translation>Please choose the radio's port!</translation>
    </message>
    <message>
        <source>图片处理中:</source>
        <translation>Processing the picture:</translation>
    </message>
    <message>
        <source>图片处理失败!</source>
        <translation>Picture processing failed!</translation>
    </message>
    <message>
        <source>无法生成RGB565 BMP数据</source>
        <translation>Cannot build the RGB565 BMP data</translation>
    </message>
    <message>
        <source>图片处理完成:</source>
        <translation>Picture processed:</translation>
    </message>
    <message>
        <source>查找设备中:</source>
        <translation>Searching for the radio:</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Radio not connected!</translation>
    </message>
    <message>
        <source>设备连接失败！</source>
        <translation>Cannot connect to the radio!</translation>
    </message>
    <message>
        <source>开机图片数据不完整，未写入。</source>
        <translation>The boot picture data is incomplete; nothing was written.</translation>
    </message>
    <message>
        <source>对讲机无应答，开机图片写入失败！请检查线缆连接后重试。</source>
        <translation>The radio does not answer; the boot picture was not written. Check the cable and try again.</translation>
    </message>
    <message>
        <source>对讲机应答出错，开机图片写入失败！</source>
        <translation>The radio's reply was wrong; the boot picture was not written.</translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation>Write Failed</translation>
    </message>
    <message>
        <source>写频中：</source>
        <translation>Writing:</translation>
    </message>
    <message>
        <source>写频完成：</source>
        <translation>Write complete:</translation>
    </message>
    <message>
        <source>图片过大</source>
        <translation>Picture Too Large</translation>
    </message>
    <message>
        <source>图片过大，无法打开: %1
尺寸: %2×%3 像素
可打开的图片最大 %4×%4 像素，解码后不超过 %5 MB，请先缩小图片。</source>
        <translation>The picture is too large to open: %1
Size: %2×%3 pixels
A picture can have at most %4×%4 pixels and take at most %5 MB decoded; please make it smaller first.</translation>
    </message>
    <message>
        <source>图片文件过大，无法打开: %1
文件大小: %2 MB，可打开的图片文件最大 %3 MB。</source>
        <translation>The picture file is too large to open: %1
File size: %2 MB; a picture file can be at most %3 MB.</translation>
    </message>
    <message>
        <source>图片解码所需内存过大，无法打开: %1
尺寸: %2×%3 像素，解码约需 %4 MB，上限为 %5 MB。
请先缩小图片，或另存为非渐进式的图片。</source>
        <translation>Decoding the picture would need too much memory; it cannot be opened: %1
Size: %2×%3 pixels; decoding needs about %4 MB, at most %5 MB are allowed.
Please make the picture smaller first, or save it again as a non-progressive picture.</translation>
    </message>
    <message>
        <source>图片的扫描段过多，解码会耗时过久，无法打开: %1
请先用其他软件另存为普通图片。</source>
        <translation>The picture has too many scans and would take too long to decode; it cannot be opened: %1
Please save it again as an ordinary picture with another program first.</translation>
    </message>
</context>
<context>
    <name>CHANNEL_INFO_FORM</name>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>负差频</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>正差频</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>收发分离</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>脱网</source>
        <translation>Talkaround</translation>
    </message>
    <message>
        <source>倒频</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>FM-N</source>
        <translation>FM-N</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>AM-N</source>
        <translation>AM-N</translation>
    </message>
    <message>
        <source>低功</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中功</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高功</source>
        <translation>High</translation>
    </message>
    <message>
        <source>只接收</source>
        <translation>RX only</translation>
    </message>
    <message>
        <source>中继</source>
        <translation>Repeater</translation>
    </message>
    <message>
        <source>载波</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>优先</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>2700</source>
        <translation>2700</translation>
    </message>
    <message>
        <source>2800</source>
        <translation>2800</translation>
    </message>
    <message>
        <source>2900</source>
        <translation>2900</translation>
    </message>
    <message>
        <source>3000</source>
        <translation>3000</translation>
    </message>
    <message>
        <source>3100</source>
        <translation>3100</translation>
    </message>
    <message>
        <source>3200</source>
        <translation>3200</translation>
    </message>
    <message>
        <source>3300</source>
        <translation>3300</translation>
    </message>
    <message>
        <source>3400</source>
        <translation>3400</translation>
    </message>
    <message>
        <source>发射</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>收发</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>数模亚音</source>
        <translation>CTCSS/DCS</translation>
    </message>
    <message>
        <source>可选信令</source>
        <translation>Opt. signal</translation>
    </message>
    <message>
        <source>亚音和信令</source>
        <translation>Tone and signal</translation>
    </message>
    <message>
        <source>亚音或信令</source>
        <translation>Tone or signal</translation>
    </message>
    <message>
        <source>模拟</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>模拟反向</source>
        <translation>CTCSS inv.</translation>
    </message>
    <message>
        <source>数字反向</source>
        <translation>DCS inv.</translation>
    </message>
    <message>
        <source>正向</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>发正收反</source>
        <translation>TX N/RX R</translation>
    </message>
    <message>
        <source>发反收正</source>
        <translation>TX R/RX N</translation>
    </message>
    <message>
        <source>反向</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2-TONE</source>
        <translation>2-TONE</translation>
    </message>
    <message>
        <source>5-TONE</source>
        <translation>5-TONE</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>打开(静音)</source>
        <translation>On (muted)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|存储信道|</source>
        <translation>|Memory channels|</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>扫描列表</source>
        <translation>Scan list</translation>
    </message>
    <message>
        <source>|VFO信道|</source>
        <translation>|VFO channels|</translation>
    </message>
    <message>
        <source>|CALL信道|</source>
        <translation>|CALL channels|</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>RX frequency</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>TX frequency</translation>
    </message>
    <message>
        <source>   信道名称   </source>
        <translation>   Channel name   </translation>
    </message>
    <message>
        <source>差频模式</source>
        <translation>Offset direction</translation>
    </message>
    <message>
        <source>差频频率</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>脱网
倒频</source>
        <translation>Talkaround
reverse</translation>
    </message>
    <message>
        <source> 频率 
 步进 </source>
        <translation> Freq. 
 step </translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>TX power</translation>
    </message>
    <message>
        <source>仅接收</source>
        <translation>RX only</translation>
    </message>
    <message>
        <source>遇忙
禁发</source>
        <translation>Busy
lockout</translation>
    </message>
    <message>
        <source>扫描
标记</source>
        <translation>Scan
mark</translation>
    </message>
    <message>
        <source>扰频</source>
        <translation>Scrambler</translation>
    </message>
    <message>
        <source>压扩</source>
        <translation>Compander</translation>
    </message>
    <message>
        <source>静噪类型</source>
        <translation>Squelch type</translation>
    </message>
    <message>
        <source>亚音
编码类型</source>
        <translation>TX tone
type</translation>
    </message>
    <message>
        <source>亚音
解码类型</source>
        <translation>RX tone
type</translation>
    </message>
    <message>
        <source>编码
亚音</source>
        <translation>TX
tone</translation>
    </message>
    <message>
        <source>解码
亚音</source>
        <translation>RX
tone</translation>
    </message>
    <message>
        <source>数字亚音
极性</source>
        <translation>DCS
polarity</translation>
    </message>
    <message>
        <source>PTT  ID</source>
        <translation>PTT  ID</translation>
    </message>
    <message>
        <source>2TONE
解码</source>
        <translation>2-tone
decode</translation>
    </message>
    <message>
        <source>APRS接收</source>
        <translation>APRS RX</translation>
    </message>
    <message>
        <source>                     区域                     </source>
        <translation>                     Zones                     </translation>
    </message>
    <message>
        <source>                 扫描列表                 </source>
        <translation>                 Scan lists                 </translation>
    </message>
    <message>
        <source>位置不是整数</source>
        <translation>Location is not an integer</translation>
    </message>
    <message>
        <source>位置超出信道范围</source>
        <translation>Location is outside the memory channels</translation>
    </message>
    <message>
        <source>频率不是数字</source>
        <translation>Frequency is not a number</translation>
    </message>
    <message>
        <source>收发分离缺少发射频率</source>
        <translation>Split channel without a transmit frequency</translation>
    </message>
    <message>
        <source>差频不是数字</source>
        <translation>Offset is not a number</translation>
    </message>
    <message>
        <source>本机不支持此亚音</source>
        <translation>Tone or code not supported by the radio</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>选区或容量已变化，无法添加。</source>
        <translation>The selection or the capacity has changed; the channels cannot be added.</translation>
    </message>
    <message>
        <source>（共 %1 个）</source>
        <translation>(%1 in total)</translation>
    </message>
    <message>
        <source>是否将以下信道%2添加到区域：%1？</source>
        <translation>Add the following channels %2 to zone %1?</translation>
    </message>
    <message>
        <source>是否将以下信道%2添加到扫描列表：%1？</source>
        <translation>Add the following channels %2 to scan list %1?</translation>
    </message>
    <message>
        <source>添加信道到区域</source>
        <translation>Add channels to zone</translation>
    </message>
    <message>
        <source>添加信道到扫描列表</source>
        <translation>Add channels to scan list</translation>
    </message>
    <message>
        <source>信道号</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>信道名称</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>剪切信道</source>
        <translation>Cut channels</translation>
    </message>
    <message>
        <source>复制信道</source>
        <translation>Copy channels</translation>
    </message>
    <message>
        <source>粘贴信道</source>
        <translation>Paste channels</translation>
    </message>
    <message>
        <source>插入信道</source>
        <translation>Insert channel</translation>
    </message>
    <message>
        <source>删除信道</source>
        <translation>Delete channels</translation>
    </message>
    <message>
        <source>清除信道</source>
        <translation>Clear channels</translation>
    </message>
    <message>
        <source>信道上移</source>
        <translation>Move channels up</translation>
    </message>
    <message>
        <source>信道下移</source>
        <translation>Move channels down</translation>
    </message>
    <message>
        <source>添加到区域</source>
        <translation>Add to zone</translation>
    </message>
    <message>
        <source>添加到扫描列表</source>
        <translation>Add to scan list</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>仅支持导出存储信道。</source>
        <translation>Only memory channels can be exported.</translation>
    </message>
    <message>
        <source>没有可导出的有效信道。</source>
        <translation>There is no valid channel to export.</translation>
    </message>
    <message>
        <source>无法创建文件: </source>
        <translation>Cannot create file: </translation>
    </message>
    <message>
        <source>无法写入文件: </source>
        <translation>Cannot write file: </translation>
    </message>
    <message>
        <source>无法打开文件: </source>
        <translation>Cannot open file: </translation>
    </message>
    <message>
        <source>文件数据异常!</source>
        <translation>Abnormal file data!</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>没有频率</source>
        <translation>no frequency</translation>
    </message>
    <message>
        <source>频率超出本机范围</source>
        <translation>frequency outside the radio's range</translation>
    </message>
    <message>
        <source>文件中没有可导入的信道。</source>
        <translation>The file holds no channel that can be imported.</translation>
    </message>
    <message>
        <source>已导入 %1 行，跳过 %2 行。</source>
        <translation>Imported %1 lines, skipped %2 lines.</translation>
    </message>
    <message>
        <source>数据处理中：</source>
        <translation>Processing data:</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>剪切的信道放不下：粘贴位置之后的行数不够。</source>
        <translation>The cut channels do not fit: there are not enough rows below the paste position.</translation>
    </message>
    <message>
        <source>冲突提示</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>插入信道后，最后一个信道将被移除，是否插入信道？</source>
        <translation>Inserting a channel removes the last channel. Insert a channel?</translation>
    </message>
    <message>
        <source>列表已满，信道未能加入：%1</source>
        <translation>These lists are full; the channels were not added to them: %1</translation>
    </message>
    <message>
        <source>引号未闭合</source>
        <translation>quote not closed on its line</translation>
    </message>
    <message>
        <source>另有 %1 行被跳过，未逐一列出。</source>
        <translation>%1 more skipped lines are not listed.</translation>
    </message>
    <message>
        <source>发射频率超出本机范围</source>
        <translation>transmit frequency outside the radio's transmit bands</translation>
    </message>
    <message>
        <source>重复的位置</source>
        <translation>duplicate location</translation>
    </message>
    <message>
        <source>文件过大，无法导入：信道列表最多 %1 行、%2 MiB。</source>
        <translation>The file is too large to import: a channel list has at most %1 lines and %2 MiB.</translation>
    </message>
    <message>
        <source>差频超出本机范围</source>
        <translation>offset outside the radio's range</translation>
    </message>
    <message>
        <source>文档中缺少这些列表的数据，列表无法更改，信道未能加入：%1</source>
        <translation>These lists cannot be changed because their data is missing from the document; the channels were not added to them: %1</translation>
    </message>
    <message>
        <source>导入将清除第 2 个起的全部存储信道及其区域和扫描列表成员，再写入文件中的 %1 个信道：现有 %2 个有数据的信道将被清除或覆盖。是否继续？</source>
        <translation>The import clears every memory channel from the second on, with its zone and scan-list memberships, and then writes the %1 channels of the file: %2 channels that hold data will be cleared or overwritten. Continue?</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
</context>
<context>
    <name>DISPLAY_SETTING_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|显示设置|</source>
        <translation>|Display Settings|</translation>
    </message>
    <message>
        <source>▼『LCD背光』</source>
        <translation>▼『LCD Backlight』</translation>
    </message>
    <message>
        <source>显示背光等级</source>
        <translation>Backlight level</translation>
    </message>
    <message>
        <source>自动调光</source>
        <translation>Auto dimming</translation>
    </message>
    <message>
        <source>自动调光延时</source>
        <translation>Auto dimming delay</translation>
    </message>
    <message>
        <source>接收退出自动调光</source>
        <translation>RX ends dimming</translation>
    </message>
    <message>
        <source>发射退出自动调光</source>
        <translation>TX ends dimming</translation>
    </message>
    <message>
        <source>▼『开机显示』</source>
        <translation>▼『Power-on Display』</translation>
    </message>
    <message>
        <source>开机图片显示</source>
        <translation>Show boot picture</translation>
    </message>
    <message>
        <source>开机消息显示</source>
        <translation>Show boot message</translation>
    </message>
    <message>
        <source>固件版本显示</source>
        <translation>Show version</translation>
    </message>
    <message>
        <source>电池电压显示</source>
        <translation>Show voltage</translation>
    </message>
    <message>
        <source>开机消息</source>
        <translation>Boot message</translation>
    </message>
    <message>
        <source>KVR-27P</source>
        <translation>KVR-27P</translation>
    </message>
    <message>
        <source>▼『存储信道显示方式』</source>
        <translation>▼『Memory Channel Display』</translation>
    </message>
    <message>
        <source>信道频率</source>
        <translation>Channel frequency</translation>
    </message>
    <message>
        <source>信道名称</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>区域名称</source>
        <translation>Zone name</translation>
    </message>
    <message>
        <source>▼『单位』</source>
        <translation>▼『Units』</translation>
    </message>
    <message>
        <source>经纬度</source>
        <translation>Latitude/longitude</translation>
    </message>
    <message>
        <source>网格精度</source>
        <translation>Grid precision</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>海拔</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>降雨量</source>
        <translation>Rainfall</translation>
    </message>
    <message>
        <source>风速</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>▼『其它』</source>
        <translation>▼『Other』</translation>
    </message>
    <message>
        <source>系统主题</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>系统语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>菜单自动退出</source>
        <translation>Menu auto exit</translation>
    </message>
    <message>
        <source>电池显示样式</source>
        <translation>Battery display style</translation>
    </message>
    <message>
        <source>接收指示灯</source>
        <translation>Receive lamp</translation>
    </message>
    <message>
        <source>息屏指示灯</source>
        <translation>Screen-off lamp</translation>
    </message>
    <message>
        <source>接收信号强度</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1级</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>自动关闭</source>
        <translation>Auto off</translation>
    </message>
    <message>
        <source>自动调光%1级</source>
        <translation>Auto dim to level %1</translation>
    </message>
    <message>
        <source>1小时</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Simp. Chinese</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Trad. Chinese</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>ENGLISH</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>图标和电压</source>
        <translation>Icon + voltage</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>RSSI等级</source>
        <translation>RSSI level</translation>
    </message>
    <message>
        <source>RSSI等级/dBm</source>
        <translation>RSSI + dBm</translation>
    </message>
    <message>
        <source>D.D°</source>
        <translation>D.D°</translation>
    </message>
    <message>
        <source>D°M.M′</source>
        <translation>D°M.M′</translation>
    </message>
    <message>
        <source>D°M′S″</source>
        <translation>D°M′S″</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid locator</translation>
    </message>
    <message>
        <source>4位</source>
        <translation>4 characters</translation>
    </message>
    <message>
        <source>6位</source>
        <translation>6 characters</translation>
    </message>
    <message>
        <source>8位</source>
        <translation>8 characters</translation>
    </message>
    <message>
        <source>m/s,km/h</source>
        <translation>m/s,km/h</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>Knot</source>
        <translation>Knot</translation>
    </message>
    <message>
        <source>m,km</source>
        <translation>m,km</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mile</translation>
    </message>
    <message>
        <source>n mile</source>
        <translation>n mile</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>foot</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>knot</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
</context>
<context>
    <name>DTMF_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|DTMF设置|</source>
        <translation>|DTMF Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>自身ID码</source>
        <translation>Own ID</translation>
    </message>
    <message>
        <source>888</source>
        <translation>888</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>组呼码</source>
        <translation>Group Call Code</translation>
    </message>
    <message>
        <source>拨号器类型</source>
        <translation>Dialer Type</translation>
    </message>
    <message>
        <source>▼『编码器设置』</source>
        <translation>▼『Encoder Settings』</translation>
    </message>
    <message>
        <source>发码侧音</source>
        <translation>Side Tone</translation>
    </message>
    <message>
        <source>DTMF发送时间</source>
        <translation>DTMF Send Time</translation>
    </message>
    <message>
        <source>首位数码时间</source>
        <translation>First Digit Time</translation>
    </message>
    <message>
        <source>预载波时间</source>
        <translation>Pre-Carrier Time</translation>
    </message>
    <message>
        <source>发码后延迟时间</source>
        <translation>Delay After Code</translation>
    </message>
    <message>
        <source>D码停顿</source>
        <translation>D Code Pause</translation>
    </message>
    <message>
        <source>PTT ID暂停时间</source>
        <translation>PTT ID Pause</translation>
    </message>
    <message>
        <source>▼『解码器设置』</source>
        <translation>▼『Decoder Settings』</translation>
    </message>
    <message>
        <source>解码响应</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>自动复位时间</source>
        <translation>Auto Reset Time</translation>
    </message>
    <message>
        <source>ANI显示</source>
        <translation>ANI Display</translation>
    </message>
    <message>
        <source>▼『遥晕|遥毙|唤醒设置』</source>
        <translation>▼『Stun|Kill|Wake-up Settings』</translation>
    </message>
    <message>
        <source>遥毙码</source>
        <translation>Kill Code</translation>
    </message>
    <message>
        <source>遥晕码</source>
        <translation>Stun Code</translation>
    </message>
    <message>
        <source>唤醒码</source>
        <translation>Wake-up Code</translation>
    </message>
    <message>
        <source>▼『DTMF编码列表』</source>
        <translation>▼『DTMF Code List』</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>d0</source>
        <translation>d0</translation>
    </message>
    <message>
        <source>0123456789ABCD*#01234567</source>
        <translation>0123456789ABCD*#01234567</translation>
    </message>
    <message>
        <source>d1</source>
        <translation>d1</translation>
    </message>
    <message>
        <source>d2</source>
        <translation>d2</translation>
    </message>
    <message>
        <source>d3</source>
        <translation>d3</translation>
    </message>
    <message>
        <source>d4</source>
        <translation>d4</translation>
    </message>
    <message>
        <source>d5</source>
        <translation>d5</translation>
    </message>
    <message>
        <source>d6</source>
        <translation>d6</translation>
    </message>
    <message>
        <source>d7</source>
        <translation>d7</translation>
    </message>
    <message>
        <source>d8</source>
        <translation>d8</translation>
    </message>
    <message>
        <source>d9</source>
        <translation>d9</translation>
    </message>
    <message>
        <source>dA</source>
        <translation>dA</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>dC</source>
        <translation>dC</translation>
    </message>
    <message>
        <source>dD</source>
        <translation>dD</translation>
    </message>
    <message>
        <source>d*</source>
        <translation>d*</translation>
    </message>
    <message>
        <source>d#</source>
        <translation>d#</translation>
    </message>
    <message>
        <source>▼『PTT ID列表』</source>
        <translation>▼『PTT ID List』</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>发射开始</source>
        <translation>TX Start</translation>
    </message>
    <message>
        <source>发射结束</source>
        <translation>TX End</translation>
    </message>
    <message>
        <source>开始结束</source>
        <translation>Start &amp; End</translation>
    </message>
    <message>
        <source>匹配ID</source>
        <translation>Matching ID</translation>
    </message>
    <message>
        <source>任意ID</source>
        <translation>Any ID</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Alert Tone</translation>
    </message>
    <message>
        <source>提示音并回复</source>
        <translation>Alert &amp; Reply</translation>
    </message>
</context>
<context>
    <name>FIVE_TONE_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|5-TONE设置|</source>
        <translation>|5-TONE Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>自身ID码</source>
        <translation>Own ID Code</translation>
    </message>
    <message>
        <source>88888888</source>
        <translation>88888888</translation>
    </message>
    <message>
        <source>▼『编码器设置』</source>
        <translation>▼『Encoder Settings』</translation>
    </message>
    <message>
        <source>侧音</source>
        <translation>Side Tone</translation>
    </message>
    <message>
        <source>预载波时间</source>
        <translation>Pre-carrier Time</translation>
    </message>
    <message>
        <source>结束延迟时间</source>
        <translation>End Delay Time</translation>
    </message>
    <message>
        <source>首位数码时间</source>
        <translation>First Digit Time</translation>
    </message>
    <message>
        <source>停顿码</source>
        <translation>Pause Code</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>停顿码时间长度</source>
        <translation>Pause Code Time</translation>
    </message>
    <message>
        <source>停顿码后首码时间</source>
        <translation>After-Pause Time</translation>
    </message>
    <message>
        <source>PTT ID暂停时间</source>
        <translation>PTT ID Pause</translation>
    </message>
    <message>
        <source>▼『解码器设置』</source>
        <translation>▼『Decoder Settings』</translation>
    </message>
    <message>
        <source>解码标准</source>
        <translation>Decode Standard</translation>
    </message>
    <message>
        <source>解码位数设定</source>
        <translation>Decode Digits</translation>
    </message>
    <message>
        <source>解码响应</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>自动复位时间</source>
        <translation>Auto Reset Time</translation>
    </message>
    <message>
        <source>ANI显示</source>
        <translation>ANI Display</translation>
    </message>
    <message>
        <source>▼『5-TONE编码列表』</source>
        <translation>▼『5-TONE Code List』</translation>
    </message>
    <message>
        <source>发码标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>▼『PTT ID列表』</source>
        <translation>▼『PTT ID List』</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>▼『5-TONE信息码列表』</source>
        <translation>▼『5-TONE Information Code List』</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>信息码</source>
        <translation>Information Code</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>▼『5-TONE标准对照表』</source>
        <translation>▼『5-TONE Standard Table』</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>音长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>组呼码</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>重复码</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>发射开始</source>
        <translation>TX Start</translation>
    </message>
    <message>
        <source>发射结束</source>
        <translation>TX End</translation>
    </message>
    <message>
        <source>开始结束</source>
        <translation>Start &amp; End</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>匹配ID</source>
        <translation>Matching ID</translation>
    </message>
    <message>
        <source>任意ID</source>
        <translation>Any ID</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Alert Tone</translation>
    </message>
    <message>
        <source>提示音并回复</source>
        <translation>Alert &amp; Reply</translation>
    </message>
    <message>
        <source>信息码选呼</source>
        <translation>Sel. Call</translation>
    </message>
    <message>
        <source>信息码组呼</source>
        <translation>Group Call</translation>
    </message>
    <message>
        <source>信息码全呼</source>
        <translation>All Call</translation>
    </message>
    <message>
        <source>遥晕</source>
        <translation>Stun</translation>
    </message>
    <message>
        <source>遥毙</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>激活</source>
        <translation>Revive</translation>
    </message>
</context>
<context>
    <name>FM_RADIO_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|收音机设置|</source>
        <translation>|FM Radio Settings|</translation>
    </message>
    <message>
        <source>▼『收音机存储信道』</source>
        <translation>▼『FM Memories』</translation>
    </message>
    <message>
        <source>信道名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>信道频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>▼『收音机设置』</source>
        <translation>▼『FM Radio Settings』</translation>
    </message>
    <message>
        <source>收音机开关</source>
        <translation>FM Radio</translation>
    </message>
    <message>
        <source>收音机模式</source>
        <translation>FM Mode</translation>
    </message>
    <message>
        <source>VFO模式频率</source>
        <translation>VFO Frequency</translation>
    </message>
    <message>
        <source>90.4</source>
        <translation>90.4</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>频率模式</source>
        <translation>Frequency Mode</translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>Channel Mode</translation>
    </message>
</context>
<context>
    <name>File_Write_Fault</name>
    <message>
        <source>文件系统未说明原因</source>
        <translation>the file system gave no reason</translation>
    </message>
    <message>
        <source>文件夹“%1”不可写入，无法在其中创建临时文件（%2）。文件从不在原处改写，原有文件保持不变。</source>
        <translation>The folder "%1" cannot be written: no temporary file can be made in it (%2). A file is never rewritten in place, so the existing file is left as it was.</translation>
    </message>
    <message>
        <source>写入失败：%1</source>
        <translation>Writing failed: %1</translation>
    </message>
</context>
<context>
    <name>Firmware_File</name>
    <message>
        <source>打开固件失败，请选择正确的固件文件！</source>
        <translation>Opening the firmware failed; choose a correct firmware file!</translation>
    </message>
    <message>
        <source>读取固件失败，请载入正确的固件文件！</source>
        <translation>Reading the firmware failed; load a correct firmware file!</translation>
    </message>
    <message>
        <source>固件数据长度有问题！</source>
        <translation>The firmware data length is wrong!</translation>
    </message>
    <message>
        <source>固件数据无法通过校验，可能被非法串改，更新退出！</source>
        <translation>The firmware data failed its check and may have been tampered with; update stopped!</translation>
    </message>
</context>
<context>
    <name>Flash_Dat_File</name>
    <message>
        <source>Flash数据文件打开失败！</source>
        <translation>Opening the flash data file failed!</translation>
    </message>
    <message>
        <source>Flash数据文件格式错误！</source>
        <translation>The flash data file has a format error!</translation>
    </message>
    <message>
        <source>进度诊断：Flash待写入=%1字节，文件数=%2。</source>
        <translation>Progress diagnosis: flash to write = %1 bytes, files = %2.</translation>
    </message>
</context>
<context>
    <name>GPS_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|GPS设置|</source>
        <translation>|GPS Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>GPS开关</source>
        <translation>GPS Switch</translation>
    </message>
    <message>
        <source>GPS时区设置</source>
        <translation>GPS Time Zone</translation>
    </message>
    <message>
        <source>    ▼▼『GPS模式』</source>
        <translation>    ▼▼『GPS Mode』</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>北斗</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <source>格洛纳斯</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>KVR-27P写频软件 [版本:1.0]</source>
        <translation>KVR-27P Programming Software [Version:1.0]</translation>
    </message>
    <message>
        <source>对讲机基本信息</source>
        <translation>Radio Info</translation>
    </message>
    <message>
        <source>对讲机基本设置</source>
        <translation>Radio Settings</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>显示设置</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>音频设置</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>按键设置</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>菜单设置</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>信道列表</source>
        <translation>Channel Lists</translation>
    </message>
    <message>
        <source>存储信道</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>VFO信道</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>CALL信道</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>区域设置</source>
        <translation>Zone Settings</translation>
    </message>
    <message>
        <source>扫描列表</source>
        <translation>Scan Lists</translation>
    </message>
    <message>
        <source>扫描列表设置</source>
        <translation>List Settings</translation>
    </message>
    <message>
        <source>编程扫描边界</source>
        <translation>Scan Edges</translation>
    </message>
    <message>
        <source>信令系统</source>
        <translation>Signalling</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>2-TONE</source>
        <translation>2-TONE</translation>
    </message>
    <message>
        <source>5-TONE</source>
        <translation>5-TONE</translation>
    </message>
    <message>
        <source>收音机</source>
        <translation>FM Radio</translation>
    </message>
    <message>
        <source>APRS</source>
        <translation>APRS</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>发码设置</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>解码设置</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>TNC</source>
        <translation>TNC</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>读写频</source>
        <translation>Read/Write</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>打开[F2]</source>
        <translation>Open[F2]</translation>
    </message>
    <message>
        <source>保存[F3]</source>
        <translation>Save[F3]</translation>
    </message>
    <message>
        <source>另存为[F4]</source>
        <translation>Save As[F4]</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>读频[F5]</source>
        <translation>Read[F5]</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>帮助文档</source>
        <translation>Help Document</translation>
    </message>
    <message>
        <source>写频[F6]</source>
        <translation>Write[F6]</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>新建[F1]</source>
        <translation>New[F1]</translation>
    </message>
    <message>
        <source>编程保护[F7]</source>
        <translation>Programming Protection[F7]</translation>
    </message>
    <message>
        <source>写入可选信息</source>
        <translation>Write Option Information</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>关于QT</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>导入CHIRP CSV数据</source>
        <translation>Import CHIRP CSV Data</translation>
    </message>
    <message>
        <source>导出CHIRP CSV数据</source>
        <translation>Export CHIRP CSV Data</translation>
    </message>
    <message>
        <source>可选功能</source>
        <translation>Optional Functions</translation>
    </message>
    <message>
        <source>开机图片设置</source>
        <translation>Boot Picture</translation>
    </message>
    <message>
        <source>写频软件 [版本:</source>
        <translation>Programming Software [Version:</translation>
    </message>
    <message>
        <source>      [BUILD DATE: </source>
        <translation>      [BUILD DATE: </translation>
    </message>
    <message>
        <source>数据处理中：</source>
        <translation>Processing data: </translation>
    </message>
    <message>
        <source>读频完成：</source>
        <translation>Read complete: </translation>
    </message>
    <message>
        <source>打开数据文件</source>
        <translation>Open Data File</translation>
    </message>
    <message>
        <source>Program File (*.PF)</source>
        <translation>Program File (*.PF)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Open Failed</translation>
    </message>
    <message>
        <source>无法打开数据文件，文件格式无效或已损坏。</source>
        <translation>The data file cannot be opened: its format is invalid or it is damaged.</translation>
    </message>
    <message>
        <source>选择保存数据文件路径</source>
        <translation>Choose Where to Save the Data File</translation>
    </message>
    <message>
        <source>选择另存为数据文件路径</source>
        <translation>Choose Where to Save the Data File As</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save Failed</translation>
    </message>
    <message>
        <source>数据尚未加载，无法保存。</source>
        <translation>No data has been loaded yet, so nothing can be saved.</translation>
    </message>
    <message>
        <source>数据文件保存失败，原文件未改动。
[</source>
        <translation>The data file could not be saved; the existing file was left unchanged.
[</translation>
    </message>
    <message>
        <source>成功！</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>数据文件保存成功！
[</source>
        <translation>The data file was saved!
[</translation>
    </message>
    <message>
        <source>正在切换语言：</source>
        <translation>Switching language: </translation>
    </message>
    <message>
        <source>打开CSV文件</source>
        <translation>Open CSV File</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv)</source>
        <translation>CSV Files (*.csv)</translation>
    </message>
    <message>
        <source>数据文件导入成功！
[</source>
        <translation>The data file was imported!
[</translation>
    </message>
    <message>
        <source>保存CSV文件</source>
        <translation>Save CSV File</translation>
    </message>
    <message>
        <source>数据文件导出成功！
[</source>
        <translation>The data file was exported!
[</translation>
    </message>
    <message>
        <source>写频成功!   耗时【</source>
        <translation>Write successful!   Time [</translation>
    </message>
    <message>
        <source>】秒</source>
        <translation>] s</translation>
    </message>
    <message>
        <source>     成功从将所有数据写入设备!     </source>
        <translation>     All data written to the device!     </translation>
    </message>
    <message>
        <source>读频成功!   耗时【</source>
        <translation>Read successful!   Time [</translation>
    </message>
    <message>
        <source>     成功从设备中读取所有数据!     </source>
        <translation>     All data read from the device!     </translation>
    </message>
    <message>
        <source>查找设备失败</source>
        <translation>Device not found</translation>
    </message>
    <message>
        <source>找不到可用设备，请检测串口连接以及设备供电状态!</source>
        <translation>No device found, please check the serial connection and the device's power!</translation>
    </message>
    <message>
        <source>用户取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>用户取消写频操作！</source>
        <translation>The write was cancelled by the user!</translation>
    </message>
    <message>
        <source>用户取消读频操作！</source>
        <translation>The read was cancelled by the user!</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>写频密码输入有误，请重新启动写频！</source>
        <translation>The write password is wrong, please start the write again!</translation>
    </message>
    <message>
        <source>读频密码输入有误，请重新启动读频！</source>
        <translation>The read password is wrong, please start the read again!</translation>
    </message>
    <message>
        <source>写频失败</source>
        <translation>Write failed</translation>
    </message>
    <message>
        <source>写入数据失败，请检测串口连接以及设备供电状态!</source>
        <translation>Writing the data failed, please check the serial connection and the device's power!</translation>
    </message>
    <message>
        <source>读频失败</source>
        <translation>Read failed</translation>
    </message>
    <message>
        <source>读取数据失败，请检测串口连接以及设备供电状态!</source>
        <translation>Reading the data failed, please check the serial connection and the device's power!</translation>
    </message>
    <message>
        <source>数据尚未加载，无法写频。</source>
        <translation>No data is loaded; nothing can be written.</translation>
    </message>
    <message>
        <source>文件大小为 %1 字节，远超对讲机数据文件可能的大小（最多 %2 字节）。</source>
        <translation>The file is %1 bytes, far larger than any document of the radio can be (at most %2 bytes).</translation>
    </message>
    <message>
        <source>第 %1 行（地址 %2）：字节数“%3”不是十六进制数。</source>
        <translation>Line %1 (address %2): the byte count "%3" is not a hexadecimal number.</translation>
    </message>
    <message>
        <source>第 %1 行（地址 %2）：数据含有非十六进制字符。</source>
        <translation>Line %1 (address %2): the data holds characters that are not hexadecimal digits.</translation>
    </message>
    <message>
        <source>第 %1 行（地址 %2）：字节数为 %3，但该行数据为 %4 字节。</source>
        <translation>Line %1 (address %2): the byte count is %3, but the line holds %4 bytes of data.</translation>
    </message>
    <message>
        <source>第 %1 行（地址 %2，%3 字节）：超出对讲机数据的地址范围 %4 至 %5。</source>
        <translation>Line %1 (address %2, %3 bytes): outside the radio's address range %4 to %5.</translation>
    </message>
    <message>
        <source>第 %1 行（地址 %2）：地址小于上一行（地址 %3），记录行必须按地址升序排列。</source>
        <translation>Line %1 (address %2): the address is below that of the line before (address %3); record lines must stand in ascending address order.</translation>
    </message>
    <message>
        <source>第 %1 行（地址 %2）：与上一行（地址 %3，%4 字节）的地址范围重叠。</source>
        <translation>Line %1 (address %2): overlaps the line before (address %3, %4 bytes).</translation>
    </message>
    <message>
        <source>文件中没有任何数据记录行。</source>
        <translation>The file holds no record line.</translation>
    </message>
    <message>
        <source>默认模板不能被覆盖，请另选保存路径。
[</source>
        <translation>A default template cannot be overwritten; please choose another path.
[</translation>
    </message>
    <message>
        <source>默认数据文件 %1 缺失或已损坏，无法载入。</source>
        <translation>The default document %1 is missing or damaged and cannot be loaded.</translation>
    </message>
    <message>
        <source>程序中没有载入任何数据，请打开一个数据文件或从对讲机读频。</source>
        <translation>No data is loaded: open a document or read the radio.</translation>
    </message>
    <message>
        <source>当前数据保持不变。</source>
        <translation>The data loaded before stay as they were.</translation>
    </message>
    <message>
        <source>载入默认数据失败</source>
        <translation>Default document not loaded</translation>
    </message>
    <message>
        <source>数据不完整：缺少地址 %1 起的数据（对讲机的数据范围为 %2 至 %3）。</source>
        <translation>The data are incomplete: nothing is held from address %1 on (the radio's range is %2 to %3).</translation>
    </message>
    <message>
        <source>无法写频。</source>
        <translation>Nothing is written to the radio.</translation>
    </message>
    <message>
        <source>写频未确认</source>
        <translation>Write not confirmed</translation>
    </message>
    <message>
        <source>无法确认数据已全部写入设备，请重新写频！</source>
        <translation>The data could not be confirmed to be all in the radio. Please write again!</translation>
    </message>
    <message>
        <source>运行文件夹“%1”正被另一个正在运行的程序使用。</source>
        <translation>The run folder "%1" is in use by another running copy of the program.</translation>
    </message>
    <message>
        <source>运行文件夹“%1”不可写入，程序无法在其中创建工作文件（%2）。</source>
        <translation>The run folder "%1" cannot be written: the program cannot make its working file there (%2).</translation>
    </message>
    <message>
        <source>运行文件夹已被使用</source>
        <translation>Run folder in use</translation>
    </message>
    <message>
        <source>同一运行文件夹中只能运行一个程序，否则两者共用同一个工作文件，数据会丢失。请先关闭另一个程序。本程序将退出。</source>
        <translation>Only one copy of the program may run in a run folder: two would share one working file and lose data. Close the other copy first. This copy ends now.</translation>
    </message>
    <message>
        <source>若确实没有另一个程序在运行，可删除锁文件“%1”后重新启动。</source>
        <translation>If no other copy is really running, delete the lock file "%1" and start again.</translation>
    </message>
    <message>
        <source>运行文件夹不可写入</source>
        <translation>Run folder cannot be written</translation>
    </message>
    <message>
        <source>在此文件夹中无法打开、新建、读频或保存数据。</source>
        <translation>In this folder no document can be opened, created, read from the radio or saved.</translation>
    </message>
    <message>
        <source>工作文件“%1”无法写入：%2</source>
        <translation>The working file "%1" cannot be written: %2</translation>
    </message>
    <message>
        <source>无法载入默认数据文件 %1：数据文件须先复制为工作文件。</source>
        <translation>Cannot load the default document %1: it must first be copied to the working file.</translation>
    </message>
    <message>
        <source>无法打开数据文件：数据文件须先复制为工作文件。</source>
        <translation>Cannot open the document: it must first be copied to the working file.</translation>
    </message>
    <message>
        <source>无法打开数据文件：“%1”不是普通文件（而是文件夹、管道或设备）。</source>
        <translation>Cannot open the document: "%1" is not a regular file (it is a folder, a pipe or a device).</translation>
    </message>
    <message>
        <source>无法打开数据文件：%1</source>
        <translation>Cannot open the document: %1</translation>
    </message>
    <message>
        <source>语言设置未保存</source>
        <translation>Language not stored</translation>
    </message>
    <message>
        <source>界面已切换为新的语言，但设置文件“%1”无法写入，下次启动时仍将使用原来的语言。</source>
        <translation>The window now shows the new language, but the settings file "%1" cannot be written: the next start uses the previous language again.</translation>
    </message>
    <message>
        <source>串口设置未保存</source>
        <translation>Port not stored</translation>
    </message>
    <message>
        <source>设置文件“%1”无法写入，串口 %2 未被选用。</source>
        <translation>The settings file "%1" cannot be written: the port %2 is not chosen.</translation>
    </message>
    <message>
        <source>此数据文件不能写入对讲机。</source>
        <translation>This document cannot be written to the radio.</translation>
    </message>
    <message>
        <source>无法读写工作文件 %1，请检查程序所在文件夹是否可写、磁盘空间是否足够！</source>
        <translation>The working file %1 could not be read or written: check that the program's folder can be written and that the disk has room!</translation>
    </message>
</context>
<context>
    <name>MultiSelectDelegate</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>OPTION_MENU_FORM</name>
    <message>
        <source>|菜单设置|</source>
        <translation>|Menu Settings|</translation>
    </message>
    <message>
        <source>打开所有子菜单</source>
        <translation>Switch all sub-menus on</translation>
    </message>
    <message>
        <source>关闭所有子菜单</source>
        <translation>Switch all sub-menus off</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>信道设置</source>
        <translation>Channel settings</translation>
    </message>
    <message>
        <source>信道操作</source>
        <translation>Channel operations</translation>
    </message>
    <message>
        <source>收发频率</source>
        <translation>Receive and transmit frequency</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>Transmit power</translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>Channel mode</translation>
    </message>
    <message>
        <source>信道名称</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>脱网|倒频</source>
        <translation>Talkaround/Reverse</translation>
    </message>
    <message>
        <source>频率步进</source>
        <translation>Frequency step</translation>
    </message>
    <message>
        <source>仅接收</source>
        <translation>Receive only</translation>
    </message>
    <message>
        <source>遇忙禁发</source>
        <translation>Busy channel lockout</translation>
    </message>
    <message>
        <source>扫描标志</source>
        <translation>Scan flag</translation>
    </message>
    <message>
        <source>扰频</source>
        <translation>Scrambler</translation>
    </message>
    <message>
        <source>静噪控制</source>
        <translation>Squelch control</translation>
    </message>
    <message>
        <source>APRS接收</source>
        <translation>APRS receive</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>扫描列表</source>
        <translation>Scan list</translation>
    </message>
    <message>
        <source>对讲机设置</source>
        <translation>Radio settings</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Function settings</translation>
    </message>
    <message>
        <source>收发模式</source>
        <translation>Receive/transmit mode</translation>
    </message>
    <message>
        <source>跨段中转模式</source>
        <translation>Cross-band repeater mode</translation>
    </message>
    <message>
        <source>跨段中转监听</source>
        <translation>Cross-band repeater monitor</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>Squelch level</translation>
    </message>
    <message>
        <source>发射超时定时器</source>
        <translation>Transmit time-out timer</translation>
    </message>
    <message>
        <source>发射信道</source>
        <translation>Transmit channel</translation>
    </message>
    <message>
        <source>呼叫保持时间</source>
        <translation>Call hold time</translation>
    </message>
    <message>
        <source>A段工作方式</source>
        <translation>Band A work mode</translation>
    </message>
    <message>
        <source>B段工作方式</source>
        <translation>Band B work mode</translation>
    </message>
    <message>
        <source>尾音消除</source>
        <translation>Squelch tail elimination</translation>
    </message>
    <message>
        <source>单音发码</source>
        <translation>Single-tone transmit</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>省电模式</source>
        <translation>Power save mode</translation>
    </message>
    <message>
        <source>天气信道</source>
        <translation>Weather channel</translation>
    </message>
    <message>
        <source>自动中继</source>
        <translation>Automatic repeater</translation>
    </message>
    <message>
        <source>CI-T</source>
        <translation>CI-T</translation>
    </message>
    <message>
        <source>自动AM模式</source>
        <translation>Automatic AM mode</translation>
    </message>
    <message>
        <source>显示设置</source>
        <translation>Display settings</translation>
    </message>
    <message>
        <source>显示主题</source>
        <translation>Display theme</translation>
    </message>
    <message>
        <source>LCD背光</source>
        <translation>LCD backlight</translation>
    </message>
    <message>
        <source>背光等级</source>
        <translation>Backlight level</translation>
    </message>
    <message>
        <source>自动调光</source>
        <translation>Automatic dimming</translation>
    </message>
    <message>
        <source>自动调光延时</source>
        <translation>Automatic dimming delay</translation>
    </message>
    <message>
        <source>接收退出调光</source>
        <translation>Undim on receive</translation>
    </message>
    <message>
        <source>发射退出调光</source>
        <translation>Undim on transmit</translation>
    </message>
    <message>
        <source>开机显示</source>
        <translation>Power-on display</translation>
    </message>
    <message>
        <source>系统语言</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>菜单自动退出</source>
        <translation>Menu automatic exit</translation>
    </message>
    <message>
        <source>存储信道显示</source>
        <translation>Memory channel display</translation>
    </message>
    <message>
        <source>电池显示样式</source>
        <translation>Battery display style</translation>
    </message>
    <message>
        <source>接收指示灯</source>
        <translation>Receive indicator light</translation>
    </message>
    <message>
        <source>息屏指示灯</source>
        <translation>Screen-off indicator light</translation>
    </message>
    <message>
        <source>接收信号强度</source>
        <translation>Received signal strength</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>音频设置</source>
        <translation>Audio settings</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Prompt tone</translation>
    </message>
    <message>
        <source>通话结束提示音</source>
        <translation>End-of-call tone</translation>
    </message>
    <message>
        <source>AI降噪</source>
        <translation>AI noise reduction</translation>
    </message>
    <message>
        <source>AI声控</source>
        <translation>AI voice control</translation>
    </message>
    <message>
        <source>麦克风增益</source>
        <translation>Microphone gain</translation>
    </message>
    <message>
        <source>AM接收增益</source>
        <translation>AM receive gain</translation>
    </message>
    <message>
        <source>AM-N接收增益</source>
        <translation>AM-N receive gain</translation>
    </message>
    <message>
        <source>按键设置</source>
        <translation>Key settings</translation>
    </message>
    <message>
        <source>键盘锁</source>
        <translation>Keypad lock</translation>
    </message>
    <message>
        <source>自动锁键</source>
        <translation>Automatic key lock</translation>
    </message>
    <message>
        <source>锁键类型</source>
        <translation>Key lock type</translation>
    </message>
    <message>
        <source>锁定延时</source>
        <translation>Lock delay</translation>
    </message>
    <message>
        <source>可编程按键</source>
        <translation>Programmable keys</translation>
    </message>
    <message>
        <source>侧键1短按</source>
        <translation>Side key 1 short press</translation>
    </message>
    <message>
        <source>侧键1长按</source>
        <translation>Side key 1 long press</translation>
    </message>
    <message>
        <source>侧键2短按</source>
        <translation>Side key 2 short press</translation>
    </message>
    <message>
        <source>侧键2长按</source>
        <translation>Side key 2 long press</translation>
    </message>
    <message>
        <source>頂键短按</source>
        <translation>Top key short press</translation>
    </message>
    <message>
        <source>頂键长按</source>
        <translation>Top key long press</translation>
    </message>
    <message>
        <source>菜单键长按</source>
        <translation>Menu key long press</translation>
    </message>
    <message>
        <source>返回键长按</source>
        <translation>Back key long press</translation>
    </message>
    <message>
        <source>数字0长按</source>
        <translation>Digit 0 long press</translation>
    </message>
    <message>
        <source>数字1长按</source>
        <translation>Digit 1 long press</translation>
    </message>
    <message>
        <source>数字2长按</source>
        <translation>Digit 2 long press</translation>
    </message>
    <message>
        <source>数字3长按</source>
        <translation>Digit 3 long press</translation>
    </message>
    <message>
        <source>数字4长按</source>
        <translation>Digit 4 long press</translation>
    </message>
    <message>
        <source>数字5长按</source>
        <translation>Digit 5 long press</translation>
    </message>
    <message>
        <source>数字6长按</source>
        <translation>Digit 6 long press</translation>
    </message>
    <message>
        <source>数字7长按</source>
        <translation>Digit 7 long press</translation>
    </message>
    <message>
        <source>数字8长按</source>
        <translation>Digit 8 long press</translation>
    </message>
    <message>
        <source>数字9长按</source>
        <translation>Digit 9 long press</translation>
    </message>
    <message>
        <source>其他设置</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>设置项初始化</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>VFO信道初始化</source>
        <translation>Reset VFO channels</translation>
    </message>
    <message>
        <source>MR信道初始化</source>
        <translation>Reset MR channels</translation>
    </message>
    <message>
        <source>区域初始化</source>
        <translation>Reset zones</translation>
    </message>
    <message>
        <source>扫描列表初始化</source>
        <translation>Reset scan lists</translation>
    </message>
    <message>
        <source>扫描边界初始化</source>
        <translation>Reset scan edges</translation>
    </message>
    <message>
        <source>整机初始化</source>
        <translation>Reset the whole radio</translation>
    </message>
    <message>
        <source>收音机</source>
        <translation>FM radio</translation>
    </message>
    <message>
        <source>收音机开关</source>
        <translation>FM radio on/off</translation>
    </message>
    <message>
        <source>收音机模式</source>
        <translation>FM radio mode</translation>
    </message>
    <message>
        <source>存储信道列表</source>
        <translation>Memory channel list</translation>
    </message>
    <message>
        <source>APRS</source>
        <translation>APRS</translation>
    </message>
    <message>
        <source>本机呼号</source>
        <translation>Own call sign</translation>
    </message>
    <message>
        <source>本机SSID</source>
        <translation>Own SSID</translation>
    </message>
    <message>
        <source>本机符号</source>
        <translation>Own symbol</translation>
    </message>
    <message>
        <source>发码设置</source>
        <translation>Beacon transmit settings</translation>
    </message>
    <message>
        <source>解码设置</source>
        <translation>Decoding settings</translation>
    </message>
    <message>
        <source>站点列表</source>
        <translation>Station list</translation>
    </message>
    <message>
        <source>TNC</source>
        <translation>TNC</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GPS开关</source>
        <translation>GPS on/off</translation>
    </message>
    <message>
        <source>GPS模式</source>
        <translation>GPS mode</translation>
    </message>
    <message>
        <source>时区设置</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>GPS定位信息</source>
        <translation>GPS position information</translation>
    </message>
    <message>
        <source>GPS卫星信息</source>
        <translation>GPS satellite information</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>蓝牙开关</source>
        <translation>Bluetooth on/off</translation>
    </message>
    <message>
        <source>蓝牙模式</source>
        <translation>Bluetooth mode</translation>
    </message>
    <message>
        <source>蓝牙耳机配对</source>
        <translation>Bluetooth headset pairing</translation>
    </message>
    <message>
        <source>蓝牙PTT配对</source>
        <translation>Bluetooth PTT pairing</translation>
    </message>
    <message>
        <source>内置喇叭控制</source>
        <translation>Built-in speaker control</translation>
    </message>
    <message>
        <source>内置麦克风控制</source>
        <translation>Built-in microphone control</translation>
    </message>
    <message>
        <source>蓝牙喇叭增益</source>
        <translation>Bluetooth speaker gain</translation>
    </message>
    <message>
        <source>蓝牙麦克风增益</source>
        <translation>Bluetooth microphone gain</translation>
    </message>
    <message>
        <source>蓝牙设备列表</source>
        <translation>Bluetooth device list</translation>
    </message>
    <message>
        <source>蓝牙状态信息</source>
        <translation>Bluetooth status information</translation>
    </message>
    <message>
        <source>信令系统</source>
        <translation>Signalling system</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>本机ID</source>
        <translation>Own ID</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>组呼码</source>
        <translation>Group call code</translation>
    </message>
    <message>
        <source>拨号器类型</source>
        <translation>Dialler type</translation>
    </message>
    <message>
        <source>编码器设置</source>
        <translation>Encoder settings</translation>
    </message>
    <message>
        <source>解码器设置</source>
        <translation>Decoder settings</translation>
    </message>
    <message>
        <source>PTT ID列表</source>
        <translation>PTT ID list</translation>
    </message>
    <message>
        <source>编码列表</source>
        <translation>Code list</translation>
    </message>
    <message>
        <source>2-TONE</source>
        <translation>2-TONE</translation>
    </message>
    <message>
        <source>编解码设置  </source>
        <translation>Encode and decode settings</translation>
    </message>
    <message>
        <source>编码列表  </source>
        <translation>Encode list</translation>
    </message>
    <message>
        <source>解码列表  </source>
        <translation>Decode list</translation>
    </message>
    <message>
        <source>5-TONE</source>
        <translation>5-TONE</translation>
    </message>
    <message>
        <source>本机ID   </source>
        <translation>Own ID</translation>
    </message>
    <message>
        <source>编码器设置   </source>
        <translation>Encoder settings</translation>
    </message>
    <message>
        <source>解码器设置   </source>
        <translation>Decoder settings</translation>
    </message>
    <message>
        <source>PTT ID列表   </source>
        <translation>PTT ID list</translation>
    </message>
    <message>
        <source>编码列表   </source>
        <translation>Code list</translation>
    </message>
    <message>
        <source>信息码列表   </source>
        <translation>Information code list</translation>
    </message>
    <message>
        <source>信道信息</source>
        <translation>Channel information</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>Receive frequency</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>Transmit frequency</translation>
    </message>
    <message>
        <source>差频模式</source>
        <translation>Offset direction</translation>
    </message>
    <message>
        <source>差频频率</source>
        <translation>Offset frequency</translation>
    </message>
    <message>
        <source>PTT ID</source>
        <translation>PTT ID</translation>
    </message>
    <message>
        <source>静噪类型</source>
        <translation>Squelch type</translation>
    </message>
    <message>
        <source>亚音编码</source>
        <translation>Sub-audio tone encode</translation>
    </message>
    <message>
        <source>亚音解码</source>
        <translation>Sub-audio tone decode</translation>
    </message>
    <message>
        <source>数字亚音极性</source>
        <translation>Digital sub-audio polarity</translation>
    </message>
    <message>
        <source>可选信令</source>
        <translation>Optional signalling</translation>
    </message>
    <message>
        <source>对讲机信息</source>
        <translation>Radio information</translation>
    </message>
    <message>
        <source>本机型号</source>
        <translation>Radio model</translation>
    </message>
    <message>
        <source>电池电压</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>本机识别码</source>
        <translation>Radio identification code</translation>
    </message>
    <message>
        <source>图片版本</source>
        <translation>Picture version</translation>
    </message>
    <message>
        <source>语言版本</source>
        <translation>Language version</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>固件生成日期</source>
        <translation>Firmware build date</translation>
    </message>
    <message>
        <source>固件生成时间</source>
        <translation>Firmware build time</translation>
    </message>
</context>
<context>
    <name>OTHER_SETTING_FORM</name>
    <message>
        <source>Form</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>|其它设置|</source>
        <translation>|Other Settings|</translation>
    </message>
</context>
<context>
    <name>Option_Info_Write_Dialog</name>
    <message>
        <source>可选信息写入</source>
        <translation>Write option information</translation>
    </message>
    <message>
        <source>序列号模式:</source>
        <translation>Serial mode:</translation>
    </message>
    <message>
        <source>自动序列号</source>
        <translation>Automatic serial number</translation>
    </message>
    <message>
        <source>自定义序列号</source>
        <translation>Custom serial number</translation>
    </message>
    <message>
        <source>自动加1</source>
        <translation>Auto +1</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>硬件版本:</source>
        <translation>Hardware version:</translation>
    </message>
    <message>
        <source>串口:</source>
        <translation>Serial port:</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>出错</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请选择正确的设备串口！</source>
        <translation>Please select the device's serial port!</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>Device not connected!</translation>
    </message>
    <message>
        <source>设备连接失败！</source>
        <translation>Device connection failed!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>可选数据写入设备成功!</source>
        <translation>Option information written to the device!</translation>
    </message>
</context>
<context>
    <name>Option_Select_Dialog</name>
    <message>
        <source>Dialog</source>
        <translation>Optional Functions</translation>
    </message>
    <message>
        <source>|可选功能设置|</source>
        <translation>|Optional Functions|</translation>
    </message>
    <message>
        <source>降噪</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>收音机</source>
        <translation>FM radio</translation>
    </message>
    <message>
        <source>扰频</source>
        <translation>Scrambler</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>天气信道</source>
        <translation>Weather channels</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>可选功能设置未能保存：无法写入设置文件 %1。</source>
        <translation>The optional functions were not saved: the settings file %1 cannot be written.</translation>
    </message>
</context>
<context>
    <name>PASSWORD_INPUT_DIALOG</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入写频密码</source>
        <translation>Write password</translation>
    </message>
    <message>
        <source>请输入读频密码</source>
        <translation>Read password</translation>
    </message>
</context>
<context>
    <name>PASSWORD_MANAGE_DIALOG</name>
    <message>
        <source>Dialog</source>
        <translation>Programming Protection</translation>
    </message>
    <message>
        <source>|编程保护|</source>
        <translation>|Programming Protection|</translation>
    </message>
    <message>
        <source>读频保护</source>
        <translation>Read protection</translation>
    </message>
    <message>
        <source>读频密码</source>
        <translation>Read password</translation>
    </message>
    <message>
        <source>写频保护</source>
        <translation>Write protection</translation>
    </message>
    <message>
        <source>写频密码</source>
        <translation>Write password</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Port_Memory</name>
    <message>
        <source>串口设置未保存</source>
        <translation>Port not stored</translation>
    </message>
    <message>
        <source>设置文件“%1”无法写入，下次启动时不会记住串口 %2。</source>
        <translation>The settings file "%1" cannot be written: the port %2 will not be remembered at the next start.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>发射的信标</source>
        <translation>Transmitted beacons</translation>
    </message>
    <message>
        <source>接收的信标</source>
        <translation>Received beacons</translation>
    </message>
    <message>
        <source>收发的信标</source>
        <translation>RX and TX beacons</translation>
    </message>
    <message>
        <source>KISS</source>
        <translation>KISS</translation>
    </message>
    <message>
        <source>GPWPL</source>
        <translation>GPWPL</translation>
    </message>
    <message>
        <source>UI文本</source>
        <translation>UI text</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>RADIO_INFO_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|对讲机基本信息|</source>
        <translation>|Radio Information|</translation>
    </message>
    <message>
        <source>机型信息</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>图片版本</source>
        <translation>Picture version</translation>
    </message>
    <message>
        <source>语言版本</source>
        <translation>Language version</translation>
    </message>
    <message>
        <source>字体版本</source>
        <translation>Font version</translation>
    </message>
</context>
<context>
    <name>SCANLIST_SET_FORM</name>
    <message>
        <source>扫描列表%1</source>
        <translation>Scan List%1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|扫描列表设置|</source>
        <translation>|Scan List Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>A段扫描列表</source>
        <translation>Band A Scan List</translation>
    </message>
    <message>
        <source>B段扫描列表</source>
        <translation>Band B Scan List</translation>
    </message>
    <message>
        <source>▼『扫描列表名称』</source>
        <translation>▼『Scan List Names』</translation>
    </message>
    <message>
        <source>无可用的扫描列表</source>
        <translation>No scan list available</translation>
    </message>
    <message>
        <source>全信道</source>
        <translation>All channels</translation>
    </message>
    <message>
        <source>已选 %1 个列表</source>
        <translation>%1 lists selected</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>扫描列表%1的名称无法保存：文档中缺少该名称的数据。</source>
        <translation>The name of scan list %1 cannot be stored: the document lacks its data.</translation>
    </message>
    <message>
        <source>扫描列表的 A/B 段选择无法保存：文档中缺少它的数据。</source>
        <translation>The band A/B scan-list selection cannot be stored: the document lacks its data.</translation>
    </message>
</context>
<context>
    <name>SCANLIST_TABLE_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|扫描列表X|</source>
        <translation>|Scan List X|</translation>
    </message>
    <message>
        <source>信道号</source>
        <translation>CH No.</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>RX Frequency</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>TX Frequency</translation>
    </message>
    <message>
        <source>   信道名称   </source>
        <translation>   Channel Name   </translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>TX Power</translation>
    </message>
    <message>
        <source>静噪类型</source>
        <translation>Squelch Type</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>FM-N</source>
        <translation>FM-N</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>AM-N</source>
        <translation>AM-N</translation>
    </message>
    <message>
        <source>低功</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中功</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高功</source>
        <translation>High</translation>
    </message>
    <message>
        <source>载波</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>数模亚音</source>
        <translation>CTCSS/DCS</translation>
    </message>
    <message>
        <source>可选信令</source>
        <translation>Opt. signal</translation>
    </message>
    <message>
        <source>亚音和信令</source>
        <translation>Tone and signal</translation>
    </message>
    <message>
        <source>亚音或信令</source>
        <translation>Tone or signal</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>数据处理中：</source>
        <translation>Processing data:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Processing</translation>
    </message>
</context>
<context>
    <name>SCAN_EDGE_SET_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|VFO 扫描边界|</source>
        <translation>|VFO Scan Edges|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>A段VFO扫描边界</source>
        <translation>Band A Edges</translation>
    </message>
    <message>
        <source>B段VFO扫描边界</source>
        <translation>Band B Edges</translation>
    </message>
    <message>
        <source>▼『扫描边界列表』</source>
        <translation>▼『Scan Edge List』</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>FM-N</source>
        <translation>FM-N</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>AM-N</source>
        <translation>AM-N</translation>
    </message>
    <message>
        <source>Edge %1</source>
        <translation>Edge %1</translation>
    </message>
    <message>
        <source>无可用的 Scan Edge</source>
        <translation>No scan edge available</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>已选 %1 个 Edge</source>
        <translation>%1 edges selected</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>频率低 (MHz)</source>
        <translation>Low (MHz)</translation>
    </message>
    <message>
        <source>频率高 (MHz)</source>
        <translation>High (MHz)</translation>
    </message>
    <message>
        <source>步进</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
</context>
<context>
    <name>SHORTCUTS_SETTING_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|按键设置|</source>
        <translation>|Key Settings|</translation>
    </message>
    <message>
        <source>▼『可编程按键』</source>
        <translation>▼『Programmable Keys』</translation>
    </message>
    <message>
        <source>侧键1短按</source>
        <translation>Side key 1 short</translation>
    </message>
    <message>
        <source>侧键1长按</source>
        <translation>Side key 1 long</translation>
    </message>
    <message>
        <source>侧键2短按</source>
        <translation>Side key 2 short</translation>
    </message>
    <message>
        <source>侧键2长按</source>
        <translation>Side key 2 long</translation>
    </message>
    <message>
        <source>顶键短按</source>
        <translation>Top key short</translation>
    </message>
    <message>
        <source>顶键长按</source>
        <translation>Top key long</translation>
    </message>
    <message>
        <source>菜单键长按</source>
        <translation>Menu key long</translation>
    </message>
    <message>
        <source>返回键长按</source>
        <translation>Back key long</translation>
    </message>
    <message>
        <source>数字0长按</source>
        <translation>Key 0 long</translation>
    </message>
    <message>
        <source>数字1长按</source>
        <translation>Key 1 long</translation>
    </message>
    <message>
        <source>数字2长按</source>
        <translation>Key 2 long</translation>
    </message>
    <message>
        <source>数字3长按</source>
        <translation>Key 3 long</translation>
    </message>
    <message>
        <source>数字4长按</source>
        <translation>Key 4 long</translation>
    </message>
    <message>
        <source>数字5长按</source>
        <translation>Key 5 long</translation>
    </message>
    <message>
        <source>数字6长按</source>
        <translation>Key 6 long</translation>
    </message>
    <message>
        <source>数字7长按</source>
        <translation>Key 7 long</translation>
    </message>
    <message>
        <source>数字8长按</source>
        <translation>Key 8 long</translation>
    </message>
    <message>
        <source>数字9长按</source>
        <translation>Key 9 long</translation>
    </message>
    <message>
        <source>▼『键盘锁』</source>
        <translation>▼『Keypad Lock』</translation>
    </message>
    <message>
        <source>自动锁定</source>
        <translation>Auto lock</translation>
    </message>
    <message>
        <source>锁定延时</source>
        <translation>Lock delay</translation>
    </message>
    <message>
        <source>    ▼▼『锁定类型』</source>
        <translation>    ▼▼『Lock Type』</translation>
    </message>
    <message>
        <source>PF1</source>
        <translation>PF1</translation>
    </message>
    <message>
        <source>PF2</source>
        <translation>PF2</translation>
    </message>
    <message>
        <source>顶键</source>
        <translation>Top key</translation>
    </message>
    <message>
        <source>编码开关</source>
        <translation>Rotary encoder</translation>
    </message>
    <message>
        <source>其他按键</source>
        <translation>Other keys</translation>
    </message>
    <message>
        <source>PTT</source>
        <translation>PTT</translation>
    </message>
    <message>
        <source>▼『#键工作方式』</source>
        <translation>▼『# Key Work Modes』</translation>
    </message>
    <message>
        <source>存储模式</source>
        <translation>Memory mode</translation>
    </message>
    <message>
        <source>频率模式</source>
        <translation>Frequency mode</translation>
    </message>
    <message>
        <source>呼叫模式</source>
        <translation>Call mode</translation>
    </message>
    <message>
        <source>天气模式</source>
        <translation>Weather mode</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>声控</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>TBST发送</source>
        <translation>Tone burst</translation>
    </message>
    <message>
        <source>信标发送</source>
        <translation>Send beacon</translation>
    </message>
    <message>
        <source>静噪关闭</source>
        <translation>Squelch off</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>扰频</source>
        <translation>Scrambler</translation>
    </message>
    <message>
        <source>脱网</source>
        <translation>Talk-around</translation>
    </message>
    <message>
        <source>降噪</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>一键对频</source>
        <translation>Frequency match</translation>
    </message>
    <message>
        <source>功率切换</source>
        <translation>TX power</translation>
    </message>
    <message>
        <source>倒频</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>收音机开关</source>
        <translation>FM radio on/off</translation>
    </message>
    <message>
        <source>工作方式切换</source>
        <translation>Work mode switch</translation>
    </message>
    <message>
        <source>紧急报警</source>
        <translation>Emergency alarm</translation>
    </message>
    <message>
        <source>APRS站点</source>
        <translation>APRS stations</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>Squelch level</translation>
    </message>
    <message>
        <source>亚音频扫描</source>
        <translation>Tone scan</translation>
    </message>
    <message>
        <source>GPS开关</source>
        <translation>GPS on/off</translation>
    </message>
    <message>
        <source>GPS定位信息</source>
        <translation>GPS position</translation>
    </message>
    <message>
        <source>GPS卫星信息</source>
        <translation>GPS satellites</translation>
    </message>
    <message>
        <source>蓝牙开关</source>
        <translation>Bluetooth on/off</translation>
    </message>
    <message>
        <source>区域选择</source>
        <translation>Zone select</translation>
    </message>
    <message>
        <source>扫描列表选择</source>
        <translation>Scan list select</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>复制到MR</source>
        <translation>Copy to memory</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>主题切换</source>
        <translation>Theme switch</translation>
    </message>
    <message>
        <source>自动中继</source>
        <translation>Auto repeater</translation>
    </message>
    <message>
        <source>扫描边界选择</source>
        <translation>Scan edge select</translation>
    </message>
    <message>
        <source>收发模式切换</source>
        <translation>TX/RX mode switch</translation>
    </message>
    <message>
        <source>信道模式切换</source>
        <translation>Channel mode switch</translation>
    </message>
    <message>
        <source>频率步进</source>
        <translation>Frequency step</translation>
    </message>
    <message>
        <source>蓝牙模式</source>
        <translation>Bluetooth mode</translation>
    </message>
    <message>
        <source>差频模式</source>
        <translation>Offset mode</translation>
    </message>
    <message>
        <source>扫描模式</source>
        <translation>Scan mode</translation>
    </message>
    <message>
        <source>扫描驻留时间</source>
        <translation>Scan dwell time</translation>
    </message>
    <message>
        <source>跨段中转模式</source>
        <translation>Cross-band repeat</translation>
    </message>
    <message>
        <source>液晶背光等级</source>
        <translation>LCD backlight level</translation>
    </message>
    <message>
        <source>蓝牙喇叭音量</source>
        <translation>BT speaker volume</translation>
    </message>
    <message>
        <source>调试信息</source>
        <translation>Debug information</translation>
    </message>
    <message>
        <source>副频PTT</source>
        <translation>Sub-band PTT</translation>
    </message>
    <message>
        <source>主频段切换</source>
        <translation>Main band switch</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>SOUNDS_SETTING_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|音频设置|</source>
        <translation>|Audio Settings|</translation>
    </message>
    <message>
        <source>▼『语音报号』</source>
        <translation>▼『Voice Announcement』</translation>
    </message>
    <message>
        <source>报号音开关</source>
        <translation>Voice announcement</translation>
    </message>
    <message>
        <source>报号音音量</source>
        <translation>Announcement volume</translation>
    </message>
    <message>
        <source>▼『提示音』</source>
        <translation>▼『Prompt Tones』</translation>
    </message>
    <message>
        <source>提示音总开关</source>
        <translation>All prompt tones</translation>
    </message>
    <message>
        <source>按键提示音</source>
        <translation>Key tone</translation>
    </message>
    <message>
        <source>低电提示音</source>
        <translation>Low battery tone</translation>
    </message>
    <message>
        <source>开机提示音</source>
        <translation>Power-on tone</translation>
    </message>
    <message>
        <source>发射超时提示音</source>
        <translation>TX time-out tone</translation>
    </message>
    <message>
        <source>提示音音量</source>
        <translation>Prompt tone volume</translation>
    </message>
    <message>
        <source>通话开始提示音</source>
        <translation>Call start tone</translation>
    </message>
    <message>
        <source>通话结束提示音</source>
        <translation>Call end tone</translation>
    </message>
    <message>
        <source>选择音色；是否播放仍由通话结束提示音开关决定。</source>
        <translation>Chooses the sound; whether it plays is still decided by the call end tone switch.</translation>
    </message>
    <message>
        <source>扫描开始提示音</source>
        <translation>Scan start tone</translation>
    </message>
    <message>
        <source>扫描暂停提示音</source>
        <translation>Scan pause tone</translation>
    </message>
    <message>
        <source>扫描停止提示音</source>
        <translation>Scan stop tone</translation>
    </message>
    <message>
        <source>语音播报类型</source>
        <translation>Announcement language</translation>
    </message>
    <message>
        <source>▼『接收增益』</source>
        <translation>▼『Receive Gain』</translation>
    </message>
    <message>
        <source>AM模拟增益</source>
        <translation>AM analog gain</translation>
    </message>
    <message>
        <source>AM数字增益</source>
        <translation>AM digital gain</translation>
    </message>
    <message>
        <source>AM-N模拟增益</source>
        <translation>AM-N analog gain</translation>
    </message>
    <message>
        <source>AM-N数字增益</source>
        <translation>AM-N digital gain</translation>
    </message>
    <message>
        <source>▼『AI声控』</source>
        <translation>▼『AI VOX』</translation>
    </message>
    <message>
        <source>AI声控开关</source>
        <translation>AI VOX</translation>
    </message>
    <message>
        <source>AI声控灵敏度</source>
        <translation>AI VOX sensitivity</translation>
    </message>
    <message>
        <source>AI声控延时</source>
        <translation>AI VOX delay</translation>
    </message>
    <message>
        <source>▼『AI降噪』</source>
        <translation>▼『AI Noise Reduction』</translation>
    </message>
    <message>
        <source>AI降噪开关</source>
        <translation>AI noise reduction</translation>
    </message>
    <message>
        <source>▼『其它设置』</source>
        <translation>▼『Other Settings』</translation>
    </message>
    <message>
        <source>麦克风增益</source>
        <translation>Microphone gain</translation>
    </message>
    <message>
        <source>USB声卡声控</source>
        <translation>USB sound card VOX</translation>
    </message>
    <message>
        <source>▼『声控』</source>
        <translation>▼『VOX』</translation>
    </message>
    <message>
        <source>声控开关</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>声控灵敏度</source>
        <translation>VOX sensitivity</translation>
    </message>
    <message>
        <source>声控延时</source>
        <translation>VOX delay</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>中文报号</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文报号</source>
        <translation>English</translation>
    </message>
    <message>
        <source>%1级</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>超高</source>
        <translation>Very high</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>SPECTRUM_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|频谱设置|</source>
        <translation>|Spectrum Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>扫描速度</source>
        <translation>Scan Speed</translation>
    </message>
    <message>
        <source>频谱模式</source>
        <translation>Spectrum Mode</translation>
    </message>
    <message>
        <source>扫描边界</source>
        <translation>Scan Edges</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>扫描列表</source>
        <translation>Scan Lists</translation>
    </message>
    <message>
        <source>▼『自定义边界』</source>
        <translation>▼『Custom Range』</translation>
    </message>
    <message>
        <source>下限(MHz)</source>
        <translation>Low (MHz)</translation>
    </message>
    <message>
        <source>上限(MHz)</source>
        <translation>High (MHz)</translation>
    </message>
    <message>
        <source>步进</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>调制模式</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Edge %1</source>
        <translation>Edge %1</translation>
    </message>
    <message>
        <source>无可用的扫描边界</source>
        <translation>No scan edge available</translation>
    </message>
    <message>
        <source>无可用的区域</source>
        <translation>No zone available</translation>
    </message>
    <message>
        <source>无可用的扫描列表</source>
        <translation>No scan list available</translation>
    </message>
    <message>
        <source>中心频率</source>
        <translation>Centre Frequency</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>中速</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>极速</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>FM-N</source>
        <translation>FM-N</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>AM-N</source>
        <translation>AM-N</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>None selected</translation>
    </message>
    <message>
        <source>已选%1项</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>区域%1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>扫描列表%1</source>
        <translation>Scan List %1</translation>
    </message>
</context>
<context>
    <name>SP_READ_WRITE_PROCESS_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>查找设备中:</source>
        <translation>Searching device:</translation>
    </message>
    <message>
        <source>数据处理中:</source>
        <translation>Processing data:</translation>
    </message>
    <message>
        <source>通信设置 /COM_SETTING/%1 为 %2，必须大于 0。</source>
        <translation>The serial setting /COM_SETTING/%1 is %2; it must be greater than 0.</translation>
    </message>
    <message>
        <source>通信设置 /COM_SETTING/%1 为 %2，不能大于接收缓冲区允许的 %3 字节。</source>
        <translation>The serial setting /COM_SETTING/%1 is %2; it must not exceed the %3 bytes the receive buffer allows.</translation>
    </message>
    <message>
        <source>通信设置 /COM_SETTING/%1 为 %2，必须是 SP_SAVE_FRAME_DATA_LEN（%3）的整数倍。</source>
        <translation>The serial setting /COM_SETTING/%1 is %2; it must be a multiple of SP_SAVE_FRAME_DATA_LEN (%3).</translation>
    </message>
    <message>
        <source>通信设置的读写地址范围 %1 至 %2 不足一行数据（%3 字节）。</source>
        <translation>The read/write address range %1 to %2 of the serial settings is shorter than one record line (%3 bytes).</translation>
    </message>
    <message>
        <source>通信设置 /COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES 为 %1，必须在 0 到 255 之间。</source>
        <translation>The serial setting /COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES is %1; it must lie between 0 and 255.</translation>
    </message>
    <message>
        <source>通信设置错误</source>
        <translation>Serial settings error</translation>
    </message>
    <message>
        <source>重试：%1/%2</source>
        <translation>Retry: %1/%2</translation>
    </message>
    <message>
        <source>连接设备中：</source>
        <translation>Connecting:</translation>
    </message>
    <message>
        <source>读频中：</source>
        <translation>Reading:</translation>
    </message>
    <message>
        <source>写频中：</source>
        <translation>Writing:</translation>
    </message>
    <message>
        <source>写频完成：</source>
        <translation>Write done:</translation>
    </message>
    <message>
        <source>读频完成：</source>
        <translation>Read done:</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>校验中：</source>
        <translation>Verifying:</translation>
    </message>
</context>
<context>
    <name>Save_Path_Dialog</name>
    <message>
        <source>%1 已存在。
要替换它吗？</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Serial</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>找不到可用的串口，请检查好串口连接！！！
</source>
        <translation>No serial port found, please check the serial connection!!!
</translation>
    </message>
    <message>
        <source>串口检测完毕！</source>
        <translation>Serial port scan finished!</translation>
    </message>
    <message>
        <source>串口 </source>
        <translation>Serial port </translation>
    </message>
    <message>
        <source>:打开失败!!!</source>
        <translation>: failed to open!!!</translation>
    </message>
    <message>
        <source>:打开成功!!!</source>
        <translation>: opened!!!</translation>
    </message>
    <message>
        <source>串口操作超时，请检查线缆连接，重新开关机对讲机后，再次尝试！！！
</source>
        <translation>Serial port timed out, please check the cable, switch the radio off and on, and try again!!!
</translation>
    </message>
    <message>
        <source>:连接已断开!!!</source>
        <translation>: connection lost!!!</translation>
    </message>
</context>
<context>
    <name>Settings_File_Refusal</name>
    <message>
        <source>设置文件 %1 不存在或无法读取。</source>
        <translation>The settings file %1 is missing or cannot be read.</translation>
    </message>
    <message>
        <source>缺少 %1。</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>缺少 %1（出厂值为 %2）。</source>
        <translation>%1 is missing (shipped value: %2).</translation>
    </message>
    <message>
        <source>%1 为“%2”，不是十进制整数（出厂值为 %3）。</source>
        <translation>%1 is "%2", which is not a decimal whole number (shipped value: %3).</translation>
    </message>
    <message>
        <source>%1 为 %2，只能为 %3。</source>
        <translation>%1 is %2; it can only be %3.</translation>
    </message>
    <message>
        <source>%1 为 %2，不在 %3 至 %4 之间（出厂值为 %5）。</source>
        <translation>%1 is %2, outside %3 to %4 (shipped value: %5).</translation>
    </message>
    <message>
        <source>%1 为 %2，大于 %3 的 %4（出厂值分别为 %5 和 %6）。</source>
        <translation>%1 is %2, above %3, which is %4 (shipped values: %5 and %6).</translation>
    </message>
    <message>
        <source>%1 为 %2：信道存储区连同 VFO 副本和天气信道止于 %3，越过了 FM 存储区的起始地址 %4（出厂值为 %5）。</source>
        <translation>%1 is %2: the channel store with the VFO copies and the weather channels would end at %3, past the start of the FM memories at %4 (shipped value: %5).</translation>
    </message>
    <message>
        <source>另有 %1 处问题未列出。</source>
        <translation>%1 more problems are not listed.</translation>
    </message>
    <message>
        <source>设置文件有误</source>
        <translation>Settings file damaged</translation>
    </message>
    <message>
        <source>设置文件 %1 有误，程序未启动，也未改动该文件：</source>
        <translation>The settings file %1 is damaged. The program has not started and has left the file unchanged:</translation>
    </message>
    <message>
        <source>请改正这些设置，或换回程序附带的设置文件，然后重新启动程序。</source>
        <translation>Correct these settings, or put back the settings file that came with the program, then start the program again.</translation>
    </message>
</context>
<context>
    <name>TWO_TONE_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|2-TONE设置|</source>
        <translation>|2-TONE Settings|</translation>
    </message>
    <message>
        <source>▼『编码解码设置』</source>
        <translation>▼『Encode and Decode Settings』</translation>
    </message>
    <message>
        <source>第一音持续时间</source>
        <translation>First Tone Duration</translation>
    </message>
    <message>
        <source>第二音持续时间</source>
        <translation>Second Tone Duration</translation>
    </message>
    <message>
        <source>长音持续时间</source>
        <translation>Long Tone Duration</translation>
    </message>
    <message>
        <source>间隔时间</source>
        <translation>Interval Time</translation>
    </message>
    <message>
        <source>发码侧音</source>
        <translation>Side Tone</translation>
    </message>
    <message>
        <source>自动复位时间</source>
        <translation>Auto Reset Time</translation>
    </message>
    <message>
        <source>▼『编码列表』</source>
        <translation>▼『Encode List』</translation>
    </message>
    <message>
        <source>▼『解码列表』</source>
        <translation>▼『Decode List』</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Alert Tone</translation>
    </message>
    <message>
        <source>提示音并回复</source>
        <translation>Alert &amp; Reply</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>音频1
[Hz]</source>
        <translation>Tone 1
[Hz]</translation>
    </message>
    <message>
        <source>音频2
[Hz]</source>
        <translation>Tone 2
[Hz]</translation>
    </message>
    <message>
        <source>    名称    </source>
        <translation>    Name    </translation>
    </message>
    <message>
        <source>  解码响应  </source>
        <translation>  Response  </translation>
    </message>
</context>
<context>
    <name>UNSTORED_EDIT</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>此页的更改有的无法保存：文档中缺少保存它们的数据（整块或其中几行）。</source>
        <translation>Some changes on this page cannot be stored: the document lacks the data that holds them (a whole block or some of its lines).</translation>
    </message>
</context>
<context>
    <name>Version_Compare</name>
    <message>
        <source>当前固件版本已是目标版本，跳过固件写入。</source>
        <translation>The firmware is already at the target version; skipping the firmware write.</translation>
    </message>
    <message>
        <source>自动升级包中存在多个不同的图片、语言或字体目标版本，更新退出！</source>
        <translation>The update package holds several different picture, language or font target versions; update stopped!</translation>
    </message>
    <message>
        <source>读取当前语言版本失败，自动升级已在写入前停止！</source>
        <translation>Reading the current language version failed; the automatic update stopped before writing!</translation>
    </message>
    <message>
        <source>读取当前字体版本失败，自动升级已在写入前停止！</source>
        <translation>Reading the current font version failed; the automatic update stopped before writing!</translation>
    </message>
    <message>
        <source>当前图片版本已是目标版本，跳过图片数据写入。</source>
        <translation>The picture data is already at the target version; skipping the picture data write.</translation>
    </message>
    <message>
        <source>当前语言版本已是目标版本，跳过语言数据写入。</source>
        <translation>The language data is already at the target version; skipping the language data write.</translation>
    </message>
    <message>
        <source>当前字体版本已是目标版本，跳过字体数据写入。</source>
        <translation>The font data is already at the target version; skipping the font data write.</translation>
    </message>
</context>
<context>
    <name>ZONE_SET_FORM</name>
    <message>
        <source>区域%1</source>
        <translation>Zone%1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|区域设置|</source>
        <translation>|Zone Settings|</translation>
    </message>
    <message>
        <source>▼『基本设置』</source>
        <translation>▼『Basic Settings』</translation>
    </message>
    <message>
        <source>A段区域</source>
        <translation>Band A Zone</translation>
    </message>
    <message>
        <source>B段区域</source>
        <translation>Band B Zone</translation>
    </message>
    <message>
        <source>▼『区域名称』</source>
        <translation>▼『Zone Names』</translation>
    </message>
    <message>
        <source>无可用的区域</source>
        <translation>No zone available</translation>
    </message>
    <message>
        <source>全区域</source>
        <translation>All zones</translation>
    </message>
    <message>
        <source>已选 %1 个区域</source>
        <translation>%1 zones selected</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>区域%1的名称无法保存：文档中缺少该名称的数据。</source>
        <translation>The name of zone %1 cannot be stored: the document lacks its data.</translation>
    </message>
    <message>
        <source>区域的 A/B 段选择无法保存：文档中缺少它的数据。</source>
        <translation>The band A/B zone selection cannot be stored: the document lacks its data.</translation>
    </message>
</context>
<context>
    <name>ZONE_TABLE_FORM</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>|区域X|</source>
        <translation>|Zone X|</translation>
    </message>
    <message>
        <source>信道号</source>
        <translation>CH No.</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>RX Frequency</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>TX Frequency</translation>
    </message>
    <message>
        <source>   信道名称   </source>
        <translation>   Channel Name   </translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>TX Power</translation>
    </message>
    <message>
        <source>静噪类型</source>
        <translation>Squelch Type</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>FM-N</source>
        <translation>FM-N</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>AM-N</source>
        <translation>AM-N</translation>
    </message>
    <message>
        <source>低功</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中功</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高功</source>
        <translation>High</translation>
    </message>
    <message>
        <source>载波</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>数模亚音</source>
        <translation>CTCSS/DCS</translation>
    </message>
    <message>
        <source>可选信令</source>
        <translation>Opt. signal</translation>
    </message>
    <message>
        <source>亚音和信令</source>
        <translation>Tone and signal</translation>
    </message>
    <message>
        <source>亚音或信令</source>
        <translation>Tone or signal</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>数据处理中：</source>
        <translation>Processing data:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Processing</translation>
    </message>
</context>
</TS>