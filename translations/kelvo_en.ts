<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Canvas</name>
    <message>
        <source>原始大小</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>画面属性</source>
        <translation>Screen Properties</translation>
    </message>
    <message>
        <source>删除部件</source>
        <translation>Delete Element</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>复制画面</source>
        <translation>Copy Screen</translation>
    </message>
    <message>
        <source>删除画面</source>
        <translation>Delete Screen</translation>
    </message>
    <message>
        <source>插入部件</source>
        <translation>Insert Element</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴部件</source>
        <translation>Paste Element</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>新建工程(&amp;N)</source>
        <translation>&amp;New Project</translation>
    </message>
    <message>
        <source>创建新工程文档</source>
        <translation>Create a new project</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开工程(&amp;O)...</source>
        <translation>&amp;Open Project...</translation>
    </message>
    <message>
        <source>打开一个现有工程文档</source>
        <translation>Open an existing project</translation>
    </message>
    <message>
        <source>保存工程(&amp;S)</source>
        <translation>&amp;Save Project</translation>
    </message>
    <message>
        <source>保存当前工程文档</source>
        <translation>Save the current project</translation>
    </message>
    <message>
        <source>工程另存为(&amp;A)...</source>
        <translation>Save Project &amp;As...</translation>
    </message>
    <message>
        <source>用新名称保存当前工程文档</source>
        <translation>Save the current project under a new name</translation>
    </message>
    <message>
        <source>PLC选择(P)...</source>
        <translation>&amp;PLC Selection...</translation>
    </message>
    <message>
        <source>选择PLC协议和通信参数</source>
        <translation>Choose the PLC protocol and the communication parameters</translation>
    </message>
    <message>
        <source>选择通信口(C)...</source>
        <translation>&amp;COM Port...</translation>
    </message>
    <message>
        <source>选择下载用的通信口</source>
        <translation>Choose the port for downloads</translation>
    </message>
    <message>
        <source>下载数据(D)</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>下载画面数据至Tarvex</source>
        <translation>Download the screen data to the panel</translation>
    </message>
    <message>
        <source>导入旧工程</source>
        <translation>Import Old Project</translation>
    </message>
    <message>
        <source>导入一个旧工程文档</source>
        <translation>Import a project of the older format</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出程序；提示保存工程文档</source>
        <translation>Quit the program; asks to save the project</translation>
    </message>
    <message>
        <source>删除部件(&amp;P)</source>
        <translation>&amp;Delete Element</translation>
    </message>
    <message>
        <source>删除选中的部件</source>
        <translation>Delete the selected element</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>剪切选中的部件</source>
        <translation>Cut the selected element</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>复制选中的部件</source>
        <translation>Copy the selected element</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>粘贴部件</source>
        <translation>Paste Element</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>选中当前画面的所有部件</source>
        <translation>Select every element of the current screen</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>创建新画面</source>
        <translation>Create a new screen</translation>
    </message>
    <message>
        <source>复制画面(&amp;C)</source>
        <translation>&amp;Copy Screen</translation>
    </message>
    <message>
        <source>复制当前画面到新画面</source>
        <translation>Copy the current screen to a new screen</translation>
    </message>
    <message>
        <source>删除画面(&amp;D)</source>
        <translation>&amp;Delete Screen</translation>
    </message>
    <message>
        <source>删除当前画面</source>
        <translation>Delete the current screen</translation>
    </message>
    <message>
        <source>设置Tarvex(&amp;S)</source>
        <translation>&amp;Panel Settings...</translation>
    </message>
    <message>
        <source>设置Tarvex初始画面号,口令等</source>
        <translation>Set the panel&apos;s initial screen, password and more</translation>
    </message>
    <message>
        <source>报警列表(&amp;L)</source>
        <translation>Alarm &amp;List...</translation>
    </message>
    <message>
        <source>设置报警列表内容</source>
        <translation>Edit the alarm list</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Indicator light</translation>
    </message>
    <message>
        <source>功能键</source>
        <translation>Function key</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>动态文本</source>
        <translation>Dynamic text</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>棒状图</source>
        <translation>Bar graph</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend graph</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>帮助文档(&amp;P)</source>
        <translation>User &amp;Manual</translation>
    </message>
    <message>
        <source>打开帮助文档</source>
        <translation>Open the user manual</translation>
    </message>
    <message>
        <source>关于我们(&amp;A)...</source>
        <translation>&amp;About Kelvo...</translation>
    </message>
    <message>
        <source>显示程序信息和版本号</source>
        <translation>Show the program information and version</translation>
    </message>
    <message>
        <source>画面属性</source>
        <translation>Screen Properties</translation>
    </message>
    <message>
        <source>修改当前画面属性</source>
        <translation>Edit the current screen&apos;s properties</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>撤销上一步操作</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>重做撤销的操作</source>
        <translation>Redo the undone action</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>选中的部件与主选部件左边对齐</source>
        <translation>Align the selected elements&apos; left edges with the main selection</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>选中的部件与主选部件右边对齐</source>
        <translation>Align the selected elements&apos; right edges with the main selection</translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation>Align Top</translation>
    </message>
    <message>
        <source>选中的部件与主选部件顶端对齐</source>
        <translation>Align the selected elements&apos; top edges with the main selection</translation>
    </message>
    <message>
        <source>底端对齐</source>
        <translation>Align Bottom</translation>
    </message>
    <message>
        <source>选中的部件与主选部件底端对齐</source>
        <translation>Align the selected elements&apos; bottom edges with the main selection</translation>
    </message>
    <message>
        <source>水平等间距</source>
        <translation>Space Evenly Across</translation>
    </message>
    <message>
        <source>三个及以上选中的部件水平方向间距相等</source>
        <translation>Give three or more selected elements equal horizontal spacing</translation>
    </message>
    <message>
        <source>垂直等间距</source>
        <translation>Space Evenly Down</translation>
    </message>
    <message>
        <source>三个及以上选中的部件垂直方向间距相等</source>
        <translation>Give three or more selected elements equal vertical spacing</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>部件(&amp;P)</source>
        <translation>Ele&amp;ments</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Functions</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>方形</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>正逻辑</source>
        <translation>Positive logic</translation>
    </message>
    <message>
        <source>负逻辑</source>
        <translation>Negative logic</translation>
    </message>
    <message>
        <source>原始数据</source>
        <translation>Raw value</translation>
    </message>
    <message>
        <source>工程数据</source>
        <translation>Engineering value</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Indicator light</translation>
    </message>
    <message>
        <source>功能键</source>
        <translation>Function key</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>棒状图</source>
        <translation>Bar graph</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend graph</translation>
    </message>
    <message>
        <source>动态文本</source>
        <translation>Dynamic text</translation>
    </message>
    <message>
        <source>元件</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>‘ESC’键</source>
        <translation>ESC key</translation>
    </message>
    <message>
        <source>‘←’键</source>
        <translation>← key</translation>
    </message>
    <message>
        <source>‘→’键</source>
        <translation>→ key</translation>
    </message>
    <message>
        <source>‘↓’键</source>
        <translation>↓ key</translation>
    </message>
    <message>
        <source>‘↑’键</source>
        <translation>↑ key</translation>
    </message>
    <message>
        <source>‘SET’键</source>
        <translation>SET key</translation>
    </message>
    <message>
        <source>‘ENT’键</source>
        <translation>ENT key</translation>
    </message>
    <message>
        <source>‘ALM’键</source>
        <translation>ALM key</translation>
    </message>
    <message>
        <source>‘0’键</source>
        <translation>0 key</translation>
    </message>
    <message>
        <source>‘1’键</source>
        <translation>1 key</translation>
    </message>
    <message>
        <source>‘2’键</source>
        <translation>2 key</translation>
    </message>
    <message>
        <source>‘3’键</source>
        <translation>3 key</translation>
    </message>
    <message>
        <source>‘4’键</source>
        <translation>4 key</translation>
    </message>
    <message>
        <source>‘5’键</source>
        <translation>5 key</translation>
    </message>
    <message>
        <source>‘6’键</source>
        <translation>6 key</translation>
    </message>
    <message>
        <source>‘7’键</source>
        <translation>7 key</translation>
    </message>
    <message>
        <source>‘8’键</source>
        <translation>8 key</translation>
    </message>
    <message>
        <source>‘9’键</source>
        <translation>9 key</translation>
    </message>
    <message>
        <source>‘+/-’键</source>
        <translation>+/- key</translation>
    </message>
    <message>
        <source>‘CLR’键</source>
        <translation>CLR key</translation>
    </message>
    <message>
        <source>西门子S7-200 系列</source>
        <translation>Siemens S7-200 series</translation>
    </message>
    <message>
        <source>三菱(FX 1S系列)</source>
        <translation>Mitsubishi (FX 1S series)</translation>
    </message>
    <message>
        <source>欧姆龙(CPM/CQM系列)</source>
        <translation>Omron (CPM/CQM series)</translation>
    </message>
    <message>
        <source>松下(FPM/FP1/FP0)</source>
        <translation>Panasonic (FPM/FP1/FP0)</translation>
    </message>
    <message>
        <source>光洋S系列</source>
        <translation>Koyo S series</translation>
    </message>
    <message>
        <source>施耐德(Micro/Neza/Twido)</source>
        <translation>Schneider (Micro/Neza/Twido)</translation>
    </message>
    <message>
        <source>宇电 (AI)</source>
        <translation>Yudian (AI)</translation>
    </message>
    <message>
        <source>永宏(MU/MA)</source>
        <translation>Fatek (MU/MA)</translation>
    </message>
    <message>
        <source>台达 (DVP)</source>
        <translation>Delta (DVP)</translation>
    </message>
    <message>
        <source>自由机型</source>
        <translation>Free protocol</translation>
    </message>
    <message>
        <source>和利时(G3系列)</source>
        <translation>Hollysys (G3 series)</translation>
    </message>
    <message>
        <source>日立(HITACHI)</source>
        <translation>Hitachi</translation>
    </message>
    <message>
        <source>欧姆龙(CP1H)</source>
        <translation>Omron (CP1H)</translation>
    </message>
    <message>
        <source>台安(TP03)</source>
        <translation>TECO (TP03)</translation>
    </message>
    <message>
        <source>德维森V80</source>
        <translation>Devison V80</translation>
    </message>
    <message>
        <source>三菱(FX 2N系列)</source>
        <translation>Mitsubishi (FX 2N series)</translation>
    </message>
    <message>
        <source>三菱(FX 3U系列)</source>
        <translation>Mitsubishi (FX 3U series)</translation>
    </message>
    <message>
        <source>嘉泰</source>
        <translation>Jiatai</translation>
    </message>
    <message>
        <source>QZ一体机128</source>
        <translation>QZ all-in-one 128</translation>
    </message>
    <message>
        <source>QZ一体机192</source>
        <translation>QZ all-in-one 192</translation>
    </message>
    <message>
        <source>7位</source>
        <translation>7 bits</translation>
    </message>
    <message>
        <source>8位</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>1位</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>2位</source>
        <translation>2 bits</translation>
    </message>
    <message>
        <source>无校验</source>
        <translation>None</translation>
    </message>
    <message>
        <source>奇校验</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>偶校验</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>无符号</source>
        <translation>Unsigned</translation>
    </message>
    <message>
        <source>有符号</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>从不</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>After 1 minute</translation>
    </message>
    <message>
        <source>2分钟后</source>
        <translation>After 2 minutes</translation>
    </message>
    <message>
        <source>3分钟后</source>
        <translation>After 3 minutes</translation>
    </message>
    <message>
        <source>5分钟后</source>
        <translation>After 5 minutes</translation>
    </message>
    <message>
        <source>10分钟后</source>
        <translation>After 10 minutes</translation>
    </message>
    <message>
        <source>15分钟后</source>
        <translation>After 15 minutes</translation>
    </message>
    <message>
        <source>20分钟后</source>
        <translation>After 20 minutes</translation>
    </message>
    <message>
        <source>30分钟后</source>
        <translation>After 30 minutes</translation>
    </message>
    <message>
        <source>45分钟后</source>
        <translation>After 45 minutes</translation>
    </message>
    <message>
        <source>1小时后</source>
        <translation>After 1 hour</translation>
    </message>
    <message>
        <source>Kelvo画面设置工具</source>
        <translation>Kelvo Screen Editor</translation>
    </message>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>协议号错误!!!</source>
        <translation>Wrong protocol number!!!</translation>
    </message>
    <message>
        <source>请输入工程名</source>
        <translation>Enter the project name</translation>
    </message>
    <message>
        <source>打开位图出错!!!</source>
        <translation>Error opening the bitmap!!!</translation>
    </message>
    <message>
        <source>打开位图</source>
        <translation>Open Bitmap</translation>
    </message>
    <message>
        <source>寄存器出现错误</source>
        <translation>Register error</translation>
    </message>
    <message>
        <source>排序出错</source>
        <translation>Sorting error</translation>
    </message>
    <message>
        <source>下载画面数据</source>
        <translation>Download Screen Data</translation>
    </message>
    <message>
        <source>画面数据容量超过上限！</source>
        <translation>The screen data exceeds the capacity!</translation>
    </message>
    <message>
        <source>寄存器原始数据上下限输入有误，取消下载吗?</source>
        <translation>A register&apos;s raw input limits are wrong. Cancel the download?</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>此协议不存在!</source>
        <translation>This protocol does not exist!</translation>
    </message>
    <message>
        <source>未知型号.</source>
        <translation>Unknown model.</translation>
    </message>
    <message>
        <source>单字节字符超过128种，无法下载！</source>
        <translation>More than 128 different single-byte characters; cannot download!</translation>
    </message>
    <message>
        <source>画面已存在</source>
        <translation>Screen Exists</translation>
    </message>
    <message>
        <source>复制画面号和当前画面号相同!!!</source>
        <translation>The target screen number is the current screen&apos;s!!!</translation>
    </message>
    <message>
        <source>画面号相同</source>
        <translation>Same Screen Number</translation>
    </message>
    <message>
        <source>删除画面</source>
        <translation>Delete Screen</translation>
    </message>
    <message>
        <source>文件打开错误!</source>
        <translation>Error opening the file!</translation>
    </message>
    <message>
        <source>文件格式非法!</source>
        <translation>Invalid file format!</translation>
    </message>
    <message>
        <source>旧工程导入成功!</source>
        <translation>The old project was imported!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>正在下载画面数据......</source>
        <translation>Downloading the screen data......</translation>
    </message>
    <message>
        <source>准备下载.</source>
        <translation>Preparing the download.</translation>
    </message>
    <message>
        <source>是否取消下载？</source>
        <translation>Cancel the download?</translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation>Download cancelled</translation>
    </message>
    <message>
        <source>执行完毕！</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>通讯命令执行错误！</source>
        <translation>Communication command failed!</translation>
    </message>
    <message>
        <source>通讯命令超时！</source>
        <translation>Communication command timed out!</translation>
    </message>
    <message>
        <source>通讯命令串口没有打开！</source>
        <translation>Communication command: the serial port is not open!</translation>
    </message>
    <message>
        <source>校验密码执行错误！</source>
        <translation>Password check failed!</translation>
    </message>
    <message>
        <source>比较文件失败！</source>
        <translation>File comparison failed!</translation>
    </message>
    <message>
        <source>数据已发送，但面板未确认下载结束！</source>
        <translation>The data was sent, but the panel did not confirm the end of the download!</translation>
    </message>
    <message>
        <source>程序更新完毕！</source>
        <translation>Program update finished!</translation>
    </message>
    <message>
        <source>未知错误！</source>
        <translation>Unknown error!</translation>
    </message>
    <message>
        <source>工程文件字节为空！</source>
        <translation>The project data is empty!</translation>
    </message>
    <message>
        <source>生成机器码文件出错！</source>
        <translation>Error building the download image!</translation>
    </message>
    <message>
        <source>检测到校验和数据出错！原因:结尾数不是03.</source>
        <translation>Checksum error detected! Reason: the end byte is not 03.</translation>
    </message>
    <message>
        <source>没有开始符！</source>
        <translation>No start character!</translation>
    </message>
    <message>
        <source>%1[*] - Kelvo画面设置工具</source>
        <translation>%1[*] - Kelvo Screen Editor</translation>
    </message>
    <message>
        <source>%1 [只读][*] - Kelvo画面设置工具</source>
        <translation>%1 [read-only][*] - Kelvo Screen Editor</translation>
    </message>
    <message>
        <source>是否保存对 %1 的更改?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>%1 已存在, 是否替换?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>文件 %1 在打开后已被其他程序修改。
