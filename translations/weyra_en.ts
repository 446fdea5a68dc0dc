<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>关于Korvel三色围棋Weyra</source>
        <translation>About Korvel Three-Colour Go Weyra</translation>
    </message>
    <message>
        <source>Korvel三色围棋Weyra%1版</source>
        <translation>Korvel Three-Colour Go Weyra, version %1</translation>
    </message>
    <message>
        <source>版本 %1
%2
按 GNU GPL 第 3 版或更新版本发布，
不提供任何担保。</source>
        <translation>Version %1
%2
Released under the GNU GPL, version 3 or later,
without any warranty.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>剪贴板中没有SGF棋谱。</source>
        <translation>The clipboard holds no SGF game record.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>新建(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>打开一个现有文档</source>
        <translation>Open an existing game</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>导入SGF文件(&amp;W)...</source>
        <translation>Import SG&amp;F File...</translation>
    </message>
    <message>
        <source>导入SGF棋谱文件</source>
        <translation>Import an SGF game record</translation>
    </message>
    <message>
        <source>导入sgf文件</source>
        <translation>Import SGF file</translation>
    </message>
    <message>
        <source>保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>Save the game</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>用新名称保存活动文档</source>
        <translation>Save the game under a new name</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>另存为SGF文件(&amp;F)...</source>
        <translation>Save as SGF &amp;File...</translation>
    </message>
    <message>
        <source>将棋谱保存为SGF格式</source>
        <translation>Save the game record in SGF format</translation>
    </message>
    <message>
        <source>另存为SGF文件</source>
        <translation>Save as SGF File</translation>
    </message>
    <message>
        <source>导出图片(&amp;I)...</source>
        <translation>Export &amp;Picture...</translation>
    </message>
    <message>
        <source>把当前显示的棋盘保存为 PNG 或 SVG 图片</source>
        <translation>Save the board as shown as a PNG or SVG picture</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>棋局信息(&amp;G)...</source>
        <translation>&amp;Game Information...</translation>
    </message>
    <message>
        <source>查看和编辑对局双方、贴目、结果、日期、赛事和评论</source>
        <translation>View and edit the players, komi, result, date, event and comments</translation>
    </message>
    <message>
        <source>棋局信息</source>
        <translation>Game Information</translation>
    </message>
    <message>
        <source>打印(&amp;P)...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation>Print the board</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>显示整页</source>
        <translation>Show the whole page</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>改变打印机及打印选项</source>
        <translation>Change the printer and the printing options</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>打开该文档</source>
        <translation>Open this file</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation>Quit the program; asks to save the game</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>撤消(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>撤消最后一步操作</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)	Ctrl+Shift+Z</source>
        <translation>&amp;Redo	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>重做撤消的操作</source>
        <translation>Redo the change undone</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>复制(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>将棋谱（SGF）和棋盘图片复制到剪贴板</source>
        <translation>Copy the game record (SGF) and a picture of the board to the clipboard</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>将剪贴板中的SGF棋谱作为新棋局打开</source>
        <translation>Open the SGF record on the clipboard as a new game</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>虚着Pass(&amp;P)	Ctrl+Shift+P</source>
        <translation>&amp;Pass	Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Pass 1手/虚着1手</source>
        <translation>Pass one move</translation>
    </message>
    <message>
        <source>虚着Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>扔虚弹(&amp;D)	Ctrl+D</source>
        <translation>Throw a &amp;Dud Bomb	Ctrl+D</translation>
    </message>
    <message>
        <source>扔虚弹</source>
        <translation>Throw a dud bomb</translation>
    </message>
    <message>
        <source>清空全部黑白星(&amp;Q)</source>
        <translation>Clear All &amp;Stars</translation>
    </message>
    <message>
        <source>清空全部花棋串所加黑白星</source>
        <translation>Clear every black and white star set on flower strings</translation>
    </message>
    <message>
        <source>清空全部黑白星</source>
        <translation>Clear all stars</translation>
    </message>
    <message>
        <source>数子(&amp;C)</source>
        <translation>&amp;Count</translation>
    </message>
    <message>
        <source>数出双方的子数和结果：点击棋串标记死子</source>
        <translation>Count both sides&apos; points and the result: click a string to mark it dead</translation>
    </message>
    <message>
        <source>数子</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>花子条件变黑白(&amp;B)</source>
        <translation>Flowers Turn &amp;Black or White by Condition</translation>
    </message>
    <message>
        <source>花子条件变黑白</source>
        <translation>Flowers turn black or white by condition</translation>
    </message>
    <message>
        <source>后退一手(&amp;B)	Ctrl+B</source>
        <translation>&amp;Back One Move	Ctrl+B</translation>
    </message>
    <message>
        <source>后退一手</source>
        <translation>Back one move</translation>
    </message>
    <message>
        <source>后退1手</source>
        <translation>Back 1 move</translation>
    </message>
    <message>
        <source>前进一手(&amp;F)	Ctrl+F</source>
        <translation>&amp;Forward One Move	Ctrl+F</translation>
    </message>
    <message>
        <source>前进一手</source>
        <translation>Forward one move</translation>
    </message>
    <message>
        <source>前进1手</source>
        <translation>Forward 1 move</translation>
    </message>
    <message>
        <source>后退十手</source>
        <translation>Back Ten Moves</translation>
    </message>
    <message>
        <source>后退10手</source>
        <translation>Back 10 moves</translation>
    </message>
    <message>
        <source>前进十手</source>
        <translation>Forward Ten Moves</translation>
    </message>
    <message>
        <source>前进10手</source>
        <translation>Forward 10 moves</translation>
    </message>
    <message>
        <source>后退到开局(&amp;S)</source>
        <translation>Go to the &amp;Start</translation>
    </message>
    <message>
        <source>到棋谱还没有落子的开始</source>
        <translation>Go to the start of the record, before the first move</translation>
    </message>
    <message>
        <source>到开局</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>前进到终局(&amp;E)</source>
        <translation>Go to the &amp;End</translation>
    </message>
    <message>
        <source>前进到棋谱的最后一手</source>
        <translation>Go to the last move of the record</translation>
    </message>
    <message>
        <source>到终局</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>切换人人和人机对弈模式</source>
        <translation>Switch between Human–Human and Human–Computer Play</translation>
    </message>
    <message>
        <source>电脑走棋(&amp;M)	Ctrl+E</source>
        <translation>Computer &amp;Moves	Ctrl+E</translation>
    </message>
    <message>
        <source>轮到电脑一方时让电脑走棋</source>
        <translation>Let the computer move when it is the computer&apos;s turn</translation>
    </message>
    <message>
        <source>电脑走棋</source>
        <translation>Computer moves</translation>
    </message>
    <message>
        <source>提示(&amp;H)	Ctrl+H</source>
        <translation>&amp;Hint	Ctrl+H</translation>
    </message>
    <message>
        <source>让电脑引擎为轮到的一方找出最好的可下之点，在棋盘上标出；不落子</source>
        <translation>Let the engine find the best permitted point for the side to move and mark it on the board; no stone is played</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>停止电脑思考(&amp;T)	Ctrl+T</source>
        <translation>S&amp;top the Computer Thinking	Ctrl+T</translation>
    </message>
    <message>
        <source>停止正在思考的电脑引擎，重新启动它；棋局不变</source>
        <translation>Stop the thinking engine and start it again; the game stays as it is</translation>
    </message>
    <message>
        <source>停止电脑思考</source>
        <translation>Stop the computer thinking</translation>
    </message>
    <message>
        <source>引擎设置(&amp;G)...</source>
        <translation>En&amp;gine Settings...</translation>
    </message>
    <message>
        <source>选择电脑引擎的命令行和 GNU Go 的棋力，并检查引擎能否使用</source>
        <translation>Choose the engine&apos;s command line and GNU Go&apos;s strength, and check that the engine works</translation>
    </message>
    <message>
        <source>引擎设置</source>
        <translation>Engine Settings</translation>
    </message>
    <message>
        <source>切换显示全息和底层棋局</source>
        <translation>Switch between the Holographic and the Bottom-Layer Position</translation>
    </message>
    <message>
        <source>切换自动和手动提吃棋串</source>
        <translation>Switch between Automatic and Manual Captures</translation>
    </message>
    <message>
        <source>切换自动和手动加删黑白星</source>
        <translation>Switch between Automatic and Manual Stars</translation>
    </message>
    <message>
        <source>切换为19路棋盘</source>
        <translation>19 × 19 Board</translation>
    </message>
    <message>
        <source>切换为13路棋盘</source>
        <translation>13 × 13 Board</translation>
    </message>
    <message>
        <source>切换为9路棋盘</source>
        <translation>9 × 9 Board</translation>
    </message>
    <message>
        <source>禁手提示：对话框</source>
        <translation>Forbidden Moves: in a Box</translation>
    </message>
    <message>
        <source>落子被拒绝时用对话框说明原因</source>
        <translation>When a move is refused, a box tells why</translation>
    </message>
    <message>
        <source>禁手提示：状态栏</source>
        <translation>Forbidden Moves: in the Status Bar</translation>
    </message>
    <message>
        <source>落子被拒绝时在状态栏说明原因，并在该点闪现红框</source>
        <translation>When a move is refused, the status bar tells why and a red frame flashes on the point</translation>
    </message>
    <message>
        <source>切换显示全息棋局花子图案</source>
        <translation>Switch the Flower Pattern of the Holographic Position</translation>
    </message>
    <message>
        <source>不显示手数(&amp;O)</source>
        <translation>N&amp;o Move Numbers</translation>
    </message>
    <message>
        <source>不显示手数</source>
        <translation>No move numbers</translation>
    </message>
    <message>
        <source>显示最后1手手数(&amp;A)</source>
        <translation>Number the L&amp;ast Move</translation>
    </message>
    <message>
        <source>显示最后1手手数</source>
        <translation>Number the last move</translation>
    </message>
    <message>
        <source>显示最后10手手数(&amp;J)</source>
        <translation>Number the Last &amp;Ten Moves</translation>
    </message>
    <message>
        <source>显示最后10手手数</source>
        <translation>Number the last ten moves</translation>
    </message>
    <message>
        <source>显示全部手数(&amp;N)</source>
        <translation>Number &amp;All Moves</translation>
    </message>
    <message>
        <source>显示全部手数</source>
        <translation>Number all moves</translation>
    </message>
    <message>
        <source>坐标：本程序记法(&amp;W)</source>
        <translation>Coordinates: &amp;Weyra&apos;s Own</translation>
    </message>
    <message>
        <source>棋盘和状态行用本程序以中心为准的记法标注坐标</source>
        <translation>Label the board and the status line in this program&apos;s notation, counted from the centre</translation>
    </message>
    <message>
        <source>本程序坐标</source>
        <translation>Weyra coordinates</translation>
    </message>
    <message>
        <source>坐标：A–T 和 1–19(&amp;G)</source>
        <translation>Coordinates: A–T and 1–19 (&amp;GTP)</translation>
    </message>
    <message>
        <source>棋盘和状态行用 GTP 和其他围棋程序的坐标：列 A–T（没有 I），行从下往上 1–19</source>
        <translation>Label the board and the status line as GTP and other Go programs do: columns A–T (no I), rows 1–19 from the bottom</translation>
    </message>
    <message>
        <source>GTP 坐标</source>
        <translation>GTP coordinates</translation>
    </message>
    <message>
        <source>引擎通信记录(&amp;L)</source>
        <translation>Engine &amp;Log</translation>
    </message>
    <message>
        <source>显示与电脑引擎之间的全部命令和回答</source>
        <translation>Show every command sent to the engine and its answers</translation>
    </message>
    <message>
        <source>引擎通信记录</source>
        <translation>Engine Log</translation>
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
        <source>显隐工具栏</source>
        <translation>Toolbar</translation>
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
        <source>显隐状态栏</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Weyra软件帮助文档(&amp;H)...</source>
        <translation>Weyra &amp;Help...</translation>
    </message>
    <message>
        <source>关于Korvel三色围棋Weyra(&amp;A)...</source>
        <translation>&amp;About Korvel Three-Colour Go Weyra...</translation>
    </message>
    <message>
        <source>显示程序信息，版本号和版权</source>
        <translation>Show the program&apos;s information, version and copyright</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>定义鼠标右键点击手动删除棋串</source>
        <translation>Right click removes a string by hand</translation>
    </message>
    <message>
        <source>定义鼠标右键点击花棋串加黑星</source>
        <translation>Right click on a flower string adds a black star</translation>
    </message>
    <message>
        <source>定义鼠标右键点击花棋串加白星</source>
        <translation>Right click on a flower string adds a white star</translation>
    </message>
    <message>
        <source>定义鼠标右键点击花棋串删除其黑白星</source>
        <translation>Right click on a flower string removes its stars</translation>
    </message>
    <message>
        <source>定义鼠标右键点击手动删除单个棋子</source>
        <translation>Right click removes a single stone by hand</translation>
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
        <source>功能(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>打谱(&amp;D)</source>
        <translation>&amp;Replay</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Korvel三色围棋Weyra%1  …… Korvel围棋Sarketon打谱及人机对弈软件 ……</source>
        <translation>Korvel Three-Colour Go Weyra %1  …… Korvel Go Sarketon: replay and play against the computer ……</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>引擎思考中…</source>
        <translation>The engine is thinking…</translation>
    </message>
    <message>
        <source>语言：中文</source>
        <translation>Language: Chinese</translation>
    </message>
    <message>
        <source>下次启动起用中文显示</source>
        <translation>Show the program in Chinese from the next start on</translation>
    </message>
    <message>
        <source>语言：English</source>
        <translation>Language: English</translation>
    </message>
    <message>
        <source>下次启动起用英文显示</source>
        <translation>Show the program in English from the next start on</translation>
    </message>
    <message>
        <source>语言：跟随系统</source>
        <translation>Language: the System&apos;s</translation>
    </message>
    <message>
        <source>下次启动起按系统的语言显示：中文系统用中文，其他用英文</source>
        <translation>From the next start on, follow the system&apos;s language: Chinese on a Chinese system, English on any other</translation>
    </message>
</context>
<context>
    <name>CountPanel</name>
    <message>
        <source>数子</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>点击棋串，标记为死子或取消标记。</source>
        <translation>Click a string to mark it dead, or to take the mark off.</translation>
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
        <source>黑方：%1 子
白方：%2 子
贴目：%3
结果：%4</source>
        <translation>Black&apos;s points: %1
White&apos;s points: %2
Komi: %3
Result: %4</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>引擎设置</source>
        <translation>Engine Settings</translation>
    </message>
    <message>
        <source>执黑（电脑执白）</source>
        <translation>play Black (the computer White)</translation>
    </message>
    <message>
        <source>执白（电脑执黑）</source>
        <translation>play White (the computer Black)</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>引擎命令行（空：GNU Go）：</source>
        <translation>Engine command line (empty: GNU Go):</translation>
    </message>
    <message>
        <source>GNU Go 棋力（--level，1 最快，10 最强）：</source>
        <translation>GNU Go&apos;s strength (--level, 1 fastest, 10 strongest):</translation>
    </message>
    <message>
        <source>人机对弈时我：</source>
        <translation>Against the computer I:</translation>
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
        <source>本次运行的引擎由命令行选项 --engine 或环境变量 WEYRA_GTP_ENGINE 指定；这里的选择保存下来，从下次运行起使用。</source>
        <translation>This run&apos;s engine was given by the option --engine or the environment variable WEYRA_GTP_ENGINE; the choice made here is kept and used from the next run on.</translation>
    </message>
    <message>
        <source>正在检查…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>可以使用：%1 %2</source>
        <translation>Works: %1 %2</translation>
    </message>
    <message>
        <source>不能使用：%1</source>
        <translation>Does not work: %1</translation>
    </message>
</context>
<context>
    <name>ExportPicture</name>
    <message>
        <source>PNG 图片 (*.png);;SVG 图片 (*.svg)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>图片宽度（像素，高度按比例）：</source>
        <translation>Picture width (pixels; the height follows):</translation>
    </message>
    <message>
        <source>无法写入图片文件 %1</source>
        <translation>Cannot write the picture file %1</translation>
    </message>
</context>
<context>
    <name>GameInfo</name>
    <message>
        <source>黑 %1 对 白 %2</source>
        <translation>Black %1 vs White %2</translation>
    </message>
    <message>
        <source>棋局信息</source>
        <translation>Game Information</translation>
    </message>
    <message>
        <source>黑方(&amp;B)：</source>
        <translation>&amp;Black:</translation>
    </message>
    <message>
        <source>黑方段位：</source>
        <translation>Black&apos;s rank:</translation>
    </message>
    <message>
        <source>白方(&amp;W)：</source>
        <translation>&amp;White:</translation>
    </message>
    <message>
        <source>白方段位：</source>
        <translation>White&apos;s rank:</translation>
    </message>
    <message>
        <source>结果(&amp;R)：</source>
        <translation>&amp;Result:</translation>
    </message>
    <message>
        <source>日期(&amp;D)：</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>赛事(&amp;E)：</source>
        <translation>&amp;Event:</translation>
    </message>
    <message>
        <source>棋局名称(&amp;N)：</source>
        <translation>Game &amp;name:</translation>
    </message>
    <message>
        <source>贴目(&amp;K)：</source>
        <translation>&amp;Komi:</translation>
    </message>
    <message>
        <source>评论(&amp;C)：</source>
        <translation>&amp;Comment:</translation>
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
        <source>贴目应是一个数，例如 7.5、6.5 或 0。</source>
        <translation>Komi must be a number, for example 7.5, 6.5 or 0.</translation>
    </message>
</context>
<context>
    <name>GtpLog</name>
    <message>
        <source>引擎通信记录</source>
        <translation>Engine Log</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Weyra软件帮助文档</source>
        <translation>Weyra Help</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Qipu Files(*.wyr);;所有文件 (*.*)</source>
        <translation>Weyra records (*.wyr);;All files (*.*)</translation>
    </message>
    <message>
        <source>棋谱文件 (*.wyr *.sgf *.mgt);;Qipu Files(*.wyr);;SGF (*.sgf *.mgt);;所有文件 (*.*)</source>
        <translation>Game records (*.wyr *.sgf *.mgt);;Weyra records (*.wyr);;SGF (*.sgf *.mgt);;All files (*.*)</translation>
    </message>
    <message>
        <source>找不到文件 %1，已将它从最近文件中删去。</source>
        <translation>Cannot find the file %1; it has been taken off the recent files.</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>人机对弈（电脑执白）</source>
        <translation>Human–computer (computer White)</translation>
    </message>
    <message>
        <source>贴目 -10.5  让9子</source>
        <translation>Komi -10.5  Handicap 9</translation>
    </message>
    <message>
        <source>花子</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>滚动</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>人人对弈</source>
        <translation>Human–human</translation>
    </message>
    <message>
        <source>人机对弈（电脑执黑）</source>
        <translation>Human–computer (computer Black)</translation>
    </message>
    <message>
        <source>贴目 %1</source>
        <translation>Komi %1</translation>
    </message>
    <message>
        <source>  让%1子</source>
        <translation>  Handicap %1</translation>
    </message>
    <message>
        <source>黑方</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白方</source>
        <translation>White</translation>
    </message>
    <message>
        <source>将改动保存到 %1？</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>新的语言从下次启动起生效。</source>
        <translation>The new language takes effect at the next start of the program.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>棋谱文件（.wyr）只保存着法和棋盘大小，不保存对局信息和评论；要保留它们，请另存为SGF文件。</source>
        <translation>A record file (.wyr) keeps only the moves and the board size, not the game information and the comments; to keep them, save as an SGF file as well.</translation>
    </message>
    <message>
        <source>%1 不是普通文件。</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 所在的文件夹不存在。</source>
        <translation>The folder of %1 does not exist.</translation>
    </message>
    <message>
        <source>没有找到 %1。</source>
        <translation>%1 was not found.</translation>
    </message>
    <message>
        <source>对 %1 的存取被拒绝。</source>
        <translation>Access to %1 was denied.</translation>
    </message>
    <message>
        <source>磁盘空间不足，无法写入 %1。</source>
        <translation>Not enough disk space to write %1.</translation>
    </message>
    <message>
        <source>%1 是一个文件夹，不是文件。</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>%1 的符号链接层数过多，可能形成了循环。</source>
        <translation>%1 has too many levels of symbolic links; they may form a loop.</translation>
    </message>
    <message>
        <source>文件名太长：%1</source>
        <translation>The file name is too long: %1</translation>
    </message>
    <message>
        <source>访问 %1 时发生意外错误。</source>
        <translation>An unexpected error occurred while accessing %1.</translation>
    </message>
    <message>
        <source>%1 太大（超过 %2 MB），不能作为棋谱读入。</source>
        <translation>%1 is too large (over %2 MB) to be read as a game record.</translation>
    </message>
    <message>
        <source>%1 不是SGF棋谱文件。</source>
        <translation>%1 is not an SGF game record.</translation>
    </message>
    <message>
        <source>SGF文件 %1 不完整，棋谱没有结束。</source>
        <translation>The SGF file %1 is incomplete: the record does not end.</translation>
    </message>
    <message>
        <source>SGF文件 %1 已损坏：第 %2 字节不符合SGF格式。</source>
        <translation>The SGF file %1 is damaged: byte %2 does not follow the SGF format.</translation>
    </message>
    <message>
        <source>SGF文件 %1 第 %2 手的落子位置“%3”无法识别。</source>
        <translation>The SGF file %1: the point “%3” of move %2 is not understood.</translation>
    </message>
    <message>
        <source>SGF文件 %1 中摆放棋子的位置“%2”无法识别。</source>
        <translation>The SGF file %1: the point “%2” of a placed stone is not understood.</translation>
    </message>
    <message>
        <source>SGF文件 %1 用AE从棋盘上拿走棋子，本程序的棋谱无法表示，不能导入。</source>
        <translation>The SGF file %1 takes stones off the board with AE, which this program&apos;s records cannot hold; it cannot be imported.</translation>
    </message>
    <message>
        <source>SGF文件 %1 的棋盘大小“%2”不受支持：只能导入19路、13路和9路的棋谱。</source>
        <translation>The SGF file %1 has the board size “%2”, which is not supported: only 19 × 19, 13 × 13 and 9 × 9 records can be imported.</translation>
    </message>
    <message>
        <source>SGF文件 %1 含有 %2 局棋，只导入了第一局。</source>
        <translation>The SGF file %1 holds %2 games; only the first was imported.</translation>
    </message>
    <message>
        <source>引擎“%1”在规定时间（%2 秒）内没有应答。</source>
        <translation>The engine “%1” did not answer within its time (%2 s).</translation>
    </message>
    <message>
        <source>无法启动“%1”</source>
        <translation>Cannot start “%1”</translation>
    </message>
    <message>
        <source>“%1”在 %2 秒内没有回答 %3 命令</source>
        <translation>“%1” did not answer the command %3 within %2 s</translation>
    </message>
    <message>
        <source>“%1”没有回答 %2 命令就退出了，它不像 GTP 模式的引擎</source>
        <translation>“%1” exited without answering the command %2; it does not look like an engine in GTP mode</translation>
    </message>
    <message>
        <source>“%1”拒绝了 %2 命令：%3</source>
        <translation>“%1” refused the command %2: %3</translation>
    </message>
    <message>
        <source>禁手!有棋子!</source>
        <translation>Forbidden! A stone is already there!</translation>
    </message>
    <message>
        <source>禁手!自提!</source>
        <translation>Forbidden! Suicide!</translation>
    </message>
    <message>
        <source>禁手!打劫!</source>
        <translation>Forbidden! Ko!</translation>
    </message>
    <message>
        <source>花子禁手!紧气式提吃!</source>
        <translation>Forbidden flower! It would capture by filling the last liberty!</translation>
    </message>
    <message>
        <source>花子禁手!变属性式提吃!</source>
        <translation>Forbidden flower! It would capture by changing a flower&apos;s colour!</translation>
    </message>
    <message>
        <source>花子禁手!彼方一气眼!</source>
        <translation>Forbidden flower! The opponent&apos;s one-liberty eye!</translation>
    </message>
    <message>
        <source>花子禁手!彼方虎口!</source>
        <translation>Forbidden flower! The opponent&apos;s tiger&apos;s mouth!</translation>
    </message>
    <message>
        <source>无点可下，PASS一手!</source>
        <translation>No point to play: the computer passes!</translation>
    </message>
    <message>
        <source>读管道消息为空!</source>
        <translation>The engine&apos;s answer was empty!</translation>
    </message>
    <message>
        <source>加载程序gnogo失败!</source>
        <translation>Could not start GNU Go!</translation>
    </message>
    <message>
        <source>在 Debian 上可以用 sudo apt install gnugo 安装 GNU Go，或在“设置 → 引擎设置…”中选择另一个引擎。</source>
        <translation>On Debian, sudo apt install gnugo installs GNU Go; or choose another engine in “Settings → Engine Settings…”.</translation>
    </message>
    <message>
        <source>写管道消息失败!</source>
        <translation>Writing to the engine failed!</translation>
    </message>
    <message>
        <source>读取管道消息失败!</source>
        <translation>Reading from the engine failed!</translation>
    </message>
    <message>
        <source>现在轮到白方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。</source>
        <translation>White (the computer) is to move now: let it move with “Computer Moves” in the Settings menu.</translation>
    </message>
    <message>
        <source>现在轮到黑方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。</source>
        <translation>Black (the computer) is to move now: let it move with “Computer Moves” in the Settings menu.</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>非预期的文件格式。</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>没有给出文件名。</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>剪贴板中的文字</source>
        <translation>the clipboard&apos;s text</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>恢复(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>放弃(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>新建棋局</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>%1路</source>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>不让子</source>
        <translation>No handicap</translation>
    </message>
    <message>
        <source>让%1子</source>
        <translation>%1 stones</translation>
    </message>
    <message>
        <source>棋盘：</source>
        <translation>Board:</translation>
    </message>
    <message>
        <source>让子：</source>
        <translation>Handicap:</translation>
    </message>
    <message>
        <source>贴目（黑贴给白）：</source>
        <translation>Komi (Black gives White):</translation>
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
        <source>贴目必须是十进制数，例如 7.5、0.5 或 -3。</source>
        <translation>Komi must be a decimal number, for example 7.5, 0.5 or -3.</translation>
    </message>
</context>
<context>
    <name>PlayView</name>
    <message>
        <source>提示：电脑认为这一手应当虚着（Pass）。</source>
        <translation>Hint: the computer thinks this move should be a pass.</translation>
    </message>
    <message>
        <source>正在计算棋谱局面…</source>
        <translation>Computing the record&apos;s position…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>上次运行没有正常结束。%1 自动保存的棋局“%2”（%3 手）可以恢复。</source>
        <translation>The last run did not end normally. The game “%2” (%3 moves), saved automatically at %1, can be restored.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>黑</source>
        <translation>B</translation>
    </message>
    <message>
        <source>白</source>
        <translation>W</translation>
    </message>
    <message>
        <source>花</source>
        <translation>F</translation>
    </message>
    <message>
        <source>全局手动提吃</source>
        <translation>Manual captures</translation>
    </message>
    <message>
        <source>手动加删黑白星</source>
        <translation>Manual stars</translation>
    </message>
</context>
</TS>
