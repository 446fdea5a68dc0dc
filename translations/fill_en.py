#!/usr/bin/env python3
# Writes the English translations below into weyra_en.ts after lupdate has brought its source
# texts up to date: translations/fill_en.py translations/weyra_en.ts
import sys
import xml.etree.ElementTree as ET

EN = {
    # About box, clipboard
    "关于Korvel三色围棋Weyra": "About Korvel Three-Colour Go Weyra",
    "Korvel三色围棋Weyra3.0版": "Korvel Three-Colour Go Weyra, version 3.0",
    "确定": "OK",
    "取消": "Cancel",
    "剪贴板中没有SGF棋谱。": "The clipboard holds no SGF game record.",
    # Commands: menu texts, prompts, tooltips
    "新建(&N)\tCtrl+N": "&New\tCtrl+N",
    "建立新文档": "Start a new game",
    "新建": "New",
    "打开(&O)...\tCtrl+O": "&Open...\tCtrl+O",
    "打开一个现有文档": "Open an existing game",
    "打开": "Open",
    "导入SGF文件(&W)...": "Import SG&F File...",
    "导入SGF棋谱文件": "Import an SGF game record",
    "导入sgf文件": "Import SGF file",
    "保存(&S)\tCtrl+S": "&Save\tCtrl+S",
    "保存活动文档": "Save the game",
    "保存": "Save",
    "另存为(&A)...": "Save &As...",
    "用新名称保存活动文档": "Save the game under a new name",
    "另存为": "Save As",
    "另存为SGF文件(&F)...": "Save as SGF &File...",
    "将棋谱保存为SGF格式": "Save the game record in SGF format",
    "另存为SGF文件": "Save as SGF File",
    "导出图片(&I)...": "Export &Picture...",
    "把当前显示的棋盘保存为 PNG 或 SVG 图片": "Save the board as shown as a PNG or SVG picture",
    "导出图片": "Export Picture",
    "棋局信息(&G)...": "&Game Information...",
    "查看和编辑对局双方、贴目、结果、日期、赛事和评论":
        "View and edit the players, komi, result, date, event and comments",
    "棋局信息": "Game Information",
    "打印(&P)...\tCtrl+P": "&Print...\tCtrl+P",
    "打印活动文档": "Print the board",
    "打印": "Print",
    "打印预览(&V)": "Print Pre&view",
    "显示整页": "Show the whole page",
    "打印预览": "Print Preview",
    "打印设置(&R)...": "P&rint Setup...",
    "改变打印机及打印选项": "Change the printer and the printing options",
    "打印设置": "Print Setup",
    "最近文件": "Recent Files",
    "打开该文档": "Open this file",
    "退出(&X)": "E&xit",
    "退出应用程序；提示保存文档": "Quit the program; asks to save the game",
    "退出": "Exit",
    "撤消(&U)\tCtrl+Z": "&Undo\tCtrl+Z",
    "撤消最后一步操作": "Undo the last change",
    "撤消": "Undo",
    "重做(&R)\tCtrl+Shift+Z": "&Redo\tCtrl+Shift+Z",
    "重做撤消的操作": "Redo the change undone",
    "重做": "Redo",
    "复制(&C)\tCtrl+C": "&Copy\tCtrl+C",
    "将棋谱（SGF）和棋盘图片复制到剪贴板":
        "Copy the game record (SGF) and a picture of the board to the clipboard",
    "复制": "Copy",
    "粘贴(&P)\tCtrl+V": "&Paste\tCtrl+V",
    "将剪贴板中的SGF棋谱作为新棋局打开": "Open the SGF record on the clipboard as a new game",
    "粘贴": "Paste",
    "虚着Pass(&P)\tCtrl+Shift+P": "&Pass\tCtrl+Shift+P",
    "Pass 1手/虚着1手": "Pass one move",
    "虚着Pass": "Pass",
    "扔虚弹(&D)\tCtrl+D": "Throw a &Dud Bomb\tCtrl+D",
    "扔虚弹": "Throw a dud bomb",
    "清空全部黑白星(&Q)": "Clear All &Stars",
    "清空全部花棋串所加黑白星": "Clear every black and white star set on flower strings",
    "清空全部黑白星": "Clear all stars",
    "数子(&C)": "&Count",
    "数出双方的子数和结果：点击棋串标记死子":
        "Count both sides' points and the result: click a string to mark it dead",
    "数子": "Count",
    "花子条件变黑白(&B)": "Flowers Turn &Black or White by Condition",
    "花子条件变黑白": "Flowers turn black or white by condition",
    "后退一手(&B)\tCtrl+B": "&Back One Move\tCtrl+B",
    "后退一手": "Back one move",
    "后退1手": "Back 1 move",
    "前进一手(&F)\tCtrl+F": "&Forward One Move\tCtrl+F",
    "前进一手": "Forward one move",
    "前进1手": "Forward 1 move",
    "后退十手": "Back Ten Moves",
    "后退10手": "Back 10 moves",
    "前进十手": "Forward Ten Moves",
    "前进10手": "Forward 10 moves",
    "后退到开局(&S)": "Go to the &Start",
    "到棋谱还没有落子的开始": "Go to the start of the record, before the first move",
    "到开局": "To the start",
    "前进到终局(&E)": "Go to the &End",
    "前进到棋谱的最后一手": "Go to the last move of the record",
    "到终局": "To the end",
    "切换人人和人机对弈模式": "Switch between Human–Human and Human–Computer Play",
    "电脑走棋(&M)\tCtrl+E": "Computer &Moves\tCtrl+E",
    "轮到电脑一方时让电脑走棋": "Let the computer move when it is the computer's turn",
    "电脑走棋": "Computer moves",
    "提示(&H)\tCtrl+H": "&Hint\tCtrl+H",
    "让电脑引擎为轮到的一方找出最好的可下之点，在棋盘上标出；不落子":
        "Let the engine find the best permitted point for the side to move and mark it on the "
        "board; no stone is played",
    "提示": "Hint",
    "停止电脑思考(&T)\tCtrl+T": "S&top the Computer Thinking\tCtrl+T",
    "停止正在思考的电脑引擎，重新启动它；棋局不变":
        "Stop the thinking engine and start it again; the game stays as it is",
    "停止电脑思考": "Stop the computer thinking",
    "引擎设置(&G)...": "En&gine Settings...",
    "选择电脑引擎的命令行和 GNU Go 的棋力，并检查引擎能否使用":
        "Choose the engine's command line and GNU Go's strength, and check that the engine works",
    "引擎设置": "Engine Settings",
    "切换显示全息和底层棋局": "Switch between the Holographic and the Bottom-Layer Position",
    "切换自动和手动提吃棋串": "Switch between Automatic and Manual Captures",
    "切换自动和手动加删黑白星": "Switch between Automatic and Manual Stars",
    "切换为19路棋盘": "19 × 19 Board",
    "切换为13路棋盘": "13 × 13 Board",
    "切换为9路棋盘": "9 × 9 Board",
    "禁手提示：对话框": "Forbidden Moves: in a Box",
    "落子被拒绝时用对话框说明原因": "When a move is refused, a box tells why",
    "禁手提示：状态栏": "Forbidden Moves: in the Status Bar",
    "落子被拒绝时在状态栏说明原因，并在该点闪现红框":
        "When a move is refused, the status bar tells why and a red frame flashes on the point",
    "切换显示全息棋局花子图案": "Switch the Flower Pattern of the Holographic Position",
    "不显示手数(&O)": "N&o Move Numbers",
    "不显示手数": "No move numbers",
    "显示最后1手手数(&A)": "Number the L&ast Move",
    "显示最后1手手数": "Number the last move",
    "显示最后10手手数(&J)": "Number the Last &Ten Moves",
    "显示最后10手手数": "Number the last ten moves",
    "显示全部手数(&N)": "Number &All Moves",
    "显示全部手数": "Number all moves",
    "坐标：本程序记法(&W)": "Coordinates: &Weyra's Own",
    "棋盘和状态行用本程序以中心为准的记法标注坐标":
        "Label the board and the status line in this program's notation, counted from the centre",
    "本程序坐标": "Weyra coordinates",
    "坐标：A–T 和 1–19(&G)": "Coordinates: A–T and 1–19 (&GTP)",
    "棋盘和状态行用 GTP 和其他围棋程序的坐标：列 A–T（没有 I），行从下往上 1–19":
        "Label the board and the status line as GTP and other Go programs do: columns A–T "
        "(no I), rows 1–19 from the bottom",
    "GTP 坐标": "GTP coordinates",
    "引擎通信记录(&L)": "Engine &Log",
    "显示与电脑引擎之间的全部命令和回答": "Show every command sent to the engine and its answers",
    "引擎通信记录": "Engine Log",
    "工具栏(&T)": "&Toolbar",
    "显示或隐藏工具栏": "Show or hide the toolbar",
    "显隐工具栏": "Toolbar",
    "状态栏(&S)": "&Status Bar",
    "显示或隐藏状态栏": "Show or hide the status bar",
    "显隐状态栏": "Status bar",
    "Weyra软件帮助文档(&H)...": "Weyra &Help...",
    "关于Korvel三色围棋Weyra(&A)...": "&About Korvel Three-Colour Go Weyra...",
    "显示程序信息，版本号和版权": "Show the program's information, version and copyright",
    "关于": "About",
    "定义鼠标右键点击手动删除棋串": "Right click removes a string by hand",
    "定义鼠标右键点击花棋串加黑星": "Right click on a flower string adds a black star",
    "定义鼠标右键点击花棋串加白星": "Right click on a flower string adds a white star",
    "定义鼠标右键点击花棋串删除其黑白星": "Right click on a flower string removes its stars",
    "定义鼠标右键点击手动删除单个棋子": "Right click removes a single stone by hand",
    "文件(&F)": "&File",
    "编辑(&E)": "&Edit",
    "功能(&G)": "&Game",
    "打谱(&D)": "&Replay",
    "设置(&S)": "&Settings",
    "查看(&V)": "&View",
    "帮助(&H)": "&Help",
    "Korvel三色围棋Weyra3.0  …… Korvel围棋Sarketon打谱及人机对弈软件 ……":
        "Korvel Three-Colour Go Weyra 3.0  …… Korvel Go Sarketon: replay and play against the "
        "computer ……",
    "就绪": "Ready",
    "引擎思考中…": "The engine is thinking…",
    "语言：中文": "Language: Chinese",
    "下次启动起用中文显示": "Show the program in Chinese from the next start on",
    "语言：English": "Language: English",
    "下次启动起用英文显示": "Show the program in English from the next start on",
    "语言：跟随系统": "Language: the System's",
    "下次启动起按系统的语言显示：中文系统用中文，其他用英文":
        "From the next start on, follow the system's language: Chinese on a Chinese system, "
        "English on any other",
    # Counting panel
    "点击棋串，标记为死子或取消标记。": "Click a string to mark it dead, or to take the mark off.",
    "黑方：%1 子\n白方：%2 子\n贴目：%3\n结果：%4":
        "Black's points: %1\nWhite's points: %2\nKomi: %3\nResult: %4",
    # Engine settings
    "执黑（电脑执白）": "play Black (the computer White)",
    "执白（电脑执黑）": "play White (the computer Black)",
    "检查": "Check",
    "引擎命令行（空：GNU Go）：": "Engine command line (empty: GNU Go):",
    "GNU Go 棋力（--level，1 最快，10 最强）：": "GNU Go's strength (--level, 1 fastest, 10 strongest):",
    "人机对弈时我：": "Against the computer I:",
    "本次运行的引擎由命令行选项 --engine 或环境变量 WEYRA_GTP_ENGINE 指定；这里的选择保存下来，从下次运行起使用。":
        "This run's engine was given by the option --engine or the environment variable "
        "WEYRA_GTP_ENGINE; the choice made here is kept and used from the next run on.",
    "正在检查…": "Checking…",
    "可以使用：%1 %2": "Works: %1 %2",
    "不能使用：%1": "Does not work: %1",
    # Picture export
    "PNG 图片 (*.png);;SVG 图片 (*.svg)": "PNG picture (*.png);;SVG picture (*.svg)",
    "图片宽度（像素，高度按比例）：": "Picture width (pixels; the height follows):",
    "无法写入图片文件 %1": "Cannot write the picture file %1",
    # Game information
    "黑 %1 对 白 %2": "Black %1 vs White %2",
    "黑方(&B)：": "&Black:",
    "黑方段位：": "Black's rank:",
    "白方(&W)：": "&White:",
    "白方段位：": "White's rank:",
    "结果(&R)：": "&Result:",
    "日期(&D)：": "&Date:",
    "赛事(&E)：": "&Event:",
    "棋局名称(&N)：": "Game &name:",
    "贴目(&K)：": "&Komi:",
    "评论(&C)：": "&Comment:",
    "贴目应是一个数，例如 7.5、6.5 或 0。": "Komi must be a number, for example 7.5, 6.5 or 0.",
    "Weyra软件帮助文档": "Weyra Help",
    # Main window
    "Qipu Files(*.wyr);;所有文件 (*.*)": "Weyra records (*.wyr);;All files (*.*)",
    "棋谱文件 (*.wyr *.sgf *.mgt);;Qipu Files(*.wyr);;SGF (*.sgf *.mgt);;所有文件 (*.*)":
        "Game records (*.wyr *.sgf *.mgt);;Weyra records (*.wyr);;SGF (*.sgf *.mgt);;All files (*.*)",
    "找不到文件 %1，已将它从最近文件中删去。": "Cannot find the file %1; it has been taken off the recent files.",
    "工具栏": "Toolbar",
    "人机对弈（电脑执白）": "Human–computer (computer White)",
    "贴目 -10.5  让9子": "Komi -10.5  Handicap 9",
    "花子": "Flower",
    "大写": "CAP",
    "数字": "NUM",
    "滚动": "SCRL",
    "人人对弈": "Human–human",
    "人机对弈（电脑执黑）": "Human–computer (computer Black)",
    "贴目 %1": "Komi %1",
    "  让%1子": "  Handicap %1",
    "黑方": "Black",
    "白方": "White",
    "将改动保存到 %1？": "Save the changes to %1?",
    "保存为": "Save As",
    "新的语言从下次启动起生效。": "The new language takes effect at the next start of the program.",
    # Messages of the game and the engine
    "棋谱文件（.wyr）只保存着法和棋盘大小，不保存对局信息和评论；要保留它们，请另存为SGF文件。":
        "A record file (.wyr) keeps only the moves and the board size, not the game information "
        "and the comments; to keep them, save as an SGF file as well.",
    "%1 不是普通文件。": "%1 is not a regular file.",
    "%1 所在的文件夹不存在。": "The folder of %1 does not exist.",
    "没有找到 %1。": "%1 was not found.",
    "对 %1 的存取被拒绝。": "Access to %1 was denied.",
    "磁盘空间不足，无法写入 %1。": "Not enough disk space to write %1.",
    "%1 是一个文件夹，不是文件。": "%1 is a folder, not a file.",
    "%1 的符号链接层数过多，可能形成了循环。": "%1 has too many levels of symbolic links; they may form a loop.",
    "文件名太长：%1": "The file name is too long: %1",
    "访问 %1 时发生意外错误。": "An unexpected error occurred while accessing %1.",
    "%1 太大（超过 %2 MB），不能作为棋谱读入。": "%1 is too large (over %2 MB) to be read as a game record.",
    "%1 不是SGF棋谱文件。": "%1 is not an SGF game record.",
    "SGF文件 %1 不完整，棋谱没有结束。": "The SGF file %1 is incomplete: the record does not end.",
    "SGF文件 %1 已损坏：第 %2 字节不符合SGF格式。": "The SGF file %1 is damaged: byte %2 does not follow the SGF format.",
    "SGF文件 %1 第 %2 手的落子位置“%3”无法识别。": "The SGF file %1: the point “%3” of move %2 is not understood.",
    "SGF文件 %1 中摆放棋子的位置“%2”无法识别。": "The SGF file %1: the point “%2” of a placed stone is not understood.",
    "SGF文件 %1 用AE从棋盘上拿走棋子，本程序的棋谱无法表示，不能导入。":
        "The SGF file %1 takes stones off the board with AE, which this program's records cannot "
        "hold; it cannot be imported.",
    "SGF文件 %1 的棋盘大小“%2”不受支持：只能导入19路、13路和9路的棋谱。":
        "The SGF file %1 has the board size “%2”, which is not supported: only 19 × 19, 13 × 13 "
        "and 9 × 9 records can be imported.",
    "SGF文件 %1 含有 %2 局棋，只导入了第一局。": "The SGF file %1 holds %2 games; only the first was imported.",
    "引擎“%1”在规定时间（%2 秒）内没有应答。": "The engine “%1” did not answer within its time (%2 s).",
    "无法启动“%1”": "Cannot start “%1”",
    "“%1”在 %2 秒内没有回答 %3 命令": "“%1” did not answer the command %3 within %2 s",
    "“%1”没有回答 %2 命令就退出了，它不像 GTP 模式的引擎":
        "“%1” exited without answering the command %2; it does not look like an engine in GTP mode",
    "“%1”拒绝了 %2 命令：%3": "“%1” refused the command %2: %3",
    "禁手!有棋子!": "Forbidden! A stone is already there!",
    "禁手!自提!": "Forbidden! Suicide!",
    "禁手!打劫!": "Forbidden! Ko!",
    "花子禁手!紧气式提吃!": "Forbidden flower! It would capture by filling the last liberty!",
    "花子禁手!变属性式提吃!": "Forbidden flower! It would capture by changing a flower's colour!",
    "花子禁手!彼方一气眼!": "Forbidden flower! The opponent's one-liberty eye!",
    "花子禁手!彼方虎口!": "Forbidden flower! The opponent's tiger's mouth!",
    "无点可下，PASS一手!": "No point to play: the computer passes!",
    "读管道消息为空!": "The engine's answer was empty!",
    "加载程序gnogo失败!": "Could not start GNU Go!",
    "在 Debian 上可以用 sudo apt install gnugo 安装 GNU Go，或在“设置 → 引擎设置…”中选择另一个引擎。":
        "On Debian, sudo apt install gnugo installs GNU Go; or choose another engine in "
        "“Settings → Engine Settings…”.",
    "写管道消息失败!": "Writing to the engine failed!",
    "读取管道消息失败!": "Reading from the engine failed!",
    "现在轮到白方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。":
        "White (the computer) is to move now: let it move with “Computer Moves” in the Settings menu.",
    "现在轮到黑方（电脑）走棋：请用设置菜单的“电脑走棋”命令让电脑走棋。":
        "Black (the computer) is to move now: let it move with “Computer Moves” in the Settings menu.",
    "错误提示": "Error",
    "非预期的文件格式。": "Unexpected file format.",
    "没有给出文件名。": "No file name was given.",
    "剪贴板中的文字": "the clipboard's text",
    # Message boxes' buttons
    "是(&Y)": "&Yes",
    "否(&N)": "&No",
    "恢复(&R)": "&Restore",
    "放弃(&D)": "&Discard",
    # New game
    "新建棋局": "New Game",
    "%1路": "%1 × %1",
    "不让子": "No handicap",
    "让%1子": "%1 stones",
    "棋盘：": "Board:",
    "让子：": "Handicap:",
    "贴目（黑贴给白）：": "Komi (Black gives White):",
    "贴目必须是十进制数，例如 7.5、0.5 或 -3。": "Komi must be a decimal number, for example 7.5, 0.5 or -3.",
    # Board window
    "提示：电脑认为这一手应当虚着（Pass）。": "Hint: the computer thinks this move should be a pass.",
    "正在计算棋谱局面…": "Computing the record's position…",
    # The board's status line
    "黑": "B",
    "白": "W",
    "花": "F",
    "全局手动提吃": "Manual captures",
    "手动加删黑白星": "Manual stars",
    # Recovery
    "上次运行没有正常结束。%1 自动保存的棋局“%2”（%3 手）可以恢复。":
        "The last run did not end normally. The game “%2” (%3 moves), saved automatically at %1, "
        "can be restored.",
}


def main(path):
    tree = ET.parse(path)
    missing = []
    for message in tree.getroot().iter("message"):
        source = message.find("source").text
        translation = message.find("translation")
        if source in EN:
            translation.text = EN[source]
            translation.attrib.pop("type", None)
        else:
            missing.append(source)
    ET.indent(tree, space="    ")
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    for source in missing:
        print("no translation:", repr(source), file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