保存将覆盖那些修改, 是否仍然保存?</source>
        <translation>The file %1 was changed by another program after it was opened.
Saving overwrites those changes. Save anyway?</translation>
    </message>
    <message>
        <source>文件 %1 已被其他程序修改, 是否重新载入?</source>
        <translation>The file %1 was changed by another program. Reload it?</translation>
    </message>
    <message>
        <source>文件 %1 已被其他程序修改, 是否重新载入?
重新载入将丢失未保存的更改。</source>
        <translation>The file %1 was changed by another program. Reload it?
Reloading loses the unsaved changes.</translation>
    </message>
    <message>
        <source>工程 %1 正在被另一个编辑器使用:
%2

是: 以只读方式打开
否: 不打开</source>
        <translation>The project %1 is in use by another editor:
%2

Yes: open it read-only
No: do not open it</translation>
    </message>
    <message>
        <source>工程 %1 正在被另一个编辑器使用:
%2
无法保存到该文件。</source>
        <translation>The project %1 is in use by another editor:
%2
It cannot be saved to that file.</translation>
    </message>
    <message>
        <source>上次运行异常结束，错误报告已保存在 %1</source>
        <translation>The last run ended abnormally; the error report was saved in %1</translation>
    </message>
    <message>
        <source>位图尺寸太大!!!(最大象素范围：%1 X %2)</source>
        <translation>The bitmap is too large!!! (at most %1 X %2 pixels)</translation>
    </message>
    <message>
        <source>请确认文件%1是否存在!</source>
        <translation>Please check that the file %1 exists!</translation>
    </message>
    <message>
        <source>文件%1不存在!</source>
        <translation>The file %1 does not exist!</translation>
    </message>
    <message>
        <source>文件%1出错!!!</source>
        <translation>Error in the file %1!!!</translation>
    </message>
    <message>
        <source>文件%1写入失败!</source>
        <translation>Writing the file %1 failed!</translation>
    </message>
    <message>
        <source>画面%1有元件位置超出屏幕，无法下载！</source>
        <translation>Screen %1 has an element outside the display; cannot download!</translation>
    </message>
    <message>
        <source>画面%1的元件超过255个，无法下载！</source>
        <translation>Screen %1 has more than 255 elements; cannot download!</translation>
    </message>
    <message>
        <source>%1的设置不在本协议的可选范围内(%2)，无法下载！</source>
        <translation>The %1 setting is not one this protocol offers (%2); cannot download!</translation>
    </message>
    <message>
        <source>报警列表的文本超过%1条，无法下载！</source>
        <translation>The alarm list has more than %1 texts; cannot download!</translation>
    </message>
    <message>
        <source>画面%1的第%2个元件(%3，X=%4，Y=%5)的%6无效，无法下载！</source>
        <translation>Element %2 of screen %1 (%3, X=%4, Y=%5): %6 is invalid; cannot download!</translation>
    </message>
    <message>
        <source>键号%1</source>
        <translation>key number %1</translation>
    </message>
    <message>
        <source>无法粘贴部件: %1</source>
        <translation>Cannot paste the element: %1</translation>
    </message>
    <message>
        <source>粘贴的%1的区域“%2”在协议%3中没有，已改用“%4”</source>
        <translation>The pasted %1&apos;s area &quot;%2&quot; does not exist in protocol %3; &quot;%4&quot; is used instead</translation>
    </message>
    <message>
        <source>对应%1</source>
        <translation>Maps to %1</translation>
    </message>
    <message>
        <source>%1号画面已存在</source>
        <translation>Screen %1 already exists</translation>
    </message>
    <message>
        <source>%1号画面已经存在，要替换吗?</source>
        <translation>Screen %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>确实要删除%1号画面吗?</source>
        <translation>Really delete screen %1?</translation>
    </message>
    <message>
        <source>“%1”超出范围 %2~%3，已恢复为 %4</source>
        <translation>&quot;%1&quot; is outside the range %2 to %3; restored to %4</translation>
    </message>
    <message>
        <source>数值不能为空，已恢复为 %1</source>
        <translation>The value cannot be empty; restored to %1</translation>
    </message>
    <message>
        <source>“%1”不是有效的数值，已恢复为 %2</source>
        <translation>&quot;%1&quot; is not a valid number; restored to %2</translation>
    </message>
    <message>
        <source>正在下载数据第%1/%2字节...</source>
        <translation>Downloading byte %1 of %2...</translation>
    </message>
    <message>
        <source>打开串口%1失败，请检查是否占用！</source>
        <translation>Opening the serial port %1 failed; check whether it is in use!</translation>
    </message>
    <message>
        <source>下载完成，共有%1字节！</source>
        <translation>Download complete: %1 bytes!</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>关于 Kelvo</source>
        <translation>About Kelvo</translation>
    </message>
    <message>
        <source>Kelvo 上位机画面设置工具</source>
        <translation>Kelvo screen configuration tool</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm list</translation>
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
        <source>报警列表起始线圈</source>
        <translation>First coil of the alarm list</translation>
    </message>
    <message>
        <source>线圈</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>报警内容</source>
        <translation>Alarm text</translation>
    </message>
    <message>
        <source>虚拟面板</source>
        <translation>Virtual panel</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>选择通信口</source>
        <translation>COM Port</translation>
    </message>
    <message>
        <source>通信口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>选择计算机的通信口用于下载画面数据...</source>
        <translation>Choose the computer&apos;s port for downloading the screen data...</translation>
    </message>
    <message>
        <source>(未连接)</source>
        <translation>(not connected)</translation>
    </message>
    <message>
        <source>复制画面</source>
        <translation>Copy Screen</translation>
    </message>
    <message>
        <source>复制%1号画面到:</source>
        <translation>Copy screen %1 to:</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>取   消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导入旧的工程文件</source>
        <translation>Import Old Project File</translation>
    </message>
    <message>
        <source>正在转换旧的工程数据...........</source>
        <translation>Converting the old project data...........</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>画面号:</source>
        <translation>Screen number:</translation>
    </message>
    <message>
        <source>画面描述:</source>
        <translation>Screen description:</translation>
    </message>
    <message>
        <source>自动变换显示画面,</source>
        <translation>Change the screen shown automatically,</translation>
    </message>
    <message>
        <source>报告当前画面号</source>
        <translation>Report the current screen number</translation>
    </message>
    <message>
        <source>使用时钟模块</source>
        <translation>Use the clock module</translation>
    </message>
    <message>
        <source>设置Tarvex</source>
        <translation>Panel Settings</translation>
    </message>
    <message>
        <source>确   定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tarvex参数</source>
        <translation>Panel parameters</translation>
    </message>
    <message>
        <source>初始画面号:</source>
        <translation>Initial screen:</translation>
    </message>
    <message>
        <source>口令:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>屏幕保护:</source>
        <translation>Screen saver:</translation>
    </message>
    <message>
        <source>关闭背景光</source>
        <translation>Backlight off</translation>
    </message>
    <message>
        <source>显示画面</source>
        <translation>Show screen</translation>
    </message>
    <message>
        <source>Tarvex控制</source>
        <translation>Panel control</translation>
    </message>
    <message>
        <source>控制寄存器号:</source>
        <translation>Control register:</translation>
    </message>
    <message>
        <source>PLC局号:</source>
        <translation>PLC station:</translation>
    </message>
    <message>
        <source>状态控制</source>
        <translation>Status control</translation>
    </message>
    <message>
        <source>对应</source>
        <translation>Maps to</translation>
    </message>
    <message>
        <source>控制蜂鸣器</source>
        <translation>Control the buzzer</translation>
    </message>
    <message>
        <source>PLC选择</source>
        <translation>PLC Selection</translation>
    </message>
    <message>
        <source>PLC厂家及类型:</source>
        <translation>PLC make and type:</translation>
    </message>
    <message>
        <source>显示全部协议</source>
        <translation>Show all protocols</translation>
    </message>
    <message>
        <source>设置通信参数</source>
        <translation>Communication parameters</translation>
    </message>
    <message>
        <source>局号:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>超时:</source>
        <translation>Time-out:</translation>
    </message>
    <message>
        <source>Kelvo 画面数据文件 (*.wsw *.evp)</source>
        <translation>Kelvo project files (*.wsw *.evp)</translation>
    </message>
    <message>
        <source>Kelvo 旧工程数据文件 (*.olp)</source>
        <translation>Kelvo old project files (*.olp)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Kelvo 画面数据文件 (*.wsw)</source>
        <translation>Kelvo project files (*.wsw)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>(未知)</source>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>用户 %1, 主机 %2, 进程 %3 (%4)</source>
        <translation>user %1, host %2, process %3 (%4)</translation>
    </message>
    <message>
        <source>恢复失败: %1</source>
        <translation>Recovery failed: %1</translation>
    </message>
    <message>
        <source>未命名的工程</source>
        <translation>untitled project</translation>
    </message>
    <message>
        <source>发现未保存的工程: %1
