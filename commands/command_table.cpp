// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "commands/command_table.h"

#include <algorithm>
#include <map>
#include <utility>

#include "commands/command_ids.h"

// Marks a text for lupdate; the desktop program translates it where it shows it.
#define QT_TRANSLATE_NOOP(context, text) text

// Builds the command table once, on the first call, and hands out the same object ever after. The
// functions below are views of it: FindCommand indexes the rows by id, ScriptCommands picks out
// those with script words, and ToolbarLayout picks and sorts those with a toolbar place. A new
// command therefore needs just its row here to turn up in all the views that fit it. Designated
// initializers must follow the order in which Command declares its fields, and a field left out
// takes the default given there, such as a null script or toolbar group 0.
const std::vector<Command>& Commands() {
    // Prompts and tooltips as the string table holds them; the framework's own commands carry
    // its standard prompts.
    static const std::vector<Command> commands{
        // 文件(&F)
        {.id = kFileNew,
         .script = "new",
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "新建(&N)\tCtrl+N"),
         .keys = {"Ctrl+N"},
         .prompt = QT_TRANSLATE_NOOP("Command", "建立新文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "新建"),
         .toolbar = {1, 1}},
        {.id = kFileOpen,
         .script = "open",
         .scriptArgs = ScriptArgs::kFile,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "打开(&O)...\tCtrl+O"),
         .keys = {"Ctrl+O"},
         .prompt = QT_TRANSLATE_NOOP("Command", "打开一个现有文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "打开"),
         .toolbar = {1, 2}},
        {.id = kImportSgf,
         .script = "import",
         .scriptArgs = ScriptArgs::kFile,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "导入SGF文件(&W)..."),
         .prompt = QT_TRANSLATE_NOOP("Command", "导入SGF棋谱文件"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "导入sgf文件")},
        {.id = kFileSave,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "保存(&S)\tCtrl+S"),
         .keys = {"Ctrl+S"},
         .prompt = QT_TRANSLATE_NOOP("Command", "保存活动文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "保存"),
         .toolbar = {1, 3}},
        {.id = kFileSaveAs,
         .script = "save",
         .scriptArgs = ScriptArgs::kFile,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "另存为(&A)..."),
         .prompt = QT_TRANSLATE_NOOP("Command", "用新名称保存活动文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "另存为")},
        {.id = kSaveAsSgf,
         .script = "export",
         .scriptArgs = ScriptArgs::kFile,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "另存为SGF文件(&F)..."),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP("Command", "将棋谱保存为SGF格式"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "另存为SGF文件")},
        {.id = kExportPicture,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "导出图片(&I)..."),
         .prompt = QT_TRANSLATE_NOOP("Command", "把当前显示的棋盘保存为 PNG 或 SVG 图片"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "导出图片")},
        {.id = kGameInfo,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "棋局信息(&G)..."),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP("Command", "查看和编辑对局双方、贴目、结果、日期、赛事和评论"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "棋局信息")},
        {.id = kFilePrint,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "打印(&P)...\tCtrl+P"),
         .keys = {"Ctrl+P"},
         .prompt = QT_TRANSLATE_NOOP("Command", "打印活动文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "打印")},
        {.id = kFilePrintPreview,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "打印预览(&V)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示整页"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "打印预览")},
        {.id = kFilePrintSetup,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "打印设置(&R)..."),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP("Command", "改变打印机及打印选项"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "打印设置")},
        {.id = kFileRecent,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "最近文件"),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP("Command", "打开该文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "最近文件")},
        {.id = kAppExit,
         .menu = Menu::kFile,
         .text = QT_TRANSLATE_NOOP("Command", "退出(&X)"),
         .separatorsAfter = 2,  // the menu's empty last item shows as one more line
         .prompt = QT_TRANSLATE_NOOP("Command", "退出应用程序；提示保存文档"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "退出")},

        // 编辑(&E)
        {.id = kEditUndo,
         .menu = Menu::kEdit,
         .text = QT_TRANSLATE_NOOP("Command", "撤消(&U)\tCtrl+Z"),
         .keys = {"Ctrl+Z", "Alt+Backspace"},
         .prompt = QT_TRANSLATE_NOOP("Command", "撤消最后一步操作"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "撤消")},
        {.id = kEditRedo,
         .menu = Menu::kEdit,
         .text = QT_TRANSLATE_NOOP("Command", "重做(&R)\tCtrl+Shift+Z"),
         .separatorsAfter = 1,
         .keys = {"Ctrl+Shift+Z", "Ctrl+Y"},
         .prompt = QT_TRANSLATE_NOOP("Command", "重做撤消的操作"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "重做")},
        {.id = kEditCopy,
         .menu = Menu::kEdit,
         .text = QT_TRANSLATE_NOOP("Command", "复制(&C)\tCtrl+C"),
         .keys = {"Ctrl+C", "Ctrl+Ins"},
         .prompt = QT_TRANSLATE_NOOP("Command", "将棋谱（SGF）和棋盘图片复制到剪贴板"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "复制")},
        {.id = kEditPaste,
         .menu = Menu::kEdit,
         .text = QT_TRANSLATE_NOOP("Command", "粘贴(&P)\tCtrl+V"),
         .keys = {"Ctrl+V", "Shift+Ins"},
         .prompt = QT_TRANSLATE_NOOP("Command", "将剪贴板中的SGF棋谱作为新棋局打开"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "粘贴")},

        // 功能(&G)
        {.id = kPass,
         .script = "pass",
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "虚着Pass(&P)\tCtrl+Shift+P"),
         .keys = {"Ctrl+Shift+P"},
         .prompt = QT_TRANSLATE_NOOP("Command", "Pass 1手/虚着1手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "虚着Pass"),
         .toolbar = {3, 1}},
        {.id = kDudBomb,
         .script = "dud",
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "扔虚弹(&D)\tCtrl+D"),
         .keys = {"Ctrl+D"},
         .prompt = QT_TRANSLATE_NOOP("Command", "扔虚弹"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "扔虚弹"),
         .toolbar = {3, 6}},
        {.id = kClearAllStars,
         .script = "clearstars",
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "清空全部黑白星(&Q)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "清空全部花棋串所加黑白星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "清空全部黑白星")},
        {.id = kCount,
         .script = "count",
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "数子(&C)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "数出双方的子数和结果：点击棋串标记死子"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "数子"),
         .toolbar = {3, 7}},
        {.id = kFlowerCondition,
         .menu = Menu::kFunctions,
         .text = QT_TRANSLATE_NOOP("Command", "花子条件变黑白(&B)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "花子条件变黑白"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "花子条件变黑白"),
         .toolbar = {5, 5}},

        // 打谱(&D)
        {.id = kStepBack,
         .script = "back",
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "后退一手(&B)\tCtrl+B"),
         .keys = {"Ctrl+B", "Left"},
         .prompt = QT_TRANSLATE_NOOP("Command", "后退一手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "后退1手"),
         .toolbar = {2, 3}},
        {.id = kStepForward,
         .script = "forward",
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "前进一手(&F)\tCtrl+F"),
         .keys = {"Ctrl+F", "Right"},
         .prompt = QT_TRANSLATE_NOOP("Command", "前进一手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "前进1手"),
         .toolbar = {2, 4}},
        {.id = kStepBackTen,
         .script = "back10",
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "后退十手"),
         .keys = {"PgUp"},
         .prompt = QT_TRANSLATE_NOOP("Command", "后退十手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "后退10手"),
         .toolbar = {2, 2}},
        {.id = kStepForwardTen,
         .script = "forward10",
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "前进十手"),
         .keys = {"PgDown"},
         .prompt = QT_TRANSLATE_NOOP("Command", "前进十手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "前进10手"),
         .toolbar = {2, 5}},
        {.id = kGoToStart,
         .script = "start",
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "后退到开局(&S)"),
         .keys = {"Home"},
         .prompt = QT_TRANSLATE_NOOP("Command", "到棋谱还没有落子的开始"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "到开局"),
         .toolbar = {2, 1}},
        {.id = kGoToEnd,
         .script = "end",
         .menu = Menu::kReplay,
         .text = QT_TRANSLATE_NOOP("Command", "前进到终局(&E)"),
         .keys = {"End"},
         .prompt = QT_TRANSLATE_NOOP("Command", "前进到棋谱的最后一手"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "到终局"),
         .toolbar = {2, 6}},

        // 设置(&S)
        {.id = kTogglePlayMode,
         .script = "mode",
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换人人和人机对弈模式"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换人人和人机对弈模式"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换人人和人机对弈模式"),
         .toolbar = {5, 2}},
        {.id = kEngineMove,
         .script = "engine-move",
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "电脑走棋(&M)\tCtrl+E"),
         .keys = {"Ctrl+E"},
         .prompt = QT_TRANSLATE_NOOP("Command", "轮到电脑一方时让电脑走棋"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "电脑走棋")},
        {.id = kHint,
         .script = "hint",
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "提示(&H)\tCtrl+H"),
         .keys = {"Ctrl+H"},
         .prompt = QT_TRANSLATE_NOOP(
             "Command", "让电脑引擎为轮到的一方找出最好的可下之点，在棋盘上标出；不落子"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "提示"),
         .toolbar = {5, 6}},
        {.id = kStopThinking,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "停止电脑思考(&T)\tCtrl+T"),
         .keys = {"Ctrl+T"},
         .prompt = QT_TRANSLATE_NOOP("Command", "停止正在思考的电脑引擎，重新启动它；棋局不变"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "停止电脑思考")},
        {.id = kEngineSettings,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "引擎设置(&G)..."),
         .prompt = QT_TRANSLATE_NOOP("Command",
                                     "选择电脑引擎的命令行和 GNU Go 的棋力，并检查引擎能否使用"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "引擎设置")},
        {.id = kToggleLayerDisplay,
         .script = "layer",
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换显示全息和底层棋局"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换显示全息和底层棋局"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换显示全息和底层棋局"),
         .toolbar = {5, 3}},
        {.id = kToggleCaptureMode,
         .script = "capture",
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换自动和手动提吃棋串"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换自动和手动提吃棋串"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换自动和手动提吃棋串"),
         .toolbar = {5, 4}},
        {.id = kToggleManualStars,
         .script = "stars",
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换自动和手动加删黑白星"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换自动和手动加删黑白星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换自动和手动加删黑白星"),
         .toolbar = {5, 1}},
        {.id = kBoard19,
         .script = "size 19",
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换为19路棋盘"),
         .group = ExclusiveGroup::kBoardSize},
        {.id = kBoard13,
         .script = "size 13",
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换为13路棋盘"),
         .group = ExclusiveGroup::kBoardSize},
        {.id = kBoard9,
         .script = "size 9",
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换为9路棋盘"),
         .group = ExclusiveGroup::kBoardSize},
        {.id = kRefusalDialog,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "禁手提示：对话框"),
         .prompt = QT_TRANSLATE_NOOP("Command", "落子被拒绝时用对话框说明原因"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "禁手提示：对话框"),
         .group = ExclusiveGroup::kRefusalFeedback},
        {.id = kRefusalStatusBar,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "禁手提示：状态栏"),
         .prompt = QT_TRANSLATE_NOOP("Command", "落子被拒绝时在状态栏说明原因，并在该点闪现红框"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "禁手提示：状态栏"),
         .group = ExclusiveGroup::kRefusalFeedback},
        {.id = kToggleFlowerStyle,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "切换显示全息棋局花子图案"),
         .prompt = QT_TRANSLATE_NOOP("Command", "切换显示全息棋局花子图案"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "切换显示全息棋局花子图案")},
        {.id = kLanguageChinese,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "语言：中文"),
         .prompt = QT_TRANSLATE_NOOP("Command", "下次启动起用中文显示"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "语言：中文"),
         .group = ExclusiveGroup::kLanguage},
        {.id = kLanguageEnglish,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "语言：English"),
         .prompt = QT_TRANSLATE_NOOP("Command", "下次启动起用英文显示"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "语言：English"),
         .group = ExclusiveGroup::kLanguage},
        {.id = kLanguageSystem,
         .menu = Menu::kSettings,
         .text = QT_TRANSLATE_NOOP("Command", "语言：跟随系统"),
         .prompt =
             QT_TRANSLATE_NOOP("Command", "下次启动起按系统的语言显示：中文系统用中文，其他用英文"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "语言：跟随系统"),
         .group = ExclusiveGroup::kLanguage},

        // 查看(&V)
        {.id = kShowNoNumbers,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "不显示手数(&O)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "不显示手数"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "不显示手数"),
         .toolbar = {3, 2},
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kShowLastNumber,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "显示最后1手手数(&A)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示最后1手手数"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显示最后1手手数"),
         .toolbar = {3, 3},
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kShowLastTenNumbers,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "显示最后10手手数(&J)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示最后10手手数"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显示最后10手手数"),
         .toolbar = {3, 4},
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kShowAllNumbers,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "显示全部手数(&N)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示全部手数"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显示全部手数"),
         .toolbar = {3, 5},
         .group = ExclusiveGroup::kMoveNumbers},
        {.id = kCoordinatesOwn,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "坐标：本程序记法(&W)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "棋盘和状态行用本程序以中心为准的记法标注坐标"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "本程序坐标"),
         .group = ExclusiveGroup::kCoordinates},
        {.id = kCoordinatesGtp,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "坐标：A–T 和 1–19(&G)"),
         .separatorsAfter = 1,
         .prompt = QT_TRANSLATE_NOOP(
             "Command",
             "棋盘和状态行用 GTP 和其他围棋程序的坐标：列 A–T（没有 I），行从下往上 1–19"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "GTP 坐标"),
         .group = ExclusiveGroup::kCoordinates},
        {.id = kViewGtpLog,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "引擎通信记录(&L)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示与电脑引擎之间的全部命令和回答"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "引擎通信记录")},
        {.id = kViewToolbar,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "工具栏(&T)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示或隐藏工具栏"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显隐工具栏")},
        {.id = kViewStatusBar,
         .menu = Menu::kView,
         .text = QT_TRANSLATE_NOOP("Command", "状态栏(&S)"),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示或隐藏状态栏"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "显隐状态栏")},

        // 帮助(&H)
        {.id = kHelpDocument,
         .menu = Menu::kHelp,
         .text = QT_TRANSLATE_NOOP("Command", "Weyra软件帮助文档(&H)...")},
        {.id = kAppAbout,
         .menu = Menu::kHelp,
         .text = QT_TRANSLATE_NOOP("Command", "关于Korvel三色围棋Weyra(&A)..."),
         .prompt = QT_TRANSLATE_NOOP("Command", "显示程序信息，版本号和版权"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "关于")},

        // The right-click modes, on the toolbar only.
        {.id = kRightDeleteString,
         .script = "rmode string",
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击手动删除棋串"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击手动删除棋串"),
         .toolbar = {4, 1},
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightAddBlackStar,
         .script = "rmode black",
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串加黑星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串加黑星"),
         .toolbar = {4, 2},
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightAddWhiteStar,
         .script = "rmode white",
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串加白星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串加白星"),
         .toolbar = {4, 3},
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightDeleteStars,
         .script = "rmode nostar",
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串删除其黑白星"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击花棋串删除其黑白星"),
         .toolbar = {4, 4},
         .group = ExclusiveGroup::kRightClickMode},
        {.id = kRightDeleteStone,
         .script = "rmode stone",
         .prompt = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击手动删除单个棋子"),
         .tooltip = QT_TRANSLATE_NOOP("Command", "定义鼠标右键点击手动删除单个棋子"),
         .toolbar = {4, 5},
         .group = ExclusiveGroup::kRightClickMode},

    };
    // Callers get a reference to the static table, not a copy. FindCommand keeps addresses of its
    // rows for the life of the program, so the table must stay const and keep this lifetime: a
    // vector returned by value, or one that grew later, would leave those addresses dangling.
    return commands;
}

