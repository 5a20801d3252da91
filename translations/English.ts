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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>KVR-27P写频软件 [版本:1.0]</source>
        <translation>KVR-27P Programming Software [Version:1.0]</translation>
    </message>
    <message>
        <source>对讲机基本信息</source>
        <translation>Radio Information</translation>
    </message>
    <message>
        <source>对讲机基本设置</source>
        <translation>Radio Settings</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Function Settings</translation>
    </message>
    <message>
        <source>显示设置</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>音频设置</source>
        <translation>Audio Settings</translation>
    </message>
    <message>
        <source>按键设置</source>
        <translation>Key Settings</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>菜单设置</source>
        <translation>Menu Settings</translation>
    </message>
    <message>
        <source>信道列表</source>
        <translation>Channel Lists</translation>
    </message>
    <message>
        <source>存储信道</source>
        <translation>Memory Channels</translation>
    </message>
    <message>
        <source>VFO信道</source>
        <translation>VFO Channels</translation>
    </message>
    <message>
        <source>CALL信道</source>
        <translation>CALL Channels</translation>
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
        <translation>Scan List Settings</translation>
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
        <translation>Encoder Settings</translation>
    </message>
    <message>
        <source>解码设置</source>
        <translation>Decoder Settings</translation>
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
</context>
<context>
    <name>MultiSelectDelegate</name>
    <message>
        <source>无</source>
        <translation>None</translation>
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
    <name>SCANLIST_SET_FORM</name>
    <message>
        <source>扫描列表%1</source>
        <translation>Scan List%1</translation>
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
    <name>ZONE_SET_FORM</name>
    <message>
        <source>区域%1</source>
        <translation>Zone%1</translation>
    </message>
</context>
</TS>