上次程序未正常退出, 是否恢复该工程?

是: 恢复
否: 丢弃
取消: 下次启动时再询问</source>
        <translation>Unsaved project found: %1
The editor did not end normally last time. Recover this project?

Yes: recover
No: discard
Cancel: ask again at the next start</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>编译修正</source>
        <translation>Compile Fix-ups</translation>
    </message>
    <message>
        <source>取   消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>电脑按键：Esc = ESC，方向键 = ←→↑↓，F1 = SET，Enter = ENT，F2 = ALM，0–9 = 0–9，+ 或 - = +/-，Backspace 或 Delete = CLR（先点击显示屏）</source>
        <translation>Computer keys: Esc = ESC, arrow keys = ←→↑↓, F1 = SET, Enter = ENT, F2 = ALM, 0–9 = 0–9, + or - = +/-, Backspace or Delete = CLR (click the display first)</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>画面 %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm list</translation>
    </message>
    <message>
        <source>时间/日期</source>
        <translation>Time/date</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Password entry</translation>
    </message>
    <message>
        <source>屏幕保护</source>
        <translation>Screen saver</translation>
    </message>
    <message>
        <source>虚拟面板</source>
        <translation>Virtual panel</translation>
    </message>
    <message>
        <source>检查通过：%1字节，%2个画面</source>
        <translation>Check passed: %1 bytes, %2 screens</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>此画面无法显示</source>
        <translation>This screen cannot be shown</translation>
    </message>
    <message>
        <source>检查失败：%1</source>
        <translation>Check failed: %1</translation>
    </message>