namespace {

// The script's words that are no command of the window's, beside the table so that the script's
// vocabulary is in one place.
const std::vector<ScriptCommand>& ScriptOnlyCommands() {
    // These rows are filled by position, in the order id, words, args. The last three leave out
    // args and so get ScriptArgs::kNone. The colour in "computer black" is part of the words and
    // not an argument, which gives each side its own id; "size 19" and "size 13" in the main table
    // work the same way.
    static const std::vector<ScriptCommand> commands{
        {kScriptClick, "click", ScriptArgs::kPoint},
        {kScriptPlay, "play", ScriptArgs::kPoint},
        {kScriptRightClick, "rclick", ScriptArgs::kPoint},
        {kScriptDead, "dead", ScriptArgs::kPoint},
        {kScriptKomi, "komi", ScriptArgs::kValue},
        {kScriptHandicap, "handicap", ScriptArgs::kValue},
        {kScriptComputerBlack, "computer black"},
        {kScriptComputerWhite, "computer white"},
        {kScriptDump, "dump"},
    };
    // The caller below asks for this list twice in one expression, once for its begin and once for
    // its end. That works because both calls return the same static object; from a function
    // returning by value, the two iterators would belong to different vectors.
    return commands;
}

}  // namespace

// Joins the two sources of script words into one list, built on the first call and shared from
// then on. As the table stands, 29 of its rows have script words and 9 script-only rows follow, so
// the list holds 38 entries. Nothing checks for words or ids given twice: both entries would end
// up in the list.
const std::vector<ScriptCommand>& ScriptCommands() {
    // The lambda is called on the spot, so the list can be filled in a plain local vector and
    // still end up const. The language runs the initializer of a local static once, even when
    // several threads make the first call together, and later calls skip it. It calls Commands()
    // itself, so the table is complete before the list is, whichever function the program uses
    // first.
    static const std::vector<ScriptCommand> commands = [] {
        std::vector<ScriptCommand> all;
        // The test is for a null pointer, not for empty text: a row without .script, such as
        // kFileSave, is left out, while one with "" would get in. The words are copied as pointers
        // to string literals, which live as long as the program. Table order puts "back" before
        // "back10" and "forward" before "forward10", so a reader that took the first entry whose
        // letters begin the line would mistake the longer command for the shorter; words have to
        // be compared whole.
        for (const Command& c : Commands())
            if (c.script) all.push_back({c.id, c.script, c.scriptArgs});
        // The script-only rows go in after the loop, which keeps them behind the table's commands,
        // the order the header promises.
        all.insert(all.end(), ScriptOnlyCommands().begin(), ScriptOnlyCommands().end());
        return all;
    }();
    return commands;
}

