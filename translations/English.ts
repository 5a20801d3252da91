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
    <name>OPTION_MENU_FORM</name>
    <message>
        <source>|菜单设置|</source>
        <translation>|Menu Settings|</translation>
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
        <translation>Leave dimming on receive</translation>
    </message>
    <message>
        <source>发射退出调光</source>
        <translation>Leave dimming on transmit</translation>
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
        <translation>FM broadcast radio</translation>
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
    <message>
        <source>打开所有子菜单</source>
        <translation>Switch all sub-menus on</translation>
    </message>
    <message>
        <source>关闭所有子菜单</source>
        <translation>Switch all sub-menus off</translation>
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