</context>
<context>
    <name>GroupCommands</name>
    <message>
        <source>移动部件</source>
        <translation>Move Element</translation>
    </message>
    <message>
        <source>对齐部件</source>
        <translation>Align Elements</translation>
    </message>
    <message>
        <source>等间距排列</source>
        <translation>Space Evenly</translation>
    </message>
</context>
<context>
    <name>ImportNotes</name>
    <message>
        <source>报警列表</source>
        <translation>Alarm list</translation>
    </message>
    <message>
        <source>画面 %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>画面 %1 %2</source>
        <translation>Screen %1, %2</translation>
    </message>
    <message>
        <source>画面描述由 %1 字节截短为 %2 字节</source>
        <translation>description cut from %1 to %2 bytes</translation>
    </message>
    <message>
        <source>状态 %1 的显示文本由 %2 字节截短为 %3 字节</source>
        <translation>text of state %1 cut from %2 to %3 bytes</translation>
    </message>
    <message>
        <source>第 %1 条报警文本由 %2 字节截短为 %3 字节</source>
        <translation>alarm text %1 cut from %2 to %3 bytes</translation>
    </message>
    <message>
        <source>文字串由 %1 字节截短为 %2 字节</source>
        <translation>text cut from %1 to %2 bytes</translation>
    </message>
    <message>
        <source>键号 %1 已保留, 选择按键之前无法下载</source>
        <translation>key number %1 kept; it cannot be downloaded until a key is chosen</translation>
    </message>
    <message>
        <source>未导入 (%1)</source>
        <translation>not imported (%1)</translation>
    </message>
    <message>
        <source>另有 %1 条未列出</source>
        <translation>%1 more not listed</translation>
    </message>
    <message>
        <source>以下内容未能按原样导入:</source>
        <translation>The following could not be imported as they were:</translation>
    </message>
    <message numerus="yes">
        <source>第 %1 个之后的 %n 个状态未导入</source>
        <translation>
            <numerusform>%n state past the first %1 not imported</numerusform>
            <numerusform>%n states past the first %1 not imported</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>容量 ？ / %1 字节</source>
        <translation>Size ? / %1 bytes</translation>
    </message>
    <message>
        <source>容量 %1 / %2 字节</source>
        <translation>Size %1 / %2 bytes</translation>
    </message>
    <message>
        <source>，超出 %1 字节</source>
        <translation>, %1 bytes over</translation>
    </message>
    <message>
        <source>画面设置工具</source>
        <translation>Screen configuration tool</translation>
    </message>
    <message>
        <source>Kelvo 上位机画面设置工具</source>
        <translation>Kelvo screen configuration tool</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Kelvo画面设置工具</source>
        <translation>Kelvo Screen Editor</translation>
    </message>
    <message>
        <source>界面语言将在下次启动时更改。</source>
        <translation>The interface language changes the next time the editor starts.</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>打开此工程文档</source>
        <translation>Open this project</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>无协议</source>
        <translation>No protocol</translation>
    </message>
    <message>
        <source>找不到帮助文档，请重新安装本软件！</source>
        <translation>The user manual cannot be found. Please reinstall the program!</translation>
    </message>
    <message>
        <source>无法打开帮助文档, 请用PDF阅读器打开:
%1</source>
        <translation>The user manual cannot be opened. Please open it with a PDF reader:
%1</translation>
    </message>
    <message>
        <source>PLC选择</source>
        <translation>PLC Selection</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm list</translation>
    </message>
    <message>
        <source>一次只能打开一个工程，现在打开第一个。</source>
        <translation>Only one project can be open at a time; the first one is opened.</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>适合窗口(&amp;W)</source>
        <translation>Fit to &amp;Window</translation>
    </message>
    <message>
        <source>高对比度(&amp;H)</source>
        <translation>&amp;High Contrast</translation>
    </message>
    <message>
        <source>字符格线(&amp;G)</source>
        <translation>Character &amp;Grid</translation>
    </message>
    <message>
        <source>下一窗格</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>上一窗格</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>缩放比例(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>动态文本  X 188  Y 60  宽 192  高 64</source>
        <translation>Dynamic text  X 188  Y 60  W 192  H 64</translation>
    </message>
    <message>
        <source>%1  X %2  Y %3  宽 %4  高 %5</source>
        <translation>%1  X %2  Y %3  W %4  H %5</translation>
    </message>
    <message>
        <source>缩放 %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>打开文件%1时出错! (%2)</source>
        <translation>Error opening the file %1! (%2)</translation>
    </message>
    <message>
        <source>读取文件%1时出错! (%2)</source>
        <translation>Error reading the file %1! (%2)</translation>
    </message>
    <message>
        <source>%1 是文件夹, 不是文件!</source>
        <translation>%1 is a folder, not a file!</translation>
    </message>
    <message>
        <source>文件%1太大 (超过%2字节), 不是本软件的文件!</source>
        <translation>The file %1 is too large (over %2 bytes); it is not a file of this program!</translation>
    </message>
    <message>
        <source>文件%1是空的 (0字节), 不是本软件的文件!</source>
        <translation>The file %1 is empty (0 bytes); it is not a file of this program!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是有效的文件名!</source>
        <translation>&quot;%1&quot; is not a valid file name!</translation>
    </message>
    <message>
        <source>%1 的符号链接层数过多!</source>
        <translation>%1 has too many levels of symbolic links!</translation>
    </message>
    <message>
        <source>写入文件%1时出错! (%2)</source>
        <translation>Error writing the file %1! (%2)</translation>
    </message>
    <message>
        <source>无法替换%1: 文件是只读的!</source>
        <translation>Cannot replace %1: the file is read-only!</translation>
    </message>
    <message>
        <source>无法替换%1! (%2)</source>
        <translation>Cannot replace %1! (%2)</translation>
    </message>
    <message>
        <source>无法在文件夹%1中创建临时文件! (%2)</source>
        <translation>Cannot create a temporary file in the folder %1! (%2)</translation>
    </message>
    <message>
        <source>无法打开文件夹%1! (%2)</source>
        <translation>Cannot open the folder %1! (%2)</translation>
    </message>
    <message>
        <source>无法创建文件夹%1! (%2)</source>
        <translation>Cannot create the folder %1! (%2)</translation>
    </message>
    <message>
        <source>无法设置文件夹%1中新文件的权限! (%2)</source>
        <translation>Cannot set the permissions of the new file in the folder %1! (%2)</translation>
    </message>
    <message>
        <source>%1: 请确认是否为wsw文件!</source>
        <translation>%1: please check that this is a .wsw file!</translation>
    </message>
    <message>
        <source>%1: 软件版本不匹配!</source>
        <translation>%1: the program version does not match!</translation>
    </message>
    <message>
        <source>%1: 文件格式标记为%2, 软件版本不匹配!</source>
        <translation>%1: the file format mark is %2; the program version does not match!</translation>
    </message>
    <message>
        <source>工程文件%1中没有画面, 无法打开!</source>
        <translation>The project file %1 holds no screen and cannot be opened!</translation>
    </message>
    <message>
        <source>工程文件%1已损坏或不完整, 无法读取!</source>
        <translation>The project file %1 is damaged or incomplete and cannot be read!</translation>
    </message>
    <message>
        <source>无法粘贴部件: 剪贴板中的数据超过%1字节!</source>
        <translation>Cannot paste the element: the clipboard holds more than %1 bytes!</translation>
    </message>
    <message>
        <source>无法粘贴部件: 剪贴板中没有本软件的部件!</source>
        <translation>Cannot paste the element: the clipboard holds no element of this program!</translation>
    </message>
    <message>
        <source>无法粘贴部件: 剪贴板中的部件数据已损坏 (复制自协议%1的工程)!</source>
        <translation>Cannot paste the element: the element data on the clipboard is damaged (copied from a project of protocol %1)!</translation>
    </message>
    <message>
        <source>无法粘贴部件: 部件大小%1 x %2点, 超过屏幕的%3 x %4点!</source>
        <translation>Cannot paste the element: its size of %1 x %2 dots exceeds the display&apos;s %3 x %4 dots!</translation>
    </message>
    <message>
        <source>%1: 文件格式非法!</source>
        <translation>%1: invalid file format!</translation>
    </message>
    <message>
        <source>%1 就是旧工程文件本身, 新工程需要另一个文件名!</source>
        <translation>%1 is the old project file itself; the new project needs another file name!</translation>
    </message>
    <message>
        <source>恢复文件%1已损坏!</source>
        <translation>The recovery file %1 is damaged!</translation>
    </message>
    <message>
        <source>下载数据已损坏!</source>
        <translation>The download data is damaged!</translation>
    </message>
    <message>
        <source>数据已损坏!</source>
        <translation>The data is damaged!</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>只读文件系统</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>是文件夹</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>the file exists</translation>
    </message>
    <message>
        <source>输入/输出错误</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>文件正被使用</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>符号链接层数过多</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>系统错误 %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>删除部件</source>
        <translation>Delete Element</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>已选 %1 个部件</source>
        <translation>%1 elements selected</translation>
    </message>
    <message>
        <source>文件%1出错!!! (文件是空的, 没有记录数)</source>
        <translation>Error in the file %1!!! (the file is empty, it has no record count)</translation>
    </message>
    <message>
        <source>文件%1出错!!! (声明%2条记录, 但只有%3字节)</source>
        <translation>Error in the file %1!!! (it declares %2 records but holds only %3 bytes)</translation>
    </message>
    <message>
        <source>设置文件%1有%2字节, 最多应为2字节!</source>
        <translation>The settings file %1 has %2 bytes; it should have at most 2!</translation>
    </message>
    <message>
        <source>文件%1含有空字节, 不是文本文件!</source>
        <translation>The file %1 contains null bytes; it is not a text file!</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>有符号数</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>满额度值:</source>
        <translation>Full scale:</translation>
    </message>
    <message>
        <source>零额度值:</source>
        <translation>Zero scale:</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>数据采集:</source>
        <translation>Samples:</translation>
    </message>
    <message>
        <source>点</source>
        <translation>points</translation>
    </message>
    <message>
        <source>采样间隔:</source>
        <translation>Sample interval:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>趋势图属性</source>
        <translation>Trend Graph Properties</translation>
    </message>
    <message>
        <source>棒状图属性</source>
        <translation>Bar Graph Properties</translation>
    </message>
    <message>
        <source>动态文本属性</source>
        <translation>Dynamic Text Properties</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Display texts</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>特性</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>倍角</source>
        <translation>Double size</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>线圈</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>设定为ON</source>
        <translation>Set ON</translation>
    </message>
    <message>
        <source>设定为OFF</source>
        <translation>Set OFF</translation>
    </message>
    <message>
        <source>取反</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>瞬时ON</source>
        <translation>Momentary ON</translation>
    </message>
    <message>
        <source>参数:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm list</translation>
    </message>
    <message>
        <source>时间/日期</source>
        <translation>Time/date</translation>
    </message>
    <message>
        <source>跳转至:</source>
        <translation>Jump to:</translation>
    </message>
    <message>
        <source>功能键属性</source>
        <translation>Function Key Properties</translation>
    </message>
    <message>
        <source>键:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>手形</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>隐形</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>设定线圈</source>
        <translation>Set coil</translation>
    </message>
    <message>
        <source>画面跳转</source>
        <translation>Screen jump</translation>
    </message>
    <message>
        <source>设定寄存器</source>
        <translation>Set register</translation>
    </message>
    <message>
        <source>指示灯属性</source>
        <translation>Indicator Light Properties</translation>
    </message>
    <message>
        <source>种类:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>逻辑:</source>
        <translation>Logic:</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Picture Properties</translation>
    </message>
    <message>
        <source>寄存器属性</source>
        <translation>Register Properties</translation>
    </message>
    <message>
        <source>位数:</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>小数位:</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>设  定</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>加  密</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>上下限</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>输入上限:</source>
        <translation>Input maximum:</translation>
    </message>
    <message>
        <source>输入下限:</source>
        <translation>Input minimum:</translation>
    </message>
    <message>
        <source>工程量上限:</source>
        <translation>Eng. maximum:</translation>
    </message>
    <message>
        <source>工程量下限:</source>
        <translation>Eng. minimum:</translation>
    </message>
    <message>
        <source>画面属性</source>
        <translation>Screen Properties</translation>
    </message>
    <message>
        <source>画面描述:</source>
        <translation>Screen description:</translation>
    </message>
    <message>
        <source>按向上键至画面:</source>
        <translation>Up key to screen:</translation>
    </message>
    <message>
        <source>按向下键至画面:</source>
        <translation>Down key to screen:</translation>
    </message>
    <message>
        <source>%1号画面</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Text Properties</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文字串:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>GBK 字符集中没有这个字符，未输入</source>
        <translation>This character is not in the GBK character set and was not entered</translation>
    </message>
</context>
<context>
    <name>StandardButtons</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>全部保存</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>全部是(&amp;A)</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>全部否(&amp;O)</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>局号:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>子类型:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>寄存器个数:</source>
        <translation>Registers:</translation>
    </message>
    <message>
        <source>偏移:</source>
        <translation>Bit offset:</translation>
    </message>
</context>
</TS>