// Looks the id up in an index that is built on the first call. The result points into the table
// itself, so the caller must not delete it and may keep it while the program runs. An id without a
// row gives null, which callers have to check for; the ids of ScriptOnlyId have no rows here,
// although ScriptCommands lists them beside command ids.
const Command* FindCommand(int id) {
    // The index holds addresses and not copies, so each row exists once. Its initializer calls
    // Commands(), so the table is finished before the index; local statics are destroyed in the
    // reverse order, so at exit the index goes first and its pointers do not outlive the rows.
    static const std::map<int, const Command*> byId = [] {
        std::map<int, const Command*> rows;
        // The loop variable has to be a reference: &c is then the address of the row in the table,
        // whereas a copy would give the address of a temporary loop object that is gone after the
        // pass. Should two rows share an id, the later one replaces the earlier in the index
        // without a message, while both stay in Commands().
        for (const Command& c : Commands()) rows[c.id] = &c;
        return rows;
    }();
    // find is used because operator[] would add a null entry for an unknown id, and does not
    // compile on a const map in the first place.
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

// Gives the title of a menu as untranslated source text, like the texts in the table; whoever
// shows it must translate it in the context "Command". The "&" marks the access key in Qt's way,
// so "文件(&F)" opens with Alt+F. Each title is a literal inside the macro because lupdate collects
// texts by reading the source, not by running it. The pointers refer to static storage and need no
// freeing.
const char* MenuTitle(Menu menu) {
    // The switch has no default on purpose of use: every enumerator is named, so a compiler that
    // warns about unhandled enumerators will point here when a menu is added to Menu.
    switch (menu) {
        case Menu::kFile:
            return QT_TRANSLATE_NOOP("Command", "文件(&F)");
        case Menu::kEdit:
            return QT_TRANSLATE_NOOP("Command", "编辑(&E)");
        case Menu::kFunctions:
            return QT_TRANSLATE_NOOP("Command", "功能(&G)");
        case Menu::kReplay:
            return QT_TRANSLATE_NOOP("Command", "打谱(&D)");
        case Menu::kSettings:
            return QT_TRANSLATE_NOOP("Command", "设置(&S)");
        case Menu::kView:
            return QT_TRANSLATE_NOOP("Command", "查看(&V)");
        case Menu::kHelp:
            return QT_TRANSLATE_NOOP("Command", "帮助(&H)");
        // kNone belongs to commands that sit in no menu, such as the right-click modes, so there
        // is no title to give. It leaves the switch and shares the final return.
        case Menu::kNone:
            break;
    }
    // Reached for kNone and for a value outside the enumeration. The result is an empty string and
    // not null, so a caller can use it as text without a test.
    return "";
}

// Works out the button order afresh on each call and returns a list the caller owns. It filters
// the table, sorts by place, then writes the ids with a 0 between groups. With the present rows
// that makes 27 buttons in 5 groups, hence 4 gaps and 31 entries, beginning kFileNew, kFileOpen,
// kFileSave, 0, kGoToStart.
std::vector<int> ToolbarLayout() {
    std::vector<const Command*> buttons;
    // Group 0 is the default place, so rows that name no toolbar place drop out here. Pointers are
    // collected so that sorting swaps addresses and leaves the shared table in menu order; c must
    // be a reference for them to point at the rows.
    for (const Command& c : Commands())
        if (c.toolbar.group != 0) buttons.push_back(&c);
    // Sorting is needed because table order follows the menus: kDudBomb at {3, 6} stands well
    // before kShowNoNumbers at {3, 2}, yet its button comes after it. std::sort does not keep
    // equal elements in order, so two buttons with the same group and order would come out in an
    // unspecified sequence; each place should be used once.
    std::sort(buttons.begin(), buttons.end(), [](const Command* a, const Command* b) {
        // Pairs compare by group first and look at order only when the groups are equal: {2, 6}
        // comes before {3, 1}, and {3, 2} before {3, 6}.
        return std::pair(a->toolbar.group, a->toolbar.order) <
               std::pair(b->toolbar.group, b->toolbar.order);
    });
    std::vector<int> ids;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A gap is written where the group differs from the previous button's, so a skipped group
        // number still makes a single gap. The test i > 0 comes first because i - 1 would wrap
        // around for the unsigned index 0; it also keeps a gap from opening the list. Since 0
        // stands for the gap, no command with a button may have the id 0.
        if (i > 0 && buttons[i]->toolbar.group != buttons[i - 1]->toolbar.group) ids.push_back(0);
        ids.push_back(buttons[i]->id);
    }
    // There is no gap after the last button, and if no row had a toolbar place the list would be
    // empty.
    return ids;
}
